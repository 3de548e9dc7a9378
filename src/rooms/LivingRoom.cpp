#include "rooms/LivingRoom.h"

#include "rooms/components/RoomScenes.h"

const std::string LivingRoom::MODULE_NAME = tivoro::RoomScenes::LIVING_ROOM;

LivingRoom* LivingRoom::create()
{
    return createRoom<LivingRoom>();
}

LivingRoom::LivingRoom() : RoomModule(livingRoomTraits()) {}
