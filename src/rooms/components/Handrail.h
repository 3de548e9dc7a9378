#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The balcony's handrail; it never takes touches.
class Handrail : public RoomComponent {
public:
    static constexpr const char* NAME = "handrail";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static Handrail* create();
    bool init() override;
};

} // namespace tivoro
