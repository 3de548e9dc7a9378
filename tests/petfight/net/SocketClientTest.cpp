/*
 * Runs the socket client against real loopback listeners and checks framing, reconnecting,
 * back-off, flow control and shutdown. Two threads work behind a connected client: one connects
 * and sleeps in one-second steps, the other reads frames into a bounded queue that the test thread
 * empties with checkRecvMessage(). The manual sleeper holds the first thread between steps, so
 * back-off is counted in ticks and not in wall time. The reading thread is not held, so its
 * effects are awaited through the log, the server's counters or the client's state.
 */
#include "NetTestSupport.h"

#include "petfight/net/FrameCodec.h"
#include "petfight/net/ODSocket.h"
#include "petfight/net/SocketClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cerrno>

#include <string>
#include <vector>

namespace {

using fakeserver::FakePetFightServer;
using game::FrameCodec;
using game::SocketClient;
using nettest::waitUntil;

// Logged by the receive thread for a message it has read, so counting these lines tells how far it
// got even when nothing has been polled.
constexpr const char* RECEIVED_LINE = "recvData_threadFunc(), message=";

class SocketClientTest : public nettest::NetTest {
protected:
    // The client is destroyed before the base class checks that no client thread is left. Tests
    // that destroy their client themselves null the pointer, so that it is not destroyed a second
    // time here.
    void TearDown() override {
        SocketClient::destroyClient(mClient);
        mClient = nullptr;
        NetTest::TearDown();
    }

    // A client that has made its first attempt (connected when the server accepts).
    void createClient() {
        mClient = SocketClient::createClient("127.0.0.1", mServer.port(), mSleeper);
        ASSERT_TRUE(mSleeper->waitForSleeps(1));
    }

    void connect() {
        createClient();
        ASSERT_TRUE(mClient->isConnected());
        ASSERT_TRUE(mServer.waitForConnections(1));
    }

    // Each try drains the queue, so the result can hold more than `count` messages, and a stale or
    // doubled one shows up in the caller's comparison. When the bound runs out, whatever arrived
    // is returned and the comparison fails on it.
    std::vector<std::string> receive(size_t count) {
        std::vector<std::string> messages;
        std::string message;
        waitUntil([&] {
            while (mClient->checkRecvMessage(message)) {
                messages.push_back(message);
            }
            return messages.size() >= count;
        });
        return messages;
    }

    SocketClient* mClient = nullptr;
};

TEST_F(SocketClientTest, SendsFramesTheServerReads) {
    connect();
    // Longest first: each later frame reuses the sender's buffer.
    const std::vector<std::string> messages = {std::string(FrameCodec::MAX_BODY_SIZE, 'z'),
                                               R"({"pck_id":"1","module":"main","content":{}})", "", "x"};
    for (const std::string& message : messages) {
        EXPECT_TRUE(mClient->send(message));
    }
    ASSERT_TRUE(mServer.waitForFrames(0, messages.size()));
    std::vector<fakeserver::ReceivedFrame> frames = mServer.frames(0);
    for (size_t i = 0; i < messages.size(); ++i) {
        EXPECT_EQ(frames[i].body, messages[i]);
    }
}

struct StreamCase {
    const char* id;
    std::function<void(FakePetFightServer&)> serve;
    std::vector<std::string> expected;
};

// The cases share one connection, so each has to end on a frame boundary; leftover bytes would be
// read as the header of the next case.
TEST_F(SocketClientTest, CutsTheStreamIntoMessagesInArrivalOrder) {
    const std::string largest(FrameCodec::MAX_BODY_SIZE, 'a');
    const StreamCase cases[] = {
        {"two-before-poll",
         [](FakePetFightServer& s) {
             s.sendBody(0, "first");
             s.sendBody(0, "second");
         },
         {"first", "second"}},
        {"empty-body",
         [](FakePetFightServer& s) {
             s.sendBody(0, "");
             s.sendBody(0, "after");
         },
         {"", "after"}},
        {"largest-body", [&](FakePetFightServer& s) { s.sendBody(0, largest); }, {largest}},
        {"byte-by-byte", [](FakePetFightServer& s) { s.sendFrameByteByByte(0, "{\"a\":1}"); }, {"{\"a\":1}"}},
        {"two-frames-in-one-write",
         [](FakePetFightServer& s) {
             s.sendRaw(0, FrameCodec::encodeFrame("p") + FrameCodec::encodeFrame("q"));
         },
         {"p", "q"}},
    };
    connect();
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.id);
        c.serve(mServer);
        EXPECT_EQ(receive(c.expected.size()), c.expected);
        EXPECT_TRUE(mClient->isConnected());
    }
}

