/*
 * Turns a sample's configuration file into placed parts, then uses those parts in two ways.
 * groupParts matches them with the sale lists to get checkout rows and a full price, and
 * dressContent writes them out as a layout save. parseSampleConfig is the source for both; it
 * reports failure as an empty list, which the other two accept and turn into empty results. The
 * class holds no state.
 */
#include "house/mall/HouseMallSample.h"

#include "actors/FigureResourceManager.h"
#include "bridge/channel/HostSender.h"
#include "common/AssetPath.h"
#include "common/ConfigFile.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "shops/ShopMoney.h"
#include "shops/ShopTexts.h"

#include <algorithm>
#include <map>

// Joins the pieces without checking them, so a caller has to test id and type first, as
// parseSampleConfig does. No slash is added after ITEM_FOLDER, which must bring its own.
std::string HouseMallSample::constructSampleSuffixPath(const HouseItem::Key& key,
                                                       const std::string& fileName) {
    std::string path = HouseItem::ITEM_FOLDER;
    path += key.id;
    path += "/";
    path += key.type;
    path += "/";
    path += fileName;
    return path;
}

std::vector<HouseItem::PosKey> HouseMallSample::parseSampleConfig(const HouseItem::Key& key) {
    std::vector<HouseItem::PosKey> parts;
    // Id and type become folder names, so they are checked before a path is built from them.
    if (!AssetPath::checkParts({&key.id, &key.type})) {
        return parts;
    }
    const std::string file = FigureResourceManager::getInstance()->constructPath(
        constructSampleSuffixPath(key, HouseItem::CONFIG_FILE));
    rapidjson::Document document;
    if (file.empty() || !ConfigFile::readObject(file, file, document)) {
        return parts;
    }
    const rapidjson::Value* items = JsonReader::findArray(document, ITEMS);
    if (items == nullptr) {
        return parts;
    }
    for (rapidjson::SizeType i = 0; i < items->Size(); ++i) {
        const rapidjson::Value& element = (*items)[i];
        if (!element.IsObject()) {
            continue;
        }
        HouseItem::PosKey part;
        // The tag uses the position in the file, counting skipped elements too. If the second of
        // three elements is no object, the tags are sample_0 and sample_2.
        part.tag = TAG_PREFIX;
        part.tag += std::to_string(i);
        part.id = JsonReader::stringOr(element, HouseItem::ID);
        part.type = JsonReader::stringOr(element, HouseItem::TYPE);
        // Coordinates are stored as text holding whole numbers, and are converted to the float
        // fields here.
        part.x = static_cast<float>(stringToInt(JsonReader::stringOr(element, HouseItem::X)));
        part.y = static_cast<float>(stringToInt(JsonReader::stringOr(element, HouseItem::Y)));
        part.z = static_cast<float>(stringToInt(JsonReader::stringOr(element, HouseItem::Z)));
        part.flippingX = JsonReader::view(element, HouseItem::FLIPPINGX) == HouseItem::FLIPPINGX_TRUE;
        // Roof samples too: the record's map is not read back by the roof.
        part.scene = HouseItem::PosKey::HOUSE;
        // Neither the scene nor the date is written out by dressContent.
        part.date = EMPTY_DATE;
        parts.push_back(std::move(part));
    }
    return parts;
}

// The result points into the given lists, so it is good only while they live and stay unchanged.
// Null means that the type has no list or that its list lacks the key.
const HouseMallItem* HouseMallSample::findSaleRecord(const HouseItem::PosKey& part,
                                                     const HouseMallLists::SaleLists& lists) {
    const auto list = lists.find(part.type);
    if (list == lists.end()) {
        return nullptr;
    }
    const HouseItem::Key key(part.id, part.type);
    const auto found = std::find_if(list->second.begin(), list->second.end(),
                                    [&key](const HouseMallItem& item) { return item.key == key; });
    return found == list->second.end() ? nullptr : &*found;
}

// Parts A, B, A at prices 10 and 20 give the rows A x 2 and B x 1 and a full price of 40. A part
// without a sale record adds neither a row nor a price.
HouseMallSample::Rows HouseMallSample::groupParts(const std::vector<HouseItem::PosKey>& parts,
                                                  const HouseMallLists::SaleLists& lists) {
    std::map<std::string, HouseMallItem> groups;
    ShopMoney::Total full;
    for (const HouseItem::PosKey& part : parts) {
        const HouseMallItem* record = findSaleRecord(part, lists);
        if (record == nullptr) {
            continue;
        }
        full.add(record->price);
        std::string group = part.id;
        group += GROUP_SEPARATOR;
        group += part.type;
        // The record is copied when its group is new. Its own number is overwritten with 1, so a
        // count already in the sale record does not leak into the row.
        const auto [row, isNew] = groups.try_emplace(group, *record);
        row->second.ownNum = isNew ? 1 : row->second.ownNum + 1;
    }
    Rows result;
    result.fullPrice = full.value();
    for (auto& [group, row] : groups) {
        result.rows.push_back(std::move(row));
    }
    return result;
}

// Any sample type other than SAMPLE_HOUSE is written as a roof, and the item list and the
// AFTER_SAVE value follow the same choice.
rapidjson::Document HouseMallSample::dressContent(const HouseItem::Key& sample,
                                                  const std::vector<HouseItem::PosKey>& parts) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    const bool house = sample.type == HouseMallItem::SAMPLE_HOUSE;
    rapidjson::Value items(rapidjson::kArrayType);
    for (const HouseItem::PosKey& part : parts) {
        rapidjson::Value item(rapidjson::kObjectType);
        // The value is copied because several callers pass a temporary. The member name is merely
        // referenced, so it has to be a constant that outlives the document.
        const auto add = [&item, &allocator](const char* member, const std::string& value) {
            item.AddMember(rapidjson::StringRef(member), rapidjson::Value(value.c_str(), allocator),
                           allocator);
        };
        add(HouseItem::TAG, part.tag);
        add(HouseItem::TYPE, part.type);
        add(HouseItem::ID, part.id);
        // The cast drops the fraction, so 12.0 is written as "12" and not as "12.000000", in the
        // whole-number form that parseSampleConfig reads.
        add(HouseItem::X, std::to_string(static_cast<int64_t>(part.x)));
        add(HouseItem::Y, std::to_string(static_cast<int64_t>(part.y)));
        add(HouseItem::Z, std::to_string(static_cast<int64_t>(part.z)));
        add(HouseItem::FLIPPINGX, part.flippingX ? HouseItem::FLIPPINGX_TRUE : FALSE_TEXT);
        items.PushBack(item, allocator);
    }
    content.AddMember(rapidjson::StringRef(house ? HouseItem::HOUSE_ITEMS : HouseItem::ROOF_ITEMS), items,
                      allocator);
    content.AddMember(rapidjson::StringRef(AFTER_SAVE),
                      rapidjson::StringRef(house ? DRESS_HOUSE : DRESS_ROOF), allocator);
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(ShopTexts::OPERATION_SAVE_ITEMS), allocator);
    return content;
}
