/*
 * Checks the conversion between the cells of a diamond-shaped floor and points on the map layer,
 * in both directions. gridToPoint() answers the centre of a cell and accepts cells off the map,
 * while pointToGrid() answers the cell under a point and clamps to the nearest column and row of
 * the floor. Expected values come from a hand-computed 16 x 16 room, from a round trip over whole
 * floors and from very small or degenerate maps.
 */
#include "house/HouseCoordGridConvertor.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Grid = GridMap::Grid;

// A 16 x 16 floor of 200 x 100 tiles whose bounding box starts at (100, 50): the back corner is
// (1700, 1650), the front corner (1700, 50), the left and right corners (100, 850) and (3300, 850); cell
// (x, y) has its top vertex at (1700 + 100 (x - y), 1650 - 50 (x + y)).
HouseCoordGridConvertor room() {
    // The last two arguments are the lower left of the bounding box. The box is (16 + 16) * 100 =
    // 3200 wide and (16 + 16) * 50 = 1600 high, which puts the right corner at 100 + 3200 = 3300
    // and the back corner at 50 + 1600 = 1650.
    return HouseCoordGridConvertor(engine::Size(200.0f, 100.0f), engine::Size(16.0f, 16.0f), 100.0f, 50.0f);
}

// Computed without the convertor, so the points tested do not depend on the code under test. For
// (3, 5) it gives (1700 - 200, 1650 - 400) = (1500, 1250), which is half a tile, 50, above that
// cell's centre.
engine::Vec2 topVertex(int x, int y) {
    return engine::Vec2(1700.0f + 100.0f * static_cast<float>(x - y),
                        1650.0f - 50.0f * static_cast<float>(x + y));
}

