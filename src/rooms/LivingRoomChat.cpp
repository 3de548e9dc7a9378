#include "rooms/LivingRoomChat.h"

const std::vector<ChatBackdrop::Piece>& LivingRoomChat::backdrop() {
    // The names of the living-room ground, so the room paints and configures them as there.
    static const std::vector<ChatBackdrop::Piece> pieces = {
        {ChatBackdrop::Kind::TABLE, "desk", 2},
        {ChatBackdrop::Kind::CHAIR_LEFT, "leftchair", 5},
        {ChatBackdrop::Kind::CHAIR_RIGHT, "rightchair", 5},
    };
    return pieces;
}

LivingRoomChat* LivingRoomChat::create() {
    return createView<LivingRoomChat>();
}

LivingRoomChat::LivingRoomChat() : RoomChat(SCENE, backdrop()) {}
