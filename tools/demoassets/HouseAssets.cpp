// The files the house and roof maps read: the map's background, the 16 x 16 house and 8 x 8 roof carpets,
// the wallpaper, the pictures and animations of the house components, the default theme's furniture with
// its configs, and the default layouts. The calendar digits, the album's home picture and the invisible
// picture are the rooms' files.
#include "AssetRegistry.h"

#include <string>
#include <utility>

namespace demoassets {

namespace {

const std::string THEME = "default/house/defaultTheme/Tessaroc/";

// House tiles are 128 x 64 and roof tiles 256 x 128, so both floors are 2048 points wide.
constexpr int HOUSE_TILE_WIDTH = 128;
constexpr int HOUSE_TILE_HEIGHT = 64;

// One item of the default theme. Floor items stand with the back corner of their footprint at their
// cell; wall items hang with their back end at their wall column.
struct Furniture {
    const char* type;
    bool onWall;
    int xLength;
    int yLength;
    int width;
    int height;
    Kind kind;
    // Further config members, written as they stand.
    const char* extra = "";
    // An animation rather than a picture.
    bool armature = false;
};

const Furniture FURNITURE[] = {
    {"bed", false, 3, 2, 320, 260, Kind::FURNITURE,
     R"(, "ACTION_POINTS": [{"X": "120", "Y": "150"}, {"X": "200", "Y": "130"}])"},
    {"sofa", false, 2, 1, 192, 170, Kind::FURNITURE,
     R"(, "ACTION_POINTS": [{"X": "70", "Y": "80"}, {"X": "120", "Y": "70"}])"},
    {"desk", false, 2, 1, 192, 160, Kind::FURNITURE, R"(, "CAN_PLACE": "yes", "PLACE_HEIGHT": "2")"},
    {"chair", false, 1, 1, 128, 150, Kind::FURNITURE, R"(, "ACTION_POINTS": [{"X": "64", "Y": "70"}])"},
    {"bathtub", false, 2, 2, 256, 180, Kind::FURNITURE, R"(, "ACTION_POINTS": [{"X": "128", "Y": "90"}])"},
    {"plant", false, 1, 1, 110, 200, Kind::FURNITURE},
    {"bookshelf", false, 1, 2, 192, 260, Kind::FURNITURE},
    {"lamp", false, 1, 1, 90, 220, Kind::FURNITURE, R"(, "IS_ARMATURE": "yes")", true},
    {"petNest", false, 1, 1, 128, 90, Kind::FURNITURE, R"(, "ACTION_POINTS": [{"X": "64", "Y": "40"}])"},
    {"giftbox", false, 1, 1, 100, 100, Kind::FURNITURE},
    {"game", false, 2, 1, 140, 110, Kind::FURNITURE},
    {"moneybox", false, 1, 1, 70, 60, Kind::FURNITURE},
    {"diary", false, 1, 1, 90, 70, Kind::FURNITURE},
    {"window", true, 1, 2, 140, 200, Kind::WINDOW},
    {"painting", true, 1, 2, 130, 130, Kind::BOARD},
    {"door", true, 1, 2, 150, 300, Kind::BOARD},
    {"album", true, 1, 1, 100, 130, Kind::BOARD},
    {"calendar", true, 1, 1, 110, 140, Kind::BOARD,
     R"(, "DIGIT_COLOR": {"R": "255", "G": "120", "B": "140"})"},
};

// The foot point of an item's picture, in pixels from its lower-left corner; for an animation, where its
// centre stands from the cell's back corner, so that it stands on the middle of its footprint.
std::pair<int, int> basePoint(const Furniture& item) {
    if (item.armature) {
        return {0, item.height / 2 - (item.xLength + item.yLength) * HOUSE_TILE_HEIGHT / 4};
    }
    if (item.onWall) {
        // The back end of the lower edge, which runs down along the wall by half a tile a column.
        return {item.width, item.yLength * HOUSE_TILE_HEIGHT / 2};
    }
    const int diamondWidth = (item.xLength + item.yLength) * HOUSE_TILE_WIDTH / 2;
    return {(item.width - diamondWidth) / 2 + item.yLength * HOUSE_TILE_WIDTH / 2,
            (item.xLength + item.yLength) * HOUSE_TILE_HEIGHT / 2};
}

std::string itemConfig(const std::string& type, bool onWall, int xLength, int yLength, int baseX, int baseY,
                       const std::string& extra) {
    return R"({"TYPE": ")" + type + R"(", "LAND_TYPE": ")" + (onWall ? "landWall" : "landFloor") +
           R"(", "BASE_POINT": {"X": ")" + std::to_string(baseX) + R"(", "Y": ")" + std::to_string(baseY) +
           R"("}, "X_SHADOW_LEN": ")" + std::to_string(xLength) + R"(", "Y_SHADOW_LEN": ")" +
           std::to_string(yLength) + R"(", "Z_SHADOW_LEN": "2")" + extra + "}\n";
}

