/*
 * Gathers the pictures, texts and armatures of the pet fights into one AreaAssets. Constant tables
 * hold what differs from file to file, and petFightBattleAssets walks through them, putting a
 * folder prefix in front of the names. Pictures whose paths follow a pattern, the countdown digits
 * and the prop icons, are built in loops instead of being listed. The tables are private to this
 * file and are only read, so calls share no changing state and each returns a fresh result.
 */
#include "AssetRegistry.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace demoassets {
namespace {

// The fights and their preparation rooms read GUI pictures below "petfight/GUI/", pets, props, shells,
// fields and armatures below "petfight/", and add their texts to "petfight/config/MUI.plist".
constexpr const char* ROOT = "petfight/";
// Written out in full, not derived from ROOT, as is the path of MUI.plist further down. Moving the
// root folder means changing all three.
constexpr const char* GUI = "petfight/GUI/";

// Paths are relative to GUI. Some sizes depend on each other: the power bar is 560 x 50 on a
// background of 580 x 70, which leaves 10 points on every side, and the blood bar leaves 10 across
// and 8 down. The two transition halves are 960 wide each, together the 1920 of the beach
// background. The countdown digits are missing here because a loop adds them.
const PictureBelow FIGHT_PICTURES[] = {
    {"fight/countdown/second.png", 50, 80, Kind::GLYPH, "s"},
    {"fight/countdown/vs.png", 160, 100, Kind::GLYPH, "VS"},
    {"fight/wind_arrow_right.png", 30, 40, Kind::GLYPH, ">"},
    {"fight/wind_arrow_left.png", 30, 40, Kind::GLYPH, "<"},
    {"fight/power_bar.png", 560, 50, Kind::FURNITURE, " "},
    {"fight/power_bar_background.png", 580, 70, Kind::BOARD, " "},
    {"fight/power_button.png", 200, 200, Kind::BUTTON, "throw"},
    {"fight/round_mark.png", 60, 60, Kind::BADGE, "v"},
    {"fight/blood_bar.png", 560, 40, Kind::FURNITURE, " "},
    {"fight/blood_background.png", 580, 56, Kind::BOARD, " "},
    {"fight/skill_button.png", 110, 110, Kind::BUTTON, "skill"},
    {"fight/prop_button.png", 110, 110, Kind::BUTTON, "prop"},
    {"fight/result/win_label.png", 300, 90, Kind::GLYPH, "You win"},
    {"fight/result/lose_label.png", 300, 90, Kind::GLYPH, "You lose"},
    {"fight/result/prize_background.png", 320, 140, Kind::BOARD, " "},
    {"fight/result/tip_tick.png", 40, 40, Kind::BADGE, "v"},
    {"prepareFight/fight_1pvs1p.png", 300, 80, Kind::GLYPH, "random match"},
    {"prepareFight/fight_honey.png", 300, 80, Kind::GLYPH, "partner fight"},
    {"prepareFight/prop_slot_background.png", 110, 90, Kind::BOARD, " "},
    {"prepareFight/prop_chosen_symbol.png", 120, 120, Kind::GLOW, " "},
    {"prepareFight/prop_none_symbol.png", 120, 120, Kind::SHADE, ""},
    {"prepareFight/prop_occupied_symbol.png", 80, 40, Kind::BADGE, "in use"},
    {"prepareFight/match_button_background.png", 440, 110, Kind::BUTTON, " "},
    {"prepareFight/start_match.png", 200, 70, Kind::GLYPH, "match"},
    {"prepareFight/transition_left.png", 960, 1080, Kind::BACKDROP, "me"},
    {"prepareFight/transition_right.png", 960, 1080, Kind::BACKDROP, "opponent"},
    {"prepareFight/transition_search.png", 160, 160, Kind::BADGE, "?"},
    {"prepareFight/transition_vs.png", 260, 200, Kind::GLYPH, "VS"},
    {"prepareFight/icon_boy.png", 40, 40, Kind::BADGE, "m"},
    {"prepareFight/icon_girl.png", 40, 40, Kind::BADGE, "f"},
    {"mall/item_preview_red_circle.png", 44, 44, Kind::BADGE, " "},
    {"fightGuide/title.png", 300, 80, Kind::GLYPH, "tutorial"},
    {"global/progress_circle.png", 120, 120, Kind::BADGE, "..."},
};

// Everything below the pet-fight root that is not a GUI picture.
const PictureBelow FIELD_PICTURES[] = {
    {"fight_field/beach/background.png", 1920, 1080, Kind::BACKDROP, "fight field - beach"},
    {"fight_field/beach/net.png", 100, 140, Kind::WINDOW, "net"},
    {"pet/cat/body.png", 160, 170, Kind::FURNITURE, "cat"},
    {"pet/dog/body.png", 160, 170, Kind::FURNITURE, "dog"},
    {"pet/figure/hat/2.png", 90, 60, Kind::FURNITURE, "hat"},
    {"accessory/shell/tennis.png", 36, 36, Kind::BADGE, "o"},
    {"accessory/shell/fish_bone.png", 60, 30, Kind::BADGE, "fish"},
    {"accessory/shell/apple.png", 40, 40, Kind::BADGE, "apple"},
};

// Each name serves both as the folder of the prop's icon and as the label drawn for it, so
// renaming one moves its file as well.
const char* const PROPS[] = {"add_blood_band_aid",
                             "add_blood_medical_kit",
                             "power_pill",
                             "double_hit",
                             "shield",
                             "aid_line",
                             "bomb",
                             "shotgun"};

// The spaces at the ends of "Fought ", " rounds", " won" and " lost" are part of the texts and
// must survive any tidying, or words would run into whatever is placed next to them. Keys should
// stay unique, as each stands for one text.
const std::pair<const char*, const char*> FIGHT_TEXTS[] = {
    {"KEY_fight_exitWillSurrender", "Leaving now gives the fight up. Leave?"},
    {"KEY_fight_gameNotExist", "This fight is over."},
    {"KEY_fight_noReward", "No award this time."},
    {"KEY_fight_opponentSurrender", "Your opponent gave up."},
    {"KEY_fight_getReward", "You get"},
    {"KEY_fight_getCommonReward", "For taking part"},
    {"KEY_fight_1Pvs1P_fight", "Fought "},
    {"KEY_fight_1Pvs1P_round", " rounds"},
    {"KEY_fight_1Pvs1P_gain", "Stars"},
    {"KEY_fight_1Pvs1P_lose", "You lost this one."},
    {"KEY_fight_1Pvs1P_noReward", "No award"},
    {"KEY_fight_1Pvs1P_star_0", "stars"},
    {"KEY_fight_1Pvs1P_tip_title", "Next time"},
    {"KEY_fight_1Pvs1P_tip_line_1", "Watch the wind arrows."},
    {"KEY_fight_1Pvs1P_tip_line_2", "Walk closer before you throw."},
    {"KEY_fight_1Pvs1P_tip_line_3", "Take props into the fight."},
    {"KEY_prepareFight_lackPlayer", "Nobody to fight right now."},
    {"KEY_prepareFight_networkTimeout", "The network is slow; try again."},
    {"KEY_prepareFight_propExpire", "A chosen prop is gone."},
    {"KEY_prepareFightHoney_clickToAddProp", "Tap props to take them along"},
    {"KEY_prepareFightHoney_preparing", "Ready - waiting for your partner"},
    {"KEY_prepareFightHoney_ready", "Ready"},
    {"KEY_prepareFightHoney_waiting", "Choose your props"},
    {"KEY_dialogMsg_spouseRejectFightHoney", "Your partner said no."},
    {"KEY_dialogMsg_networkUnstable", "The network is unstable."},
    {"KEY_dialogMsg_energyNotEnough", "Not enough energy."},
    {"KEY_dialogMsg_candyNotEnough", "Not enough candy."},
    {"KEY_dialogMsg_diamondNotEnough", "Not enough diamonds."},
    {"KEY_dialogBtn_reconnect", "Reconnect"},
    {"KEY_dialogBtn_charge", "Charge"},
    {"KEY_property_master", "Owner"},
    {"KEY_statistic_fight1Pvs1P", "random match"},
    {"KEY_statistic_fightHoney", "partner fight"},
    {"KEY_statistic_win", " won"},
    {"KEY_statistic_lose", " lost"},
    {"KEY_fightGuide_step_1", "Tap a grid on your side to walk there."},
    {"KEY_fightGuide_step_2", "Hold the throw button to fill the bar."},
    {"KEY_fightGuide_step_3", "Let go to throw: the fuller, the farther."},
    {"KEY_fightGuide_step_4", "The arrows show the wind."},
    {"KEY_fightGuide_step_5", "Skills and props help in your round."},
    {"KEY_fightGuide_step_6", "Your opponent throws in the next round."},
    {"KEY_fightGuide_step_7", "Empty the other pet's blood to win."},
    {"KEY_fightGuide_guideFinish", "That is all. Good luck!"},
    {"KEY_fightGuide_pleaseFollowArrow", "Follow the arrow"},
    {"KEY_fightGuide_whetherExit", "Leave the tutorial?"},
    {"KEY_fightGuide_continueGuide", "Go on"},
};

// Hands the whole table over as a range, so a new row in FIGHT_TEXTS reaches the plist with no
// change here. The guide assets have a function of the same name; both sit in unnamed namespaces,
// which keeps them from clashing at link time.
std::string textsPlist() {
    return localisedTextsPlist({std::begin(FIGHT_TEXTS), std::end(FIGHT_TEXTS)});
}

} // namespace

