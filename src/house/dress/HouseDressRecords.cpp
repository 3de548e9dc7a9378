/*
 * Turns JSON into owned items and saved layouts, keeps count of how many of each item are placed,
 * and writes layouts back to JSON. parseItems copies an item into several named lists, so a count
 * has to be changed in each copy: recount sets all of them from the two layouts, and use adjusts
 * one key and reports the list positions it touched. Those positions hold only while the lists
 * keep their order. Layouts are compared and filtered by type and id, with tags and coordinates
 * added where the exact arrangement matters.
 */
#include "house/dress/HouseDressRecords.h"

#include "common/AssetPath.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"

#include <engine/Log.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

using PosKey = HouseItem::PosKey;

// Type and id joined with a separator that neither can hold unnoticed: counts of equal keys.
std::string keyOf(const std::string& type, const std::string& id) {
    // Without the separator, type "ab" with id "c" and type "a" with id "bc" would both give "abc"
    // and share one count.
    std::string joined = type;
    joined += '\n';
    joined += id;
    return joined;
}

// These types are compared by id alone in isSameLayout, whatever their tag and coordinates.
bool isDecoration(const std::string& type) {
    return type == HouseItem::WALLPAPER_TYPE || type == HouseItem::CARPET_TYPE ||
           type == HouseItem::HANDRAIL_TYPE;
}

} // namespace

// Only id and type are required, and out is untouched when they fail. Both must pass checkParts
// because the key later yields the preview file path.
bool HouseDressItem::parse(const rapidjson::Value& element, HouseDressItem& out) {
    if (!element.IsObject()) {
        return false;
    }
    std::string id;
    std::string type;
    if (!JsonReader::readString(element, HouseItem::ID, id) ||
        !JsonReader::readString(element, HouseItem::TYPE, type) || !AssetPath::checkParts({&id, &type})) {
        return false;
    }
    out.key = HouseItem::Key(id, type);
    out.date = JsonReader::stringOr(element, DATE);
    out.name = JsonReader::stringOr(element, NAME);
    // Any state but SALE_STATE_SYS counts as recyclable, just as any price type but
    // PRICE_TYPE_CANDY counts as diamond below.
    out.recyclable = JsonReader::stringOr(element, SALE_STATE) != SALE_STATE_SYS;
    out.price = stringToInt(JsonReader::stringOr(element, PRICE));
    out.isDiamond = JsonReader::stringOr(element, PRICE_TYPE) != PRICE_TYPE_CANDY;
    const std::string rate = JsonReader::stringOr(element, RECYCLE_RATE);
    // strtof gives 0 for text without a number but accepts "nan" and "inf" and overflows to
    // infinity, so a rate that isn't finite becomes 0.
    const float parsed = std::strtof(rate.c_str(), nullptr);
    out.recycleRate = std::isfinite(parsed) ? parsed : 0.0f;
    out.number = stringToInt(JsonReader::stringOr(element, NUMBER));
    // Placement isn't part of the element; recount fills this in from the layouts.
    out.usedNum = 0;
    return true;
}

std::string HouseDressArchive::caption() const {
    // A shorter text is returned unchanged, as substr throws when its start lies past the end.
    // From there "123456789012" becomes "1234-56-78 90:12".
    if (date.size() < CAPTION_DATE_LENGTH) {
        return date;
    }
    std::string text = date.substr(0, 4);
    text += "-";
    text += date.substr(4, 2);
    text += "-";
    text += date.substr(6, 2);
    text += " ";
    text += date.substr(8, 2);
    text += ":";
    text += date.substr(10, 2);
    return text;
}

