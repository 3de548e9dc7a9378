#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The map on the living-room wall: a tap shares the couple's location.
class Map : public RoomComponent {
public:
    static constexpr const char* NAME = "map";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static Map* create();
    bool init() override;
};

} // namespace tivoro
