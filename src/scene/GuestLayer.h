#pragma once

#include <engine/ui/Layout.h>

#include <string>

namespace engine::ui {
class Button;
class ImageView;
}

// The strip shown at the bottom of the rooms and the community to a guest user: log in,
// register, and the user's sex. Its clicks only send messages to module "guest".
class GuestLayer : public engine::ui::Layout {
public:
    static const std::string MODULE_NAME;
    static const std::string OPERATION_TRANSITION;
    static const std::string OPERATION_CHANGE_SEX;
    static const std::string KEY_TO_VIEW;
    static const std::string KEY_SEX;
    static const std::string VIEW_LOGIN;
    static const std::string VIEW_REGISTER;
    static const std::string SEX_BOY;
    static const std::string SEX_GIRL;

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
