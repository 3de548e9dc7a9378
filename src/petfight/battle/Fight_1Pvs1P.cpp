#include "petfight/battle/Fight_1Pvs1P.h"

#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "petfight/battle/GamePet.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"
#include "petfight/data/MUI.h"
#include "petfight/net/Protocol.h"
#include "ui/UiAssets.h"

#include <engine/Label.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>

namespace game {

namespace {

constexpr float LINE_FONT_SIZE = 40.0f;
constexpr float LINE_GAP = 70.0f;
constexpr float STAR_GAP = 40.0f;
constexpr float TIP_WIDTH = 760.0f;
constexpr float TIP_HEIGHT = 230.0f;
constexpr float TIP_FONT_SIZE = 30.0f;
constexpr float TICK_X = 40.0f;
const engine::Rect TIP_INSETS{30.0f, 30.0f, 1.0f, 1.0f};
const engine::Color4B LINE_COLOUR{77, 77, 77, 255};

std::string gui(const std::string& relative) {
    return GameResManager::getAbsPath_gui(relative);
}

} // namespace

Fight_1Pvs1P* Fight_1Pvs1P::create() {
    return engine::create<Fight_1Pvs1P>();
}

Fight_1Pvs1P::Fight_1Pvs1P() : Fight_1Pvs1P_base(GAME_FIGHT_1Pvs1P) {}

void Fight_1Pvs1P::initData() {
    takeMyPetFromGame();
}

void Fight_1Pvs1P::sendMessage_getPetData() {
    requestFightData();
}

void Fight_1Pvs1P::handleGameMessage(const std::string& message) {
    if (getState() != WAITING_FIGHT_DATA && getState() != OVER) {
        rapidjson::Document document;
        JsonReader::parse(document, message);
        const rapidjson::Value& content = JsonReader::objectOr(document, Protocol::CONTENT);
        if (JsonReader::view(content, OPERATION) == "gameOver") {
            mResult.starChange = stringToInt(JsonReader::stringOr(content, "star_changed"));
            mRoundNumber = stringToInt(JsonReader::stringOr(content, "round_number"));
        }
    }
    Fight_1Pvs1P_base::handleGameMessage(message);
}

void Fight_1Pvs1P::showResultDialog() {
    if (mResult.condition == OTHER) {
        showResultDialog_negative();
    } else if (mResult.condition == I_SURRENDERED) {
        showResultDialog_mySurrender();
    } else if (mResult.condition == OPPONENT_SURRENDERED || mResult.isMyPetSucc) {
        showResultDialog_opponentSurrender_or_normalWin();
    } else {
        showResultDialog_normalLose();
    }
}

void Fight_1Pvs1P::addLine(engine::Node* body, engine::Node* line, float y) {
    line->setPositionY(y);
    body->addChild(line);
}

void Fight_1Pvs1P::addText(engine::Node* body, const std::string& text, float y) {
    auto* label = engine::Label::createWithSystemFont(text, tivoro::UiAssets::SYSTEM_FONT, LINE_FONT_SIZE);
    label->setTextColor(LINE_COLOUR);
    addLine(body, label, y);
}

void Fight_1Pvs1P::addStarLine(engine::Node* body, const std::string& text, float y) {
    // The star stands between the text and the number.
    auto* line = engine::Node::create();
    auto* label = engine::Label::createWithSystemFont(text, tivoro::UiAssets::SYSTEM_FONT, LINE_FONT_SIZE);
    label->setTextColor(LINE_COLOUR);
    label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_RIGHT);
    line->addChild(label);
    auto* star = engine::Sprite::create(gui(STAR));
    star->setPositionX(STAR_GAP);
    line->addChild(star);
    engine::Node* number = createResult_highlight("", mResult.starChange);
    number->setPositionX(STAR_GAP + star->getContentSize().width / 2);
    line->addChild(number);
    addLine(body, line, y);
}

void Fight_1Pvs1P::showResultDialog_negative() {
    engine::Node* body = createResultFrame(LOSE_LABEL, NEGATIVE_BODY);
    body->setName(NEGATIVE_DIALOG);
    addText(body, MUI::getString_MUI(MUI::KEY_fight_noReward), 0.0f);
}

