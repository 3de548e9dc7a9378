/*
 * Builds two lobby dialogs, one that sells props and one that resets the pet's skills, and sends
 * their requests to the server. Both follow one pattern. The constructor attaches the dialog to a
 * data holder, and update redraws when that holder reports a change. A button checks the login,
 * shows the progress HUD and sends the message; onReply then takes the HUD down and tells the
 * outcome. A reply does not redraw anything itself: new counts or skills appear only through the
 * holder's notification.
 */
#include "petfight/lobby/ShopDialogs.h"

#include "common/AssetPath.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "petfight/battle/GameIds.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"
#include "petfight/data/GameStatistic.h"
#include "petfight/data/MUI.h"
#include "petfight/lobby/LobbyPrompts.h"
#include "petfight/lobby/LobbyRequest.h"
#include "petfight/net/Protocol.h"
#include "ui/Button.h"

#include <engine/Create.h>
#include <engine/Label.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>

namespace {

using game::GameDataSync;
using game::GameMallSubject;
using game::MUI;

const engine::Size MALL_FRAME(1400, 900);
const engine::Size SKILL_FRAME(1000, 760);
// Must stay below the 360 step between tiles in refreshItems; at this size 80 stays free between
// columns and 60 between rows.
const engine::Size TILE(280, 300);
const engine::Color3B TEXT_COLOUR(66, 66, 66);

game::GameManager* manager() {
    return game::GameManager::getInstance();
}

// A picture below an item's own folder, or "" for an id that is not a safe folder name.
std::string itemPicture(const std::string& prefix, const std::string& id, const std::string& suffix) {
    if (!AssetPath::isSafePart(id)) {
        return {};
    }
    // The parts are joined without a separator, so the suffix has to bring its own slash: the id
    // card with PROP_ICON ends in card/icon.png.
    std::string path = prefix;
    path += id;
    path += suffix;
    return path;
}

} // namespace

// --- GameMall ---

GameMall* GameMall::create() {
    return engine::create<GameMall>();
}

GameMall::GameMall() {
    manager()->getMall().attach(this);
}

GameMall::~GameMall() {
    // Pairs with the attach in the constructor, so that the holder does not notify a dialog that
    // is gone.
    manager()->getMall().detach(this);
}

bool GameMall::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    addFrame(MALL_FRAME, TITLE);
    refreshItems();
    return true;
}

// Rebuilds all tiles from the holder rather than changing them in place, so it can run any number
// of times. The first run comes from init, when mItems is still empty and there is nothing to
// remove.
void GameMall::refreshItems() {
    // Has to run before mItems is cleared, because its size tells how many tiles are on screen.
    // Cleared first, the old tiles would stay below the new ones.
    for (size_t i = 0; i < mItems.size(); ++i) {
        std::string name = TILE_PREFIX;
        name += intToString(static_cast<int>(i));
        removeChildByName(name);
    }
    mItems.clear();
    for (const auto& item : manager()->getMall().getAllItem()) {
        // Filtering happens before tiles are numbered, so the grid has no gaps. With ten props on
        // sale the first eight are shown, two full rows of four.
        if (item.isValid() && item.isOnSale && mItems.size() < MAX_TILES) {
            mItems.push_back(item);
        }
    }
    for (size_t i = 0; i < mItems.size(); ++i) {
        const GameMallSubject::Item& item = mItems[i];
        const int index = static_cast<int>(i);
        auto* tile = panel(TILE);
        std::string name = TILE_PREFIX;
        name += intToString(index);
        tile->setName(name);
        // Fills row by row from the top left. Index 5 is column 1 of row 1, so it lands at x = 420
        // + 360 = 780 and y = 720 - 360 = 360.
        tile->setPosition(engine::Vec2(static_cast<float>(420 + (index % COLUMNS) * 360),
                                       static_cast<float>(720 - (index / COLUMNS) * 360)));
        const std::string icon = itemPicture("", item.id, PROP_ICON);
        // An id that itemPicture refuses leaves the tile without an icon; name, count and buy
        // button are still drawn.
        if (!icon.empty()) {
            auto* picture = engine::Sprite::create(game::GameResManager::getAbsPath(icon));
            picture->setPosition(engine::Vec2(140, 190));
            tile->addChild(picture);
        }
        auto* title = text(item.name, 30, TEXT_COLOUR);
        title->setPosition(engine::Vec2(140, 110));
        tile->addChild(title);
        std::string owned = OWNED_PREFIX;
        owned += intToString(item.ownNum);
        auto* ownedText = text(owned, 30, TEXT_COLOUR);
        ownedText->setName(OWNED_NAME);
        ownedText->setPosition(engine::Vec2(240, 270));
        tile->addChild(ownedText);
        // The button keeps its own copy of the id, since the next refresh empties mItems and a
        // reference into it would dangle.
        const std::string id = item.id;
        auto* buy = button(BUTTON, [this, id] {
            playButtonSound();
            sendMessage_buyProp(id);
        });
        buy->setPosition(engine::Vec2(140, 40));
        // Any price type other than DIAMOND is shown as candy. onReply makes the same choice, so a
        // new currency has to be added in both places.
        auto* currency =
            picture(item.priceType == GameMallSubject::Item::DIAMOND ? DIAMOND_ICON : CANDY_ICON);
        currency->setScale(0.5f);
        currency->setPosition(
            engine::Vec2(buy->getContentSize().width / 2 - 40, buy->getContentSize().height / 2));
        buy->addChild(currency);
        auto* price = text(intToString(item.price), 40);
        price->setPosition(
            engine::Vec2(buy->getContentSize().width / 2 + 20, buy->getContentSize().height / 2));
        buy->addChild(price);
        tile->addChild(buy);
        addChild(tile);
    }
}

