#pragma once

#include "rooms/components/RoomComponent.h"

namespace engine::ui {
class ImageView;
}

namespace tivoro {

// A button at the top of the room that tells of news with a red dot near its upper right corner.
// Knows "backgroundPicture" and "newMessageNum".
class RedDotComponent : public RoomComponent {
public:
    // Inside the button.
    static const engine::Vec2 RED_DOT_POSITION;

    using ComponentButton::setAttr;
    bool setAttr(const std::string& name, const std::string& value) override;

    engine::ui::ImageView* getRedDot() const { return mRedDot; }

protected:
    // The button shows its default picture at the position lowered by the status-bar offset; the
    // red dot is hidden.
    bool initWithRedDot(const std::string& defaultPicture, const engine::Vec2& position,
                        const std::string& redDotPicture);
    // Shows the count of news on the red dot.
    virtual bool showNewMessageNum(const std::string& value) = 0;

    // A child of the button.
    engine::ui::ImageView* mRedDot = nullptr;
};

} // namespace tivoro
