#pragma once

#include "rooms/RoomModule.h"

#include <string>

// The bedroom module ("bedRoom"): the family's room with the bed and the game, which the host may take
// away.
class BedRoom : public RoomModule {
public:
    static const std::string MODULE_NAME;

    // Null when initialisation fails; autoreleased.
    static BedRoom* create();

private:
    friend class RoomModule;
    BedRoom();
};