void GameMall::sendMessage_buyProp(const std::string& id) {
    // Looked up again at the tap, so the request works with the holder's present item and not with
    // the one the tile was drawn from.
    const GameMallSubject::Item item = manager()->getMall().getItem(id);
    if (!item.isValid()) {
        return;
    }
    if (!manager()->getLoggedIn().mValue) {
        LobbyPrompts::networkUnstable();
        return;
    }
    // Shown only after both checks have passed, because the early returns send nothing and no
    // reply would come to hide it.
    LobbyPrompts::showRequestHud(LobbyRequest::mui(MUI::KEY_dialogMsg_buyPropFail));
    rapidjson::Document content = LobbyRequest::content(OPERATION);
    // The id is copied into the document's allocator because it is only a parameter. StringRef
    // stores just the pointer, which suits the constants, as they live as long as the program.
    content.AddMember(rapidjson::StringRef(PROP_ID), rapidjson::Value(id.c_str(), content.GetAllocator()),
                      content.GetAllocator());
    content.AddMember(rapidjson::StringRef(NUMBER), rapidjson::StringRef(ONE), content.GetAllocator());
    // The item is captured by value, so onReply still has the price and currency of this purchase
    // if the holder changes in the meantime.
    mHelper.sendMessage(
        game::GAME_MALL, content, [this, item](const rapidjson::Value& reply) { onReply(item, reply); },
        nullptr, 0);
}

void GameMall::onReply(const GameMallSubject::Item& item, const rapidjson::Value& content) {
    // Comes before the branches, so the HUD goes away whether the purchase succeeded or failed.
    LobbyPrompts::hideProgressHud();
    const bool isDiamond = item.priceType == GameMallSubject::Item::DIAMOND;
    if (LobbyRequest::succeeded(content)) {
        LobbyPrompts::toast(LobbyRequest::mui(MUI::KEY_toast_buyPropSucc));
        // The 1 is the quantity and has to match ONE, which the request sent.
        game::GameStatistic::statisticBuyItem(item.id, 1, isDiamond, item.price);
        return;
    }
    // A short balance leads to the prompt for the currency this item costs; any other reason ends
    // in the general failure box.
    if (LobbyRequest::reason(content) == BALANCE_NOT_ENOUGH) {
        LobbyPrompts::notEnough(isDiamond ? LobbyPrompts::DIAMOND : LobbyPrompts::CANDY);
    } else {
        LobbyPrompts::messageBox(LobbyRequest::mui(MUI::KEY_dialogMsg_buyPropFail),
                                 LobbyRequest::mui(MUI::KEY_dialogBtn_confirm));
    }
}

