/*
 * Makes a sprite with one fixed default picture and turns the new message attribute into a jumping
 * badge animation.
 */
#include "house/Giftbox.h"

#include "actors/FigureResourceManager.h"
#include "house/BadgeAnimation.h"

#include <engine/Create.h>

namespace HouseComponent {

Giftbox* Giftbox::create() {
    return engine::create<Giftbox>();
}

bool Giftbox::init() {
    if (!ComponentSprite::init()) {
        return false;
    }
    const std::string picture = std::string(FigureResourceManager::ASSET_PREFIX) + DEFAULT_PICTURE;
    setDefaultBackgroundPicPath(picture);
    setBackgroundPic(picture);
    return true;
}

bool Giftbox::setAttr(const std::string& name, const std::string& value) {
    // False tells the caller that the name was refused; HouseComponent::applyAttrsToItems stops at
    // the first such answer.
    if (name != ATTR_NEW_MESSAGE_NUM) {
        return false;
    }
    BadgeAnimation::applyNewMessageNum(this, mRestPosition, value, BadgeAnimation::jump());
    return true;
}

} // namespace HouseComponent
