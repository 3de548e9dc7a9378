/*
 * Builds the ring and the buttons around the selected object, as two named children of its main
 * sprite, and takes them down again by those names. The buttons lead back into the map: sure ends
 * the selection, cancel removes the object, flip mirrors it. Because the children inherit the
 * sprite's mirroring, a flipped object needs its buttons mirrored and swapped in advance, and
 * mirrorControlLayer() repeats that for a circle already shown.
 */
#include "house/DressMap.h"

#include "actors/FigureResourceManager.h"

#include <engine/ClippingNode.h>
#include <engine/DrawNode.h>
#include <engine/Layer.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float MIN_CIRCLE_RADIUS = 150.0f;
constexpr float CIRCLE_ALPHA_THRESHOLD = 0.5f;
constexpr float BUTTON_SCALE = 0.6f;
constexpr float SURE_ZOOM_SCALE = 0.05f;

std::string asset(const std::string& name) {
    return FigureResourceManager::ASSET_PREFIX + name;
}

engine::ui::Button* makeButton(const std::string& name, const std::string& picture,
                               const engine::Vec2& position) {
    engine::ui::Button* button = engine::ui::Button::create(asset(picture));
    button->setName(name);
    button->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    button->setPosition(position);
    button->setScale(BUTTON_SCALE);
    return button;
}

// Flips the sign instead of setting a value, so a second call undoes the first. Null is accepted
// because the flip button exists on floor objects only.
void negateScaleX(engine::Node* node) {
    if (node != nullptr) {
        node->setScaleX(-node->getScaleX());
    }
}

} // namespace

void DressMap::showHouseObjectCircle(HouseObject* object) {
    engine::Node* node = object->getMainSprite();
    engine::Size size = node->getContentSize();
    const engine::Size circleSize = object->getSelectedCircleSize();
    // A circle size of 0 x 0 means none is given, and the sprite's content size stays; one side
    // other than 0 is enough to replace it.
    if (circleSize.width != 0.0f || circleSize.height != 0.0f) {
        size = circleSize;
    }
    engine::Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    const engine::Vec2 given =
        object->getFlippingX() ? object->getSelectedCircleFlippedCenter() : object->getSelectedCircleCenter();
    // As with the size, (0, 0) stands for no given centre and keeps the middle.
    if (given.x != 0.0f || given.y != 0.0f) {
        centre = given;
    }
    // Half the diagonal, so that the circle goes round the corners: 300 x 400 gives 250, while 60
    // x 80 gives 50 and is raised to 150.
    const float radius = std::max(std::hypot(size.width, size.height) / 2.0f, MIN_CIRCLE_RADIUS);

    // A white ring: the dot shows everywhere but inside the stencil's circle.
    engine::Sprite* stencil = engine::Sprite::create(asset(BIG_CIRCLE_PICTURE));
    stencil->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    stencil->setPosition(centre);
    // One unit less than the dot's diameter leaves the thin ring: radius 250 and a picture 400
    // wide give 499 / 400. The test avoids dividing by zero.
    if (const float width = stencil->getContentSize().width; width > 0.0f) {
        stencil->setScale((2.0f * radius - 1.0f) / width);
    }
    engine::ClippingNode* circle = engine::ClippingNode::create(stencil);
    circle->setInverted(true);
    circle->setAlphaThreshold(CIRCLE_ALPHA_THRESHOLD);
    circle->setName(HouseObject::CIRCLE_VIEW);
    engine::DrawNode* dot = engine::DrawNode::create();
    dot->drawDot(centre, radius, engine::Color4F(1.0f, 1.0f, 1.0f, 1.0f));
    circle->addChild(dot);

    engine::Layer* control = engine::Layer::create();
    control->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    control->setName(HouseObject::CONTROL_LAYER);
    engine::ui::Button* cancel =
        makeButton(CONTROL_LAYER_CANCEL_BUTTON, CANCEL_BUTTON_PICTURE, centre + engine::Vec2(-radius, 0.0f));
    cancel->addClickEventListener([this, object](engine::Ref*) { onCircleCancel(object); });
    engine::ui::Button* sure =
        makeButton(CONTROL_LAYER_SURE_BUTTON, SURE_BUTTON_PICTURE, centre + engine::Vec2(radius, 0.0f));
    sure->addClickEventListener([this](engine::Ref*) { deselectObject(); });
    engine::ui::ImageView* move = engine::ui::ImageView::create(asset(MOVE_BUTTON_PICTURE));
    move->setName(CONTROL_LAYER_MOVE_BUTTON);
    move->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    move->setPosition(centre + engine::Vec2(0.0f, -radius));
    move->setScale(BUTTON_SCALE);
    // The picture takes no touches of its own, so a drag that starts on it stays with the
    // decorating module, which drives the map.
    move->setTouchEnabled(false);
    control->addChild(cancel);
    control->addChild(sure);
    control->addChild(move);
    if (object->getLandType() == HouseItem::LAND_FLOOR) {
        engine::ui::Button* flip =
            makeButton(CONTROL_LAYER_FLIP_BUTTON, FLIP_BUTTON_PICTURE, centre + engine::Vec2(0.0f, radius));
        flip->addClickEventListener([this, object](engine::Ref*) {
            if (containsObject(object)) {
                flipHouseObject(object);
            }
        });
        // Mirrored in advance to cancel the node's mirror; it sits straight above the centre and
        // needs no swap.
        if (object->getFlippingX()) {
            flip->setScaleX(-BUTTON_SCALE);
        }
        control->addChild(flip);
    }
    if (object->getFlippingX()) {
        // The node's mirror would show these reversed and swapped.
        negateScaleX(move);
        negateScaleX(sure);
        negateScaleX(cancel);
        // With the centre at x = 100 and a radius of 150, cancel stands at -50 and sure at 250.
        // They trade places here, and the node's mirror shows cancel on the left again.
        const engine::Vec2 surePosition = sure->getPosition();
        sure->setPosition(cancel->getPosition());
        cancel->setPosition(surePosition);
    }
    // For an armature both layers move together by half the size plus the base point, which keeps
    // the buttons on the ring.
    if (object->isArmature()) {
        const engine::Vec2 place =
            engine::Vec2(size.width / 2.0f, size.height / 2.0f) + object->getBasePoint();
        circle->setPosition(place);
        control->setPosition(place);
    }
    node->addChild(circle, CIRCLE_Z_ORDER);
    node->addChild(control, CONTROL_Z_ORDER);
}

