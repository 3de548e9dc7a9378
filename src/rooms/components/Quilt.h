#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The quilt over the bedroom's bed; the room paints it with its furniture.
class Quilt : public RoomComponent {
public:
    static constexpr const char* NAME = "quilt";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static Quilt* create();
    bool init() override;
};

} // namespace tivoro
