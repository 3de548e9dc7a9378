/*
 * Keeps a transparent button for taps and, beneath it, one named child that is the visible screen.
 * Each news count replaces that child with a still picture or a playing armature.
 */
#include "rooms/components/Television.h"

#include "ui/UiAssets.h"

#include <engine/armature/Armature.h>
#include <engine/ui/ImageView.h>

namespace tivoro {

const std::string Television::DEFAULT_PICTURE =
    RoomComponentAssets::asset("default/livingRoom/TVAnimation.png");
const ComponentArmature Television::ARMATURE =
    ComponentArmature::inFolder("default/livingRoom/TVAnimation/", "TVAnimation");
const engine::Vec2 Television::POSITION{420.0f, 1030.0f};
const engine::Size Television::HIT_AREA{300.0f, 200.0f};
const int Television::BUTTON_Z = 1;

Television* Television::create() {
    return createComponent<Television>();
}

bool Television::init() {
    if (!initWithButton(ButtonSetup(DEFAULT_PICTURE)
                            .showing(UiAssets::TRANSPARENT)
                            .at(POSITION)
                            .covering(HIT_AREA)
                            .atZ(BUTTON_Z))) {
        return false;
    }
    // Puts up the first still screen. It has to follow initWithButton(), since setAttr() reads the
    // button's position.
    setAttr(ATTR_NEW_MESSAGE_NUM, NO_NEW_MESSAGE);
    return true;
}

bool Television::setAttr(const std::string& name, const std::string& value) {
    if (name != ATTR_NEW_MESSAGE_NUM) {
        return RoomComponent::setAttr(name, value);
    }
    // Removing the previous screen first keeps a single child under this name; otherwise repeated
    // counts would pile up screens.
    if (engine::Node* old = getChildByName(TV_NODE_NAME)) {
        removeChild(old);
    }
    engine::Node* screen = nullptr;
    if (value == NO_NEW_MESSAGE) {
        screen = engine::ui::ImageView::create(DEFAULT_PICTURE);
    } else {
        auto* armature = ARMATURE.create();
        ComponentArmature::play(armature, MOVEMENT_PLAY);
        screen = armature;
    }
    screen->setPosition(mButton->getPosition());
    // Z-order 0 keeps the screen below the button, which has BUTTON_Z 1.
    addChild(screen, 0, TV_NODE_NAME);
    return true;
}

} // namespace tivoro
