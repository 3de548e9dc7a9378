#pragma once

#include "common/Observer.h"
#include "common/ScopedObservation.h"

#include <string>

class BoolSubject;

namespace game {

// The module's sound switches (kept in the key-value store) and the sounds it plays.
class GameSetting : public Observer {
public:
    static constexpr const char* KEY_IS_BACKGROUND_MUSIC_ON = "GameSetting::IS_BACKGROUND_MUSIC_ON";
    static constexpr const char* KEY_IS_EFFECT_MUSIC_ON = "GameSetting::IS_EFFECT_MUSIC_ON";

    static constexpr const char* MAIN_BACKGROUND = "main_background.mp3";
    static constexpr const char* BUTTON_PRESSED = "button_pressed.wav";
    static constexpr const char* MATCH_SUCC = "match_succ.wav";
    static constexpr const char* FIGHT_BACKGROUND = "fight_background.mp3";
    static constexpr const char* FIGHT_ATTACK_COUNTDOWN = "fight_attack_countdown.wav";
    static constexpr const char* FIGHT_FAIL = "fight_fail.wav";
    static constexpr const char* FIGHT_HIT = "fight_hit.wav";
    static constexpr const char* FIGHT_SUCC = "fight_succ.mp3";
    static constexpr const char* FIGHT_THROW_SHELL = "fight_throw_shell.wav";

    // Reads both switches from the store (on when never set).
    GameSetting();
    // Stops what is switched on, ends the audio engine and leaves the background flag.
    ~GameSetting() override;
    GameSetting(const GameSetting&) = delete;
    GameSetting& operator=(const GameSetting&) = delete;

    bool isBackgroundMusicOn() const { return mIsBackgroundMusicOn; }
    bool isEffectMusicOn() const { return mIsEffectMusicOn; }
    bool isMute() const { return mIsMute; }
    void setIsMute(bool mute) { mIsMute = mute; }

    // Stores and keeps the switch, then plays the main background music (on) or stops the music (off).
    void setIsBackgroundMusicOn(bool on);
    void setIsEffectMusicOn(bool on);

    // The effect's id, or 0 when effects are off or muted.
    unsigned playEffectMusic(const std::string& name, bool loop = false);
    // Loops the music when music is on and not muted.
    void playBackgroundMusic(const std::string& name);
    void stopEffectMusic();
    void stopBackgroundMusic();
    void goToBackground();
    void goToForeground();

    // Follows the host frame's background flag (true pauses, false resumes) until destruction or the
    // next call; null stops following.
    void observeBackgroundFlag(BoolSubject* flag);
    void update(Subject* subject) override;

private:
    bool mIsBackgroundMusicOn = true;
    bool mIsEffectMusicOn = true;
    bool mIsMute = false;
    ScopedObservation mBackgroundObservation;
};

} // namespace game
