/*
 * Declares a room component that overrides only its set-up, so attribute requests are handled as
 * its base class does.
 */
#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The bedroom's achievement board.
class Achievement : public RoomComponent {
public:
    static constexpr const char* NAME = "achievement";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static Achievement* create();
    bool init() override;
};

} // namespace tivoro
