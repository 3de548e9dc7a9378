#include "NetTestSupport.h"

#include "petfight/net/SocketClient.h"

#include <engine/Director.h>

#include <thread>

namespace nettest {
namespace {

constexpr std::chrono::seconds WAIT_BOUND{10};
constexpr const char* WAIT_PREFIX = "secondShouldWaitBeforeReconect = ";

} // namespace

void ManualSleeper::sleepSeconds(int) {
    std::unique_lock<std::mutex> lock(mMutex);
    ++mEntered;
    mChanged.notify_all();
    mChanged.wait(lock, [this] { return mInterrupted || mBudget > 0; });
    if (!mInterrupted) {
        --mBudget;
    }
}

void ManualSleeper::interrupt() {
    std::lock_guard<std::mutex> lock(mMutex);
    mInterrupted = true;
    mChanged.notify_all();
}

bool ManualSleeper::tick(int ticks) {
    std::unique_lock<std::mutex> lock(mMutex);
    int target = mEntered + ticks;
    mBudget += ticks;
    mChanged.notify_all();
    return mChanged.wait_for(lock, WAIT_BOUND, [&] { return mEntered >= target || mInterrupted; });
}

bool ManualSleeper::waitForSleeps(int count) {
    std::unique_lock<std::mutex> lock(mMutex);
    return mChanged.wait_for(lock, WAIT_BOUND, [&] { return mEntered >= count || mInterrupted; });
}

int ManualSleeper::sleeps() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mEntered;
}

bool waitUntil(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + WAIT_BOUND;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::vector<int> loggedWaits(const engine::LogCapture& log) {
    std::vector<int> waits;
    for (const std::string& line : log.lines()) {
        size_t at = line.find(WAIT_PREFIX);
        if (at != std::string::npos) {
            waits.push_back(std::stoi(line.substr(at + std::string(WAIT_PREFIX).size())));
        }
    }
    return waits;
}

void NetTest::SetUp() { ASSERT_TRUE(mServer.start()); }

void NetTest::TearDown() {
    EXPECT_TRUE(waitUntil([] { return game::SocketClient::liveClientCount() == 0; }))
        << "a client's threads outlived the test";
    mServer.stop();
}

void ManagerNetTest::SetUp() {
    NetTest::SetUp();
    mManager = game::GameMessageManager::getInstance();
    mManager->setClientSleeper(mSleeper);
}

void ManagerNetTest::TearDown() {
    game::GameMessageManager::destroyInstance();
    engine::Director::destroyInstance();
    NetTest::TearDown();
}

void ManagerNetTest::open(float timeout, game::GameMessageManager::ConnectTimeoutCallback onTimeout) {
    int sleepsBefore = mSleeper->sleeps();
    size_t connectionsBefore = mServer.connectionCount();
    mManager->setClientSleeper(mSleeper);
    mManager->openSocket("127.0.0.1", mServer.port(), std::move(onTimeout), timeout);
    ASSERT_TRUE(mSleeper->waitForSleeps(sleepsBefore + 1));
    // A connect completes before the server has accepted it; tests address the server's side at once.
    if (mManager->isConnected()) {
        ASSERT_TRUE(mServer.waitForConnections(connectionsBefore + 1));
    }
}

void ManagerNetTest::advance(float seconds) {
    mClock.advance(static_cast<int64_t>(seconds * 1000));
    engine::Director::getInstance()->step(seconds);
}

bool ManagerNetTest::pollUntil(const std::function<bool()>& condition) {
    return waitUntil([&] {
        mManager->recvMessage_timeProc(0.0f);
        return condition();
    });
}

} // namespace nettest
