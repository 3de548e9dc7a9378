#pragma once

#include "actors/PersonStatus.h"

#include <engine/Geometry.h>
#include <engine/ui/ImageView.h>

#include <string>

namespace engine::ui {
class Button;
}

// The cloud over a living-room chair that offers eating and reading there. A tap on either button asks
// the host for my new status through the role manager and closes the cloud; the ground plays the status
// once the host reports it. A child of the living-room ground, hidden until a chair is tapped. Frame
// thread only.
class LivingRoomMenu : public engine::ui::ImageView {
public:
    // Pictures relative to the asset folder.
    static constexpr const char* LEFT_CHAIR_CLOUD = "person/menu/leftChairCloud.png";
    static constexpr const char* RIGHT_CHAIR_CLOUD = "person/menu/rightChairCloud.png";
    static constexpr const char* BOY_EAT_BUTTON = "person/menu/boyEatButton.png";
    static constexpr const char* BOY_LEARN_BUTTON = "person/menu/boyLearnButton.png";
    static constexpr const char* GIRL_EAT_BUTTON = "person/menu/girlEatButton.png";
    static constexpr const char* GIRL_LEARN_BUTTON = "person/menu/girlLearnButton.png";

    // Null when initialisation fails; autoreleased.
    static LivingRoomMenu* create();
    bool init() override;

    // Opens the cloud beside the tapped chair with my sex's buttons; nothing without both buttons.
    void showMenu(bool isLeftChairClicked);

    engine::ui::Button* getEatButton() const { return mEatButton; }
    engine::ui::Button* getLearnButton() const { return mLearnButton; }

    // My person's sex, set by the ground.
    bool mIsMale = true;

private:
    // Where the cloud and its buttons stand for one chair.
    struct ChairLayout {
        const char* const* cloud;
        engine::Vec2 menu;
        engine::Vec2 eat;
        engine::Vec2 learn;
    };
    static const ChairLayout LEFT_CHAIR_LAYOUT;
    static const ChairLayout RIGHT_CHAIR_LAYOUT;

    engine::ui::Button* addStatusButton(PersonStatus::Status status);

    engine::ui::Button* mEatButton = nullptr;
    engine::ui::Button* mLearnButton = nullptr;
};
