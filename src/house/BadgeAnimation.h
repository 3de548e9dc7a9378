#pragma once

#include <engine/Geometry.h>

#include <string>

namespace engine {
class FiniteTimeAction;
class Node;
} // namespace engine

namespace HouseComponent {

// The wobble of a house component with new messages: three rounds of a shake motion together with a
// quick rocking, then a pause, forever. Stopping puts the node back where the wobble started.
class BadgeAnimation {
public:
    static constexpr float WOBBLE_DEGREES = 3.0f;
    static constexpr float WOBBLE_STEP_SECONDS = 0.06f;
    static constexpr unsigned WOBBLE_TIMES = 5;
    static constexpr unsigned SHAKE_TIMES = 3;
    static constexpr float PAUSE_SECONDS = 3.0f;
    static constexpr float RETURN_SECONDS = 0.3f;
    static constexpr float SLIDE_SECONDS = 0.6f;
    static constexpr float JUMP_SECONDS = 1.1f;
    static constexpr float JUMP_HEIGHT = 20.0f;

    // Motions: a slide up-left by distance and back, or one jump in place.
    static engine::FiniteTimeAction* slide(float distance);
    static engine::FiniteTimeAction* jump();

    // The "newMessageNum" rule: the wobble stops; unless count is "0" it starts again from where the
    // node is, with shake (a new autoreleased action) as its motion. restPosition is the node's own.
    static void applyNewMessageNum(engine::Node* node, engine::Vec2& restPosition, const std::string& count,
                                   engine::FiniteTimeAction* shake);
    static void start(engine::Node* node, engine::Vec2& restPosition, engine::FiniteTimeAction* shake);
    static void stop(engine::Node* node, const engine::Vec2& restPosition);
};

} // namespace HouseComponent
