/*
 * Turns the name of a text into its localised words through one static function, with the names
 * listed as constants. A caller hands one of the KEY_ constants to getString_MUI, which looks in
 * the table at FILE_NAME among the resources and then in the built-in copy. The fall-back works
 * key by key, so a downloaded table may hold just some of the entries and the built-in one fills
 * the gaps. Nothing is kept between calls, so the class holds no state, but a text that is shown
 * often is better looked up once and held by the caller.
 */
#pragma once

#include <string>

namespace game {

// Localised texts of the pet-fight module, looked up by key when shown. Each key holds its own name.
class MUI {
public:
    // A relative path without a leading slash. It is given to GameResManager::getAbsPath and also
    // joined straight onto RES_BUILT_IN_DIR, so moving the table means moving the built-in file
    // along with this constant. An entry whose text is empty still counts as found: in the first
    // table it hides the built-in text instead of falling back to it.
    static constexpr const char* FILE_NAME = "config/MUI.plist";

    // The text under key in the downloaded table, else in the built-in one, else the empty text.
    // Both files are read on every call.
    static std::string getString_MUI(const std::string& key);

    // Each constant's string must match the plist key letter for letter, since the lookup is an
    // exact match. Renaming one means changing the constant, its string and the entry in the
    // tables together. A missed entry raises no error and writes no log line; the caller just gets
    // an empty text to show.
    static constexpr const char* KEY_dialogBtn_accept = "KEY_dialogBtn_accept";
    static constexpr const char* KEY_dialogBtn_cancel = "KEY_dialogBtn_cancel";
    static constexpr const char* KEY_dialogBtn_charge = "KEY_dialogBtn_charge";
    static constexpr const char* KEY_dialogBtn_confirm = "KEY_dialogBtn_confirm";
    static constexpr const char* KEY_dialogBtn_continueGame = "KEY_dialogBtn_continueGame";
    static constexpr const char* KEY_dialogBtn_convert = "KEY_dialogBtn_convert";
    static constexpr const char* KEY_dialogBtn_exit = "KEY_dialogBtn_exit";
    static constexpr const char* KEY_dialogBtn_exitGame = "KEY_dialogBtn_exitGame";
    static constexpr const char* KEY_dialogBtn_reconnect = "KEY_dialogBtn_reconnect";
    static constexpr const char* KEY_dialogBtn_refuse = "KEY_dialogBtn_refuse";
    static constexpr const char* KEY_dialogBtn_retry = "KEY_dialogBtn_retry";
    // The constants are plain C strings, turned into a std::string when passed to getString_MUI.
    // Compare two keys as std::string, because == on the constants themselves compares addresses,
    // not letters.
    static constexpr const char* KEY_dialogMsg_accountPasswordError = "KEY_dialogMsg_accountPasswordError";
    // This key has a counterpart for the good outcome in KEY_toast_buyEnergySucc. The same holds
    // for buyPropFail, convertCandyToDiamondFail and resetSkillFail, so a change to one of these
    // names usually concerns its partner under KEY_toast_ too.
    static constexpr const char* KEY_dialogMsg_buyEnergyFail = "KEY_dialogMsg_buyEnergyFail";
    static constexpr const char* KEY_dialogMsg_buyPropFail = "KEY_dialogMsg_buyPropFail";
    static constexpr const char* KEY_dialogMsg_candyNotEnough = "KEY_dialogMsg_candyNotEnough";
    static constexpr const char* KEY_dialogMsg_continueLastFight = "KEY_dialogMsg_continueLastFight";
    static constexpr const char* KEY_dialogMsg_convertCandyToDiamondFail =
        "KEY_dialogMsg_convertCandyToDiamondFail";
    static constexpr const char* KEY_dialogMsg_diamondNotEnough = "KEY_dialogMsg_diamondNotEnough";
    static constexpr const char* KEY_dialogMsg_energyNotEnough = "KEY_dialogMsg_energyNotEnough";
    static constexpr const char* KEY_dialogMsg_forceLogout = "KEY_dialogMsg_forceLogout";
    static constexpr const char* KEY_dialogMsg_leaveFightHoneyMayInvalidateInvite =
        "KEY_dialogMsg_leaveFightHoneyMayInvalidateInvite";
    static constexpr const char* KEY_dialogMsg_networkUnstable = "KEY_dialogMsg_networkUnstable";
    static constexpr const char* KEY_dialogMsg_propUsedBySpouse = "KEY_dialogMsg_propUsedBySpouse";
    static constexpr const char* KEY_dialogMsg_resetSkillFail = "KEY_dialogMsg_resetSkillFail";
    static constexpr const char* KEY_dialogMsg_spouseInviteForFightHoney =
        "KEY_dialogMsg_spouseInviteForFightHoney";
    static constexpr const char* KEY_dialogMsg_spouseRejectFightHoney =
        "KEY_dialogMsg_spouseRejectFightHoney";
    static constexpr const char* KEY_dialogMsg_unableToConnectServer = "KEY_dialogMsg_unableToConnectServer";
    static constexpr const char* KEY_dialogMsg_whetherExitGame = "KEY_dialogMsg_whetherExitGame";
    static constexpr const char* KEY_fightGuide_continueGuide = "KEY_fightGuide_continueGuide";
    static constexpr const char* KEY_fightGuide_entrance = "KEY_fightGuide_entrance";
    static constexpr const char* KEY_fightGuide_entranceStart = "KEY_fightGuide_entranceStart";
    static constexpr const char* KEY_fightGuide_guideFinish = "KEY_fightGuide_guideFinish";
    static constexpr const char* KEY_fightGuide_pleaseFollowArrow = "KEY_fightGuide_pleaseFollowArrow";
    // Seven keys numbered from 1 without a gap. Code that builds a key from a step number has to
    // stay within 1 to 7, as the list has no step_0 or step_8; a further step needs a constant
    // here and an entry in the tables.
    static constexpr const char* KEY_fightGuide_step_1 = "KEY_fightGuide_step_1";
    static constexpr const char* KEY_fightGuide_step_2 = "KEY_fightGuide_step_2";
    static constexpr const char* KEY_fightGuide_step_3 = "KEY_fightGuide_step_3";
    static constexpr const char* KEY_fightGuide_step_4 = "KEY_fightGuide_step_4";
    static constexpr const char* KEY_fightGuide_step_5 = "KEY_fightGuide_step_5";
    static constexpr const char* KEY_fightGuide_step_6 = "KEY_fightGuide_step_6";
    static constexpr const char* KEY_fightGuide_step_7 = "KEY_fightGuide_step_7";
    static constexpr const char* KEY_fightGuide_whetherExit = "KEY_fightGuide_whetherExit";
    static constexpr const char* KEY_fightRecord_fight_1Pvs1P = "KEY_fightRecord_fight_1Pvs1P";
    static constexpr const char* KEY_fightRecord_fight_honey = "KEY_fightRecord_fight_honey";
    static constexpr const char* KEY_fightRecord_round = "KEY_fightRecord_round";
    static constexpr const char* KEY_fightRecord_win = "KEY_fightRecord_win";
    // The list is sorted by byte value, where digits and capitals come before the underscore and
    // small letters after it. That is why the KEY_fightGuide_ and KEY_fightRecord_ groups stand
    // before KEY_fight_, and KEY_prepareFightHoney_ before KEY_prepareFight_. Keep the order when
    // adding a key, so that a duplicate is easy to spot.
    static constexpr const char* KEY_fight_1Pvs1P_fight = "KEY_fight_1Pvs1P_fight";
    static constexpr const char* KEY_fight_1Pvs1P_gain = "KEY_fight_1Pvs1P_gain";
    static constexpr const char* KEY_fight_1Pvs1P_lose = "KEY_fight_1Pvs1P_lose";
    static constexpr const char* KEY_fight_1Pvs1P_noReward = "KEY_fight_1Pvs1P_noReward";
    static constexpr const char* KEY_fight_1Pvs1P_round = "KEY_fight_1Pvs1P_round";
    // The list has no other star key, so the 0 belongs to this one name and does not begin a
    // numbered series like the guide steps.
    static constexpr const char* KEY_fight_1Pvs1P_star_0 = "KEY_fight_1Pvs1P_star_0";
    // Each line of the tip is a lookup of its own. Title and three lines take four calls of
    // getString_MUI, and each call loads a table afresh, so fetch them once when the tip is built.
    static constexpr const char* KEY_fight_1Pvs1P_tip_line_1 = "KEY_fight_1Pvs1P_tip_line_1";
    static constexpr const char* KEY_fight_1Pvs1P_tip_line_2 = "KEY_fight_1Pvs1P_tip_line_2";
    static constexpr const char* KEY_fight_1Pvs1P_tip_line_3 = "KEY_fight_1Pvs1P_tip_line_3";
    static constexpr const char* KEY_fight_1Pvs1P_tip_title = "KEY_fight_1Pvs1P_tip_title";
    static constexpr const char* KEY_fight_exitWillSurrender = "KEY_fight_exitWillSurrender";
    static constexpr const char* KEY_fight_gameNotExist = "KEY_fight_gameNotExist";
    static constexpr const char* KEY_fight_getCommonReward = "KEY_fight_getCommonReward";
    static constexpr const char* KEY_fight_getReward = "KEY_fight_getReward";
    // A different entry from KEY_fight_1Pvs1P_noReward. New words for one leave the other as it
    // was.
    static constexpr const char* KEY_fight_noReward = "KEY_fight_noReward";
    static constexpr const char* KEY_fight_opponentSurrender = "KEY_fight_opponentSurrender";
    static constexpr const char* KEY_fight_passiveSkillRandomTrigger = "KEY_fight_passiveSkillRandomTrigger";
    // KEY_prepareFight_serverException is a separate entry with its own text; neither stands in
    // for the other when one is missing.
    static constexpr const char* KEY_fight_serverException = "KEY_fight_serverException";
    static constexpr const char* KEY_mall_propIsShared = "KEY_mall_propIsShared";
    static constexpr const char* KEY_news_7DayHistory = "KEY_news_7DayHistory";
    static constexpr const char* KEY_news_getAward = "KEY_news_getAward";
    static constexpr const char* KEY_news_getAwardFail = "KEY_news_getAwardFail";
    static constexpr const char* KEY_news_getAwardSucc = "KEY_news_getAwardSucc";
    static constexpr const char* KEY_news_noNews = "KEY_news_noNews";
    static constexpr const char* KEY_prepareFightHoney_clickToAddProp =
        "KEY_prepareFightHoney_clickToAddProp";
    static constexpr const char* KEY_prepareFightHoney_inviteExpire = "KEY_prepareFightHoney_inviteExpire";
    static constexpr const char* KEY_prepareFightHoney_preparing = "KEY_prepareFightHoney_preparing";
    static constexpr const char* KEY_prepareFightHoney_ready = "KEY_prepareFightHoney_ready";
    static constexpr const char* KEY_prepareFightHoney_waiting = "KEY_prepareFightHoney_waiting";
    static constexpr const char* KEY_prepareFight_lackPlayer = "KEY_prepareFight_lackPlayer";
    static constexpr const char* KEY_prepareFight_networkTimeout = "KEY_prepareFight_networkTimeout";
    static constexpr const char* KEY_prepareFight_propExpire = "KEY_prepareFight_propExpire";
    static constexpr const char* KEY_prepareFight_serverException = "KEY_prepareFight_serverException";
    static constexpr const char* KEY_property_attack = "KEY_property_attack";
    static constexpr const char* KEY_property_blood = "KEY_property_blood";
    static constexpr const char* KEY_property_candy = "KEY_property_candy";
    static constexpr const char* KEY_property_defend = "KEY_property_defend";
    static constexpr const char* KEY_property_diamond = "KEY_property_diamond";
    static constexpr const char* KEY_property_energy = "KEY_property_energy";
    static constexpr const char* KEY_property_master = "KEY_property_master";
    static constexpr const char* KEY_property_nickname = "KEY_property_nickname";
    static constexpr const char* KEY_property_notEnough = "KEY_property_notEnough";
    static constexpr const char* KEY_property_prop = "KEY_property_prop";
    static constexpr const char* KEY_property_skill = "KEY_property_skill";
    static constexpr const char* KEY_property_winRate = "KEY_property_winRate";
    static constexpr const char* KEY_ranklist_award_alreadySend = "KEY_ranklist_award_alreadySend";
    static constexpr const char* KEY_ranklist_award_petdressDesc = "KEY_ranklist_award_petdressDesc";
    static constexpr const char* KEY_ranklist_award_titleDesc = "KEY_ranklist_award_titleDesc";
    static constexpr const char* KEY_ranklist_emptyList = "KEY_ranklist_emptyList";
    static constexpr const char* KEY_ranklist_myFightRecord = "KEY_ranklist_myFightRecord";
    static constexpr const char* KEY_ranklist_noRank = "KEY_ranklist_noRank";
    // Whole keys are compared, so this one never picks up the text of KEY_ranklist_tip_prefix, nor
    // the other way round. The same goes for KEY_dialogBtn_exit and KEY_dialogBtn_exitGame.
    static constexpr const char* KEY_ranklist_tip = "KEY_ranklist_tip";
    static constexpr const char* KEY_ranklist_tip_prefix = "KEY_ranklist_tip_prefix";
    static constexpr const char* KEY_resetSkill_activeSkill = "KEY_resetSkill_activeSkill";
    static constexpr const char* KEY_resetSkill_passiveSkill = "KEY_resetSkill_passiveSkill";
    static constexpr const char* KEY_resetSkill_resetSkillDescription =
        "KEY_resetSkill_resetSkillDescription";
    static constexpr const char* KEY_setting_backgroundMusic = "KEY_setting_backgroundMusic";
    static constexpr const char* KEY_setting_effectMusic = "KEY_setting_effectMusic";
    static constexpr const char* KEY_setting_gameExplanation = "KEY_setting_gameExplanation";
    static constexpr const char* KEY_statistic_buyProp = "KEY_statistic_buyProp";
    // Written without the underscore found in KEY_fightRecord_fight_1Pvs1P, and
    // KEY_statistic_fightHoney likewise differs from KEY_fightRecord_fight_honey. A key typed by
    // analogy would miss its entry, so use the constant.
    static constexpr const char* KEY_statistic_fight1Pvs1P = "KEY_statistic_fight1Pvs1P";
    static constexpr const char* KEY_statistic_fightHoney = "KEY_statistic_fightHoney";
    static constexpr const char* KEY_statistic_itemType = "KEY_statistic_itemType";
    static constexpr const char* KEY_statistic_lose = "KEY_statistic_lose";
    static constexpr const char* KEY_statistic_resetSkill = "KEY_statistic_resetSkill";
    static constexpr const char* KEY_statistic_win = "KEY_statistic_win";
    // Punctuation comes from the tables as well, which lets each translation use its own marks. A
    // missing entry here drops the mark silently from the joined text.
    static constexpr const char* KEY_symbol_apostrophe = "KEY_symbol_apostrophe";
    static constexpr const char* KEY_symbol_colon = "KEY_symbol_colon";
    static constexpr const char* KEY_symbol_comma = "KEY_symbol_comma";
    // Brackets come as left and right halves, each looked up alone. Change both halves together,
    // or the text ends up with marks that do not match.
    static constexpr const char* KEY_symbol_left_bracket = "KEY_symbol_left_bracket";
    static constexpr const char* KEY_symbol_left_square_bracket = "KEY_symbol_left_square_bracket";
    static constexpr const char* KEY_symbol_questionMark = "KEY_symbol_questionMark";
    static constexpr const char* KEY_symbol_right_bracket = "KEY_symbol_right_bracket";
    static constexpr const char* KEY_symbol_right_square_bracket = "KEY_symbol_right_square_bracket";
    static constexpr const char* KEY_symbol_rmb = "KEY_symbol_rmb";
    static constexpr const char* KEY_symbol_slight_pause_mark = "KEY_symbol_slight_pause_mark";
    static constexpr const char* KEY_toast_buyEnergySucc = "KEY_toast_buyEnergySucc";
    static constexpr const char* KEY_toast_buyPropSucc = "KEY_toast_buyPropSucc";
    static constexpr const char* KEY_toast_convertCandyToDiamondSucc = "KEY_toast_convertCandyToDiamondSucc";
    static constexpr const char* KEY_toast_propRunOut = "KEY_toast_propRunOut";
    static constexpr const char* KEY_toast_resetSkillSucc = "KEY_toast_resetSkillSucc";
    static constexpr const char* KEY_transferToCandy_confirmTransfer = "KEY_transferToCandy_confirmTransfer";
    // A text needed before any resources have been downloaded can come from the built-in table
    // alone, so keys used around an update need an entry there.
    static constexpr const char* KEY_update_gameVersionTooOld = "KEY_update_gameVersionTooOld";
    static constexpr const char* KEY_update_needUpdateRes = "KEY_update_needUpdateRes";
    static constexpr const char* KEY_update_notUpdate = "KEY_update_notUpdate";
    static constexpr const char* KEY_update_updateNow = "KEY_update_updateNow";
    static constexpr const char* KEY_update_updateResFail = "KEY_update_updateResFail";
    static constexpr const char* KEY_update_updating = "KEY_update_updating";
};

} // namespace game
