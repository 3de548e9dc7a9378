#include "NetTestSupport.h"

#include "common/Observer.h"
#include "petfight/net/FrameCodec.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/Protocol.h"

#include <engine/Director.h>

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using fakeserver::FakePetFightServer;
using game::GameMessageManager;
using nettest::waitUntil;

// Records pushes into a log shared by several handlers, so their order shows.
class RecordingHandler : public GameMessageManager::Handler {
public:
    RecordingHandler(std::string name, std::vector<std::string>& calls)
        : mName(std::move(name)), mCalls(calls) {}
    void handleGameMessage(const std::string& message) override {
        mCalls.push_back(mName);
        mLast = message;
        if (onMessage) {
            onMessage();
        }
    }

    std::string mName;
    std::vector<std::string>& mCalls;
    std::string mLast;
    std::function<void()> onMessage;
};

class CountingObserver : public Observer {
public:
    void update(Subject*) override { ++count; }
    int count = 0;
};

class GameMessageManagerTest : public nettest::ManagerNetTest {
protected:
    void SetUp() override {
        ManagerNetTest::SetUp();
        mManager->getConnectSubject().attach(&mConnects);
        mManager->getDisconnectSubject().attach(&mDisconnects);
    }

    CountingObserver mConnects;
    CountingObserver mDisconnects;
};

TEST_F(GameMessageManagerTest, EnvelopeIsCompactNumberedFromOneAndTakesTheContent) {
    rapidjson::Document content(rapidjson::kObjectType);
    content.AddMember("operation", "login", content.GetAllocator());
    content.AddMember("sex", "1", content.GetAllocator());
    int pckId = 0;
    EXPECT_EQ(mManager->constructSendMessage(pckId, game::GAME_MAIN, content),
              R"({"pck_id":"1","module":"main","content":{"operation":"login","sex":"1"}})");
    EXPECT_EQ(pckId, 1);
    EXPECT_TRUE(content.IsNull());

    open();
    mManager->closeSocket();
    rapidjson::Document next(rapidjson::kObjectType);
    mManager->constructSendMessage(pckId, game::GAME_RANK, next);
    EXPECT_EQ(pckId, 2);
    EXPECT_FALSE(mManager->sendMessage("{}"));
}

struct RouteCase {
    const char* id;
    std::string text;
    std::vector<std::string> calls; // "reply" for the pck_id 5 callback, else handler names in order
    const char* logged;             // a fragment the log must hold, or null for none of the error lines
};

TEST_F(GameMessageManagerTest, RoutesRepliesByPckIdAndPushesByModule) {
    std::vector<std::string> calls;
    RecordingHandler first("first", calls), second("second", calls), honey("honey", calls);
    mManager->registerMessageHandler(&first, game::GAME_MAIN);
    mManager->registerMessageHandler(&honey, game::GAME_FIGHT_HONEY);
    mManager->registerMessageHandler(&second, game::GAME_MAIN);
    mManager->addRespondCallback(5, [&](const rapidjson::Document& document) {
        EXPECT_TRUE(document.HasMember("content"));
        calls.push_back("reply");
    });

    const RouteCase cases[] = {
        {"reply", R"({"pck_id":"5","module":"main","content":{"result":"succ"}})", {"reply"}, nullptr},
        {"result-makes-a-reply",
         R"({"pck_id":"5","module":"main","content":{"result":"x","operation":"y"}})",
         {"reply"},
         nullptr},
        {"reply-without-callback",
         R"({"pck_id":"6","module":"main","content":{"result":"succ"}})",
         {},
         nullptr},
        {"pck-id-not-text", R"({"pck_id":5,"module":"main","content":{"result":"succ"}})", {}, nullptr},
        {"push-in-registration-order",
         R"({"pck_id":"0","module":"main","content":{"operation":"updateBalance"}})",
         {"first", "second"},
         nullptr},
        {"push-other-module",
         R"({"pck_id":"0","module":"fight_honey","content":{"operation":"x"}})",
         {"honey"},
         nullptr},
        {"push-without-receiver",
         R"({"pck_id":"0","module":"rank","content":{"operation":"x"}})",
         {},
         "invalid module: rank"},
        {"not-json", "garbage", {}, "json ParseError"},
        {"root-not-object", "[1,2]", {}, "json ParseError"},
        {"deeply-nested", std::string(8000, '[') + std::string(8000, ']'), {}, "json ParseError"},
        {"missing-content", R"({"pck_id":"5","module":"main"})", {}, "json missing some label"},
        {"content-not-object", R"({"pck_id":"5","module":"main","content":"x"})", {}, "invalid json"},
        {"content-without-result-or-operation",
         R"({"pck_id":"5","module":"main","content":{}})",
         {},
         "json missing some label"},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.id);
        calls.clear();
        mLog.clear();
        mManager->recvMessage(c.text);
        EXPECT_EQ(calls, c.calls);
        if (c.logged) {
            EXPECT_TRUE(mLog.contains(c.logged));
        } else {
            EXPECT_FALSE(mLog.contains("[GameMessageManager]"));
        }
    }
    EXPECT_EQ(second.mLast, R"({"pck_id":"0","module":"main","content":{"operation":"updateBalance"}})");
}

