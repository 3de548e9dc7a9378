#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The bedroom window in front of the sky; the room paints it with its furniture.
class BedRoomWindow : public RoomComponent {
public:
    static constexpr const char* NAME = "window";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static BedRoomWindow* create();
    bool init() override;
};

} // namespace tivoro
