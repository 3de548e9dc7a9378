// The live map and the chat view: the camera move towards the chat view's place for my avatar, the
// actors lent to the chat view and taken back; and the guide's task arrows.
#include "house/LiveHouseMap.h"

#include "actors/Cat.h"
#include "actors/Person.h"
#include "rooms/GuideManager.h"
#include "rooms/GuideWidgets.h"

#include <engine/Director.h>

#include <algorithm>
#include <cmath>

float LiveHouseMap::handleTransitToChatMode() {
    doneTaskGuide(TaskSubject::CHAT_WITH_SPOUSE);
    if (Person* mine = me()) {
        // Ends any running move, so the camera approaches an avatar that stands still.
        mine->stopAllActions();
        mine->play(Person::STAND);
    }
    return transitToChatMode();
}

// The result is in screen points, so callers convert it to the map layer first. A visible size of
// 1200 x 900 gives (1000, 100).
engine::Vec2 LiveHouseMap::chatTarget() const {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    return {visible.width * CHAT_TARGET_X_SHARE, visible.height * CHAT_TARGET_Y_SHARE};
}

// Only sets up the move; updateTransitingToChat carries it out frame by frame. A distance of 100
// at scale 2 takes 100 / 500 / 2 = 0.1 seconds, and 300 at scale 1 would take 0.6 but is capped at
// 0.3. Without my avatar the duration is 0 and the next update ends the transit.
float LiveHouseMap::transitToChatMode() {
    mIsTransitingToChat = true;
    const Person* mine = me();
    const engine::Vec2 target = screenPosToMapLayerPos(chatTarget());
    const float distance = mine != nullptr ? (target - mine->getPosition()).length() : 0.0f;
    const float duration = std::min(distance / CHAT_CAMERA_SPEED / mMapScale, CHAT_MAX_TRANSIT_SECONDS);
    mTransitDuration = duration;
    mTransitRemaining = duration;
    mTransitStartScale = mMapScale;
    return duration;
}

void LiveHouseMap::updateTransitingToChat(float dt) {
    if (!mIsTransitingToChat) {
        return;
    }
    const Person* mine = me();
    // This test also protects the divisions below: a transit of zero length ends here before
    // anything is divided by its duration. Written as "not greater", it catches a NaN as well.
    if (mine == nullptr || !(mTransitRemaining > 0.0f)) {
        // Already there: the camera stays as it is.
        mIsTransitingToChat = false;
        return;
    }
    // Computed anew each frame, because zooming and slipping change which map-layer point lies
    // under the fixed screen point.
    const engine::Vec2 target = screenPosToMapLayerPos(chatTarget());
    const engine::Vec2 position = mine->getPosition();
    const engine::Vec2 origin = mMapOrigin;
    if (mMapScale != CHAT_ZOOM) {
        // Zooms by equal factors in equal times, with my avatar's position as the centre. From
        // scale 0.8 the whole factor is 4, so a frame lasting half the duration multiplies by 2
        // and leads to 1.6.
        handleScale(position, position, std::pow(CHAT_ZOOM / mTransitStartScale, dt / mTransitDuration));
        handleSlip((origin - mMapOrigin) * CHAT_ORIGIN_FOLLOW);
    }
    const engine::Vec2 delta = target - position;
    if (delta.length() > CHAT_ARRIVAL_DISTANCE && mTransitRemaining >= dt) {
        // Covers the share of the remaining way that this frame has of the remaining time: with
        // 0.3 seconds left, a frame of 0.1 moves a third. The map scale turns the map-layer
        // distance into screen points. The test above keeps that share at 1 or less.
        handleSlip(delta * (mMapScale * dt / mTransitRemaining));
        mTransitRemaining -= dt;
    } else {
        mIsTransitingToChat = false;
    }
}

// The actors' positions are saved and the actors taken off the map layer before their callbacks
// are cleared and they are released to the chat view. Once the map has left the scene, nothing
// happens.
void LiveHouseMap::enterChatMode() {
    if (mIsChatMode || mLeft) {
        return;
    }
    closeAllMenu();
    suspendAndCleanupStatusAndAction();
    mIsChatMode = true;
    clearActorCallbacks();
    releaseActors();
}

