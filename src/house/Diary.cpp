/*
 * Builds the diary's sprite with its packaged default picture and hands each new message count to
 * the shared badge animation.
 */
#include "house/Diary.h"

#include "actors/FigureResourceManager.h"
#include "house/BadgeAnimation.h"

#include <engine/Create.h>

namespace HouseComponent {

Diary* Diary::create() {
    return engine::create<Diary>();
}

bool Diary::init() {
    if (!ComponentSprite::init()) {
        return false;
    }
    setDefaultBackgroundPicPath(std::string(FigureResourceManager::ASSET_PREFIX) + DEFAULT_PICTURE);
    return true;
}

bool Diary::setAttr(const std::string& name, const std::string& value) {
    // False tells the caller that the name is not handled here; the value itself is passed on
    // unchecked.
    if (name != ATTR_NEW_MESSAGE_NUM) {
        return false;
    }
    BadgeAnimation::applyNewMessageNum(this, mRestPosition, value, BadgeAnimation::jump());
    return true;
}

} // namespace HouseComponent
