#pragma once

#include "actors/CoordinateGridConvertor.h"

#include <engine/DrawNode.h>
#include <engine/Geometry.h>

#include <vector>

namespace game {

// Cells of the fight field, a trapezoid drawn in perspective. Columns are rays from a vanishing point above
// the bottom edge's centre through equal divisions of that edge, the middle (net) column being netWidth
// wide; rows are horizontal bands of equal height. Columns are signed: 0 is the net column, negative ones
// lie left of the centre line, and the first column past the field's edge stands for everything beyond.
class GameCoordinateGridConvertor : public CoordinateGridConvertor {
public:
    // leftTop is any point of the left edge above leftBottom; leftBottom and rightBottom end the bottom edge.
    GameCoordinateGridConvertor(const engine::Vec2& leftTop, const engine::Vec2& leftBottom,
                                const engine::Vec2& rightBottom, int columnDivisions, int rowCount,
                                float netWidth);

    GridMap::Grid pointToGrid(const engine::Vec2& point) override;
    // The centre of the cell on screen.
    engine::Vec2 gridToPoint(const GridMap::Grid& grid) override;

    int calcGridX(const engine::Vec2& point) const;
    int calcGridY(const engine::Vec2& point) const;
    float calcPointX(const GridMap::Grid& grid) const;
    float calcPointY(const GridMap::Grid& grid) const;
    // A column's width at the height of the row's centre.
    float calcGridWidth(int row) const;

    // The column and row boundaries as white lines, a layout aid; autoreleased.
    engine::DrawNode* createNetNode() const;

    const engine::Vec2& getBottomCentre() const { return mBottomCentre; }
    const engine::Vec2& getVanishingPoint() const { return mVanishingPoint; }
    float getColumnWidth() const { return mColumnWidth; }
    float getRowHeight() const { return mRowHeight; }
    int getNetWidth() const { return mNetWidth; }

    static constexpr float FIELD_WIDTH = 1920.0f;

private:
    // Cosine of the angle at the vanishing point between the bottom centre and the point.
    float cosineFromCentreLine(const engine::Vec2& point) const;
    // x of the bottom-edge point of column boundary i (0 the net's edge) on the right of the centre.
    float boundaryBottomX(int i) const;
    // Where the ray from the vanishing point through bottomPoint meets height y.
    float rayXAtHeight(const engine::Vec2& bottomPoint, float y) const;

    engine::Vec2 mBottomCentre;
    engine::Vec2 mVanishingPoint;
    int mColumnDivisions;
    int mRowCount;
    float mColumnWidth;
    float mRowHeight;
    int mNetWidth;
    std::vector<float> mColumnCosines;
};

} // namespace game
