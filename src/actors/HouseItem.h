#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// House and roof-garden items: their keys, placed-item records and the class functions for folders, mall
// categories, display names, land type, default layouts and the mall's large preview.
class HouseItem {
public:
    // An item kind: id, then type.
    struct Key {
        std::string id;
        std::string type;

        Key() = default;
        Key(const std::string& itemId, const std::string& itemType) : id(itemId), type(itemType) {}
        bool operator==(const Key& other) const { return id == other.id && type == other.type; }
        bool operator!=(const Key& other) const { return !(*this == other); }
    };

    // One placed item of a layout.
    struct PosKey {
        enum Scene : int32_t { HOUSE = 0, ROOF = 1 };

        std::string tag;
        std::string id;
        std::string type;
        // Grid position: x, y cells and z height; z -1 stands on the floor, x -1 / y -1 hang on a wall.
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        bool flippingX = false;
        Scene scene = HOUSE;
        // A 17-digit timestamp; every record read from JSON carries tivoro::Date::EMPTY_DATE.
        std::string date;

        bool operator==(const PosKey& other) const;
        bool operator!=(const PosKey& other) const { return !(*this == other); }
    };

    static constexpr const char* ITEM_FOLDER = "house/";
    static constexpr const char* DEFAULT_THEME_FOLDER = "default/house/defaultTheme/";
    static constexpr const char* DEFAULT_THEME_ID = "Tessaroc";
    static constexpr const char* DEFAULT_THEME_ID_1 = "Tessaroc_1";
    static constexpr const char* CONFIG_FILE = "config.json";
    static constexpr const char* PREVIEW_FILE = "preview.png";
    static constexpr const char* CHINESE_TYPE_FILE = "default/house/chineseType.plist";
    static constexpr const char* DEFAULT_DRESS_FILE = "default/house/defaultTheme/defaultDressInfo.json";
    static constexpr const char* TYPE_INVAILD = "TYPE_INVAILD";
    static constexpr const char* WALLPAPER_TYPE = "wallpaper";
    static constexpr const char* HANDRAIL_TYPE = "handrail";
    static constexpr const char* CARPET_TYPE = "carpet";
    static constexpr const char* TV_TYPE = "tv";
    static constexpr const char* BLANKET_TYPE = "blanket";
    static constexpr const char* LAND_WALL = "landWall";
    static constexpr const char* LAND_FLOOR = "landFloor";
    static constexpr const char* LAND_TYPE = "LAND_TYPE";
    static constexpr const char* HOUSE_ITEMS = "HOUSE_ITEMS";
    static constexpr const char* ROOF_ITEMS = "ROOF_ITEMS";
    static constexpr const char* TAG = "TAG";
    static constexpr const char* ID = "ID";
    static constexpr const char* TYPE = "TYPE";
    static constexpr const char* X = "X";
    static constexpr const char* Y = "Y";
    static constexpr const char* Z = "Z";
    static constexpr const char* FLIPPINGX = "FLIPPINGX";
    static constexpr const char* FLIPPINGX_TRUE = "true";
    static constexpr const char* DEFAULT_DRESS_UNREADABLE_LOG =
        "[HouseItem] no %s in the default layout file %s\n";

    static std::string getHouseFirstCategoryWithType(const std::string& type);
    static std::string getRoofFirstCategoryWithType(const std::string& type);
    // The display name of a type from the packaged dictionary; "" for a type it lacks.
    static std::string getChineseString(const std::string& type);

    static bool isDefaultThemeId(const std::string& id);
    // "house/" + id + "/" + type + "/" (the packaged default-theme folder for its ids); "" (logged) when
    // the id or the type cannot stand in a path.
    static std::string getItemFolder(const Key& key);
    // A file of the item's folder: default-theme files as they are, others resolved through the figure
    // resource manager ("" when found nowhere).
    static std::string getItemFilePath(const Key& key, const std::string& fileName);
    static std::string getPreviewFilePath(const Key& key);
    // LAND_WALL when the item's config.json says so, else LAND_FLOOR (also without a readable config).
    static std::string getLandTypeOfItem(const Key& key);

    // The placed items of the default layout file, in file order; empty (logged) when it is unreadable.
    static std::vector<PosKey> getHouseDefaultDress();
    static std::vector<PosKey> getRoofDefaultDress();
    // Records from a JSON list of placed items (all values texts; elements that are no objects skipped).
    static std::vector<PosKey> parsePosKeys(const rapidjson::Value& items, PosKey::Scene scene);

    // A new node showing the item large for the mall, or nullptr when its files are missing. The caller
    // owns the returned node (autoreleased).
    static engine::Node* getBigPreviewView(const Key& key);

private:
    static std::vector<PosKey> readDefaultDress(const char* member, PosKey::Scene scene);
};
