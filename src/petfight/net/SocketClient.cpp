#include "petfight/net/SocketClient.h"

#include "common/TimeUtils.h"
#include "petfight/net/Encrypt.h"
#include "petfight/net/FrameCodec.h"
#include "petfight/net/NetSettings.h"
#include "petfight/net/ODSocket.h"
#include "petfight/net/SecretMask.h"
#include "petfight/net/WakeEvent.h"

#include <engine/Log.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace game {
namespace {

constexpr size_t MAX_ADDRESS_TEXT = 128;
// A sending thread keeps a frame buffer this large at most between frames.
constexpr size_t MAX_KEPT_FRAME_CAPACITY = 64 * 1024;
// A taken message's storage is reused up to this size (twice the largest body, so growth still fits).
constexpr size_t MAX_SPARE_CAPACITY = 2 * FrameCodec::MAX_BODY_SIZE;

std::atomic<int>& liveClients() {
    static std::atomic<int> count{0};
    return count;
}

// Receives exactly length bytes unless the peer closes or the socket fails; the count received.
// Reads until the buffer holds at least `needed` bytes, taking whatever the socket has beyond them (up to
// the buffer's end) in the same call: a frame that arrived whole costs one read, not one per part.
bool fillAtLeast(ODSocket& socket, std::vector<uint8_t>& buffer, size_t& filled, size_t needed) {
    while (filled < needed) {
        int received = socket.Recv(buffer.data() + filled, buffer.size() - filled, 0);
        if (received <= 0) {
            return false;
        }
        filled += static_cast<size_t>(received);
    }
    return true;
}

// Asks for every cache line from `begin` up to `end` in the state for writing, without waiting for them.
// The instruction is written out: the compiler gives a prefetch for reading (after which the write still
// waits for the other core to let go of the line) or, here, none at all. Every x86-64 processor runs it, at
// worst as a no-op.
void prefetchForWrite(const void* begin, const void* end) {
    constexpr uintptr_t LINE = 64;
    for (uintptr_t at = reinterpret_cast<uintptr_t>(begin) & ~(LINE - 1);
         at < reinterpret_cast<uintptr_t>(end); at += LINE) {
#if defined(__x86_64__)
        asm volatile("prefetchw %0" : : "m"(*reinterpret_cast<const char*>(at)));
#else
        __builtin_prefetch(reinterpret_cast<const void*>(at), 1);
#endif
    }
}

// A bound from the settings for ODSocket; a negative one means none.
int boundMillis(float seconds) {
    return seconds < 0.0f ? ODSocket::NO_BOUND : static_cast<int>(std::lround(seconds * 1000.0f));
}

} // namespace

SocketClient::SocketClient(const std::string& host, int port, std::shared_ptr<Sleeper> sleeper)
    : mHost(host), mPort(port), mSleeper(sleeper ? std::move(sleeper) : std::make_shared<SystemSleeper>()),
      mWake(std::make_shared<WakeEvent>()),
      mConnectWaitMillis(boundMillis(NetSettings::get().connectAttemptSeconds)),
      mSendTimeoutMillis(boundMillis(NetSettings::get().sendTimeoutSeconds)) {
    liveClients().fetch_add(1);
}

SocketClient::~SocketClient() {
    liveClients().fetch_sub(1);
}

SocketClient* SocketClient::createClient(const std::string& host, int port,
                                         std::shared_ptr<Sleeper> sleeper) {
    ODSocket::Init();
    SocketClient* client = new SocketClient(host, port, std::move(sleeper));
    std::thread(&SocketClient::keepConnection_threadFunc, client).detach();
    return client;
}

void SocketClient::destroyClient(SocketClient* client) {
    if (!client) {
        return;
    }
    if (client->mConnected.load()) {
        client->handleSocketError(REASON_CLOSE);
    }
    // The connection thread may free the client as soon as it sees the exit flag.
    std::shared_ptr<Sleeper> sleeper = client->mSleeper;
    std::shared_ptr<WakeEvent> wake = client->mWake;
    client->mExitRequested.store(true);
    wake->signal();
    sleeper->interrupt();
    ODSocket::Clean();
}

