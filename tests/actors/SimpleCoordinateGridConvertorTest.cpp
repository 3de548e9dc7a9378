/*
 * Checks the mapping between isometric grid cells and points in both directions. Two convertors
 * serve: one with room-sized cells, and one whose cells are 4 wide and 2 high, so that its results
 * can be worked out by hand. Known cell centres come first, then the way back from centres to
 * cells, then points near corners and on edges, and last points that no sensible cell could hold.
 */
#include "actors/SimpleCoordinateGridConvertor.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using Grid = GridMap::Grid;

// The second argument is the top corner of cell (0, 0), while getOriginY gives its centre, half a
// cell lower: 872.9536 - 124.70766 / 2 = 810.5998.
SimpleCoordinateGridConvertor roomConvertor() {
    return SimpleCoordinateGridConvertor(540.0f, 872.9536f, 216.0f, 124.70766f);
}

TEST(SimpleCoordinateGridConvertorTest, RoomConvertorPlacesCellCentres) {
    SimpleCoordinateGridConvertor convertor = roomConvertor();
    EXPECT_FLOAT_EQ(convertor.getOriginX(), 540.0f);
    EXPECT_FLOAT_EQ(convertor.getOriginY(), 810.59979f);
    EXPECT_FLOAT_EQ(convertor.getHalfWidth(), 108.0f);
    EXPECT_FLOAT_EQ(convertor.getHalfHeight(), 62.353828f);

    struct Case {
        const char* id;
        Grid grid;
        engine::Vec2 centre;
    };
    // A centre lies at x = 540 + (y - x) * 108 and y = 810.6 - (x + y) * 62.353828. Cell (2, 1)
    // gives 540 - 108 = 432 and 810.6 - 187.06 = 623.54.
    const std::vector<Case> cases = {
        {"origin", {0, 0}, {540.0f, 810.59979f}},
        {"x-goes-down-left", {1, 0}, {432.0f, 748.24597f}},
        {"y-goes-down-right", {0, 1}, {648.0f, 748.24597f}},
        {"same-row", {2, 1}, {432.0f, 623.53828f}},
        {"outside", {-1, -2}, {432.0f, 997.66127f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const engine::Vec2 point = convertor.gridToPoint(c.grid);
        EXPECT_NEAR(point.x, c.centre.x, 1e-3);
        EXPECT_NEAR(point.y, c.centre.y, 1e-3);
    }
}

TEST(SimpleCoordinateGridConvertorTest, PointToGridInvertsGridToPoint) {
    SimpleCoordinateGridConvertor room = roomConvertor();
    SimpleCoordinateGridConvertor unit(0.0f, 2.0f, 4.0f, 2.0f);
    for (SimpleCoordinateGridConvertor* convertor : {&room, &unit}) {
        for (int x = -4; x < 14; ++x) {
            for (int y = -4; y < 14; ++y) {
                const Grid back = convertor->pointToGrid(convertor->gridToPoint(Grid(x, y)));
                EXPECT_EQ(back, Grid(x, y)) << x << "," << y << " came back as " << back.x << "," << back.y;
            }
        }
    }
}

TEST(SimpleCoordinateGridConvertorTest, PointToGridCases) {
    // The unit convertor: cell (0, 0) is the diamond (0, 2), (2, 1), (0, 0), (-2, 1).
    SimpleCoordinateGridConvertor unit(0.0f, 2.0f, 4.0f, 2.0f);
    SimpleCoordinateGridConvertor room = roomConvertor();
    struct Case {
        const char* id;
        SimpleCoordinateGridConvertor* convertor;
        engine::Vec2 point;
        Grid expected;
    };
    // On an edge one grid coordinate is exactly a half, and the tie goes down for x and up for y;
    // both move right on the screen. Point (1, 0.5) works out as x = 0, y = 0.5 and gives (0, 1);
    // point (1, 1.5) works out as x = -0.5, y = 0 and gives (-1, 0).
    const std::vector<Case> cases = {
        {"room-origin", &room, {540.0f, 810.6f}, {0, 0}},
        {"room-next-cell", &room, {432.0f, 748.25f}, {1, 0}},
        {"inside-near-top", &unit, {0.0f, 1.9f}, {0, 0}},
        {"inside-near-left", &unit, {-1.9f, 1.0f}, {0, 0}},
        // A point on the edge between two cells belongs to the cell on the right of the edge.
        {"edge-with-down-left-cell", &unit, {-1.0f, 0.5f}, {0, 0}},
        {"edge-with-down-right-cell", &unit, {1.0f, 0.5f}, {0, 1}},
        {"edge-with-up-left-cell", &unit, {-1.0f, 1.5f}, {0, 0}},
        {"edge-with-up-right-cell", &unit, {1.0f, 1.5f}, {-1, 0}},
        {"just-below-bottom-corner", &unit, {0.0f, -0.01f}, {1, 1}},
        {"far-off-map", &unit, {-10.0f, -10.0f}, {8, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Grid grid = c.convertor->pointToGrid(c.point);
        EXPECT_EQ(grid, c.expected) << grid.x << "," << grid.y;
    }
}

TEST(SimpleCoordinateGridConvertorTest, DegeneratePointsStayFinite) {
    SimpleCoordinateGridConvertor defaults;
    const float huge = std::numeric_limits<float>::max();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Casting NaN or a float beyond the int range to int is undefined in C++, so such points need
    // handling before the cast.
    for (const engine::Vec2& p :
         {engine::Vec2(huge, -huge), engine::Vec2(nan, nan), engine::Vec2(1.0f, 1.0f)}) {
        const Grid grid = defaults.pointToGrid(p);
        EXPECT_LE(grid.x, 1000000000);
        EXPECT_GE(grid.x, -1000000000);
    }
    EXPECT_EQ(defaults.pointToGrid(engine::Vec2(0.0f, 0.0f)), Grid(0, 0));
}

} // namespace
