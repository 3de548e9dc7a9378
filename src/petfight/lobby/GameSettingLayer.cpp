/*
 * Builds the settings dialog, with switches for music and effects and a row that opens a second
 * dialog of explanatory pictures. Each switch button carries its state in its bright flag: it is
 * set from GameSetting when the row is built, and a tap flips it and writes the new value back.
 */
#include "petfight/lobby/GameSettingLayer.h"

#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "ui/Button.h"

#include <engine/Create.h>
#include <engine/Label.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>

namespace {

const engine::Size SETTING_FRAME(800, 770);
const engine::Size EXPLANATION_FRAME(1219, 913);
const engine::Size ROW(640, 140);
const engine::Color3B ROW_COLOUR(225, 116, 27);
constexpr float ROW_FONT = 45.0f;
constexpr float ROW_X = 640.0f;
constexpr float SWITCH_X = 525.0f;
constexpr float TEXT_X = 30.0f;

game::GameSetting& setting() {
    return game::GameManager::getInstance()->getGameSetting();
}

engine::Label* rowText(const std::string& value, const engine::Vec2& position, const engine::Vec2& anchor) {
    auto* label = LobbyDialog::text(value, ROW_FONT, ROW_COLOUR);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

} // namespace

GameSettingLayer* GameSettingLayer::create() {
    return engine::create<GameSettingLayer>();
}

bool GameSettingLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    addFrame(SETTING_FRAME, TITLE);
    // The rows are centred 170 apart (595, 425, 255); at a height of 140 that leaves gaps of 30.
    mMusicSwitch = addSwitchRow(game::MUI::KEY_setting_backgroundMusic, 595, setting().isBackgroundMusicOn(),
                                &GameSettingLayer::toggleMusic);
    mMusicSwitch->setName(MUSIC_SWITCH_NAME);
    mEffectSwitch = addSwitchRow(game::MUI::KEY_setting_effectMusic, 425, setting().isEffectMusicOn(),
                                 &GameSettingLayer::toggleEffect);
    mEffectSwitch->setName(EFFECT_SWITCH_NAME);

    auto* row = panel(ROW);
    row->setPosition(engine::Vec2(ROW_X, 255));
    auto* area = button(TRANSPARENT, [this] { openExplanation(); });
    area->setName(EXPLANATION_BUTTON_NAME);
    area->setPosition(engine::Vec2(ROW.width / 2, ROW.height / 2));
    // These are factors on the button picture's own size, 580 across and 100 up, not a size in
    // themselves. A change of ROW carries over to the touch area through them.
    area->setScale(ROW.width - 60, ROW.height - 40);
    row->addChild(area);
    row->addChild(rowText(game::MUI::getString_MUI(game::MUI::KEY_setting_gameExplanation),
                          engine::Vec2(TEXT_X, ROW.height * 0.5f), engine::Vec2(0, 0.5f)));
    row->addChild(rowText(MORE, engine::Vec2(ROW.width - TEXT_X, ROW.height * 0.5f), engine::Vec2(1, 0.5f)));
    addChild(row);
    return true;
}

// Builds one labelled row and returns its button, which the caller keeps for the toggle method.
// The method is passed as a member pointer so both rows can share this code; it runs only on a
// tap, after init has stored the button it reads.
tivoro::Button* GameSettingLayer::addSwitchRow(const char* textKey, float y, bool on,
                                               void (GameSettingLayer::*toggle)()) {
    auto* row = panel(ROW);
    row->setPosition(engine::Vec2(ROW_X, y));
    row->addChild(rowText(game::MUI::getString_MUI(textKey), engine::Vec2(TEXT_X, ROW.height * 0.5f),
                          engine::Vec2(0, 0.5f)));
    auto* toggleButton = button(BUTTON_ON, [this, toggle] { (this->*toggle)(); });
    toggleButton->loadTextureDisabled(gui(BUTTON_OFF));
    // Off is shown by the not-bright look, which uses the disabled picture. The button itself
    // stays enabled, so it can be tapped back on.
    toggleButton->setBright(on);
    toggleButton->setPosition(engine::Vec2(SWITCH_X, ROW.height * 0.5f));
    row->addChild(toggleButton);
    addChild(row);
    return toggleButton;
}

void GameSettingLayer::toggleMusic() {
    // The new state comes from the button, not from GameSetting, so a setting changed elsewhere
    // while the dialog is open would not be noticed here.
    const bool on = !mMusicSwitch->isBright();
    mMusicSwitch->setBright(on);
    setting().setIsBackgroundMusicOn(on);
}

void GameSettingLayer::toggleEffect() {
    const bool on = !mEffectSwitch->isBright();
    mEffectSwitch->setBright(on);
    setting().setIsEffectMusicOn(on);
}

void GameSettingLayer::openExplanation() {
    // As a child of this layer, the explanation lies over the settings and goes away with them.
    addChild(GameExplanation::create());
}

GameExplanation* GameExplanation::create() {
    return engine::create<GameExplanation>();
}

bool GameExplanation::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    addFrame(EXPLANATION_FRAME, TITLE);
    // Two by two, matched by index with PICTURES: upper left, upper right, lower left, lower
    // right. The loop's count is fixed at 4, so both lists need at least four entries. The
    // coordinates are the layer's, since the pictures are added to it and not to the frame.
    const engine::Vec2 positions[] = {{690, 670}, {1222, 670}, {690, 320}, {1222, 320}};
    for (int i = 0; i < 4; ++i) {
        auto* shown = picture(PICTURES[i]);
        shown->setPosition(positions[i]);
        addChild(shown);
    }
    return true;
}
