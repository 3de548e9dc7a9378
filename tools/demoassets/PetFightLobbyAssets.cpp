/*
 * Lists the pictures and texts of the pet-fight lobby and hands them over as one AreaAssets value.
 * Fixed pictures stand in a table with paths relative to the GUI folder, while four numbered
 * series are built by loops that put the folder in front themselves. The texts are pairs of key
 * and value that end up as a single plist entry in assets.texts. petFightLobbyAssets is the way
 * in: it adds the table, then the series, then the plist, and keeps no state between calls.
 * Nothing is painted here; a row merely says how a picture is to look.
 */
#include "AssetRegistry.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace demoassets {
namespace {

// The pet-fight game reads its built-in pictures below "petfight/GUI/" and its texts from
// "petfight/config/MUI.plist".
constexpr const char* GUI = "petfight/GUI/";

const PictureBelow LOBBY_PICTURES[] = {
    {"global/transparent_half.png", 16, 16, Kind::SHADE, ""},
    {"global/transparent.png", 1, 1, Kind::CLEAR, ""},
    {"global/scale9sprite_dialog_rounded_rectangle.png", 300, 300, Kind::BOARD, " "},
    {"global/scale9sprite_background_rounded_rectangle.png", 80, 80, Kind::BOARD, " "},
    {"global/dialog_title_background.png", 500, 150, Kind::BOARD, " "},
    {"global/dialog_close_button.png", 80, 80, Kind::BUTTON, "X"},
    {"global/button.png", 260, 90, Kind::BUTTON, " "},
    {"main/loading_page.png", 1920, 1080, Kind::BACKDROP, "pet fight - loading"},
    {"main/main_background.png", 1920, 1080, Kind::BACKDROP, "pet fight lobby"},
    {"main/back_button.png", 100, 100, Kind::BUTTON, "back"},
    {"main/foot_print.png", 40, 40, Kind::BADGE, " "},
    {"main/balance_background.png", 300, 80, Kind::BOARD, " "},
    {"main/skill_label.png", 70, 70, Kind::BADGE, "skill"},
    {"main/skill_button.png", 60, 60, Kind::BUTTON, "..."},
    {"main/energy_label.png", 70, 70, Kind::BADGE, "energy"},
    {"main/add_button.png", 60, 60, Kind::BUTTON, "+"},
    {"main/energy_countdown.png", 200, 50, Kind::BOARD, " "},
    {"main/candy_label.png", 70, 70, Kind::BADGE, "candy"},
    {"main/diamond_label.png", 70, 70, Kind::BADGE, "diamond"},
    {"main/fight_button_1Pvs1P.png", 420, 200, Kind::BUTTON, "random match"},
    {"main/fight_button_lover.png", 420, 200, Kind::BUTTON, "partner fight"},
    {"main/mall_button.png", 150, 150, Kind::BUTTON, "mall"},
    {"main/ranklist_button.png", 150, 150, Kind::BUTTON, "ranking"},
    {"main/setting_button.png", 150, 150, Kind::BUTTON, "settings"},
    {"main/message_button.png", 150, 150, Kind::BUTTON, "news"},
    {"main/message_button_label.png", 40, 40, Kind::BADGE, "!"},
    {"main/pet_property_background.png", 700, 760, Kind::BOARD, " "},
    {"main/pet_shadow.png", 300, 80, Kind::GLOW, " "},
    {"mall/mall_label.png", 300, 80, Kind::GLYPH, "mall"},
    {"mall/buy_energy_label.png", 300, 80, Kind::GLYPH, "buy energy"},
    {"mall/buy_prop_num_background.png", 200, 80, Kind::BOARD, " "},
    {"mall/buy_prop_plus_button.png", 60, 60, Kind::BUTTON, "+"},
    {"mall/buy_prop_minus_button.png", 60, 60, Kind::BUTTON, "-"},
    {"chargeDiamond/charge_diamond_label.png", 300, 80, Kind::GLYPH, "charge"},
    {"chargeDiamond/first_charge_label.png", 120, 60, Kind::BADGE, "first"},
    {"transferDiamondToCandy/transfer_diamond_to_candy_label.png", 300, 80, Kind::GLYPH, "exchange"},
    {"ranklist/ranklist_label.png", 300, 80, Kind::GLYPH, "ranking"},
    {"ranklist/ranlist_label_lastweek.png", 300, 80, Kind::GLYPH, "last week"},
    {"ranklist/award_label.png", 300, 80, Kind::GLYPH, "awards"},
    {"ranklist/star.png", 60, 60, Kind::BADGE, "*"},
    {"ranklist/award_question_mark.png", 40, 40, Kind::BADGE, "?"},
    {"ranklist/title/background.png", 100, 50, Kind::BOARD, " "},
    {"ranklist/description_sheet_title_bg.png", 200, 68, Kind::BOARD, " "},
    {"ranklist/award/light.png", 300, 300, Kind::GLOW, " "},
    {"ranklist/award/receive_label.png", 400, 100, Kind::GLYPH, "award"},
    {"ranklist/award/receive_button.png", 260, 90, Kind::BUTTON, "receive"},
    {"ranklist/award/petdress.png", 200, 200, Kind::FURNITURE, "dress"},
    {"portrait/frame.png", 120, 120, Kind::BOARD, " "},
    {"portrait/stencil.png", 120, 120, Kind::FURNITURE, " "},
    {"portrait/default_boy.png", 120, 120, Kind::FURNITURE, "boy"},
    {"portrait/default_girl.png", 120, 120, Kind::FURNITURE, "girl"},
    {"fightRecord/fight_record_label.png", 300, 80, Kind::GLYPH, "records"},
    {"prepareFight/icon_online.png", 40, 40, Kind::BADGE, "on"},
    {"prepareFight/icon_offline.png", 40, 40, Kind::BADGE, "off"},
    {"news/news_label.png", 300, 80, Kind::GLYPH, "news"},
    {"setting/setting_label.png", 300, 80, Kind::GLYPH, "settings"},
    {"setting/button_on.png", 160, 70, Kind::BUTTON, "on"},
    {"setting/button_off.png", 160, 70, Kind::BUTTON, "off"},
    {"gameExplanation/game_explanation_label.png", 300, 80, Kind::GLYPH, "how to play"},
    {"resetSkill/reset_skill_label.png", 300, 80, Kind::GLYPH, "skills"},
};

// The texts the lobby shows.
const std::pair<const char*, const char*> LOBBY_TEXTS[] = {
    {"KEY_dialogBtn_accept", "Accept"},
    {"KEY_dialogBtn_cancel", "Cancel"},
    {"KEY_dialogBtn_confirm", "OK"},
    {"KEY_dialogBtn_continueGame", "Continue"},
    {"KEY_dialogBtn_convert", " to "},
    {"KEY_dialogBtn_exit", "Leave"},
    {"KEY_dialogBtn_exitGame", "Leave the game"},
    {"KEY_dialogBtn_refuse", "Refuse"},
    {"KEY_dialogBtn_retry", "Retry"},
    {"KEY_dialogMsg_accountPasswordError", "Wrong account or password."},
    {"KEY_dialogMsg_buyEnergyFail", "The energy could not be bought."},
    {"KEY_dialogMsg_buyPropFail", "The prop could not be bought."},
    {"KEY_dialogMsg_continueLastFight", "Your last fight is not over. Go back to it?"},
    {"KEY_dialogMsg_convertCandyToDiamondFail", "The exchange did not go through."},
    {"KEY_dialogMsg_forceLogout", "You logged in somewhere else."},
    {"KEY_dialogMsg_resetSkillFail", "The skills could not be reset."},
    {"KEY_dialogMsg_spouseInviteForFightHoney", "Your partner invites you to a fight."},
    {"KEY_dialogMsg_unableToConnectServer", "The game server cannot be reached."},
    {"KEY_dialogMsg_whetherExitGame", "Leave the pet fight?"},
    {"KEY_fightRecord_fight_1Pvs1P", "Random matches"},
    {"KEY_fightRecord_fight_honey", "Partner fights"},
    {"KEY_fightRecord_round", ""},
    {"KEY_fightRecord_win", "Won "},
    {"KEY_news_7DayHistory", "News of the last 7 days"},
    {"KEY_news_getAward", "Get the award"},
    {"KEY_news_getAwardFail", "The award could not be had."},
    {"KEY_news_getAwardSucc", "Award received"},
    {"KEY_news_noNews", "No news"},
    {"KEY_prepareFightHoney_inviteExpire", "The invitation has expired."},
    {"KEY_prepareFight_serverException", "The server has a problem."},
    {"KEY_property_attack", "Attack"},
    {"KEY_property_blood", "Blood"},
    {"KEY_property_candy", " candy"},
    {"KEY_property_defend", "Defence"},
    {"KEY_property_diamond", " diamonds"},
    {"KEY_property_energy", "Energy"},
    {"KEY_property_winRate", "Win rate"},
    {"KEY_ranklist_award_alreadySend", "The award has been sent to you."},
    {"KEY_ranklist_award_petdressDesc", "A dress for your pet"},
    {"KEY_ranklist_award_titleDesc", "A title for your pet"},
    {"KEY_ranklist_emptyList", "Nobody has fought this week yet"},
    {"KEY_ranklist_myFightRecord", "My fight record"},
    {"KEY_ranklist_noRank", "-"},
    {"KEY_ranklist_tip", "Stars won this week"},
    {"KEY_ranklist_tip_prefix", "Award"},
    {"KEY_resetSkill_activeSkill", "Active skill"},
    {"KEY_resetSkill_passiveSkill", "Passive skill"},
    {"KEY_resetSkill_resetSkillDescription", "A reset card draws two new skills."},
    {"KEY_setting_backgroundMusic", "Music"},
    {"KEY_setting_effectMusic", "Sounds"},
    {"KEY_setting_gameExplanation", "How to play"},
    {"KEY_statistic_buyProp", "bought in the lobby"},
    {"KEY_statistic_itemType", "prop"},
    {"KEY_statistic_resetSkill", "skill reset"},
    {"KEY_symbol_colon", ": "},
    {"KEY_symbol_comma", ", "},
    {"KEY_symbol_left_bracket", " ("},
    {"KEY_symbol_left_square_bracket", "["},
    {"KEY_symbol_questionMark", "?"},
    {"KEY_symbol_right_bracket", ")"},
    {"KEY_symbol_right_square_bracket", "]"},
    {"KEY_symbol_rmb", "Y"},
    {"KEY_symbol_slight_pause_mark", ", "},
    {"KEY_toast_buyEnergySucc", "Energy bought"},
    {"KEY_toast_buyPropSucc", "Prop bought"},
    {"KEY_toast_convertCandyToDiamondSucc", "Exchanged"},
    {"KEY_toast_propRunOut", "No reset card left"},
    {"KEY_toast_resetSkillSucc", "New skills drawn"},
    {"KEY_transferToCandy_confirmTransfer", "Exchange for "},
    {"KEY_update_gameVersionTooOld", "This version is too old to play."},
    {"KEY_update_needUpdateRes", "New game files are ready"},
    {"KEY_update_notUpdate", "Not now"},
    {"KEY_update_updateNow", "Download"},
    {"KEY_update_updateResFail", "The game files could not be downloaded."},
    {"KEY_update_updating", "Downloading "},
};

// Turns the text table into the contents of one plist, returned as a string and not written to
// disk here. Blanks at the ends of a value, as in "Won " or " candy", belong to the text and are
// passed on as they stand.
std::string textsPlist() {
    // The two iterators span the whole array, so a row added to LOBBY_TEXTS gets into the plist
    // without a count to change here.
    return localisedTextsPlist({std::begin(LOBBY_TEXTS), std::end(LOBBY_TEXTS)});
}

// Builds the path of one picture in a numbered series, still without the GUI folder:
// "ranklist/medal_" and 2 give "ranklist/medal_2.png". The number is not padded, so 10 would give
// two digits and 1 gives one.
std::string numbered(const char* prefix, int number) {
    // The prefix must not be null, since a std::string cannot be made from a null pointer.
    std::string path = prefix;
    path += std::to_string(number);
    path += ".png";
    return path;
}

} // namespace

