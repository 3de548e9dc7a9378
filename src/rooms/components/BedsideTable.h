#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The bedside table; the room paints it with its furniture.
class BedsideTable : public RoomComponent {
public:
    static constexpr const char* NAME = "bedtable";
    static const std::string DEFAULT_PICTURE;
    static const engine::Vec2 POSITION;

    static BedsideTable* create();
    bool init() override;
};

} // namespace tivoro
