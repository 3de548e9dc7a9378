#pragma once

#include "petfight/battle/Fight_1Pvs1P_base.h"

#include <engine/Create.h>

namespace game {

// The fight against the partner: the common fight on the "fight_honey" module, without stars; its one
// result dialog shows who won and the award.
class Fight_honey : public Fight_1Pvs1P_base {
public:
    static constexpr const char* LOSE_LABEL = "fight/result/lose_label.png";
    static constexpr const char* WIN_LABEL = "fight/result/win_label.png";
    static constexpr const char* RESULT_BODY_NAME = "RESULT_HONEY";
    static constexpr float BODY_HEIGHT = 220.0f;

    static Fight_honey* create() { return engine::create<Fight_honey>(); }

protected:
    Fight_honey();
    void initData() override;
    void sendMessage_getPetData() override;
    void showResultDialog() override;

private:
    friend class engine::Creation;
};

} // namespace game