TEST_F(GameMessageManagerTest, CallbacksAndHandlersMayChangeTheirEntriesWhileTheyRun) {
    int replies = 0;
    mManager->addRespondCallback(7, [&](const rapidjson::Document&) {
        ++replies;
        mManager->removeRespondCallback(7);
    });
    const std::string reply = R"({"pck_id":"7","module":"main","content":{"result":"succ"}})";
    mManager->recvMessage(reply);
    mManager->recvMessage(reply);
    EXPECT_EQ(replies, 1);

    std::vector<std::string> calls;
    RecordingHandler leaving("leaving", calls), staying("staying", calls), late("late", calls);
    leaving.onMessage = [&] {
        mManager->unRegisterMessageHandler(&leaving, game::GAME_MAIN);
        mManager->registerMessageHandler(&late, game::GAME_MAIN);
    };
    mManager->registerMessageHandler(&leaving, game::GAME_MAIN);
    mManager->registerMessageHandler(&staying, game::GAME_MAIN);
    const std::string push = R"({"pck_id":"0","module":"main","content":{"operation":"x"}})";
    mManager->recvMessage(push);
    mManager->recvMessage(push);
    EXPECT_EQ(calls, (std::vector<std::string>{"leaving", "staying", "staying", "late"}));

    // A receiver that takes a later one off the list and destroys it: the later one is not called.
    calls.clear();
    RecordingHandler evicting("evicting", calls);
    auto victim = std::make_unique<RecordingHandler>("victim", calls);
    evicting.onMessage = [&] {
        mManager->unRegisterAllMessageHanler(victim.get());
        victim.reset();
    };
    mManager->registerMessageHandler(&evicting, game::GAME_MALL);
    mManager->registerMessageHandler(victim.get(), game::GAME_MALL);
    mManager->recvMessage(R"({"pck_id":"0","module":"mall","content":{"operation":"x"}})");
    EXPECT_EQ(calls, std::vector<std::string>{"evicting"});
}

TEST_F(GameMessageManagerTest, RegistrationsAndCallbacksAreKeptOncePerKey) {
    std::vector<std::string> calls;
    RecordingHandler handler("h", calls);
    EXPECT_TRUE(mManager->registerMessageHandler(&handler, game::GAME_MAIN));
    EXPECT_FALSE(mManager->registerMessageHandler(&handler, game::GAME_MAIN));
    EXPECT_TRUE(mLog.contains("already exist"));
    EXPECT_TRUE(mManager->registerMessageHandler(&handler, game::GAME_MALL));
    EXPECT_FALSE(mManager->unRegisterMessageHandler(&handler, game::GAME_NEWS));
    mManager->unRegisterAllMessageHanler(&handler);
    EXPECT_FALSE(mManager->hasRegisteredHandler(&handler, game::GAME_MAIN));
    EXPECT_FALSE(mManager->hasRegisteredHandler(&handler, game::GAME_MALL));

    int kept = 0;
    EXPECT_TRUE(mManager->addRespondCallback(3, [&](const rapidjson::Document&) { ++kept; }));
    EXPECT_FALSE(mManager->addRespondCallback(3, [&](const rapidjson::Document&) { kept += 100; }));
    mManager->recvMessage(R"({"pck_id":"3","module":"main","content":{"result":"succ"}})");
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(mManager->removeRespondCallback(3));
    EXPECT_FALSE(mManager->removeRespondCallback(3));
    EXPECT_TRUE(mLog.contains("fail removeRespondCallback 3, not exist"));
}

TEST_F(GameMessageManagerTest, ConnectTimeOutFiresOnceWhenNoConnectionCame) {
    mServer.setAcceptMode(FakePetFightServer::AcceptMode::Refuse);
    int fired = 0;
    open(20.0f, [&] { ++fired; });
    for (int step = 1; step <= 120; ++step) {
        mManager->recvMessage_timeProc(0.25f);
        EXPECT_EQ(fired, step < 80 ? 0 : 1) << step;
    }
    EXPECT_EQ(mConnects.count, 0);
}

