#pragma once

#include <engine/Geometry.h>
#include <engine/ui/Button.h>

#include <functional>
#include <string>
#include <vector>

namespace tivoro {

// The engine button with a slight zoom while pressed, a long-press callback, callbacks at
// the start and end of a touch, and a record of the touch's path: a touch that moved more
// than 7 pixels between two events, or a long press that fired, does not click.
class Button : public engine::ui::Button {
public:
    // Each gets the button; users assign them directly.
    using TouchCallback = std::function<void(engine::Ref*)>;

    static const float TOUCH_ZOOM_SCALE;
    // Seconds.
    static const float TOUCH_ZOOM_DURATION;
    static const float LONG_PRESS_TRIGGER_TIME;
    // A move between two touch events longer than this (in points) is recorded.
    static const float TRACK_MIN_MOVE;

    static Button* create();
    bool init() override;

    // Turning it on sets the engine's own pressed zoom to 0 so only this zoom applies.
    void setTouchZoomEnable(bool enabled);
    bool isTouchZoomEnabled() const { return mTouchZoomEnabled; }
    // The points of the current or last touch: its start, every move longer than 7 points,
    // and its end once it has ended.
    std::vector<engine::Vec2> getTouchTrack() const { return mTouchTrack; }
    int getLongPressState() const { return mLongPressState; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    TouchCallback mTouchBeganCallback;
    TouchCallback mTouchEndedCallback;
    TouchCallback mLongPressCallback;

protected:
    void releaseUpEvent() override;

private:
    static constexpr const char* LONG_PRESS_KEY = "tivoro::Button::longPress";

    void zoomBack();
    // Ends the long-press wait of a touch that is over.
    void resetLongPress();

    std::vector<engine::Vec2> mTouchTrack;
    // 0 idle, 1 pressed and waiting, 2 long press fired.
    int mLongPressState = 0;
    bool mTouchZoomEnabled = false;
    float mSavedScale = 1.0f;
};

} // namespace tivoro
