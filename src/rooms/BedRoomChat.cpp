#include "rooms/BedRoomChat.h"

const std::vector<ChatBackdrop::Piece>& BedRoomChat::backdrop() {
    // The bedside table carries the bedroom ground's name "bedtable", under which the room paints the
    // furniture and replays the host's attributes; the quilt lies one above the bed.
    static const std::vector<ChatBackdrop::Piece> pieces = {
        {ChatBackdrop::Kind::BED, "bed", 2},
        {ChatBackdrop::Kind::QUILT, "quilt", 3},
        {ChatBackdrop::Kind::BEDSIDE_TABLE, "bedtable", 3},
    };
    return pieces;
}

BedRoomChat* BedRoomChat::create() {
    return createView<BedRoomChat>();
}

BedRoomChat::BedRoomChat() : RoomChat(SCENE, backdrop()) {}
