#pragma once

#include "petfight/lobby/LobbyDialog.h"
#include "petfight/net/SendMessageHelper.h"

#include <rapidjson/document.h>

// The couple's fight statistics side by side: the girl's and the boy's random-match counts and win
// rates, and the partner fights' wins of each on one two-coloured bar. Sides go by sex, not by who I am.
class FightRecord : public LobbyDialog {
public:
    static constexpr const char* TITLE = "fightRecord/fight_record_label.png";
    static constexpr const char* OPERATION = "getFightRecord";
    static constexpr const char* GIRL_LAYOUT_NODE_NAME = "GIRL_LAYOUT_NODE_NAME";
    static constexpr const char* SPOUSE_LAYOUT_NODE_NAME = "SPOUSE_LAYOUT_NODE_NAME";
    static constexpr const char* HONEY_LAYOUT_NODE_NAME = "HONEY_LAYOUT_NODE_NAME";
    static constexpr const char* ONLINE_BADGE = "prepareFight/icon_online.png";
    static constexpr const char* OFFLINE_BADGE = "prepareFight/icon_offline.png";
    // Node names inside the panels.
    static constexpr const char* COUNT_NAME = "COUNT";
    static constexpr const char* RATE_NAME = "RATE";
    static constexpr const char* BAR_NAME = "BAR";
    static constexpr const char* BOY_BAR_NAME = "BOY_BAR";
    static constexpr const char* BADGE_NAME = "BADGE";
    static constexpr const char* PLAYER_NAME = "NAME";
    static constexpr float EMPTY_BAR_WIDTH = 10.0f;

    static FightRecord* create();
    bool init() override;
    void refreshFightRecord();
    void sendMessage_getFightRecord();

private:
    void onReply(const rapidjson::Value& content);

    game::SendMessageHelper mHelper;
};
