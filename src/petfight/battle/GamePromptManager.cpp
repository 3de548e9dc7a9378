/*
 * Builds the message boxes, toasts and progress indicator as children of one prompt layer, which a
 * file-local state holds together with the current game. setPetFightGame has to run first with a
 * game that has a node; until then the show calls find no layer and draw nothing. The message box
 * variants go through showBox, and a pressed button or a run-out timer leads to closeBox, which
 * removes the node and then runs the matching callback. Prompts are found again by node name, so
 * hiding, counting and clearing search the layer's children. The ready-made dialogs chain these
 * pieces, for example from a timeout box to progress to the reconnect dialog.
 */
#include "petfight/battle/GamePromptManager.h"

#include "petfight/battle/GameModuleHost.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"
#include "petfight/data/MUI.h"
#include "petfight/net/GameMessageManager.h"
#include "ui/NodeScaling.h"
#include "ui/PromptManager.h"
#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Log.h>
#include <engine/RefPtr.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>

#include <climits>
#include <map>

namespace game {

namespace {

constexpr const char* COVER_PICTURE = "global/transparent_half.png";
constexpr const char* DIALOG_PICTURE = "global/scale9sprite_dialog_rounded_rectangle.png";
constexpr const char* BUTTON_PICTURE = "global/button.png";
constexpr const char* CLOSE_PICTURE = "global/dialog_close_button.png";
constexpr const char* PROGRESS_PICTURE = "global/progress_circle.png";

// The largest local z order there is, so no sibling under the game node can be ordered above the
// prompt layer.
constexpr int PROMPT_Z_ORDER = INT_MAX;
// The box measures are in the panel's own coordinates, counted from its lower left corner, and
// don't depend on the screen size.
constexpr float BOX_WIDTH = 900.0f;
constexpr float BOX_HEIGHT = 520.0f;
constexpr float BOX_CLOSE_INSET = 35.0f;
constexpr float BOX_TEXT_WIDTH = 780.0f;
constexpr float BOX_TEXT_Y = 310.0f;
constexpr float BOX_BUTTON_Y = 100.0f;
// Distance between the centres of two buttons, half of it on either side of the panel's middle.
constexpr float BOX_BUTTON_GAP = 360.0f;
constexpr float BOX_FONT_SIZE = 44.0f;
constexpr float TOAST_FONT_SIZE = 44.0f;
constexpr float TOAST_Y_SHARE = 0.3f;
constexpr float PROGRESS_TURN_SECONDS = 1.0f;
constexpr float PROGRESS_TURN_DEGREES = 360.0f;
// Only the one-unit centre strip stretches, so the rounded corners keep their shape when the
// picture is drawn at 900 by 520.
const engine::Rect DIALOG_CAP_INSETS{144.0f, 127.0f, 1.0f, 1.0f};
const engine::Color4B TEXT_COLOUR{123, 53, 3, 255};

// Shared by all the static methods. The RefPtr keeps the layer object alive even if the game node
// goes first, so the pointer doesn't dangle. The purchase factories outlast a change of game.
struct State {
    GameModuleHost* game = nullptr;
    engine::RefPtr<engine::Layer> layer;
    std::map<GamePromptManager::Purchase, GamePromptManager::LayerFactory> purchases;
    // True from showing the reconnect dialog until one of its buttons is pressed, the dialogs are
    // cleared or a game is set. Whatever takes that dialog away must also reset this, or it won't
    // be shown again.
    bool networkUnstableShown = false;
};

// Constructed on first use, so callers don't depend on the order in which static objects are
// initialised.
State& state() {
    static State instance;
    return instance;
}

engine::Layer* promptLayer() {
    return state().layer.get();
}

std::string gui(const char* picture) {
    return GameResManager::getAbsPath_gui(picture);
}

engine::Size visibleSize() {
    return engine::Director::getInstance()->getVisibleSize();
}

// A transparent full-screen button that keeps every touch from the screens below.
engine::Node* createCover() {
    auto* cover = engine::ui::Button::create(gui(COVER_PICTURE));
    tivoro::scaleToSize(cover, visibleSize());
    cover->setSwallowTouches(true);
    const engine::Size size = visibleSize();
    cover->setPosition(size.width / 2, size.height / 2);
    return cover;
}

// Runs once whichever way the box goes: a button, the close button or the auto-close.
void closeBox(engine::Node* box, const GamePromptManager::Callback& then) {
    // The copy has to come before the removal: `then` may live inside a listener or action owned
    // by the box, and removing the box can destroy it. Because the callback runs after the
    // removal, it can open another prompt without finding this one still on the layer.
    GamePromptManager::Callback run = then;
    box->removeFromParent();
    // An empty callback is allowed and means that the box just closes.
    if (run) {
        run();
    }
}

void addBoxButton(engine::Node* box, engine::Node* panel, const char* name, const std::string& text,
                  const GamePromptManager::Callback& callback, float x) {
    auto* button = engine::ui::Button::create(gui(BUTTON_PICTURE));
    button->setName(name);
    button->setPosition(engine::Vec2(x, BOX_BUTTON_Y));
    // The callback is captured by value because the caller's reference ends with the show call.
    // The box is a raw pointer, which works because the button hangs below that box and goes with
    // it.
    button->addClickEventListener([box, callback](engine::Ref*) { closeBox(box, callback); });
    auto* label = engine::Label::createWithSystemFont(text, tivoro::UiAssets::SYSTEM_FONT, BOX_FONT_SIZE);
    label->setTextColor(tivoro::UiAssets::WHITE);
    const engine::Size size = button->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    button->addChild(label);
    panel->addChild(button);
}

} // namespace

// Takes the old layer away with every prompt on it, without running their callbacks, and builds an
// empty one for the new game. Calling it again with the same game therefore clears the screen as
// well.
void GamePromptManager::setPetFightGame(GameModuleHost* game) {
    State& s = state();
    if (s.layer) {
        s.layer->removeFromParent();
        s.layer.reset();
    }
    s.game = game;
    // The reconnect dialog went with the old layer, so its buttons can no longer reset this.
    s.networkUnstableShown = false;
    engine::Node* node = game ? game->getGameNode() : nullptr;
    if (!node) {
        // A game without a node counts as no game, which keeps the game pointer and the layer
        // either both set or both empty.
        s.game = nullptr;
        return;
    }
    s.layer = engine::Layer::create();
    s.layer->setName(PROMPT_LAYER_NAME);
    node->addChild(s.layer.get(), PROMPT_Z_ORDER);
}

GameModuleHost* GamePromptManager::getPetFightGame() {
    return state().game;
}

void GamePromptManager::destroyInstance() {
    setPetFightGame(nullptr);
    // Passing null to setPetFightGame keeps the factories; they are dropped only here.
    state().purchases.clear();
}

engine::Layer* GamePromptManager::getPromptLayer() {
    return promptLayer();
}

void GamePromptManager::showMessageBox_oneButton(const std::string& text, const std::string& buttonText,
                                                 const Callback& onButton, float autoCloseSeconds,
                                                 const Callback& onAutoClose) {
    showBox(text, buttonText, onButton, nullptr, Callback(), false, Callback(), autoCloseSeconds,
            onAutoClose);
}

void GamePromptManager::showMessageBox_twoButton(const std::string& text, const std::string& leftText,
                                                 const std::string& rightText, const Callback& onLeft,
                                                 const Callback& onRight) {
    // The address of rightText is only read while showBox runs, so pointing at the caller's string
    // is enough.
    showBox(text, leftText, onLeft, &rightText, onRight, false, Callback(), NO_AUTO_CLOSE, Callback());
}

void GamePromptManager::showMessageBox_okAndClose(const std::string& text, const std::string& okText,
                                                  const Callback& onOk, const Callback& onClose) {
    showBox(text, okText, onOk, nullptr, Callback(), true, onClose, NO_AUTO_CLOSE, Callback());
}

// Adds a new box on top of those already open; it replaces none, so several can be stacked. The
// cover goes in before the panel, which leaves the panel's buttons above it and able to receive
// touches.
void GamePromptManager::showBox(const std::string& text, const std::string& firstText, const Callback& first,
                                const std::string* secondText, const Callback& second, bool withClose,
                                const Callback& onClose, float autoCloseSeconds,
                                const Callback& onAutoClose) {
    engine::Layer* layer = promptLayer();
    if (!layer) {
        engine::log(LOG_NO_GAME, text.c_str());
        return;
    }
    auto* box = engine::Layer::create();
    box->setName(BOX_NAME);
    layer->addChild(box);
    box->addChild(createCover());

    const engine::Size size = visibleSize();
    auto* panel = engine::Scale9Sprite::create(gui(DIALOG_PICTURE));
    panel->setCapInsets(DIALOG_CAP_INSETS);
    panel->setContentSize(engine::Size(BOX_WIDTH, BOX_HEIGHT));
    panel->setPosition(size.width / 2, size.height / 2);
    box->addChild(panel);

    auto* label = engine::Label::createWithSystemFont(text, tivoro::UiAssets::SYSTEM_FONT, BOX_FONT_SIZE);
    label->setName(TEXT_NAME);
    label->setTextColor(TEXT_COLOUR);
    // A height of 0 lets the text wrap at the given width and grow by as many lines as it needs.
    label->setDimensions(BOX_TEXT_WIDTH, 0.0f);
    label->setPosition(BOX_WIDTH / 2, BOX_TEXT_Y);
    panel->addChild(label);

    // A single button sits in the middle at 450; two sit at (900 - 360) / 2 = 270 and (900 + 360)
    // / 2 = 630.
    if (!secondText) {
        addBoxButton(box, panel, FIRST_BUTTON_NAME, firstText, first, BOX_WIDTH / 2);
    } else {
        addBoxButton(box, panel, FIRST_BUTTON_NAME, firstText, first, (BOX_WIDTH - BOX_BUTTON_GAP) / 2);
        addBoxButton(box, panel, SECOND_BUTTON_NAME, *secondText, second, (BOX_WIDTH + BOX_BUTTON_GAP) / 2);
    }
    if (withClose) {
        auto* close = engine::ui::Button::create(gui(CLOSE_PICTURE));
        close->setName(CLOSE_BUTTON_NAME);
        close->setPosition(engine::Vec2(BOX_WIDTH - BOX_CLOSE_INSET, BOX_HEIGHT - BOX_CLOSE_INSET));
        close->addClickEventListener([box, onClose](engine::Ref*) { closeBox(box, onClose); });
        panel->addChild(close);
    }
    if (autoCloseSeconds > 0.0f) {
        // The timer runs on the box itself, so a button that removes the box also stops the timer,
        // and onAutoClose can't follow the button's callback.
        box->runAction(engine::Sequence::create(
            engine::DelayTime::create(autoCloseSeconds),
            engine::CallFunc::create([box, onAutoClose]() { closeBox(box, onAutoClose); }), nullptr));
    }
}

void GamePromptManager::showToast(const std::string& text) {
    engine::Layer* layer = promptLayer();
    if (!layer) {
        engine::log(LOG_NO_GAME, text.c_str());
        return;
    }
    // Toasts get no cover and don't replace one another; two shown within TOAST_SECONDS lie on the
    // same spot.
    engine::Node* toast = tivoro::createToast_singleLine(text, TOAST_FONT_SIZE, tivoro::UiAssets::WHITE);
    toast->setName(TOAST_NAME);
    const engine::Size size = visibleSize();
    toast->setPosition(size.width / 2, size.height * TOAST_Y_SHARE);
    toast->runAction(engine::Sequence::create(engine::DelayTime::create(TOAST_SECONDS),
                                              engine::RemoveSelf::create(), nullptr));
    layer->addChild(toast);
}

void GamePromptManager::showProgress(float seconds, const Callback& onExpire) {
    engine::Layer* layer = promptLayer();
    if (!layer) {
        return;
    }
    // Removing the old indicator also stops its timer, and at most one node with this name stays
    // on the layer.
    hideProgress();
    auto* progress = engine::Layer::create();
    progress->setName(PROGRESS_NAME);
    progress->addChild(createCover());
    auto* circle = engine::Sprite::create(gui(PROGRESS_PICTURE));
    const engine::Size size = visibleSize();
    circle->setPosition(size.width / 2, size.height / 2);
    circle->runAction(engine::RepeatForever::create(
        engine::RotateBy::create(PROGRESS_TURN_SECONDS, PROGRESS_TURN_DEGREES)));
    progress->addChild(circle);
    // Expiry goes through closeBox, so isProgressShown is already false when onExpire runs and the
    // callback may start a new progress.
    progress->runAction(engine::Sequence::create(
        engine::DelayTime::create(seconds),
        engine::CallFunc::create([progress, onExpire]() { closeBox(progress, onExpire); }), nullptr));
    layer->addChild(progress);
}

void GamePromptManager::hideProgress() {
    engine::Layer* layer = promptLayer();
    if (!layer) {
        return;
    }
    // The lookup returns one match at a time, so it repeats until none is left.
    while (engine::Node* progress = layer->getChildByName(PROGRESS_NAME)) {
        progress->removeFromParent();
    }
}

bool GamePromptManager::isProgressShown() {
    engine::Layer* layer = promptLayer();
    return layer && layer->getChildByName(PROGRESS_NAME);
}

void GamePromptManager::showDialog_networkUnstable() {
    State& s = state();
    // The layer is checked before the flag is set; otherwise a call without a game would set the
    // flag with no dialog there to reset it.
    if (!promptLayer() || s.networkUnstableShown) {
        return;
    }
    s.networkUnstableShown = true;
    showMessageBox_twoButton(
        MUI::getString_MUI(MUI::KEY_dialogMsg_networkUnstable),
        MUI::getString_MUI(MUI::KEY_dialogBtn_reconnect), MUI::getString_MUI(MUI::KEY_dialogBtn_exitGame),
        []() {
            // Reset before reconnecting, so that a failure reported during the call can bring the
            // dialog up again.
            state().networkUnstableShown = false;
            GameMessageManager::getInstance()->reconnectSocket();
        },
        []() {
            state().networkUnstableShown = false;
            // The game is looked up when the button is pressed, not when the dialog opens, and may
            // be null by then.
            if (GameModuleHost* game = state().game) {
                game->exitGame();
            }
        });
}

void GamePromptManager::showDialog_requestTimeout(const std::string& failureText) {
    // Makes the follow-up for either way of closing. The login state is read when the box closes,
    // so a login regained while it was open ends the chain. Left alone, the box takes 10 seconds
    // and the progress 10 more, so the reconnect dialog comes after about 20; with OK pressed at 3
    // seconds it comes at about 23.
    const auto offlineThen = [](float seconds) {
        return [seconds]() {
            if (!GameManager::getInstance()->getLoggedIn().getValue()) {
                showProgress(seconds, []() { showDialog_networkUnstable(); });
            }
        };
    };
    showMessageBox_oneButton(failureText, MUI::getString_MUI(MUI::KEY_dialogBtn_confirm),
                             offlineThen(OFFLINE_PROGRESS_AFTER_OK), TIMEOUT_BOX_SECONDS,
                             offlineThen(OFFLINE_PROGRESS_AFTER_CLOSE));
}

void GamePromptManager::showDialog_energyNotEnough() {
    showNotEnough(MUI::KEY_dialogMsg_energyNotEnough, MUI::KEY_dialogBtn_confirm, Purchase::ENERGY);
}

void GamePromptManager::showDialog_candyNotEnough() {
    showNotEnough(MUI::KEY_dialogMsg_candyNotEnough, MUI::KEY_dialogBtn_convert, Purchase::CANDY);
}

void GamePromptManager::showDialog_diamondNotEnough() {
    showNotEnough(MUI::KEY_dialogMsg_diamondNotEnough, MUI::KEY_dialogBtn_charge, Purchase::DIAMOND);
}

void GamePromptManager::setPurchaseFactory(Purchase purchase, const LayerFactory& factory) {
    // A later factory for the same purchase replaces the earlier one.
    state().purchases[purchase] = factory;
}

void GamePromptManager::showNotEnough(const char* textKey, const char* buttonKey, Purchase purchase) {
    showMessageBox_twoButton(MUI::getString_MUI(textKey), MUI::getString_MUI(MUI::KEY_dialogBtn_cancel),
                             MUI::getString_MUI(buttonKey), Callback(), [purchase]() {
                                 // The factory is looked up at the press, so one registered after
                                 // the dialog opened still counts. Without a game or a usable
                                 // factory the button only closes the box.
                                 State& s = state();
                                 const auto found = s.purchases.find(purchase);
                                 if (s.game && found != s.purchases.end() && found->second) {
                                     s.game->replaceSonLayer(found->second());
                                 }
                             });
}

// Drops the boxes and the progress without running any of their callbacks.
void GamePromptManager::removeAllDialog() {
    engine::Layer* layer = promptLayer();
    if (!layer) {
        return;
    }
    hideProgress();
    while (engine::Node* box = layer->getChildByName(BOX_NAME)) {
        box->removeFromParent();
    }
    // The reconnect dialog may have been among the removed boxes, and its buttons would have been
    // the ones to reset this.
    state().networkUnstableShown = false;
}

int GamePromptManager::getDialogCount() {
    engine::Layer* layer = promptLayer();
    if (!layer) {
        return 0;
    }
    // Counts by name, so toasts and the progress indicator are left out while boxes covered by
    // other boxes are included.
    int count = 0;
    for (engine::Node* child : layer->getChildren()) {
        count += child->getName() == BOX_NAME ? 1 : 0;
    }
    return count;
}

} // namespace game
