/*
 * Supplies the bedroom's name and backdrop to ChatModule, which does the rest; createModule there
 * calls the private constructor as a friend.
 */
#include "rooms/ChatOnBedRoom.h"

// The list is static because ChatModule keeps a reference to it. Every z-order is 0, below the
// avatars' 10.
const std::vector<ChatBackdrop::Piece>& ChatOnBedRoom::backdrop() {
    // The host's names for the backdrop, in drawing order; the bedside table is "bedsideTable" here.
    static const std::vector<ChatBackdrop::Piece> pieces = {
        {ChatBackdrop::Kind::WALL, "wallpaper", 0},
        {ChatBackdrop::Kind::FLOOR, "floor", 0},
        {ChatBackdrop::Kind::CARPET, "carpet", 0},
        {ChatBackdrop::Kind::BED_ROOM_WEATHER, "weather", 0},
        {ChatBackdrop::Kind::BED_ROOM_WINDOW, "window", 0},
        {ChatBackdrop::Kind::BED, "bed", 0},
        {ChatBackdrop::Kind::QUILT, "quilt", 0},
        {ChatBackdrop::Kind::BEDSIDE_TABLE, "bedsideTable", 0},
    };
    return pieces;
}

ChatOnBedRoom* ChatOnBedRoom::create() {
    return createModule<ChatOnBedRoom>();
}

ChatOnBedRoom::ChatOnBedRoom() : ChatModule(MODULE_NAME, backdrop()) {}
