#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The living-room window in front of the weather; the room paints it with its furniture.
class Window : public RoomComponent {
public:
    static constexpr const char* NAME = "window";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static Window* create();
    bool init() override;
};

} // namespace tivoro
