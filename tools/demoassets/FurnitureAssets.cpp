// The files the furniture room, the furniture mall and their recycle layer and checkout read: the
// frame's and the room picker's pictures, and furniture for every room slot and category, suits among
// them, each with its preview and the pictures of the room components it repaints.
#include "AssetRegistry.h"

#include <string>
#include <vector>

namespace demoassets {

namespace {

struct Part {
    const char* component;
    int width;
    int height;
    Kind kind;
};

struct Slot {
    const char* room;
    const char* type;
    std::vector<Part> parts;
    std::vector<const char*> ids;
};

const std::vector<Slot>& slots() {
    static const std::vector<Slot> list = {
        {"keting",
         "wallpaper",
         {{"wallpaper", 1080, 1360, Kind::BACKDROP},
          {"window", 420, 600, Kind::WINDOW},
          {"album", 200, 260, Kind::BOARD},
          {"calendar", 230, 300, Kind::BOARD},
          {"map", 220, 170, Kind::BOARD}},
         {"101", "102", "103", "901"}},
        {"keting", "carpet", {{"floor", 1080, 880, Kind::BACKDROP}}, {"111", "112", "113", "901"}},
        {"keting",
         "desk",
         {{"desk", 440, 300, Kind::FURNITURE}, {"diary", 130, 90, Kind::FURNITURE}},
         {"121", "122", "901"}},
        {"keting",
         "chair",
         {{"leftchair", 200, 260, Kind::FURNITURE}, {"rightchair", 200, 260, Kind::FURNITURE}},
         {"131", "132", "901"}},
        {"woshi",
         "wallpaper",
         {{"wallpaper", 1080, 1360, Kind::BACKDROP}, {"window", 420, 560, Kind::WINDOW}},
         {"101", "201", "901"}},
        {"woshi", "carpet", {{"floor", 1080, 880, Kind::BACKDROP}}, {"111", "211", "901"}},
        {"woshi",
         "bed",
         {{"bed", 500, 380, Kind::FURNITURE}, {"quilt", 380, 240, Kind::FURNITURE}},
         {"221", "222", "901"}},
        {"woshi", "bedtable", {{"bedtable", 170, 200, Kind::FURNITURE}}, {"231", "232", "901"}},
        {"balcony", "carpet", {{"floor", 1080, 880, Kind::BACKDROP}}, {"111", "311", "901"}},
        {"balcony",
         "swing",
         {{"swingfar", 300, 420, Kind::FURNITURE}, {"swingclosed", 300, 420, Kind::FURNITURE}},
         {"321", "322", "901"}},
        {"balcony", "handrail", {{"handrail", 1080, 320, Kind::FURNITURE}}, {"331", "332", "901"}},
    };
    return list;
}

std::string folder(const std::string& room, const std::string& id, const std::string& type) {
    return "person/figure/" + room + "/" + id + "/" + type + "/";
}

void addSlots(AreaAssets& assets) {
    for (const Slot& slot : slots()) {
        for (const char* id : slot.ids) {
            const std::string dir = folder(slot.room, id, slot.type);
            std::string label = slot.room;
            label += " ";
            label += slot.type;
            label += " ";
            label += id;
            assets.pictures.push_back({dir + "preview.png", 260, 260, Kind::FURNITURE, label});
            for (const Part& part : slot.parts) {
                assets.pictures.push_back(
                    {dir + part.component + ".png", part.width, part.height, part.kind, label});
            }
        }
    }
}

// A suit lists its parts in its configuration; "901" furnishes all three rooms, the others one room.
void addSuit(AreaAssets& assets, const std::string& room, const std::string& id,
             const std::vector<std::pair<std::string, std::string>>& parts) {
    std::string components;
    for (const auto& [partRoom, type] : parts) {
        components += components.empty() ? "" : ",";
        components += "{\"ROOM\":\"" + partRoom + "\",\"TYPE\":\"" + type + "\",\"ID\":\"" + id + "\"}";
    }
    const std::string dir = folder(room, id, "suit");
    assets.pictures.push_back({dir + "preview.png", 260, 260, Kind::FURNITURE, "suit " + id});
    assets.texts.push_back({dir + "config.json", "{\"COMPONENTS\":[" + components + "]}"});
}

} // namespace

AreaAssets furnitureAssets() {
    AreaAssets assets;
    assets.pictures = {
        {"default/furniture/selectionBarExpandedIcon.png", 110, 110, Kind::BUTTON, "hide"},
        {"default/furniture/selectionBarShrinkedIcon.png", 110, 110, Kind::BUTTON, "show"},
        {"default/furniture/mainItemBackground.png", 200, 80, Kind::BUTTON, " "},
        {"default/furniture/expandShrinkIcon.png", 30, 20, Kind::GLYPH, " "},
        {"default/furniture/spliteLine.png", 4, 60, Kind::BOARD, " "},
        {"default/furniture/itemBackground.png", 200, 80, Kind::BOARD, " "},
    };
    addSlots(assets);
    addSuit(assets, "keting", "901",
            {{"keting", "wallpaper"},
             {"keting", "carpet"},
             {"keting", "desk"},
             {"keting", "chair"},
             {"woshi", "wallpaper"},
             {"woshi", "carpet"},
             {"woshi", "bed"},
             {"woshi", "bedtable"},
             {"balcony", "carpet"},
             {"balcony", "swing"},
             {"balcony", "handrail"}});
    addSuit(assets, "woshi", "902", {{"woshi", "bed"}, {"woshi", "bedtable"}});
    assets.texts.push_back({"config/MUI.plist",
                            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                            "  <key>FURNITURE_ROOM_SUIT</key><string>Suits</string>\n"
                            "  <key>FURNITURE_LIVINGROOM_WALLPAPER</key><string>Walls</string>\n"
                            "  <key>FURNITURE_LIVINGROOM_CARPET</key><string>Floors</string>\n"
                            "  <key>FURNITURE_LIVINGROOM_DESK</key><string>Desks</string>\n"
                            "  <key>FURNITURE_LIVINGROOM_CHAIR</key><string>Chairs</string>\n"
                            "  <key>FURNITURE_BEDROOM_BED</key><string>Beds</string>\n"
                            "  <key>FURNITURE_BEDROOM_BEDSIDETABLE</key><string>Tables</string>\n"
                            "  <key>FURNITURE_BALCONY_SWING</key><string>Swings</string>\n"
                            "  <key>FURNITURE_BALCONY_HANDRAIL</key><string>Rails</string>\n"
                            "  <key>FURNITURE_MALL_PAY_LIVINGROOM</key><string>Living</string>\n"
                            "  <key>FURNITURE_MALL_PAY_BEDROOM</key><string>Bedroom</string>\n"
                            "  <key>FURNITURE_MALL_PAY_BALCONY</key><string>Balcony</string>\n"
                            "</dict>\n</plist>\n"});
    return assets;
}

} // namespace demoassets
