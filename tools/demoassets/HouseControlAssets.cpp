// The files the house and roof maps' item menus and control bar read. The badges, the invisible tap
// picture and the activity balloon are the rooms' files.
#include "AssetRegistry.h"

#include <string>

namespace demoassets {

namespace {

// The single-button and chair clouds' buttons, for both sexes.
void addMenuButtons(std::vector<Picture>& pictures) {
    for (const char* sex : {"boy", "girl"}) {
        for (const char* choice : {"Sleep", "Shower", "Eat", "Learn", "Work", "Entertainment"}) {
            pictures.push_back({std::string("person/menu/") + sex + choice + "Button.png", 110, 110,
                                Kind::BUTTON, std::string(sex) + " " + choice});
        }
    }
}

} // namespace

AreaAssets houseControlAssets() {
    AreaAssets assets;
    assets.pictures = {
        // Item menus.
        {"person/menu/rightEndCloud.png", 260, 300, Kind::BOARD, "cloud"},
        {"person/menu/leftChairCloud.png", 400, 360, Kind::BOARD, "chair cloud"},
        {"person/catMenu/catBacktoNest.png", 110, 110, Kind::BUTTON, "to nest"},
        {"person/catMenu/catOutofNest.png", 110, 110, Kind::BUTTON, "out of nest"},
        // The control bar's top row.
        {"default/house/seasideTown.png", 120, 120, Kind::BUTTON, "seaside"},
        {"default/house/icon_menu.png", 150, 150, Kind::BUTTON, "menu"},
        {"default/house/icon_chat.png", 150, 150, Kind::BUTTON, "chat"},
        {"default/house/icon_dress.png", 150, 150, Kind::BUTTON, "dress"},
        {"default/house/icon_tool.png", 150, 150, Kind::BUTTON, "tools"},
        {"default/house/scene_tab.png", 314, 98, Kind::BOARD, ""},
        {"default/house/orange_ellipse.png", 140, 80, Kind::GLOW, ""},
        // The dress bar.
        {"default/house/dress_bar_bg.png", 1000, 250, Kind::BACKDROP, ""},
        {"default/house/icon_cloakroom.png", 140, 140, Kind::BUTTON, "clothes"},
        {"default/house/icon_houseDress.png", 140, 140, Kind::BUTTON, "decorate"},
        {"default/house/icon_pet.png", 140, 140, Kind::BUTTON, "pet"},
        {"default/house/icon_estate.png", 140, 140, Kind::BUTTON, "estate"},
        {"default/house/icon_gashapon.png", 140, 140, Kind::BUTTON, "capsules"},
        // The tool bar: the task arrow over it assumes a bar of 413 x 99.
        {"default/house/tool_bar_bg.png", 413, 99, Kind::BACKDROP, ""},
        {"default/house/icon_sign.png", 90, 90, Kind::BUTTON, "sign"},
        {"default/house/icon_task.png", 90, 90, Kind::BUTTON, "task"},
        {"default/house/icon_achievement.png", 90, 90, Kind::BUTTON, "prize"},
    };
    addMenuButtons(assets.pictures);
    return assets;
}

} // namespace demoassets
