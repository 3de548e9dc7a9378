// A random match against the fake server, from the lobby's room through the module to the result.
#include "bridge/catalog/PetFightScreenCatalog.h"
#include "fakeserver/FakeFightPlay.h"
#include "petfight/PetFightScreens.h"
#include "petfight/PetFightWorld.h"
#include "petfight/battle/Ballistics.h"
#include "petfight/battle/FightPlayer.h"
#include "petfight/battle/Fight_1Pvs1P.h"
#include "petfight/battle/GamePromptManager.h"
#include "petfight/data/GameManager.h"
#include "petfight/lobby/PrepareFight_1Pvs1P.h"
#include "petfight/lobby/PropSlotPicker.h"
#include "petfight/net/SendMessageHelper.h"
#include "support/FrameDriver.h"

#include <engine/ReleasePool.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using fakeserver::FakeFightPlay;

class MatchFightTest : public petfighttest::PetFightWorld {
protected:
    void SetUp() override {
        PetFightWorld::SetUp();
        PetFightScreenCatalog::install();
    }
    void TearDown() override {
        mPlay.reset();
        PetFightWorld::TearDown();
        PetFightScreens::reset();
    }

    game::PrepareFight_1Pvs1P* openRoom() {
        mGame->openScreen(PetFightScreens::PREPARE_1Pvs1P);
        return dynamic_cast<game::PrepareFight_1Pvs1P*>(son());
    }
    game::Fight_1Pvs1P* fight() const { return dynamic_cast<game::Fight_1Pvs1P*>(mGame->getContentLayer()); }
    // The fake server's fight, the lobby entered and the match asked for from the room; the room, or null
    // when no fight was loaded.
    game::PrepareFight_1Pvs1P* requestMatch() {
        mPlay = std::make_unique<FakeFightPlay>(mServer);
        enterLobby();
        game::PrepareFight_1Pvs1P* room = openRoom();
        if (room == nullptr) {
            return nullptr;
        }
        room->sendMessage_requestMatchFight();
        return pump([&] { return fight() != nullptr; }) ? room : nullptr;
    }
    battletest::FightPlayer playerOf(game::Fight_1Pvs1P* match) {
        return battletest::FightPlayer(
            match, [this](float seconds) { frames(seconds); },
            [] { game::GameMessageManager::getInstance()->recvMessage_timeProc(0.0f); });
    }
    void frames(float seconds) {
        mClock.advance(static_cast<int64_t>(seconds * 1000));
        stagetest::FrameDriver::seconds(seconds);
    }

    std::unique_ptr<FakeFightPlay> mPlay;
};

TEST_F(MatchFightTest, AMatchFromTheRoomPlaysToTheResultAndGoesBackToTheLobby) {
    // The server pairs at once: the room shows both sides and the fight is loaded below it.
    game::PrepareFight_1Pvs1P* room = requestMatch();
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(room->isMatching());
    const rapidjson::Document request = lastRequest("requestMatchFight");
    ASSERT_TRUE(request.HasMember("skill") && request["skill"].IsArray());
    ASSERT_TRUE(request.HasMember("prop") && request["prop"].IsArray());
    EXPECT_EQ(std::string(request["module"].GetString()), "fight_1Pvs1P");
    // After the loading time the room takes itself away.
    frames(game::TIME_FOR_LOADING_FIGHT_UI + 0.1f);
    EXPECT_EQ(son(), nullptr);

    game::Fight_1Pvs1P* match = fight();
    battletest::FightPlayer player = playerOf(match);
    player.playUntil(
        [&] { return match->getChildByName(game::Fight_1Pvs1P_base::RESULT_DIALOG_NAME) != nullptr; });
    ASSERT_EQ(match->getState(), game::Fight_1Pvs1P_base::OVER);
    EXPECT_TRUE(match->getResult().isMyPetSucc);

    // The award reached the host as a statistic of the pet-fight module.
    bool reported = false;
    for (const std::string& sent : mHost.requests()) {
        reported = reported || (sent.rfind("petFightGame ", 0) == 0 &&
                                sent.find("statisticGainCurrency") != std::string::npos &&
                                sent.find("\"1050\"") != std::string::npos);
    }
    EXPECT_TRUE(reported);

    match->backToMain();
    EXPECT_EQ(fight(), nullptr);
    EXPECT_NE(mGame->getMainPage(), nullptr);
}

