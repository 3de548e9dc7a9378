#pragma once

#include "actors/CoordinateGridConvertor.h"

#include <engine/Geometry.h>

// Map-layer points <-> cells of the walking grid of a house or roof map. The floor is a diamond of
// columns x rows isometric tiles; cell (0, 0) has its top vertex at the diamond's back corner, x grows
// down-right and y down-left, so a walking cell is exactly a floor cell.
class HouseCoordGridConvertor : public CoordinateGridConvertor {
public:
    // tileSize in points; mapSize in cells (columns, rows); (originX, originY) is the map-layer point of
    // the lower-left corner of the floor diamond's bounding box.
    HouseCoordGridConvertor(const engine::Size& tileSize, const engine::Size& mapSize, float originX,
                            float originY);

    // The rounding of a cell coordinate shared with the house map: a coordinate within ROUND_UP_MARGIN
    // below the next whole number is that number, any other is truncated toward zero.
    static constexpr double ROUND_UP_MARGIN = 0.05;
    static double roundToCell(double value);

    // Always a cell of the map (clamped into it) when the map has at least one column and one row.
    GridMap::Grid pointToGrid(const engine::Vec2& point) override;
    // The centre of the cell's diamond, half a tile height below its top vertex.
    engine::Vec2 gridToPoint(const GridMap::Grid& grid) override;

private:
    engine::Size mTileSize;
    engine::Size mMapSize;
    float mOriginX;
    float mOriginY;
};