int SocketClient::liveClientCount() {
    return liveClients().load();
}

std::vector<SocketClient::IpStruct> SocketClient::hostToIps(const std::string& host, int port) {
    std::vector<IpStruct> ips;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* answers = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &answers) != 0) {
        return ips;
    }
    for (addrinfo* answer = answers; answer; answer = answer->ai_next) {
        if (answer->ai_family != AF_INET && answer->ai_family != AF_INET6) {
            continue;
        }
        IpStruct ip;
        ip.isIPv6 = answer->ai_family == AF_INET6;
        size_t length = std::min<size_t>(answer->ai_addrlen, ip.address.size());
        std::memcpy(ip.address.data(), answer->ai_addr, length);
        ip.addressLength = static_cast<int>(length);
        char text[MAX_ADDRESS_TEXT + 1] = {};
        if (ip.isIPv6) {
            auto* address = reinterpret_cast<sockaddr_in6*>(ip.address.data());
            address->sin6_port = htons(static_cast<uint16_t>(port));
            inet_ntop(AF_INET6, &address->sin6_addr, text, MAX_ADDRESS_TEXT);
        } else {
            auto* address = reinterpret_cast<sockaddr_in*>(ip.address.data());
            address->sin_port = htons(static_cast<uint16_t>(port));
            inet_ntop(AF_INET, &address->sin_addr, text, MAX_ADDRESS_TEXT);
        }
        ip.ip = text;
        ips.push_back(std::move(ip));
    }
    freeaddrinfo(answers);
    return ips;
}

bool SocketClient::send(const std::string& message) {
    std::shared_ptr<ODSocket> socket = currentSocket();
    if (!mConnected.load() || !socket) {
        reconnect();
        return false;
    }
    // One write for the whole frame: a header sent alone would wait in the kernel for the server's
    // delayed acknowledgement before the body could follow. The frame is scrambled into a buffer that the
    // sending thread keeps, so a frame costs no allocation and no fill.
    thread_local std::vector<uint8_t> frame;
    FrameCodec::encodeFrame(message, frame);
    int sent = socket->Send(frame.data(), frame.size());
    if (frame.capacity() > MAX_KEPT_FRAME_CAPACITY) {
        std::vector<uint8_t>().swap(frame);
    }
    if (sent != static_cast<int>(FrameCodec::HEADER_SIZE + message.size())) {
        closeConnection(REASON_SEND_FAIL, socket.get());
        reconnect();
        return false;
    }
    int bodySize = static_cast<int>(message.size());
    engine::log("\n[SocketClient] send(), bytesSend=%d, message.size()=%d",
                static_cast<int>(FrameCodec::HEADER_SIZE), bodySize);
    std::string masked;
    engine::log("\n[SocketClient] send(), bytesSend=%d, message=%s, time=%s", bodySize,
                SecretMask::forLog(message, masked), getCurLocalTime().c_str());
    return true;
}

bool SocketClient::checkRecvMessage(std::string& out) {
    // Most polls find nothing; they leave the lock to the receive thread.
    if (mQueuedCount.load(std::memory_order_acquire) == 0) {
        return false;
    }
    bool wasFull;
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        if (mMessageQueue.empty()) {
            return false;
        }
        wasFull = mMessageQueue.size() >= MAX_QUEUED_MESSAGES;
        out.swap(mMessageQueue.front());
        // The caller's old storage goes back to the receive thread for a later message, unless it is
        // far larger than any message.
        if (mMessageQueue.front().capacity() <= MAX_SPARE_CAPACITY) {
            mSpareMessage.swap(mMessageQueue.front());
        }
        mMessageQueue.pop_front();
        mQueuedCount.store(mMessageQueue.size(), std::memory_order_release);
    }
    if (wasFull) {
        mQueueSpace.notify_one();
    }
    return true;
}

