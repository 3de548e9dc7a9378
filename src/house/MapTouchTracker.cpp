/*
 * Turns raw touch events into calls of the optional handlers. touchesBegan and touchesMoved keep
 * the finger list and the state up to date, and touchesMoved chooses between pan and pinch. Ending
 * and cancelling both go through release, which forgets the fingers and returns to IDLE.
 */
#include "house/MapTouchTracker.h"

#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerTouchAllAtOnce.h>
#include <engine/Node.h>
#include <engine/Touch.h>

#include <algorithm>

// The result points into mFingers, so it is good only until a finger is added or erased; null
// means the id isn't down.
MapTouchTracker::Finger* MapTouchTracker::findFinger(int id) {
    const auto found =
        std::find_if(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.id == id; });
    return found == mFingers.end() ? nullptr : &*found;
}

void MapTouchTracker::touchesBegan(const std::vector<engine::Touch*>& touches) {
    for (const engine::Touch* touch : touches) {
        // A second begin for a known id only moves that finger, which keeps ids unique and the
        // order of the first two stable.
        if (Finger* known = findFinger(touch->getId())) {
            known->location = touch->getLocation();
        } else {
            mFingers.push_back({touch->getId(), touch->getLocation()});
        }
    }
    mState = TOUCHED;
    if (mHandlers.began) {
        mHandlers.began();
    }
}

void MapTouchTracker::touchesMoved(const std::vector<engine::Touch*>& touches) {
    if (touches.empty()) {
        return;
    }
    // The old locations are copied before the update, because the pinch compares the distance
    // before the event with the one after it, even if only one finger moved.
    const std::vector<Finger> before = mFingers;
    for (const engine::Touch* touch : touches) {
        if (Finger* known = findFinger(touch->getId())) {
            known->location = touch->getLocation();
        }
    }
    if (mFingers.size() >= 2 && before.size() >= 2) {
        mState = PINCHING;
        const float previous = before[0].location.distance(before[1].location);
        const float current = mFingers[0].location.distance(mFingers[1].location);
        // Fingers 100 apart that end 120 apart give the factor 1.2. If they were at the same point
        // there is no ratio, so the handler is skipped, though the state is already PINCHING.
        if (mHandlers.pinch && previous > 0.0f) {
            mHandlers.pinch(mFingers[0].location, mFingers[1].location, current / previous);
        }
    } else {
        const engine::Vec2 delta = touches.front()->getDelta();
        // A delta of (3, 4) has length 5 and is ignored; (6, 8) has length 10 and pans. Short
        // moves after a pan are ignored too, but the state stays PANNING, so no tap follows.
        if (delta.length() > TAP_SLOP) {
            mState = PANNING;
            if (mHandlers.pan) {
                mHandlers.pan(delta);
            }
        }
    }
    if (mHandlers.moved) {
        mHandlers.moved();
    }
}

void MapTouchTracker::touchesEnded(const std::vector<engine::Touch*>& touches) {
    // Has to be worked out before release, which resets mState.
    const bool isTap = mState == TOUCHED && touches.size() == 1;
    release(touches);
    if (isTap && mHandlers.tap) {
        mHandlers.tap(touches.front()->getLocation());
    }
}

void MapTouchTracker::touchesCancelled(const std::vector<engine::Touch*>& touches) {
    release(touches);
}

void MapTouchTracker::release(const std::vector<engine::Touch*>& touches) {
    for (const engine::Touch* touch : touches) {
        const int id = touch->getId();
        mFingers.erase(
            std::remove_if(mFingers.begin(), mFingers.end(), [id](const Finger& f) { return f.id == id; }),
            mFingers.end());
    }
    // Idle even while other fingers stay down: lifting the last finger after a pinch then finds no
    // TOUCHED state and gives no tap.
    mState = IDLE;
}

engine::EventListenerTouchAllAtOnce* MapTouchTracker::listenOn(engine::Node* node) {
    engine::EventListenerTouchAllAtOnce* listener = engine::EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        touchesBegan(touches);
    };
    listener->onTouchesMoved = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        touchesMoved(touches);
    };
    listener->onTouchesEnded = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        touchesEnded(touches);
    };
    listener->onTouchesCancelled = [this](const std::vector<engine::Touch*>& touches, engine::Event*) {
        touchesCancelled(touches);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  node);
    return listener;
}