TEST_F(SocketClientTest, MessagesPolledIntoOneStringAreExactWhateverTheLengthsBefore) {
    // Polled one by one into the same string, so that every message is decoded into storage an earlier,
    // longer or shorter, message left behind.
    const std::vector<std::string> bodies = {std::string(FrameCodec::MAX_BODY_SIZE, 'a'),
                                             "ab",
                                             std::string(3000, 'c'),
                                             "",
                                             "xyz",
                                             std::string(5000, 'd'),
                                             "e",
                                             std::string(FrameCodec::MAX_BODY_SIZE, 'f'),
                                             "g"};
    connect();
    std::string message = "left over from before";
    for (const std::string& body : bodies) {
        SCOPED_TRACE(body.size());
        mServer.sendBody(0, body);
        ASSERT_TRUE(waitUntil([&] { return mClient->checkRecvMessage(message); }));
        EXPECT_EQ(message, body);
    }
}

// `serve` acts on the newest connection, because each case ends with the client on a new one.
struct BrokenStreamCase {
    const char* id;
    std::function<void(FakePetFightServer&)> serve;
    const char* reason;
};

TEST_F(SocketClientTest, BrokenStreamClosesTheConnectionAndTheClientReconnects) {
    // In the two declared cases only a header is sent and the server keeps the connection open, so
    // the declared length alone must make the client close. 0xffffffff would read as -1 in a
    // signed 32-bit length.
    const BrokenStreamCase cases[] = {
        {"declared-16385", [](FakePetFightServer& s) { s.sendHeaderOnly(s.connectionCount() - 1, 16385); },
         SocketClient::REASON_BODY},
        {"declared-4GiB",
         [](FakePetFightServer& s) { s.sendHeaderOnly(s.connectionCount() - 1, 0xffffffffu); },
         SocketClient::REASON_BODY},
        {"short-header",
         [](FakePetFightServer& s) {
             size_t last = s.connectionCount() - 1;
             // Two bytes of the four-byte header, then the end of the stream.
             s.sendRaw(last, "ab");
             s.dropConnection(last);
         },
         SocketClient::REASON_HEADER},
        {"short-body",
         [](FakePetFightServer& s) {
             size_t last = s.connectionCount() - 1;
             // The whole frame is 14 bytes, 4 of header and 10 of body. The cut at 8 leaves a
             // complete header and the body bytes "0123".
             s.sendRaw(last, FrameCodec::encodeFrame("0123456789").substr(0, 8));
             s.dropConnection(last);
         },
         SocketClient::REASON_BODY},
    };
    connect();
    size_t connections = 1;
    for (const BrokenStreamCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Two cases in a row can expect the same reason, so an older line must not satisfy the
        // check.
        mLog.clear();
        c.serve(mServer);
        ASSERT_TRUE(mServer.waitForClosed(connections - 1));
        ASSERT_TRUE(waitUntil([&] { return !mClient->isConnected(); }));
        EXPECT_TRUE(mLog.contains(std::string("handleSocketError: ") + c.reason));
        // One tick is enough, since the lost connection had been made successfully and left no
        // back-off behind.
        ASSERT_TRUE(mSleeper->tick());
        EXPECT_TRUE(mClient->isConnected());
        ASSERT_TRUE(mServer.waitForConnections(++connections));
    }
}

