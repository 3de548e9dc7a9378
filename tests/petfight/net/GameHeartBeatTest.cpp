#include "NetTestSupport.h"

#include "petfight/net/GameHeartBeat.h"
#include "petfight/net/GameMessageManager.h"
#include "petfight/net/Protocol.h"

#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/Scheduler.h>

#include <atomic>
#include <memory>
#include <optional>

namespace {

using game::GameHeartBeat;
using game::GameMessageManager;
using nettest::waitUntil;

class GameHeartBeatTest : public nettest::ManagerNetTest {
protected:
    void SetUp() override {
        ManagerNetTest::SetUp();
        mHeartBeat = std::make_unique<GameHeartBeat>();
    }

    void TearDown() override {
        mHeartBeat.reset();
        ManagerNetTest::TearDown();
    }

    void openConnected() {
        open();
        ASSERT_TRUE(mManager->isConnected());
    }

    // One heartbeat interval: the clock and the frame loop move together.
    void beat() { advance(GameHeartBeat::HEART_BEAT_INTERVAL); }

    size_t heartBeatsOn(size_t connection, size_t atLeast) {
        mServer.waitUntil([&] {
            return mServer.countRequests(connection, GameHeartBeat::OPERATION_HEART_BEAT) >= atLeast;
        });
        return mServer.countRequests(connection, GameHeartBeat::OPERATION_HEART_BEAT);
    }

    bool isBeating() const {
        return engine::Director::getInstance()->getScheduler()->isScheduled(
            GameHeartBeat::HEART_BEAT_CALLBACK_KEY, mHeartBeat.get());
    }

    std::unique_ptr<GameHeartBeat> mHeartBeat;
};

TEST_F(GameHeartBeatTest, ThreeUnansweredBeatsForceAReconnectAndStopTheHeartBeat) {
    openConnected();
    mHeartBeat->heartBeatBegin();
    beat();
    beat();
    EXPECT_EQ(heartBeatsOn(0, 2), 2u);
    EXPECT_EQ(mHeartBeat->getMissCount(), 2);
    EXPECT_TRUE(mServer.isOpen(0));

    beat();
    EXPECT_EQ(heartBeatsOn(0, 3), 3u);
    EXPECT_FALSE(isBeating());
    ASSERT_TRUE(mServer.waitForClosed(0));
    ASSERT_TRUE(mSleeper->tick());
    ASSERT_TRUE(mServer.waitForConnections(2));
    ASSERT_TRUE(mManager->isConnected());

    beat();
    EXPECT_EQ(mServer.countRequests(1, GameHeartBeat::OPERATION_HEART_BEAT), 0u);
}

TEST_F(GameHeartBeatTest, AReplyResetsTheMissedCount) {
    std::atomic<int> beats{0};
    const std::string succ = R"({"result":"succ"})";
    mServer.setResponder(game::GAME_MAIN, GameHeartBeat::OPERATION_HEART_BEAT,
                         [&](const rapidjson::Document&) -> std::optional<std::string> {
                             return ++beats == 2 ? std::optional<std::string>(succ) : std::nullopt;
                         });
    openConnected();
    mHeartBeat->heartBeatBegin();
    beat();
    beat();
    ASSERT_TRUE(pollUntil([&] { return mHeartBeat->getMissCount() == 0; }));
    beat();
    beat();
    EXPECT_EQ(mHeartBeat->getMissCount(), 2);
    EXPECT_TRUE(isBeating());
    beat();
    EXPECT_FALSE(isBeating());
    EXPECT_TRUE(mServer.waitForClosed(0));
}

TEST_F(GameHeartBeatTest, BeatsWithoutAConnectionSendNothingAndCountNothing) {
    mHeartBeat->heartBeatBegin();
    for (int i = 0; i < 4; ++i) {
        beat();
    }
    EXPECT_EQ(mHeartBeat->getMissCount(), 0);
    EXPECT_TRUE(isBeating());
    mHeartBeat->heartBeatEnd();
    EXPECT_FALSE(isBeating());
}

} // namespace
