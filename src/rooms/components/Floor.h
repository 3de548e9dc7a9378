#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The room's floor; the room paints it with its furniture.
class Floor : public RoomComponent {
public:
    static constexpr const char* NAME = "floor";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static Floor* create();
    bool init() override;
};

} // namespace tivoro
