/*
 * Drives the process-wide audio engine through playback requests and checks the state it reports
 * and the call journal it keeps. Each test starts and ends with the instance destroyed, so
 * volumes, effect ids and journal entries cannot leak between tests. Requests change the state and
 * are journalled in order, while the state queries made between them add no entries.
 */
#include <engine/AudioEngine.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AudioEngine;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override { AudioEngine::destroyInstance(); }
    void TearDown() override { AudioEngine::destroyInstance(); }
    AudioEngine& audio() { return *AudioEngine::getInstance(); }
};

TEST_F(AudioEngineTest, BackgroundMusicStateFollowsRequests) {
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().playBackgroundMusic("main_background.mp3", true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic(true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(audio().getBackgroundMusic(), "");

    // Four entries for play, pause, resume and stop; the queries in between are not counted. The
    // stop entry still names the track, although getBackgroundMusic() is already empty.
    const auto calls = audio().calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].operation, "playBackgroundMusic");
    EXPECT_EQ(calls[0].file, "main_background.mp3");
    EXPECT_TRUE(calls[0].loop);
    EXPECT_EQ(calls[3].operation, "stopBackgroundMusic");
    EXPECT_EQ(calls[3].file, "main_background.mp3");
}

TEST_F(AudioEngineTest, EffectsHaveDistinctIdsAndPauseStopIndividually) {
    unsigned hit = audio().playEffect("fight_hit.wav");
    unsigned loop = audio().playEffect("fight_attack_countdown.wav", true, 1.0f, 0.0f, 3.0f);
    unsigned press = audio().playEffect("button_pressed.wav");
    EXPECT_NE(hit, 0u);
    EXPECT_NE(hit, loop);
    // Entry 1 is the second playEffect; its last argument, 3.0, is recorded as 1.0.
    EXPECT_EQ(audio().calls()[1].value, 1.0f) << "gain is clamped";

    audio().pauseAllEffects();
    EXPECT_TRUE(audio().getPlayingEffects().empty());
    audio().resumeEffect(loop);
    EXPECT_EQ(audio().getPlayingEffects(), (std::vector<unsigned>{loop}));
    audio().resumeAllEffects();
    // One effect goes by its id and one by unloading its file, so only the loop is left.
    audio().stopEffect(hit);
    audio().unloadEffect("button_pressed.wav");
    EXPECT_EQ(audio().getPlayingEffects(), (std::vector<unsigned>{loop}));
    audio().stopAllEffects();
    EXPECT_TRUE(audio().getPlayingEffects().empty());
    EXPECT_NE(press, loop);

    audio().setEffectsVolume(-2.0f);
    audio().setBackgroundMusicVolume(0.4f);
    EXPECT_EQ(audio().getEffectsVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio().getBackgroundMusicVolume(), 0.4f);

    // Drops the entries made above, so the list below holds just these two calls.
    audio().clearCalls();
    audio().playBackgroundMusic("fight_background.mp3");
    audio().end();
    EXPECT_EQ(audio().callNames(), (std::vector<std::string>{"playBackgroundMusic", "end"}));
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

} // namespace
