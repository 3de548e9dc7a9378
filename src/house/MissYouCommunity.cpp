/*
 * Shows the entrance through an armature child, while the sprite's own texture stays transparent.
 * init builds the child and starts its normal movement; setAttr later switches the movement and
 * keeps the news flag that hasNews returns.
 */
#include "house/MissYouCommunity.h"

#include "actors/FigureResourceManager.h"
#include "house/HouseArmature.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/armature/Armature.h>

namespace HouseComponent {

MissYouCommunity* MissYouCommunity::create() {
    return engine::create<MissYouCommunity>();
}

bool MissYouCommunity::init() {
    if (!ComponentSprite::init()) {
        return false;
    }
    setTexture(tivoro::UiAssets::TRANSPARENT);
    const std::string prefix =
        std::string(FigureResourceManager::ASSET_PREFIX) + ARMATURE_FOLDER + ARMATURE_NAME;
    mEntrance =
        HouseArmature::create(prefix + HouseArmature::PICTURE_SUFFIX, prefix + HouseArmature::PLIST_SUFFIX,
                              prefix + HouseArmature::ARMATURE_SUFFIX, ARMATURE_NAME);
    // A missing armature doesn't fail init: the component exists without a picture and still keeps
    // track of news, which is why setAttr checks for null as well.
    if (mEntrance != nullptr) {
        mEntrance->setScale(ARMATURE_SCALE);
        mEntrance->setPosition(ARMATURE_X, ARMATURE_Y);
        mEntrance->getAnimation()->play(NORMAL_MOVEMENT);
        addChild(mEntrance);
    }
    mHasNews = false;
    return true;
}

bool MissYouCommunity::setAttr(const std::string& name, const std::string& value) {
    if (name != ATTR_NEW_MESSAGE_NUM) {
        return false;
    }
    // Every value other than NO_NEW_MESSAGE counts as news, whether it is a number or not.
    mHasNews = value != NO_NEW_MESSAGE;
    if (mEntrance != nullptr) {
        mEntrance->getAnimation()->play(mHasNews ? NEWS_MOVEMENT : NORMAL_MOVEMENT);
    }
    return true;
}

} // namespace HouseComponent
