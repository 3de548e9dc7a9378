#pragma once

#include <engine/Event.h>

#include <string>

namespace engine {

// A named event with an opaque pointer that the sender owns.
class EventCustom : public Event {
public:
    explicit EventCustom(const std::string& eventName) : Event(Type::CUSTOM), mEventName(eventName) {}

    const std::string& getEventName() const { return mEventName; }
    void setUserData(void* data) { mUserData = data; }
    void* getUserData() const { return mUserData; }

private:
    std::string mEventName;
    void* mUserData = nullptr;
};

} // namespace engine
