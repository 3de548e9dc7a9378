/*
 * Answers questions about furnishing items from their type and id: the mall category, where their
 * files lie, whether they belong on the floor or the wall, and which items a house or roof starts
 * with. Paths are built in layers, folder first, then file, then preview or config, and an empty
 * string carries a rejected key up through them. The default items come from one JSON file that is
 * read again on each request. Failures give a fallback value, not an exception thrown by this
 * code.
 */
#include "actors/HouseItem.h"

#include "actors/FigureResourceManager.h"
#include "common/AssetPath.h"
#include "common/ConfigFile.h"
#include "common/Date.h"
#include "common/JsonReader.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>

#include <array>
#include <cfloat>
#include <cstdlib>

namespace {

constexpr const char* HOUSE_FUNCTIONAL = "house_functional_1";
constexpr const char* HOUSE_DECORATIVE = "house_decorative_1";
constexpr const char* ROOF_FUNCTIONAL = "roof_functional_1";
constexpr const char* ROOF_DECORATIVE = "roof_decorative_1";

// One item type with its category in each place. The two columns are independent: "petNest" has
// both, "bed" only the house and "swing" only the roof.
struct CategoryRow {
    const char* type;
    const char* house;
    const char* roof;
};

// Mall categories by item type; nullptr means "TYPE_INVAILD".
constexpr std::array<CategoryRow, 26> CATEGORIES{{
    {"bed", HOUSE_FUNCTIONAL, nullptr},
    {"chair", HOUSE_FUNCTIONAL, nullptr},
    {"bathtub", HOUSE_FUNCTIONAL, nullptr},
    {"door", HOUSE_FUNCTIONAL, nullptr},
    {"window", HOUSE_FUNCTIONAL, nullptr},
    {"diary", HOUSE_FUNCTIONAL, nullptr},
    {"album", HOUSE_FUNCTIONAL, nullptr},
    {"calendar", HOUSE_FUNCTIONAL, nullptr},
    {"map", HOUSE_FUNCTIONAL, nullptr},
    {"tv", HOUSE_FUNCTIONAL, nullptr},
    {"petNest", HOUSE_FUNCTIONAL, ROOF_FUNCTIONAL},
    {"desk", HOUSE_DECORATIVE, nullptr},
    {"bedtable", HOUSE_DECORATIVE, nullptr},
    {"kitchen", HOUSE_DECORATIVE, nullptr},
    {"bathroom", HOUSE_DECORATIVE, nullptr},
    {"bigElectronic", HOUSE_DECORATIVE, nullptr},
    {"smallElectronic", HOUSE_DECORATIVE, nullptr},
    {"decoration", HOUSE_DECORATIVE, ROOF_DECORATIVE},
    {"plant", HOUSE_DECORATIVE, ROOF_DECORATIVE},
    {"food", HOUSE_DECORATIVE, nullptr},
    {"wallpaper", HOUSE_DECORATIVE, nullptr},
    {"carpet", HOUSE_DECORATIVE, ROOF_DECORATIVE},
    {"wallThings", HOUSE_DECORATIVE, nullptr},
    {"blanket", HOUSE_DECORATIVE, ROOF_DECORATIVE},
    {"swing", nullptr, ROOF_FUNCTIONAL},
    {"handrail", nullptr, ROOF_DECORATIVE},
}};

// Compares the text exactly, including case, so "petNest" is found and "petnest" is not. The
// pointer refers to the constant table and stays valid for the whole run; null means an unknown
// type.
const CategoryRow* findCategory(const std::string& type) {
    for (const CategoryRow& row : CATEGORIES) {
        if (type == row.type) {
            return &row;
        }
    }
    return nullptr;
}

// A decimal text read as double and narrowed to float; out-of-range values are held at the float limits.
float readCoordinate(const std::string& text) {
    // Text that does not start with a number, the empty string included, reads as 0. The limits
    // are checked while the value is still a double, because converting one beyond float's range
    // is undefined: "1e40" becomes FLT_MAX and "-1e40" becomes -FLT_MAX.
    const double value = std::strtod(text.c_str(), nullptr);
    if (value > FLT_MAX) {
        return FLT_MAX;
    }
    if (value < -FLT_MAX) {
        return -FLT_MAX;
    }
    return static_cast<float>(value);
}

} // namespace

// Coordinates are compared exactly, with no tolerance, so records at x 10 and x 10.01 are
// different. Two otherwise equal records also differ when just the scene or the date does.
bool HouseItem::PosKey::operator==(const PosKey& other) const {
    return tag == other.tag && id == other.id && type == other.type && x == other.x && y == other.y &&
           z == other.z && flippingX == other.flippingX && scene == other.scene && date == other.date;
}

std::string HouseItem::getHouseFirstCategoryWithType(const std::string& type) {
    const CategoryRow* row = findCategory(type);
    // An unknown type and a known one with no place in the house give the same answer: "swing" has
    // a row, but its house column is null.
    return row != nullptr && row->house != nullptr ? row->house : TYPE_INVAILD;
}

