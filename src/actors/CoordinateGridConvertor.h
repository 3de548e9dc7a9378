#pragma once

#include "actors/GridMap.h"

#include <engine/Geometry.h>

// Converts between scene points (x to the right, y upwards) and cells of a floor grid.
class CoordinateGridConvertor {
public:
    virtual ~CoordinateGridConvertor() = default;
    // Points off the map give cells off it; callers check validGrid.
    virtual GridMap::Grid pointToGrid(const engine::Vec2& point) = 0;
    // The centre of the cell.
    virtual engine::Vec2 gridToPoint(const GridMap::Grid& grid) = 0;
};
