#pragma once

#include "house/BaseObjectMenu.h"

#include <string>

// An item menu with one button on the end cloud, asking for one person status at the item. Frame thread
// only.
class BaseOneMenu : public BaseObjectMenu {
public:
    bool init() override;
    // Lays out the cloud and the button for mIsBoy; only the visibility without a button.
    void showMenu() override;

    engine::ui::Button* getButton() const { return mButton; }
    PersonStatus::Status getStatus() const { return mStatus; }

protected:
    // Pictures relative to the asset folder.
    BaseOneMenu(PersonStatus::Status status, std::string boyPicture, std::string girlPicture);

    // A child; null before init.
    engine::ui::Button* mButton = nullptr;
    PersonStatus::Status mStatus;
    std::string mBoyPicture;
    std::string mGirlPicture;

private:
    static constexpr float BUTTON_X = 65.0f;
    // The button sits this far above the cloud's middle.
    static constexpr float BUTTON_RISE = 5.0f;
};

// The bed's menu: sleep there (status 9).
class BedMenu : public BaseOneMenu {
public:
    // Null when initialisation fails; autoreleased.
    static BedMenu* create();

protected:
    friend class engine::Creation;
    BedMenu();
};

// The bathtub's menu: shower there (status 13).
class BathtubMenu : public BaseOneMenu {
public:
    static constexpr const char* BOY_SHOWER_BUTTON = "person/menu/boyShowerButton.png";
    static constexpr const char* GIRL_SHOWER_BUTTON = "person/menu/girlShowerButton.png";

    // Null when initialisation fails; autoreleased.
    static BathtubMenu* create();

protected:
    friend class engine::Creation;
    BathtubMenu();
};
