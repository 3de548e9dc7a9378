/*
 * Turns the host's JSON lists into owned and sale records. Both readers walk their list through
 * eachElement, build the key first with readKey, and fill the other fields only when the key is
 * accepted. A RecordSchema tells them which members hold the key and the name, so one reader
 * serves clothes, pets and estates. Sorting is a separate step that the readers leave to their
 * caller.
 */
#include "shops/ShopRecords.h"

#include "common/AssetPath.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"

#include <engine/Log.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Field order is owner member, fixed owner, type, id, name. One of the first two must be set,
// since readKey builds a string from fixedOwner when ownerMember is null.
const RecordSchema ShopRecords::CLOTHES{ShopRecords::SEX, nullptr, ShopRecords::TYPE, ShopRecords::NAME,
                                        nullptr};
const RecordSchema ShopRecords::PET{ShopRecords::SPECIES, nullptr, ShopRecords::TYPE, ShopRecords::ID,
                                    ShopRecords::NAME};
const RecordSchema ShopRecords::ESTATE{nullptr, ShopRecords::ESTATE_OWNER, ShopRecords::TYPE, ShopRecords::ID,
                                       ShopRecords::NAME};

namespace {

// A null member gives an empty text, which is how clothes, with no nameMember, end up with an
// empty name. The view is copied, so records don't depend on the JSON document staying alive.
std::string text(const rapidjson::Value& element, const char* member) {
    return member == nullptr ? std::string() : std::string(JsonReader::view(element, member));
}

// Calls read(element, index) for every element of the list, at most MAX_LIST_ITEMS of them.
template <typename Read> void eachElement(const rapidjson::Value* list, Read read) {
    if (list == nullptr) {
        return;
    }
    const size_t count = list->Size();
    // With 50001 elements, indexes 0 to 49999 are read and the last is dropped. Skipped elements
    // count towards the limit too.
    const size_t kept = std::min(count, ShopRecords::MAX_LIST_ITEMS);
    if (kept < count) {
        engine::log(ShopRecords::LIST_CUT_LOG, count, kept);
    }
    for (size_t i = 0; i < kept; ++i) {
        const rapidjson::Value& element = (*list)[static_cast<rapidjson::SizeType>(i)];
        if (!element.IsObject()) {
            engine::log(ShopRecords::SKIPPED_ELEMENT_LOG, i, ShopRecords::NOT_AN_OBJECT);
            continue;
        }
        // The index is the position in the host's list, not in the result, so a logged number
        // still points at the right element after earlier skips.
        read(element, i);
    }
}

} // namespace

const rapidjson::Value* ShopRecords::listOf(const rapidjson::Value& content, const char* member) {
    return JsonReader::findArray(content, member);
}

bool ShopRecords::readKey(const rapidjson::Value& element, const RecordSchema& schema, FigureKey& key) {
    const std::string owner =
        schema.ownerMember != nullptr ? text(element, schema.ownerMember) : schema.fixedOwner;
    const std::string type = text(element, schema.typeMember);
    const std::string id = text(element, schema.idMember);
    // The parts become folders of the item's pictures and configuration.
    if (!AssetPath::checkParts({&owner, &type, &id})) {
        return false;
    }
    // Written only once all three parts have passed, so a refused element leaves the caller's key
    // untouched.
    key = FigureKey(owner, type, id);
    return true;
}

// Text that isn't a number gives 0 from strtof without a log line, while "-1", "nan" or the
// overflowing "1e99" is logged and becomes 0. "0.5" passes as 0.5.
float ShopRecords::readRate(const std::string& value) {
    const float rate = std::strtof(value.c_str(), nullptr);
    if (!std::isfinite(rate) || rate < 0.0f) {
        engine::log(REFUSED_RATE_LOG, value.c_str());
        return 0.0f;
    }
    return rate;
}

int ShopRecords::saleState(std::string_view value) {
    if (value == GIFT_TEXT) {
        return SALE_STATE_GIFT;
    }
    return value == SALE_NEW_TEXT ? SALE_STATE_NEW : SALE_STATE_NONE;
}

std::vector<OwnedItem> ShopRecords::readOwned(const rapidjson::Value& content, const char* member,
                                              const RecordSchema& schema) {
    std::vector<OwnedItem> items;
    eachElement(listOf(content, member), [&](const rapidjson::Value& element, size_t index) {
        OwnedItem item;
        // The return leaves only this element's lambda; reading goes on with the next one.
        if (!readKey(element, schema, item.key)) {
            engine::log(SKIPPED_ELEMENT_LOG, index, UNSAFE_KEY);
            return;
        }
        const std::string_view source = JsonReader::view(element, SOURCE);
        item.source = source == SOURCE_MINE_TEXT       ? SOURCE_MINE
                      : source == GIFT_TEXT            ? SOURCE_GIFT
                      : source == SOURCE_SYS_GIFT_TEXT ? SOURCE_SYS_GIFT
                                                       : 0;
        item.date = text(element, DATE);
        item.name = text(element, schema.nameMember);
        item.description = text(element, DESCRIPTION);
        item.number = stringToInt(text(element, NUMBER));
        item.recycleRate = readRate(text(element, RECYCLE_RATE));
        item.price = stringToInt(text(element, PRICE));
        // Only an exact "diamond" counts here, so a missing PRICE_TYPE reads as not diamond.
        // readSale tests against "candy" instead and reads a missing one as diamond.
        item.isDiamond = JsonReader::view(element, PRICE_TYPE) == DIAMOND_TEXT;
        // Everything but "sys" is recyclable, a missing SALE_STATE included.
        item.recyclable = JsonReader::view(element, SALE_STATE) != SALE_SYS_TEXT;
        items.push_back(std::move(item));
    });
    return items;
}

std::vector<SaleItem> ShopRecords::readSale(const rapidjson::Value& content, const char* member,
                                            const RecordSchema& schema) {
    std::vector<SaleItem> items;
    eachElement(listOf(content, member), [&](const rapidjson::Value& element, size_t index) {
        SaleItem item;
        if (!readKey(element, schema, item.key)) {
            engine::log(SKIPPED_ELEMENT_LOG, index, UNSAFE_KEY);
            return;
        }
        item.name = text(element, schema.nameMember);
        item.description = text(element, DESCRIPTION);
        item.saleState = saleState(JsonReader::view(element, SALE_STATE));
        item.priority = stringToInt(text(element, PRIORITY));
        item.price = stringToInt(text(element, PRICE));
        item.isDiamond = JsonReader::view(element, PRICE_TYPE) != CANDY_TEXT;
        item.isOwned = JsonReader::view(element, IS_OWNED) == TRUE_TEXT;
        items.push_back(std::move(item));
    });
    return items;
}

// Dates are compared as text, which matches time order only while all have the same length: "9"
// would rank as newer than "10". Items with equal dates come in no guaranteed order.
void ShopRecords::sortOwned(std::vector<OwnedItem>& items) {
    std::sort(items.begin(), items.end());
    std::reverse(items.begin(), items.end());
}

// Priorities 1, 3, 2 become 1, 2, 3 and then 3, 2, 1. Code that needs a fixed order among equal
// priorities can't rely on this sort.
void ShopRecords::sortSale(std::vector<SaleItem>& items) {
    std::sort(items.begin(), items.end(),
              [](const SaleItem& a, const SaleItem& b) { return a.priority < b.priority; });
    std::reverse(items.begin(), items.end());
}