TEST_F(GameMessageManagerTest, ConnectionJustBeforeTheTimeOutCancelsIt) {
    mServer.setAcceptMode(FakePetFightServer::AcceptMode::Refuse);
    int fired = 0;
    open(20.0f, [&] { ++fired; });
    for (int step = 0; step < 79; ++step) {
        mManager->recvMessage_timeProc(0.25f);
    }
    mManager->recvMessage_timeProc(0.24f);
    mServer.setAcceptMode(FakePetFightServer::AcceptMode::Accept);
    ASSERT_TRUE(waitUntil([&] {
        mSleeper->tick();
        return mManager->isConnected();
    }));
    for (int step = 0; step < 1000; ++step) {
        mManager->recvMessage_timeProc(0.01f);
    }
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(mConnects.count, 1);
}

TEST_F(GameMessageManagerTest, ConnectAndDisconnectEventsFollowWhatThePollSees) {
    open();
    ASSERT_TRUE(pollUntil([&] { return mConnects.count == 1; }));
    mManager->recvMessage_timeProc(0.01f);
    mServer.dropConnection(0);
    ASSERT_TRUE(pollUntil([&] { return mDisconnects.count == 1; }));
    mManager->recvMessage_timeProc(0.01f);
    mManager->closeSocket();
    EXPECT_EQ(mConnects.count, 1);
    EXPECT_EQ(mDisconnects.count, 1);
}

TEST_F(GameMessageManagerTest, SchedulerPollDeliversRepliesAndPushesFromTheServer) {
    mServer.setReply(game::GAME_MAIN, "login", R"({"result":"succ","energy":{"number":"5"}})");
    open();
    ASSERT_TRUE(mManager->isConnected());
    std::vector<std::string> calls;
    RecordingHandler handler("main", calls);
    mManager->registerMessageHandler(&handler, game::GAME_MAIN);
    std::string energy;
    rapidjson::Document content(rapidjson::kObjectType);
    content.AddMember("operation", "login", content.GetAllocator());
    int pckId = 0;
    std::string text = mManager->constructSendMessage(pckId, game::GAME_MAIN, content);
    mManager->addRespondCallback(pckId, [&](const rapidjson::Document& document) {
        energy = document["content"]["energy"]["number"].GetString();
    });
    ASSERT_TRUE(mManager->sendMessage(text));
    ASSERT_TRUE(mServer.waitForFrames(0, 1));
    mServer.push(0, game::GAME_MAIN, R"({"operation":"updateUserEnergy"})");
    engine::Director* director = engine::Director::getInstance();
    ASSERT_TRUE(waitUntil([&] {
        director->step(0.01f);
        return !energy.empty() && !calls.empty();
    }));
    EXPECT_EQ(energy, "5");
    EXPECT_EQ(handler.mLast, R"({"pck_id":"0","module":"main","content":{"operation":"updateUserEnergy"}})");
}

TEST_F(GameMessageManagerTest, HostileFramesFromTheServerAreDroppedAndTheConnectionStays) {
    open();
    std::vector<std::string> calls;
    RecordingHandler handler("main", calls);
    mManager->registerMessageHandler(&handler, game::GAME_MAIN);
    const std::string valid = R"({"pck_id":"0","module":"main","content":{"operation":"updateBalance"}})";
    for (const std::string& body :
         {std::string("not json"), std::string(R"({"pck_id":"1","module":"main"})"), std::string(),
          std::string(game::FrameCodec::MAX_BODY_SIZE, '['), valid}) {
        ASSERT_TRUE(mServer.sendBody(0, body));
    }
    ASSERT_TRUE(pollUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(handler.mLast, valid);
    EXPECT_EQ(mLog.count("json ParseError"), 3u);
    EXPECT_EQ(mLog.count("json missing some label"), 1u);
    EXPECT_TRUE(mManager->isConnected());
    EXPECT_TRUE(mServer.isOpen(0));
}

TEST_F(GameMessageManagerTest, AHandlerMayDestroyTheManagerInsideThePoll) {
    open();
    std::vector<std::string> calls;
    RecordingHandler handler("main", calls);
    RecordingHandler later("later", calls);
    handler.onMessage = [] { GameMessageManager::destroyInstance(); };
    mManager->registerMessageHandler(&handler, game::GAME_MAIN);
    mManager->registerMessageHandler(&later, game::GAME_MAIN);
    const std::string push = R"({"operation":"forceLogout"})";
    mServer.push(0, game::GAME_MAIN, push);
    mServer.push(0, game::GAME_MAIN, push);
    ASSERT_TRUE(waitUntil([&] { return mLog.count("message={") >= 2; }));
    mManager->recvMessage_timeProc(0.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"main"});
    EXPECT_FALSE(GameMessageManager::hasInstance());
}

} // namespace
