#pragma once

#include <engine/Geometry.h>
#include <engine/ui/Button.h>

#include <string>

// The cloud beside the bed that offers sleeping. The cloud is a button without a tap handler, so a tap on
// it outside the sleep button is taken and does nothing; the sleep button asks the host for my sleep
// status through the role manager and hides the cloud. A child of the bedroom ground, which shows and
// hides it. Frame thread only.
class BedRoomMenu : public engine::ui::Button {
public:
    // Pictures relative to the asset folder.
    static constexpr const char* CLOUD = "person/menu/rightEndCloud.png";
    static constexpr const char* BOY_SLEEP_BUTTON = "person/menu/boySleepButton.png";
    static constexpr const char* GIRL_SLEEP_BUTTON = "person/menu/girlSleepButton.png";
    static const engine::Vec2 BOY_POSITION;
    static const engine::Vec2 GIRL_POSITION;
    static const engine::Vec2 SLEEP_BUTTON_POSITION;

    // Null when initialisation fails; autoreleased. Starts hidden, placed for a boy.
    static BedRoomMenu* create();
    bool init() override;

    // Places the cloud for my person's sex and gives the sleep button that sex's picture.
    void setIsMale(bool isMale);
    bool isMale() const { return mIsMale; }

    engine::ui::Button* getSleepButton() const { return mSleepButton; }

private:
    bool mIsMale = true;
    engine::ui::Button* mSleepButton = nullptr;
};
