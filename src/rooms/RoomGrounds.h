#pragma once

#include "actors/GridMap.h"

#include <engine/Geometry.h>

namespace engine {
class Node;
}

// The floors that the room modules show in ground mode, one factory per room, and the little that a
// module asks of its floor. Each factory returns a new autoreleased node, or null. Frame thread only.
class RoomGrounds {
public:
    static engine::Node* createLivingRoomGround();
    static engine::Node* createBedRoomGround();
    static engine::Node* createBalconyGround();

    // The bedroom's floor gives up its game; false when it has none (or is no bedroom floor).
    static bool removeGame(engine::Node* ground);
    // The point of a floor cell on the ground.
    static engine::Vec2 gridToPoint(engine::Node* ground, const GridMap::Grid& cell);
};
