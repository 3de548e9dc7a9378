/*
 * Shows an animated balloon whose taps are taken by a transparent button beneath it. The host
 * drives it through a single status attribute, which hides the component or shows it with one of
 * two movements.
 */
#include "rooms/components/Balloon.h"

#include "ui/UiAssets.h"

#include <engine/armature/Armature.h>

namespace tivoro {

const ComponentArmature Balloon::ARMATURE =
    ComponentArmature::inFolder("default/livingRoom/activity/", "activity");
const engine::Vec2 Balloon::POSITION{370.0f, 1785.0f};
const engine::Size Balloon::HIT_AREA{180.0f, 180.0f};

Balloon* Balloon::create() {
    return createComponent<Balloon>();
}

bool Balloon::init() {
    if (!initWithButton(
            ButtonSetup(UiAssets::TRANSPARENT).loaded().at(belowStatusBar(POSITION)).covering(HIT_AREA))) {
        return false;
    }
    mBalloonArmature = ARMATURE.create();
    // Copied from the button, which already has the status bar shift, so the picture and its tap
    // area coincide; the button must therefore exist first.
    mBalloonArmature->setPosition(mButton->getPosition());
    addChild(mBalloonArmature);
    return true;
}

bool Balloon::setAttr(const std::string& name, const std::string& value) {
    // Other attributes are refused here and not passed to the base class, so a background picture
    // request does not replace the transparent one.
    if (name != ATTR_STATUS) {
        return false;
    }
    if (value == STATUS_INVISIBLE) {
        setVisible(false);
        return true;
    }
    const char* const* movement = value == STATUS_NORMAL    ? &MOVEMENT_NORMAL
                                  : value == STATUS_SHAKING ? &MOVEMENT_SHAKING
                                                            : nullptr;
    // An unknown status is refused before setVisible, so a hidden balloon stays hidden.
    if (movement == nullptr) {
        return false;
    }
    setVisible(true);
    ComponentArmature::play(mBalloonArmature, *movement);
    return true;
}

} // namespace tivoro
