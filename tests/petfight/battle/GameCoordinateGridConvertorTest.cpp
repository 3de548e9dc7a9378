/*
 * Checks the conversion between screen points and battle grid cells on a field whose sides run
 * together towards a vanishing point. The tests work out expected values from the field's geometry
 * and compare them with both directions, cell to point and point to cell. Columns count outwards
 * from 0 at the net, negative on the left; rows count up from 0 at the bottom edge.
 */
#include "petfight/battle/GameCoordinateGridConvertor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using game::GameCoordinateGridConvertor;

// The left side runs from (0, 100) through (220, 490) and the bottom edge is 1920 wide. The middle
// one of the 17 columns is the net, 220 wide at the bottom.
GameCoordinateGridConvertor fightField() {
    return GameCoordinateGridConvertor(engine::Vec2(220, 490), engine::Vec2(0, 100), engine::Vec2(1920, 100),
                                       17, 5, 220.0f);
}

// The x where the ray from the vanishing point through the bottom-edge point bottomX meets height y.
float onRay(const GameCoordinateGridConvertor& field, float bottomX, float y) {
    const engine::Vec2 vp = field.getVanishingPoint();
    const float bottomY = field.getBottomCentre().y;
    // By similar triangles the sideways offset shrinks from full size at the bottom edge to zero
    // at the vanishing point, so the two heights must differ.
    return vp.x + (bottomX - vp.x) * (vp.y - y) / (vp.y - bottomY);
}

TEST(GameCoordinateGridConvertorTest, FightFieldMeasures) {
    const GameCoordinateGridConvertor field = fightField();
    EXPECT_FLOAT_EQ(field.getBottomCentre().x, 960.0f);
    EXPECT_FLOAT_EQ(field.getBottomCentre().y, 100.0f);
    EXPECT_FLOAT_EQ(field.getVanishingPoint().x, 960.0f);
    // The left side climbs 390 for 220 sideways and so meets the centre line, 960 away, at about
    // 1801.8.
    EXPECT_NEAR(field.getVanishingPoint().y, 100.0f + 960.0f * 390.0f / 220.0f, 1e-2);
    // The net column takes its 220 first, then the other 16 columns split the rest: (1920 - 220) /
    // 16.
    EXPECT_FLOAT_EQ(field.getColumnWidth(), 106.25f);
    EXPECT_FLOAT_EQ(field.getRowHeight(), 78.0f);
    EXPECT_EQ(field.getNetWidth(), 220);
}

TEST(GameCoordinateGridConvertorTest, CellCentresLieOnTheirRays) {
    GameCoordinateGridConvertor field = fightField();
    for (int y = 0; y <= 4; ++y) {
        SCOPED_TRACE("row " + std::to_string(y));
        EXPECT_FLOAT_EQ(field.gridToPoint(GridMap::Grid(0, y)).x, 960.0f);
        EXPECT_FLOAT_EQ(field.gridToPoint(GridMap::Grid(0, y)).y, 100.0f + (y + 0.5f) * 78.0f);
    }
    const engine::Vec2 cell = field.gridToPoint(GridMap::Grid(1, 0));
    EXPECT_FLOAT_EQ(cell.y, 139.0f);
    // At the bottom edge column 1 is centred at 960 + 110 + 53.125, half the net plus half a
    // column. Its ray brings that in to about 1119.4 at height 139.
    EXPECT_NEAR(cell.x, onRay(field, 1123.125f, 139.0f), 1e-3);
    const engine::Vec2 mirrored = field.gridToPoint(GridMap::Grid(-1, 0));
    EXPECT_NEAR(mirrored.x, 1920.0f - cell.x, 1e-3);
    // The outermost column's centre lies half a column inside the field's left and right edges.
    EXPECT_NEAR(field.gridToPoint(GridMap::Grid(8, 4)).x, onRay(field, 1920.0f - 53.125f, 451.0f), 1e-3);
}

TEST(GameCoordinateGridConvertorTest, EveryCellComesBackFromItsCentre) {
    GameCoordinateGridConvertor field = fightField();
    for (int x = -8; x <= 8; ++x) {
        for (int y = 0; y <= 4; ++y) {
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
            const GridMap::Grid cell = field.pointToGrid(field.gridToPoint(GridMap::Grid(x, y)));
            EXPECT_EQ(cell.x, x);
            EXPECT_EQ(cell.y, y);
        }
    }
}

