/*
 * Walks a new player through a fixed list of texts in one dialog. init builds the frame, the text,
 * the hint and the button; each press goes through nextStep, which moves the step index on and has
 * showStep refresh the nodes, found again by name. Confirming the last text and choosing to exit
 * both store the finished flag before the dialog goes, and checkShouldGuideNewUser reads that flag
 * later.
 */
#include "petfight/lobby/FightGuide.h"

#include "petfight/battle/GamePromptManager.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "ui/Button.h"

#include <engine/Label.h>
#include <engine/Scale9Sprite.h>
#include <engine/UserDefault.h>

namespace game {

namespace {

// In the order shown, with the closing text last. mStep indexes this list directly, so with eight
// entries it must stay within 0 to 7.
const char* const STEPS[] = {MUI::KEY_fightGuide_step_1, MUI::KEY_fightGuide_step_2,
                             MUI::KEY_fightGuide_step_3, MUI::KEY_fightGuide_step_4,
                             MUI::KEY_fightGuide_step_5, MUI::KEY_fightGuide_step_6,
                             MUI::KEY_fightGuide_step_7, MUI::KEY_fightGuide_guideFinish};
constexpr int STEP_COUNT = static_cast<int>(sizeof(STEPS) / sizeof(STEPS[0]));
constexpr float TEXT_Y = 360.0f;
constexpr float HINT_Y = 250.0f;
constexpr float BUTTON_Y = 100.0f;
constexpr float FONT = 40.0f;
constexpr float TEXT_WIDTH = 1000.0f;
constexpr const char* HINT_NAME = "GUIDE_HINT";

std::string mui(const char* key) {
    return MUI::getString_MUI(key);
}

} // namespace

bool FightGuide::checkShouldGuideNewUser() {
    if (engine::UserDefault::getInstance()->getBoolForKey(KEY_FINISHED, false)) {
        return false;
    }
    // A single random-match or partner fight on my own record is enough to count as no longer new,
    // even when the flag was never stored.
    const FightRecordSubject& records = GameManager::getInstance()->getFightRecord();
    return records.mMyRecord.total_1Pvs1P == 0 && records.mMyRecord.total_honey == 0;
}

void FightGuide::markFinishGuide() {
    engine::UserDefault::getInstance()->setBoolForKey(KEY_FINISHED, true);
}

bool FightGuide::init() {
    if (!LobbyDialog::init()) {
        return false;
    }
    addFrame(engine::Size(DIALOG_WIDTH, DIALOG_HEIGHT), TITLE, [this] {
        // Closing the frame only asks. The guide ends, and counts as done, when the exit choice
        // runs the callback; that callback uses this dialog from a separate prompt, hence
        // whileAlive around it.
        GamePromptManager::showMessageBox_twoButton(mui(MUI::KEY_fightGuide_whetherExit),
                                                    mui(MUI::KEY_fightGuide_continueGuide),
                                                    mui(MUI::KEY_dialogBtn_exit), nullptr, whileAlive([this] {
                                                        markFinishGuide();
                                                        removeFromParentLater();
                                                    }));
    });
    auto* step = text("", FONT);
    step->setName(STEP_NAME);
    step->setDimensions(TEXT_WIDTH, 0.0f);
    step->setPosition(DIALOG_WIDTH / 2, TEXT_Y);
    getFrame()->addChild(step);
    auto* hint = text(mui(MUI::KEY_fightGuide_pleaseFollowArrow), FONT * 0.75f);
    hint->setName(HINT_NAME);
    hint->setPosition(DIALOG_WIDTH / 2, HINT_Y);
    getFrame()->addChild(hint);
    tivoro::Button* next = button(BUTTON, [this] {
        playButtonSound();
        nextStep();
    });
    next->setName(NEXT_BUTTON_NAME);
    next->setTitleText(mui(MUI::KEY_dialogBtn_confirm));
    next->setTitleFontSize(FONT);
    next->setPosition(engine::Vec2(DIALOG_WIDTH / 2, BUTTON_Y));
    getFrame()->addChild(next);
    // Has to follow the adding of both labels: showStep looks them up in the frame, and the step
    // text is still empty until it runs.
    showStep();
    return true;
}

void FightGuide::showStep() {
    if (auto* step = dynamic_cast<engine::Label*>(getFrame()->getChildByName(STEP_NAME))) {
        step->setString(mui(STEPS[mStep]));
    }
    if (engine::Node* hint = getFrame()->getChildByName(HINT_NAME)) {
        // Shown for steps 0 to 6 and hidden at 7, the closing text, which has no arrow to follow.
        hint->setVisible(mStep + 1 < STEP_COUNT);
    }
}

void FightGuide::nextStep() {
    // At the last text the button ends the guide instead of advancing, which also keeps mStep a
    // valid index into STEPS.
    if (mStep + 1 >= STEP_COUNT) {
        markFinishGuide();
        removeFromParentLater();
        return;
    }
    ++mStep;
    showStep();
}

} // namespace game