TEST_F(SocketClientTest, SendWhileUnconnectedFailsAndAsksForAReconnect) {
    mServer.setAcceptMode(FakePetFightServer::AcceptMode::Refuse);
    createClient();
    EXPECT_FALSE(mClient->isConnected());
    EXPECT_FALSE(mClient->send("{}"));
    EXPECT_TRUE(mClient->isReconnectRequested());
}

TEST_F(SocketClientTest, BacksOffUpToAMinuteAndReconnectResetsTheWait) {
    mServer.setAcceptMode(FakePetFightServer::AcceptMode::Refuse);
    createClient();
    // Sleeps between an attempt and the next one, from the first attempt on.
    std::vector<int> gaps;
    // The first attempt is made before the first sleep, so it is over when the sleep count is 1.
    int lastAttemptAt = 1;
    while (gaps.size() < 7) {
        size_t attempts = nettest::loggedWaits(mLog).size();
        ASSERT_TRUE(mSleeper->tick());
        // A new wait line means that this tick ran an attempt. The second attempt shows up at
        // sleep 3, which gives the first gap, 3 - 1 = 2.
        if (nettest::loggedWaits(mLog).size() > attempts) {
            gaps.push_back(mSleeper->sleeps() - lastAttemptAt);
            lastAttemptAt = mSleeper->sleeps();
        }
    }
    // An attempt logs the wait that led up to it, so the gaps are the logged values without the
    // first. The wait doubles up to 32, and the next step, 64, is cut to 60.
    EXPECT_EQ(nettest::loggedWaits(mLog), (std::vector<int>{1, 2, 4, 8, 16, 32, 60, 60}));
    EXPECT_EQ(gaps, (std::vector<int>{2, 4, 8, 16, 32, 60, 60}));
    EXPECT_EQ(mServer.connectionCount(), 0u);

    mClient->reconnect();
    mServer.setAcceptMode(FakePetFightServer::AcceptMode::Accept);
    // A full minute of back-off was due; the reconnect request replaces it with a single tick.
    ASSERT_TRUE(mSleeper->tick());
    EXPECT_EQ(nettest::loggedWaits(mLog).back(), 1);
    EXPECT_TRUE(mClient->isConnected());
    EXPECT_TRUE(mServer.waitForConnections(1));
}

TEST_F(SocketClientTest, DeadServerThenReconnectDropsMessagesOfTheOldConnection) {
    connect();
    mServer.sendBody(0, "old");
    // The message must have been read off the socket before the drop; otherwise there would be no
    // old message for the reconnect to discard.
    ASSERT_TRUE(waitUntil([&] { return mLog.contains("message=old"); }));
    mServer.dropConnection(0);
    mServer.setAcceptMode(FakePetFightServer::AcceptMode::Refuse);
    ASSERT_TRUE(waitUntil([&] { return !mClient->isConnected(); }));
    ASSERT_TRUE(mSleeper->tick(3));
    EXPECT_FALSE(mClient->isConnected());

    mServer.setAcceptMode(FakePetFightServer::AcceptMode::Accept);
    ASSERT_TRUE(waitUntil([&] {
        mSleeper->tick();
        return mClient->isConnected();
    }));
    ASSERT_TRUE(mServer.waitForConnections(2));
    ASSERT_TRUE(waitUntil([&] { return mLog.count("enter recvData_threadFunc") == 2; }));
    mServer.sendBody(1, "new");
    // The old message was never polled. Had it survived, it would come out ahead of the new one.
    EXPECT_EQ(receive(1), std::vector<std::string>{"new"});
}

