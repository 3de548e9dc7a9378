/*
 * Converts field points to cells and back from geometry that the constructor works out once. Going
 * in, the column comes from the point's angle at the vanishing point, looked up in a table of
 * cosines, and the row from its height. Going back, a column's centre is found on the bottom edge
 * and then slid along its ray to the row's centre. Both directions rest on mNetWidth and
 * mColumnWidth, so a change to the column layout must reach both.
 */
#include "petfight/battle/GameCoordinateGridConvertor.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Net widths below this count as no net at all.
constexpr float NO_NET_WIDTH = 1.0e-4f;
// Far enough out that any cell index fits an int.
constexpr double CELL_INDEX_LIMIT = 1.0e9;

// Drops the fraction toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN becomes 0, and the clamp
// comes before the cast because converting a value outside int's range is undefined.
int truncToCellIndex(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::trunc(std::clamp(value, -CELL_INDEX_LIMIT, CELL_INDEX_LIMIT)));
}

float squaredDistance(const engine::Vec2& a, const engine::Vec2& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

GameCoordinateGridConvertor::GameCoordinateGridConvertor(const engine::Vec2& leftTop,
                                                         const engine::Vec2& leftBottom,
                                                         const engine::Vec2& rightBottom, int columnDivisions,
                                                         int rowCount, float netWidth)
    : mBottomCentre((leftBottom.x + rightBottom.x) * 0.5f, (leftBottom.y + rightBottom.y) * 0.5f),
      mColumnDivisions(columnDivisions), mRowCount(rowCount), mColumnWidth(0.0f), mRowHeight(0.0f),
      mNetWidth(0) {
    // The left edge is extended until it meets the vertical through the bottom centre; the right
    // edge is taken as its mirror image. With leftBottom (0,0), rightBottom (1000,0) and leftTop
    // (100,200) the slope is 2 and the vanishing point (500,1000). leftTop.x must differ from
    // leftBottom.x, or the slope has no finite value.
    const float slope = (leftTop.y - leftBottom.y) / (leftTop.x - leftBottom.x);
    mVanishingPoint = engine::Vec2(mBottomCentre.x, leftBottom.y + slope * (mBottomCentre.x - leftBottom.x));

    const float bottomWidth = rightBottom.x - leftBottom.x;
    if (std::fabs(netWidth) < NO_NET_WIDTH) {
        mColumnWidth = std::fabs(bottomWidth) / static_cast<float>(columnDivisions);
        mNetWidth = truncToCellIndex(mColumnWidth);
    } else {
        // The net uses up one division and the others share the rest: a 1000 wide edge with a net
        // of 200 and 5 divisions leaves four columns of 200. This branch needs columnDivisions
        // above 1.
        mColumnWidth = std::fabs(bottomWidth - netWidth) / static_cast<float>(columnDivisions - 1);
        mNetWidth = truncToCellIndex(netWidth);
    }
    mRowHeight = (leftTop.y - leftBottom.y) / static_cast<float>(rowCount);

    // Entry i is the inner limit of column i and entry i + 1 its outer one, starting from cosine 1
    // on the centre line. Filled last, since the helpers read the vanishing point, mNetWidth and
    // mColumnWidth.
    mColumnCosines.push_back(1.0f);
    for (int i = 0; i < (columnDivisions + 1) / 2; ++i) {
        mColumnCosines.push_back(cosineFromCentreLine(engine::Vec2(boundaryBottomX(i), mBottomCentre.y)));
    }
}

GridMap::Grid GameCoordinateGridConvertor::pointToGrid(const engine::Vec2& point) {
    return GridMap::Grid(calcGridX(point), calcGridY(point));
}

engine::Vec2 GameCoordinateGridConvertor::gridToPoint(const GridMap::Grid& grid) {
    return engine::Vec2(calcPointX(grid), calcPointY(grid));
}

float GameCoordinateGridConvertor::cosineFromCentreLine(const engine::Vec2& point) const {
    // Law of cosines on the triangle of vanishing point, bottom centre and point. The angle stays
    // the same along a ray, so a column's limits hold at every height.
    const float toCentre = squaredDistance(mVanishingPoint, mBottomCentre);
    const float toPoint = squaredDistance(mVanishingPoint, point);
    const float between = squaredDistance(mBottomCentre, point);
    const float product = 2.0f * std::sqrt(toCentre) * std::sqrt(toPoint);
    if (!(product > 0.0f)) {
        return 1.0f;
    }
    // Rounding can push a point on the centre line just past 1, which would match no column.
    return std::clamp((toCentre + toPoint - between) / product, -1.0f, 1.0f);
}

float GameCoordinateGridConvertor::boundaryBottomX(int i) const {
    return mBottomCentre.x + static_cast<float>(mNetWidth / 2) + static_cast<float>(i) * mColumnWidth;
}

float GameCoordinateGridConvertor::rayXAtHeight(const engine::Vec2& bottomPoint, float y) const {
    // Similar triangles: from a vanishing point (500,1000), the ray through (100,0) is at x 300 at
    // height 500. The bottom point must not share the vanishing point's height.
    return mVanishingPoint.x + (bottomPoint.x - mVanishingPoint.x) * (mVanishingPoint.y - y) /
                                   (mVanishingPoint.y - bottomPoint.y);
}

int GameCoordinateGridConvertor::calcGridX(const engine::Vec2& point) const {
    const float cosine = cosineFromCentreLine(point);
    const int last = static_cast<int>(mColumnCosines.size()) - 1;
    int column = last;
    for (int i = 0; i < last; ++i) {
        // Cosines fall as the angle grows, so a point exactly on a boundary belongs to the outer
        // column. Without a match, the last index stands.
        if (mColumnCosines[i] >= cosine && cosine > mColumnCosines[i + 1]) {
            column = i;
            break;
        }
    }
    return point.x < mBottomCentre.x ? -column : column;
}

int GameCoordinateGridConvertor::calcGridY(const engine::Vec2& point) const {
    return truncToCellIndex((static_cast<double>(point.y) - mBottomCentre.y) / mRowHeight);
}

float GameCoordinateGridConvertor::calcPointY(const GridMap::Grid& grid) const {
    return (static_cast<float>(grid.y) + 0.5f) * mRowHeight + mBottomCentre.y;
}

float GameCoordinateGridConvertor::calcPointX(const GridMap::Grid& grid) const {
    if (grid.x == 0) {
        return mBottomCentre.x;
    }
    const float sign = grid.x < 0 ? -1.0f : 1.0f;
    // Made absolute as a double, because the lowest int has no positive counterpart in int.
    const float across = static_cast<float>(std::fabs(static_cast<double>(grid.x)));
    // With a net and columns of 200, column 2 is centred 100 + 1.5 * 200 = 400 from the middle.
    const engine::Vec2 bottom(mBottomCentre.x +
                                  sign * (static_cast<float>(mNetWidth / 2) + (across - 0.5f) * mColumnWidth),
                              mBottomCentre.y);
    return rayXAtHeight(bottom, calcPointY(grid));
}

float GameCoordinateGridConvertor::calcGridWidth(int row) const {
    return mColumnWidth * std::fabs(mVanishingPoint.y - calcPointY(GridMap::Grid(0, row))) /
           std::fabs(mVanishingPoint.y - mBottomCentre.y);
}

engine::DrawNode* GameCoordinateGridConvertor::createNetNode() const {
    engine::DrawNode* node = engine::DrawNode::create();
    const float topY = mBottomCentre.y + static_cast<float>(mRowCount) * mRowHeight;
    for (int i = 0; i <= mColumnDivisions / 2; ++i) {
        const float offset = boundaryBottomX(i) - mBottomCentre.x;
        for (float sign : {-1.0f, 1.0f}) {
            const engine::Vec2 bottom(mBottomCentre.x + sign * offset, mBottomCentre.y);
            node->drawLine(engine::Vec2(rayXAtHeight(bottom, topY), topY), bottom, engine::Color4F::WHITE);
        }
    }
    for (int row = 0; row <= mRowCount; ++row) {
        const float y = mBottomCentre.y + static_cast<float>(row) * mRowHeight;
        node->drawLine(engine::Vec2(0.0f, y), engine::Vec2(FIELD_WIDTH, y), engine::Color4F::WHITE);
    }
    return node;
}

} // namespace game
