#pragma once

#include <engine/Geometry.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class EventListenerTouchAllAtOnce;
class Node;
class Touch;
} // namespace engine

// The touch state machine of the house and roof maps. A touch that began and never moved more than 7
// points between two events is a tap when it is the one touch that ends; a longer one-finger move pans by
// its own length; a move while two or more fingers are down pinches about the first two fingers by the
// change of their distance, and a touch that pinched never ends in a tap, whichever finger lifts first.
// The fingers down are followed by id, so that a host that reports one finger per event pinches too.
// Frame thread only.
class MapTouchTracker {
public:
    enum State : int32_t { IDLE = 0, TOUCHED = 1, PANNING = 2, PINCHING = 3 };
    // Moves up to this length (in points) leave a touch a tap.
    static constexpr float TAP_SLOP = 7.0f;

    // Every handler is optional.
    struct Handlers {
        std::function<void()> began;
        std::function<void(const engine::Vec2& delta)> pan;
        std::function<void(const engine::Vec2& first, const engine::Vec2& second, float factor)> pinch;
        // After every move event, whatever it did.
        std::function<void()> moved;
        std::function<void(const engine::Vec2& point)> tap;
    };

    void setHandlers(Handlers handlers) { mHandlers = std::move(handlers); }
    void touchesBegan(const std::vector<engine::Touch*>& touches);
    void touchesMoved(const std::vector<engine::Touch*>& touches);
    void touchesEnded(const std::vector<engine::Touch*>& touches);
    // Ends the touches without a tap.
    void touchesCancelled(const std::vector<engine::Touch*>& touches);
    // A listener for all touches at once feeding this tracker, registered at the scene-graph priority of
    // the node, with which it goes. The tracker must outlive the node's listeners.
    engine::EventListenerTouchAllAtOnce* listenOn(engine::Node* node);

    State getState() const { return mState; }
    size_t getFingerCount() const { return mFingers.size(); }

private:
    struct Finger {
        int id;
        engine::Vec2 location;
    };

    Finger* findFinger(int id);
    void release(const std::vector<engine::Touch*>& touches);

    Handlers mHandlers;
    // In the order they came down.
    std::vector<Finger> mFingers;
    State mState = IDLE;
};