void SocketClient::clearMessageQueue() {
    {
        std::lock_guard<std::mutex> lock(mQueueMutex);
        mMessageQueue.clear();
        mQueuedCount.store(0, std::memory_order_release);
    }
    mQueueSpace.notify_one();
}

bool SocketClient::queueMessage(std::string& message) {
    std::unique_lock<std::mutex> lock(mQueueMutex);
    mQueueSpace.wait(lock, [this] {
        return mMessageQueue.size() < MAX_QUEUED_MESSAGES || !mConnected.load() || mExitRequested.load();
    });
    if (mMessageQueue.size() >= MAX_QUEUED_MESSAGES) {
        return false;
    }
    mMessageQueue.push_back(std::move(message));
    mQueuedCount.store(mMessageQueue.size(), std::memory_order_release);
    message.clear();
    message.swap(mSpareMessage);
    return true;
}

void SocketClient::wakeReceiver() {
    // Taking the lock orders the flag change before the waiter's next check of it.
    { std::lock_guard<std::mutex> lock(mQueueMutex); }
    mQueueSpace.notify_all();
}

void SocketClient::reconnect() {
    handleSocketError(REASON_RECONNECT);
    mReconnectRequested.store(true);
}

void SocketClient::handleSocketError(const std::string& reason) {
    closeConnection(reason, nullptr);
}

void SocketClient::closeConnection(const std::string& reason, const ODSocket* socket) {
    int errorCode = ODSocket::GetError();
    engine::log("\n[SocketClient] handleSocketError: %s, time=%s, errorCode=%d", reason.c_str(),
                getCurLocalTime().c_str(), errorCode);
    {
        std::lock_guard<std::mutex> lock(mSocketMutex);
        if (socket && mSocket.get() != socket) {
            return;
        }
        // Only the thread that flips the flag shuts the socket down; the descriptor itself is released by
        // the connection thread once the receive thread has let go of it.
        if (mConnected.exchange(false) && mSocket) {
            mSocket->Shutdown();
        }
    }
    wakeReceiver();
}

std::shared_ptr<ODSocket> SocketClient::currentSocket() const {
    std::lock_guard<std::mutex> lock(mSocketMutex);
    return mSocket;
}

void SocketClient::sleepSecond(int seconds) {
    mSleeper->sleepSeconds(seconds);
}

void SocketClient::keepConnection_threadFunc() {
    engine::log("\n[SocketClient] enter keepConnection_threadFunc");
    std::vector<IpStruct> ips = hostToIps(mHost, mPort);
    int waitSeconds = 1;
    int ticks = 0;
    while (!mExitRequested.load()) {
        if (!mConnected.load()) {
            retireConnection();
            if (mReconnectRequested.exchange(false)) {
                waitSeconds = 1;
            }
            ++ticks;
            if (ticks >= waitSeconds) {
                tryConnect(ips, waitSeconds);
                ticks = 0;
            }
        }
        sleepSecond(1);
    }
    {
        std::lock_guard<std::mutex> lock(mSocketMutex);
        mConnected.store(false);
        if (mSocket) {
            mSocket->Shutdown();
        }
    }
    wakeReceiver();
    retireConnection();
    engine::log("\n[SocketClient] exit keepConnection_threadFunc");
    delete this;
}

void SocketClient::retireConnection() {
    if (mRecvThread.joinable()) {
        mRecvThread.join();
    }
    std::lock_guard<std::mutex> lock(mSocketMutex);
    mSocket.reset();
}

