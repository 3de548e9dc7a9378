// The files the seaside town reads: its staggered tile map (a grass town above a beach, with the tile
// layers that set the grid statuses and the click areas, and the object groups of buildings, trees and
// facilities), the neighbour file of its floor grid, the building labels and buttons, the mailbox, the
// treasure box, the guide marks, the beach props and the crab, the townsfolk's shared armature with one
// body picture and one words file per kind, the neighbours' default houses and gardens, and the tour.
#include "AssetRegistry.h"

#include <string>
#include <vector>

namespace demoassets {

namespace {

// This string and LABEL are built during static initialisation, so communityAssets() must not be
// called from another file's static initialiser, where they might not exist yet.
const std::string PIC = "default/community/pic/";
const std::string LABEL = "default/community/label/";

constexpr int COLUMNS = 32;
constexpr int ROWS = 100;
constexpr int TILE_WIDTH = 80;
constexpr int TILE_HEIGHT = 40;
// Rows from here down are sand; the beach's prop area lies on it, the sea below.
constexpr int BEACH_FIRST_ROW = 88;
// communityMap blocks rows 97 to 99 although they keep the sand tile, which leaves rows 88 to 96
// for the prop area.
constexpr int SEA_FIRST_ROW = 97;

// The map's height in points (rows half a tile apart) and the centre of a cell, y up.
constexpr int MAP_HEIGHT = (ROWS + 1) * TILE_HEIGHT / 2;
// Odd rows are shifted right by half a tile: column 18 gives 18 * 80 + 40 = 1480 on an even row
// and 19 * 80 = 1520 on an odd one. The shift has to agree with staggerindex="odd" in communityMap
// and with the diagonals in neighborFile.
int cellX(int x, int y) {
    return y % 2 == 1 ? (x + 1) * TILE_WIDTH : x * TILE_WIDTH + TILE_WIDTH / 2;
}
// Rows count downwards while the result counts upwards, so a row further down gives a value 20
// points smaller: row 35 gives 2020 + 20 - 36 * 20 = 1320.
int cellY(int y) {
    return MAP_HEIGHT + TILE_HEIGHT / 2 - (y + 1) * TILE_HEIGHT / 2;
}

// The tiles of the logic tileset, by id; the click areas follow in CLICK_OBJECTS' order.
enum LogicTile { OBSTRUCTION = 0, CANNOT_STOP = 1, BEACH = 2, LAWN = 3, FIRST_CLICK = 4 };
// The position in this list is the number that BUILDINGS, HOUSE_SLOTS' painting and the tile ids
// use. Inserting a name in the middle shifts the ones after it, so the clickObject numbers must be
// changed with it; appending at the end is harmless to them.
const char* const CLICK_OBJECTS[] = {
    "giftBuilding",     "loverHouse", "furnitureBuilding",   "clothesBuilding", "advertisement", "petshop",
    "missYouCommunity", "estate",     "randomNeighborHouse", "gashapon",        "petBattle"};
// The count also sets the width of the logic tileset's picture: 4 + 11 tiles of 80 points make
// 1200.
constexpr int CLICK_OBJECT_COUNT = sizeof(CLICK_OBJECTS) / sizeof(CLICK_OBJECTS[0]);
// Global ids: grass 1, sand 2, then the logic tiles.
constexpr int LOGIC_FIRST_GID = 3;

// A building at its door cell: its click area, its picture and the blocked cells behind the door.
struct Building {
    // Names the object in the map and also its picture, PIC + name + ".png", so it has to be
    // unique among the buildings.
    const char* name;
    // Index into CLICK_OBJECTS, not a tile id; paintBuilding adds FIRST_CLICK to it.
    int clickObject;
    int x;
    int y;
};

const Building BUILDINGS[] = {
    {"house0", 1, 18, 35},
    {"giftBuilding", 0, 8, 46},
    {"furnitureBuilding", 2, 6, 27},
    {"clothesBuilding", 3, 11, 37},
    {"petshop", 5, 11, 62},
    {"missYouCommunity", 6, 5, 16},
    {"estate", 7, 3, 37},
    {"randomNeighborHouse", 8, 26, 60},
    {"gashapon", 9, 4, 64},
    {"petBattle", 10, 12, 50},
    {"board", 4, 6, 55},
};

// The neighbours' house slots 1 to 10; their pictures come from the neighbour list, their click area is
// the houses'.
const int HOUSE_SLOTS[][2] = {{23, 44}, {27, 52}, {19, 22}, {23, 30}, {27, 38},
                              {21, 13}, {25, 20}, {28, 27}, {14, 14}, {18, 6}};

// One object placed on the map. The group must be one of the object groups that communityMap
// writes, otherwise the object is left out without a message. Width and height are used for the
// map rectangle and, for things drawn as a picture, for the size of that picture.
struct Thing {
    const char* group;
    const char* name;
    int x;
    int y;
    int width;
    int height;
    // Goes into the object's isArmature property; the entries that leave it out are plain
    // pictures.
    bool armature = false;
};

// Entries of the same name share one picture, sized by the first of them, so they should keep the
// same width and height. The fountain gets its files from the armature list in communityAssets
// instead.
const Thing THINGS[] = {
    {"objTree", "palm", 2, 80, 120, 240},        {"objTree", "palm", 9, 82, 120, 240},
    {"objTree", "palm", 20, 81, 120, 240},       {"objTree", "palm", 28, 84, 120, 240},
    {"objTree", "tree", 14, 30, 140, 220},       {"objTree", "tree", 29, 12, 140, 220},
    {"objTree", "tree", 2, 50, 140, 220},        {"objTree", "tree", 15, 66, 140, 220},
    {"objPlantlet", "flowers", 10, 44, 90, 60},  {"objPlantlet", "flowers", 20, 58, 90, 60},
    {"objPlantlet", "flowers", 7, 70, 90, 60},   {"objFacilities", "mail", 14, 42, 70, 110},
    {"objFacilities", "bench", 16, 55, 150, 80}, {"objFacilities", "bench", 22, 70, 150, 80},
    {"objFacilities", "bench", 14, 86, 150, 80}, {"objFacilities", "fountain", 20, 48, 160, 160, true},
};

// Where a building's picture stands: its door at the middle of its lower edge.
constexpr int BUILDING_WIDTH = 240;
// Used for the map rectangle and for the picture written by communityAssets, so that the two
// match.
constexpr int BUILDING_HEIGHT = 260;

std::string property(const char* name, int value) {
    std::string text = "    <property name=\"";
    text += name;
    text += "\" value=\"";
    text += std::to_string(value);
    text += "\"/>\n";
    return text;
}

// One object of the file: a rectangle whose lower edge stands on the cell's centre, with its shadow as a
// diamond around the foot (map points, y up) and its drawing-order line through the foot.
std::string object(int id, const std::string& name, int x, int y, int width, int height, bool armature) {
    // For house0 at column 18, row 35 the foot is at (1520, 1320). With a width of 240 and a
    // height of 260, the rectangle starts at x = 1520 - 120 = 1400 and y = 2020 - 1320 - 260 =
    // 440, because the file measures object positions from the top while the foot is measured from
    // the bottom.
    const int footX = cellX(x, y);
    const int footY = cellY(y);
    const int left = footX - width / 2;
    std::string text = "  <object id=\"" + std::to_string(id) + "\" name=\"" + name + "\" x=\"" +
                       std::to_string(left) + "\" y=\"" + std::to_string(MAP_HEIGHT - footY - height) +
                       "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
                       "\">\n   <properties>\n";
    // The shadow is as wide as the object and half as high, the proportion of a tile. For a foot
    // at (1520, 1320) and a width of 240 it reaches from x 1400 to 1640 and from y 1320 to 1440,
    // with its centre at y 1380.
    const int half = width / 2;
    const int depth = width / 4;
    text += property("shadowCenterX", footX);
    text += property("shadowCenterY", footY + depth);
    text += property("shadowTopX", footX);
    text += property("shadowTopY", footY + 2 * depth);
    text += property("shadowBottomX", footX);
    text += property("shadowBottomY", footY);
    text += property("shadowLeftX", footX - half);
    text += property("shadowLeftY", footY + depth);
    text += property("shadowRightX", footX + half);
    text += property("shadowRightY", footY + depth);
    text += property("shadowCenterTX", footX);
    text += property("shadowCenterTY", footY + depth);
    // The property carries no type attribute, so the map format treats the value as the text
    // "true" or "false".
    text += "    <property name=\"isArmature\" value=\"";
    text += armature ? "true" : "false";
    text += "\"/>\n   </properties>\n  </object>\n";
    return text;
}

// Commas separate the tiles, also across line ends, and none follows the last one. The line break
// after 32 tiles is there for readability; the order of the numbers alone, row by row from the
// top, decides which cell a tile belongs to.
std::string csv(const std::vector<int>& tiles) {
    std::string text;
    for (size_t i = 0; i < tiles.size(); ++i) {
        if (i > 0) {
            text += i % COLUMNS == 0 ? ",\n" : ",";
        }
        text += std::to_string(tiles[i]);
    }
    return text;
}

// Expects COLUMNS * ROWS tiles. The visible attribute is written just for hidden layers, since a
// layer without it is shown; a hidden layer still carries its tiles for the game to read.
std::string layer(const char* name, const std::vector<int>& tiles, bool visible) {
    std::string text = " <layer name=\"";
    text += name;
    text += "\" width=\"" + std::to_string(COLUMNS) + "\" height=\"" + std::to_string(ROWS) + "\"";
    text += visible ? "" : " visible=\"0\"";
    text += ">\n  <data encoding=\"csv\">\n" + csv(tiles) + "\n  </data>\n </layer>\n";
    return text;
}

// Takes a tile id of the logic tileset and stores its global id, so OBSTRUCTION, id 0, becomes 3
// and stays distinct from 0, the empty cell. Cells outside the map are skipped, which lets callers
// paint around a point near the border without checking. A cell painted twice keeps the later
// tile.
void paint(std::vector<int>& tiles, int x, int y, int tile) {
    if (x >= 0 && x < COLUMNS && y >= 0 && y < ROWS) {
        tiles[static_cast<size_t>(y * COLUMNS + x)] = LOGIC_FIRST_GID + tile;
    }
}

// The cells a building takes: its click area around the door and behind it, blocked behind the door.
void paintBuilding(std::vector<int>& obstruction, std::vector<int>& clicks, int x, int y, int clickObject) {
    // The area is three columns wide and seven rows high. For a door at row 35 the click tiles
    // cover rows 29 to 35 and the blocked ones rows 29 to 32, so the door and the two rows behind
    // it stay free of obstruction.
    for (int row = y - 6; row <= y; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            paint(clicks, column, row, FIRST_CLICK + clickObject);
            if (row <= y - 3) {
                paint(obstruction, column, row, OBSTRUCTION);
            }
        }
    }
}

// Describes a picture holding a single row of tiles, so the tile count follows from the width,
// which must be a multiple of TILE_WIDTH. The tiles take consecutive global ids from firstGid: the
// 15 logic tiles use 3 to 17. The tiles argument is ready-made XML and may be empty.
std::string tileset(int firstGid, const std::string& name, const std::string& image, int imageWidth,
                    const std::string& tiles) {
    return " <tileset firstgid=\"" + std::to_string(firstGid) + "\" name=\"" + name + "\" tilewidth=\"" +
           std::to_string(TILE_WIDTH) + "\" tileheight=\"" + std::to_string(TILE_HEIGHT) + "\" tilecount=\"" +
           std::to_string(imageWidth / TILE_WIDTH) + "\" columns=\"" +
           std::to_string(imageWidth / TILE_WIDTH) + "\">\n  <image source=\"" + image + "\" width=\"" +
           std::to_string(imageWidth) + "\" height=\"" + std::to_string(TILE_HEIGHT) + "\"/>\n" + tiles +
           " </tileset>\n";
}

// The id counts within the tileset, not globally. Name and value go into the XML unescaped, so
// they must not contain quotes, ampersands or angle brackets.
std::string tileProperty(int id, const char* name, const std::string& value) {
    return "  <tile id=\"" + std::to_string(id) + "\">\n   <properties>\n    <property name=\"" + name +
           "\" value=\"" + value + "\"/>\n   </properties>\n  </tile>\n";
}

// Fills one vector per tile layer and then writes them as text, followed by the object groups.
// Each status has its own layer, so one cell can be blocked, clickable and part of a prop area at
// the same time.
std::string communityMap() {
    const size_t cells = static_cast<size_t>(COLUMNS * ROWS);
    // The ground holds global ids directly, 1 for grass and 2 for sand, while the other layers
    // start empty and get their ids through paint.
    std::vector<int> ground(cells, 1);
    std::vector<int> obstruction(cells, 0);
    std::vector<int> cannotStop(cells, 0);
    std::vector<int> propArea(cells, 0);
    std::vector<int> clicks(cells, 0);
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < COLUMNS; ++x) {
            if (y >= BEACH_FIRST_ROW) {
                ground[static_cast<size_t>(y * COLUMNS + x)] = 2;
            }
            // The border is tested first, so the outermost columns and the sea are blocked and
            // never belong to a prop area. The lawn condition x <= 8 therefore yields columns 1 to
            // 8.
            const bool edge = x == 0 || x == COLUMNS - 1 || y < 2 || y >= SEA_FIRST_ROW;
            if (edge) {
                paint(obstruction, x, y, OBSTRUCTION);
            } else if (y >= BEACH_FIRST_ROW) {
                paint(propArea, x, y, BEACH);
            } else if (y >= 76 && y <= 78 && x <= 8) {
                paint(propArea, x, y, LAWN);
            }
            // The promenade above the beach may be crossed but nobody stops on it.
            if (y == 74 || y == 75) {
                // This test stands apart from the chain above, so the two rows are marked across
                // the full width, including their border cells, which are blocked as well.
                paint(cannotStop, x, y, CANNOT_STOP);
            }
        }
    }
    // Buildings and house slots only add to the obstruction and click layers, so blocked border
    // cells remain blocked. The slots get no object in the map, just their cells.
    for (const Building& building : BUILDINGS) {
        paintBuilding(obstruction, clicks, building.x, building.y, building.clickObject);
    }
    for (const auto& slot : HOUSE_SLOTS) {
        paintBuilding(obstruction, clicks, slot[0], slot[1], 1);
    }

    std::string logicTiles =
        tileProperty(BEACH, "propAreaName", "beach") + tileProperty(LAWN, "propAreaName", "lawn");
    // Gives the tiles from FIRST_CLICK on their names in list order, so a cell painted with
    // clickObject 1 has global id 3 + 4 + 1 = 8 and carries "loverHouse".
    for (int i = 0; i < CLICK_OBJECT_COUNT; ++i) {
        logicTiles += tileProperty(FIRST_CLICK + i, "clickObject", CLICK_OBJECTS[i]);
    }
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.4\" "
                       "orientation=\"staggered\" renderorder=\"right-down\" width=\"" +
                       std::to_string(COLUMNS) + "\" height=\"" + std::to_string(ROWS) + "\" tilewidth=\"" +
                       std::to_string(TILE_WIDTH) + "\" tileheight=\"" + std::to_string(TILE_HEIGHT) +
                       "\" staggeraxis=\"y\" staggerindex=\"odd\">\n";
    text += tileset(1, "grass", "tile_grass.png", TILE_WIDTH, "");
    text += tileset(2, "sand", "tile_sand.png", TILE_WIDTH, "");
    text += tileset(LOGIC_FIRST_GID, "logic", "tile_logic.png",
                    TILE_WIDTH * (FIRST_CLICK + CLICK_OBJECT_COUNT), logicTiles);
    text += layer("ground", ground, true);
    text += layer("obstruction", obstruction, false);
    text += layer("cannotStop", cannotStop, false);
    text += layer("propArea", propArea, false);
    text += layer("clickArea", clicks, false);
    // The ids run on across the groups, because object ids are unique within a map: the 11
    // buildings take 1 to 11, the trees 12 to 19, the plants 20 to 22 and the facilities 23 to 27.
    int id = 1;
    for (const char* group : {"objBuilding", "objTree", "objPlantlet", "objFacilities"}) {
        text += std::string(" <objectgroup name=\"") + group + "\">\n";
        // Wrapped in std::string to compare the characters; comparing two const char* would
        // compare addresses.
        if (std::string(group) == "objBuilding") {
            for (const Building& building : BUILDINGS) {
                text += object(id++, building.name, building.x, building.y, BUILDING_WIDTH, BUILDING_HEIGHT,
                               false);
            }
        }
        for (const Thing& thing : THINGS) {
            if (std::string(group) == thing.group) {
                text += object(id++, thing.name, thing.x, thing.y, thing.width, thing.height, thing.armature);
            }
        }
        text += " </objectgroup>\n";
    }
    return text + "</map>\n";
}

