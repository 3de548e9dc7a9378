#pragma once

#include "actors/CoordinateGridConvertor.h"

// Isometric cells: each a diamond of 2 halfWidth x 2 halfHeight; growing x moves a cell down-left on the
// screen, growing y down-right.
class SimpleCoordinateGridConvertor : public CoordinateGridConvertor {
public:
    SimpleCoordinateGridConvertor();
    // (topX, topY) is the top corner of cell (0, 0); cellWidth and cellHeight the full diamond size.
    SimpleCoordinateGridConvertor(float topX, float topY, float cellWidth, float cellHeight);

    GridMap::Grid pointToGrid(const engine::Vec2& point) override;
    engine::Vec2 gridToPoint(const GridMap::Grid& grid) override;

    float getOriginX() const { return mOriginX; }
    float getOriginY() const { return mOriginY; }
    float getHalfWidth() const { return mHalfWidth; }
    float getHalfHeight() const { return mHalfHeight; }

private:
    // Triangle tests inside one halfWidth x halfHeight rectangle whose lower-left corner is (cx, cy).
    bool isPointBelongToRectLeftBottom(const engine::Vec2& point, float cx, float cy) const;
    bool isPointBelongToRectLeftTop(const engine::Vec2& point, float cx, float cy) const;

    float mOriginX;
    float mOriginY;
    float mHalfWidth;
    float mHalfHeight;
};
