// The files the room modules read beyond their components, and those that the menus and bubbles on
// their floors show: the balcony's flower pots, the guide's task arrow, the persons' and the pet's menus,
// the speech bubbles, the guest strip and the pet's treasure and food.
#include "AssetRegistry.h"

#include <string>

namespace demoassets {

namespace {

constexpr const char* FLOWER_FOLDER = "person/balcony/flower/";

// Each kind of flower in bloom, opening and withered.
void addFlowers(std::vector<Picture>& pictures) {
    const struct {
        const char* folder;
        const char* label;
    } kinds[] = {{"blueFlower", "blue"},    {"callaLily", "calla"},     {"peachblossom", "peach"},
                 {"pinkFlower", "pink"},    {"purpleFlower", "purple"}, {"redFlower", "red"},
                 {"yellowFlower", "yellow"}};
    const struct {
        const char* file;
        const char* label;
    } stages[] = {{"FullBloomFlower.png", "bloom"},
                  {"OpeningFlower.png", "opening"},
                  {"WitheredFlower.png", "withered"}};
    for (const auto& kind : kinds) {
        for (const auto& stage : stages) {
            pictures.push_back({std::string(FLOWER_FOLDER) + kind.folder + "/" + stage.file, 150, 200,
                                Kind::FURNITURE, std::string(kind.label) + " " + stage.label});
        }
    }
}

// The buttons of the persons' menus, by sex.
void addPersonMenuButtons(std::vector<Picture>& pictures) {
    const std::vector<std::string> both = {"Miss", "Sad",         "Angry",    "Sorry",     "Kiss", "Touch",
                                           "Hit",  "PrincessHug", "StandHug", "Shameless", "Bad",  "Happy",
                                           "Sick", "HandInHand",  "End",      "Wake",      "Getup"};
    for (const char* sex : {"boy", "girl"}) {
        for (const std::string& choice : both) {
            pictures.push_back({std::string("person/menu/") + sex + choice + "Button.png", 110, 110,
                                Kind::BUTTON, std::string(sex) + " " + choice});
        }
    }
    pictures.push_back({"person/menu/boyBarkButton.png", 110, 110, Kind::BUTTON, "boy Bark"});
    pictures.push_back({"person/menu/boyWashboardButton.png", 110, 110, Kind::BUTTON, "boy Washboard"});
    pictures.push_back({"person/menu/girlCatButton.png", 110, 110, Kind::BUTTON, "girl Cat"});
}

// The pet menu's buttons, enabled and disabled.
void addPetMenuButtons(std::vector<Picture>& pictures) {
    for (const char* choice : {"catPestle", "catTouch", "catPlay", "catCarry", "catGeocache", "catPK",
                               "walkTheCat", "stockingTheCat"}) {
        pictures.push_back(
            {std::string("person/catMenu/") + choice + "_enabled.png", 110, 110, Kind::BUTTON, choice});
        pictures.push_back({std::string("person/catMenu/") + choice + "_disabled.png", 110, 110, Kind::BADGE,
                            std::string(choice) + " off"});
    }
    pictures.push_back({"person/catMenu/catFeed_enabled.png", 110, 110, Kind::BUTTON, "catFeed"});
    pictures.push_back({"person/catMenu/catEndGeocache_enabled.png", 110, 110, Kind::BUTTON, "end hunt"});
}

} // namespace

AreaAssets roomModuleAssets() {
    AreaAssets assets;
    assets.pictures = {
        {"default/guide/taskArrow.png", 90, 130, Kind::BADGE, "here"},
        // The default furniture that the bedroom and the balcony paint in place of the living room's.
        {"person/figure/woshi/0/wallpaper/wallpaper.png", 1080, 1360, Kind::BACKDROP, "bedroom wallpaper"},
        {"person/figure/woshi/0/wallpaper/menu.png", 170, 170, Kind::BUTTON, "menu"},
        {"person/figure/woshi/0/wallpaper/chat.png", 170, 170, Kind::BUTTON, "chat"},
        {"person/figure/woshi/0/carpet/floor.png", 1080, 880, Kind::BACKDROP, "bedroom floor"},
        {"person/figure/balcony/0/carpet/floor.png", 1080, 880, Kind::BACKDROP, "balcony floor"},
        // The clouds around the persons' menus.
        {"person/menu/rightCloud.png", 420, 360, Kind::BOARD, "cloud"},
        {"person/menu/leftCloud.png", 420, 360, Kind::BOARD, "cloud"},
        {"person/menu/leftEndCloud.png", 260, 300, Kind::BOARD, "cloud"},
        // Speech bubbles.
        {"default/community/label/yellow_bubble.png", 120, 90, Kind::BOARD, ""},
        {"default/community/label/yellow_bubble_corner.png", 30, 30, Kind::BADGE, "v"},
        {"default/community/label/white_bubble.png", 120, 90, Kind::BOARD, ""},
        {"default/community/label/white_bubble_corner.png", 30, 30, Kind::BADGE, "v"},
        {"default/community/label/cat_leftBubble.png", 120, 90, Kind::BOARD, ""},
        {"default/community/label/cat_rightBubble.png", 120, 90, Kind::BOARD, ""},
        {"default/community/label/person_leftBubble.png", 130, 90, Kind::BOARD, ""},
        {"default/community/label/person_rightBubble.png", 130, 90, Kind::BOARD, ""},
        // The guest strip.
        {"default/guest/background.png", 1080, 200, Kind::BACKDROP, "guest"},
        {"default/guest/button_background.png", 300, 110, Kind::BOARD, "sign up"},
        {"default/guest/slash.png", 20, 80, Kind::GLYPH, "/"},
        {"default/guest/boy_button.png", 110, 110, Kind::BUTTON, "boy"},
        {"default/guest/boy_button_selected.png", 110, 110, Kind::BUTTON, "BOY"},
        {"default/guest/girl_button.png", 110, 110, Kind::BUTTON, "girl"},
        {"default/guest/girl_button_selected.png", 110, 110, Kind::BUTTON, "GIRL"},
        {"default/guest/boy_text.png", 200, 60, Kind::BOARD, "as a boy"},
        {"default/guest/girl_text.png", 200, 60, Kind::BOARD, "as a girl"},
        // The pet's treasure hunt and food.
        {"default/livingRoom/treasureLight.png", 200, 200, Kind::GLOW, "light"},
        {"default/livingRoom/treasureBox.png", 120, 100, Kind::FURNITURE, "treasure"},
        {"default/livingRoom/treasureStar.png", 40, 40, Kind::BADGE, "*"},
        {"pet/superfood/default/feed1.png", 60, 40, Kind::FURNITURE, "food"},
        {"pet/superfood/default/feed2.png", 60, 40, Kind::FURNITURE, "food"},
        {"pet/superfood/default/feed3.png", 60, 40, Kind::FURNITURE, "food"},
    };
    // The living-room wallpaper's calendar draws its digits in this colour.
    assets.texts = {
        {"person/figure/keting/0/wallpaper/config.json",
         R"({"CALENDAR_DIGIT_COLOR":{"RED":"121","GREEN":"226","BLUE":"145"}})"},
    };
    addFlowers(assets.pictures);
    addPersonMenuButtons(assets.pictures);
    addPetMenuButtons(assets.pictures);
    // The pots: the flower bone's displays are replaced by the kind's pictures at run time.
    assets.armatures = {
        {"person/balcony/WateringFlower/",
         "WateringFlower",
         {"flowerBloomed", "flowerWithered", "witherFlower", "waterFlower"},
         150,
         200,
         Kind::FURNITURE,
         "flower",
         {"bloom", "opening", "withered"},
         {{0}, {2}, {0, 1, 2}, {2, 1, 0}}},
    };
    return assets;
}

} // namespace demoassets