TEST_F(SocketClientTest, ServerDroppingEveryConnectionIsRetriedEachSecondWithoutBackOff) {
    mServer.setAcceptMode(FakePetFightServer::AcceptMode::Drop);
    createClient();
    for (size_t connection = 0; connection < 3; ++connection) {
        ASSERT_TRUE(mServer.waitForConnections(connection + 1));
        ASSERT_TRUE(waitUntil([&] { return !mClient->isConnected(); }));
        // A close between messages is reported with the header reason, because the thread was
        // waiting for the next header.
        EXPECT_TRUE(mLog.contains(std::string("handleSocketError: ") + SocketClient::REASON_HEADER));
        ASSERT_TRUE(mSleeper->tick());
    }
    // Each connect succeeded, so the wait went back to one second every time.
    EXPECT_EQ(nettest::loggedWaits(mLog), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(mServer.openConnectionCount(), 0u);

    mServer.setAcceptMode(FakePetFightServer::AcceptMode::Accept);
    // isConnected() alone is not enough: it can still be true for a connection that the server
    // dropped a moment ago. The server's own count of open connections rules that out.
    ASSERT_TRUE(waitUntil([&] {
        mSleeper->tick();
        return mClient->isConnected() && mServer.openConnectionCount() == 1;
    }));
    mServer.sendBody(mServer.connectionCount() - 1, "kept");
    EXPECT_EQ(receive(1), std::vector<std::string>{"kept"});
}

// Were the old thread still running, two threads could read and queue messages at once, so its
// exit line must come before the second connect line.
TEST_F(SocketClientTest, OldReceiveThreadEndsBeforeANewConnectionIsMade) {
    connect();
    mClient->reconnect();
    ASSERT_TRUE(mSleeper->tick());
    ASSERT_TRUE(mClient->isConnected());
    std::vector<std::string> lines = mLog.lines();
    // Returns the index of the nth line holding the fragment, counted from 0, or -1 when there are
    // fewer. `nth` drops only on a match: with nth = 1 the first match lowers it to 0 and the
    // second is returned.
    auto position = [&](const std::string& fragment, int nth) {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(fragment) != std::string::npos && nth-- == 0) {
                return static_cast<long>(i);
            }
        }
        return -1L;
    };
    long oldExit = position("exit recvData_threadFunc", 0);
    long secondConnect = position("connection succ", 1);
    ASSERT_GE(oldExit, 0);
    ASSERT_GE(secondConnect, 0);
    EXPECT_LT(oldExit, secondConnect);
    EXPECT_TRUE(mServer.waitForClosed(0));
}

struct DestroyCase {
    const char* id;
    FakePetFightServer::AcceptMode mode;
};

TEST_F(SocketClientTest, DestroyingWhileThreadsRunFreesTheClientAndClosesTheSocket) {
    const DestroyCase cases[] = {
        {"receive-blocked", FakePetFightServer::AcceptMode::Accept},
        {"backing-off", FakePetFightServer::AcceptMode::Refuse},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.id);
        size_t before = mServer.connectionCount();
        mServer.setAcceptMode(c.mode);
        // A used sleeper has already counted a sleep, and createClient() would return before the
        // new client's first attempt.
        mSleeper = std::make_shared<nettest::ManualSleeper>();
        createClient();
        SocketClient::destroyClient(mClient);
        mClient = nullptr;
        // The client is freed once its threads have let go of it, which can be after
        // destroyClient() returns, so the count is polled.
        EXPECT_TRUE(waitUntil([] { return SocketClient::liveClientCount() == 0; }));
        if (c.mode == FakePetFightServer::AcceptMode::Accept) {
            ASSERT_TRUE(mServer.waitForConnections(before + 1));
            EXPECT_TRUE(mServer.waitForClosed(before));
        }
    }
}

TEST_F(SocketClientTest, BurstBeyondTheQueueIsHeldBackAndNothingIsLost) {
    // Must be larger than MAX_QUEUED_MESSAGES, or the wait below for one message more than the
    // queue holds could not be met.
    constexpr size_t BURST = 2000;
    constexpr int POLL_BATCH = 8;
    connect();
    std::vector<std::string> expected;
    std::string burst;
    for (size_t i = 0; i < BURST; ++i) {
        expected.push_back(std::string("m").append(std::to_string(i)));
        burst += FrameCodec::encodeFrame(expected.back());
    }
    ASSERT_TRUE(mServer.sendRaw(0, burst));
    // The queue is full and the receive thread holds the next message before the game polls at all.
    ASSERT_TRUE(waitUntil([&] { return mLog.count(RECEIVED_LINE) > SocketClient::MAX_QUEUED_MESSAGES; }));
    std::vector<std::string> received;
    std::string message;
    // Takes at most 8 messages a try, so that the queue keeps refilling while it is emptied. A
    // lost connection ends the wait early, but only after a batch that came up short, since a full
    // batch may have left more in the queue.
    waitUntil([&] {
        int taken = 0;
        while (taken < POLL_BATCH && mClient->checkRecvMessage(message)) {
            received.push_back(message);
            ++taken;
        }
        return received.size() >= BURST || (!mClient->isConnected() && taken < POLL_BATCH);
    });
    EXPECT_EQ(received, expected);
    EXPECT_TRUE(mClient->isConnected());
    EXPECT_TRUE(mServer.isOpen(0));
}

