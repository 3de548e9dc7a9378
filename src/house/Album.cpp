/*
 * Lays a home picture and a cover over a house component's background, with the cover repeating
 * the background's picture. Attributes reach setAttr() by name: one drives the new-message badge,
 * the other loads a home picture that adaptHomePicture() then fits to a fixed frame. A change of
 * background updates the cover and centres the home picture again.
 */
#include "house/Album.h"

#include "actors/FigureResourceManager.h"
#include "house/BadgeAnimation.h"

#include <engine/Create.h>
#include <engine/FileUtils.h>
#include <engine/ui/ImageView.h>

namespace HouseComponent {

Album* Album::create() {
    return engine::create<Album>();
}

bool Album::init() {
    if (!ComponentSprite::init()) {
        return false;
    }
    setDefaultBackgroundPicPath(std::string(FigureResourceManager::ASSET_PREFIX) + DEFAULT_PICTURE);
    const engine::Size size = getContentSize();
    mHomePicture =
        engine::ui::ImageView::create(std::string(FigureResourceManager::ASSET_PREFIX) + HOME_PICTURE);
    mHomePicture->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    mHomePicture->setPosition(size.width / 2.0f, size.height / 2.0f);
    addChild(mHomePicture, HOME_PICTURE_Z_ORDER);
    mCover = engine::Sprite::create();
    mCover->setAnchorPoint(engine::Vec2::ZERO);
    mCover->setPosition(engine::Vec2::ZERO);
    addChild(mCover, COVER_Z_ORDER);
    return true;
}

bool Album::setAttr(const std::string& name, const std::string& value) {
    if (name == ATTR_NEW_MESSAGE_NUM) {
        BadgeAnimation::applyNewMessageNum(this, mRestPosition, value, BadgeAnimation::slide(SHAKE_DISTANCE));
        return true;
    }
    if (name == ATTR_HOME_PICTURE) {
        // An empty path or a missing file is turned down before anything changes, so the picture
        // shown so far stays.
        if (value.empty() || !engine::FileUtils::getInstance()->isFileExist(value)) {
            return false;
        }
        mHomePicture->setVisible(true);
        mHomePicture->loadTexture(value);
        // Must follow loadTexture(), since the fit is worked out from the new picture's size.
        adaptHomePicture();
        return true;
    }
    return false;
}

// The base class goes first because its result decides whether the cover takes the new path or the
// default one. The size is read after that, so the picture is centred on the current background.
bool Album::setBackgroundPic(const std::string& path) {
    const bool exists = ComponentSprite::setBackgroundPic(path);
    mCover->setTexture(exists ? path : mDefaultBackgroundPicPath);
    const engine::Size size = getContentSize();
    mHomePicture->setPosition(size.width / 2.0f, size.height / 2.0f);
    return exists;
}

void Album::adaptHomePicture() {
    const engine::Size size = mHomePicture->getContentSize();
    // Written as a negated test so that a NaN side is caught along with zero and negative ones
    // before the divisions below.
    if (!(size.width > 0.0f && size.height > 0.0f)) {
        return;
    }
    mHomePicture->setScale(HOME_PICTURE_WIDTH / size.width, HOME_PICTURE_HEIGHT / size.height);
    // This equals HOME_PICTURE_SKEW times the x scale over the y scale: a picture scaled by 0.5
    // and 0.25 gets twice the constant, an evenly scaled one gets it unchanged.
    mHomePicture->setSkewY(size.height * HOME_PICTURE_WIDTH * HOME_PICTURE_SKEW /
                           (size.width * HOME_PICTURE_HEIGHT));
}

} // namespace HouseComponent
