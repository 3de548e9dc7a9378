// The files the house mall reads: the screen's pictures, the category names, its texts, and the goods of
// the demo: downloaded furniture of every kind the categories list, enough to fill several pages, and
// sample houses and roof gardens with their configs and pictures.
#include "AssetRegistry.h"

#include <string>
#include <vector>

namespace demoassets {

namespace {

// Downloaded items live in the figure folder of the packaged assets.
const std::string DOWNLOADED = "person/figure/house/";
// The diamond of one floor tile in picture points. Every use multiplies by a tile count and then
// halves, so a tile adds 64 across and 32 down. Keep both even, or odd counts would be rounded by
// the integer division.
constexpr int TILE_WIDTH = 128;
constexpr int TILE_HEIGHT = 64;

// A downloaded item standing on the floor (or hanging on a wall).
struct Goods {
    // Names the item's folder, and is the value a sample's ID uses to refer to the item.
    const char* id;
    // Used four ways: as the second folder level, as the picture's file name, as TYPE in the
    // config, and as a key in chineseType.plist below. A new type needs its display name added
    // there too.
    const char* type;
    const char* name;
    // The footprint in tiles. Besides going into the config as the shadow lengths, it sets the
    // size of a floor item's picture; a wall item's picture has a fixed size.
    int xLength;
    int yLength;
    // Set for the windows, doors and clock. It picks landWall over landFloor, the fixed picture
    // size, and the other way of working out the base point.
    bool onWall = false;
    // A finished JSON array that is pasted into the config unquoted and unchecked, so it has to be
    // valid JSON as it stands. Empty means that the config gets no ACTION_POINTS member.
    const char* actionPoints = "";
};

// The fields are filled by position, so a floor item with action points must spell out the false
// for onWall before them. Keep each pair of id and type unique, since the two make up the folder
// and a repeat would produce the same paths again.
const Goods GOODS[] = {
    {"hm101", "bed", "Rose bed", 3, 2, false, R"([{"X": "120", "Y": "150"}, {"X": "200", "Y": "130"}])"},
    {"hm102", "bed", "Oak bed", 3, 2, false, R"([{"X": "120", "Y": "150"}])"},
    {"hm103", "bed", "Bunk bed", 3, 2},
    {"hm104", "bed", "Cloud bed", 3, 2},
    {"hm111", "chair", "Tea chair", 1, 1, false, R"([{"X": "64", "Y": "70"}])"},
    {"hm112", "chair", "Stool", 1, 1, false, R"([{"X": "64", "Y": "70"}])"},
    {"hm121", "bathtub", "Bubble tub", 2, 2, false, R"([{"X": "128", "Y": "90"}])"},
    {"hm131", "window", "Round window", 1, 2, true},
    {"hm132", "door", "Garden door", 1, 2, true},
    {"hm141", "petNest", "Cushion nest", 1, 1, false, R"([{"X": "64", "Y": "40"}])"},
    {"hm151", "desk", "Study desk", 2, 1},
    {"hm152", "bedtable", "Night table", 1, 1},
    {"hm161", "kitchen", "Stove", 2, 1},
    {"hm162", "bathroom", "Basin", 1, 1},
    {"hm171", "bigElectronic", "Fridge", 1, 1},
    {"hm172", "smallElectronic", "Radio", 1, 1},
    {"hm181", "decoration", "Vase", 1, 1},
    {"hm182", "plant", "Fern", 1, 1},
    {"hm183", "plant", "Cactus", 1, 1},
    {"hm184", "food", "Cake", 1, 1},
    {"hm191", "wallThings", "Clock", 1, 1, true},
    {"hm192", "blanket", "Rug", 2, 2},
    {"hm201", "swing", "Rope swing", 2, 1, false, R"([{"X": "90", "Y": "70"}, {"X": "150", "Y": "70"}])"},
};

// Builds the config.json of one item. The width must be the one given to the item's picture,
// because the base point is measured in that picture; height takes no part in the result. Numbers
// are written as JSON strings, like the other values.
std::string goodsConfig(const Goods& item, int width, int height) {
    // The wall case, kept unless the item stands on the floor: the base point is at the full
    // picture width and half a tile height per yLength. The round window, with yLength 2 and width
    // 120, gets X 120 and Y 64.
    int baseX = width;
    int baseY = item.yLength * TILE_HEIGHT / 2;
    if (!item.onWall) {
        // The footprint's diamond is centred across the picture, and the base point lies yLength
        // half tiles from its left corner, at its full height. The 3 x 2 rose bed has a diamond
        // 320 wide in a picture 340 wide, so X is (340 - 320) / 2 + 128 = 138 and Y is 5 * 32 =
        // 160.
        const int diamondWidth = (item.xLength + item.yLength) * TILE_WIDTH / 2;
        baseX = (width - diamondWidth) / 2 + item.yLength * TILE_WIDTH / 2;
        baseY = (item.xLength + item.yLength) * TILE_HEIGHT / 2;
    }
    std::string config = R"({"TYPE": ")";
    // The fixed pieces open and close the quotes around the values, so their order matters: each
    // value must sit between the piece that opens its string and the one that closes it.
    // Z_SHADOW_LEN is 2 for all items, and its piece also closes the string of Y_SHADOW_LEN.
    for (const std::string& part :
         {std::string(item.type), std::string(R"(", "LAND_TYPE": ")"),
          std::string(item.onWall ? "landWall" : "landFloor"), std::string(R"(", "BASE_POINT": {"X": ")"),
          std::to_string(baseX), std::string(R"(", "Y": ")"), std::to_string(baseY),
          std::string(R"("}, "X_SHADOW_LEN": ")"), std::to_string(item.xLength),
          std::string(R"(", "Y_SHADOW_LEN": ")"), std::to_string(item.yLength),
          std::string(R"(", "Z_SHADOW_LEN": "2")")}) {
        config += part;
    }
    // The leading comma belongs to this optional member, so a config without action points still
    // ends in valid JSON.
    if (*item.actionPoints != '\0') {
        config += R"(, "ACTION_POINTS": )";
        config += item.actionPoints;
    }
    return config + "}\n";
}

// Adds three files per item, all in one folder: for hm101 these are config.json, bed.png and
// preview.png below person/figure/house/hm101/bed/.
void addGoods(AreaAssets& assets) {
    for (const Goods& item : GOODS) {
        const std::string folder = DOWNLOADED + item.id + "/" + item.type + "/";
        // A floor picture is its diamond plus 10 points on either side, so the 1 x 1 tea chair is
        // 128 + 20 = 148 wide. goodsConfig derives the same margin back from this width.
        const int width = item.onWall ? 120 : (item.xLength + item.yLength) * TILE_WIDTH / 2 + 20;
        // The height follows yLength alone, while the base point's Y grows with xLength too. All
        // the goods above fit: the bed has 160 in a height of 190. At yLength 1 an xLength of 4
        // would need 160 and get only 150.
        const int height = item.onWall ? 160 : 110 + 40 * item.yLength;
        assets.texts.push_back({folder + "config.json", goodsConfig(item, width, height)});
        assets.pictures.push_back({folder + item.type + ".png", width, height, Kind::FURNITURE, item.name});
        assets.pictures.push_back({folder + "preview.png", 240, 240, Kind::FURNITURE, item.name});
    }
}

// A sample layout: its parts as {TYPE, ID, X, Y, Z, FLIPPINGX}.
struct Sample {
    // Shares the download folder with the goods, so it must differ from their ids as well as from
    // those of other samples.
    const char* id;
    const char* type;
    const char* name;
    // Each part needs all six strings, in the order given above. addSamples reads them by index
    // without checking the length, so a shorter part would be read past its end.
    std::vector<std::vector<const char*>> parts;
};

// The IDs refer to entries of GOODS with the same type, except for the door of hs01, which names
// Tessaroc. Parts on the floor have Z -1; the window and the door instead have -1 as X and as Y
// respectively. A change of an id in GOODS has to be carried over here.
const Sample SAMPLES[] = {
    {"hs01",
     "sample_house",
     "Spring house",
     {{"bed", "hm101", "1", "1", "-1", "false"},
      {"chair", "hm111", "8", "3", "-1", "false"},
      {"chair", "hm111", "9", "3", "-1", "true"},
      {"bathtub", "hm121", "12", "1", "-1", "false"},
      {"plant", "hm182", "14", "6", "-1", "false"},
      {"blanket", "hm192", "6", "8", "-1", "false"},
      {"window", "hm131", "-1", "4", "2", "false"},
      {"door", "Tessaroc", "5", "-1", "0", "true"}}},
    {"hs02",
     "sample_house",
     "Blue house",
     {{"bed", "hm102", "2", "2", "-1", "false"},
      {"bed", "hm102", "2", "6", "-1", "false"},
      {"desk", "hm151", "9", "1", "-1", "false"},
      {"plant", "hm183", "13", "9", "-1", "false"}}},
    {"hs03", "sample_house", "Quiet house", {{"chair", "hm112", "5", "5", "-1", "false"}}},
    {"rs01",
     "sample_roof",
     "Swing garden",
     {{"swing", "hm201", "2", "2", "-1", "false"},
      {"plant", "hm182", "0", "0", "-1", "false"},
      {"plant", "hm182", "7", "0", "-1", "false"},
      {"decoration", "hm181", "5", "5", "-1", "false"}}},
};

// Writes each layout as a JSON object with an ITEMS array, one line per part, and adds two preview
// pictures of different sizes. Unlike the goods, a sample has no picture named after its type.
void addSamples(AreaAssets& assets) {
    // The order must match that of the strings in Sample::parts, since name and value are paired
    // by index alone.
    static const char* const MEMBERS[] = {"TYPE", "ID", "X", "Y", "Z", "FLIPPINGX"};
    for (const Sample& sample : SAMPLES) {
        const std::string folder = DOWNLOADED + sample.id + "/" + sample.type + "/";
        std::string config = "{\"ITEMS\": [";
        for (size_t i = 0; i < sample.parts.size(); ++i) {
            // Separators go in front of an element, never after it, so neither the parts nor their
            // members end in a stray comma. The first part of hs03 begins {"TYPE": "chair", "ID":
            // "hm112", "X": "5".
            config += i == 0 ? "\n  {" : ",\n  {";
            for (size_t m = 0; m < std::size(MEMBERS); ++m) {
                config += m == 0 ? "\"" : ", \"";
                config += MEMBERS[m];
                config += "\": \"";
                config += sample.parts[i][m];
                config += "\"";
            }
            config += "}";
        }
        assets.texts.push_back({folder + "config.json", config + "\n]}\n"});
        assets.pictures.push_back({folder + "preview.png", 300, 300, Kind::BACKDROP, sample.name});
        assets.pictures.push_back({folder + "preview_big.png", 360, 240, Kind::BACKDROP, sample.name});
    }
}

} // namespace

// Collects everything in one AreaAssets and returns it by value; the helpers above append to the
// object they are handed.
AreaAssets houseMallAssets() {
    AreaAssets assets;
    // This assignment replaces the whole list, so it has to stay ahead of addGoods and addSamples,
    // whose pictures it would otherwise discard.
    assets.pictures = {
        {"default/house/white_ellipse.png", 320, 100, Kind::BUTTON, " "},
        {"default/house/pink_ellipse.png", 320, 100, Kind::BUTTON, " "},
        {"default/house/red_ellipse.png", 160, 86, Kind::BADGE, " "},
        {"default/house/balance_cap_line.png", 4, 60, Kind::SHADE, ""},
        {"default/house/mall_switch_normal_sample_bg.png", 104, 300, Kind::BOARD, " "},
        {"default/house/mall_switch_normal_sample_bg_white.png", 104, 300, Kind::GLYPH, " "},
        {"default/house/mall_normal_selected.png", 80, 80, Kind::BUTTON, "items"},
        {"default/house/mall_normal_unselected.png", 80, 80, Kind::GLYPH, "items"},
        {"default/house/mall_sample_selected.png", 80, 80, Kind::BUTTON, "samples"},
        {"default/house/mall_sample_unselected.png", 80, 80, Kind::GLYPH, "samples"},
        {"default/house/select_bg.png", 1080, 1285, Kind::SKY, ""},
        {"default/house/banner.png", 1080, 250, Kind::BOARD, " "},
        {"default/house/left_arrow.png", 50, 70, Kind::GLYPH, "<"},
        {"default/house/star.png", 44, 44, Kind::BADGE, "*"},
        {"default/house/minus.png", 80, 80, Kind::BUTTON, "-"},
        {"default/house/add.png", 80, 80, Kind::BUTTON, "+"},
        {"default/house/tablecell_line.png", 1080, 4, Kind::SHADE, ""},
        {"default/transparent75%.png", 16, 16, Kind::SHADE, ""},
        {"default/newGuide/guide_short_line.png", 8, 120, Kind::GLYPH, " "},
        {"default/newGuide/guide_long_line.png", 8, 240, Kind::GLYPH, " "},
        {"default/newGuide/guide_house_mall_normal.png", 360, 90, Kind::BOARD, "single items"},
        {"default/newGuide/guide_house_mall_sample.png", 360, 90, Kind::BOARD, "whole samples"},
        {"default/newGuide/guide_house_func_text.png", 360, 90, Kind::BOARD, "to use"},
        {"default/newGuide/guide_house_deco_text.png", 360, 90, Kind::BOARD, "to decorate"},
    };
    addGoods(assets);
    addSamples(assets);
    // Display names by key. The keys ending in _1 and _2 name the categories, and the bare ones
    // are item types, covering each type in GOODS and also some that have no goods here, such as
    // diary, tv and carpet.
    assets.texts.push_back(
        {"default/house/chineseType.plist", localisedTextsPlist({{"house_functional_1", "Functional"},
                                                                 {"house_decorative_1", "Decorative"},
                                                                 {"roof_functional_1", "Functional"},
                                                                 {"roof_decorative_1", "Decorative"},
                                                                 {"h_f_furniture_2", "Furniture"},
                                                                 {"h_f_goods_2", "Goods"},
                                                                 {"h_d_furniture_2", "Tables"},
                                                                 {"h_d_kitchen_2", "Kitchen"},
                                                                 {"h_d_electrical_2", "Electrical"},
                                                                 {"h_d_goods_2", "Ornaments"},
                                                                 {"h_d_wallfloor_2", "Walls"},
                                                                 {"r_d_floor_2", "Floors"},
                                                                 {"r_d_goods_2", "Ornaments"},
                                                                 {"bed", "Bed"},
                                                                 {"chair", "Chair"},
                                                                 {"bathtub", "Bathtub"},
                                                                 {"door", "Door"},
                                                                 {"window", "Window"},
                                                                 {"diary", "Diary"},
                                                                 {"album", "Album"},
                                                                 {"calendar", "Calendar"},
                                                                 {"map", "Map"},
                                                                 {"tv", "TV"},
                                                                 {"petNest", "Pet nest"},
                                                                 {"desk", "Desk"},
                                                                 {"bedtable", "Night table"},
                                                                 {"kitchen", "Kitchen"},
                                                                 {"bathroom", "Bathroom"},
                                                                 {"bigElectronic", "Appliance"},
                                                                 {"smallElectronic", "Gadget"},
                                                                 {"decoration", "Decoration"},
                                                                 {"plant", "Plant"},
                                                                 {"food", "Food"},
                                                                 {"wallpaper", "Wallpaper"},
                                                                 {"carpet", "Carpet"},
                                                                 {"wallThings", "Wall things"},
                                                                 {"blanket", "Blanket"},
                                                                 {"swing", "Swing"},
                                                                 {"handrail", "Handrail"}})});
    // houseGuideAssets adds a text under this same path with a different set of keys, among them
    // HOUSEMALL_HOUSE and HOUSEMALL_ROOF. Look in both places before adding or renaming a key.
    assets.texts.push_back(
        {"config/MUI.plist", localisedTextsPlist({{"HOUSEMALL_OWN_TITLE", "Owned:"},
                                                  {"HOUSEMALL_SIZE_TITLE", "Size:"},
                                                  {"HOUSEMALL_FUNC_FUNITURE", "Functional"},
                                                  {"HOUSEMALL_DECO_FUNITURE", "Decorative"},
                                                  {"HOUSEMALL_CONFIRM_REMOVE", "Remove this item?"},
                                                  {"HOUSEMALL_SAMPLE_PREVIEW", "Preview"},
                                                  {"HOUSEMALL_SWITCH_NORMAL", "Items"},
                                                  {"HOUSEMALL_SWITCH_SAMPLE", "Samples"},
                                                  {"HOUSEMALL_SAMPLE_DRESS_NOW", "Use now"},
                                                  {"HOUSEMALL_SAMPLE_WHETHER_SAVE", "Use the sample now?"},
                                                  {"HOUSEMALL_SAMPLE_SAVE_FAIL", "Not saved yet. Try again?"},
                                                  {"HOUSEMALL_SAMPLE_ORIGINAL_PRICE", "Parts:"},
                                                  {"HOUSE_RECOMMEND_TYPE", "Top picks"},
                                                  {"REMOVE", "Remove"}})});
    return assets;
}

} // namespace demoassets
