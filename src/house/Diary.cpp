#include "house/Diary.h"

#include "actors/FigureResourceManager.h"
#include "house/BadgeAnimation.h"

#include <engine/Create.h>

namespace HouseComponent {

const std::string Diary::TYPE = "diary";
const std::string Diary::DEFAULT_PICTURE = "default/house/defaultTheme/Tessaroc/diary/diary.png";

Diary* Diary::create()
{
    return engine::create<Diary>();
}

bool Diary::init()
{
    if (!ComponentSprite::init()) {
        return false;
    }
    setDefaultBackgroundPicPath(FigureResourceManager::ASSET_PREFIX + DEFAULT_PICTURE);
    return true;
}

bool Diary::setAttr(const std::string& name, const std::string& value)
{
    if (name != ATTR_NEW_MESSAGE_NUM) {
        return false;
    }
    BadgeAnimation::applyNewMessageNum(this, mRestPosition, value, BadgeAnimation::jump());
    return true;
}

} // namespace HouseComponent
