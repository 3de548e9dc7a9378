/*
 * Pins down the exact answers of the grid map: cell status, shortest paths, the nearest free cell,
 * pairs of side-by-side cells, and obstacles. Where several answers are equally short, the
 * expected one follows from the order in which neighbours or columns are visited, so a changed
 * order breaks these cases even if the new answers are just as short. Maps start blocked; a test
 * either opens the whole map or frees the few cells it needs. Marks other than FREE and BLOCKED
 * matter throughout, since some searches walk over them and others demand FREE.
 */
#include "actors/SimpleGridMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Grid = GridMap::Grid;
using Path = std::vector<Grid>;

// Turns a path into text so that a failed comparison prints its cells. An empty path gives an
// empty text, which is how the cases without a route compare.
std::string describe(const Path& path) {
    std::string text;
    for (const Grid& g : path) {
        text += '(';
        text += std::to_string(g.x);
        text += ',';
        text += std::to_string(g.y);
        text += ')';
    }
    return text;
}

// A width x height map with every cell free.
SimpleGridMap openMap(int width, int height) {
    SimpleGridMap map(width, height);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            map.setGridStatus(x, y, GridMap::FREE);
        }
    }
    return map;
}

// True for the eight surrounding cells. The same cell twice is no step, so a path that pauses
// fails too.
bool isStep(const Grid& a, const Grid& b) {
    const int dx = a.x - b.x;
    const int dy = a.y - b.y;
    return (dx != 0 || dy != 0) && dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

TEST(SimpleGridMapTest, CellsStartBlockedAndOutsideReadsAsFour) {
    SimpleGridMap map(3, 2);
    EXPECT_EQ(map.getWidth(), 3);
    EXPECT_EQ(map.getHeight(), 2);
    EXPECT_EQ(map.getGridStatus(Grid(2, 1)), GridMap::BLOCKED);
    // One cell past each side of the 3 x 2 map. The write before the checks has to be dropped,
    // neither changing the answer nor landing in some other cell.
    for (const Grid& outside : {Grid(-1, 0), Grid(3, 0), Grid(0, 2), Grid(0, -1)}) {
        map.setGridStatus(outside, GridMap::FREE);
        EXPECT_FALSE(map.validGrid(outside));
        EXPECT_EQ(map.getGridStatus(outside), GridMap::OUTSIDE);
    }
    map.setGridStatus(2, 1, static_cast<GridMap::GridStatus>(7));
    EXPECT_EQ(map.getGridStatus(Grid(2, 1)), 7);
    EXPECT_EQ(map.getGridStatus(Grid(1, 1)), GridMap::BLOCKED);
}

struct PathCase {
    const char* id;
    int width;
    int height;
    std::vector<Grid> blocked;
    Grid start;
    Grid goal;
    Path expected;
};

TEST(SimpleGridMapTest, SearchPathFollowsNeighbourOrder) {
    std::vector<Grid> wall;
    for (int y = 0; y < 10; ++y) {
        wall.emplace_back(4, y);
    }
    // Diagonal moves count as one step, and may pass between two blocked cells. From (0, 0) to (2,
    // 0) the route over (1, 1) is as short as the one over (1, 0), and the straight neighbour
    // wins. A blocked start may be left, but a blocked goal gives an empty path unless it is also
    // the start, which yields that single cell.
    const std::vector<PathCase> cases = {
        {"diagonal-first", 10, 10, {}, {0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {"straight", 10, 10, {}, {0, 0}, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {"self-on-blocked", 10, 10, {{2, 2}}, {2, 2}, {2, 2}, {{2, 2}}},
        {"leave-blocked-start", 10, 10, {{0, 0}}, {0, 0}, {2, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {"goal-blocked", 10, 10, {{5, 5}}, {0, 0}, {5, 5}, {}},
        {"wall-without-gap", 10, 10, wall, {0, 0}, {9, 9}, {}},
        {"diagonal-between-blocked", 2, 2, {{1, 0}, {0, 1}}, {0, 0}, {1, 1}, {{0, 0}, {1, 1}}},
        {"start-outside", 10, 10, {}, {-1, 0}, {2, 2}, {}},
        {"goal-outside", 10, 10, {}, {0, 0}, {10, 0}, {}},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.id);
        SimpleGridMap map = openMap(c.width, c.height);
        for (const Grid& g : c.blocked) {
            map.setGridStatus(g, GridMap::BLOCKED);
        }
        EXPECT_EQ(describe(map.searchPath(c.start, c.goal)), describe(c.expected));
    }
}

TEST(SimpleGridMapTest, SearchPathDetoursThroughGapAndOverMarkedCells) {
    SimpleGridMap map = openMap(5, 5);
    for (int y = 0; y < 4; ++y) {
        map.setGridStatus(2, y, GridMap::BLOCKED);
    }
    // A special mark other than FREE is still walkable.
    map.setGridStatus(2, 4, static_cast<GridMap::GridStatus>(2));

    const Path path = map.searchPath(Grid(0, 0), Grid(4, 0));
    // The wall in column 2 leaves only (2, 4) open. Reaching it takes 4 steps down and leaving it
    // for (4, 0) takes 4 up, so the shortest path has 8 steps and 9 cells, with the gap at index
    // 4. Other cells may vary between equally short routes, so they are only checked for being
    // adjacent and not blocked.
    ASSERT_EQ(path.size(), 9u) << describe(path);
    EXPECT_EQ(path.front(), Grid(0, 0));
    EXPECT_EQ(path.back(), Grid(4, 0));
    EXPECT_EQ(path[4], Grid(2, 4));
    for (size_t i = 1; i < path.size(); ++i) {
        EXPECT_TRUE(isStep(path[i - 1], path[i])) << describe(path);
        EXPECT_NE(map.getGridStatus(path[i]), GridMap::BLOCKED) << describe(path);
    }
}

TEST(SimpleGridMapTest, SearchNearestFreeGrid) {
    struct Case {
        const char* id;
        std::vector<Grid> freeCells;
        Grid from;
        Grid expected;
    };
    // The search spreads over blocked cells, since the map is blocked apart from the listed ones.
    // When nothing is free, or the start lies outside the map, the start itself comes back, so a
    // caller has to check the status of the result to know whether a free cell was found.
    const std::vector<Case> cases = {
        {"free-cell-itself", {{3, 3}}, {3, 3}, {3, 3}},
        {"invalid-cell-itself", {{3, 3}}, {-2, 11}, {-2, 11}},
        // (5, 3) is met from the first ring's first cell (4, 3) before (3, 5) is met from (3, 4).
        {"first-in-breadth-order", {{3, 5}, {5, 3}}, {3, 3}, {5, 3}},
        {"adjacent", {{0, 9}, {2, 2}}, {3, 3}, {2, 2}},
        {"none-connected", {}, {3, 3}, {3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SimpleGridMap map(10, 10);
        for (const Grid& g : c.freeCells) {
            map.setGridStatus(g, GridMap::FREE);
        }
        const Grid found = map.searchNearestFreeGrid(c.from);
        EXPECT_EQ(found, c.expected) << found.x << "," << found.y;
    }
}

TEST(SimpleGridMapTest, PairSearchesOnFreshMapFindNothingButPartnerBesideStart) {
    SimpleGridMap map(10, 10);
    // Values that no search on this map could yield, so the checks below show that a failed search
    // leaves both outputs untouched.
    Grid first(-7, -7);
    Grid second(-7, -7);
    EXPECT_FALSE(map.searchFreeAdjacentGridPair(first, second));
    EXPECT_FALSE(map.searchFreeAdjacentGridPair(Grid(3, 3), first, second));
    EXPECT_FALSE(map.searchFreeAdjacentGridPair(Grid(3, 3), Grid(8, 8), first, second));
    EXPECT_EQ(first, Grid(-7, -7));
    EXPECT_EQ(second, Grid(-7, -7));
    EXPECT_FALSE(map.pushObstacle(Grid(3, 3)));

    // (4, 2) is (x + 1, y - 1) of the start, so the two already stand side by side. The pair is
    // accepted although both cells are blocked, unlike the distant partner (8, 8) above.
    ASSERT_TRUE(map.searchFreeAdjacentGridPair(Grid(3, 3), Grid(4, 2), first, second));
    EXPECT_EQ(first, Grid(3, 3));
    EXPECT_EQ(second, Grid(4, 2));
}

// Three overloads share one table: a scan of the whole map, a search outward from a start, and a
// search that also accepts the cell beside a partner. A pair is a cell with (x + 1, y - 1) or (x -
// 1, y + 1).
TEST(SimpleGridMapTest, PairSearches) {
    enum class Kind { WHOLE_MAP, NEAREST, BESIDE_PARTNER };
    struct Case {
        const char* id;
        Kind kind;
        bool open;
        std::vector<std::pair<Grid, int>> cells;
        Grid start;
        Grid partner;
        bool found;
        Grid first;
        Grid second;
    };
    // The whole-map scan runs column by column and wants status 1 in both cells, so (1, 0) beside
    // the marked (0, 1) is passed over for (2, 1) and (3, 0). The outward search accepts marks.
    // With a partner, its x picks the side tried first: 9 > 5 gives (6, 4), 0 < 5 gives (4, 6).
    // The partner's own cell may be blocked: from (5, 5) the search moves on to (6, 5), whose side
    // cell (7, 4) is the partner.
    const std::vector<Case> cases = {
        {"whole-ignores-marks", Kind::WHOLE_MAP, false, {{{0, 1}, 2}, {{1, 0}, 2}}, {}, {}, false, {}, {}},
        {"whole-first-in-column-order",
         Kind::WHOLE_MAP,
         false,
         {{{0, 1}, 2}, {{1, 0}, 1}, {{2, 1}, 1}, {{3, 0}, 1}, {{5, 5}, 1}, {{4, 6}, 1}},
         {},
         {},
         true,
         {2, 1},
         {3, 0}},
        {"whole-pair-on-one-row",
         Kind::WHOLE_MAP,
         false,
         {{{4, 4}, 1}, {{3, 5}, 1}},
         {},
         {},
         true,
         {3, 5},
         {4, 4}},
        {"nearest-from-corner", Kind::NEAREST, true, {}, {0, 0}, {}, true, {1, 0}, {0, 1}},
        {"nearest-accepts-marks",
         Kind::NEAREST,
         false,
         {{{5, 5}, 1}, {{6, 4}, 3}},
         {5, 5},
         {},
         true,
         {5, 5},
         {6, 4}},
        {"nearest-walks-to-pair",
         Kind::NEAREST,
         false,
         {{{5, 5}, 1}, {{5, 6}, 1}, {{5, 7}, 1}, {{6, 6}, 1}},
         {5, 5},
         {},
         true,
         {6, 6},
         {5, 7}},
        {"partner-to-the-left", Kind::BESIDE_PARTNER, true, {}, {5, 5}, {9, 0}, true, {5, 5}, {6, 4}},
        {"partner-to-the-right", Kind::BESIDE_PARTNER, true, {}, {5, 5}, {0, 9}, true, {5, 5}, {4, 6}},
        {"partner-beside-later-cell",
         Kind::BESIDE_PARTNER,
         false,
         {{{5, 5}, 1}, {{6, 5}, 1}},
         {5, 5},
         {7, 4},
         true,
         {6, 5},
         {7, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        SimpleGridMap map = c.open ? openMap(10, 10) : SimpleGridMap(10, 10);
        for (const auto& [grid, status] : c.cells) {
            map.setGridStatus(grid, static_cast<GridMap::GridStatus>(status));
        }
        Grid first(-7, -7);
        Grid second(-7, -7);
        bool found = false;
        switch (c.kind) {
        case Kind::WHOLE_MAP:
            found = map.searchFreeAdjacentGridPair(first, second);
            break;
        case Kind::NEAREST:
            found = map.searchFreeAdjacentGridPair(c.start, first, second);
            break;
        case Kind::BESIDE_PARTNER:
            found = map.searchFreeAdjacentGridPair(c.start, c.partner, first, second);
            break;
        }
        EXPECT_EQ(found, c.found);
        // Outputs are compared for failed searches as well, against the values they were given
        // beforehand.
        const Grid expectedFirst = c.found ? c.first : Grid(-7, -7);
        const Grid expectedSecond = c.found ? c.second : Grid(-7, -7);
        EXPECT_EQ(describe({first, second}), describe({expectedFirst, expectedSecond}));
    }
}

TEST(SimpleGridMapTest, ObstacleRectanglesChangeAllOrNothing) {
    SimpleGridMap map = openMap(6, 6);
    map.setGridStatus(3, 3, GridMap::BLOCKED);

    // The corner (3, 3) is already blocked, so the push is refused, and the other eight cells must
    // not have been blocked on the way.
    EXPECT_FALSE(map.pushObstacle(Grid(1, 1), Grid(3, 3)));
    for (int x = 1; x <= 3; ++x) {
        for (int y = 1; y <= 3; ++y) {
            EXPECT_EQ(map.getGridStatus(Grid(x, y)), x == 3 && y == 3 ? GridMap::BLOCKED : GridMap::FREE);
        }
    }
    EXPECT_TRUE(map.getObstacles().empty());

    // Corners in any order; the record keeps them as given.
    ASSERT_TRUE(map.pushObstacle(Grid(2, 2), Grid(1, 0)));
    ASSERT_EQ(map.getObstacles().size(), 1u);
    EXPECT_EQ(map.getObstacles()[0].first, Grid(2, 2));
    int blocked = 0;
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            blocked += map.getGridStatus(Grid(x, y)) == GridMap::BLOCKED ? 1 : 0;
        }
    }
    // The rectangle covers x 1 to 2 and y 0 to 2, which is 6 cells, and (3, 3) was blocked before.
    EXPECT_EQ(blocked, 7);

    // A pop needs corners that were recorded; these reach one row further than the pushed
    // rectangle. The push after it fails because column 6 is off the map.
    EXPECT_FALSE(map.popObstacle(Grid(1, 0), Grid(2, 3)));
    EXPECT_FALSE(map.pushObstacle(Grid(0, 0), Grid(6, 0)));
    ASSERT_TRUE(map.popObstacle(Grid(2, 2), Grid(1, 0)));
    EXPECT_TRUE(map.getObstacles().empty());
    for (int x = 0; x < 6; ++x) {
        for (int y = 0; y < 6; ++y) {
            EXPECT_EQ(map.getGridStatus(Grid(x, y)), x == 3 && y == 3 ? GridMap::BLOCKED : GridMap::FREE)
                << x << "," << y;
        }
    }
}

// A marked cell can take an obstacle, but the mark is not remembered: popping leaves FREE, not 5.
// A second push on the same cell fails because the first one blocked it, and refused pushes add no
// record. A single cell is popped by giving it as both corners.
TEST(SimpleGridMapTest, SingleCellObstacles) {
    SimpleGridMap map = openMap(4, 4);
    map.setGridStatus(1, 1, static_cast<GridMap::GridStatus>(5));
    EXPECT_TRUE(map.pushObstacle(1, 1));
    EXPECT_EQ(map.getGridStatus(Grid(1, 1)), GridMap::BLOCKED);
    EXPECT_FALSE(map.pushObstacle(1, 1));
    EXPECT_FALSE(map.pushObstacle(Grid(4, 0)));
    EXPECT_EQ(map.getObstacles().size(), 1u);
    EXPECT_TRUE(map.popObstacle(Grid(1, 1), Grid(1, 1)));
    EXPECT_EQ(map.getGridStatus(Grid(1, 1)), GridMap::FREE);
}

} // namespace
