/*
 * Shows an actor's menu as a node that can be hidden, with a background that takes taps by pixel
 * and buttons the caller supplies. prepareForShow empties the list, so background and buttons have
 * to be added after it at each opening.
 */
#include "actors/MenuList.h"

#include "common/NodeUtils.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerTouchOneByOne.h>
#include <engine/Touch.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <cmath>

namespace tivoro {

MenuList* MenuList::create() {
    return engine::create<MenuList>();
}

MenuList* MenuList::createHiddenIn(engine::Node* menu) {
    MenuList* list = create();
    if (list != nullptr) {
        list->setVisible(false);
        menu->addChild(list);
    }
    return list;
}

bool MenuList::init() {
    if (!engine::Node::init()) {
        return false;
    }
    mBackgroundPath.clear();
    mBackgroundNode = nullptr;
    mTouchListener = nullptr;
    return true;
}

void MenuList::setBackgroundWithPath(const std::string& path) {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The old listener goes first: its closure reads mBackgroundNode through this object, so if it
    // stayed registered two listeners would test the new picture.
    if (mTouchListener != nullptr) {
        dispatcher->removeEventListener(mTouchListener);
        mTouchListener = nullptr;
    }
    mBackgroundPath = path;
    mBackgroundNode = engine::ui::ImageView::create(path);
    mBackgroundNode->setEnabled(true);
    addChild(mBackgroundNode.get());

    mTouchListener = engine::EventListenerTouchOneByOne::create();
    mTouchListener->setSwallowTouches(true);
    mTouchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        const engine::Vec2 point = touch->getLocation();
        // The pixel lookup runs last, only for a visible list and a point inside the picture. A
        // false answer lets the tap go on to other listeners.
        return isVisible() && isWorldPointInNode(mBackgroundNode.get(), point) &&
               tivoro::getOpacity(mBackgroundNode.get(), point, mBackgroundPath) != 0;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(mTouchListener, this);
}

void MenuList::addActionButton(engine::ui::Button* button) {
    addChild(button);
}

float MenuList::prepareForShow(float menuScaleX) {
    const float sign = menuScaleX < 0.0f ? -1.0f : 1.0f;
    // The absolute value drops the old sign, so -0.5 with sign -1 gives -0.5 again.
    setScaleX(std::fabs(getScaleX()) * sign);
    removeAllChildren();
    setVisible(true);
    return sign;
}

} // namespace tivoro
