#pragma once

#include "actors/CoordinateGridConvertor.h"

#include <engine/Geometry.h>

// Points of the community tile map (its own coordinates, y upwards) <-> cells of its floor grid. The map is
// staggered: rows lie half a tile apart vertically and every odd row is shifted right by half a tile; row 0
// is the top row.
class CommunityCoordGridConvertor : public CoordinateGridConvertor {
public:
    CommunityCoordGridConvertor();
    // tileSize in points; mapSize in tiles (columns, rows).
    CommunityCoordGridConvertor(const engine::Size& tileSize, const engine::Size& mapSize);

    // Points above or left of the map give row or column 0; points beyond its far edges give cells off it.
    GridMap::Grid pointToGrid(const engine::Vec2& point) override;
    // The centre of the cell's tile.
    engine::Vec2 gridToPoint(const GridMap::Grid& grid) override;

    const engine::Size& getTileSize() const { return mTileSize; }
    const engine::Size& getMapSize() const { return mMapSize; }

private:
    engine::Size mTileSize;
    engine::Size mMapSize;
};
