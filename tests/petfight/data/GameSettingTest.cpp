#include "petfight/data/PetFightDataEnv.h"

#include "common/BoolSubject.h"
#include "petfight/data/GameSetting.h"

#include <engine/AudioEngine.h>
#include <engine/UserDefault.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using game::GameSetting;
using stagetest::PetFightDataTest;

engine::AudioEngine* audio() {
    return engine::AudioEngine::getInstance();
}

using GameSettingTest = PetFightDataTest;

TEST_F(GameSettingTest, SwitchesStartOnAndSurviveARestart) {
    {
        GameSetting setting;
        EXPECT_TRUE(setting.isBackgroundMusicOn());
        EXPECT_TRUE(setting.isEffectMusicOn());
        EXPECT_FALSE(setting.isMute());
        setting.setIsBackgroundMusicOn(false);
        setting.setIsEffectMusicOn(false);
    }
    engine::UserDefault::destroyInstance();
    GameSetting restarted;
    EXPECT_FALSE(restarted.isBackgroundMusicOn());
    EXPECT_FALSE(restarted.isEffectMusicOn());
}

TEST_F(GameSettingTest, SoundsPlayOnlyWhenSwitchedOnAndNotMuted) {
    struct Case {
        const char* id;
        bool musicOn;
        bool effectsOn;
        bool mute;
        bool musicPlays;
        bool effectPlays;
    };
    const Case cases[] = {
        {"all on", true, true, false, true, true},
        {"music off", false, true, false, false, true},
        {"effects off", true, false, false, true, false},
        {"muted", true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::UserDefault::getInstance()->setBoolForKey(GameSetting::KEY_IS_BACKGROUND_MUSIC_ON, c.musicOn);
        engine::UserDefault::getInstance()->setBoolForKey(GameSetting::KEY_IS_EFFECT_MUSIC_ON, c.effectsOn);
        auto setting = std::make_unique<GameSetting>();
        setting->setIsMute(c.mute);
        audio()->stopBackgroundMusic();
        audio()->clearCalls();

        setting->playBackgroundMusic(GameSetting::FIGHT_BACKGROUND);
        const unsigned effect = setting->playEffectMusic(GameSetting::FIGHT_HIT);
        EXPECT_EQ(audio()->isBackgroundMusicPlaying(), c.musicPlays);
        EXPECT_EQ(effect != 0, c.effectPlays);
        if (c.musicPlays) {
            EXPECT_EQ(audio()->getBackgroundMusic(), "petfight/audio/fight_background.mp3");
        }
        if (c.effectPlays) {
            const auto calls = audio()->calls();
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls.back().file, "petfight/audio/fight_hit.wav");
            EXPECT_FALSE(calls.back().loop);
        }
        setting.reset();
    }
}

TEST_F(GameSettingTest, MusicSwitchStartsAndStopsTheMainMusicAndADownloadedSoundWins) {
    mFiles.text("writable/petfight/res/audio/main_background.mp3", "ID3");
    GameSetting setting;
    setting.setIsBackgroundMusicOn(false);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    setting.setIsBackgroundMusicOn(true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getBackgroundMusic(), downloaded("audio/main_background.mp3"));
    setting.setIsBackgroundMusicOn(false);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(GameSettingTest, BackgroundFlagPausesAndResumesUntilTheSettingGoes) {
    BoolSubject background;
    {
        GameSetting setting;
        setting.observeBackgroundFlag(&background);
        setting.playBackgroundMusic(GameSetting::MAIN_BACKGROUND);
        const unsigned effect = setting.playEffectMusic(GameSetting::MATCH_SUCC, true);

        background.mValue = true;
        background.notify();
        EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
        EXPECT_TRUE(audio()->getPlayingEffects().empty());

        background.mValue = false;
        background.notify();
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
        EXPECT_EQ(audio()->getPlayingEffects(), std::vector<unsigned>{effect});

        setting.goToBackground();
        EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
        setting.goToForeground();
        EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
        audio()->clearCalls();
    }
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->getPlayingEffects().empty());
    EXPECT_EQ(audio()->callNames().back(), "end");
    // The setting has left the flag: notifying it touches nothing freed.
    background.mValue = true;
    background.notify();
}

} // namespace
