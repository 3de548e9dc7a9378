/*
 * Drives the four-button chair menu from one table. Init walks CHOICES to make the buttons, and
 * showMenu walks it again for pictures and positions, so a changed entry affects both.
 */
#include "house/ChairMenu.h"

#include "rooms/LivingRoomMenu.h"

#include <engine/Create.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

const engine::Vec2 ChairMenu::CLOUD_ANCHOR{0.75f, 0.0f};

// Each entry names its button by member pointer, so one static table serves every menu instance.
// Positions are in the menu's own space, where a negative x lies left of its origin.
const std::array<ChairMenu::Choice, 4> ChairMenu::CHOICES = {{
    {&ChairMenu::mEatButton,
     PersonStatus::EAT,
     &LivingRoomMenu::BOY_EAT_BUTTON,
     &LivingRoomMenu::GIRL_EAT_BUTTON,
     {-30, 305}},
    {&ChairMenu::mLearnButton,
     PersonStatus::READ,
     &LivingRoomMenu::BOY_LEARN_BUTTON,
     &LivingRoomMenu::GIRL_LEARN_BUTTON,
     {-235, 305}},
    {&ChairMenu::mWorkButton, PersonStatus::WORK, &BOY_WORK_BUTTON, &GIRL_WORK_BUTTON, {-225, 190}},
    {&ChairMenu::mEntertainmentButton,
     PersonStatus::ENTERTAINMENT,
     &BOY_ENTERTAINMENT_BUTTON,
     &GIRL_ENTERTAINMENT_BUTTON,
     {-35, 190}},
}};

ChairMenu* ChairMenu::create() {
    return engine::create<ChairMenu>();
}

bool ChairMenu::init() {
    if (!BaseObjectMenu::init()) {
        return false;
    }
    for (const Choice& choice : CHOICES) {
        // The lambda gets its own copy of the status and does not depend on the loop's reference.
        const PersonStatus::Status status = choice.status;
        this->*choice.button = addButton([this, status] { choosePersonStatus(status); });
    }
    return true;
}

void ChairMenu::showMenu() {
    BaseObjectMenu::showMenu();
    if (mEatButton == nullptr || mLearnButton == nullptr) {
        return;
    }
    mBackground->setAnchorPoint(CLOUD_ANCHOR);
    mBackground->loadTexture(assetFile(LivingRoomMenu::LEFT_CHAIR_CLOUD));
    // Only the cloud grows: the buttons are children of the menu, not of the cloud, and keep their
    // size.
    mBackground->setScale(CLOUD_SCALE);
    for (const Choice& choice : CHOICES) {
        engine::ui::Button* button = this->*choice.button;
        button->loadTextureNormal(assetFile(mIsBoy ? *choice.boyPicture : *choice.girlPicture));
        button->setPosition(choice.position);
    }
}