// The cells one step away on a staggered map whose odd rows are shifted right.
std::string neighborFile() {
    std::string text = "{";
    bool first = true;
    for (int y = 0; y < ROWS; ++y) {
        for (int x = 0; x < COLUMNS; ++x) {
            // Column of the left diagonal neighbour in the rows above and below. For cell (5,4),
            // on an even row, the diagonals are in columns 4 and 5; for cell (5,5), on an odd row,
            // they are in columns 5 and 6. Straight up and down is two rows away, as rows lie half
            // a tile apart.
            const int diagonalLeft = y % 2 == 1 ? x : x - 1;
            const int steps[][2] = {{x - 1, y},
                                    {x + 1, y},
                                    {x, y - 2},
                                    {x, y + 2},
                                    {diagonalLeft, y - 1},
                                    {diagonalLeft + 1, y - 1},
                                    {diagonalLeft, y + 1},
                                    {diagonalLeft + 1, y + 1}};
            // Steps that leave the map are dropped, and the comma depends on what is already in
            // the list, so a missing first step leaves no stray comma. The corner gives
            // "0_0":[[1,0],[0,2],[0,1]].
            std::string list;
            for (const auto& step : steps) {
                if (step[0] >= 0 && step[0] < COLUMNS && step[1] >= 0 && step[1] < ROWS) {
                    list += list.empty() ? "[" : ",[";
                    list += std::to_string(step[0]);
                    list += ",";
                    list += std::to_string(step[1]);
                    list += "]";
                }
            }
            text += first ? "\n\"" : ",\n\"";
            first = false;
            text += std::to_string(x);
            text += "_";
            text += std::to_string(y);
            text += "\":[";
            text += list;
            text += "]";
        }
    }
    return text + "\n}\n";
}

