// A random match against the fake server, from the lobby's room through the module to the result.
#include "bridge/catalog/PetFightScreenCatalog.h"
#include "fakeserver/FakeFightPlay.h"
#include "petfight/PetFightScreens.h"
#include "petfight/PetFightWorld.h"
#include "petfight/battle/Ballistics.h"
#include "petfight/battle/FightPlayer.h"
#include "petfight/battle/Fight_1Pvs1P.h"
#include "petfight/battle/GamePromptManager.h"
#include "petfight/lobby/PrepareFight_1Pvs1P.h"
#include "petfight/lobby/PropSlotPicker.h"
#include "support/FrameDriver.h"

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
    void frames(float seconds) {
        mClock.advance(static_cast<int64_t>(seconds * 1000));
        stagetest::FrameDriver::seconds(seconds);
    }

    std::unique_ptr<FakeFightPlay> mPlay;
};

TEST_F(MatchFightTest, AMatchFromTheRoomPlaysToTheResultAndGoesBackToTheLobby) {
    mPlay = std::make_unique<FakeFightPlay>(mServer);
    enterLobby();
    game::PrepareFight_1Pvs1P* room = openRoom();
    ASSERT_NE(room, nullptr);
    room->sendMessage_requestMatchFight();
    // The server pairs at once: the room shows both sides and the fight is loaded below it.
    ASSERT_TRUE(pump([&] { return fight() != nullptr; }));
    EXPECT_TRUE(room->isMatching());
    const rapidjson::Document request = lastRequest("requestMatchFight");
    ASSERT_TRUE(request.HasMember("skill") && request["skill"].IsArray());
    ASSERT_TRUE(request.HasMember("prop") && request["prop"].IsArray());
    EXPECT_EQ(std::string(request["module"].GetString()), "fight_1Pvs1P");
    // After the loading time the room takes itself away.
    frames(game::TIME_FOR_LOADING_FIGHT_UI + 0.1f);
    EXPECT_EQ(son(), nullptr);

    game::Fight_1Pvs1P* match = fight();
    battletest::FightPlayer player(
        match, [this](float seconds) { frames(seconds); },
        [] { game::GameMessageManager::getInstance()->recvMessage_timeProc(0.0f); });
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
