/*
 * Builds the bedroom module from the traits that bedRoomTraits() returns.
 */
#include "rooms/BedRoom.h"

BedRoom* BedRoom::create() {
    return createRoom<BedRoom>();
}

BedRoom::BedRoom() : RoomModule(bedRoomTraits()) {}