void LiveHouseMap::exitChatMode() {
    if (!mIsChatMode || mLeft) {
        return;
    }
    mIsChatMode = false;
    // A waiting layout is loaded before the actors return, so that their places are sought on the
    // new grid. They start from the positions saved on entering, and pending actions resume only
    // once they are back.
    if (mIsLayoutDirty) {
        mIsLayoutDirty = false;
        reloadLayout();
    }
    initPersonStatus(false);
    if (hasUndoAction()) {
        startAction();
    }
}

void LiveHouseMap::suspendAndCleanupStatusAndAction() {
    dropRunningAction();
    stopBehaviours();
    struct Saved {
        engine::Node* actor;
        engine::Vec2* position;
    };
    for (const Saved& saved :
         {Saved{me(), &mSavedMePos}, Saved{spouse(), &mSavedSpousePos}, Saved{pet(), &mSavedCatPos}}) {
        // An actor that is not on the map layer is skipped, and its earlier saved position
        // survives.
        if (saved.actor == nullptr || saved.actor->getParent() != mMapLayer) {
            continue;
        }
        *saved.position = saved.actor->getPosition();
        saved.actor->removeFromParent();
    }
    // Cleared after the behaviours were stopped, because the stop callbacks of the postures and
    // the nest switch these flags on.
    mIsMeAutoZOrder = false;
    mIsSpouseAutoZOrder = false;
    mIsCatAutoZOrder = false;
}

void LiveHouseMap::removeTaskGuide() {
    if (mTaskGuideNode) {
        mTaskGuideNode->removeFromParent();
        mTaskGuideNode = nullptr;
    }
}

// The old arrow goes first, even when the current task has no arrow in this scene. The first
// matching entry of the traits wins.
void LiveHouseMap::handleTaskGuide() {
    removeTaskGuide();
    const TaskSubject::Task task = GuideManager::getInstance()->mTaskSubject.mTask;
    for (const TaskArrow& arrow : mTraits.arrows) {
        if (arrow.task == task) {
            mTaskGuideNode = createTaskArrow(arrow);
            return;
        }
    }
}

engine::Node* LiveHouseMap::createTaskArrow(const TaskArrow& arrow) {
    engine::Node* holder = nullptr;
    engine::Vec2 point = arrow.point;
    float scale = 1.0f;
    switch (arrow.holder) {
    case TaskArrow::Holder::ITEM:
    case TaskArrow::Holder::ITEM_EDGE: {
        // For both item holders the picture's position replaces the point given in the traits.
        // Without a placed item of the type there is no arrow.
        const HouseObject* item = findObjectByType(arrow.itemType);
        if (item == nullptr) {
            return nullptr;
        }
        const engine::Node* picture = item->getMainSprite();
        point = picture->getPosition();
        if (arrow.holder == TaskArrow::Holder::ITEM_EDGE) {
            // A negative x scale marks a mirrored picture. With x = 500 and a width of 200 the
            // arrow stands at 600, or at 400 when mirrored.
            const float side = picture->getScaleX() < 0.0f ? -1.0f : 1.0f;
            point.x += side * picture->getContentSize().width / 2.0f;
        }
        holder = mMapLayer;
        scale = mMenuScale;
        break;
    }
    case TaskArrow::Holder::MAP:
        holder = this;
        break;
    case TaskArrow::Holder::MY_PERSON:
        holder = me();
        break;
    }
    if (holder == nullptr) {
        return nullptr;
    }
    // Keeps one arrow per holder, even if the holder still has one that mTaskGuideNode doesn't
    // refer to.
    if (engine::Node* earlier = holder->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME)) {
        earlier->removeFromParent();
    }
    engine::Node* node = tivoro::createTaskGuide(point, arrow.direction);
    node->setScale(scale);
    holder->addChild(node, TaskSubject::GUIDE_TASK_Z_ORDER, TaskSubject::GUIDE_TASK_NODE_NAME);
    return node;
}

void LiveHouseMap::doneTaskGuide(TaskSubject::Task task) {
    TaskSubject& subject = GuideManager::getInstance()->mTaskSubject;
    // A late or unrelated call must not remove the arrow of the task that is current now.
    if (subject.mTask != task) {
        return;
    }
    removeTaskGuide();
    subject.mTask = TaskSubject::DONE;
}
