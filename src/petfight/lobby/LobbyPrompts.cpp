/*
 * Passes each prompt on to GamePromptManager and first notes it in one list shared by the whole
 * process. The showing methods call remember() before the manager, so the record follows the order
 * of the calls. Hiding the indicator and removing all dialogs are passed on without a note and
 * leave the record as it is.
 */
#include "petfight/lobby/LobbyPrompts.h"

#include "petfight/battle/GamePromptManager.h"

#include <utility>

namespace {

std::vector<LobbyPrompts::Shown>& shownPrompts() {
    static std::vector<LobbyPrompts::Shown> prompts;
    return prompts;
}

} // namespace

void LobbyPrompts::remember(Kind kind, const std::string& text, std::vector<std::string> buttons,
                            std::vector<Callback> actions) {
    auto& prompts = shownPrompts();
    // The 65th prompt pushes out the oldest. Testing for equality is enough, because the list
    // grows only here and by one entry at a time.
    if (prompts.size() == MAX_RECORD) {
        prompts.erase(prompts.begin());
    }
    prompts.push_back({kind, text, std::move(buttons), std::move(actions)});
}

const std::vector<LobbyPrompts::Shown>& LobbyPrompts::record() {
    return shownPrompts();
}

void LobbyPrompts::clearRecord() {
    shownPrompts().clear();
}

void LobbyPrompts::messageBox(const std::string& text, const std::string& button, Callback onButton,
                              float autoCloseSeconds, Callback onAutoClose) {
    std::vector<Callback> actions = {std::move(onButton)};
    // A second action is noted only for a box that closes by itself, so the length of actions
    // tells the two apart. NEVER is above 0 and therefore counts as self-closing.
    if (autoCloseSeconds > 0) {
        actions.push_back(std::move(onAutoClose));
    }
    remember(Kind::MESSAGE_BOX, text, {button}, actions);
    game::GamePromptManager::showMessageBox_oneButton(text, button, actions[0], autoCloseSeconds,
                                                      actions.size() > 1 ? actions[1] : Callback());
}

void LobbyPrompts::twoButtonBox(const std::string& text, const std::string& left, Callback onLeft,
                                const std::string& right, Callback onRight) {
    remember(Kind::TWO_BUTTON_BOX, text, {left, right}, {onLeft, onRight});
    game::GamePromptManager::showMessageBox_twoButton(text, left, right, onLeft, onRight);
}

void LobbyPrompts::showProgressHud(float seconds, Callback onTimeout) {
    remember(Kind::PROGRESS_HUD, {}, {}, {onTimeout});
    game::GamePromptManager::showProgress(seconds, onTimeout);
}

void LobbyPrompts::hideProgressHud() {
    game::GamePromptManager::hideProgress();
}

void LobbyPrompts::toast(const std::string& text) {
    remember(Kind::TOAST, text, {});
    game::GamePromptManager::showToast(text);
}

void LobbyPrompts::networkUnstable() {
    remember(Kind::NETWORK_UNSTABLE, {}, {});
    game::GamePromptManager::showDialog_networkUnstable();
}

void LobbyPrompts::notEnough(const std::string& currency) {
    remember(Kind::NOT_ENOUGH, currency, {});
    // Only candy and diamond are compared; every other string, not just ENERGY, ends at the energy
    // dialog.
    if (currency == CANDY) {
        game::GamePromptManager::showDialog_candyNotEnough();
    } else if (currency == DIAMOND) {
        game::GamePromptManager::showDialog_diamondNotEnough();
    } else {
        game::GamePromptManager::showDialog_energyNotEnough();
    }
}

void LobbyPrompts::removeAllDialog() {
    game::GamePromptManager::removeAllDialog();
}

void LobbyPrompts::showRequestHud(const std::string& failureText) {
    // A request that times out leaves two entries: the indicator now, and a MESSAGE_BOX without
    // buttons when the time-out runs. The text is captured by value because the caller's string
    // may be gone by then.
    showProgressHud(REQUEST_HUD_SECONDS, [failureText] {
        remember(Kind::MESSAGE_BOX, failureText, {});
        game::GamePromptManager::showDialog_requestTimeout(failureText);
    });
}