void SocketClient::tryConnect(const std::vector<IpStruct>& ips, int& waitSeconds) {
    engine::log("\n[SocketClient] connect now, secondShouldWaitBeforeReconect = %d, time=%s", waitSeconds,
                getCurLocalTime().c_str());
    std::string lastTried;
    int errorCode = ODSocket::GetError();
    for (const IpStruct& ip : ips) {
        if (mExitRequested.load()) {
            return;
        }
        lastTried = ip.ip;
        auto socket = std::make_shared<ODSocket>();
        if (!socket->CreateAndConnect(ip.isIPv6, ip.address.data(), static_cast<socklen_t>(ip.addressLength),
                                      mWake->descriptor(), mConnectWaitMillis)) {
            // Taken at once: releasing the failed socket would overwrite it.
            errorCode = ODSocket::GetError();
            continue;
        }
        socket->SetSendTimeout(mSendTimeoutMillis);
        {
            std::lock_guard<std::mutex> lock(mSocketMutex);
            mSocket = socket;
            mConnected.store(true);
        }
        engine::log("\n[SocketClient] connection succ, host = %s, time=%s", ip.ip.c_str(),
                    getCurLocalTime().c_str());
        mReceiving.store(true);
        mRecvThread = std::thread(&SocketClient::recvData_threadFunc, this, socket);
        waitSeconds = 1;
        return;
    }
    // A connect cut short by destroyClient is no failure of the server.
    if (mExitRequested.load()) {
        return;
    }
    waitSeconds = std::min(2 * waitSeconds, MAX_WAIT_SECONDS);
    engine::log("\n[SocketClient] connection fail, host = %s, errorCode=%d, time=%s", lastTried.c_str(),
                errorCode, getCurLocalTime().c_str());
}

void SocketClient::recvData_threadFunc(std::shared_ptr<ODSocket> socket) {
    mReceiving.store(true);
    // Messages left from the previous connection are dropped before this one is announced.
    clearMessageQueue();
    engine::log("\n[SocketClient] enter recvData_threadFunc");
    // At most one frame's worth of bytes waits here: while the queue is full nothing more is read, and the
    // socket's own buffer and TCP flow control hold the rest.
    std::vector<uint8_t> buffer(FrameCodec::HEADER_SIZE + FrameCodec::MAX_BODY_SIZE, 0);
    size_t filled = 0;
    // The next message's storage: a message that the main thread has taken, handed back by the queue.
    std::string message;
    while (!mExitRequested.load() && mConnected.load()) {
        bool gotHeader = fillAtLeast(*socket, buffer, filled, FrameCodec::HEADER_SIZE);
        int received = static_cast<int>(std::min(filled, FrameCodec::HEADER_SIZE));
        engine::log("\n[SocketClient] recvData_threadFunc(), bytesRecved_size=%d", received);
        if (!gotHeader) {
            closeConnection(REASON_HEADER, socket.get());
            break;
        }
        // The queue's lock and ends were last written by the main thread, when it took the previous message:
        // fetched for writing now, they come over while the frame is logged and unscrambled instead of
        // while the lock is taken.
        prefetchForWrite(&mQueueMutex, &mSpareMessage + 1);
        // Unsigned and capped before anything is read: a hostile length can neither go negative nor overrun.
        uint32_t length = FrameCodec::decodeHeader(buffer.data());
        if (length > FrameCodec::MAX_BODY_SIZE) {
            closeConnection(REASON_BODY, socket.get());
            break;
        }
        const size_t frameSize = FrameCodec::HEADER_SIZE + length;
        bool gotBody = fillAtLeast(*socket, buffer, filled, frameSize);
        received = static_cast<int>(std::min(filled, frameSize) - FrameCodec::HEADER_SIZE);
        engine::log("\n[SocketClient] recvData_threadFunc(), bytesRecved_size=%d", received);
        if (!gotBody) {
            closeConnection(REASON_BODY, socket.get());
            break;
        }
        uint8_t* body = buffer.data() + FrameCodec::HEADER_SIZE;
        // Reused storage is only filled beyond its old size, and then overwritten.
        message.resize(length);
        Encrypt::decode(body, reinterpret_cast<uint8_t*>(message.data()), length);
        // The start of the next frame, if it came with this one, moves to the front.
        std::memmove(buffer.data(), buffer.data() + frameSize, filled - frameSize);
        filled -= frameSize;
        std::string masked;
        engine::log("\n[SocketClient] recvData_threadFunc(), message=%s",
                    SecretMask::forLog(message, masked));
        if (!queueMessage(message)) {
            break;
        }
    }
    mReceiving.store(false);
    engine::log("\n[SocketClient] exit recvData_threadFunc");
}

} // namespace game
