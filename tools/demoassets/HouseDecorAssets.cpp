// The files of the decorating screen beside the dress maps': the panel, the scene tabs, the archive views,
// the guide pictures, the display names of the item categories, a set of owned furniture (enough to fill
// several pages) in the downloaded items' folder, and the screen's texts.
#include "AssetRegistry.h"

#include <string>

namespace demoassets {

namespace {

// Downloaded items live under the figure folder: "house/" + id + "/" + type + "/".
const std::string ITEMS = "person/figure/house/";

struct OwnedItem {
    const char* id;
    const char* type;
    int xLength;
    int yLength;
    int width;
    int height;
};

// Floor items of the house and the roof; their base point is the middle of their footprint's front.
const OwnedItem OWNED[] = {
    {"Birch", "bed", 3, 2, 320, 260},        {"Birch", "chair", 1, 1, 128, 150},
    {"Birch", "desk", 2, 1, 192, 160},       {"Birch", "plant", 1, 1, 110, 200},
    {"Cedar", "plant", 1, 1, 110, 180},      {"Cedar", "decoration", 1, 1, 120, 120},
    {"Cedar", "food", 1, 1, 90, 80},         {"Cedar", "bathtub", 2, 2, 256, 180},
    {"Maple", "petNest", 1, 1, 128, 90},     {"Maple", "swing", 2, 1, 200, 240},
    {"Maple", "decoration", 1, 1, 100, 140}, {"Maple", "bigElectronic", 1, 1, 140, 200},
    {"Maple", "kitchen", 2, 1, 220, 200},
};

std::string itemConfig(const OwnedItem& item) {
    const int baseX = item.width / 2;
    const int baseY = (item.xLength + item.yLength) * 16;
    std::string config = R"({"TYPE": ")";
    config += item.type;
    config += R"(", "LAND_TYPE": "landFloor", "BASE_POINT": {"X": ")";
    config += std::to_string(baseX);
    config += R"(", "Y": ")";
    config += std::to_string(baseY);
    config += R"("}, "X_SHADOW_LEN": ")";
    config += std::to_string(item.xLength);
    config += R"(", "Y_SHADOW_LEN": ")";
    config += std::to_string(item.yLength);
    config += R"(", "Z_SHADOW_LEN": "2"})";
    config += "\n";
    return config;
}

void addOwnedItems(AreaAssets& assets) {
    for (const OwnedItem& item : OWNED) {
        std::string folder = ITEMS;
        folder += item.id;
        folder += "/";
        folder += item.type;
        folder += "/";
        std::string label = item.id;
        label += " ";
        label += item.type;
        assets.pictures.push_back(
            {folder + item.type + ".png", item.width, item.height, Kind::FURNITURE, label});
        assets.pictures.push_back({folder + "preview.png", 240, 240, Kind::FURNITURE, label});
        assets.texts.push_back({folder + "config.json", itemConfig(item)});
    }
    // The default theme's bed is owned in the demo too; its preview is packaged with the theme.
    assets.pictures.push_back(
        {"default/house/defaultTheme/Tessaroc/bed/preview.png", 240, 240, Kind::FURNITURE, "Tessaroc bed"});
}

const char* const TEXTS = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>HOUSEMALL_FUNC_FUNITURE</key><string>Functional</string>
  <key>HOUSEMALL_DECO_FUNITURE</key><string>Decorative</string>
  <key>HOUSE_ALL_TYPE</key><string>All</string>
  <key>HOUSE_USED_PREFIX</key><string>Used </string>
  <key>HOUSE_USED_SUFFIX</key><string></string>
  <key>HOUSEDRESS_OBJECT_ALL_USED</key><string>All of them are placed</string>
  <key>HOUSEDRESS_COMFIRM_SAVE_DRESS</key><string>Save the new layout?</string>
  <key>HOUSEDRESS_WHETHER_SAVE_DRESS_BEFORE_RECYCLE</key><string>Save before selling?</string>
  <key>HOUSEDRESS_SAVE</key><string>Save</string>
  <key>HOUSEDRESS_NOT_SAVE</key><string>Don't save</string>
  <key>HOUSEDRESS_MANAGE_ARCHIVE</key><string>Archives</string>
  <key>HOUSEDRESS_SAVE_CURRENT_ARCHIVE</key><string>Keep layout</string>
  <key>HOUSEDRESS_ARCHIVE_ALREADY_EXIST</key><string>This layout is kept already</string>
  <key>HOUSEDRESS_SELECT_ARCHIVE_TO_USE</key><string>Choose a layout</string>
  <key>HOUSEDRESS_NOT_FOUND_VALID_ARCHIVE</key><string>No layout here</string>
  <key>HOUSEDRESS_USE_THE_WHOLE_ARCHIVE</key><string>Layout applied</string>
  <key>HOUSEDRESS_USE_PART_OF_ARCHIVE</key><string>Some pieces are missing</string>
  <key>HOUSEDRESS_WHETHER_DELTE_ARCHIVE</key><string>Delete this layout?</string>
  <key>HOUSEDRESS_WHETHER_GOTO_REPLACE_ARCHIVE_VIEW</key><string>Nine kept. Replace one?</string>
  <key>HOUSEDRESS_GOTO_REPLACE_ARCHIVE_VIEW</key><string>Replace</string>
  <key>HOUSEDRESS_SELECT_ARCHIVE_TO_REPLACE</key><string>Choose a layout to replace</string>
  <key>HOUSEDRESS_WHETHER_REPLACE_ARCHIVE</key><string>Replace this layout?</string>
  <key>HOUSEDRESS_REPLACE_ARCHIVE</key><string>Replace</string>
  <key>REMOVE</key><string>Delete</string>
  <key>OK</key><string>OK</string>
</dict>
</plist>
)";

} // namespace

AreaAssets houseDecorAssets() {
    AreaAssets assets;
    assets.pictures = {
        {"default/house/white_ellipse.png", 320, 100, Kind::BUTTON, " "},
        {"default/house/red_ellipse.png", 160, 86, Kind::BADGE, " "},
        {"default/house/used_bound.png", 60, 50, Kind::BADGE, " "},
        {"default/transparent50%.png", 4, 4, Kind::SHADE, ""},
        {"default/house/archive_back.png", 110, 110, Kind::BUTTON, "close"},
        {"default/house/archive_grids_bg.png", 100, 100, Kind::BACKDROP, " "},
        {"default/house/archive_background.png", 343, 343, Kind::BOARD, "empty"},
        {"default/house/archive_delete.png", 70, 70, Kind::BADGE, "x"},
        {"default/newGuide/guide_recycle_button.png", 140, 140, Kind::GLOW, "recycle"},
        {"default/newGuide/guide_expand_button.png", 140, 140, Kind::GLOW, "expand"},
        {"default/newGuide/guide_recycle_text.png", 400, 120, Kind::GLYPH, "sell furniture here"},
        {"default/newGuide/guide_expand_text.png", 400, 120, Kind::GLYPH, "your furniture"},
        {"default/newGuide/guide_house_archive_1.png", 500, 140, Kind::GLYPH, "tap to apply a layout"},
        {"default/newGuide/guide_house_archive_2.png", 500, 140, Kind::GLYPH, "keep the layout"},
    };
    addOwnedItems(assets);
    assets.texts.push_back({"config/MUI.plist", TEXTS});
    return assets;
}

} // namespace demoassets