std::vector<HouseDressArchive> HouseDressArchive::parseList(const rapidjson::Value& items) {
    std::vector<HouseDressArchive> archives;
    if (!items.IsArray()) {
        return archives;
    }
    for (const auto& element : items.GetArray()) {
        if (!element.IsObject()) {
            continue;
        }
        HouseDressArchive archive;
        archive.date = JsonReader::stringOr(element, DATE);
        archive.previewAbsPath = JsonReader::stringOr(element, PREVIEW_ABS_PATH);
        archive.location = JsonReader::stringOr(element, LOCATION);
        const PosKey::Scene scene = archive.location == ROOF ? PosKey::ROOF : PosKey::HOUSE;
        static const rapidjson::Value none(rapidjson::kArrayType);
        const rapidjson::Value* set = JsonReader::findArray(element, FURNITURE_SET);
        archive.furnitureSet = HouseItem::parsePosKeys(set != nullptr ? *set : none, scene);
        for (PosKey& item : archive.furnitureSet) {
            // writeLayout stores cut coordinates, so cutting them here brings archives to the same
            // whole numbers: 12.7 becomes 12.
            item.x = static_cast<float>(HouseDressLedger::cutCoordinate(item.x));
            item.y = static_cast<float>(HouseDressLedger::cutCoordinate(item.y));
            item.z = static_cast<float>(HouseDressLedger::cutCoordinate(item.z));
        }
        archives.push_back(std::move(archive));
    }
    std::stable_sort(archives.begin(), archives.end());
    return archives;
}

HouseDressLists HouseDressLedger::parseItems(const rapidjson::Value& items) {
    HouseDressLists lists;
    if (!items.IsArray()) {
        return lists;
    }
    for (const auto& element : items.GetArray()) {
        HouseDressItem item;
        if (!HouseDressItem::parse(element, item)) {
            engine::log(HouseDressItem::SKIPPED_LOG);
            continue;
        }
        for (const std::string& name : listNamesOf(item.key.type)) {
            lists[name].push_back(item);
        }
    }
    for (auto& [name, list] : lists) {
        // Sorting and then reversing gives descending order, and items that compare equal end up
        // in the reverse of their input order.
        std::stable_sort(list.begin(), list.end());
        std::reverse(list.begin(), list.end());
    }
    return lists;
}

// An item belongs to the list of its own type and to a first category list for each scene that has
// one. parseItems and use both rely on this, so that every copy made is also found again.
std::vector<std::string> HouseDressLedger::listNamesOf(const std::string& type) {
    std::vector<std::string> names;
    for (const std::string& first :
         {HouseItem::getHouseFirstCategoryWithType(type), HouseItem::getRoofFirstCategoryWithType(type)}) {
        if (first != HouseItem::TYPE_INVAILD) {
            names.push_back(first);
        }
    }
    names.push_back(type);
    return names;
}

// House and roof draw on the same stock, so their counts are added: one piece in the house and two
// on the roof give 3. Items placed nowhere go back to 0.
void HouseDressLedger::recount(HouseDressLists& lists, const std::vector<PosKey>& house,
                               const std::vector<PosKey>& roof) {
    std::map<std::string, int> placed;
    for (const auto* layout : {&house, &roof}) {
        for (const PosKey& item : *layout) {
            ++placed[keyOf(item.type, item.id)];
        }
    }
    for (auto& [name, list] : lists) {
        for (HouseDressItem& item : list) {
            const auto found = placed.find(keyOf(item.key.type, item.key.id));
            item.usedNum = found != placed.end() ? found->second : 0;
        }
    }
}

std::vector<HouseDressLedger::Change> HouseDressLedger::use(HouseDressLists& lists, const HouseItem::Key& key,
                                                            int delta) {
    std::vector<Change> changes;
    for (const std::string& name : listNamesOf(key.type)) {
        auto found = lists.find(name);
        if (found == lists.end()) {
            continue;
        }
        auto& list = found->second;
        const auto item = std::find_if(list.begin(), list.end(),
                                       [&key](const HouseDressItem& owned) { return owned.key == key; });
        if (item == list.end()) {
            continue;
        }
        const int next = item->usedNum + delta;
        // The count stays within the stock: with 3 owned and 3 used, +1 leaves 3, and at 0 a -1
        // leaves 0. The position is reported even when the count didn't move.
        item->usedNum = delta > 0 ? std::min(next, item->number) : std::max(next, 0);
        changes.push_back({name, static_cast<size_t>(item - list.begin())});
    }
    return changes;
}