// Sandcastle, shell and seastar each have a picture of that name below PIC; the crab has an
// armature in PIC + "crab/". A new entry needs its picture or armature added in communityAssets
// too.
const char* const PROP_LIST = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<array>
  <dict><key>name</key><string>sandcastle</string><key>probability</key><real>0.8</real><key>maxCountOnce</key><integer>2</integer><key>maxCountOneDay</key><integer>3</integer><key>descrption</key><string>a castle of sand</string></dict>
  <dict><key>name</key><string>shell</string><key>probability</key><real>0.6</real><key>maxCountOnce</key><integer>3</integer><key>maxCountOneDay</key><integer>5</integer><key>descrption</key><string>a pink shell</string></dict>
  <dict><key>name</key><string>seastar</string><key>probability</key><real>0.5</real><key>maxCountOnce</key><integer>2</integer><key>maxCountOneDay</key><integer>4</integer><key>descrption</key><string>a sea star</string></dict>
  <dict><key>name</key><string>crab</string><key>probability</key><real>0.7</real><key>maxCountOnce</key><integer>1</integer><key>maxCountOneDay</key><integer>2</integer><key>descrption</key><string>a walking crab</string></dict>
</array>
</plist>
)";

struct Townsfolk {
    const char* folder;
    const char* name;
    // The inside of a JSON array: quoted strings separated by commas, without brackets or a final
    // comma, pasted as it stands into config.json.
    const char* words;
};

