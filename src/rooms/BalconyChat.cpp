/*
 * Supplies the shared room chat with the balcony's scene name and a two-piece swing backdrop, a
 * list built once on first use.
 */
#include "rooms/BalconyChat.h"

const std::vector<ChatBackdrop::Piece>& BalconyChat::backdrop() {
    static const std::vector<ChatBackdrop::Piece> pieces = {
        {ChatBackdrop::Kind::SWING_FAR, "swingfar", 1},
        {ChatBackdrop::Kind::SWING_CLOSED, "swingclosed", 4},
    };
    return pieces;
}

BalconyChat* BalconyChat::create() {
    return createView<BalconyChat>();
}

BalconyChat::BalconyChat() : RoomChat(SCENE, backdrop()) {}
