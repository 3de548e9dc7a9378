#pragma once

#include <rapidjson/document.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fakeserver {

// One frame body received from a client, unscrambled, with the steady time it arrived.
struct ReceivedFrame {
    std::string body;
    int64_t steadyMillis = 0;
};

// A pet-fight server stand-in on 127.0.0.1, speaking the client's frame format. It records every frame
// per connection, answers requests from a table of (module, operation) entries, pushes messages and
// injects faults on request. Like a real server, it takes in whatever the socket holds and handles
// whole frames only, so it never asks for a header on its own. Connections are numbered 0, 1, ... in
// the order they were accepted.
// Every call is thread-safe; the destructor stops the server and joins its threads.
class FakePetFightServer {
public:
    // The reply content (a JSON object text) for a request envelope, or nothing to stay silent.
    using Responder = std::function<std::optional<std::string>(const rapidjson::Document& request)>;

    enum class AcceptMode {
        Accept, // connections are accepted and served
        Drop,   // connections are accepted and closed at once
        Refuse, // nothing listens on the port: connects are refused
    };

    static constexpr std::chrono::milliseconds DEFAULT_WAIT{10000};

    FakePetFightServer();
    ~FakePetFightServer();
    FakePetFightServer(const FakePetFightServer&) = delete;
    FakePetFightServer& operator=(const FakePetFightServer&) = delete;

    // Listens on 127.0.0.1:port (0 picks a free port); false when the port cannot be had.
    bool start(uint16_t port = 0);
    void stop();
    uint16_t port() const { return mPort; }

    void setReply(const std::string& module, const std::string& operation, const std::string& content);
    void setResponder(const std::string& module, const std::string& operation, Responder responder);
    void clearReplies();
    // A silent server reads and records but answers nothing.
    void setSilent(bool silent);
    // Takes effect before it returns.
    void setAcceptMode(AcceptMode mode);

    // Each send returns false when the connection is closed or unknown.
    // A push envelope {"pck_id": "0", "module", "content"} in one frame.
    bool push(size_t connection, const std::string& module, const std::string& content);
    // From inside a responder: a push that follows its reply on the same connection, in call order.
    static void pushAfterReply(const std::string& module, const std::string& content);
    // Any body (empty, not JSON, 16384 bytes ...) in one well-formed frame.
    bool sendBody(size_t connection, const std::string& body);
    // A well-formed frame written one byte per system call.
    bool sendFrameByteByByte(size_t connection, const std::string& body);
    // A header announcing declaredLength bytes, and nothing after it.
    bool sendHeaderOnly(size_t connection, uint32_t declaredLength);
    bool sendRaw(size_t connection, const std::string& bytes);
    void dropConnection(size_t connection);

    size_t connectionCount() const;
    size_t openConnectionCount() const;
    bool isOpen(size_t connection) const;
    std::vector<ReceivedFrame> frames(size_t connection) const;
    // TCP segments carrying data that the connection has received so far; 0 once it is closed.
    uint32_t dataSegmentsIn(size_t connection) const;
    // Frames of a connection whose content has that operation.
    size_t countRequests(size_t connection, const std::string& operation) const;

    // Waits until the condition holds, re-checking after every server event; false after the bound.
    bool waitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds bound = DEFAULT_WAIT) const;
    bool waitForConnections(size_t count, std::chrono::milliseconds bound = DEFAULT_WAIT) const;
    bool waitForFrames(size_t connection, size_t count, std::chrono::milliseconds bound = DEFAULT_WAIT) const;
    bool waitForClosed(size_t connection, std::chrono::milliseconds bound = DEFAULT_WAIT) const;

private:
    struct Connection;

    void acceptLoop();
    void readLoop(std::shared_ptr<Connection> connection);
    void answer(Connection& connection, const std::string& body);
    bool writeTo(size_t connection, const std::string& bytes, bool byteByByte);
    std::shared_ptr<Connection> connectionAt(size_t index) const;
    void applyAcceptMode();
    void wakeAcceptLoop();

    mutable std::mutex mMutex;
    mutable std::condition_variable mEvent;
    std::vector<std::shared_ptr<Connection>> mConnections;
    std::map<std::pair<std::string, std::string>, Responder> mResponders;
    bool mSilent = false;
    AcceptMode mMode = AcceptMode::Accept;
    AcceptMode mAppliedMode = AcceptMode::Accept;
    bool mStopping = false;

    int mListenSocket = -1;
    int mWakeSocket = -1;
    uint16_t mPort = 0;
    std::thread mAcceptThread;
};

} // namespace fakeserver