struct HeldReceiveCase {
    const char* id;
    bool destroyWhileHeld;
};

TEST_F(SocketClientTest, AReceiveWaitingForRoomEndsOnDestroyAndOnReconnect) {
    const HeldReceiveCase cases[] = {{"destroy", true}, {"reconnect", false}};
    std::string burst;
    // The `<=` makes one message more than the queue takes, and that one leaves the receive thread
    // waiting for room.
    for (size_t i = 0; i <= SocketClient::MAX_QUEUED_MESSAGES; ++i) {
        burst += FrameCodec::encodeFrame("m");
    }
    for (const HeldReceiveCase& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this, the receive lines of the previous case would satisfy the wait below before
        // the new thread is held.
        mLog.clear();
        mSleeper = std::make_shared<nettest::ManualSleeper>();
        size_t connection = mServer.connectionCount();
        createClient();
        ASSERT_TRUE(mServer.waitForConnections(connection + 1));
        ASSERT_TRUE(mServer.sendRaw(connection, burst));
        ASSERT_TRUE(waitUntil([&] { return mLog.count(RECEIVED_LINE) > SocketClient::MAX_QUEUED_MESSAGES; }));
        if (!c.destroyWhileHeld) {
            mClient->reconnect();
            // Nothing is polled in this test, so room never appears; the reconnect request itself
            // has to wake the waiting thread.
            EXPECT_TRUE(waitUntil([&] { return mLog.contains("exit recvData_threadFunc"); }));
            ASSERT_TRUE(mSleeper->tick());
            EXPECT_TRUE(mClient->isConnected());
        }
        SocketClient::destroyClient(mClient);
        mClient = nullptr;
        ASSERT_TRUE(waitUntil([] { return SocketClient::liveClientCount() == 0; }));
        EXPECT_TRUE(mServer.waitForClosed(connection));
    }
}

TEST_F(SocketClientTest, EachFrameLeavesInOneSegmentAndBothPartsAreLogged) {
    connect();
    const std::vector<std::string> messages = {R"({"a":"1"})", std::string(FrameCodec::MAX_BODY_SIZE, 'b'),
                                               "x"};
    for (size_t i = 0; i < messages.size(); ++i) {
        const std::string size = std::to_string(messages[i].size());
        SCOPED_TRACE(size);
        mLog.clear();
        // The server's count runs on over the whole connection, so only the difference belongs to
        // this frame. Waiting for the frame first makes sure its segments have been counted.
        uint32_t segmentsBefore = mServer.dataSegmentsIn(0);
        ASSERT_TRUE(mClient->send(messages[i]));
        ASSERT_TRUE(mServer.waitForFrames(0, i + 1));
        // A header alone in a segment makes a server that reads whole frames wait for a delayed ACK.
        EXPECT_EQ(mServer.dataSegmentsIn(0) - segmentsBefore, 1u);
        // Header and body are logged apart although they leave together: the 9 bytes of {"a":"1"}
        // give a line with bytesSend=4 and message.size()=9, then one with bytesSend=9.
        EXPECT_TRUE(mLog.contains("[SocketClient] send(), bytesSend=4, message.size()=" + size));
        EXPECT_TRUE(mLog.contains("[SocketClient] send(), bytesSend=" + size + ", message="));
    }
}

