#pragma once

#include "rooms/RoomModule.h"
#include "rooms/components/RoomScenes.h"

// The living-room module ("livingRoom"): the family's room with the desk and chairs, the television and
// the guide's task arrows.
class LivingRoom : public RoomModule {
public:
    static constexpr const char* MODULE_NAME = tivoro::RoomScenes::LIVING_ROOM;

    // Null when initialisation fails; autoreleased.
    static LivingRoom* create();

private:
    friend class RoomModule;
    LivingRoom();
};
