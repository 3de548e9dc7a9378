#pragma once

#include <string>

namespace game {

// Localised texts of the pet-fight module, looked up by key when shown. Each key holds its own name.
class MUI {
public:
    static constexpr const char* FILE_NAME = "config/MUI.plist";

    // The text under key in the downloaded table, else in the built-in one, else the empty text.
    // Both files are read on every call.
    static std::string getString_MUI(const std::string& key);

    inline static const std::string KEY_dialogBtn_accept = "KEY_dialogBtn_accept";
    inline static const std::string KEY_dialogBtn_cancel = "KEY_dialogBtn_cancel";
    inline static const std::string KEY_dialogBtn_charge = "KEY_dialogBtn_charge";
    inline static const std::string KEY_dialogBtn_confirm = "KEY_dialogBtn_confirm";
    inline static const std::string KEY_dialogBtn_continueGame = "KEY_dialogBtn_continueGame";
    inline static const std::string KEY_dialogBtn_convert = "KEY_dialogBtn_convert";
    inline static const std::string KEY_dialogBtn_exit = "KEY_dialogBtn_exit";
    inline static const std::string KEY_dialogBtn_exitGame = "KEY_dialogBtn_exitGame";
    inline static const std::string KEY_dialogBtn_reconnect = "KEY_dialogBtn_reconnect";
    inline static const std::string KEY_dialogBtn_refuse = "KEY_dialogBtn_refuse";
    inline static const std::string KEY_dialogBtn_retry = "KEY_dialogBtn_retry";
    inline static const std::string KEY_dialogMsg_accountPasswordError = "KEY_dialogMsg_accountPasswordError";
    inline static const std::string KEY_dialogMsg_buyEnergyFail = "KEY_dialogMsg_buyEnergyFail";
    inline static const std::string KEY_dialogMsg_buyPropFail = "KEY_dialogMsg_buyPropFail";
    inline static const std::string KEY_dialogMsg_candyNotEnough = "KEY_dialogMsg_candyNotEnough";
    inline static const std::string KEY_dialogMsg_continueLastFight = "KEY_dialogMsg_continueLastFight";
    inline static const std::string KEY_dialogMsg_convertCandyToDiamondFail = "KEY_dialogMsg_convertCandyToDiamondFail";
    inline static const std::string KEY_dialogMsg_diamondNotEnough = "KEY_dialogMsg_diamondNotEnough";
    inline static const std::string KEY_dialogMsg_energyNotEnough = "KEY_dialogMsg_energyNotEnough";
    inline static const std::string KEY_dialogMsg_forceLogout = "KEY_dialogMsg_forceLogout";
    inline static const std::string KEY_dialogMsg_leaveFightHoneyMayInvalidateInvite = "KEY_dialogMsg_leaveFightHoneyMayInvalidateInvite";
    inline static const std::string KEY_dialogMsg_networkUnstable = "KEY_dialogMsg_networkUnstable";
    inline static const std::string KEY_dialogMsg_propUsedBySpouse = "KEY_dialogMsg_propUsedBySpouse";
    inline static const std::string KEY_dialogMsg_resetSkillFail = "KEY_dialogMsg_resetSkillFail";
    inline static const std::string KEY_dialogMsg_spouseInviteForFightHoney = "KEY_dialogMsg_spouseInviteForFightHoney";
    inline static const std::string KEY_dialogMsg_spouseRejectFightHoney = "KEY_dialogMsg_spouseRejectFightHoney";
    inline static const std::string KEY_dialogMsg_unableToConnectServer = "KEY_dialogMsg_unableToConnectServer";
    inline static const std::string KEY_dialogMsg_whetherExitGame = "KEY_dialogMsg_whetherExitGame";
    inline static const std::string KEY_fightGuide_continueGuide = "KEY_fightGuide_continueGuide";
    inline static const std::string KEY_fightGuide_entrance = "KEY_fightGuide_entrance";
    inline static const std::string KEY_fightGuide_entranceStart = "KEY_fightGuide_entranceStart";
    inline static const std::string KEY_fightGuide_guideFinish = "KEY_fightGuide_guideFinish";
    inline static const std::string KEY_fightGuide_pleaseFollowArrow = "KEY_fightGuide_pleaseFollowArrow";
    inline static const std::string KEY_fightGuide_step_1 = "KEY_fightGuide_step_1";
    inline static const std::string KEY_fightGuide_step_2 = "KEY_fightGuide_step_2";
    inline static const std::string KEY_fightGuide_step_3 = "KEY_fightGuide_step_3";
    inline static const std::string KEY_fightGuide_step_4 = "KEY_fightGuide_step_4";
    inline static const std::string KEY_fightGuide_step_5 = "KEY_fightGuide_step_5";
    inline static const std::string KEY_fightGuide_step_6 = "KEY_fightGuide_step_6";
    inline static const std::string KEY_fightGuide_step_7 = "KEY_fightGuide_step_7";
    inline static const std::string KEY_fightGuide_whetherExit = "KEY_fightGuide_whetherExit";
    inline static const std::string KEY_fightRecord_fight_1Pvs1P = "KEY_fightRecord_fight_1Pvs1P";
    inline static const std::string KEY_fightRecord_fight_honey = "KEY_fightRecord_fight_honey";
    inline static const std::string KEY_fightRecord_round = "KEY_fightRecord_round";
    inline static const std::string KEY_fightRecord_win = "KEY_fightRecord_win";
    inline static const std::string KEY_fight_1Pvs1P_fight = "KEY_fight_1Pvs1P_fight";
    inline static const std::string KEY_fight_1Pvs1P_gain = "KEY_fight_1Pvs1P_gain";
    inline static const std::string KEY_fight_1Pvs1P_lose = "KEY_fight_1Pvs1P_lose";
    inline static const std::string KEY_fight_1Pvs1P_noReward = "KEY_fight_1Pvs1P_noReward";
    inline static const std::string KEY_fight_1Pvs1P_round = "KEY_fight_1Pvs1P_round";
    inline static const std::string KEY_fight_1Pvs1P_star_0 = "KEY_fight_1Pvs1P_star_0";
    inline static const std::string KEY_fight_1Pvs1P_tip_line_1 = "KEY_fight_1Pvs1P_tip_line_1";
    inline static const std::string KEY_fight_1Pvs1P_tip_line_2 = "KEY_fight_1Pvs1P_tip_line_2";
    inline static const std::string KEY_fight_1Pvs1P_tip_line_3 = "KEY_fight_1Pvs1P_tip_line_3";
    inline static const std::string KEY_fight_1Pvs1P_tip_title = "KEY_fight_1Pvs1P_tip_title";
    inline static const std::string KEY_fight_exitWillSurrender = "KEY_fight_exitWillSurrender";
    inline static const std::string KEY_fight_gameNotExist = "KEY_fight_gameNotExist";
    inline static const std::string KEY_fight_getCommonReward = "KEY_fight_getCommonReward";
    inline static const std::string KEY_fight_getReward = "KEY_fight_getReward";
    inline static const std::string KEY_fight_noReward = "KEY_fight_noReward";
    inline static const std::string KEY_fight_opponentSurrender = "KEY_fight_opponentSurrender";
    inline static const std::string KEY_fight_passiveSkillRandomTrigger = "KEY_fight_passiveSkillRandomTrigger";
    inline static const std::string KEY_fight_serverException = "KEY_fight_serverException";
    inline static const std::string KEY_mall_propIsShared = "KEY_mall_propIsShared";
    inline static const std::string KEY_news_7DayHistory = "KEY_news_7DayHistory";
    inline static const std::string KEY_news_getAward = "KEY_news_getAward";
    inline static const std::string KEY_news_getAwardFail = "KEY_news_getAwardFail";
    inline static const std::string KEY_news_getAwardSucc = "KEY_news_getAwardSucc";
    inline static const std::string KEY_news_noNews = "KEY_news_noNews";
    inline static const std::string KEY_prepareFightHoney_clickToAddProp = "KEY_prepareFightHoney_clickToAddProp";
    inline static const std::string KEY_prepareFightHoney_inviteExpire = "KEY_prepareFightHoney_inviteExpire";
    inline static const std::string KEY_prepareFightHoney_preparing = "KEY_prepareFightHoney_preparing";
    inline static const std::string KEY_prepareFightHoney_ready = "KEY_prepareFightHoney_ready";
    inline static const std::string KEY_prepareFightHoney_waiting = "KEY_prepareFightHoney_waiting";
    inline static const std::string KEY_prepareFight_lackPlayer = "KEY_prepareFight_lackPlayer";
    inline static const std::string KEY_prepareFight_networkTimeout = "KEY_prepareFight_networkTimeout";
    inline static const std::string KEY_prepareFight_propExpire = "KEY_prepareFight_propExpire";
    inline static const std::string KEY_prepareFight_serverException = "KEY_prepareFight_serverException";
    inline static const std::string KEY_property_attack = "KEY_property_attack";
    inline static const std::string KEY_property_blood = "KEY_property_blood";
    inline static const std::string KEY_property_candy = "KEY_property_candy";
    inline static const std::string KEY_property_defend = "KEY_property_defend";
    inline static const std::string KEY_property_diamond = "KEY_property_diamond";
    inline static const std::string KEY_property_energy = "KEY_property_energy";
    inline static const std::string KEY_property_master = "KEY_property_master";
    inline static const std::string KEY_property_nickname = "KEY_property_nickname";
    inline static const std::string KEY_property_notEnough = "KEY_property_notEnough";
    inline static const std::string KEY_property_prop = "KEY_property_prop";
    inline static const std::string KEY_property_skill = "KEY_property_skill";
    inline static const std::string KEY_property_winRate = "KEY_property_winRate";
    inline static const std::string KEY_ranklist_award_alreadySend = "KEY_ranklist_award_alreadySend";
    inline static const std::string KEY_ranklist_award_petdressDesc = "KEY_ranklist_award_petdressDesc";
    inline static const std::string KEY_ranklist_award_titleDesc = "KEY_ranklist_award_titleDesc";
    inline static const std::string KEY_ranklist_emptyList = "KEY_ranklist_emptyList";
    inline static const std::string KEY_ranklist_myFightRecord = "KEY_ranklist_myFightRecord";
    inline static const std::string KEY_ranklist_noRank = "KEY_ranklist_noRank";
    inline static const std::string KEY_ranklist_tip = "KEY_ranklist_tip";
    inline static const std::string KEY_ranklist_tip_prefix = "KEY_ranklist_tip_prefix";
    inline static const std::string KEY_resetSkill_activeSkill = "KEY_resetSkill_activeSkill";
    inline static const std::string KEY_resetSkill_passiveSkill = "KEY_resetSkill_passiveSkill";
    inline static const std::string KEY_resetSkill_resetSkillDescription = "KEY_resetSkill_resetSkillDescription";
    inline static const std::string KEY_setting_backgroundMusic = "KEY_setting_backgroundMusic";
    inline static const std::string KEY_setting_effectMusic = "KEY_setting_effectMusic";
    inline static const std::string KEY_setting_gameExplanation = "KEY_setting_gameExplanation";
    inline static const std::string KEY_statistic_buyProp = "KEY_statistic_buyProp";
    inline static const std::string KEY_statistic_fight1Pvs1P = "KEY_statistic_fight1Pvs1P";
    inline static const std::string KEY_statistic_fightHoney = "KEY_statistic_fightHoney";
    inline static const std::string KEY_statistic_itemType = "KEY_statistic_itemType";
    inline static const std::string KEY_statistic_lose = "KEY_statistic_lose";
    inline static const std::string KEY_statistic_resetSkill = "KEY_statistic_resetSkill";
    inline static const std::string KEY_statistic_win = "KEY_statistic_win";
    inline static const std::string KEY_symbol_apostrophe = "KEY_symbol_apostrophe";
    inline static const std::string KEY_symbol_colon = "KEY_symbol_colon";
    inline static const std::string KEY_symbol_comma = "KEY_symbol_comma";
    inline static const std::string KEY_symbol_left_bracket = "KEY_symbol_left_bracket";
    inline static const std::string KEY_symbol_left_square_bracket = "KEY_symbol_left_square_bracket";
    inline static const std::string KEY_symbol_questionMark = "KEY_symbol_questionMark";
    inline static const std::string KEY_symbol_right_bracket = "KEY_symbol_right_bracket";
    inline static const std::string KEY_symbol_right_square_bracket = "KEY_symbol_right_square_bracket";
    inline static const std::string KEY_symbol_rmb = "KEY_symbol_rmb";
    inline static const std::string KEY_symbol_slight_pause_mark = "KEY_symbol_slight_pause_mark";
    inline static const std::string KEY_toast_buyEnergySucc = "KEY_toast_buyEnergySucc";
    inline static const std::string KEY_toast_buyPropSucc = "KEY_toast_buyPropSucc";
    inline static const std::string KEY_toast_convertCandyToDiamondSucc = "KEY_toast_convertCandyToDiamondSucc";
    inline static const std::string KEY_toast_propRunOut = "KEY_toast_propRunOut";
    inline static const std::string KEY_toast_resetSkillSucc = "KEY_toast_resetSkillSucc";
    inline static const std::string KEY_transferToCandy_confirmTransfer = "KEY_transferToCandy_confirmTransfer";
    inline static const std::string KEY_update_gameVersionTooOld = "KEY_update_gameVersionTooOld";
    inline static const std::string KEY_update_needUpdateRes = "KEY_update_needUpdateRes";
    inline static const std::string KEY_update_notUpdate = "KEY_update_notUpdate";
    inline static const std::string KEY_update_updateNow = "KEY_update_updateNow";
    inline static const std::string KEY_update_updateResFail = "KEY_update_updateResFail";
    inline static const std::string KEY_update_updating = "KEY_update_updating";
};

} // namespace game
