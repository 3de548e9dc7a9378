#pragma once

#include "actors/CatStatus.h"

#include <engine/Geometry.h>
#include <engine/ui/ImageView.h>

#include <string>

namespace engine::ui {
class Button;
}

// The cloud over the balcony's pet nest with one button: send the pet into its nest, or wake it and let
// it out. A tap closes the cloud and asks the host for the pet's new status through the role manager; the
// ground plays it once the host reports it. A child of the balcony ground, which places it; starts
// closed. Frame thread only.
class BalconyMenu : public engine::ui::ImageView {
public:
    // Pictures relative to the asset folder.
    static constexpr const char* CLOUD = "person/menu/rightEndCloud.png";
    static constexpr const char* SLEEP_BUTTON = "person/catMenu/catBacktoNest.png";
    static constexpr const char* WAKEUP_BUTTON = "person/catMenu/catOutofNest.png";
    static const engine::Vec2 BUTTON_POSITION;

    // Null when initialisation fails; autoreleased.
    static BalconyMenu* create();
    bool init() override;

    // Opens with the button that sends the pet to sleep in its nest (status 6, the default place).
    void showSleepMenu();
    // Opens with the button that lets the pet out of its nest (status 1, the default place).
    void showWakeupMenu();
    void closeMenu();

    engine::ui::Button* getButton() const { return mButton; }

private:
    // Opens with the picture on the button, whose tap now asks for the status.
    void showWith(const std::string& picture, CatStatus::Status status);

    engine::ui::Button* mButton = nullptr;
};