// Picks the archive pieces the stock still allows once the other layout has taken its share. With
// 3 owned and 2 in other, the first of two equal archive pieces is taken and the second dropped;
// pieces not owned are dropped as well.
std::vector<PosKey> HouseDressLedger::filterUsedKey(const HouseDressLists& lists,
                                                    const std::vector<PosKey>& other,
                                                    const std::vector<PosKey>& archive) {
    struct Entry {
        int count = 0;
        int number = 0;
    };
    std::map<std::string, Entry> table;
    for (const auto& [name, list] : lists) {
        for (const HouseDressItem& item : list) {
            // The same item turns up in several lists; emplace keeps the first entry, so its
            // number isn't added up.
            table.emplace(keyOf(item.key.type, item.key.id), Entry{0, item.number});
        }
    }
    for (const PosKey& item : other) {
        const auto found = table.find(keyOf(item.type, item.id));
        if (found != table.end()) {
            ++found->second.count;
        }
    }
    std::vector<PosKey> taken;
    for (const PosKey& item : archive) {
        const auto found = table.find(keyOf(item.type, item.id));
        if (found != table.end() && found->second.count < found->second.number) {
            ++found->second.count;
            taken.push_back(item);
        }
    }
    return taken;
}

// Counts up for one layout and down for the other, so all sums are 0 only if both hold the same
// pieces in the same amounts, wherever they stand.
bool HouseDressLedger::isSameUsedNum(const std::vector<PosKey>& first, const std::vector<PosKey>& second) {
    std::map<std::string, int> counts;
    for (const PosKey& item : first) {
        ++counts[keyOf(item.type, item.id)];
    }
    for (const PosKey& item : second) {
        --counts[keyOf(item.type, item.id)];
    }
    return std::all_of(counts.begin(), counts.end(), [](const auto& entry) { return entry.second == 0; });
}

bool HouseDressLedger::isSameLayout(const std::vector<PosKey>& items, const HouseDressArchive& archive) {
    if (items.size() != archive.furnitureSet.size()) {
        return false;
    }
    std::map<std::string, const PosKey*> byTag;
    std::map<std::string, std::string> decorationIds;
    for (const PosKey& entry : archive.furnitureSet) {
        byTag.emplace(entry.tag, &entry);
        if (isDecoration(entry.type)) {
            decorationIds[entry.type] = entry.id;
        }
    }
    // With equal sizes and distinct tags, finding each item in the archive is enough; no search
    // the other way is needed.
    return std::all_of(items.begin(), items.end(), [&](const PosKey& item) {
        if (isDecoration(item.type)) {
            const auto found = decorationIds.find(item.type);
            return found != decorationIds.end() && found->second == item.id;
        }
        const auto found = byTag.find(item.tag);
        return found != byTag.end() && *found->second == item;
    });
}

// Cuts toward zero, so -3.9 gives -3. The limits are tested before the cast because converting a
// value outside the int range is undefined; double is used as it holds both limits exactly.
int HouseDressLedger::cutCoordinate(float value) {
    if (!std::isfinite(value)) {
        return 0;
    }
    const double cut = std::trunc(static_cast<double>(value));
    if (cut >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (cut <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(cut);
}

rapidjson::Value HouseDressLedger::writeLayout(const std::vector<PosKey>& layout,
                                               rapidjson::Document::AllocatorType& allocator) {
    rapidjson::Value array(rapidjson::kArrayType);
    for (const PosKey& item : layout) {
        rapidjson::Value object(rapidjson::kObjectType);
        const std::pair<const char*, std::string> members[] = {
            {HouseItem::TAG, item.tag},
            {HouseItem::TYPE, item.type},
            {HouseItem::ID, item.id},
            {HouseItem::X, intToString(cutCoordinate(item.x))},
            {HouseItem::Y, intToString(cutCoordinate(item.y))},
            {HouseItem::Z, intToString(cutCoordinate(item.z))},
            {HouseItem::FLIPPINGX,
             item.flippingX ? HouseItem::FLIPPINGX_TRUE : HouseDressLedger::FLIPPINGX_FALSE},
        };
        for (const auto& [name, value] : members) {
            // StringRef stores only the pointer, which suits constant names, while the values are
            // copied into the allocator because members is gone after each pass. The allocator has
            // to be that of the document that takes the array.
            object.AddMember(rapidjson::StringRef(name), rapidjson::Value(value.c_str(), allocator),
                             allocator);
        }
        array.PushBack(object, allocator);
    }
    return array;
}