void DressMap::dismissHouseObjectCircle(HouseObject* object) {
    engine::Node* node = object->getMainSprite();
    for (const char* const* name : {&HouseObject::CIRCLE_VIEW, &HouseObject::CONTROL_LAYER}) {
        // A missing child is skipped, so the call does nothing when no circle is shown.
        if (engine::Node* child = node->getChildByName(*name)) {
            child->removeFromParent();
        }
    }
}

// Works relative to the present state, so it must run exactly once for each flip; without a circle
// it does nothing.
void DressMap::mirrorControlLayer(const HouseObject& object) {
    engine::Node* control = object.getMainSprite()->getChildByName(HouseObject::CONTROL_LAYER);
    if (control == nullptr) {
        return;
    }
    negateScaleX(control->getChildByName(CONTROL_LAYER_FLIP_BUTTON));
    negateScaleX(control->getChildByName(CONTROL_LAYER_MOVE_BUTTON));
    engine::Node* sure = control->getChildByName(CONTROL_LAYER_SURE_BUTTON);
    engine::Node* cancel = control->getChildByName(CONTROL_LAYER_CANCEL_BUTTON);
    if (sure != nullptr && cancel != nullptr) {
        const engine::Vec2 surePosition = sure->getPosition();
        sure->setPosition(cancel->getPosition());
        cancel->setPosition(surePosition);
        negateScaleX(sure);
        negateScaleX(cancel);
    }
}

void DressMap::setHouseObjectCircleSureBtnEnable(HouseObject* object, bool enabled) {
    engine::Node* control = object->getMainSprite()->getChildByName(HouseObject::CONTROL_LAYER);
    auto* sure = control == nullptr ? nullptr
                                    : control->getChildByName<engine::ui::Button*>(CONTROL_LAYER_SURE_BUTTON);
    if (sure == nullptr) {
        return;
    }
    sure->loadTextureNormal(asset(enabled ? SURE_BUTTON_PICTURE : SURE_BUTTON_DISABLE_PICTURE));
    // Disabling changes the picture, the zoom and the listener, not the widget's own enabled
    // state.
    sure->setZoomScale(enabled ? SURE_ZOOM_SCALE : 0.0f);
    if (mSettings.switchesSurePressAction) {
        sure->setPressedActionEnabled(enabled);
    }
    if (enabled) {
        sure->addClickEventListener([this](engine::Ref*) { deselectObject(); });
    } else {
        // Takes the place of the listener that ends the selection, so a tap on the greyed button
        // has no effect.
        sure->addClickEventListener([](engine::Ref*) {});
    }
}

void DressMap::onCircleCancel(HouseObject* object) {
    // The button holds a plain pointer, so the object is looked up in the list before it is used.
    // The grids go either way.
    if (containsObject(object)) {
        removeHouseObject(object);
    }
    dismissGrids();
}
