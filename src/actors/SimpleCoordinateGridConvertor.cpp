/*
 * Converts between points and the cells of a diamond-shaped grid. Grid x runs down to the left and
 * grid y down to the right, each step moving half a cell width across and half a cell height down.
 */
#include "actors/SimpleCoordinateGridConvertor.h"

#include <cmath>

namespace {

// Far enough out that every cell index fits an int and their sums never overflow.
constexpr double CELL_INDEX_LIMIT = 1.0e9;

int floorToCellIndex(float quotient) {
    const double floored = std::floor(static_cast<double>(quotient));
    // Written as a negation so that NaN also ends up at the lower limit instead of reaching the
    // cast.
    if (!(floored > -CELL_INDEX_LIMIT)) {
        return static_cast<int>(-CELL_INDEX_LIMIT);
    }
    if (floored > CELL_INDEX_LIMIT) {
        return static_cast<int>(CELL_INDEX_LIMIT);
    }
    return static_cast<int>(floored);
}

} // namespace

// The half sizes are tiny but not zero, because pointToGrid() divides by them.
SimpleCoordinateGridConvertor::SimpleCoordinateGridConvertor()
    : mOriginX(0.0f), mOriginY(0.0f), mHalfWidth(0.00001f), mHalfHeight(0.00001f) {}

SimpleCoordinateGridConvertor::SimpleCoordinateGridConvertor(float topX, float topY, float cellWidth,
                                                             float cellHeight)
    : mOriginX(topX), mOriginY(0.0f), mHalfWidth(cellWidth * 0.5f), mHalfHeight(cellHeight * 0.5f) {
    // The origin is the centre of cell (0, 0), half a cell below its top corner.
    mOriginY = topY - mHalfHeight;
}

engine::Vec2 SimpleCoordinateGridConvertor::gridToPoint(const GridMap::Grid& grid) {
    const float across = static_cast<float>(grid.y - grid.x);
    const float down = static_cast<float>(grid.x + grid.y);
    return engine::Vec2(mOriginX + across * mHalfWidth, mOriginY - down * mHalfHeight);
}

bool SimpleCoordinateGridConvertor::isPointBelongToRectLeftBottom(const engine::Vec2& point, float cx,
                                                                  float cy) const {
    const float slope = mHalfHeight / mHalfWidth;
    return point.y < cy + mHalfHeight - (point.x - cx) * slope;
}

bool SimpleCoordinateGridConvertor::isPointBelongToRectLeftTop(const engine::Vec2& point, float cx,
                                                               float cy) const {
    const float slope = mHalfHeight / mHalfWidth;
    return point.y > cy + (point.x - cx) * slope;
}

GridMap::Grid SimpleCoordinateGridConvertor::pointToGrid(const engine::Vec2& point) {
    const float qx = (point.x - mOriginX) / mHalfWidth;
    const float qy = (point.y - mOriginY) / mHalfHeight;
    int i = floorToCellIndex(qx);
    int j = floorToCellIndex(qy);
    const float cx = mOriginX + static_cast<float>(i) * mHalfWidth;
    const float cy = mOriginY + static_cast<float>(j) * mHalfHeight;
    // Cell centres lie where i + j is even, so each half-cell rectangle has centres at two
    // opposite corners, and the diagonal between them decides. With a top corner at (0, 0) and 100
    // x 50 cells, point (-20, -30) gives i = j = -1, lies above the diagonal, and both rise to 0:
    // cell (0, 0).
    if ((i + j) % 2 == 0) {
        if (!isPointBelongToRectLeftBottom(point, cx, cy)) {
            ++i;
            ++j;
        }
    } else if (isPointBelongToRectLeftTop(point, cx, cy)) {
        ++j;
    } else {
        ++i;
    }
    // The steps above leave i + j even, so both divisions are exact.
    return GridMap::Grid(-(i + j) / 2, (i - j) / 2);
}
