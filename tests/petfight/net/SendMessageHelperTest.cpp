/*
 * Checks how requests sent through the helper are resent, answered, timed out and dropped. A
 * request travels through the message manager to the fake server, and its reply or time-out comes
 * back into the fixture's vectors, which the tests compare. The clock is moved by advance(), so
 * the number of resend passes is exact. Frames and replies cross real threads and are therefore
 * awaited with a bound before they are counted.
 */
#include "NetTestSupport.h"

#include "petfight/net/GameMessageManager.h"
#include "petfight/net/Protocol.h"
#include "petfight/net/SendMessageHelper.h"

#include <engine/Clock.h>
#include <engine/Director.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using fakeserver::FakePetFightServer;
using game::GameMessageManager;
using game::SendMessageHelper;
using nettest::waitUntil;

class SendMessageHelperTest : public nettest::ManagerNetTest {
protected:
    void SetUp() override {
        ManagerNetTest::SetUp();
        mHelper = std::make_unique<SendMessageHelper>();
    }

    // The helper goes first, while the manager is still up, because its destruction has to take
    // its respond callbacks out of the manager.
    void TearDown() override {
        mHelper.reset();
        ManagerNetTest::TearDown();
    }

    // The key is only referenced, so the protocol constant must outlive the document, while the
    // operation's text is copied into the document's allocator. Both callbacks capture the
    // fixture, which outlives the helper.
    void request(const std::string& operation, int repeat) {
        rapidjson::Document content(rapidjson::kObjectType);
        content.AddMember(rapidjson::StringRef(game::Protocol::OPERATION),
                          rapidjson::Value(operation.c_str(), content.GetAllocator()),
                          content.GetAllocator());
        mHelper->sendMessage(
            game::GAME_MAIN, content,
            [this](const rapidjson::Value& reply) {
                mReplies.push_back(reply.HasMember("v") ? reply["v"].GetString() : "");
            },
            [this](const std::string& message) { mTimeouts.push_back(message); }, repeat);
    }

    std::unique_ptr<SendMessageHelper> mHelper;
    std::vector<std::string> mReplies;
    std::vector<std::string> mTimeouts;
};

// The first send is not part of the allowance: with repeat = 2 the request leaves 3 times, on
// sending and in passes 1 and 2, and pass 3 times it out. Without a limit, 5 passes give 6 sends
// and no time-out.
struct ResendCase {
    const char* id;
    int repeat;
    int passes;
    size_t sends;
    bool timedOut;
};

TEST_F(SendMessageHelperTest, ResendsWhileTheAllowanceLastsThenTimesOut) {
    const ResendCase cases[] = {
        {"no-resend", 0, 1, 1, true},
        {"two-resends", 2, 3, 3, true},
        {"forever", SendMessageHelper::REPEAT_FOREVER, 5, 6, false},
    };
    mServer.setSilent(true);
    open();
    ASSERT_TRUE(mManager->isConnected());
    size_t sentBefore = 0;
    for (const ResendCase& c : cases) {
        SCOPED_TRACE(c.id);
        mTimeouts.clear();
        request(c.id, c.repeat);
        for (int pass = 0; pass < c.passes; ++pass) {
            EXPECT_TRUE(mTimeouts.empty());
            advance(SendMessageHelper::REPEAT_SEND_INTERVAL);
        }
        // The cases share connection 0, whose frames add up: the waits are for 1, then 4, then 10
        // frames.
        ASSERT_TRUE(mServer.waitForFrames(0, sentBefore + c.sends));
        EXPECT_EQ(mServer.countRequests(0, c.id), c.sends);
        ASSERT_EQ(mTimeouts.size(), c.timedOut ? 1u : 0u);
        if (c.timedOut) {
            // The time-out callback is given the message exactly as it last went over the wire.
            EXPECT_EQ(mTimeouts[0], mServer.frames(0).back().body);
            EXPECT_EQ(mHelper->getPendingCount(), 0u);
        }
        sentBefore += c.sends;
        mHelper->clearAllMessage();
    }
}

TEST_F(SendMessageHelperTest, ReplyIsDeliveredOnceAndLaterCopiesAreIgnored) {
    mServer.setReply(game::GAME_MAIN, "getFightRecord", R"({"result":"succ","v":"7"})");
    open();
    request("getFightRecord", SendMessageHelper::REPEAT_FOREVER);
    ASSERT_TRUE(pollUntil([&] { return !mReplies.empty(); }));
    EXPECT_EQ(mReplies, std::vector<std::string>{"7"});
    EXPECT_EQ(mHelper->getPendingCount(), 0u);
    // Request ids count from 1 in the order of sending, so this is the callback of the request
    // just answered.
    EXPECT_FALSE(mManager->hasRespondCallback(1));

    mServer.sendBody(0, R"({"pck_id":"1","module":"main","content":{"result":"succ","v":"8"}})");
    // An ignored copy leaves nothing to wait for. The marker follows it on the same stream and
    // belongs to no request, so its log line shows when polling has got past the copy.
    mServer.sendBody(0, R"({"pck_id":"0","module":"main","content":{"operation":"marker"}})");
    ASSERT_TRUE(pollUntil([&] { return mLog.contains("invalid module: main"); }));
    EXPECT_EQ(mReplies.size(), 1u);
}

