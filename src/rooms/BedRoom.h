#pragma once

#include "rooms/RoomModule.h"
#include "rooms/components/RoomScenes.h"

// The bedroom module ("bedRoom"): the family's room with the bed and the game, which the host may take
// away.
class BedRoom : public RoomModule {
public:
    static constexpr const char* MODULE_NAME = tivoro::RoomScenes::BED_ROOM;

    // Null when initialisation fails; autoreleased.
    static BedRoom* create();

private:
    friend class RoomModule;
    BedRoom();
};