TEST_F(SocketClientTest, DestroyEndsAConnectWaitingOnAFullAcceptQueue) {
    // Only the cancel can end this connect in time.
    nettest::ScopedNetSettings settings([](game::NetSettings& s) { s.connectAttemptSeconds = 3600.0f; });
    nettest::RawListener listener(0);
    ASSERT_TRUE(listener.fillAcceptQueue());
    // createClient() would not do here: it waits for the first sleep, and this attempt stays in
    // the handshake.
    mClient = SocketClient::createClient("127.0.0.1", listener.port(), mSleeper);
    ASSERT_TRUE(waitUntil([&] { return nettest::connectPending(listener.port()); }));
    SocketClient::destroyClient(mClient);
    mClient = nullptr;
    EXPECT_TRUE(waitUntil([] { return SocketClient::liveClientCount() == 0; }));
    EXPECT_TRUE(mLog.contains("exit keepConnection_threadFunc"));
    // No pending handshake may be left, so the cancel has to close the socket as well as end the
    // thread.
    EXPECT_FALSE(nettest::connectPending(listener.port()));
}

TEST_F(SocketClientTest, SendToAServerThatStopsReadingFailsAfterTheBoundAndReconnects) {
    constexpr int SMALL_BUFFER = 4096;
    constexpr int MAX_SENDS = 4096;
    nettest::ScopedNetSettings settings([](game::NetSettings& s) { s.sendTimeoutSeconds = 0.05f; });
    // The small receive buffer fills after little data, so the sends soon block. The backlog
    // leaves room for the later reconnect, which the kernel completes without anyone accepting it.
    nettest::RawListener listener(1, SMALL_BUFFER);
    mClient = SocketClient::createClient("127.0.0.1", listener.port(), mSleeper);
    ASSERT_TRUE(mSleeper->waitForSleeps(1));
    ASSERT_TRUE(mClient->isConnected());
    ASSERT_TRUE(listener.acceptAndHold());

    const std::string chunk(FrameCodec::MAX_BODY_SIZE, 'c');
    int sent = 0;
    // The first sends succeed because the kernel buffers them. Once both sides' buffers are full,
    // a send runs into the 0.05 s bound and fails; MAX_SENDS only keeps the loop finite.
    while (sent < MAX_SENDS && mClient->send(chunk)) {
        ++sent;
    }
    EXPECT_LT(sent, MAX_SENDS);
    // The server was still holding the connection unread: the bound, not a reset, ended the send.
    EXPECT_FALSE(listener.gaveUp());
    EXPECT_FALSE(mClient->isConnected());
    EXPECT_TRUE(mClient->isReconnectRequested());
    EXPECT_TRUE(mLog.contains(std::string("handleSocketError: ") + SocketClient::REASON_SEND_FAIL));
    ASSERT_TRUE(mSleeper->tick());
    EXPECT_TRUE(mClient->isConnected());
}

struct ConnectFailCase {
    const char* id;
    uint16_t port;
    int error;
};

TEST_F(SocketClientTest, FailedConnectLogsItsOwnErrorAndBacksOff) {
    nettest::ScopedNetSettings settings([](game::NetSettings& s) { s.connectAttemptSeconds = 0.05f; });
    // With the accept queue full, the handshake gets no answer, so the attempt ends by its own
    // bound and reports ETIMEDOUT instead of a refusal.
    nettest::RawListener fullQueue(0);
    ASSERT_TRUE(fullQueue.fillAcceptQueue());
    mServer.setAcceptMode(FakePetFightServer::AcceptMode::Refuse);
    const ConnectFailCase cases[] = {
        {"refused", mServer.port(), ECONNREFUSED},
        {"unanswered-within-the-bound", fullQueue.port(), ETIMEDOUT},
    };
    for (const ConnectFailCase& c : cases) {
        SCOPED_TRACE(c.id);
        mLog.clear();
        mSleeper = std::make_shared<nettest::ManualSleeper>();
        mClient = SocketClient::createClient("127.0.0.1", c.port, mSleeper);
        ASSERT_TRUE(mSleeper->waitForSleeps(1));
        EXPECT_FALSE(mClient->isConnected());
        std::string failLine = "connection fail, host = 127.0.0.1, errorCode=";
        // The comma closes the number, so a longer code that begins with the same digits does not
        // match.
        failLine.append(std::to_string(c.error)).append(",");
        EXPECT_TRUE(mLog.contains(failLine));
        // The second attempt comes two sleeps after the first and logs the doubled wait.
        ASSERT_TRUE(mSleeper->tick(2));
        EXPECT_EQ(nettest::loggedWaits(mLog), (std::vector<int>{1, 2}));
        SocketClient::destroyClient(mClient);
        mClient = nullptr;
        ASSERT_TRUE(waitUntil([] { return SocketClient::liveClientCount() == 0; }));
    }
}

