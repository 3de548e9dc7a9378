#pragma once

#include <functional>
#include <string>
#include <vector>

// What the lobby and the module ask of the pet-fight prompts (GamePromptManager): message boxes, the
// progress indicator, toasts and the dialogs for a network that does not answer and for a balance that is
// short. Texts come looked up. Every
// prompt shown is also kept in a short record (newest last) so that a screen's outcome can be read back. Main
// thread only.
class LobbyPrompts {
public:
    using Callback = std::function<void()>;

    enum class Kind { MESSAGE_BOX, TWO_BUTTON_BOX, PROGRESS_HUD, TOAST, NETWORK_UNSTABLE, NOT_ENOUGH };
    // One prompt as it was shown: its text (the not-enough dialogs: the currency), its buttons and what
    // each does (for the indicator: its time-out; for a box closing by itself: its closing, last).
    struct Shown {
        Kind kind;
        std::string text;
        std::vector<std::string> buttons;
        std::vector<Callback> actions;
    };

    static constexpr size_t MAX_RECORD = 64;
    // The progress indicator of a paid request.
    static constexpr float REQUEST_HUD_SECONDS = 10.0f;
    // An auto-close time that in effect never comes.
    static constexpr float NEVER = 2147483647.0f;
    static constexpr const char* CANDY = "candy";
    static constexpr const char* DIAMOND = "diamond";
    static constexpr const char* ENERGY = "energy";

    // A box with one button; autoCloseSeconds <= 0 keeps it until the button is pressed.
    static void messageBox(const std::string& text, const std::string& button, Callback onButton = nullptr,
                           float autoCloseSeconds = 0.0f, Callback onAutoClose = nullptr);
    static void twoButtonBox(const std::string& text, const std::string& left, Callback onLeft,
                             const std::string& right, Callback onRight);
    static void showProgressHud(float seconds, Callback onTimeout);
    static void hideProgressHud();
    static void toast(const std::string& text);
    static void networkUnstable();
    // candy, diamond or energy.
    static void notEnough(const std::string& currency);
    static void removeAllDialog();

    // The indicator of a paid request: 10 s, then the prompts' answer to a request that timed out (a box
    // with the failure text closing itself, and while logged out the indicator and the unstable dialog).
    static void showRequestHud(const std::string& failureText);

    static const std::vector<Shown>& record();
    static void clearRecord();

private:
    static void remember(Kind kind, const std::string& text, std::vector<std::string> buttons,
                         std::vector<Callback> actions = {});
};
