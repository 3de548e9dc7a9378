/*
 * Turns a view's list of pieces into child nodes through one replaceable factory function.
 * addPieces asks the maker in force for each kind and adds the result under the piece's name and
 * z-order; setMaker swaps that function for later calls, and nodes already added stay as they are.
 */
#include "rooms/ChatBackdrop.h"

#include "rooms/components/Bed.h"
#include "rooms/components/BedRoomWeather.h"
#include "rooms/components/BedRoomWindow.h"
#include "rooms/components/BedsideTable.h"
#include "rooms/components/Carpet.h"
#include "rooms/components/ChairLeft.h"
#include "rooms/components/ChairRight.h"
#include "rooms/components/Floor.h"
#include "rooms/components/Quilt.h"
#include "rooms/components/SwingClosed.h"
#include "rooms/components/SwingFar.h"
#include "rooms/components/Table.h"
#include "rooms/components/Wall.h"
#include "rooms/components/Weather.h"
#include "rooms/components/Window.h"

#include <engine/Log.h>
#include <engine/Node.h>

#include <utility>

// Maps each kind to the create function of its component. There is no default label, so a compiler
// can warn when a new Kind has no case here.
ChatBackdrop::Maker ChatBackdrop::defaultMaker() {
    return [](Kind kind) -> engine::Node* {
        switch (kind) {
        case Kind::TABLE:
            return tivoro::Table::create();
        case Kind::CHAIR_LEFT:
            return tivoro::ChairLeft::create();
        case Kind::CHAIR_RIGHT:
            return tivoro::ChairRight::create();
        case Kind::BED:
            return tivoro::Bed::create();
        case Kind::QUILT:
            return tivoro::Quilt::create();
        case Kind::BEDSIDE_TABLE:
            return tivoro::BedsideTable::create();
        case Kind::SWING_FAR:
            return tivoro::SwingFar::create();
        case Kind::SWING_CLOSED:
            return tivoro::SwingClosed::create();
        case Kind::WALL:
            return tivoro::Wall::create();
        case Kind::FLOOR:
            return tivoro::Floor::create();
        case Kind::CARPET:
            return tivoro::Carpet::create();
        case Kind::WEATHER:
            return tivoro::Weather::create();
        case Kind::WINDOW:
            return tivoro::Window::create();
        case Kind::BED_ROOM_WEATHER:
            return tivoro::BedRoomWeather::create();
        case Kind::BED_ROOM_WINDOW:
            return tivoro::BedRoomWindow::create();
        }
        // Reached just for a value that matches no case; addPieces treats the null like a
        // component that failed to initialise.
        return nullptr;
    };
}

// Built on first use and returned by reference, so setMaker assigns to the same object that
// addPieces reads.
ChatBackdrop::Maker& ChatBackdrop::maker() {
    static Maker current = defaultMaker();
    return current;
}

void ChatBackdrop::setMaker(Maker maker) {
    ChatBackdrop::maker() = maker ? std::move(maker) : defaultMaker();
}

void ChatBackdrop::addPieces(engine::Node* view, const std::vector<Piece>& pieces) {
    const Maker& make = maker();
    for (const Piece& piece : pieces) {
        engine::Node* node = make ? make(piece.kind) : nullptr;
        // A failed piece costs only itself: the loop goes on, and a later lookup by its name finds
        // no child from this list entry.
        if (node == nullptr) {
            engine::log(MISSING_PIECE_LOG, piece.name);
            continue;
        }
        view->addChild(node, piece.localZOrder, piece.name);
    }
}
