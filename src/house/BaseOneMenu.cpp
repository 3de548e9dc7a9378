/*
 * Implements the menus that offer a single status. The derived constructors supply the status and
 * both pictures, init makes the button, and showMenu picks the picture and places it.
 */
#include "house/BaseOneMenu.h"

#include "rooms/BedRoomMenu.h"

#include <engine/Create.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <utility>

BaseOneMenu::BaseOneMenu(PersonStatus::Status status, std::string boyPicture, std::string girlPicture)
    : mStatus(status), mBoyPicture(std::move(boyPicture)), mGirlPicture(std::move(girlPicture)) {}

bool BaseOneMenu::init() {
    if (!BaseObjectMenu::init()) {
        return false;
    }
    // The lambda reads mStatus when clicked; the button is the menu's child.
    mButton = addButton([this] { choosePersonStatus(mStatus); });
    return true;
}

void BaseOneMenu::showMenu() {
    BaseObjectMenu::showMenu();
    if (mButton == nullptr) {
        return;
    }
    // The cloud's texture is loaded first because the button's height depends on the cloud's size:
    // a cloud 200 high puts the button at y 105.
    showEndCloud();
    mButton->loadTextureNormal(assetFile(mIsBoy ? mBoyPicture : mGirlPicture));
    mButton->setPosition(BUTTON_X, mBackground->getContentSize().height * 0.5f + BUTTON_RISE);
}

BedMenu::BedMenu()
    : BaseOneMenu(PersonStatus::SLEEP, BedRoomMenu::BOY_SLEEP_BUTTON, BedRoomMenu::GIRL_SLEEP_BUTTON) {}

BedMenu* BedMenu::create() {
    return engine::create<BedMenu>();
}

BathtubMenu::BathtubMenu() : BaseOneMenu(PersonStatus::SHOWER, BOY_SHOWER_BUTTON, GIRL_SHOWER_BUTTON) {}

BathtubMenu* BathtubMenu::create() {
    return engine::create<BathtubMenu>();
}
