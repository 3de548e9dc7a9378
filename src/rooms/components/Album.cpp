/*
 * Builds the living room's album from a holder node that carries the home picture and the button,
 * and animates that holder so that both move together. A new home picture is loaded and then
 * fitted to the frame by scale and skew. News counts go to the base class, which calls back into
 * the start and stop methods here.
 */
#include "rooms/components/Album.h"

#include <engine/FileUtils.h>
#include <engine/ui/ImageView.h>

namespace tivoro {

const std::string Album::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/keting/0/wallpaper/album.png");
const std::string Album::DEFAULT_HOME_PICTURE =
    RoomComponentAssets::asset("default/livingRoom/house_album_home.png");
const engine::Vec2 Album::POSITION{945.0f, 1360.0f};
const engine::Size Album::HOME_PICTURE_FRAME{180.0f, 240.0f};
const float Album::HOME_PICTURE_SKEW_DEGREES = -28.0f;

Album* Album::create() {
    return createComponent<Album>();
}

bool Album::init() {
    if (!engine::Node::init()) {
        return false;
    }
    mHomePicture = engine::ui::ImageView::create(DEFAULT_HOME_PICTURE);
    mHolder = engine::Node::create();
    mHolder->setPosition(POSITION);
    mHolder->addChild(mHomePicture);
    // Added after the home picture, so the album's frame is drawn over it.
    addButton(ButtonSetup(DEFAULT_PICTURE).zoomed(), mHolder);
    addChild(mHolder);
    return true;
}

bool Album::setAttr(const std::string& name, const std::string& value) {
    if (name != ATTR_HOME_PICTURE) {
        return AttentionComponent::setAttr(name, value);
    }
    // Checked before anything is touched, so a missing file leaves the present picture and its
    // visibility as they were.
    if (!engine::FileUtils::getInstance()->isFileExist(value)) {
        return false;
    }
    mHomePicture->setVisible(true);
    mHomePicture->loadTexture(value);
    adaptHomePicture();
    return true;
}

void Album::adaptHomePicture() {
    const engine::Size size = mHomePicture->getContentSize();
    // Both sides are divisors below, so an empty picture is left unfitted.
    if (size.width <= 0 || size.height <= 0) {
        return;
    }
    const float frameWidth = HOME_PICTURE_FRAME.width;
    const float frameHeight = HOME_PICTURE_FRAME.height;
    mHomePicture->setScaleX(frameWidth / size.width);
    mHomePicture->setScaleY(frameHeight / size.height);
    // The slant is multiplied by scaleX / scaleY to allow for uneven scaling. A 360 x 240 picture
    // gets scales 0.5 and 1, so its skew is -28 * 0.5 = -14 degrees.
    mHomePicture->setSkewY(HOME_PICTURE_SKEW_DEGREES * (frameWidth * size.height) /
                           (frameHeight * size.width));
}

void Album::startAnimation() {
    runSway(mHolder);
}

// The rest position must be the one init gave the holder.
void Album::stopAnimation() {
    easeBack(mHolder, POSITION);
}

} // namespace tivoro
