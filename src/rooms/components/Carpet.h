#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The carpet of a chat module's backdrop; the module paints it with its furniture.
class Carpet : public RoomComponent {
public:
    static constexpr const char* NAME = "carpet";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static Carpet* create();
    bool init() override;
};

} // namespace tivoro
