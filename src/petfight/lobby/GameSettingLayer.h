#pragma once

#include "petfight/lobby/LobbyDialog.h"

namespace tivoro {
class Button;
}

// The sound switches and the way to the game explanation. A switch's state is its button's brightness:
// bright shows the "on" picture, dimmed the "off" picture.
class GameSettingLayer : public LobbyDialog {
public:
    static constexpr const char* TITLE = "setting/setting_label.png";
    static constexpr const char* BUTTON_ON = "setting/button_on.png";
    static constexpr const char* BUTTON_OFF = "setting/button_off.png";
    static constexpr const char* MORE = ">";
    static constexpr const char* MUSIC_SWITCH_NAME = "MUSIC_SWITCH_NODE_NAME";
    static constexpr const char* EFFECT_SWITCH_NAME = "EFFECT_SWITCH_NODE_NAME";
    static constexpr const char* EXPLANATION_BUTTON_NAME = "EXPLANATION_BUTTON_NODE_NAME";

    static GameSettingLayer* create();
    bool init() override;

    tivoro::Button* getMusicSwitch() const { return mMusicSwitch; }
    tivoro::Button* getEffectSwitch() const { return mEffectSwitch; }
    void toggleMusic();
    void toggleEffect();
    void openExplanation();

private:
    tivoro::Button* addSwitchRow(const char* textKey, float y, bool on, void (GameSettingLayer::*toggle)());

    tivoro::Button* mMusicSwitch = nullptr;
    tivoro::Button* mEffectSwitch = nullptr;
};

// Four explanation pictures at once, over the settings dialog.
class GameExplanation : public LobbyDialog {
public:
    static constexpr const char* TITLE = "gameExplanation/game_explanation_label.png";
    static constexpr const char* PICTURES[] = {
        "gameExplanation/picture_01.png", "gameExplanation/picture_02.png", "gameExplanation/picture_03.png",
        "gameExplanation/picture_04.png"};

    static GameExplanation* create();
    bool init() override;
};
