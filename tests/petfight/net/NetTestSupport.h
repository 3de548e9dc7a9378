#pragma once

#include "fakeserver/FakePetFightServer.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/NetSettings.h"
#include "petfight/net/Sleeper.h"

#include <engine/Clock.h>
#include <engine/Log.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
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

// A bare listener on a free loopback port, for faults the fake server does not stage: an accept queue
// that is full, so that a further connect waits in the handshake, and a peer that never reads.
// The destructor closes everything it holds.
class RawListener {
public:
    // A non-zero receive buffer is set before listening, so accepted sockets inherit it.
    explicit RawListener(int backlog, int receiveBuffer = 0);
    ~RawListener();
    RawListener(const RawListener&) = delete;
    RawListener& operator=(const RawListener&) = delete;

    uint16_t port() const { return mPort; }
    // Connects sockets, each once the previous one is queued, until the accept queue is full.
    bool fillAcceptQueue();
    // Accepts one queued connection and never reads it. Unless the listener is destroyed first, the
    // connection is closed (reset, its data unread) after the wait bound, so a client stuck on it cannot
    // hang the test; gaveUp() then tells.
    bool acceptAndHold();
    bool gaveUp() const { return mGaveUp.load(); }

private:
    // The listener's accept queue: connections waiting, and the most it takes before dropping handshakes.
    bool queueState(uint32_t& waiting, uint32_t& limit) const;

    int mListen = -1;
    uint16_t mPort = 0;
    std::vector<int> mFillers;
    std::mutex mMutex;
    std::condition_variable mReleased;
    bool mDestroying = false;
    int mHeld = -1;
    std::atomic<bool> mGaveUp{false};
    std::thread mWatchdog;
};

// Puts changed connection settings in force while it lives; a client reads them when it is created.
class ScopedNetSettings {
public:
    explicit ScopedNetSettings(const std::function<void(game::NetSettings&)>& change);
    ~ScopedNetSettings();
    ScopedNetSettings(const ScopedNetSettings&) = delete;
    ScopedNetSettings& operator=(const ScopedNetSettings&) = delete;

private:
    game::NetSettings mPrevious;
};

// True while a connect from this machine to the loopback port waits for the handshake's answer.
bool connectPending(uint16_t port);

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
