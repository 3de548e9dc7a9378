#include "petfight/data/GameSetting.h"

#include "common/BoolSubject.h"
#include "petfight/data/GameResManager.h"

#include <engine/AudioEngine.h>
#include <engine/UserDefault.h>

namespace game {

GameSetting::GameSetting()
    : mIsBackgroundMusicOn(
          engine::UserDefault::getInstance()->getBoolForKey(KEY_IS_BACKGROUND_MUSIC_ON, true)),
      mIsEffectMusicOn(engine::UserDefault::getInstance()->getBoolForKey(KEY_IS_EFFECT_MUSIC_ON, true)) {}

GameSetting::~GameSetting() {
    if (mIsBackgroundMusicOn) {
        stopBackgroundMusic();
    }
    if (mIsEffectMusicOn) {
        stopEffectMusic();
    }
    engine::AudioEngine::getInstance()->end();
}

void GameSetting::setIsBackgroundMusicOn(bool on) {
    mIsBackgroundMusicOn = on;
    engine::UserDefault::getInstance()->setBoolForKey(KEY_IS_BACKGROUND_MUSIC_ON, on);
    if (on) {
        playBackgroundMusic(MAIN_BACKGROUND);
    } else {
        stopBackgroundMusic();
    }
}

void GameSetting::setIsEffectMusicOn(bool on) {
    mIsEffectMusicOn = on;
    engine::UserDefault::getInstance()->setBoolForKey(KEY_IS_EFFECT_MUSIC_ON, on);
}

unsigned GameSetting::playEffectMusic(const std::string& name, bool loop) {
    if (!mIsEffectMusicOn || mIsMute) {
        return 0;
    }
    return engine::AudioEngine::getInstance()->playEffect(GameResManager::getAbsPath_audio(name), loop, 1.0f,
                                                          0.0f, 1.0f);
}

void GameSetting::playBackgroundMusic(const std::string& name) {
    if (!mIsBackgroundMusicOn || mIsMute) {
        return;
    }
    engine::AudioEngine::getInstance()->playBackgroundMusic(GameResManager::getAbsPath_audio(name), true);
}

void GameSetting::stopEffectMusic() {
    engine::AudioEngine::getInstance()->stopAllEffects();
}

void GameSetting::stopBackgroundMusic() {
    engine::AudioEngine::getInstance()->stopBackgroundMusic(true);
}

void GameSetting::goToBackground() {
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    engine::AudioEngine::getInstance()->pauseAllEffects();
}

void GameSetting::goToForeground() {
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    engine::AudioEngine::getInstance()->resumeAllEffects();
}

void GameSetting::observeBackgroundFlag(BoolSubject* flag) {
    mBackgroundObservation.observe(flag, this);
}

void GameSetting::update(Subject* subject) {
    if (subject == nullptr || subject != mBackgroundObservation.getSubject()) {
        return;
    }
    // Only a BoolSubject is ever observed.
    if (static_cast<BoolSubject*>(subject)->getValue()) {
        goToBackground();
    } else {
        goToForeground();
    }
}

} // namespace game