std::string HouseItem::getRoofFirstCategoryWithType(const std::string& type) {
    const CategoryRow* row = findCategory(type);
    return row != nullptr && row->roof != nullptr ? row->roof : TYPE_INVAILD;
}

// Loads the name table on each call, so keep it out of tight loops. A type without an entry gives
// an empty string.
std::string HouseItem::getChineseString(const std::string& type) {
    const engine::ValueMap names = engine::FileUtils::getInstance()->getValueMapFromFile(
        std::string(FigureResourceManager::ASSET_PREFIX) + CHINESE_TYPE_FILE);
    const auto found = names.find(type);
    return found == names.end() ? "" : found->second.asString();
}

bool HouseItem::isDefaultThemeId(const std::string& id) {
    return id == DEFAULT_THEME_ID || id == DEFAULT_THEME_ID_1;
}

std::string HouseItem::getItemFolder(const Key& key) {
    // The key's parts become directory names, so they are checked before being joined. Callers
    // must treat the empty result as "no folder".
    if (!AssetPath::checkParts({&key.id, &key.type})) {
        return "";
    }
    const std::string folder = key.id + "/" + key.type + "/";
    if (isDefaultThemeId(key.id)) {
        // Default themes get the full asset prefix here, whereas other items get a folder that
        // getItemFilePath still has to resolve. Both forms end in a slash, so a file name can be
        // appended directly.
        return std::string(FigureResourceManager::ASSET_PREFIX) + DEFAULT_THEME_FOLDER + folder;
    }
    return ITEM_FOLDER + folder;
}

std::string HouseItem::getItemFilePath(const Key& key, const std::string& fileName) {
    const std::string folder = getItemFolder(key);
    // Without this test a rejected key would yield the bare file name as if it were a path.
    if (folder.empty()) {
        return "";
    }
    if (isDefaultThemeId(key.id)) {
        return folder + fileName;
    }
    return FigureResourceManager::getInstance()->constructPath(folder + fileName);
}

std::string HouseItem::getPreviewFilePath(const Key& key) {
    return getItemFilePath(key, PREVIEW_FILE);
}

// Floor is the fallback for a rejected key, a missing or unreadable config and a land type other
// than LAND_WALL, so an item counts as a wall item only when its config says so exactly.
std::string HouseItem::getLandTypeOfItem(const Key& key) {
    const std::string config = getItemFilePath(key, CONFIG_FILE);
    if (config.empty() || !engine::FileUtils::getInstance()->isFileExist(config)) {
        return LAND_FLOOR;
    }
    rapidjson::Document document;
    if (!ConfigFile::readObject(config, config, document)) {
        return LAND_FLOOR;
    }
    return JsonReader::stringOr(document, LAND_TYPE) == LAND_WALL ? LAND_WALL : LAND_FLOOR;
}

std::vector<HouseItem::PosKey> HouseItem::parsePosKeys(const rapidjson::Value& items, PosKey::Scene scene) {
    std::vector<PosKey> records;
    if (!items.IsArray()) {
        return records;
    }
    for (const auto& item : items.GetArray()) {
        // Entries that are not objects are skipped, so the result can be shorter than the array;
        // the order of the others is kept.
        if (!item.IsObject()) {
            continue;
        }
        PosKey record;
        record.tag = JsonReader::stringOr(item, TAG);
        record.id = JsonReader::stringOr(item, ID);
        record.type = JsonReader::stringOr(item, TYPE);
        record.x = readCoordinate(JsonReader::stringOr(item, X));
        record.y = readCoordinate(JsonReader::stringOr(item, Y));
        record.z = readCoordinate(JsonReader::stringOr(item, Z));
        record.flippingX = JsonReader::stringOr(item, FLIPPINGX) == FLIPPINGX_TRUE;
        record.scene = scene;
        // Scene and date do not come from the JSON: the caller supplies the scene, and the date is
        // set to the empty one. Both take part in operator==.
        record.date = tivoro::Date::EMPTY_DATE;
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<HouseItem::PosKey> HouseItem::readDefaultDress(const char* member, PosKey::Scene scene) {
    const std::string fileName = std::string(FigureResourceManager::ASSET_PREFIX) + DEFAULT_DRESS_FILE;
    rapidjson::Document document;
    if (!ConfigFile::readObject(fileName, fileName, document)) {
        return {};
    }
    // FindMember is used because indexing a missing member with [] trips an assertion in
    // rapidjson. An absent or non-array member is logged, while an empty array is valid and gives
    // an empty list without a log line.
    const auto found = document.FindMember(member);
    if (found == document.MemberEnd() || !found->value.IsArray()) {
        engine::log(DEFAULT_DRESS_UNREADABLE_LOG, member, fileName.c_str());
        return {};
    }
    return parsePosKeys(found->value, scene);
}

// House and roof lists sit in the same file under different members, and the scene passed along is
// what tells their records apart afterwards.
std::vector<HouseItem::PosKey> HouseItem::getHouseDefaultDress() {
    return readDefaultDress(HOUSE_ITEMS, PosKey::HOUSE);
}

std::vector<HouseItem::PosKey> HouseItem::getRoofDefaultDress() {
    return readDefaultDress(ROOF_ITEMS, PosKey::ROOF);
}
