#pragma once

#include "rooms/RoomChat.h"
#include "rooms/components/RoomScenes.h"

#include <string>
#include <vector>

// The chat layer of the bedroom: the couple in front of its bed, quilt and bedside table.
class BedRoomChat : public RoomChat {
public:
    static constexpr const char* SCENE = tivoro::RoomScenes::BED_ROOM;
    static const std::vector<ChatBackdrop::Piece>& backdrop();

    // Null when initialisation fails; autoreleased.
    static BedRoomChat* create();

private:
    friend class RoomChat;
    BedRoomChat();
};
