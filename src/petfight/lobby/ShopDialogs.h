#pragma once

#include "petfight/data/GameMallSubject.h"
#include "petfight/lobby/LobbyDialog.h"
#include "petfight/net/SendMessageHelper.h"

#include "common/Observer.h"

#include <rapidjson/document.h>

#include <string>
#include <vector>

// The prop mall: every prop on sale with its price and how many I own; a tap buys one. The balances and
// what I own come back with the server's pushes, so the dialog redraws from the holder.
class GameMall : public LobbyDialog, public Observer {
public:
    static constexpr const char* TITLE = "mall/mall_label.png";
    static constexpr const char* OPERATION = "buyProp";
    static constexpr const char* PROP_ID = "prop_id";
    static constexpr const char* NUMBER = "number";
    static constexpr const char* ONE = "1";
    static constexpr const char* PROP_ICON = "/icon.png";
    static constexpr const char* CANDY_ICON = "main/candy_label.png";
    static constexpr const char* DIAMOND_ICON = "main/diamond_label.png";
    static constexpr const char* TILE_PREFIX = "PROP_TILE_";
    static constexpr const char* OWNED_NAME = "OWNED";
    static constexpr const char* OWNED_PREFIX = "x";
    static constexpr int COLUMNS = 4;
    static constexpr int MAX_TILES = 8;

    static GameMall* create();
    GameMall();
    ~GameMall() override;
    bool init() override;

    void refreshItems();
    // The props shown, in the holder's order (on sale and valid only).
    const std::vector<game::GameMallSubject::Item>& getItems() const { return mItems; }
    void sendMessage_buyProp(const std::string& id);
    void update(Subject* subject) override;

private:
    void onReply(const game::GameMallSubject::Item& item, const rapidjson::Value& content);

    game::SendMessageHelper mHelper;
    std::vector<game::GameMallSubject::Item> mItems;
};

// The pet's two skills, one active and one passive, and the button that draws new ones for a reset
// card; the new skills come back with the server's pet data push.
class ResetSkillLayer : public LobbyDialog, public Observer {
public:
    static constexpr const char* TITLE = "resetSkill/reset_skill_label.png";
    static constexpr const char* OPERATION = "resetSkill";
    static constexpr const char* SKILL_ICON_PREFIX = "skill/";
    static constexpr const char* SKILL_ICON_SUFFIX = "/icon.png";
    static constexpr const char* SKILL_TEXT_PREFIX = "SKILL_TEXT_";
    static constexpr const char* RESET_BUTTON_NAME = "RESET_BUTTON_NODE_NAME";
    static constexpr const char* PROP_NOT_ENOUGH = "prop_not_enough";

    static ResetSkillLayer* create();
    ResetSkillLayer();
    ~ResetSkillLayer() override;
    bool init() override;

    void refreshSkills();
    void sendMessage_resetSkill();
    void update(Subject* subject) override;

private:
    void onReply(const rapidjson::Value& content);

    game::SendMessageHelper mHelper;
};
