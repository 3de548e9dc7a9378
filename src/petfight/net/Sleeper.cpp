#include "petfight/net/Sleeper.h"

#include <chrono>

namespace game {

void SystemSleeper::sleepSeconds(int seconds) {
    std::unique_lock<std::mutex> lock(mMutex);
    mWake.wait_for(lock, std::chrono::seconds(seconds), [this] { return mInterrupted; });
}

void SystemSleeper::interrupt() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mInterrupted = true;
    }
    mWake.notify_all();
}

} // namespace game
