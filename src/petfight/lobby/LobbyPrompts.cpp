#include "petfight/lobby/LobbyPrompts.h"

#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"

#include <utility>

namespace {

std::vector<LobbyPrompts::Shown>& shownPrompts() {
    static std::vector<LobbyPrompts::Shown> prompts;
    return prompts;
}

bool loggedIn() {
    return game::GameManager::getInstance()->getLoggedIn().mValue;
}

} // namespace

void LobbyPrompts::remember(Kind kind, const std::string& text, std::vector<std::string> buttons,
                            std::vector<Callback> actions) {
    auto& prompts = shownPrompts();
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
    if (autoCloseSeconds > 0) {
        actions.push_back(std::move(onAutoClose));
    }
    remember(Kind::MESSAGE_BOX, text, {button}, std::move(actions));
}

void LobbyPrompts::twoButtonBox(const std::string& text, const std::string& left, Callback onLeft,
                                const std::string& right, Callback onRight) {
    remember(Kind::TWO_BUTTON_BOX, text, {left, right}, {std::move(onLeft), std::move(onRight)});
}

void LobbyPrompts::showProgressHud(float seconds, Callback onTimeout) {
    (void)seconds;
    remember(Kind::PROGRESS_HUD, {}, {}, {std::move(onTimeout)});
}

void LobbyPrompts::hideProgressHud() {}

void LobbyPrompts::toast(const std::string& text) {
    remember(Kind::TOAST, text, {});
}

void LobbyPrompts::networkUnstable() {
    remember(Kind::NETWORK_UNSTABLE, {}, {});
}

void LobbyPrompts::notEnough(const std::string& currency) {
    remember(Kind::NOT_ENOUGH, currency, {});
}

void LobbyPrompts::removeAllDialog() {}

void LobbyPrompts::showRequestHud(const std::string& failureText) {
    showProgressHud(REQUEST_HUD_SECONDS, [failureText] {
        auto retry = [](float seconds) {
            return [seconds] {
                if (!loggedIn()) {
                    showProgressHud(seconds, [] { networkUnstable(); });
                }
            };
        };
        messageBox(failureText, game::MUI::getString_MUI(game::MUI::KEY_dialogBtn_confirm),
                   retry(RETRY_HUD_SECONDS), FAIL_BOX_SECONDS, retry(REQUEST_HUD_SECONDS));
    });
}
