#pragma once

#include "actors/CatStatus.h"
#include "house/BaseObjectMenu.h"

#include <engine/Geometry.h>

// The pet nest's menu, also opened over the sleeping pet: one button on the end cloud that sends the pet
// to sleep in the nest (status 6 at mTagLoc) or lets it out (status 1 at the default place). It always
// asks the host and never uses mStatusCallback. Frame thread only.
class PetNestMenu : public BaseObjectMenu {
public:
    static const engine::Vec2 BUTTON_POSITION;

    // Null when initialisation fails; autoreleased.
    static PetNestMenu* create();
    bool init() override;

    void showSleepMenu();
    void showWakeupMenu();

    engine::ui::Button* getButton() const { return mButton; }

protected:
    friend class engine::Creation;
    PetNestMenu() = default;

private:
    // Shows the menu with the picture (relative to the asset folder) on the button, whose click now asks
    // for the status.
    void showWith(const std::string& picture, CatStatus::Status status);
    void chooseCatStatus(CatStatus::Status status);

    // A child; null before init.
    engine::ui::Button* mButton = nullptr;
};
