/*
 * Ties one event name to one callback, which a dispatcher can look up by name and run through
 * invoke. Both are set at construction and have no setter.
 */
#pragma once

#include <engine/EventListener.h>

#include <functional>
#include <string>

namespace engine {

class EventCustom;

// Receives the custom events of one name.
class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       std::function<void(EventCustom*)> callback);

    const std::string& getEventName() const { return mEventName; }
    // An empty std::function converts to false, so a listener created without a callback reports
    // itself unfit for registration.
    bool checkAvailable() const override { return static_cast<bool>(mCallback); }
    void invoke(EventCustom* event) const {
        // Calling an empty std::function throws std::bad_function_call; with this test invoke does
        // nothing instead.
        if (mCallback) {
            mCallback(event);
        }
    }

private:
    friend class engine::Creation;
    EventListenerCustom(const std::string& eventName, std::function<void(EventCustom*)> callback)
        : EventListener(Type::CUSTOM), mEventName(eventName), mCallback(std::move(callback)) {}

    std::string mEventName;
    std::function<void(EventCustom*)> mCallback;
};

} // namespace engine
