#pragma once

#include "rooms/RoomChat.h"
#include "rooms/components/RoomScenes.h"

#include <string>
#include <vector>

// The chat layer of the living room: the couple in front of its desk and its two chairs.
class LivingRoomChat : public RoomChat {
public:
    static constexpr const char* SCENE = tivoro::RoomScenes::LIVING_ROOM;
    static const std::vector<ChatBackdrop::Piece>& backdrop();

    // Null when initialisation fails; autoreleased.
    static LivingRoomChat* create();

private:
    friend class RoomChat;
    LivingRoomChat();
};
