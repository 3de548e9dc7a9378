#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The living-room desk; the room paints it with its furniture.
class Table : public RoomComponent {
public:
    static constexpr const char* NAME = "desk";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;
    static const int BUTTON_Z;

    static Table* create();
    bool init() override;
};

} // namespace tivoro
