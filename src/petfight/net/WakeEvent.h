#pragma once

namespace game {

// A descriptor that turns readable for good once signalled, so that a thread waiting in poll on it
// (a connect in progress) can be woken from another thread.
class WakeEvent {
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    // Any thread, any number of times.
    void signal();
    // -1 when the system gave none; poll then ignores it and only the wait's bound ends a wait.
    int descriptor() const { return mDescriptor; }

private:
    int mDescriptor = -1;
};

} // namespace game