// Takes no input and starts from an empty AreaAssets, so repeated calls give equal results.
AreaAssets petFightBattleAssets() {
    AreaAssets assets;
    // The prefix has to match the table: FIGHT_PICTURES leaves out petfight/GUI/, whereas
    // FIELD_PICTURES leaves out only petfight/. Swapping them would put the files in the wrong
    // folders.
    addPicturesBelow(assets, GUI, FIGHT_PICTURES);
    addPicturesBelow(assets, ROOT, FIELD_PICTURES);
    // Ten pictures, from petfight/GUI/fight/countdown/0.png to 9.png, each showing its own digit.
    // They are 80 high like second.png, so digits and unit line up in a row.
    for (int digit = 0; digit <= 9; ++digit) {
        std::string path = GUI;
        path += "fight/countdown/";
        path += std::to_string(digit);
        path += ".png";
        assets.pictures.push_back({path, 60, 80, Kind::GLYPH, std::to_string(digit)});
    }
    for (const char* prop : PROPS) {
        // ROOT is a plain character pointer, so it must become a std::string before anything can
        // be appended. For bomb the path ends up as petfight/prop/bomb/icon.png.
        std::string path = ROOT;
        path += "prop/";
        path += prop;
        path += "/icon.png";
        assets.pictures.push_back({path, 100, 100, Kind::FURNITURE, prop});
    }
    // The net's size repeats the 100 x 140 of fight_field/beach/net.png in FIELD_PICTURES. Nothing
    // ties the two together, so change them as a pair. The numbers are written as JSON strings.
    assets.texts.push_back(
        {std::string(ROOT) + "fight_field/beach/config.json", R"({"NET_WIDTH":"100","NET_HEIGHT":"140"})"});
    // Both armatures share one folder and differ only in name; each lists "execute" as its single
    // entry.
    for (const char* name : {"hitAnimation", "bombAnimation"}) {
        assets.armatures.push_back(
            {std::string(ROOT) + "armature/", name, {"execute"}, 160, 160, Kind::GLOW});
    }
    // This plist lies below petfight/ and is separate from the config/MUI.plist that the house
    // mall and the guides fill.
    assets.texts.push_back({"petfight/config/MUI.plist", textsPlist()});
    return assets;
}

} // namespace demoassets
