#pragma once

#include <engine/EventListener.h>

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

// Serves touches one at a time: the listener gets moved, ended and cancelled only for the touches its
// onTouchBegan claimed (returned true for). A swallowing listener keeps its claimed touches from every
// listener after it, all-touches listeners included.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    void setSwallowTouches(bool swallow) { mSwallowTouches = swallow; }
    bool isSwallowTouches() const { return mSwallowTouches; }
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    friend class engine::Creation;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    bool mSwallowTouches = false;
    std::vector<Touch*> mClaimedTouches;
};

} // namespace engine