// The connection drops in the middle of a fight: the game connects again, checks the version and logs in
// once, and the fight asks for its data again on the new connection and plays on to its result.
TEST_F(MatchFightTest, AReconnectMidFightLogsInOnceAndTheFightResyncsAndPlaysToItsEnd) {
    ASSERT_NE(requestMatch(), nullptr);
    frames(game::TIME_FOR_LOADING_FIGHT_UI + 0.1f);
    game::Fight_1Pvs1P* match = fight();
    battletest::FightPlayer player = playerOf(match);
    player.playUntil([&] { return match->getRound().curRoundId == "2"; });
    ASSERT_EQ(match->getRound().curRoundId, "2");

    mServer.dropConnection(0);
    ASSERT_TRUE(pump([&] { return !manager()->getLoggedIn().mValue; }));
    ASSERT_TRUE(mSleeper->tick());
    ASSERT_TRUE(mServer.waitForConnections(2));
    ASSERT_TRUE(pump([&] { return manager()->getLoggedIn().mValue; }));
    ASSERT_TRUE(pump([&] { return requests("getPetData", 1) == 1; }));
    player.playUntil(
        [&] { return match->getChildByName(game::Fight_1Pvs1P_base::RESULT_DIALOG_NAME) != nullptr; });
    ASSERT_EQ(match->getState(), game::Fight_1Pvs1P_base::OVER);
    EXPECT_TRUE(match->getResult().isMyPetSucc);

    // Resends over the next passes bring no second login and no second fight data request.
    for (int pass = 0; pass < 3; ++pass) {
        frames(game::SendMessageHelper::REPEAT_SEND_INTERVAL);
    }
    ASSERT_TRUE(pump([&] { return manager()->getDataSync().getHelper().getPendingCount() == 0; }));
    EXPECT_EQ(requests("verifyVersion", 1), 1U);
    EXPECT_EQ(requests("login", 1), 1U);
    EXPECT_EQ(requests("getPetData", 1), 1U);
    EXPECT_GE(requests("doneAndRequestRound", 1), 1U);
    // The lost-login wait ended with the login: no unstable-network box over the result.
    EXPECT_EQ(game::GamePromptManager::getDialogCount(), 0);
    size_t awards = 0;
    for (const std::string& sent : mHost.requests()) {
        awards += sent.find("statisticGainCurrency") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(awards, 1U);
}

// The host takes the game away while my shell flies: the fight, its pending requests and the connection
// go with it and later frames find nothing of it; the server keeps the fight unfinished, for the next
// login to offer.
TEST_F(MatchFightTest, AGameTakenAwayMidFightLeavesNothingRunning) {
    ASSERT_NE(requestMatch(), nullptr);
    frames(game::TIME_FOR_LOADING_FIGHT_UI + 0.1f);
    game::Fight_1Pvs1P* match = fight();
    battletest::FightPlayer player = playerOf(match);
    player.playUntil([&] { return match->getState() == game::Fight_1Pvs1P_base::SHELL_FLYING; });
    ASSERT_EQ(match->getState(), game::Fight_1Pvs1P_base::SHELL_FLYING);
    const size_t sent = mHost.requests().size();

    mGame->removeFromParent();
    mGame = nullptr;
    engine::ReleasePool::getInstance().drain();
    EXPECT_TRUE(mServer.waitForClosed(0));
    frames(game::Fight_1Pvs1P_base::LOST_LOGIN_WAIT + 1.0f);
    EXPECT_EQ(mHost.requests().size(), sent);
    EXPECT_FALSE(mPlay->isOver());
    EXPECT_EQ(mServer.connectionCount(), 1U);
}

TEST_F(MatchFightTest, NoOpponentWithin30SecondsCancelsAndClosesTheRoom) {
    FakeFightPlay::Options options;
    options.matchFound = false;
    mPlay = std::make_unique<FakeFightPlay>(mServer, options);
    enterLobby();
    game::PrepareFight_1Pvs1P* room = openRoom();
    ASSERT_NE(room, nullptr);
    room->sendMessage_requestMatchFight();
    ASSERT_TRUE(pump([&] { return room->isMatching(); }));
    frames(game::PrepareFight_1Pvs1P::MATCH_LIMIT + 0.1f);
    ASSERT_TRUE(pump([&] { return requests("cancleMatchFight") == 1; }));
    // The cancel's answer shows the lack of players; its OK closes the room.
    ASSERT_TRUE(pump([&] { return game::GamePromptManager::getDialogCount() == 1; }));
    EXPECT_EQ(fight(), nullptr);
}

} // namespace
