/*
 * Builds the sleep cloud by layering one button on another. init gives the cloud its picture and
 * puts the sleep button inside it, then setIsMale sets the place and the button picture together.
 * A tap on the sleep button sends the status through the role manager and hides the cloud at once,
 * without waiting for an answer.
 */
#include "rooms/BedRoomMenu.h"

#include "actors/PersonStatus.h"
#include "actors/RoleManager.h"
#include "ui/UiAssets.h"

const engine::Vec2 BedRoomMenu::BOY_POSITION{836, 1093};
const engine::Vec2 BedRoomMenu::GIRL_POSITION{650, 1189};
const engine::Vec2 BedRoomMenu::SLEEP_BUTTON_POSITION{170, 180};

BedRoomMenu* BedRoomMenu::create() {
    auto* menu = new BedRoomMenu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool BedRoomMenu::init() {
    if (!engine::ui::Button::init()) {
        return false;
    }
    const std::string& folder = tivoro::UiAssets::ASSET_FOLDER;
    loadTextureNormal(folder + CLOUD);
    setPosition(BOY_POSITION);
    mSleepButton = engine::ui::Button::create(folder + BOY_SLEEP_BUTTON);
    mSleepButton->setPosition(SLEEP_BUTTON_POSITION);
    mSleepButton->addClickEventListener([this](engine::Ref*) {
        RoleManager::getInstance()->sendMeStatusMessage(
            PersonStatus(PersonStatus::SLEEP, PersonStatus::PersonDefaultTagLoc,
                         PersonStatus::PersonDefaultActionPointIndex));
        setVisible(false);
    });
    addChild(mSleepButton);
    // Comes after the button is created, because setIsMale skips the picture while mSleepButton is
    // null.
    setIsMale(true);
    setVisible(false);
    return true;
}

void BedRoomMenu::setIsMale(bool isMale) {
    mIsMale = isMale;
    setPosition(isMale ? BOY_POSITION : GIRL_POSITION);
    // With no button yet, just the flag and the position change.
    if (mSleepButton != nullptr) {
        mSleepButton->loadTextureNormal(std::string(tivoro::UiAssets::ASSET_FOLDER) +
                                        (isMale ? BOY_SLEEP_BUTTON : GIRL_SLEEP_BUTTON));
    }
}