// Collects the lobby's files in a fresh AreaAssets. The table comes first and the series follow,
// in the order in which they are pushed. A picture with a number in its name belongs to a loop
// below if the numbers run without a gap; others go into LOBBY_PICTURES.
AreaAssets petFightLobbyAssets() {
    AreaAssets assets;
    // GUI is passed along because the table's paths lack it. The loops below push straight into
    // assets.pictures, so there the folder has to be joined on by hand.
    addPicturesBelow(assets, GUI, LOBBY_PICTURES);
    // The bounds are the first and last number in the file names, both included, so this makes
    // diamond_1.png to diamond_5.png.
    for (int i = 1; i <= 5; ++i) {
        // GUI is a plain character pointer, and the sum works because numbered returns a
        // std::string. The last pass gives "petfight/GUI/chargeDiamond/diamond_5.png" with the
        // label "diamonds 5".
        assets.pictures.push_back({GUI + numbered("chargeDiamond/diamond_", i), 150, 150, Kind::FURNITURE,
                                   "diamonds " + std::to_string(i)});
    }
    // Six candies against five diamonds: the two series have their own bounds, and changing one
    // does not touch the other.
    for (int i = 1; i <= 6; ++i) {
        assets.pictures.push_back({GUI + numbered("transferDiamondToCandy/candy_", i), 150, 150,
                                   Kind::FURNITURE, "candy " + std::to_string(i)});
    }
    // The medals carry the bare number as their label. By fontSizeFor, "1" on a 90 by 90 badge is
    // set at 90 * 0.28 = 25.2, as the height is the tighter limit for so short a text.
    for (int i = 1; i <= 3; ++i) {
        assets.pictures.push_back(
            {GUI + numbered("ranklist/medal_", i), 90, 90, Kind::BADGE, std::to_string(i)});
    }
    // These names have a zero before the number, and that zero is a fixed part of the prefix, not
    // padding. The loop gives picture_01.png to picture_04.png; a tenth picture would come out as
    // picture_010.png.
    for (int i = 1; i <= 4; ++i) {
        std::string path = "gameExplanation/picture_0";
        path += std::to_string(i);
        path += ".png";
        // With the empty label, PlaceholderPainter::build leaves the board without text.
        assets.pictures.push_back({GUI + path, 480, 320, Kind::BOARD, ""});
    }
    // The plist lies in petfight/config/, beside the GUI folder and not below it, so its path is
    // written out in full.
    assets.texts.push_back({"petfight/config/MUI.plist", textsPlist()});
    return assets;
}

} // namespace demoassets
