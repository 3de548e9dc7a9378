/*
 * Runs the partner-fight room from building the dialog to leaving for the fight. The ready button
 * sends the props chosen in the picker, and a successful reply sets mReady. That flag then blocks
 * a second request and stops mall changes from refreshing the picker. Server messages end the
 * wait: one starts the fight and removes the room, another clears mReady so the player can try
 * again.
 */
#include "petfight/lobby/PrepareFight_honey.h"

#include "common/JsonReader.h"
#include "petfight/battle/GameModuleHost.h"
#include "petfight/battle/GamePromptManager.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "petfight/lobby/PropSlotPicker.h"
#include "petfight/lobby/ShopDialogs.h"
#include "petfight/net/Protocol.h"
#include "ui/Button.h"

#include <engine/Label.h>
#include <engine/Scale9Sprite.h>

namespace game {

namespace {

const engine::Size LIST_SIZE{950.0f, 130.0f};
constexpr float STATUS_Y = 640.0f;
constexpr float HINT_Y = 360.0f;
constexpr float BUTTON_Y = 100.0f;
constexpr float FONT = 40.0f;
const engine::Color3B TEXT_GREY{77, 77, 77};

std::string mui(const char* key) {
    return MUI::getString_MUI(key);
}

} // namespace

// Both registrations happen before init, so callbacks must cope with a room whose picker does not
// exist yet.
PrepareFight_honey::PrepareFight_honey() {
    GameMessageManager::getInstance()->registerMessageHandler(this, GAME_FIGHT_HONEY);
    GameManager::getInstance()->getMall().attach(this);
}

// Undoes both registrations of the constructor, which handed out a plain this pointer; left in
// place, they would refer to a destroyed room.
PrepareFight_honey::~PrepareFight_honey() {
    if (GameMessageManager::hasInstance()) {
        GameMessageManager::getInstance()->unRegisterMessageHandler(this, GAME_FIGHT_HONEY);
    }
    GameManager::getInstance()->getMall().detach(this);
}

bool PrepareFight_honey::init() {
    if (!LobbyDialog::init()) {
        return false;
    }
    // Has to come before getFrame, since the frame made here is the parent of everything added
    // below.
    addFrame(engine::Size(DIALOG_WIDTH, DIALOG_HEIGHT), TITLE);
    engine::Node* frame = getFrame();
    auto* status = text(mui(MUI::KEY_prepareFightHoney_waiting), FONT, TEXT_GREY);
    status->setName(STATUS_NAME);
    status->setPosition(DIALOG_WIDTH / 2, STATUS_Y);
    frame->addChild(status);
    auto* hint = text(mui(MUI::KEY_prepareFightHoney_clickToAddProp), FONT * 0.75f, TEXT_GREY);
    hint->setPosition(DIALOG_WIDTH / 2, HINT_Y);
    frame->addChild(hint);
    // The mall is added to the room itself and not to the frame, with z-order 10 to lie above it.
    mPicker = PropSlotPicker::create(LIST_SIZE, [this] { addChild(GameMall::create(), 10); });
    frame->addChild(mPicker);
    tivoro::Button* ready = button(READY_BUTTON, [this] {
        playButtonSound();
        sendMessage_readyForFight();
    });
    ready->setName(READY_BUTTON_NAME);
    ready->setTitleText(mui(MUI::KEY_prepareFightHoney_ready));
    ready->setTitleFontSize(FONT);
    ready->setPosition(engine::Vec2(DIALOG_WIDTH / 2, BUTTON_Y));
    frame->addChild(ready);
    // Passing true also fills the slots with the most valuable owned props, so it belongs here
    // once; later refreshes pass false to keep the player's choice.
    mPicker->refreshProps(true);
    return true;
}

void PrepareFight_honey::update(Subject* subject) {
    // Only while the list shows: a prop bought meanwhile must not change a choice already sent.
    if (subject == &GameManager::getInstance()->getMall() && mPicker && !mReady) {
        mPicker->refreshProps(false);
    }
}

void PrepareFight_honey::setStatus(const char* key) {
    // Finds the label by the name given in init. A missing child or one of another type makes the
    // cast null, and the text is left alone.
    if (auto* status = dynamic_cast<engine::Label*>(getFrame()->getChildByName(STATUS_NAME))) {
        status->setString(mui(key));
    }
}

void PrepareFight_honey::sendMessage_readyForFight() {
    if (!GameManager::getInstance()->getLoggedIn().getValue()) {
        GamePromptManager::showDialog_networkUnstable();
        return;
    }
    // After a successful reply further presses do nothing until spouseRejectFight clears the flag.
    if (mReady) {
        return;
    }
    rapidjson::Document document;
    auto& allocator = document.GetAllocator();
    rapidjson::Value content(rapidjson::kObjectType);
    content.AddMember("operation", "readyForFight", allocator);
    rapidjson::Value props(rapidjson::kArrayType);
    for (const std::string& prop : mPicker->chosenProps()) {
        // Passing the allocator copies the characters into the document, so the JSON does not
        // depend on the temporary list of ids. With no prop chosen the array is sent empty.
        props.PushBack(rapidjson::Value(prop.c_str(), allocator), allocator);
    }
    content.AddMember("prop", props, allocator);
    // The request below is repeated without limit, so the timeout clears the pending messages
    // before it tells the player that the wait is over.
    GamePromptManager::showProgress(REQUEST_PROGRESS, whileAlive([this] {
                                        mRequests.clearAllMessage();
                                        GamePromptManager::showDialog_requestTimeout(
                                            mui(MUI::KEY_prepareFight_networkTimeout));
                                    }));
    mRequests.sendMessage(
        GAME_FIGHT_HONEY, content,
        [this](const rapidjson::Value& reply) {
            // Any reply ends the wait, a refusal included, so this comes before the result is
            // looked at.
            GamePromptManager::hideProgress();
            if (JsonReader::view(reply, Protocol::RESULT) != "succ") {
                const std::string_view reason = JsonReader::view(reply, Protocol::REASON);
                if (reason == "energy_not_enough") {
                    GamePromptManager::showDialog_energyNotEnough();
                    return;
                }
                // Only a missing prop gets its own text; every other reason still open here, known
                // or not, is shown as a server error.
                GamePromptManager::showMessageBox_oneButton(mui(reason == "prop_not_enough"
                                                                    ? MUI::KEY_prepareFight_propExpire
                                                                    : MUI::KEY_prepareFight_serverException),
                                                            mui(MUI::KEY_dialogBtn_confirm), nullptr);
                return;
            }
            // Set on success only: after a refusal the button still works and the picker still
            // follows the mall.
            mReady = true;
            setStatus(MUI::KEY_prepareFightHoney_preparing);
        },
        nullptr, SendMessageHelper::REPEAT_FOREVER);
}

void PrepareFight_honey::handleGameMessage(const std::string& message) {
    rapidjson::Document document;
    JsonReader::parse(document, message);
    const rapidjson::Value& content = JsonReader::objectOr(document, Protocol::CONTENT);
    const std::string_view operation = JsonReader::view(content, Protocol::OPERATION);
    if (operation == "startFight") {
        if (GameModuleHost* game = GamePromptManager::getPetFightGame()) {
            game->loadModule(GAME_FIGHT_HONEY);
        }
        // The room leaves even when there was no game host to load the module.
        removeFromParentLater();
    } else if (operation == "spouseRejectFight") {
        // Reopens the room for another try: the ready button sends again and mall updates reach
        // the picker. The chosen props stay in their slots.
        mReady = false;
        setStatus(MUI::KEY_prepareFightHoney_waiting);
        GamePromptManager::showMessageBox_oneButton(mui(MUI::KEY_dialogMsg_spouseRejectFightHoney),
                                                    mui(MUI::KEY_dialogBtn_confirm), nullptr);
    } else if (operation == "opponentInviteFight") {
        // In the room the invitation is taken at once: the partner waits for this player's readiness.
        rapidjson::Value answer(rapidjson::kObjectType);
        answer.AddMember("operation", "respondInvitation", document.GetAllocator());
        // The value is the string "true", not a JSON boolean.
        answer.AddMember("is_accept", "true", document.GetAllocator());
        mRequests.sendMessage(GAME_FIGHT_HONEY, answer, nullptr, nullptr, 0);
    }
}

} // namespace game
