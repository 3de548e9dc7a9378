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

    static const std::string ITEM_FOLDER;
    static const std::string DEFAULT_THEME_FOLDER;
    static const std::string DEFAULT_THEME_ID;
    static const std::string DEFAULT_THEME_ID_1;
    static const std::string CONFIG_FILE;
    static const std::string PREVIEW_FILE;
    static const std::string CHINESE_TYPE_FILE;
    static const std::string DEFAULT_DRESS_FILE;
    static const std::string TYPE_INVAILD;
    static const std::string WALLPAPER_TYPE;
    static const std::string HANDRAIL_TYPE;
    static const std::string CARPET_TYPE;
    static const std::string TV_TYPE;
    static const std::string LAND_WALL;
    static const std::string LAND_FLOOR;
    static const char* const LAND_TYPE;
    static const char* const HOUSE_ITEMS;
    static const char* const ROOF_ITEMS;
    static const char* const TAG;
    static const char* const ID;
    static const char* const TYPE;
    static const char* const X;
    static const char* const Y;
    static const char* const Z;
    static const char* const FLIPPINGX;
    static const char* const FLIPPINGX_TRUE;
    static const char* const DEFAULT_DRESS_UNREADABLE_LOG;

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
