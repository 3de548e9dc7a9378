#pragma once

#include "bridge/channel/HostSender.h"

#include <engine/ui/Layout.h>

#include <string>

namespace engine::ui {
class Button;
class ImageView;
} // namespace engine::ui

// The strip shown at the bottom of the rooms and the community to a guest user: log in,
// register, and the user's sex. Its clicks only send messages to module "guest".
class GuestLayer : public engine::ui::Layout {
public:
    static constexpr const char* MODULE_NAME = "guest";
    static constexpr const char* OPERATION_TRANSITION = tivoro::HostMessage::TRANSITION;
    static constexpr const char* OPERATION_CHANGE_SEX = "changeSex";
    static constexpr const char* KEY_TO_VIEW = "TO_VIEW";
    static constexpr const char* KEY_SEX = "SEX";
    static constexpr const char* VIEW_LOGIN = "login";
    static constexpr const char* VIEW_REGISTER = "register";
    static constexpr const char* SEX_BOY = "boy";
    static constexpr const char* SEX_GIRL = "girl";

    // Null when init fails.
    static GuestLayer* create();
    // False when the layout cannot be initialised; nothing is built then.
    bool init() override;

    // Shows the sex the user has now; the other sex's button is the one that sends. init shows the
    // module host's logged-in sex.
    void setIsMale(bool male);

private:
    static void sendChangeSex(const std::string& sex);

    // Not owned: the child list owns them.
    engine::ui::ImageView* mSexText = nullptr;
    engine::ui::Button* mBoyButton = nullptr;
    engine::ui::Button* mGirlButton = nullptr;
};
