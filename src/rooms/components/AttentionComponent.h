#pragma once

#include "rooms/components/RoomComponent.h"

#include <engine/Geometry.h>

#include <string>

namespace engine {
class Node;
}

namespace tivoro {

// A component that draws attention to news with a repeating animation: it starts on a count of news
// other than "0" and stops, back at its rest position, on "0".
class AttentionComponent : public RoomComponent {
public:
    // Each wiggle step turns over this many seconds; the wiggle is repeated WIGGLE_TIMES.
    static const float WIGGLE_STEP_SECONDS;
    static const float WIGGLE_DEGREES;
    static const unsigned WIGGLE_TIMES;
    static const engine::Vec2 SWAY_DELTA;
    static const float SWAY_STEP_SECONDS;
    static const float JUMP_HEIGHT;
    static const unsigned BURSTS;
    static const float PAUSE_SECONDS;
    static const float EASE_BACK_SECONDS;

    virtual void startAnimation() = 0;
    virtual void stopAnimation() = 0;

    using ComponentButton::setAttr;
    // "backgroundPicture", and "newMessageNum", which stops the animation and starts it again
    // unless the value is "0".
    bool setAttr(const std::string& name, const std::string& value) override;

protected:
    // Forever: three bursts of a sway up-left and back with the wiggle, then a pause.
    static void runSway(engine::Node* node);
    // Forever: three bursts of a jump in place over the seconds with the wiggle, then a pause.
    static void runJump(engine::Node* node, float jumpSeconds);
    // Stops the node's actions and eases it back to its rest position and rotation 0.
    static void easeBack(engine::Node* node, const engine::Vec2& rest);
    // Stops the node's actions and puts it back at once.
    static void resetAtOnce(engine::Node* node, const engine::Vec2& rest);
};

} // namespace tivoro
