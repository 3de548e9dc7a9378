// The town's camera: pan and zoom within the map, keeping my person in view, the actors' drawing order,
// and the short flight to the couple that leads into the chat view.
#include "community/CommunityMap.h"

#include "actors/PersonManager.h"
#include "community/CommunityScenery.h"
#include "community/NeighborNpcManager.h"
#include "community/Npc.h"

#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/TMXTiledMap.h>

#include <algorithm>
#include <cmath>

// Moves and zooms one node, the tile map, whose position and mMapScale decide where each map point
// shows: position plus point times scale. Each frame sorts the actors by depth first, then runs
// either the flight to the chat view or the pull that keeps my person in view, not both, and
// places the bubbles last. Fingers pass through handleSlip and handleScale, which do nothing
// during a flight. Pans and zooms end in clampOrigin, while the flight sets the position directly.
// Once mLeft is set, the frame work stops.
void CommunityMap::update(float dt) {
    if (mLeft) {
        return;
    }
    updatePersonLocalZOrder(dt);
    if (mIsTransitingToChat) {
        updateTransitingToChat(dt);
    } else {
        updateAutoFocusToScreen(dt);
    }
    updateBubble();
}

engine::Vec2 CommunityMap::getMapOrigin() const {
    return mTileMap->getPosition();
}

void CommunityMap::setMapOrigin(const engine::Vec2& origin) {
    mTileMap->setPosition(origin);
    // The clamp may move the map again, so getMapOrigin can afterwards differ from the origin
    // asked for.
    clampOrigin();
}

void CommunityMap::setMapScale(float scale) {
    mMapScale = std::clamp(scale, MIN_MAP_SCALE, MAX_MAP_SCALE);
    mTileMap->setScale(mMapScale);
    // The allowed positions depend on the scale, so a new scale needs a new clamp even though the
    // position was not touched.
    clampOrigin();
}

void CommunityMap::clampOrigin() {
    mTileMap->setPosition(
        CommunityScenery::clampOrigin(mTileMap->getContentSize(), mMapScale, mTileMap->getPosition()));
}

void CommunityMap::mapSlip(const engine::Vec2& delta) {
    mTileMap->setPosition(mTileMap->getPosition() + delta);
    clampOrigin();
}

// Finger pans stop here during a flight, since they would fight its steps. mapSlip has no such
// check.
void CommunityMap::handleSlip(const engine::Vec2& delta) {
    if (mIsTransitingToChat) {
        return;
    }
    mapSlip(delta);
}

void CommunityMap::handleScale(const engine::Vec2& first, const engine::Vec2& second, float factor) {
    // Written as a negated comparison so that NaN is refused along with zero and negative factors.
    if (mIsTransitingToChat || !(factor > 0.0f) || !std::isfinite(factor)) {
        return;
    }
    const engine::Vec2 middle = (first + second) * 0.5f;
    // Taken before the scale changes: this is the map point under the middle of the fingers, and
    // it has to stay there. With origin (0, 0), scale 1, middle (300, 200) and factor 2, it is
    // (300, 200) and the new origin is (300, 200) - (600, 400) = (-300, -200). The clamp may then
    // shift it.
    const engine::Vec2 fixed = screenPosToGLPos(middle);
    mMapScale = std::clamp(mMapScale * factor, MIN_MAP_SCALE, MAX_MAP_SCALE);
    mTileMap->setScale(mMapScale);
    mTileMap->setPosition(middle - fixed * mMapScale);
    clampOrigin();
    // The townsfolk's words keep their size on screen.
    for (Npc* npc : mNpcs) {
        npc->setBubbleScale(MIN_MAP_SCALE / mMapScale);
    }
}

engine::Vec2 CommunityMap::screenPosToGLPos(const engine::Vec2& screenPoint) const {
    return (screenPoint - mTileMap->getPosition()) * (1.0f / mMapScale);
}

void CommunityMap::startCamera() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The scale comes first, because both the origin below and its clamp are worked out with
    // mMapScale.
    setMapScale(MIN_MAP_SCALE);
    const engine::Vec2 mine = me() != nullptr ? me()->getPosition() : gridToPoint(gDoorGrid);
    setMapOrigin(engine::Vec2(visible.width * START_SCREEN_SHARE.x, visible.height * START_SCREEN_SHARE.y) -
                 mine * mMapScale);
}

