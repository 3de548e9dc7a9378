/*
 * Moves a house object's sprite to the grid place under a point of the map layer, and separately
 * answers whether a position may be taken. snapObject sends wall and floor objects down different
 * paths; both move the sprite at once and return the matching grid position. Snapping takes the
 * ground level without testing it, so a returned position says nothing about free cells:
 * canPlaceAt judges that.
 */
#include "house/DressMap.h"

#include <cmath>

namespace {

// The limit is exclusive: of 10 columns, 9.5 passes and 10 fails. NaN fails too.
bool isCellOf(float value, int32_t limit) {
    return value >= 0.0f && value < static_cast<float>(limit);
}

} // namespace

DressMap::GridPosition DressMap::moveObjectToFloorOptionCoord(HouseObject* object,
                                                              const engine::Vec2& layerPoint) {
    GridPosition candidate;
    const engine::Vec2 floor = getFloorCoordFromMapLayerPos(layerPoint);
    candidate.x = floor.x;
    candidate.y = floor.y;
    engine::Vec2 target = getMapLayerPosFromXYH(floor.x, floor.y, 0.0f);
    if (object->getAwayFromFloor()) {
        // The highest level whose cells under the point all take the object wins.
        const std::string& tag = object->getObjectTag();
        for (int32_t level = 1; level < LEVELS; ++level) {
            // The point is lowered by the level's height before the lookup: with mLevelHeight 30,
            // level 2 tests (x, 200) as (x, 140). A higher level can therefore give another cell
            // than the ground does.
            const engine::Vec2 cell = getFloorCoordFromMapLayerPos(
                layerPoint - engine::Vec2(0.0f, static_cast<float>(level) * mLevelHeight));
            if (!isCellOf(cell.x, mapColumns()) || !isCellOf(cell.y, mapRows())) {
                continue;
            }
            bool fits = true;
            for (const FootprintCell& c : floorFootprint(*object, cell.x, cell.y)) {
                // isInsideMap comes first, so floorCell is not asked for a cell off the map.
                fits = fits && isInsideMap(c) && isFreeFor(floorCell(level, c.x, c.y), tag);
            }
            if (fits) {
                candidate.x = cell.x;
                candidate.y = cell.y;
                candidate.z = static_cast<float>(level);
                target = getMapLayerPosFromXYH(cell.x, cell.y, static_cast<float>(level));
            }
        }
    }
    engine::Node* node = object->getMainSprite();
    // Taken before the move, so that placed children keep their offsets: when the object goes from
    // (100, 50) to (130, 40), a child at (110, 70) ends at (140, 60).
    const engine::Vec2 displacement = target - node->getPosition();
    node->setPosition(target);
    for (const std::string& childTag : object->getPlaceChildrenList()) {
        if (HouseObject* child = findObjectByTag(childTag); child != nullptr && child != object) {
            child->getMainSprite()->setPosition(child->getMainSprite()->getPosition() + displacement);
        }
    }
    if (mSettings.dumpsFloorOccupy) {
        printFloorOccupy();
    }
    return candidate;
}

DressMap::GridPosition DressMap::moveObjectToWallOptionCoord(HouseObject* object,
                                                             const engine::Vec2& layerPoint) {
    const engine::Vec2 wall = getWallCoordFromMapLayerPos(layerPoint);
    object->getMainSprite()->setPosition(getMapLayerPosFromWallCoord(wall));
    // Right of the back corner the picture faces the right wall, left of it the left wall.
    const float corner = mHalfTileWidth * mMapSize.height + mFloorOriginX;
    if ((layerPoint.x > corner && object->getFlippingX()) ||
        (layerPoint.x < corner && !object->getFlippingX())) {
        flipHouseObject(object);
    }
    GridPosition position;
    position.z = wall.y;
    // Reads the flip only after the correction above. The sign picks the wall: 3 gives (3, -1) and
    // -3 gives (-1, 3), while 0 gives (0, -1) unflipped and (-1, 0) flipped.
    if (wall.x > 0.0f || (wall.x == 0.0f && !object->getFlippingX())) {
        position.x = wall.x;
        position.y = -1.0f;
    } else {
        position.x = -1.0f;
        position.y = 0.0f - wall.x;
    }
    return position;
}

DressMap::GridPosition DressMap::snapObject(HouseObject* object, const engine::Vec2& layerPoint) {
    return isWallObject(*object) ? moveObjectToWallOptionCoord(object, layerPoint)
                                 : moveObjectToFloorOptionCoord(object, layerPoint);
}

bool DressMap::canPlaceAt(HouseObject* object, const GridPosition& position, bool skipOccupancy) const {
    const std::string& tag = object->getObjectTag();
    if (isWallObject(*object)) {
        return canMoveObjectToWallPoint(object, position, tag, skipOccupancy);
    }
    // Checked before the cast below, which is undefined for NaN and for values too large for
    // int32_t.
    if (!std::isfinite(position.z) || position.z >= static_cast<float>(LEVELS)) {
        return false;
    }
    // Below zero counts as the ground; fractions are cut, so 1.9 is level 1.
    const int32_t level = position.z < 0.0f ? 0 : static_cast<int32_t>(position.z);
    return canMoveObjectToFloorHeightPoint(object, engine::Vec2(position.x, position.y), level, tag,
                                           skipOccupancy);
}
