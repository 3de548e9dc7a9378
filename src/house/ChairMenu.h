#pragma once

#include "house/BaseObjectMenu.h"

#include <engine/Geometry.h>

#include <array>
#include <string>

// The chair's menu: eat, read, work or play there (statuses 7, 8, 14 and 15), four buttons on the chair
// cloud. Frame thread only.
class ChairMenu : public BaseObjectMenu {
public:
    // Pictures relative to the asset folder; the eat and learn pictures are the living room's.
    static constexpr const char* BOY_WORK_BUTTON = "person/menu/boyWorkButton.png";
    static constexpr const char* GIRL_WORK_BUTTON = "person/menu/girlWorkButton.png";
    static constexpr const char* BOY_ENTERTAINMENT_BUTTON = "person/menu/boyEntertainmentButton.png";
    static constexpr const char* GIRL_ENTERTAINMENT_BUTTON = "person/menu/girlEntertainmentButton.png";
    static const engine::Vec2 CLOUD_ANCHOR;
    static constexpr float CLOUD_SCALE = 1.2f;

    // Null when initialisation fails; autoreleased.
    static ChairMenu* create();
    bool init() override;
    // Lays out the cloud and the four buttons for mIsBoy; only the visibility without the eat and learn
    // buttons.
    void showMenu() override;

    engine::ui::Button* getEatButton() const { return mEatButton; }
    engine::ui::Button* getLearnButton() const { return mLearnButton; }
    engine::ui::Button* getWorkButton() const { return mWorkButton; }
    engine::ui::Button* getEntertainmentButton() const { return mEntertainmentButton; }

protected:
    friend class engine::Creation;
    ChairMenu() = default;

private:
    // One button: what it asks for, its pictures and where it sits on the cloud.
    struct Choice {
        engine::ui::Button* ChairMenu::*button;
        PersonStatus::Status status;
        const char* const* boyPicture;
        const char* const* girlPicture;
        engine::Vec2 position;
    };
    // In the order the buttons are made: eat, learn, work, entertainment.
    static const std::array<Choice, 4> CHOICES;

    // Children; null before init.
    engine::ui::Button* mEatButton = nullptr;
    engine::ui::Button* mLearnButton = nullptr;
    engine::ui::Button* mWorkButton = nullptr;
    engine::ui::Button* mEntertainmentButton = nullptr;
};
