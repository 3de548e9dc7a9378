#pragma once

#include "actors/PersonStatus.h"

#include <engine/Node.h>

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Button;
class ImageView;
} // namespace engine::ui

// The base of the cloud menus that a house or roof map opens over a tapped item: a cloud picture with
// the buttons of what can be done there. The map creates one per tap, sets the public fields, position
// and scale, shows it and adds it to its map layer; a chosen button hides it, and the map removes it on
// the next tap. Frame thread only.
class BaseObjectMenu : public engine::Node {
public:
    // Receives the chosen person status instead of the host.
    using StatusCallback = std::function<void(const PersonStatus&)>;

    // Anchor of the end cloud that the single-button menus stand on.
    static const engine::Vec2 END_CLOUD_ANCHOR;

    bool init() override;
    // Makes the menu visible; derived menus lay out their cloud and buttons for mIsBoy.
    virtual void showMenu();
    // The menu stays on the map layer, invisible.
    void hideMenu();

    engine::ui::ImageView* getBackground() const { return mBackground; }

    // Picks the boy's or the girl's button pictures.
    bool mIsBoy = false;
    // Tag of the placed item the menu belongs to.
    std::string mTagLoc;
    // The item's action point chosen by the map.
    int32_t mActionPointIndex = PersonStatus::PersonDefaultActionPointIndex;
    StatusCallback mStatusCallback;

protected:
    BaseObjectMenu() = default;

    // A new button, a child of the menu, whose click runs the handler.
    engine::ui::Button* addButton(const std::function<void()>& onClick);
    // The cloud becomes the right end cloud on its end anchor.
    void showEndCloud();
    // My new status at this menu's item: to the callback when one is set, else to the host; then hides.
    void choosePersonStatus(PersonStatus::Status status);
    // A packaged picture's name for a name relative to the asset folder.
    static std::string assetFile(const std::string& relative);

    // A child; null before init.
    engine::ui::ImageView* mBackground = nullptr;
};
