#pragma once

#include "petfight/net/Sleeper.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace game {

class ODSocket;
class WakeEvent;

// The pet-fight server connection: a connection thread that (re)connects with back-off for the
// client's whole life, and one receive thread per connection that cuts the stream into frames
// (FrameCodec.h) and queues the message texts for the main thread.
//
// Lifetime: made only by createClient, freed only by its own connection thread after destroyClient,
// once that connection's receive thread has been joined. A receive thread reads only the socket of the
// connection it was started for, and the connection thread joins it before it connects again.
//
// Waits are bounded or cut short: a connect by NetSettings::connectAttemptSeconds and by destroyClient,
// a send by NetSettings::sendTimeoutSeconds (both read when the client is created), and a receive
// thread that finds the queue full waits for the main thread without reading, so the server is held
// back by TCP flow control and nothing is dropped.
class SocketClient {
public:
    // One resolved address of the server, port already set.
    struct IpStruct {
        bool isIPv6 = false;
        std::string ip;
        std::array<uint8_t, 64> address{};
        int addressLength = 0;
    };

    static constexpr int MAX_WAIT_SECONDS = 60;
    // Received messages waiting for the main thread; at this count the receive thread stops reading.
    static constexpr size_t MAX_QUEUED_MESSAGES = 1024;

    static constexpr const char* REASON_RECONNECT = "reconnect server";
    static constexpr const char* REASON_SEND_FAIL = "send() fail";
    static constexpr const char* REASON_HEADER = "bytesRecved_size";
    static constexpr const char* REASON_BODY = "bytesRecved_data";
    static constexpr const char* REASON_CLOSE = "destroyClient";

    // Starts the connection thread and returns at once, unconnected. A null sleeper waits on the system
    // clock.
    static SocketClient* createClient(const std::string& host, int port,
                                      std::shared_ptr<Sleeper> sleeper = nullptr);
    // Closes the connection and asks both threads to end; the caller must drop its pointer at once.
    static void destroyClient(SocketClient* client);
    // Clients not yet freed by their connection threads.
    static int liveClientCount();

    // Sends one frame (main thread). False when not connected (a reconnect is then requested) or when a
    // part was not sent whole (the connection is closed and a reconnect requested).
    bool send(const std::string& message);
    // Moves the oldest received message into out; false when none waits.
    bool checkRecvMessage(std::string& out);
    void clearMessageQueue();
    // Closes the connection and makes the connection thread retry at once with the shortest wait.
    void reconnect();
    // Logs the reason and closes the current connection (once, whichever thread comes first).
    void handleSocketError(const std::string& reason);

    bool isConnected() const { return mConnected.load(); }
    bool isReconnectRequested() const { return mReconnectRequested.load(); }

    // The server's IPv4 and IPv6 addresses in the resolver's order; empty when it resolves to nothing.
    static std::vector<IpStruct> hostToIps(const std::string& host, int port);

private:
    SocketClient(const std::string& host, int port, std::shared_ptr<Sleeper> sleeper);
    ~SocketClient();

    void keepConnection_threadFunc();
    void recvData_threadFunc(std::shared_ptr<ODSocket> socket);
    // Appends a received message, first waiting while the queue is full, and leaves in `message` the
    // storage of one the main thread has taken (or nothing) for the next message to reuse. False when the
    // connection ended or the client is exiting during that wait (the message is then dropped with the
    // connection).
    bool queueMessage(std::string& message);
    // Wakes a receive thread waiting for room in the queue, after a flag it waits on has changed.
    void wakeReceiver();
    void tryConnect(const std::vector<IpStruct>& ips, int& waitSeconds);
    // Joins the ended receive thread and releases its socket (connection thread only).
    void retireConnection();
    // Closes the connection only when `socket` is still the current one (null: whichever is current).
    void closeConnection(const std::string& reason, const ODSocket* socket);
    std::shared_ptr<ODSocket> currentSocket() const;
    void sleepSecond(int seconds);

    static constexpr size_t CACHE_LINE = 64;

    std::atomic<bool> mConnected{false};
    std::atomic<bool> mExitRequested{false};
    std::atomic<bool> mReceiving{false};
    std::atomic<bool> mReconnectRequested{false};

    // The queue's size, written under queueMutex and read without it by a poll that may find nothing. It
    // has a cache line of its own, so that the lines of the queue itself, which the receive thread fetches
    // ahead of appending (see recvData_threadFunc), stay out of the main thread's polls.
    alignas(CACHE_LINE) std::atomic<size_t> mQueuedCount{0};
    // From here to mSpareMessage, in this order: the receive thread fetches that span ahead of appending.
    alignas(CACHE_LINE) std::mutex mQueueMutex;
    std::condition_variable mQueueSpace;
    std::deque<std::string> mMessageQueue;
    // Under queueMutex: the storage of a message that the main thread has taken, waiting to be reused.
    std::string mSpareMessage;

    // Guards the pointer to the current socket, not the socket's use.
    alignas(CACHE_LINE) mutable std::mutex mSocketMutex;
    std::shared_ptr<ODSocket> mSocket;
    std::thread mRecvThread;

    std::string mHost;
    int mPort;
    std::shared_ptr<Sleeper> mSleeper;
    // Cuts a connect short on destroyClient; shared, like the sleeper, so destroyClient can still
    // signal it once the client may have been freed.
    std::shared_ptr<WakeEvent> mWake;
    int mConnectWaitMillis;
    int mSendTimeoutMillis;
};

} // namespace game
