#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The living room's right chair, itself the button; the ground tests taps on its opaque pixels.
class ChairRight : public ButtonComponent {
public:
    static constexpr const char* NAME = "rightchair";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static ChairRight* create();
    bool init() override;
};

} // namespace tivoro
