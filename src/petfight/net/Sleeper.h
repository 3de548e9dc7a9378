#pragma once

#include <condition_variable>
#include <mutex>

namespace game {

// How the connection thread waits between its one-second ticks. Tests put in a sleeper they step by hand.
class Sleeper {
public:
    virtual ~Sleeper() = default;
    // Waits whole seconds; returns early, and returns at once on every later call, after interrupt().
    // Called on the connection thread.
    virtual void sleepSeconds(int seconds) = 0;
    // Ends the current wait and all later ones. Any thread.
    virtual void interrupt() = 0;
};

// Waits on the system's steady clock.
class SystemSleeper : public Sleeper {
public:
    void sleepSeconds(int seconds) override;
    void interrupt() override;

private:
    std::mutex mMutex;
    std::condition_variable mWake;
    bool mInterrupted = false;
};

} // namespace game
