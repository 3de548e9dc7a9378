#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The room's wallpaper; the room paints it with its furniture.
class Wall : public RoomComponent {
public:
    static constexpr const char* NAME = "wallpaper";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static Wall* create();
    bool init() override;
};

} // namespace tivoro