TEST_F(SocketClientTest, LogsHideTheAccountAndPassword) {
    connect();
    mClient->send(
        R"({"pck_id":"1","module":"main","content":{"operation":"login","account":"alice","password":"pw123"}})");
    mServer.sendBody(0, R"({"pck_id":"0","module":"main","content":{"operation":"x","token":"tk999"}})");
    ASSERT_TRUE(mServer.waitForFrames(0, 1));
    receive(1);
    EXPECT_FALSE(mLog.contains("alice"));
    EXPECT_FALSE(mLog.contains("pw123"));
    EXPECT_FALSE(mLog.contains("tk999"));
    // Three values are masked but two lines are expected, because the account and the password
    // share the line of the sent message.
    EXPECT_EQ(mLog.count("\"***\""), 2u);
}

TEST_F(SocketClientTest, SendingToAClosedPeerRaisesNoSignal) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(mServer.port());
    // A bare socket is used because the client's receive thread would notice the drop and close
    // the connection before a send could meet it.
    game::ODSocket socket;
    ASSERT_TRUE(socket.CreateAndConnect(false, &address, sizeof(address)));
    ASSERT_TRUE(mServer.waitForConnections(1));
    mServer.dropConnection(0);
    ASSERT_TRUE(mServer.waitForClosed(0));
    const std::string chunk(4096, 'z');
    // The first sends may still be taken by the kernel; a later one meets the reset. Without
    // MSG_NOSIGNAL that send would end the test process.
    EXPECT_TRUE(waitUntil([&] { return socket.Send(chunk.data(), chunk.size()) < 0; }));
}

TEST_F(SocketClientTest, CloseFromAnotherThreadWakesABlockedReceive) {
    connect();
    // The server sends nothing, so once the thread has entered, only the close made here from the
    // test thread can end its receive.
    ASSERT_TRUE(waitUntil([&] { return mLog.contains("enter recvData_threadFunc"); }));
    mClient->handleSocketError("test close");
    EXPECT_TRUE(waitUntil([&] { return mLog.contains("exit recvData_threadFunc"); }));
    EXPECT_TRUE(mServer.waitForClosed(0));
}

struct ResolveCase {
    const char* host;
    bool isIPv6;
};

// A numeric address must give exactly one entry, with its text unchanged.
TEST(SocketClientResolve, KeepsNumericAddressesWithThePortSet) {
    const ResolveCase cases[] = {{"127.0.0.1", false}, {"::1", true}};
    for (const ResolveCase& c : cases) {
        SCOPED_TRACE(c.host);
        std::vector<SocketClient::IpStruct> ips = SocketClient::hostToIps(c.host, 9000);
        ASSERT_EQ(ips.size(), 1u);
        EXPECT_EQ(ips[0].isIPv6, c.isIPv6);
        EXPECT_EQ(ips[0].ip, c.host);
        // The address is kept as raw bytes, so the family decides which structure they are read
        // as. The port is stored in network byte order and has to be converted before it is
        // compared.
        uint16_t port = c.isIPv6 ? reinterpret_cast<const sockaddr_in6*>(ips[0].address.data())->sin6_port
                                 : reinterpret_cast<const sockaddr_in*>(ips[0].address.data())->sin_port;
        EXPECT_EQ(ntohs(port), 9000);
    }
}

} // namespace
