#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The far half of the balcony swing, behind the persons on it; it never takes touches (the ground
// handles taps on the swing).
class SwingFar : public RoomComponent {
public:
    static constexpr const char* NAME = "swingfar";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static SwingFar* create();
    bool init() override;
};

} // namespace tivoro
