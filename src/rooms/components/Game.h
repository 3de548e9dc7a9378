#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The bedroom's game corner; the bedroom module may remove it.
class Game : public RoomComponent {
public:
    static constexpr const char* NAME = "game";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static Game* create();
    bool init() override;
};

} // namespace tivoro
