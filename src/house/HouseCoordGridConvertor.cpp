#include "house/HouseCoordGridConvertor.h"

#include <cmath>

namespace {

// The rounded coordinate held inside 0 .. cells - 1; a map without cells answers cells - 1 as it is. A
// coordinate that is not a number (a map without a tile size) counts as below the map.
int clampToMap(double value, float cells) {
    const double last = static_cast<double>(cells) - 1.0;
    if (!(last > 0.0)) {
        return static_cast<int>(last);
    }
    const double rounded = HouseCoordGridConvertor::roundToCell(value);
    if (rounded >= last) {
        return static_cast<int>(last);
    }
    if (!(rounded > 0.0)) {
        return 0;
    }
    return static_cast<int>(rounded);
}

} // namespace

double HouseCoordGridConvertor::roundToCell(double value) {
    // A coordinate just short of the next whole cell counts as that cell, so a point on a cell's top
    // vertex that lost a little precision on the way still lands in it.
    const double up = std::ceil(value);
    return up - value < ROUND_UP_MARGIN ? up : std::trunc(value);
}

HouseCoordGridConvertor::HouseCoordGridConvertor(const engine::Size& tileSize, const engine::Size& mapSize,
                                                 float originX, float originY)
    : mTileSize(tileSize), mMapSize(mapSize), mOriginX(originX), mOriginY(originY) {}

engine::Vec2 HouseCoordGridConvertor::gridToPoint(const GridMap::Grid& grid) {
    const float tw = mTileSize.width;
    const float th = mTileSize.height;
    const float floorWidth = mMapSize.width * tw;
    const float floorHeight = mMapSize.height * th;
    return engine::Vec2(mOriginX + floorWidth / 2.0f + static_cast<float>(grid.x - grid.y) * tw / 2.0f,
                        mOriginY + floorHeight - static_cast<float>(grid.x + grid.y) * th / 2.0f - th / 2.0f);
}

GridMap::Grid HouseCoordGridConvertor::pointToGrid(const engine::Vec2& point) {
    const double columns = mMapSize.width;
    const double rows = mMapSize.height;
    const double a = (static_cast<double>(point.x) - mOriginX) / mTileSize.width;
    const double b = (static_cast<double>(point.y) - mOriginY) / mTileSize.height;
    const double s = rows - b;
    const double fx = s + a - columns / 2.0;
    const double fy = s - a + columns / 2.0;
    return GridMap::Grid(clampToMap(fx, mMapSize.width), clampToMap(fy, mMapSize.height));
}
