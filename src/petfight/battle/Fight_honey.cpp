/*
 * Fills in three hooks of the shared fight: taking over the player's pet, asking for the fight
 * data and drawing the outcome. The first two each hand over to one inherited call. The dialog
 * reads only mResult, so that must hold the outcome before showResultDialog runs.
 */
#include "petfight/battle/Fight_honey.h"

#include "petfight/data/GameManager.h"
#include "petfight/data/MUI.h"
#include "petfight/net/Protocol.h"
#include "ui/UiAssets.h"

#include <engine/Label.h>

namespace game {

namespace {

constexpr float LINE_FONT_SIZE = 40.0f;
constexpr float LINE_GAP = 80.0f;

} // namespace

Fight_honey::Fight_honey() : Fight_1Pvs1P_base(GAME_FIGHT_HONEY) {}

void Fight_honey::initData() {
    takeMyPetFromGame();
}

void Fight_honey::sendMessage_getPetData() {
    requestFightData();
}

void Fight_honey::showResultDialog() {
    engine::Node* body = createResultFrame(mResult.isMyPetSucc ? WIN_LABEL : LOSE_LABEL, BODY_HEIGHT);
    body->setName(RESULT_BODY_NAME);
    // Tested before the surrender case, so an opponent who surrenders with awardNumber 0 gives
    // only the no-reward line, without the surrender text.
    if (mResult.condition == OTHER || mResult.awardNumber == 0) {
        body->addChild(engine::Label::createWithSystemFont(MUI::getString_MUI(MUI::KEY_fight_noReward),
                                                           tivoro::UiAssets::SYSTEM_FONT, LINE_FONT_SIZE));
        return;
    }
    if (mResult.condition == OPPONENT_SURRENDERED) {
        auto* surrender =
            engine::Label::createWithSystemFont(MUI::getString_MUI(MUI::KEY_fight_opponentSurrender),
                                                tivoro::UiAssets::SYSTEM_FONT, LINE_FONT_SIZE);
        surrender->setPositionY(LINE_GAP);
        body->addChild(surrender);
    }
    body->addChild(createResult_highlight(
        MUI::getString_MUI(mResult.isMyPetSucc ? MUI::KEY_fight_getReward : MUI::KEY_fight_getCommonReward),
        mResult.awardNumber));
}

} // namespace game
