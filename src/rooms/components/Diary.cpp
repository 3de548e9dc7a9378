/*
 * Sets up the diary button and animates that button, not the component around it, when attention
 * starts and stops.
 */
#include "rooms/components/Diary.h"

namespace tivoro {

const std::string Diary::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/keting/0/desk/diary.png");
const engine::Vec2 Diary::POSITION{530.0f, 795.0f};
const int Diary::BUTTON_Z = 2;
const float Diary::JUMP_SECONDS = 1.1f;

Diary* Diary::create() {
    return createComponent<Diary>();
}

bool Diary::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).zoomed().atZ(BUTTON_Z));
}

void Diary::startAnimation() {
    runJump(mButton, JUMP_SECONDS);
}

void Diary::stopAnimation() {
    // Eases to the same POSITION that init used, so a jump stopped midway leaves no offset behind.
    easeBack(mButton, POSITION);
}

} // namespace tivoro
