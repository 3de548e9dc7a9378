#pragma once

#include "actors/FigureKey.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

// One owned item as the wardrobes list it (clothes, pet and estate alike; the recycle layers read it).
struct OwnedItem {
    FigureKey key;
    // 1 mine, 2 a gift from the partner, 3 a system gift, 0 anything else (clothes only).
    int source = 0;
    // 17-digit timestamp text; the sort key.
    std::string date;
    std::string name;
    std::string description;
    int number = 0;
    // Share of the price paid back; finite and not negative.
    float recycleRate = 0.0f;
    int price = 0;
    bool isDiamond = false;
    bool recyclable = true;

    bool operator<(const OwnedItem& other) const { return date < other.date; }
};

// One item on sale in a mall (clothes, pet and estate alike).
struct SaleItem {
    FigureKey key;
    std::string name;
    std::string description;
    // 0 ordinary, 1 a gift (locked), 2 new.
    int saleState = 0;
    int priority = 0;
    int price = 0;
    bool isDiamond = false;
    bool isOwned = false;
};

// Which members of a host element make an item's key, and the owner when the element names none.
struct RecordSchema {
    // The owner member ("SEX", "SPECIES"), or null for a fixed owner.
    const char* ownerMember;
    const char* fixedOwner;
    const char* typeMember;
    // "NAME" for clothes, "ID" for pet and estate items.
    const char* idMember;
    // The display-name member, or null when the id member already is the name.
    const char* nameMember;
};

// Reads the host's item lists. Every member is read as a string with a type check (missing or of
// another type reads as ""); an element that is not an object, or whose key parts could steer a file
// path ("..", "/", "\\", NUL), is skipped with a log line; a list longer than MAX_LIST_ITEMS is cut
// there with a log line.
class ShopRecords {
public:
    static constexpr int SALE_STATE_NONE = 0;
    static constexpr int SALE_STATE_GIFT = 1;
    static constexpr int SALE_STATE_NEW = 2;
    static constexpr int SOURCE_MINE = 1;
    static constexpr int SOURCE_GIFT = 2;
    static constexpr int SOURCE_SYS_GIFT = 3;
    static constexpr size_t MAX_LIST_ITEMS = 50000;

    static constexpr const char* SEX = "SEX";
    static constexpr const char* SPECIES = "SPECIES";
    static constexpr const char* TYPE = "TYPE";
    static constexpr const char* NAME = "NAME";
    static constexpr const char* ID = "ID";
    static constexpr const char* SOURCE = "SOURCE";
    static constexpr const char* DATE = "DATE";
    static constexpr const char* NUMBER = "NUMBER";
    static constexpr const char* RECYCLE_RATE = "RECYCLE_RATE";
    static constexpr const char* PRICE = "PRICE";
    static constexpr const char* PRICE_TYPE = "PRICE_TYPE";
    static constexpr const char* SALE_STATE = "SALE_STATE";
    static constexpr const char* DESCRIPTION = "DESCRIPTION";
    static constexpr const char* PRIORITY = "PRIORITY";
    static constexpr const char* IS_OWNED = "IS_OWNED";
    static constexpr const char* ESTATE_OWNER = "estate";
    static constexpr const char* BOY_OWNER = "boy";
    static constexpr const char* GIRL_OWNER = "girl";

    static constexpr const char* SOURCE_MINE_TEXT = "mine";
    static constexpr const char* SOURCE_SYS_GIFT_TEXT = "sysGift";
    // "gift" is a SOURCE and a SALE_STATE text alike.
    static constexpr const char* GIFT_TEXT = "gift";
    static constexpr const char* SALE_NEW_TEXT = "new";
    static constexpr const char* SALE_SYS_TEXT = "sys";
    static constexpr const char* DIAMOND_TEXT = "diamond";
    static constexpr const char* CANDY_TEXT = "candy";
    static constexpr const char* TRUE_TEXT = "true";

    static constexpr const char* SKIPPED_ELEMENT_LOG = "shop list: element %zu skipped (%s)\n";
    static constexpr const char* LIST_CUT_LOG = "shop list: %zu elements, only the first %zu are read\n";
    static constexpr const char* REFUSED_RATE_LOG = "shop list: RECYCLE_RATE \"%s\" refused, read as 0\n";
    static constexpr const char* NOT_AN_OBJECT = "not an object";
    static constexpr const char* UNSAFE_KEY = "unsafe key";

    static const RecordSchema CLOTHES;
    static const RecordSchema PET;
    static const RecordSchema ESTATE;

    // The owned list of an array member (missing or not an array: empty), in element order.
    static std::vector<OwnedItem> readOwned(const rapidjson::Value& content, const char* member,
                                            const RecordSchema& schema);
    // The sale list of an array member, in element order.
    static std::vector<SaleItem> readSale(const rapidjson::Value& content, const char* member,
                                          const RecordSchema& schema);

    // Newest DATE first (ascending, then reversed).
    static void sortOwned(std::vector<OwnedItem>& items);
    // Highest PRIORITY first (ascending, unstable, then reversed).
    static void sortSale(std::vector<SaleItem>& items);

    // A recycle rate text as a float; non-finite or negative rates read as 0 (logged).
    static float readRate(const std::string& text);
    static int saleState(std::string_view text);

private:
    static bool readKey(const rapidjson::Value& element, const RecordSchema& schema, FigureKey& key);
    static const rapidjson::Value* listOf(const rapidjson::Value& content, const char* member);
};
