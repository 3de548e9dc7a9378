/*
 * Sets up the gift box button, animates it, and narrows the attributes that reach
 * AttentionComponent to a single one.
 */
#include "rooms/components/GiftBox.h"

namespace tivoro {

const std::string GiftBox::DEFAULT_PICTURE = RoomComponentAssets::asset("default/bedRoom/giftbox.png");
const engine::Vec2 GiftBox::POSITION{370.0f, 1120.0f};
const float GiftBox::JUMP_SECONDS = 1.2f;

GiftBox* GiftBox::create() {
    return createComponent<GiftBox>();
}

bool GiftBox::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).zoomed());
}

bool GiftBox::setAttr(const std::string& name, const std::string& value) {
    // The name is tested first, so another attribute returns false without reaching the base
    // class.
    return name == ATTR_NEW_MESSAGE_NUM && AttentionComponent::setAttr(name, value);
}

void GiftBox::startAnimation() {
    runJump(mButton, JUMP_SECONDS);
}

void GiftBox::stopAnimation() {
    resetAtOnce(mButton, POSITION);
}

} // namespace tivoro
