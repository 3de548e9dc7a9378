#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The bedroom's bed, itself the button; the ground tests taps on its opaque pixels.
class Bed : public ButtonComponent {
public:
    static constexpr const char* NAME = "bed";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static Bed* create();
    bool init() override;
};

} // namespace tivoro
