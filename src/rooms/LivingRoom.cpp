/*
 * Supplies the living room's traits to the shared room module.
 */
#include "rooms/LivingRoom.h"

LivingRoom* LivingRoom::create() {
    return createRoom<LivingRoom>();
}

LivingRoom::LivingRoom() : RoomModule(livingRoomTraits()) {}
