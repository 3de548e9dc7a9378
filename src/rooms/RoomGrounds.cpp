/*
 * Builds the floors of the three rooms from tables of furniture, each row giving a new piece, its
 * name and its drawing order. All three factories pass through one helper, which adds the pieces
 * to a plain layer. The names given there are what later lookups depend on: removeGame finds its
 * piece by name among the floor's children. Nothing is kept between calls, and cell positions come
 * from fixed measures alone.
 */
#include "rooms/RoomGrounds.h"

#include "actors/SimpleCoordinateGridConvertor.h"
#include "rooms/components/Bed.h"
#include "rooms/components/BedsideTable.h"
#include "rooms/components/ChairLeft.h"
#include "rooms/components/ChairRight.h"
#include "rooms/components/Diary.h"
#include "rooms/components/Game.h"
#include "rooms/components/InAppPurchase.h"
#include "rooms/components/MissYouCommunity.h"
#include "rooms/components/Potal.h"
#include "rooms/components/Quilt.h"
#include "rooms/components/SwingClosed.h"
#include "rooms/components/SwingFar.h"
#include "rooms/components/Table.h"
#include "rooms/components/Television.h"

#include <engine/Layer.h>

#include <initializer_list>
#include <string>

namespace {

// The room floor's cells: the centre x of cell (0, 0), the floor's top y, a cell's width and height.
constexpr float FLOOR_TOP_X = 540.0f;
constexpr float FLOOR_TOP_Y = 872.9536f;
// Neighbouring cells lie half a width apart in x: by the formula in RoomGround.h, cell (0, 1) is
// at 540 + 108 = 648.
constexpr float CELL_WIDTH = 216.0f;
constexpr float CELL_HEIGHT = 124.70766f;

struct Furniture {
    engine::Node* node;
    // Held by reference, so an entry must not outlive its string; furnishedFloor uses the entries
    // only during its call.
    const std::string& name;
    int z;
};

// A floor that shows the room's furniture, in the order given.
engine::Node* furnishedFloor(std::initializer_list<Furniture> furniture)
{
    engine::Layer* floor = engine::Layer::create();
    for (const Furniture& piece : furniture) {
        // A piece that could not be created is left out and the rest of the floor still stands.
        if (piece.node != nullptr) {
            floor->addChild(piece.node, piece.z, piece.name);
        }
    }
    return floor;
}

} // namespace

// The chairs at 5 are drawn over the pieces at 2, and the door at 20 over everything. Among equal
// orders the row order decides, so moving a row can change what covers what.
engine::Node* RoomGrounds::createLivingRoomGround()
{
    return furnishedFloor({
        {tivoro::Table::create(), tivoro::Table::NAME, 2},
        {tivoro::Diary::create(), tivoro::Diary::NAME, 2},
        {tivoro::MissYouCommunity::create(), tivoro::MissYouCommunity::NAME, 2},
        {tivoro::ChairLeft::create(), tivoro::ChairLeft::NAME, 5},
        {tivoro::ChairRight::create(), tivoro::ChairRight::NAME, 5},
        {tivoro::Potal::create(), tivoro::Potal::NAME, 20},
        {tivoro::Television::create(), tivoro::Television::NAME, 2},
    });
}

// The quilt at 3 has to stay above the bed at 2. InAppPurchase is added after the door but still
// lies beneath it, because 3 is compared with 20 before the order of adding counts.
engine::Node* RoomGrounds::createBedRoomGround()
{
    return furnishedFloor({
        {tivoro::Bed::create(), tivoro::Bed::NAME, 2},
        {tivoro::Quilt::create(), tivoro::Quilt::NAME, 3},
        {tivoro::BedsideTable::create(), tivoro::BedsideTable::NAME, 3},
        {tivoro::Game::create(), tivoro::Game::NAME, 7},
        {tivoro::Potal::create(), tivoro::Potal::NAME, 20},
        {tivoro::InAppPurchase::create(), tivoro::InAppPurchase::NAME, 3},
    });
}

engine::Node* RoomGrounds::createBalconyGround()
{
    return furnishedFloor({
        {tivoro::SwingFar::create(), tivoro::SwingFar::NAME, 1},
        {tivoro::SwingClosed::create(), tivoro::SwingClosed::NAME, 4},
        {tivoro::Potal::create(), tivoro::Potal::NAME, 20},
    });
}

bool RoomGrounds::removeGame(engine::Node* ground)
{
    engine::Node* game = ground != nullptr ? ground->getChildByName(tivoro::Game::NAME) : nullptr;
    // The cast turns down a missing child and one of another type alike, so a null ground, another
    // room's floor and a second call all answer false.
    if (dynamic_cast<tivoro::Game*>(game) == nullptr) {
        return false;
    }
    game->removeFromParentAndCleanup(true);
    return true;
}

// The ground is not consulted: the same cell gives the same point for any node, null included.
engine::Vec2 RoomGrounds::gridToPoint(engine::Node*, const GridMap::Grid& cell)
{
    SimpleCoordinateGridConvertor convertor(FLOOR_TOP_X, FLOOR_TOP_Y, CELL_WIDTH, CELL_HEIGHT);
    return convertor.gridToPoint(cell);
}