const Townsfolk TOWNSFOLK[] = {
    {"clothesShopAssistant", "Clothes shop",
     R"("New dresses came in today!", "That hat suits you.", "Try the blue one, it is the season's colour.")"},
    {"bachelor", "Bachelor", R"("Nice weather for a walk.", "One day I will find my love too.")"},
    {"furnitureShopAssistant", "Furniture shop", R"("A new sofa for your house?", "Lamps are on sale.")"},
    {"trafficPolice", "Policeman", R"("Look both ways!", "Walk on the promenade, please.")"},
    {"oldLady", "Grandma", R"("You two look lovely together.", "I met my husband on this beach.")"},
    {"oldMan", "Grandpa", R"("The sea was bluer in my days.", "Have you seen the crab?")"},
    {"storeAssistant", "Gift store", R"("Gifts for your love, right here!", "Flowers or chocolate?")"},
    {"wobboSister", "Town sister", R"("Welcome to the seaside town!", "Visit your neighbours today.")"},
};

// The armature is added once, and each person then gets a body picture of the same 200 by 420 size
// and a config.json in a folder of their own.
void addTownsfolk(AreaAssets& assets) {
    // Listing a single display gives the seven movements one frame in common, instead of one frame
    // per movement. Each sequence {0} has just one display, so the movements loop. The sequences
    // go by position, so a new movement should get its own entry.
    assets.armatures.push_back({"person/community/npc/",
                                "npc",
                                {"stand", "hello", "happy", "wink", "think", "cry", "walk"},
                                200,
                                420,
                                Kind::FURNITURE,
                                "body",
                                {"npc"},
                                {{0}, {0}, {0}, {0}, {0}, {0}, {0}}});
    for (const Townsfolk& folk : TOWNSFOLK) {
        const std::string folder = std::string("person/community/") + folk.folder + "/";
        assets.pictures.push_back({folder + "figure/body.png", 200, 420, Kind::FURNITURE, folk.name});
        assets.texts.push_back({folder + "config.json", std::string(R"({"NAME": ")") + folk.name +
                                                            R"(", "WORDS": [)" + folk.words + "]}\n"});
    }
    // The two kinds differ so that boy and girl can be told apart, as their labels are the same.
    assets.pictures.push_back({"person/community/neighbor/boy.png", 200, 420, Kind::BUTTON, "neighbour"});
    assets.pictures.push_back({"person/community/neighbor/girl.png", 200, 420, Kind::BADGE, "neighbour"});
}

// Folder and file name both repeat the type, as in
// "person/figure/estate/houseBlue/house/house.png". The label is the id, which tells the two
// houses apart.
void addEstate(AreaAssets& assets, const std::string& id, const std::string& type, int width, int height) {
    const std::string folder = "person/figure/estate/" + id + "/" + type + "/";
    assets.texts.push_back({folder + "config.json", R"({"IS_ARMATURE":"false"})"});
    assets.pictures.push_back({folder + type + ".png", width, height, Kind::FURNITURE, id});
}

} // namespace

