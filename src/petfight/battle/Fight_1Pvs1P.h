#pragma once

#include "petfight/battle/Fight_1Pvs1P_base.h"

#include <engine/Create.h>

namespace game {

// The fight against a randomly matched player: the fight data request, the star change and round count
// of its game over, and its four result dialogs.
class Fight_1Pvs1P : public Fight_1Pvs1P_base {
public:
    static constexpr const char* LOSE_LABEL = "fight/result/lose_label.png";
    static constexpr const char* WIN_LABEL = "fight/result/win_label.png";
    static constexpr const char* STAR = "ranklist/star.png";
    static constexpr const char* PRIZE_BACKGROUND = "fight/result/prize_background.png";
    static constexpr const char* TIP_BACKGROUND = "global/scale9sprite_background_rounded_rectangle.png";
    static constexpr const char* TIP_TICK = "fight/result/tip_tick.png";
    static constexpr float SURRENDER_BODY_WITH_STARS = 190.0f;
    static constexpr float SURRENDER_BODY_WITHOUT_STARS = 250.0f;
    static constexpr float WIN_BODY = 360.0f;
    static constexpr float LOSE_BODY = 420.0f;
    static constexpr float NEGATIVE_BODY = 160.0f;

    // Names of the result dialogs, set on their frame's body.
    static constexpr const char* NEGATIVE_DIALOG = "RESULT_NEGATIVE";
    static constexpr const char* MY_SURRENDER_DIALOG = "RESULT_MY_SURRENDER";
    static constexpr const char* WIN_DIALOG = "RESULT_OPPONENT_SURRENDER_OR_NORMAL_WIN";
    static constexpr const char* LOSE_DIALOG = "RESULT_NORMAL_LOSE";

    static Fight_1Pvs1P* create();

    void handleGameMessage(const std::string& message) override;
    int getRoundNumber() const { return mRoundNumber; }

protected:
    Fight_1Pvs1P();

    void initData() override;
    void sendMessage_getPetData() override;
    void showResultDialog() override;

private:
    friend class engine::Creation;

    void showResultDialog_negative();
    void showResultDialog_mySurrender();
    void showResultDialog_opponentSurrender_or_normalWin();
    void showResultDialog_normalLose();
    // The text, the star picture and the star change highlighted, as one line at y.
    void addStarLine(engine::Node* body, const std::string& text, float y);
    void addLine(engine::Node* body, engine::Node* line, float y);
    void addText(engine::Node* body, const std::string& text, float y);

    int mRoundNumber = 0;
};

} // namespace game
