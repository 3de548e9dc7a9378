#pragma once

#include "actors/HouseItem.h"

#include <rapidjson/document.h>

#include <map>
#include <string>
#include <vector>

// One owned house or roof item as the host lists it, with how many of it stand on the saved layouts.
struct HouseDressItem {
    static constexpr const char* DATE = "DATE";
    static constexpr const char* NAME = "NAME";
    static constexpr const char* SALE_STATE = "SALE_STATE";
    static constexpr const char* SALE_STATE_SYS = "sys";
    static constexpr const char* PRICE = "PRICE";
    static constexpr const char* PRICE_TYPE = "PRICE_TYPE";
    static constexpr const char* PRICE_TYPE_CANDY = "candy";
    static constexpr const char* RECYCLE_RATE = "RECYCLE_RATE";
    static constexpr const char* NUMBER = "NUMBER";
    static constexpr const char* SKIPPED_LOG =
        "[HouseDress] owned item without a usable ID and TYPE skipped\n";

    HouseItem::Key key;
    std::string date;
    std::string name;
    bool recyclable = true;
    int price = 0;
    bool isDiamond = false;
    float recycleRate = 0.0f;
    int number = 0;
    int usedNum = 0;

    bool operator<(const HouseDressItem& other) const { return date < other.date; }
    // False for an element that is no object or whose ID or TYPE cannot name an item folder; other
    // members that are missing or no strings read as empty texts.
    static bool parse(const rapidjson::Value& element, HouseDressItem& out);
};

// One saved layout of the house or the roof, kept by the host.
struct HouseDressArchive {
    static constexpr const char* HOUSE = "house";
    static constexpr const char* ROOF = "roof";
    static constexpr const char* PREVIEW_ABS_PATH = "PREVIEW_ABS_PATH";
    static constexpr const char* DATE = "DATE";
    static constexpr const char* LOCATION = "LOCATION";
    static constexpr const char* FURNITURE_SET = "FURNITURE_SET";
    // Characters of the date shown in a caption: year, month, day, hour and minute.
    static constexpr size_t CAPTION_DATE_LENGTH = 12;

    std::string date;
    std::string previewAbsPath;
    std::string location;
    std::vector<HouseItem::PosKey> furnitureSet;

    bool operator<(const HouseDressArchive& other) const { return date < other.date; }
    // "yyyy-mm-dd hh:mm" from the date; a date shorter than that is shown as it is.
    std::string caption() const;
    // The archives of an ARCHIVE_ITEMS array, oldest first; elements that are no objects are skipped.
    // Coordinates are cut to whole cells; items stand on the archive's own map.
    static std::vector<HouseDressArchive> parseList(const rapidjson::Value& items);
};

// The owned items by list name: each item is in the list of its type and in those of its house and roof
// first categories.
using HouseDressLists = std::map<std::string, std::vector<HouseDressItem>>;

// The decorating screen's bookkeeping of owned items, placed pieces and layouts, apart from any view.
class HouseDressLedger {
public:
    static constexpr const char* FLIPPINGX_FALSE = "false";
    // The type of a decoration record of a map that has none set.
    static constexpr const char* UNSET_TYPE = "";
    // A list and an index in it whose used count changed.
    struct Change {
        std::string list;
        size_t index;
    };

    // Fills the lists from an ITEMS array, newest first in every list; used counts are 0.
    static HouseDressLists parseItems(const rapidjson::Value& items);
    // Every item's used count from the two layouts (not capped by the owned number).
    static void recount(HouseDressLists& lists, const std::vector<HouseItem::PosKey>& house,
                        const std::vector<HouseItem::PosKey>& roof);
    // One more (delta 1) or one less (delta -1) piece of the key in use, kept in 0 .. number, in the lists
    // of its type and of its first categories; the entries that changed.
    static std::vector<Change> use(HouseDressLists& lists, const HouseItem::Key& key, int delta);
    // The names of the lists an item of the type belongs to: its house and roof first categories (when
    // it has them) and the type.
    static std::vector<std::string> listNamesOf(const std::string& type);

    // The archive layout cut to the owned pieces that the other map leaves free, in order.
    static std::vector<HouseItem::PosKey> filterUsedKey(const HouseDressLists& lists,
                                                        const std::vector<HouseItem::PosKey>& other,
                                                        const std::vector<HouseItem::PosKey>& archive);
    // The same type-and-id pairs with the same counts.
    static bool isSameUsedNum(const std::vector<HouseItem::PosKey>& first,
                              const std::vector<HouseItem::PosKey>& second);
    // Whether the layout equals the archive's: decorations by id, other items by tag and every field.
    static bool isSameLayout(const std::vector<HouseItem::PosKey>& items, const HouseDressArchive& archive);

    // The layout as the host stores it: {TAG, TYPE, ID, X, Y, Z, FLIPPINGX} texts, coordinates cut to
    // whole cells.
    static rapidjson::Value writeLayout(const std::vector<HouseItem::PosKey>& layout,
                                        rapidjson::Document::AllocatorType& allocator);
    // A grid coordinate cut toward zero, 0 for values that are not finite, within the int range.
    static int cutCoordinate(float value);
};
