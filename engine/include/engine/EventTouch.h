/*
 * Carries a batch of touches together with the phase they share, so one event object describes one
 * phase only.
 */
#pragma once

#include <engine/Event.h>

#include <vector>

namespace engine {

class Touch;

// The touches that changed in one host injection.
class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}

    EventCode getEventCode() const { return mEventCode; }
    void setEventCode(EventCode code) { mEventCode = code; }
    const std::vector<Touch*>& getTouches() const { return mTouches; }
    void setTouches(const std::vector<Touch*>& touches) { mTouches = touches; }

private:
    EventCode mEventCode = EventCode::BEGAN;
    // The vector is copied but its raw pointers are not retained, so the touches must outlive
    // their use through the event.
    std::vector<Touch*> mTouches;
};

} // namespace engine