void CommunityMap::updateAutoFocusToScreen(float /*dt*/) {
    Person* mine = me();
    // With no action running the camera leaves the map alone, so a player can pan away from a
    // person who stands still without being pulled back.
    if (mine == nullptr || mine->getParent() != mTileMap || mine->getNumberOfRunningActions() == 0) {
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 screen = mTileMap->getPosition() + mine->getPosition() * mMapScale;
    engine::Vec2 delta;
    if (screen.x < FOCUS_MARGIN) {
        delta.x = FOCUS_MARGIN - screen.x;
    } else if (screen.x > visible.width - FOCUS_MARGIN) {
        // On a screen 1000 wide the right limit is 800, so a person at 950 gives -150 and the map
        // slides left by that much.
        delta.x = visible.width - FOCUS_MARGIN - screen.x;
    }
    if (screen.y < FOCUS_MARGIN) {
        delta.y = FOCUS_MARGIN - screen.y;
    } else if (screen.y > visible.height - FOCUS_MARGIN) {
        delta.y = visible.height - FOCUS_MARGIN - screen.y;
    }
    if (delta.x != 0.0f || delta.y != 0.0f) {
        // mapSlip clamps, so near the map's edge my person may still stand inside the margin.
        mapSlip(delta);
    }
}

void CommunityMap::updatePersonLocalZOrder(float /*dt*/) {
    for (engine::Node* actor : {static_cast<engine::Node*>(me()), static_cast<engine::Node*>(spouse()),
                                static_cast<engine::Node*>(pet())}) {
        // The actors belong to their managers and may hang under another parent, where this map's
        // depth order has no meaning.
        if (actor != nullptr && actor->getParent() == mTileMap) {
            actor->setLocalZOrder(getSpriteZOrderAtGLPos(actor->getPosition()));
        }
    }
    for (Npc* npc : mNpcs) {
        npc->setLocalZOrder(getSpriteZOrderAtGLPos(npc->getPosition()));
    }
    if (mNeighborNpcs != nullptr) {
        for (Npc* walker : mNeighborNpcs->getWalkers()) {
            walker->setLocalZOrder(getSpriteZOrderAtGLPos(walker->getPosition()));
        }
    }
    // A name tag is a node of its own, so it has to be moved with its actor and hidden whenever
    // the actor is hidden or has no parent.
    const auto follow = [](engine::Node* label, const engine::Node* actor, float below) {
        if (label != nullptr && actor != nullptr) {
            label->setPosition(actor->getPosition() - engine::Vec2(0.0f, below));
            label->setVisible(actor->isVisible() && actor->getParent() != nullptr);
        }
    };
    follow(mMeName, me(), NAME_FONT_SIZE);
    follow(mSpouseName, spouse(), NAME_FONT_SIZE);
}

Person* CommunityMap::focusedPerson() const {
    return mFocusOnMe ? me() : spouse();
}

engine::Vec2 CommunityMap::chatTarget() const {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return mFocusOnMe ? engine::Vec2(visible.width * 5.0f / 6.0f, visible.height / 9.0f)
                      : engine::Vec2(visible.width / 6.0f, visible.height / 9.0f);
}

float CommunityMap::handleTransitToChatMode() {
    doneTaskGuide(TaskSubject::CHAT_WITH_SPOUSE);
    mFocusOnMe = true;
    if (Person* mine = me()) {
        // A walking person would keep moving away from the point the flight is timed for.
        mine->stopAllActions();
        mine->play(Person::STAND);
    }
    return transitToChatMode();
}

float CommunityMap::transitToChatMode() {
    Person* person = focusedPerson();
    if (person == nullptr) {
        return 0.0f;
    }
    mIsTransitingToChat = true;
    const engine::Vec2 target = screenPosToGLPos(chatTarget());
    // At scale 1, a person 100 map units from the target takes 0.2 seconds; 300 units would take
    // 0.6 and is cut to 0.3.
    const float seconds =
        std::min(target.distance(person->getPosition()) / CAMERA_SPEED / mMapScale, MAX_TRANSIT_SECONDS);
    mTransitTotal = seconds;
    mTransitRemaining = seconds;
    mTransitStartScale = mMapScale;
    return seconds;
}

void CommunityMap::updateTransitingToChat(float dt) {
    Person* person = focusedPerson();
    // A zero-length flight has nothing to interpolate.
    if (person == nullptr || mTransitRemaining <= 0.0f || mTransitTotal <= 0.0f) {
        mIsTransitingToChat = false;
        return;
    }
    if (mMapScale < MAX_MAP_SCALE) {
        const engine::Vec2 screen = mTileMap->getPosition() + person->getPosition() * mMapScale;
        // Grows by equal ratios, so the steps multiply up to the full zoom over the whole flight.
        // From scale 1 in 0.3 seconds, each 0.1 second frame multiplies by the cube root of 2.5,
        // about 1.36.
        const float grown = mMapScale * std::pow(MAX_MAP_SCALE / mTransitStartScale, dt / mTransitTotal);
        mMapScale = std::min(grown, MAX_MAP_SCALE);
        mTileMap->setScale(mMapScale);
        // Keeps the person at the same screen point while the map grows, so the offset below is
        // closed by the move alone.
        mTileMap->setPosition(screen - person->getPosition() * mMapScale);
    }
    const engine::Vec2 screen = mTileMap->getPosition() + person->getPosition() * mMapScale;
    const engine::Vec2 offset = chatTarget() - screen;
    if (offset.length() > TRANSIT_ARRIVAL && dt <= mTransitRemaining) {
        // Covers the share of the remaining way that this frame has of the remaining time, which
        // gives an even speed. With 0.3 seconds left and 0.1 second frames, the first moves a
        // third and the second half of what is left.
        mTileMap->setPosition(mTileMap->getPosition() + offset * (dt / mTransitRemaining));
        mTransitRemaining -= dt;
    } else {
        mIsTransitingToChat = false;
    }
}
