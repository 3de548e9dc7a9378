/*
 * Shows two buttons on a cloud beside the tapped chair and sends the chosen status to the host.
 * init builds the buttons once and leaves the cloud hidden; each showMenu call then sets pictures
 * and positions anew, so one instance serves both chairs.
 */
#include "rooms/LivingRoomMenu.h"

#include "actors/RoleManager.h"
#include "ui/UiAssets.h"

#include <engine/ui/Button.h>

// Over the left chair the cloud stands right of it, pointing back at it, and the other way round.
const LivingRoomMenu::ChairLayout LivingRoomMenu::LEFT_CHAIR_LAYOUT = {
    &RIGHT_CHAIR_CLOUD, {375, 892}, {125, 245}, {285, 165}};
const LivingRoomMenu::ChairLayout LivingRoomMenu::RIGHT_CHAIR_LAYOUT = {
    &LEFT_CHAIR_CLOUD, {735, 892}, {300, 245}, {140, 165}};

LivingRoomMenu* LivingRoomMenu::create() {
    auto* menu = new LivingRoomMenu();
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    // The caller has to add the menu to a parent to keep it alive beyond the autorelease.
    menu->autorelease();
    return menu;
}

bool LivingRoomMenu::init() {
    if (!engine::ui::ImageView::init()) {
        return false;
    }
    mEatButton = addStatusButton(PersonStatus::EAT);
    mLearnButton = addStatusButton(PersonStatus::READ);
    setVisible(false);
    return true;
}

engine::ui::Button* LivingRoomMenu::addStatusButton(PersonStatus::Status status) {
    auto* button = engine::ui::Button::create();
    // The status is captured by value, so both buttons share this code and differ in what they
    // send.
    button->addClickEventListener([this, status](engine::Ref*) {
        RoleManager::getInstance()->sendMeStatusMessage(PersonStatus(
            status, PersonStatus::PersonDefaultTagLoc, PersonStatus::PersonDefaultActionPointIndex));
        setVisible(false);
    });
    addChild(button);
    return button;
}

void LivingRoomMenu::showMenu(bool isLeftChairClicked) {
    if (mEatButton == nullptr || mLearnButton == nullptr) {
        return;
    }
    const std::string& folder = tivoro::UiAssets::ASSET_FOLDER;
    // Chosen at each opening, so a change of mIsMale shows the next time the cloud opens.
    mEatButton->loadTextureNormal(folder + (mIsMale ? BOY_EAT_BUTTON : GIRL_EAT_BUTTON));
    mLearnButton->loadTextureNormal(folder + (mIsMale ? BOY_LEARN_BUTTON : GIRL_LEARN_BUTTON));
    setVisible(true);
    // The buttons are children of the cloud, so their points count from it: for the left chair the
    // cloud goes to {375, 892} and the eat button to {125, 245} within it.
    const ChairLayout& layout = isLeftChairClicked ? LEFT_CHAIR_LAYOUT : RIGHT_CHAIR_LAYOUT;
    loadTexture(folder + *layout.cloud);
    setPosition(layout.menu);
    mEatButton->setPosition(layout.eat);
    mLearnButton->setPosition(layout.learn);
}
