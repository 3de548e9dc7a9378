#include "rooms/ChatOnLivingRoom.h"

const std::vector<ChatBackdrop::Piece>& ChatOnLivingRoom::backdrop() {
    // The host's names for the backdrop, in drawing order; the chairs are "leftChair" and "rightChair" here.
    static const std::vector<ChatBackdrop::Piece> pieces = {
        {ChatBackdrop::Kind::WALL, "wallpaper", 0},       {ChatBackdrop::Kind::FLOOR, "floor", 0},
        {ChatBackdrop::Kind::CARPET, "carpet", 0},        {ChatBackdrop::Kind::WEATHER, "weather", 0},
        {ChatBackdrop::Kind::WINDOW, "window", 0},        {ChatBackdrop::Kind::TABLE, "desk", 0},
        {ChatBackdrop::Kind::CHAIR_LEFT, "leftChair", 0}, {ChatBackdrop::Kind::CHAIR_RIGHT, "rightChair", 0},
    };
    return pieces;
}

ChatOnLivingRoom* ChatOnLivingRoom::create() {
    return createModule<ChatOnLivingRoom>();
}

ChatOnLivingRoom::ChatOnLivingRoom() : ChatModule(MODULE_NAME, backdrop()) {}
