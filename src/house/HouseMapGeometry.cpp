/*
 * Converts between screen points, map-layer points, floor cells and wall cells of a house drawn in
 * isometric view. The forward conversions start from the middle column of the floor picture, while
 * the reverse ones measure from the floor origin in doubles and round to cells at the end. All of
 * them read the tile size, map size and floor origin and change nothing, so those values must be
 * set first.
 */
#include "house/HouseCoordGridConvertor.h"
#include "house/HouseMap.h"

#include <engine/Node.h>

#include <cmath>

namespace {

double roundToCell(double value) {
    return HouseCoordGridConvertor::roundToCell(value);
}

} // namespace

engine::Vec2 HouseMap::screenPosToMapLayerPos(const engine::Vec2& point) const {
    return mMapLayer->convertToNodeSpace(point);
}

// The signs choose the surface: z below 0 is the floor, else x below 0 the left wall, else y below
// 0 the right wall. With 40 by 20 tiles, floor cell (3, 1) lies 40 right of backX and 40 below the
// top edge.
engine::Vec2 HouseMap::getMapLayerPosFromGrid3D(const HouseObject::GridPosition& position) const {
    const float tw = mTileSize.width;
    const float th = mTileSize.height;
    const float columns = mMapSize.width;
    const float backX = mFloorOriginX + mMapSizeInPoints.width / 2.0f;
    const float middleY = mFloorOriginY + mMapSizeInPoints.height / 2.0f;
    const float x = position.x;
    const float y = position.y;
    const float h = position.z;
    if (h < 0.0f) {
        return engine::Vec2(backX + (x - y) * tw / 2.0f,
                            mFloorOriginY + mMapSizeInPoints.height - (x + y) * th / 2.0f);
    }
    if (x < 0.0f) {
        return engine::Vec2(backX - y * tw / 2.0f, middleY + (columns - y) * th / 2.0f + h * mTileSideLength);
    }
    if (y < 0.0f) {
        return engine::Vec2(backX + x * tw / 2.0f, middleY + (columns - x) * th / 2.0f + h * mTileSideLength);
    }
    // A height of 0 or more with neither x nor y negative lies on no surface.
    return engine::Vec2::ZERO;
}

// The z of -1 forces the floor branch, and the height is added afterwards in levels. A negative h
// counts as 0.
engine::Vec2 HouseMap::getMapLayerPosFromXYH(float x, float y, float h) const {
    HouseObject::GridPosition floor;
    floor.x = x;
    floor.y = y;
    floor.z = -1.0f;
    return getMapLayerPosFromGrid3D(floor) + engine::Vec2(0.0f, std::fmax(h, 0.0f) * mLevelHeight);
}

// Negative wall.x runs left of the corner, positive right; the absolute value makes both walls
// slope down alike. Truncation lets the slope change by whole columns only: 2.5 drops as far as 2.
engine::Vec2 HouseMap::getMapLayerPosFromWallCoord(const engine::Vec2& wall) const {
    const float backX = mFloorOriginX + mMapSizeInPoints.width / 2.0f;
    return engine::Vec2(backX + wall.x * mHalfTileWidth,
                        mFloorOriginY + mTileSize.height * mMapSize.height + wall.y * mTileSideLength -
                            std::fabs(std::trunc(wall.x)) * mTileSize.height / 2.0f);
}

engine::Vec2 HouseMap::getFloorCoordFromMapLayerPos(const engine::Vec2& point) const {
    const double tw = mTileSize.width;
    const double th = mTileSize.height;
    if (!(tw > 0.0 && th > 0.0)) {
        // No carpet yet: there are no cells to convert to.
        return engine::Vec2::ZERO;
    }
    // Solves the floor formula backwards: s is half of x + y, and dx / tw - halfColumns half of x
    // - y. On a 10 by 10 map with 40 by 20 tiles, dx 240 and dy 160 give s = 2 and, before
    // rounding, cell (3, 1).
    const double dx = static_cast<double>(point.x) - mFloorOriginX;
    const double dy = static_cast<double>(point.y) - mFloorOriginY;
    const double s = mMapSize.height - dy / th;
    const double halfColumns = mMapSize.width / 2.0;
    return engine::Vec2(static_cast<float>(roundToCell(s + dx / tw - halfColumns)),
                        static_cast<float>(roundToCell(s - dx / tw + halfColumns)));
}

engine::Vec2 HouseMap::getWallCoordFromMapLayerPos(const engine::Vec2& point) const {
    const double tw = mTileSize.width;
    const double th = mTileSize.height;
    const double side = mTileSideLength;
    if (!(tw > 0.0 && th > 0.0)) {
        return engine::Vec2::ZERO;
    }
    const double columns = mMapSize.width;
    const double rows = mMapSize.height;
    const double dx = static_cast<double>(point.x) - mFloorOriginX;
    const double dy = static_cast<double>(point.y) - mFloorOriginY;
    const double middle = rows * tw / 2.0;
    // The corner itself belongs to the left wall. u counts half tiles away from it: with middle
    // 200 and tiles 40 wide, dx 140 gives u = 3, negated because left columns are negative.
    if (dx <= middle) {
        const double u = (middle - dx) / (tw / 2.0);
        // 0.0 - x keeps column 0 a plain zero rather than a negative one.
        return engine::Vec2(
            static_cast<float>(0.0 - roundToCell(u)),
            static_cast<float>(roundToCell((dy - (rows - u) * th / 2.0 - columns * th / 2.0) / side)));
    }
    const double u = (dx - middle) / (tw / 2.0);
    return engine::Vec2(
        static_cast<float>(roundToCell(u)),
        static_cast<float>(roundToCell((dy - (columns - u) * th / 2.0 - rows * th / 2.0) / side)));
}
