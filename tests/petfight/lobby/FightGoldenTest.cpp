// A random-match fight over the demo asset pack at a fixed moment, my first shell in the air, compared
// with its golden picture (half size, a few pixels of text smoothing allowed). STAGE_UPDATE_GOLDEN=1
// writes it anew.
#include "bridge/catalog/PetFightScreenCatalog.h"
#include "fakeserver/FakeFightPlay.h"
#include "petfight/PetFightScreens.h"
#include "petfight/PetFightWorld.h"
#include "petfight/battle/FightPlayer.h"
#include "petfight/battle/Fight_1Pvs1P.h"
#include "petfight/lobby/PrepareFight_1Pvs1P.h"
#include "support/CaptureCheck.h"
#include "support/FrameDriver.h"

#include <engine/Capture.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>

#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int CHANNEL_TOLERANCE = 24;
// A share of 0.002 is 0.2 percent: of a half-size picture of 960 x 540, about 1,036 pixels.
constexpr double DIFFERENT_SHARE = 0.002;
// The moment captured: this long into my first throw's flight.
constexpr float FLIGHT_SECONDS = 0.4f;

class FightGoldenTest : public petfighttest::PetFightWorld {
protected:
    void SetUp() override {
        PetFightWorld::SetUp();
        // Set after the base's SetUp, because this call replaces the whole list of search paths.
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(STAGE_DEMO_ASSET_DIR), std::string(STAGE_DEMO_ASSET_DIR) + "stage/"});
        PetFightScreenCatalog::install();
    }
    void TearDown() override {
        // The fake play was built on mServer, so it goes before the base takes its world down.
        mPlay.reset();
        PetFightWorld::TearDown();
        PetFightScreens::reset();
    }
    // Moves the test clock and the engine's frames by the same time, 0.4 seconds being 400 ms;
    // moving one alone would let them drift apart.
    void frames(float seconds) {
        mClock.advance(static_cast<int64_t>(seconds * 1000));
        stagetest::FrameDriver::seconds(seconds);
    }

    std::unique_ptr<fakeserver::FakeFightPlay> mPlay;
};

TEST_F(FightGoldenTest, AThrowInTheAirLooksAsItsGolden) {
    mPlay = std::make_unique<fakeserver::FakeFightPlay>(mServer);
    enterLobby();
    engine::Director::getInstance()->setFrameSize(1920, 1080);
    // The design size equals the frame size, so world positions can be compared directly with the
    // 1920 x 1080 window below.
    engine::Director::getInstance()->setDesignResolutionSize(1920, 1080, engine::ResolutionPolicy::EXACT_FIT);
    mGame->openScreen(PetFightScreens::PREPARE_1Pvs1P);
    auto* room = dynamic_cast<game::PrepareFight_1Pvs1P*>(son());
    ASSERT_NE(room, nullptr);
    room->sendMessage_requestMatchFight();
    // The fight appears only after the match request has been answered, so messages are pumped
    // until it is the content layer.
    ASSERT_TRUE(pump([&] { return dynamic_cast<game::Fight_1Pvs1P*>(mGame->getContentLayer()) != nullptr; }));
    auto* fight = dynamic_cast<game::Fight_1Pvs1P*>(mGame->getContentLayer());
    // The player gets two functions: one lets time pass, the other runs a message pass that adds
    // no time.
    battletest::FightPlayer player(
        fight, [this](float seconds) { frames(seconds); },
        [] { game::GameMessageManager::getInstance()->recvMessage_timeProc(0.0f); });
    player.playUntil([&] {
        return fight->getState() == game::Fight_1Pvs1P_base::SHELL_FLYING &&
               fight->getAttack().flightTime >= FLIGHT_SECONDS;
    });
    // Ends the test before a picture is taken if the shell is not in flight.
    ASSERT_EQ(fight->getState(), game::Fight_1Pvs1P_base::SHELL_FLYING);
    // The shell in the air shows its picture from the pack, inside the window.
    ASSERT_FALSE(fight->getShells().empty());
    for (const engine::Sprite* shell : fight->getShells()) {
        EXPECT_TRUE(shell->isVisible());
        EXPECT_GT(shell->getContentSize().width, 0.0f);
        const engine::Vec2 at = shell->getParent()->convertToWorldSpace(shell->getPosition());
        EXPECT_TRUE(engine::Rect(0, 0, 1920, 1080).containsPoint(at)) << at.x << ", " << at.y;
    }

    const std::string captured = mDir.file("fight.png");
    bool written = false;
    engine::captureScreen([&](bool ok, const std::string&) { written = ok; }, captured);
    // A step of zero seconds lets the requested capture happen without moving the shell on.
    engine::Director::getInstance()->step(0.0f);
    ASSERT_TRUE(written);
    // An empty text means that the pictures match; otherwise the text appears in the failure
    // message.
    EXPECT_EQ(stagetest::CaptureCheck::checkAgainstGolden(
                  captured, std::string(STAGE_PETFIGHT_GOLDEN_DIR) + "petFightGame-fight.png",
                  CHANNEL_TOLERANCE, DIFFERENT_SHARE),
              "");
}

} // namespace
