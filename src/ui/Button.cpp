/*
 * Layers a press zoom, a long-press timer and a touch path over the engine button's touch
 * handling. A touch that hits starts the zoom and the timer, moves may extend mTouchTrack, and the
 * end or a cancel scales back and resets the long press. The release decides about the click from
 * the length of mTouchTrack and from mLongPressState, so both must keep their values until the
 * base class has handled the end.
 */
#include "ui/Button.h"

#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/Touch.h>

namespace tivoro {

const float Button::TOUCH_ZOOM_SCALE = 1.025f;
const float Button::TOUCH_ZOOM_DURATION = 0.2f;
const float Button::LONG_PRESS_TRIGGER_TIME = 0.5f;
const float Button::TRACK_MIN_MOVE = 7.0f;

Button* Button::create() {
    return engine::create<Button>();
}

bool Button::init() {
    if (!engine::ui::Button::init()) {
        return false;
    }
    setTouchZoomEnable(mTouchZoomEnabled);
    return true;
}

void Button::setTouchZoomEnable(bool enabled) {
    mTouchZoomEnabled = enabled;
    if (enabled) {
        setZoomScale(0.0f);
    }
}

bool Button::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    const bool hit = engine::ui::Button::onTouchBegan(touch, event);
    // The track restarts even when the touch misses, so it no longer describes the previous touch.
    mTouchTrack.clear();
    mTouchTrack.push_back(touch->getLocation());
    if (!hit) {
        return hit;
    }
    if (mTouchBeganCallback) {
        mTouchBeganCallback(this);
    }
    if (mTouchZoomEnabled) {
        // The resting scale is read only while nothing animates. A press halfway through the zoom
        // back, say at 1.01, would otherwise save 1.01 as the resting scale, and the button would
        // grow with repeated taps.
        if (getNumberOfRunningActions() == 0) {
            mSavedScale = getScaleX();
        }
        runAction(engine::ScaleTo::create(TOUCH_ZOOM_DURATION, mSavedScale * TOUCH_ZOOM_SCALE));
    }
    if (mLongPressCallback) {
        mLongPressState = 1;
        scheduleOnce(
            [this](float) {
                if (mLongPressState == 1) {
                    mLongPressState = 2;
                    if (mLongPressCallback) {
                        mLongPressCallback(this);
                    }
                }
            },
            LONG_PRESS_TRIGGER_TIME, LONG_PRESS_KEY);
    }
    return hit;
}

void Button::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    engine::ui::Button::onTouchMoved(touch, event);
    // The test is per event, not in total: ten moves of 5 points add nothing and still count as a
    // tap, while a single move of 8 points makes the touch a drag.
    if (touch->getDelta().length() > TRACK_MIN_MOVE) {
        mTouchTrack.push_back(touch->getLocation());
    }
}

void Button::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The callbacks below may release the button's last other owner.
    retain();
    zoomBack();
    engine::ui::Button::onTouchEnded(touch, event);
    // Added after the base handler, because a second point seen by releaseUpEvent would turn a tap
    // into a drag.
    mTouchTrack.push_back(touch->getLocation());
    if (mTouchEndedCallback) {
        mTouchEndedCallback(this);
    }
    // State 2 has to last until here, as it holds back the click after a long press.
    resetLongPress();
    release();
}

void Button::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    retain();
    zoomBack();
    engine::ui::Button::onTouchCancelled(touch, event);
    resetLongPress();
    release();
}

void Button::releaseUpEvent() {
    if (mTouchTrack.size() == 1) {
        if (mLongPressState != 2 && mClickEventListener) {
            // Called through a copy, so the listener may replace or clear mClickEventListener
            // while it runs.
            ClickCallback click = mClickEventListener;
            click(this);
        }
        return;
    }
    // A drag: every other listener hears of the release, the click does not fire.
    ClickCallback click = std::move(mClickEventListener);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly for the
    // base call and the test below.
    mClickEventListener = nullptr;
    engine::ui::Button::releaseUpEvent();
    // A listener installed during the base call wins over the one set aside.
    if (!mClickEventListener) {
        mClickEventListener = std::move(click);
    }
}

void Button::zoomBack() {
    if (mTouchZoomEnabled) {
        runAction(engine::ScaleTo::create(TOUCH_ZOOM_DURATION, mSavedScale));
    }
}

void Button::resetLongPress() {
    mLongPressState = 0;
    unschedule(LONG_PRESS_KEY);
}

} // namespace tivoro