TEST(HouseCoordGridConvertorTest, CellCentres) {
    HouseCoordGridConvertor convertor = room();
    struct Case {
        const char* id;
        Grid grid;
        engine::Vec2 centre;
    };
    // A centre lies 50 below the top vertex. For the off-map cell (-1, 20) that is x = 1700 - 100
    // * 21 = -400 and y = 1650 - 50 * 19 - 50 = 650.
    const std::vector<Case> cases = {
        {"back-cell", {0, 0}, {1700.0f, 1600.0f}},
        {"x-goes-down-right", {1, 0}, {1800.0f, 1550.0f}},
        {"y-goes-down-left", {0, 1}, {1600.0f, 1550.0f}},
        {"inner-cell", {3, 5}, {1500.0f, 1200.0f}},
        {"front-cell", {15, 15}, {1700.0f, 100.0f}},
        // Cells off the map are placed on the same lattice.
        {"off-map", {-1, 20}, {-400.0f, 650.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const engine::Vec2 point = convertor.gridToPoint(c.grid);
        EXPECT_FLOAT_EQ(point.x, c.centre.x);
        EXPECT_FLOAT_EQ(point.y, c.centre.y);
    }
}

TEST(HouseCoordGridConvertorTest, PointToGridCases) {
    HouseCoordGridConvertor convertor = room();
    const engine::Vec2 top = topVertex(3, 5);
    // One cell along x is (+100, -50) on the map layer, one cell along y (-100, -50).
    const engine::Vec2 alongX(100.0f, -50.0f);
    const engine::Vec2 alongY(-100.0f, -50.0f);
    struct Case {
        const char* id;
        engine::Vec2 point;
        Grid expected;
    };
    // The fractions pin down the tolerance: 0.94 of the way to the next cell still counts as this
    // one, 0.96 already as the next. Outside points are clamped per axis: (0, 850) has x - y = -17
    // and x + y = 16, so x = -0.5 and y = 16.5, which become 0 and 15.
    const std::vector<Case> cases = {
        {"top-vertex", top, {3, 5}},
        {"centre", convertor.gridToPoint(Grid(3, 5)), {3, 5}},
        {"0.97-along-x-rounds-up", top + alongX * 0.97f, {4, 5}},
        {"0.96-along-x-rounds-up", top + alongX * 0.96f, {4, 5}},
        {"0.94-along-x-stays", top + alongX * 0.94f, {3, 5}},
        {"0.9-along-x-stays", top + alongX * 0.9f, {3, 5}},
        {"0.97-along-y-rounds-up", top + alongY * 0.97f, {3, 6}},
        {"0.9-along-y-stays", top + alongY * 0.9f, {3, 5}},
        {"back-corner", {1700.0f, 1650.0f}, {0, 0}},
        {"above-the-map", {1700.0f, 2000.0f}, {0, 0}},
        {"left-of-the-map", {0.0f, 850.0f}, {0, 15}},
        {"right-of-the-map", {3400.0f, 850.0f}, {15, 0}},
        {"beyond-the-front-corner", {1700.0f, 0.0f}, {15, 15}},
        {"far-away", {-1.0e7f, -1.0e7f}, {15, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Grid grid = convertor.pointToGrid(c.point);
        EXPECT_EQ(grid.x, c.expected.x);
        EXPECT_EQ(grid.y, c.expected.y);
    }
}

TEST(HouseCoordGridConvertorTest, TopVerticesAndCentresComeBackToTheirCell) {
    HouseCoordGridConvertor square = room();
    // Unequal column and row counts reveal swapped axes, and the fractional tile size and offsets
    // bring in float rounding that the round numbers of the first floor hide.
    HouseCoordGridConvertor uneven(engine::Size(128.4f, 74.1f), engine::Size(10.0f, 6.0f), -37.3f, 211.9f);
    struct Floor {
        HouseCoordGridConvertor* convertor;
        int columns;
        int rows;
        float halfTileHeight;
    };
    for (const Floor& floor : {Floor{&square, 16, 16, 50.0f}, Floor{&uneven, 10, 6, 37.05f}}) {
        for (int x = 0; x < floor.columns; ++x) {
            for (int y = 0; y < floor.rows; ++y) {
                const engine::Vec2 centre = floor.convertor->gridToPoint(Grid(x, y));
                // The top vertex lies exactly on the cell's lower bound along both axes, so a tiny
                // rounding error could drop it into a neighbour. The centre has half a cell to
                // spare.
                const engine::Vec2 vertex = centre + engine::Vec2(0.0f, floor.halfTileHeight);
                for (const engine::Vec2& point : {centre, vertex}) {
                    const Grid back = floor.convertor->pointToGrid(point);
                    ASSERT_EQ(back, Grid(x, y))
                        << "cell " << x << "," << y << " came back as " << back.x << "," << back.y;
                }
            }
        }
    }
}

TEST(HouseCoordGridConvertorTest, SmallMapsAnswerTheirOnlyColumnOrRow) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* id;
        engine::Size tileSize;
        engine::Size mapSize;
        engine::Vec2 point;
        Grid expected;
    };
    // With no offset, the one-column map has its back corner at (400, 250). The point (-500, 0)
    // then gives x - y = -9 and x + y = 5, so x = -2 and y = 7, clamped to (0, 3). A point that is
    // not a number answers 0 on both axes.
    const std::vector<Case> cases = {
        {"one-cell", {200.0f, 100.0f}, {1.0f, 1.0f}, {5000.0f, -300.0f}, {0, 0}},
        {"one-column", {200.0f, 100.0f}, {1.0f, 4.0f}, {-500.0f, 0.0f}, {0, 3}},
        {"one-row", {200.0f, 100.0f}, {4.0f, 1.0f}, {1000.0f, 0.0f}, {3, 0}},
        // A map without cells has no valid cell to answer.
        {"no-cells", {200.0f, 100.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {-1, -1}},
        // Without a tile size every point lies beyond an edge; the answer is still a cell of the map.
        {"no-tile-size", {0.0f, 0.0f}, {8.0f, 8.0f}, {300.0f, -300.0f}, {7, 0}},
        {"not-a-number", {200.0f, 100.0f}, {8.0f, 8.0f}, {nan, nan}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HouseCoordGridConvertor convertor(c.tileSize, c.mapSize, 0.0f, 0.0f);
        const Grid grid = convertor.pointToGrid(c.point);
        EXPECT_EQ(grid.x, c.expected.x);
        EXPECT_EQ(grid.y, c.expected.y);
    }
}

} // namespace
