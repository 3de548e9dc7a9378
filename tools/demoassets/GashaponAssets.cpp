// The files the capsule-toy draw reads: its screens' pictures, the machine armature with its light, and
// three machines with posters, one with a background and a model, and prizes of every kind.
#include "AssetRegistry.h"

#include <string>
#include <vector>

namespace demoassets {

namespace {

constexpr const char* FOLDER = "default/gashapon/";
// Machine folders are found through the figure folder.
constexpr const char* MACHINES = "person/figure/gashapon/";

struct Machine {
    const char* id;
    const char* title;
    std::vector<const char*> prizes;
    bool background;
    bool model;
};

const std::vector<Machine> MACHINE_LIST = {
    {"E01", "Sea party", {"A101", "A102", "A103", "A104", "A105", "A106", "A107"}, true, true},
    {"E02", "Star night", {"A201", "A202", "A203", "A204"}, false, false},
    {"E03", "Garden", {"A301", "A302", "A303"}, false, false},
};

void addMachine(AreaAssets& assets, const Machine& machine) {
    const std::string folder = std::string(MACHINES) + machine.id + "/";
    assets.pictures.push_back({folder + "poster.png", 989, 483, Kind::BOARD, machine.title});
    if (machine.background) {
        assets.pictures.push_back({folder + "background.png", 540, 960, Kind::SKY, machine.title});
    }
    if (machine.model) {
        assets.pictures.push_back({folder + "model.png", 700, 800, Kind::FURNITURE, "model"});
    }
    for (const char* prize : machine.prizes) {
        assets.pictures.push_back(
            {folder + prize + ".png", 300, 300, Kind::FURNITURE, std::string("prize ") + prize});
    }
}

} // namespace

AreaAssets gashaponAssets() {
    AreaAssets assets;
    const std::string f = FOLDER;
    assets.pictures = {
        {f + "gashapon_bg.png", 1080, 1920, Kind::BACKDROP, "capsules"},
        {f + "gashapon_back_button.png", 100, 100, Kind::BUTTON, "<"},
        {f + "gashapon_own_balance.png", 300, 80, Kind::BOARD, " "},
        {f + "tab_bg.png", 1000, 130, Kind::BOARD, " "},
        {f + "tab_chosen_bg.png", 320, 110, Kind::GLOW, " "},
        {f + "tab_hot_chosen.png", 200, 80, Kind::BUTTON, "Hot"},
        {f + "tab_hot_unchosen.png", 200, 80, Kind::GLYPH, "Hot"},
        {f + "tab_all_chosen.png", 200, 80, Kind::BUTTON, "All"},
        {f + "tab_all_unchosen.png", 200, 80, Kind::GLYPH, "All"},
        {f + "banner_bg.png", 100, 100, Kind::BOARD, " "},
        {f + "gashapon_collected.png", 320, 90, Kind::BADGE, " "},
        {f + "gashapon_eggTag_new.png", 160, 80, Kind::BADGE, "new"},
        {f + "gashapon_eggTag_offline.png", 160, 80, Kind::BADGE, "offline"},
        {f + "gashapon_eggTag_timed.png", 160, 80, Kind::BADGE, "timed"},
        {f + "gashapon_eggTag_activity.png", 160, 80, Kind::BADGE, "activity"},
        {f + "gashapon_close_button.png", 80, 80, Kind::BUTTON, "x"},
        {f + "gashapon_once_button.png", 380, 130, Kind::BUTTON, "Draw 1"},
        {f + "gashapon_ten_button.png", 380, 130, Kind::BUTTON, "Draw 10"},
        {f + "gashapon_prize.png", 420, 70, Kind::BOARD, " "},
        {f + "gashapon_item_bubble.png", 100, 60, Kind::BADGE, " "},
        {f + "gashapon_item_bubble_2.png", 160, 60, Kind::BADGE, " "},
        {f + "gashapon_item_bubble_3.png", 220, 60, Kind::BADGE, " "},
        {f + "gashapon_again_bg.png", 640, 130, Kind::BOARD, " "},
        {f + "gashapon_once_again.png", 300, 50, Kind::GLYPH, "Once more"},
        {f + "gashapon_ten_again.png", 300, 50, Kind::GLYPH, "Ten more"},
    };
    assets.armatures.push_back(
        {"default/community/pic/gashapon/",
         "gashapon",
         {"gashapon_start", "gashapon_roll", "gashapon_receive", "gashapon_lightBGRun"},
         240,
         280,
         Kind::GLOW});
    for (const Machine& machine : MACHINE_LIST) {
        addMachine(assets, machine);
    }
    assets.texts.push_back(
        {"config/MUI.plist", localisedTextsPlist({
                                 {"GASHAPON_AWARD_SUPER_RARE", "Super rare"},
                                 {"GASHAPON_AWARD_RARE", "Rare"},
                                 {"GASHAPON_AWARD_OWN", "Owned"},
                                 {"GASHAPON_GAIN_CLOTH_OWN_TIP", "Sent to your wardrobe"},
                                 {"GASHAPON_GAIN_CLOTH_COUPLE_TIP", "Sent to your partner"},
                                 {"GASHAPON_GAIN_PETDRESS_TIP", "Sent to the pet's wardrobe"},
                                 {"GASHAPON_GAIN_FURNITURE_TIP", "Sent to the furniture"},
                                 {"GASHAPON_GAIN_HOUSE_TIP", "Sent to the estate"},
                                 {"GASHAPON_COLLECTED", "Collected "},
                                 {"GASHAPON_MODEL_PREVIEW", "The machine"},
                                 {"GASHAPON_MODEL_PREVIEW_DESC", "Every prize inside"},
                                 {"GASHAPON_EGG_DETAIL_DESC_1", "Draw for a prize"},
                                 {"GASHAPON_EGG_DETAIL_DESC_2", "Tap a prize to look closer"},
                             })});
    return assets;
}

} // namespace demoassets