TEST(GameCoordinateGridConvertorTest, ColumnsFollowThePerspective) {
    GameCoordinateGridConvertor field = fightField();
    const float topY = 489.0f;
    struct Case {
        const char* id;
        engine::Vec2 point;
        int column;
    };
    // The column depends on where the point's ray meets the bottom edge. For x 1060 at height 489
    // that is about 129.6 from the centre, past the half net of 110, hence column 1. Columns are
    // not clamped: 1925 gives (965 - 110) / 106.25 = 8.05, which counts as column 9.
    const Case cases[] = {
        {"centre", {960.0f, 300.0f}, 0},
        {"left inside half net", {960.0f - 109.0f, 100.0f}, 0},
        {"left past half net", {960.0f - 111.0f, 100.0f}, -1},
        {"right inside half net", {960.0f + 109.0f, 100.0f}, 0},
        {"right past half net", {960.0f + 111.0f, 100.0f}, 1},
        // Higher up the net column narrows: x 1060 is inside it at the bottom but beyond it near the top.
        {"high inside net", {onRay(field, 1069.0f, topY), topY}, 0},
        {"high past net", {onRay(field, 1071.0f, topY), topY}, 1},
        {"high same x", {1060.0f, topY}, 1},
        {"last column", {1915.0f, 100.0f}, 8},
        {"beyond right", {1925.0f, 100.0f}, 9},
        {"beyond left", {-5.0f, 100.0f}, -9},
        {"beyond left high", {onRay(field, -5.0f, topY), topY}, -9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(field.calcGridX(c.point), c.column);
    }
}

TEST(GameCoordinateGridConvertorTest, RowsTruncateTowardZero) {
    GameCoordinateGridConvertor field = fightField();
    struct Case {
        const char* id;
        float y;
        int row;
    };
    // The row is (y - 100) / 78 with the fraction cut off: 23 gives -77 / 78 and still row 0, 21
    // gives -79 / 78 and row -1. Rows are not clamped either.
    const Case cases[] = {
        {"bottom edge", 100.0f, 0},
        {"just below bottom", 99.0f, 0},
        {"almost a row below", 100.0f - 77.0f, 0},
        {"more than a row below", 100.0f - 79.0f, -1},
        {"top of row 0", 177.0f, 0},
        {"row 1", 179.0f, 1},
        {"top row", 489.0f, 4},
        {"above the field", 491.0f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(field.calcGridY(engine::Vec2(500.0f, c.y)), c.row);
    }
}

TEST(GameCoordinateGridConvertorTest, ColumnWidthShrinksWithHeight) {
    const GameCoordinateGridConvertor field = fightField();
    const float vpY = field.getVanishingPoint().y;
    for (int row = 0; row <= 4; ++row) {
        SCOPED_TRACE("row " + std::to_string(row));
        const float centreY = 100.0f + (row + 0.5f) * 78.0f;
        // The width is taken at the height of the row's centre: about 103.8 in row 0 and 84.3 in
        // row 4.
        EXPECT_NEAR(field.calcGridWidth(row), 106.25f * (vpY - centreY) / (vpY - 100.0f), 1e-3);
    }
}

TEST(GameCoordinateGridConvertorTest, WithoutANetAllColumnsShareTheWidth) {
    GameCoordinateGridConvertor field(engine::Vec2(220, 490), engine::Vec2(0, 100), engine::Vec2(1920, 100),
                                      17, 5, 0.0f);
    EXPECT_FLOAT_EQ(field.getColumnWidth(), 1920.0f / 17.0f);
    // Without a net the middle column is an ordinary one of 112.94, reported as a whole number
    // with the fraction cut off.
    EXPECT_EQ(field.getNetWidth(), 112);
    // Half of 112.94 is 56.47, so 55 and 57 lie on either side of the border.
    EXPECT_EQ(field.calcGridX(engine::Vec2(960.0f + 55.0f, 100.0f)), 0);
    EXPECT_EQ(field.calcGridX(engine::Vec2(960.0f + 57.0f, 100.0f)), 1);
    for (int x = -8; x <= 8; ++x) {
        SCOPED_TRACE("column " + std::to_string(x));
        EXPECT_EQ(field.pointToGrid(field.gridToPoint(GridMap::Grid(x, 2))).x, x);
    }
}

} // namespace
