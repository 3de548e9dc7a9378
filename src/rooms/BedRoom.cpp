#include "rooms/BedRoom.h"

#include "rooms/components/RoomScenes.h"

const std::string BedRoom::MODULE_NAME = tivoro::RoomScenes::BED_ROOM;

BedRoom* BedRoom::create()
{
    return createRoom<BedRoom>();
}

BedRoom::BedRoom() : RoomModule(bedRoomTraits()) {}
