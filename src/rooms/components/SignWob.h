/*
 * Declares a room button with a fixed picture, place and scale; create() returns null when init()
 * fails.
 */
#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The bedroom's daily sign-in board.
class SignWob : public RoomComponent {
public:
    static constexpr const char* NAME = "signWob";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;
    static const float BUTTON_SCALE;

    static SignWob* create();
    bool init() override;
};

} // namespace tivoro
