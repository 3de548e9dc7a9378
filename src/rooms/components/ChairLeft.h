#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The living room's left chair, itself the button; the ground tests taps on its opaque pixels.
class ChairLeft : public ButtonComponent {
public:
    static constexpr const char* NAME = "leftchair";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;
    static const int Z_ORDER;

    static ChairLeft* create();
    bool init() override;
};

} // namespace tivoro