void Fight_1Pvs1P::showResultDialog_mySurrender() {
    const bool stars = mResult.starChange != 0;
    engine::Node* body = createResultFrame(mResult.isMyPetSucc ? WIN_LABEL : LOSE_LABEL,
                                           stars ? SURRENDER_BODY_WITH_STARS : SURRENDER_BODY_WITHOUT_STARS);
    body->setName(MY_SURRENDER_DIALOG);
    addText(body, MUI::getString_MUI(MUI::KEY_fight_1Pvs1P_lose), 0.0f);
    if (stars) {
        std::string text = MUI::getString_MUI(MUI::KEY_fight_1Pvs1P_noReward);
        text += MUI::getString_MUI(MUI::KEY_symbol_comma);
        text += MUI::getString_MUI(MUI::KEY_fight_1Pvs1P_star_0);
        addStarLine(body, text, -LINE_GAP);
    } else {
        addText(body, MUI::getString_MUI(MUI::KEY_fight_1Pvs1P_noReward), -LINE_GAP);
    }
}

void Fight_1Pvs1P::showResultDialog_opponentSurrender_or_normalWin() {
    engine::Node* body = createResultFrame(mResult.isMyPetSucc ? WIN_LABEL : LOSE_LABEL, WIN_BODY);
    body->setName(WIN_DIALOG);
    float y = 0.0f;
    if (mResult.condition == OPPONENT_SURRENDERED) {
        addText(body, MUI::getString_MUI(MUI::KEY_fight_opponentSurrender), y);
        y -= LINE_GAP;
    }
    std::string rounds = MUI::getString_MUI(MUI::KEY_fight_1Pvs1P_fight);
    rounds += std::to_string(mRoundNumber);
    rounds += MUI::getString_MUI(MUI::KEY_fight_1Pvs1P_round);
    addText(body, rounds, y);
    y -= LINE_GAP;
    addStarLine(body, MUI::getString_MUI(MUI::KEY_fight_1Pvs1P_gain), y);
    y -= LINE_GAP * 1.5f;
    auto* prize = engine::Sprite::create(gui(PRIZE_BACKGROUND));
    prize->setPositionY(y);
    body->addChild(prize);
    std::string picture;
    if (mResult.awardType == "candy") {
        picture = gui("main/candy_label.png");
    } else if (mResult.awardType == "diamond") {
        picture = gui("main/diamond_label.png");
    } else if (mResult.awardType == "energy") {
        picture = gui("main/energy_label.png");
    } else if (mResult.awardType == "prop" && GamePet::isSafeId(mResult.awardId)) {
        picture = GameResManager::getAbsPath(std::string("prop/") + mResult.awardId + "/icon.png");
    }
    const engine::Size prizeSize = prize->getContentSize();
    if (!picture.empty()) {
        auto* icon = engine::Sprite::create(picture);
        icon->setPosition(prizeSize.width / 2 - STAR_GAP, prizeSize.height / 2);
        prize->addChild(icon);
    }
    engine::Node* number = createResult_highlight("", mResult.awardNumber);
    number->setPosition(prizeSize.width / 2 + STAR_GAP, prizeSize.height / 2);
    prize->addChild(number);
}

void Fight_1Pvs1P::showResultDialog_normalLose() {
    engine::Node* body = createResultFrame(mResult.isMyPetSucc ? WIN_LABEL : LOSE_LABEL, LOSE_BODY);
    body->setName(LOSE_DIALOG);
    addText(body, MUI::getString_MUI(MUI::KEY_fight_1Pvs1P_lose), 0.0f);
    addStarLine(body, MUI::getString_MUI(MUI::KEY_fight_1Pvs1P_gain), -LINE_GAP);
    auto* tip = engine::Scale9Sprite::create(gui(TIP_BACKGROUND));
    tip->setCapInsets(TIP_INSETS);
    tip->setContentSize(engine::Size(TIP_WIDTH, TIP_HEIGHT));
    tip->setPositionY(-LINE_GAP - TIP_HEIGHT / 2 - LINE_GAP / 2);
    body->addChild(tip);
    const char* lines[] = {MUI::KEY_fight_1Pvs1P_tip_title, MUI::KEY_fight_1Pvs1P_tip_line_1,
                           MUI::KEY_fight_1Pvs1P_tip_line_2, MUI::KEY_fight_1Pvs1P_tip_line_3};
    for (size_t i = 0; i < 4; ++i) {
        const float y = TIP_HEIGHT - 30.0f - static_cast<float>(i) * 55.0f;
        auto* label = engine::Label::createWithSystemFont(MUI::getString_MUI(lines[i]),
                                                          tivoro::UiAssets::SYSTEM_FONT, TIP_FONT_SIZE);
        label->setTextColor(LINE_COLOUR);
        label->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
        label->setPosition(TICK_X + 30.0f, y);
        tip->addChild(label);
        if (i > 0) {
            auto* tick = engine::Sprite::create(gui(TIP_TICK));
            tick->setPosition(TICK_X, y);
            tip->addChild(tick);
        }
    }
}

} // namespace game
