#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The near half of the balcony swing, in front of the persons on it; it never takes touches (the
// ground handles taps on the swing).
class SwingClosed : public RoomComponent {
public:
    static constexpr const char* NAME = "swingclosed";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static SwingClosed* create();
    bool init() override;
};

} // namespace tivoro
