#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// The room furniture that a chat view shows with the avatars. A view lists its pieces (kind, node name,
// z-order); each is made by the maker in force and added to the view under its name, so the room finds
// it by that name as it finds its ground's components. Without a maker, or for a kind the maker does
// not make, the piece is left out with a log line. Frame thread only.
class ChatBackdrop {
public:
    // The component classes a chat view's backdrop is made of.
    enum class Kind {
        TABLE,
        CHAIR_LEFT,
        CHAIR_RIGHT,
        BED,
        QUILT,
        BEDSIDE_TABLE,
        SWING_FAR,
        SWING_CLOSED,
        WALL,
        FLOOR,
        CARPET,
        WEATHER,
        WINDOW,
        BED_ROOM_WEATHER,
        BED_ROOM_WINDOW,
    };

    struct Piece {
        Kind kind;
        const char* name;
        int localZOrder;
    };

    // Makes a new autoreleased room component of the kind, or null.
    using Maker = std::function<engine::Node*(Kind kind)>;

    static constexpr const char* MISSING_PIECE_LOG = "ChatBackdrop: no piece made for \"%s\"; it is left out";

    // Installs the maker of the pieces; an empty one goes back to the default.
    static void setMaker(Maker maker);
    // Makes, names and adds the pieces to the view, in order.
    static void addPieces(engine::Node* view, const std::vector<Piece>& pieces);

private:
    static Maker& maker();
    // The maker in force when none was installed: the room components of each kind.
    static Maker defaultMaker();
};
