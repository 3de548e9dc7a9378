/*
 * Turns a ButtonSetup into a configured engine button for two kinds of component. RoomComponent is
 * a node that creates the button as a child, while ButtonComponent is the button itself. Both
 * record the default picture and set mButton, then share applyButtonSetup().
 */
#include "rooms/components/RoomComponent.h"

#include "common/StatusBar.h"
#include "ui/NodeScaling.h"

namespace tivoro {

// The chained steps change this setup and return a reference to it, so a chain begun on a
// temporary must be used within the same expression.
ButtonSetup& ButtonSetup::loaded() {
    loadDefault = true;
    return *this;
}

ButtonSetup& ButtonSetup::showing(std::string file) {
    picture = std::move(file);
    return *this;
}

ButtonSetup& ButtonSetup::at(const engine::Vec2& point) {
    position = point;
    return *this;
}

ButtonSetup& ButtonSetup::anchoredAt(const engine::Vec2& point) {
    anchor = point;
    return *this;
}

ButtonSetup& ButtonSetup::zoomed(float zoomScale) {
    zoom = zoomScale;
    return *this;
}

ButtonSetup& ButtonSetup::offUntilListener() {
    touch = Touch::OFF_UNTIL_LISTENER;
    return *this;
}

ButtonSetup& ButtonSetup::neverTouched() {
    touch = Touch::NEVER;
    return *this;
}

ButtonSetup& ButtonSetup::scaledBy(float factor) {
    scale = factor;
    return *this;
}

ButtonSetup& ButtonSetup::covering(const engine::Size& area) {
    hitArea = area;
    return *this;
}

ButtonSetup& ButtonSetup::atZ(int order) {
    z = order;
    return *this;
}

std::string RoomComponentAssets::asset(const std::string& path) {
    return ASSET_FOLDER + path;
}

void applyButtonSetup(engine::ui::Button* button, const ButtonSetup& setup) {
    // An explicit picture wins over the default one; with neither, the button stays empty.
    if (!setup.picture.empty()) {
        button->loadTextureNormal(setup.picture);
    } else if (setup.loadDefault) {
        button->loadTextureNormal(setup.defaultPicture);
    }
    button->setPosition(setup.position);
    if (setup.anchor) {
        button->setAnchorPoint(*setup.anchor);
    }
    if (setup.zoom) {
        button->setZoomScale(*setup.zoom);
    }
    switch (setup.touch) {
    case ButtonSetup::Touch::OFF_UNTIL_LISTENER:
        button->setEnabled(false);
        break;
    case ButtonSetup::Touch::NEVER:
        button->setTouchEnabled(false);
        break;
    case ButtonSetup::Touch::ENGINE_DEFAULT:
        break;
    }
    if (setup.scale != 1.0f) {
        button->setScale(setup.scale);
    }
    // Comes after the picture is loaded, because the scale is worked out from the picture's size.
    if (setup.hitArea) {
        scaleToSize(button, *setup.hitArea);
    }
    // Needed for a ButtonComponent, which is not passed through addButton() and its addChild()
    // call.
    button->setLocalZOrder(setup.z);
}

engine::ui::Button* RoomComponent::addButton(const ButtonSetup& setup, engine::Node* parent) {
    // Recorded even when the button shows something else, so a component can return to it later,
    // as Task does.
    mDefaultBackgroundPicture = setup.defaultPicture;
    mButton = engine::ui::Button::create();
    applyButtonSetup(mButton, setup);
    (parent != nullptr ? parent : this)->addChild(mButton, setup.z);
    return mButton;
}

bool RoomComponent::initWithButton(const ButtonSetup& setup) {
    if (!engine::Node::init()) {
        return false;
    }
    addButton(setup);
    return true;
}

engine::Vec2 RoomComponent::belowStatusBar(const engine::Vec2& point) {
    // With an offset of 60, a point at y 1800 moves down to 1740; x is unchanged.
    return {point.x, point.y - static_cast<float>(getPixelNumY_statusbarIncludedInView())};
}

bool ButtonComponent::initAsButton(const ButtonSetup& setup) {
    if (!engine::ui::Button::init()) {
        return false;
    }
    mDefaultBackgroundPicture = setup.defaultPicture;
    // Code that works through mButton thus reaches this widget, and no child button is created.
    mButton = this;
    applyButtonSetup(this, setup);
    return true;
}

} // namespace tivoro