struct WaitingCase {
    const char* id;
    int repeat;
    size_t sendsAfterConnect;
    size_t timeouts;
};

// Passes made without a connection use up neither the allowance nor the request. The first pass
// after connecting decides: a request with one resend is sent then, and one with none times out
// without ever reaching the server.
TEST_F(SendMessageHelperTest, RequestsMadeWhileUnconnectedWaitForTheConnection) {
    const WaitingCase cases[] = {
        {"resend-allowed", 1, 1, 0},
        {"no-resend", 0, 0, 1},
    };
    for (const WaitingCase& c : cases) {
        SCOPED_TRACE(c.id);
        mTimeouts.clear();
        mServer.setAcceptMode(FakePetFightServer::AcceptMode::Refuse);
        size_t connections = mServer.connectionCount();
        // A sleeper counts its sleeps over its whole life, so a reused one would let open() go on
        // before the new client's first attempt.
        mSleeper = std::make_shared<nettest::ManualSleeper>();
        open();
        request(c.id, c.repeat);
        advance(3.0f);
        advance(3.0f);
        EXPECT_TRUE(mTimeouts.empty());
        EXPECT_EQ(mHelper->getPendingCount(), 1u);

        mServer.setAcceptMode(FakePetFightServer::AcceptMode::Accept);
        ASSERT_TRUE(waitUntil([&] {
            mSleeper->tick();
            return mManager->isConnected();
        }));
        ASSERT_TRUE(mServer.waitForConnections(connections + 1));
        advance(3.0f);
        EXPECT_EQ(mTimeouts.size(), c.timeouts);
        if (c.sendsAfterConnect > 0) {
            ASSERT_TRUE(mServer.waitForFrames(connections, c.sendsAfterConnect));
        }
        EXPECT_EQ(mServer.countRequests(connections, c.id), c.sendsAfterConnect);
        mHelper->clearAllMessage();
        mManager->closeSocket();
    }
}

TEST_F(SendMessageHelperTest, DestroyedHelperCallsNothingAndLeavesNoCallbackBehind) {
    mServer.setSilent(true);
    open();
    request("a", 0);
    request("b", SendMessageHelper::REPEAT_FOREVER);
    ASSERT_TRUE(mServer.waitForFrames(0, 2));
    mHelper.reset();
    EXPECT_FALSE(mManager->hasRespondCallback(1));
    EXPECT_FALSE(mManager->hasRespondCallback(2));
    advance(3.0f);
    mServer.sendBody(0, R"({"pck_id":"2","module":"main","content":{"result":"succ"}})");
    mServer.sendBody(0, R"({"pck_id":"0","module":"main","content":{"operation":"marker"}})");
    ASSERT_TRUE(pollUntil([&] { return mLog.contains("invalid module: main"); }));
    EXPECT_TRUE(mReplies.empty());
    EXPECT_TRUE(mTimeouts.empty());
}

// The request has no resend left, so the first pass after enabling times it out; the passes while
// disabled must not have done so.
TEST_F(SendMessageHelperTest, DisabledHelperNeitherResendsNorTimesOut) {
    mServer.setSilent(true);
    open();
    request("a", 0);
    mHelper->setEnabled(false);
    advance(3.0f);
    advance(3.0f);
    EXPECT_TRUE(mTimeouts.empty());
    mHelper->setEnabled(true);
    advance(3.0f);
    EXPECT_EQ(mTimeouts.size(), 1u);
}

TEST_F(SendMessageHelperTest, TimeOutCallbackMayDestroyItsHelperAndEndsThePass) {
    mServer.setSilent(true);
    open();
    rapidjson::Document first(rapidjson::kObjectType), second(rapidjson::kObjectType);
    int timeouts = 0;
    // The count is raised before the reset because the helper may own the running callback, so
    // nothing captured is touched afterwards.
    auto destroyHelper = [&](const std::string&) {
        ++timeouts;
        mHelper.reset();
    };
    mHelper->sendMessage(game::GAME_MAIN, first, nullptr, destroyHelper, 0);
    // Both requests are due in the same pass. A count of 1 shows that the pass stopped after the
    // first callback instead of going on with the destroyed helper's list.
    mHelper->sendMessage(
        game::GAME_MAIN, second, nullptr, [&](const std::string&) { ++timeouts; }, 0);
    advance(3.0f);
    EXPECT_EQ(mHelper, nullptr);
    EXPECT_EQ(timeouts, 1);
}

} // namespace
