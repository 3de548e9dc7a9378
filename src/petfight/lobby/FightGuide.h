#pragma once

#include "petfight/lobby/LobbyDialog.h"

#include <engine/Create.h>

namespace game {

// The tutorial for a new player, played offline: the guide's steps one after another, each with the
// arrow hint, then the closing text; finishing or leaving marks the guide done so it is offered once.
class FightGuide : public LobbyDialog {
public:
    static constexpr const char* KEY_FINISHED = "FightGuide::FINISHED";
    static constexpr const char* TITLE = "fightGuide/title.png";
    static constexpr const char* NEXT_BUTTON_NAME = "GUIDE_NEXT";
    static constexpr const char* STEP_NAME = "GUIDE_STEP";
    static constexpr float DIALOG_WIDTH = 1155.0f;
    static constexpr float DIALOG_HEIGHT = 600.0f;

    static FightGuide* create() { return engine::create<FightGuide>(); }

    // True until the guide was finished or declined, and only for a player who never fought.
    static bool checkShouldGuideNewUser();
    static void markFinishGuide();

    bool init() override;
    void nextStep();
    int getStep() const { return mStep; }

private:
    friend class engine::Creation;
    FightGuide() = default;
    void showStep();

    int mStep = 0;
};

} // namespace game
