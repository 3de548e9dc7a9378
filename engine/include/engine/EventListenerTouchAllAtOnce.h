/*
 * Holds one optional callback for each touch phase, handing over a whole batch of touches per
 * call. The callbacks are public fields, to be filled in after create and before registration.
 */
#pragma once

#include <engine/EventListener.h>

#include <functional>
#include <vector>

namespace engine {

class Event;
class Touch;

// Gets the touches that changed in one injection, less those swallowed by single-touch listeners.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();

    // A callback for a single phase is enough. The others may stay empty, so whoever calls them
    // has to test each one first.
    bool checkAvailable() const override {
        return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
    }

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

private:
    friend class engine::Creation;
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}
};

} // namespace engine
