/*
 * Plays host scripts against a StageDelegate and checks the effect of each kind of line. A JSON
 * line goes in as a host text and its answer is read back through the spy, while a line starting
 * with an exclamation mark is a directive that moves frames or the clock, sends touches, switches
 * the background state, starts the fake server or waits. playLine takes one line and returns
 * whether it was accepted; play takes a whole stream and returns how many lines were refused. A
 * manual clock stands behind the engine's clock, so time depends on the script and not on the
 * machine.
 */
#include "HostScript.h"

#include "bridge/catalog/StageCatalog.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "bridge/host/StageDelegate.h"
#include "bridge/host/StageManager.h"
#include "petfight/data/GameManager.h"
#include "petfight/net/NetSettings.h"
#include "support/HostSpy.h"
#include "ui/PromptManager.h"

#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerTouchOneByOne.h>
#include <engine/Log.h>
#include <engine/Scene.h>
#include <engine/Touch.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

class HostScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalog is installed first so that it is in place by the time the delegate starts
        // running.
        StageCatalog::install();
        delegate.run();
    }

    // gtest calls this before it destroys the fixture's members, so the core is reset while the
    // delegate and the player still exist.
    void TearDown() override { StageCore::reset(); }

    // The director is shared and its total keeps running, so tests compare two readings and do not
    // expect an absolute number.
    static unsigned long frames() { return engine::Director::getInstance()->getTotalFrames(); }

    stagetest::HostSpy spy;
    engine::ManualClock clock{1000};
    // Declaration order matters from here on: the scoped clock refers to the clock, and the player
    // refers to the delegate and the clock. Members are built from top to bottom and destroyed in
    // reverse, so what is referred to outlives its user.
    engine::ScopedClock scopedClock{clock};
    StageDelegate delegate;
    HostScript player{delegate, clock};
};

TEST_F(HostScriptTest, LinesBecomeHostTextsAndFrames) {
    // Comment, empty and blank lines must count as neither texts nor errors. The JSON line ends in
    // a carriage return and a line feed, so reading up to the line feed leaves a stray character
    // that must not spoil the text.
    std::istringstream script(
        "# a comment\n"
        "\n"
        "   \n"
        R"({"SEQ_ID":"5","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"logout"}})"
        "\r\n"
        "!frames 3\n"
        "!step 0.5\n");
    const unsigned long before = frames();
    EXPECT_EQ(player.play(script), 0);
    ASSERT_EQ(spy.count(), 2U);
    EXPECT_EQ(spy.lastMessage().seqId, "5");
    EXPECT_EQ(spy.lastMessage().result, "succ");
    // One frame after the text, three asked for, and half a second at 1/60 s.
    EXPECT_EQ(frames() - before, 1U + 3U + 30U);
    // 34 frames of 1000/60 ms are about 566.7 ms, so the clock should stand near 1566.7; the
    // tolerance of 2 leaves room for whole milliseconds.
    EXPECT_NEAR(static_cast<double>(clock.epochMillis()), 1000.0 + 34 * 1000.0 / 60, 2.0);
}

TEST_F(HostScriptTest, BadDirectivesAreReportedAndPlayingGoesOn) {
    // The lines cover unknown names, too few or too many arguments, text or fractions where whole
    // numbers belong, negative values, and values out of range such as month 13, hour 25 or a wait
    // of 31.
    const std::vector<const char*> lines = {
        "!dance",
        "!step",
        "!step -1",
        "!step x",
        "!frames 1.5",
        "!frames 2 3",
        "!tap 1",
        "!tap a b",
        "!touch down 1 2",
        "!touch push 1 2 3",
        "!touch up x 1 2",
        "!capture",
        "!background 1",
        "!frames 1e12",
        "!clock 2026-13-01 10:00",
        "!clock 2026-01-01",
        "!clock 2026-01-01 25:00",
        "!clock 2026-01-01 10:00x",
        "!wait",
        "!wait -1",
        "!wait 31",
        "!fakeserver now",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        engine::LogCapture log;
        EXPECT_FALSE(player.playLine(line));
        EXPECT_TRUE(log.contains("stage-host: line"));
    }
    // Only "!dance" is refused, so the result is 1; a bad line does not end the script.
    std::istringstream script("!dance\n!frames 1\n");
    EXPECT_EQ(player.play(script), 1);
}

