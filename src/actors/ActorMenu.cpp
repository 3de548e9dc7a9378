/*
 * Keeps a menu list beside an actor and hides it once the actor's position changes. At init the
 * list is created hidden and the actor's point recorded; each frame then compares that point with
 * the current one. Derived menus can replace both the comparison and the reaction.
 */
#include "actors/ActorMenu.h"

#include "actors/FigureResourceManager.h"
#include "actors/MenuList.h"

bool ActorMenu::init() {
    if (!engine::Node::init()) {
        return false;
    }
    mMenuList = tivoro::MenuList::createHiddenIn(this);
    if (mMenuList == nullptr) {
        return false;
    }
    // Recorded before updates begin, so the first frame does not take the actor's starting place
    // for a move.
    followActor();
    scheduleUpdate();
    return true;
}

void ActorMenu::update(float) {
    const engine::Vec2 point = getActorPoint();
    if (hasMoved(mLastActorPoint, point)) {
        onActorMoved();
        // Advances only on a counted move, so small steps that an overriding hasMoved tolerates
        // still add up.
        mLastActorPoint = point;
    }
}

bool ActorMenu::hasMoved(const engine::Vec2& from, const engine::Vec2& to) const {
    return !to.equals(from);
}

void ActorMenu::onActorMoved() {
    hideList();
}

bool ActorMenu::isMenuOpened() const {
    return mMenuList->isVisible();
}

void ActorMenu::hideList() {
    mMenuList->setVisible(false);
}

float ActorMenu::prepareList(const engine::Vec2& point) {
    setPosition(point);
    return mMenuList->prepareForShow(getScaleX());
}

void ActorMenu::openCloudBeside(const engine::Vec2& point, const std::string& rightCloud,
                                const std::string& leftCloud, float rightX, float leftX, float y) {
    const float sign = prepareList(point);
    if (isLeftOfReferenceLine(point)) {
        mMenuList->setBackgroundWithPath(cloudFile(rightCloud));
        mMenuList->setPosition(sign * rightX, y);
    } else {
        mMenuList->setBackgroundWithPath(cloudFile(leftCloud));
        mMenuList->setPosition(sign * leftX, y);
    }
}

std::string ActorMenu::cloudFile(const std::string& name) {
    return std::string(FigureResourceManager::ASSET_PREFIX) + CLOUD_FOLDER + name;
}