void GameMall::update(Subject* subject) {
    // Subjects are told apart by address, so a notification from any other holder is ignored.
    if (subject == &manager()->getMall()) {
        refreshItems();
    }
}

// --- ResetSkillLayer ---

ResetSkillLayer* ResetSkillLayer::create() {
    return engine::create<ResetSkillLayer>();
}

ResetSkillLayer::ResetSkillLayer() {
    manager()->getPetData().attach(this);
}

ResetSkillLayer::~ResetSkillLayer() {
    manager()->getPetData().detach(this);
}

bool ResetSkillLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    addFrame(SKILL_FRAME, TITLE);
    auto* description = text(LobbyRequest::mui(MUI::KEY_resetSkill_resetSkillDescription), 30, TEXT_COLOUR);
    description->setPosition(engine::Vec2(960, 330));
    addChild(description);
    auto* reset = button(BUTTON, [this] {
        playButtonSound();
        sendMessage_resetSkill();
    });
    reset->setName(RESET_BUTTON_NAME);
    reset->setPosition(engine::Vec2(960, 230));
    addChild(reset);
    // The labels are also drawn once here, so the dialog does not have to wait for a notification
    // to show the present skills.
    refreshSkills();
    return true;
}

void ResetSkillLayer::refreshSkills() {
    const auto& skills = manager()->getPetData().mSkills;
    for (size_t i = 0; i < 2; ++i) {
        std::string name = SKILL_TEXT_PREFIX;
        name += intToString(static_cast<int>(i));
        // Removed before the size check, so a slot that no longer has a skill loses its old label.
        // With one skill left, slot 1 is cleared and then skipped.
        removeChildByName(name);
        if (i >= skills.size()) {
            continue;
        }
        // The caption follows from the skill's id and not from its slot, so the two skills may
        // come in either order.
        const bool active = game::skill::isActiveSkill(skills[i].id);
        std::string line =
            LobbyRequest::mui(active ? MUI::KEY_resetSkill_activeSkill : MUI::KEY_resetSkill_passiveSkill);
        line += LobbyRequest::mui(MUI::KEY_symbol_colon);
        line += skills[i].name;
        auto* label = text(line, 40, TEXT_COLOUR);
        label->setName(name);
        // Slot 0 sits at y = 620 and slot 1 at 500, both above the description at 330.
        label->setPosition(engine::Vec2(960, static_cast<float>(620 - 120 * static_cast<int>(i))));
        addChild(label);
    }
}

// Checks only the login, not whether a reset card is owned. The server decides that, and its
// refusal comes back to onReply as PROP_NOT_ENOUGH.
void ResetSkillLayer::sendMessage_resetSkill() {
    if (!manager()->getLoggedIn().mValue) {
        LobbyPrompts::networkUnstable();
        return;
    }
    LobbyPrompts::showRequestHud(LobbyRequest::mui(MUI::KEY_dialogMsg_resetSkillFail));
    rapidjson::Document content = LobbyRequest::content(OPERATION);
    mHelper.sendMessage(
        game::GAME_MAIN, content, [this](const rapidjson::Value& reply) { onReply(reply); }, nullptr, 0);
}

void ResetSkillLayer::onReply(const rapidjson::Value& content) {
    LobbyPrompts::hideProgressHud();
    if (LobbyRequest::succeeded(content)) {
        LobbyPrompts::toast(LobbyRequest::mui(MUI::KEY_toast_resetSkillSucc));
        // Counted only after the server has confirmed the reset, so a refused request records no
        // used card.
        game::GameStatistic::statisticConsumeItem(game::prop::RESET_SKILL, 1,
                                                  LobbyRequest::mui(MUI::KEY_statistic_resetSkill));
        return;
    }
    if (LobbyRequest::reason(content) == PROP_NOT_ENOUGH) {
        LobbyPrompts::toast(LobbyRequest::mui(MUI::KEY_toast_propRunOut));
    } else {
        LobbyPrompts::messageBox(LobbyRequest::mui(MUI::KEY_dialogMsg_resetSkillFail),
                                 LobbyRequest::mui(MUI::KEY_dialogBtn_confirm));
    }
}

void ResetSkillLayer::update(Subject* subject) {
    if (subject == &manager()->getPetData()) {
        refreshSkills();
    }
}