// The clock directive sets the local date and time the core reads; frames move it on from there.
TEST_F(HostScriptTest, TheClockDirectiveSetsTheLocalTime) {
    EXPECT_TRUE(player.playLine("!clock 2026-03-05 13:07"));
    const engine::LocalTime now = engine::Clock::get().localNow();
    // Month, day, hour and minute all differ (3, 5, 13, 7), so two fields swapped by the parser
    // would show.
    EXPECT_EQ(now.year, 2026);
    EXPECT_EQ(now.month, 3);
    EXPECT_EQ(now.day, 5);
    EXPECT_EQ(now.hour, 13);
    EXPECT_EQ(now.minute, 7);
}

TEST_F(HostScriptTest, TouchesAndTapsReachListenersInDesignPoints) {
    std::vector<std::string> seen;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Coordinates are cut to whole numbers, so a touch with id 3 at 100.0, 200.0 is noted as
    // "began 3 100,200" and can be compared as text.
    const auto record = [&seen](const char* phase, engine::Touch* touch) {
        seen.push_back(std::string(phase) + " " + std::to_string(touch->getId()) + " " +
                       std::to_string(static_cast<int>(touch->getLocation().x)) + "," +
                       std::to_string(static_cast<int>(touch->getLocation().y)));
    };
    listener->onTouchBegan = [&](engine::Touch* touch, engine::Event*) {
        record("began", touch);
        // Returning true claims the touch, so that its moves and its end come to this listener as
        // well.
        return true;
    };
    listener->onTouchMoved = [&](engine::Touch* touch, engine::Event*) { record("moved", touch); };
    listener->onTouchEnded = [&](engine::Touch* touch, engine::Event*) { record("ended", touch); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);

    std::istringstream script(
        "!touch down 3 100 200\n!touch move 3 110 210\n!touch up 3 120 220\n!tap 5 6\n");
    EXPECT_EQ(player.play(script), 0);
    // A tap has no id of its own in the script: it arrives as touch 0, began and ended at the same
    // point with no move between.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 3 100,200", "moved 3 110,210", "ended 3 120,220",
                                              "began 0 5,6", "ended 0 5,6"}));
    // The callbacks refer to locals of this test, and the dispatcher outlives it, so the listener
    // has to be taken out before the test returns.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(HostScriptTest, BackgroundDirectivesCallTheDelegate) {
    EXPECT_TRUE(player.playLine("!background"));
    EXPECT_TRUE(StageManager::getInstance()->mBackgroundSubject.mValue);
    // In the background the game drops to 6 frames a second; the foreground directive must bring
    // back 60.
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 6);
    EXPECT_TRUE(player.playLine("!foreground"));
    EXPECT_FALSE(StageManager::getInstance()->mBackgroundSubject.mValue);
    EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 60);
}

} // namespace

namespace {

// The fake server runs for the rest of the script with the game's settings pointing at it, and waits let
// the game take in the network's answers: a login goes through without a frame moving the clock.
TEST_F(HostScriptTest, TheFakeServerAnswersTheGameWhileTheScriptWaits) {
    ASSERT_TRUE(player.playLine("!fakeserver"));
    // A script gets one fake server: a second request is refused, and the port of the first is
    // still there to read.
    EXPECT_FALSE(player.playLine("!fakeserver"));
    ASSERT_NE(player.fakeServerPort(), 0U);
    EXPECT_EQ(game::NetSettings::get().serverPort, static_cast<int>(player.fakeServerPort()));
    EXPECT_EQ(game::NetSettings::get().productionServerHost, "127.0.0.1");
    // The order of the two texts matters: the first loads petFightGame, and the second is
    // addressed to that module.
    ASSERT_TRUE(player.playLine(
        R"({"SEQ_ID":"1","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"loadModule","MODULE":"petFightGame","INIT_DATA":[]}})"));
    ASSERT_TRUE(player.playLine(
        R"({"SEQ_ID":"2","MODULE":"petFightGame","LEVEL":"scene","CONTENT":{"OPERATION":"setAccountInfo","ACCOUNT":"demo","SEX":"boy","PASSWORD":"pw"}})"));
    const int64_t before = clock.epochMillis();
    // The login needs an unknown number of waits, so the loop stops as soon as it is through and
    // gives up after 20 waits of 0.5, which is 10 in all.
    for (int i = 0; i < 20 && !game::GameManager::getInstance()->getLoggedIn().mValue; ++i) {
        ASSERT_TRUE(player.playLine("!wait 0.5"));
    }
    EXPECT_TRUE(game::GameManager::getInstance()->getLoggedIn().mValue);
    EXPECT_EQ(clock.epochMillis(), before);
}

} // namespace
