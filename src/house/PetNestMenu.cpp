/*
 * Runs a menu with a single button that is reused for two purposes. Both show methods go through
 * showWith, which sets the picture and the click action, and a click ends in chooseCatStatus,
 * which closes the menu and sends the new status.
 */
#include "house/PetNestMenu.h"

#include "actors/RoleManager.h"
#include "rooms/BalconyMenu.h"

#include <engine/Create.h>
#include <engine/ui/Button.h>

const engine::Vec2 PetNestMenu::BUTTON_POSITION{70, 160};

PetNestMenu* PetNestMenu::create() {
    return engine::create<PetNestMenu>();
}

bool PetNestMenu::init() {
    if (!BaseObjectMenu::init()) {
        return false;
    }
    showEndCloud();
    // The empty action is a placeholder until showWith sets one.
    mButton = addButton([] {});
    mButton->setPosition(BUTTON_POSITION);
    return true;
}

void PetNestMenu::showSleepMenu() {
    showWith(BalconyMenu::SLEEP_BUTTON, CatStatus::SLEEP);
}

void PetNestMenu::showWakeupMenu() {
    showWith(BalconyMenu::WAKEUP_BUTTON, CatStatus::FREE);
}

void PetNestMenu::showWith(const std::string& picture, CatStatus::Status status) {
    showMenu();
    mButton->loadTextureNormal(assetFile(picture));
    // The status is captured by value because the click comes after this method has returned.
    mButton->addClickEventListener([this, status](engine::Ref*) { chooseCatStatus(status); });
}

void PetNestMenu::chooseCatStatus(CatStatus::Status status) {
    hideMenu();
    const std::string& tag = status == CatStatus::SLEEP ? mTagLoc : CatStatus::CatDefaultTagLoc;
    RoleManager::getInstance()->sendCatStatusMessage(CatStatus(status, tag, 0));
}
