#pragma once

#include <functional>
#include <string>

namespace engine {
class Layer;
class Node;
} // namespace engine

namespace game {

class GameModuleHost;

// The message boxes, toasts and progress indicator of the pet-fight game, on a prompt layer above
// everything else in the game module. Engine thread only; every call is a no-op until a game is set.
class GamePromptManager {
public:
    using Callback = std::function<void()>;
    using LayerFactory = std::function<engine::Layer*()>;

    // The purchase screens a "not enough" dialog opens; the game module provides them.
    enum class Purchase { ENERGY, CANDY, DIAMOND };

    static constexpr const char* PROMPT_LAYER_NAME = "GAME_PROMPT_LAYER";
    static constexpr const char* BOX_NAME = "GAME_PROMPT_BOX";
    static constexpr const char* PROGRESS_NAME = "GAME_PROMPT_PROGRESS";
    static constexpr const char* TOAST_NAME = "GAME_PROMPT_TOAST";
    // Names of a box's buttons, children of the box: first/only, second, close.
    static constexpr const char* FIRST_BUTTON_NAME = "GAME_PROMPT_FIRST_BUTTON";
    static constexpr const char* SECOND_BUTTON_NAME = "GAME_PROMPT_SECOND_BUTTON";
    static constexpr const char* CLOSE_BUTTON_NAME = "GAME_PROMPT_CLOSE_BUTTON";
    static constexpr const char* TEXT_NAME = "GAME_PROMPT_TEXT";

    // An auto-close time at or below zero means the box stays until a button is pressed.
    static constexpr float NO_AUTO_CLOSE = 0.0f;
    // The failure box of a request that timed out closes by itself after this.
    static constexpr float TIMEOUT_BOX_SECONDS = 10.0f;
    // While logged out, the progress indicator after that box: when OK was pressed / it closed by itself.
    static constexpr float OFFLINE_PROGRESS_AFTER_OK = 20.0f;
    static constexpr float OFFLINE_PROGRESS_AFTER_CLOSE = 10.0f;
    static constexpr float TOAST_SECONDS = 2.0f;
    static constexpr const char* LOG_NO_GAME = "\n[GamePromptManager] no game, prompt dropped: %s";

    // The game whose node holds the prompt layer; null takes the layer away. Called by the module's init.
    static void setPetFightGame(GameModuleHost* game);
    static GameModuleHost* getPetFightGame();
    // Removes every prompt and forgets the game and the purchase screens.
    static void destroyInstance();

    // A box with one button. The button closes it, then calls onButton; with autoCloseSeconds > 0
    // it also closes by itself after that long and then calls onAutoClose.
    static void showMessageBox_oneButton(const std::string& text, const std::string& buttonText,
                                         const Callback& onButton, float autoCloseSeconds = NO_AUTO_CLOSE,
                                         const Callback& onAutoClose = Callback());
    static void showMessageBox_twoButton(const std::string& text, const std::string& leftText,
                                         const std::string& rightText, const Callback& onLeft,
                                         const Callback& onRight);
    // A box with an OK button and a close button in its corner; never closes by itself.
    static void showMessageBox_okAndClose(const std::string& text, const std::string& okText,
                                          const Callback& onOk, const Callback& onClose);
    static void showToast(const std::string& text);

    // A spinning indicator that blocks touches; after `seconds` it goes and calls onExpire. A new one
    // replaces an old one (whose expiry is then never called).
    static void showProgress(float seconds, const Callback& onExpire = Callback());
    static void hideProgress();
    static bool isProgressShown();

    // Reconnect or leave the game; at most one is shown at a time.
    static void showDialog_networkUnstable();
    // The screens' answer to a request that timed out: a self-closing box with the failure text;
    // when the game is not logged in, then the progress indicator and at its end the unstable dialog.
    static void showDialog_requestTimeout(const std::string& failureText);

    // "Not enough" dialogs: cancel, or open the matching purchase screen as the son layer.
    static void showDialog_energyNotEnough();
    static void showDialog_candyNotEnough();
    static void showDialog_diamondNotEnough();
    static void setPurchaseFactory(Purchase purchase, const LayerFactory& factory);

    // Removes every message box and the progress indicator (toasts finish by themselves).
    static void removeAllDialog();
    static int getDialogCount();
    // The prompt layer (null without a game): tests read and press its boxes.
    static engine::Layer* getPromptLayer();

private:
    // A second button only when secondText is given.
    static void showBox(const std::string& text, const std::string& firstText, const Callback& first,
                        const std::string* secondText, const Callback& second, bool withClose,
                        const Callback& onClose, float autoCloseSeconds, const Callback& onAutoClose);
    static void showNotEnough(const char* textKey, const char* buttonKey, Purchase purchase);
};

} // namespace game