// Collects the lists for the town. The texts and pictures are assigned first and the rest is
// appended afterwards; an assignment placed later would throw away what was added before it.
AreaAssets communityAssets() {
    AreaAssets assets;
    assets.texts = {
        {"default/community/communityMap.tmx", communityMap()},
        {"default/community/neighbor.json", neighborFile()},
        {"default/community/prop.plist", PROP_LIST},
    };
    // The tile pictures must keep the names and sizes that communityMap writes into its tilesets;
    // the logic tiles are 1200 points wide in both places. They are transparent because they carry
    // properties rather than anything to see.
    assets.pictures = {
        {"default/community/tile_grass.png", TILE_WIDTH, TILE_HEIGHT, Kind::FLOOR_TILE, ""},
        {"default/community/tile_sand.png", TILE_WIDTH, TILE_HEIGHT, Kind::FLOOR_TILE, ""},
        {"default/community/tile_logic.png", TILE_WIDTH * (FIRST_CLICK + CLICK_OBJECT_COUNT), TILE_HEIGHT,
         Kind::CLEAR, ""},
        {LABEL + "menu.png", 150, 150, Kind::BUTTON, "menu"},
        {LABEL + "chat.png", 150, 150, Kind::BUTTON, "chat"},
        {LABEL + "mailbox.png", 70, 90, Kind::BOARD, "mail"},
        {LABEL + "mailbox_opened.png", 70, 90, Kind::BOARD, "mail!"},
        {LABEL + "mailbox_system_message.png", 70, 90, Kind::BOARD, "mail!!"},
        {LABEL + "activityClickLabel.png", 160, 60, Kind::BADGE, "click me"},
        {LABEL + "guide_mailbox.png", 300, 120, Kind::BOARD, "your mailbox"},
        {LABEL + "guide_square.png", 300, 120, Kind::BOARD, "the square"},
        {LABEL + "guide_chair.png", 300, 120, Kind::BOARD, "sit here"},
        {PIC + "square2.png", 200, 140, Kind::FURNITURE, "square"},
        {PIC + "chair.png", 150, 80, Kind::FURNITURE, "chair"},
        {PIC + "treasure_box.png", 90, 80, Kind::FURNITURE, "treasure"},
        {PIC + "sandcastle.png", 70, 60, Kind::FURNITURE, "castle"},
        {PIC + "sandcastleFinish.png", 70, 70, Kind::FURNITURE, "castle!"},
        {PIC + "shell.png", 50, 40, Kind::FURNITURE, "shell"},
        {PIC + "seastar.png", 50, 50, Kind::FURNITURE, "star"},
        {"default/community/guide/guide_1.png", 900, 500, Kind::BOARD, "welcome to the town"},
        {"default/community/guide/guide_2.png", 900, 500, Kind::BOARD, "visit your neighbours"},
        {"default/community/guide/guide_3.png", 900, 500, Kind::BOARD, "find treasures on the beach"},
    };
    // The label stays empty, so the file's base name, such as "houseLabel", is written on the
    // picture.
    for (const char* label :
         {"houseLabel", "clothesShopLabel", "furnitureShopLabel", "petShopLabel", "missYouCommunityLabel",
          "estateMallLabel", "giftBuildingLabel", "gashaponLabel", "petBattleLabel"}) {
        assets.pictures.push_back({LABEL + label + ".png", 180, 60, Kind::BADGE, ""});
    }
    for (const Building& building : BUILDINGS) {
        assets.pictures.push_back(
            {PIC + building.name + ".png", BUILDING_WIDTH, BUILDING_HEIGHT, Kind::BOARD, ""});
    }
    // Takes the size from the first entry of that name in THINGS and stops there, so the four
    // palms produce one 120 by 240 picture and the same path is not listed twice. A name without
    // an entry in THINGS would produce no picture.
    for (const char* thing : {"palm", "tree", "flowers", "mail", "bench"}) {
        for (const Thing& placed : THINGS) {
            if (std::string(placed.name) == thing) {
                assets.pictures.push_back(
                    {PIC + thing + ".png", placed.width, placed.height, Kind::FURNITURE, ""});
                break;
            }
        }
    }
    // Without listed displays the armature gets one frame per movement, here a single looping one.
    // The size repeats the fountain's entry in THINGS and should change together with it.
    assets.armatures.push_back({PIC, "fountain", {"Animation1"}, 160, 160, Kind::FURNITURE});
    assets.armatures.push_back({PIC + "crab/", "crab", {"Animation1"}, 53, 37, Kind::FURNITURE});
    // The capsule-toy machine's armature comes with the capsule draw's pictures.
    addTownsfolk(assets);
    addEstate(assets, "houseBlue", "house", 240, 260);
    addEstate(assets, "houseYellow", "house", 240, 260);
    addEstate(assets, "gardenGreen", "garden", 200, 90);
    return assets;
}

} // namespace demoassets
