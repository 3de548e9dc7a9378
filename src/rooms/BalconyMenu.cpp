/*
 * Shows a cloud whose single button serves both sending the pet to its nest and waking it. Each
 * opening goes through showWith, which sets the picture and the tap action together, so the two
 * can't disagree.
 */
#include "rooms/BalconyMenu.h"

#include "actors/RoleManager.h"
#include "ui/UiAssets.h"

#include <engine/ui/Button.h>

const engine::Vec2 BalconyMenu::BUTTON_POSITION{160, 190};

BalconyMenu* BalconyMenu::create() {
    // The object is owned here until autorelease, so a failed init has to delete it.
    auto* menu = new BalconyMenu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool BalconyMenu::init() {
    if (!engine::ui::ImageView::init()) {
        return false;
    }
    loadTexture(std::string(tivoro::UiAssets::ASSET_FOLDER) + CLOUD);
    mButton = engine::ui::Button::create();
    mButton->setPosition(BUTTON_POSITION);
    addChild(mButton);
    closeMenu();
    return true;
}

void BalconyMenu::showSleepMenu() {
    showWith(SLEEP_BUTTON, CatStatus::SLEEP);
}

void BalconyMenu::showWakeupMenu() {
    showWith(WAKEUP_BUTTON, CatStatus::FREE);
}

void BalconyMenu::closeMenu() {
    setVisible(false);
}

void BalconyMenu::showWith(const std::string& picture, CatStatus::Status status) {
    setVisible(true);
    mButton->loadTextureNormal(tivoro::UiAssets::ASSET_FOLDER + picture);
    // The status is captured by value because the tap comes after showWith has returned.
    mButton->addClickEventListener([this, status](engine::Ref*) {
        closeMenu();
        RoleManager::getInstance()->sendCatStatusMessage(CatStatus(status, CatStatus::CatDefaultTagLoc, 0));
    });
}
