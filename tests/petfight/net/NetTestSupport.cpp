#include "NetTestSupport.h"

#include "petfight/net/SocketClient.h"

#include <engine/Director.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace nettest {
namespace {

constexpr std::chrono::seconds WAIT_BOUND{10};
constexpr const char* WAIT_PREFIX = "secondShouldWaitBeforeReconect = ";
constexpr const char* TCP_TABLE = "/proc/net/tcp";
// The state column of a socket whose handshake has been started but not answered.
constexpr int TCP_STATE_SYN_SENT = 2;

sockaddr_in loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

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

RawListener::RawListener(int backlog, int receiveBuffer) {
    mListen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0) {
        setsockopt(mListen, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof(receiveBuffer));
    }
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof(address);
    if (bind(mListen, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        listen(mListen, backlog) == 0 &&
        getsockname(mListen, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        mPort = ntohs(address.sin_port);
    }
}

RawListener::~RawListener() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mDestroying = true;
    }
    mReleased.notify_all();
    if (mWatchdog.joinable()) {
        mWatchdog.join();
    }
    if (mHeld >= 0) {
        close(mHeld);
    }
    for (int filler : mFillers) {
        close(filler);
    }
    close(mListen);
}

bool RawListener::queueState(uint32_t& waiting, uint32_t& limit) const {
    // For a listening socket the kernel reports the accept queue in these two fields.
    tcp_info info{};
    socklen_t length = sizeof(info);
    if (getsockopt(mListen, IPPROTO_TCP, TCP_INFO, &info, &length) != 0) {
        return false;
    }
    waiting = info.tcpi_unacked;
    limit = info.tcpi_sacked;
    return true;
}

bool RawListener::fillAcceptQueue() {
    uint32_t waiting = 0;
    uint32_t limit = 0;
    while (queueState(waiting, limit) && waiting <= limit) {
        int filler = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(mPort);
        // The queue has room, so this handshake completes.
        if (connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            close(filler);
            return false;
        }
        mFillers.push_back(filler);
        size_t queued = mFillers.size();
        if (!waitUntil([&] { return queueState(waiting, limit) && waiting >= queued; })) {
            return false;
        }
    }
    return waiting > limit;
}

bool RawListener::acceptAndHold() {
    pollfd wait = {mListen, POLLIN, 0};
    if (poll(&wait, 1, static_cast<int>(std::chrono::milliseconds(WAIT_BOUND).count())) != 1) {
        return false;
    }
    int held = accept4(mListen, nullptr, nullptr, SOCK_CLOEXEC);
    if (held < 0) {
        return false;
    }
    std::lock_guard<std::mutex> lock(mMutex);
    mHeld = held;
    mWatchdog = std::thread([this] {
        std::unique_lock<std::mutex> watchLock(mMutex);
        if (!mReleased.wait_for(watchLock, WAIT_BOUND, [this] { return mDestroying; })) {
            // Raised first: whoever sees the reset also sees the flag.
            mGaveUp.store(true);
            close(mHeld);
            mHeld = -1;
        }
    });
    return true;
}

ScopedNetSettings::ScopedNetSettings(const std::function<void(game::NetSettings&)>& change)
    : mPrevious(game::NetSettings::get()) {
    game::NetSettings changed = mPrevious;
    change(changed);
    game::NetSettings::set(changed);
}

ScopedNetSettings::~ScopedNetSettings() {
    game::NetSettings::set(mPrevious);
}

bool connectPending(uint16_t port) {
    std::ifstream table(TCP_TABLE);
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string slot;
        std::string local;
        std::string remote;
        std::string state;
        fields >> slot >> local >> remote >> state;
        size_t colon = remote.find(':');
        if (colon == std::string::npos || state.empty()) {
            continue;
        }
        if (std::stoi(remote.substr(colon + 1), nullptr, 16) == port &&
            std::stoi(state, nullptr, 16) == TCP_STATE_SYN_SENT) {
            return true;
        }
    }
    return false;
}

void NetTest::SetUp() {
    ASSERT_TRUE(mServer.start());
}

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