// An isometric map of columns x rows tiles of one floor tile picture beside it.
std::string carpetMap(int columns, int rows, int tileWidth, int tileHeight, const std::string& tile) {
    const std::string width = std::to_string(tileWidth);
    const std::string height = std::to_string(tileHeight);
    std::string data;
    for (int i = 0; i < columns * rows; ++i) {
        data += i == 0 ? "1" : ",1";
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.0\" orientation=\"isometric\" renderorder=\"right-down\" width=\"" +
           std::to_string(columns) + "\" height=\"" + std::to_string(rows) + "\" tilewidth=\"" + width +
           "\" tileheight=\"" + height + "\">\n <tileset firstgid=\"1\" name=\"carpet\" tilewidth=\"" +
           width + "\" tileheight=\"" + height + "\">\n  <image source=\"" + tile + "\" width=\"" + width +
           "\" height=\"" + height + "\"/>\n </tileset>\n <layer name=\"carpet\" width=\"" +
           std::to_string(columns) + "\" height=\"" + std::to_string(rows) +
           "\">\n  <data encoding=\"csv\">" + data + "</data>\n </layer>\n</map>\n";
}

void addFurniture(AreaAssets& assets) {
    for (const Furniture& item : FURNITURE) {
        const std::string folder = THEME + item.type + "/";
        const auto [baseX, baseY] = basePoint(item);
        assets.texts.push_back({folder + "config.json", itemConfig(item.type, item.onWall, item.xLength,
                                                                   item.yLength, baseX, baseY, item.extra)});
        if (item.armature) {
            assets.armatures.push_back(
                {folder, item.type, {"Animation1"}, item.width, item.height, item.kind});
        } else {
            assets.pictures.push_back(
                {folder + item.type + ".png", item.width, item.height, item.kind, item.type});
        }
    }
    // The bookshelf's top shelf is drawn over the persons passing in front of it.
    assets.pictures.push_back({THEME + "bookshelf/bookshelf2.png", 192, 90, Kind::FURNITURE, "top shelf"});
    // The television and the community entrance are animations inside their components: the television at
    // its config's BASE_POINT, the entrance at a place of its own.
    assets.texts.push_back(
        {THEME + "tv/config.json", itemConfig("tv", false, 2, 1, 2, 77, R"(, "IS_ARMATURE": "yes")")});
    assets.armatures.push_back({THEME + "tv/", "TVAnimation", {"noAD", "ADplay"}, 220, 150, Kind::FURNITURE});
    assets.texts.push_back(
        {THEME + "communityWobboEntrance/config.json",
         itemConfig("communityWobboEntrance", false, 1, 1, 2, 0, R"(, "IS_ARMATURE": "yes")")});
    assets.armatures.push_back({THEME + "communityWobboEntrance/",
                                "communityWobboEntrance",
                                {"normal", "news"},
                                160,
                                260,
                                Kind::FURNITURE});
}

void addWallpaper(AreaAssets& assets) {
    std::string config = "{";
    for (int piece = 1; piece <= 8; ++piece) {
        const std::string name = "wallpaper_" + std::to_string(piece) + ".png";
        // Four wall columns wide, short enough to stay inside the slanted wall.
        assets.pictures.push_back(
            {THEME + "wallpaper/" + name, 256, 440, Kind::BACKDROP, "wall " + std::to_string(piece)});
        config += (piece == 1 ? "\"" : ", \"") + std::to_string(piece) + "\": \"" + name + "\"";
    }
    assets.texts.push_back({THEME + "wallpaper/config.json", config + "}\n"});
}

// The layouts of a new couple: the carpet, the wallpaper and the furniture of the default theme.
const char* const DEFAULT_DRESS = R"({
  "HOUSE_ITEMS": [
    {"TAG": "house_carpet", "ID": "Tessaroc", "TYPE": "carpet", "X": "0", "Y": "0", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_wallpaper", "ID": "Tessaroc", "TYPE": "wallpaper", "X": "0", "Y": "0", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "15", "ID": "Tessaroc", "TYPE": "bed", "X": "1", "Y": "1", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_desk", "ID": "Tessaroc", "TYPE": "desk", "X": "8", "Y": "1", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_diary", "ID": "Tessaroc", "TYPE": "diary", "X": "8", "Y": "1", "Z": "2", "FLIPPINGX": "false"},
    {"TAG": "house_moneybox", "ID": "Tessaroc", "TYPE": "moneybox", "X": "9", "Y": "1", "Z": "2", "FLIPPINGX": "false"},
    {"TAG": "house_chair", "ID": "Tessaroc", "TYPE": "chair", "X": "8", "Y": "3", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_bookshelf", "ID": "Tessaroc", "TYPE": "bookshelf", "X": "1", "Y": "9", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_sofa", "ID": "Tessaroc", "TYPE": "sofa", "X": "4", "Y": "8", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_tv", "ID": "Tessaroc", "TYPE": "tv", "X": "4", "Y": "5", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_bathtub", "ID": "Tessaroc", "TYPE": "bathtub", "X": "12", "Y": "1", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_plant", "ID": "Tessaroc", "TYPE": "plant", "X": "14", "Y": "6", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_lamp", "ID": "Tessaroc", "TYPE": "lamp", "X": "1", "Y": "14", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_petNest", "ID": "Tessaroc", "TYPE": "petNest", "X": "12", "Y": "12", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_giftbox", "ID": "Tessaroc", "TYPE": "giftbox", "X": "10", "Y": "8", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_game", "ID": "Tessaroc", "TYPE": "game", "X": "7", "Y": "12", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_entrance", "ID": "Tessaroc", "TYPE": "communityWobboEntrance", "X": "14", "Y": "10", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "house_window", "ID": "Tessaroc", "TYPE": "window", "X": "-1", "Y": "4", "Z": "2", "FLIPPINGX": "false"},
    {"TAG": "house_painting", "ID": "Tessaroc", "TYPE": "painting", "X": "-1", "Y": "10", "Z": "3", "FLIPPINGX": "false"},
    {"TAG": "house_door", "ID": "Tessaroc", "TYPE": "door", "X": "5", "Y": "-1", "Z": "0", "FLIPPINGX": "true"},
    {"TAG": "house_album", "ID": "Tessaroc", "TYPE": "album", "X": "10", "Y": "-1", "Z": "3", "FLIPPINGX": "true"},
    {"TAG": "house_calendar", "ID": "Tessaroc", "TYPE": "calendar", "X": "13", "Y": "-1", "Z": "3", "FLIPPINGX": "true"}
  ],
  "ROOF_ITEMS": [
    {"TAG": "roof_carpet", "ID": "Tessaroc", "TYPE": "carpet", "X": "0", "Y": "0", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "roof_handrail", "ID": "Tessaroc", "TYPE": "handrail", "X": "0", "Y": "0", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "roof_plant_1", "ID": "Tessaroc", "TYPE": "plant", "X": "0", "Y": "0", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "roof_plant_2", "ID": "Tessaroc", "TYPE": "plant", "X": "7", "Y": "0", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "roof_sofa", "ID": "Tessaroc", "TYPE": "sofa", "X": "3", "Y": "5", "Z": "-1", "FLIPPINGX": "false"},
    {"TAG": "roof_petNest", "ID": "Tessaroc", "TYPE": "petNest", "X": "6", "Y": "6", "Z": "-1", "FLIPPINGX": "false"}
  ]
}
)";

} // namespace

AreaAssets houseAssets() {
    AreaAssets assets;
    assets.pictures = {
        {"default/house/bg_map.png", 1080, 1920, Kind::SKY, ""},
        {THEME + "carpet/carpet_tile.png", HOUSE_TILE_WIDTH, HOUSE_TILE_HEIGHT, Kind::FLOOR_TILE, ""},
        {THEME + "carpet/roof_tile.png", 2 * HOUSE_TILE_WIDTH, 2 * HOUSE_TILE_HEIGHT, Kind::FLOOR_TILE, ""},
    };
    assets.texts = {
        {THEME + "carpet/carpet16x16.tmx",
         carpetMap(16, 16, HOUSE_TILE_WIDTH, HOUSE_TILE_HEIGHT, "carpet_tile.png")},
        {THEME + "carpet/carpet8x8.tmx",
         carpetMap(8, 8, 2 * HOUSE_TILE_WIDTH, 2 * HOUSE_TILE_HEIGHT, "roof_tile.png")},
        {"default/house/defaultTheme/defaultDressInfo.json", DEFAULT_DRESS},
    };
    addFurniture(assets);
    addWallpaper(assets);
    return assets;
}

} // namespace demoassets
