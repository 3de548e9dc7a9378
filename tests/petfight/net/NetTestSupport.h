#pragma once

#include "fakeserver/FakePetFightServer.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/Sleeper.h"

#include <engine/Clock.h>
#include <engine/Log.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace nettest {

// A sleeper stepped by the test: each one-second tick of the connection thread waits until the test
// releases it, so the thread's work between two ticks is done when tick() returns.
class ManualSleeper : public game::Sleeper {
public:
    void sleepSeconds(int seconds) override;
    void interrupt() override;

    // Lets the thread run `ticks` more sleeps and waits (bounded) until it is asleep again.
    bool tick(int ticks = 1);
    // Waits (bounded) until the thread has entered its sleep `count` times in all.
    bool waitForSleeps(int count);
    int sleeps() const;

private:
    mutable std::mutex mMutex;
    std::condition_variable mChanged;
    int mEntered = 0;
    int mBudget = 0;
    bool mInterrupted = false;
};

// Waits, bounded by 10 s of wall time, until the condition holds.
bool waitUntil(const std::function<bool()>& condition);

// The values logged in "secondShouldWaitBeforeReconect = N" lines, in order.
std::vector<int> loggedWaits(const engine::LogCapture& log);

// Every network test: a fake server on a free loopback port and a check that no client thread outlives it.
class NetTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fakeserver::FakePetFightServer mServer;
    std::shared_ptr<ManualSleeper> mSleeper = std::make_shared<ManualSleeper>();
    engine::LogCapture mLog;
};

// A network test through the message manager, on a manual clock that moves with the frame loop.
class ManagerNetTest : public NetTest {
protected:
    static constexpr int64_t START_MILLIS = 1'800'000'000'000;

    void SetUp() override;
    void TearDown() override;

    // Opens the manager's socket to the fake server and lets the first connect attempt run; when that
    // attempt connected, also waits until the server has accepted the connection.
    void open(float timeout = 20.0f, game::GameMessageManager::ConnectTimeoutCallback onTimeout = nullptr);
    // Moves the clock and the frame loop together.
    void advance(float seconds);
    // Polls without moving time until the condition holds (bounded).
    bool pollUntil(const std::function<bool()>& condition);

    engine::ManualClock mClock{START_MILLIS};
    engine::ScopedClock mScopedClock{mClock};
    game::GameMessageManager* mManager = nullptr;
};

} // namespace nettest
