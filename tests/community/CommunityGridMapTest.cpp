/*
 * Small hand-drawn maps pin down what CommunityGridMap stores and what its searches answer: first
 * statuses and neighbour lists, then the path search, the nearest-cell search and the searches for
 * two cells side by side. The search tables share one pattern: build a fresh walled map, let the
 * case's prepare step alter it, search, and compare the cells as text. Because the map is built
 * anew, no case sees another's changes. The expected cells rest on the order in which pictureMap
 * lists neighbours, so changing that order changes which of several equally short answers is
 * right.
 */
#include "community/CommunityGridMap.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Grid = GridMap::Grid;
using Path = std::vector<Grid>;

// Turns cells into text so that a failed comparison prints coordinates: (1, 0) and (1, 1) become
// "(1,0)(1,1)". An empty path becomes an empty string, which is how "no path" is compared.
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

// One text per row, '.' free and '#' blocked. Every cell lists, in this order, the cells right of, left of,
// below and above it, off-map ones included (the searches must skip those).
CommunityGridMap pictureMap(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width for the whole map. There must be at least one row, and no row
    // may be shorter than the first, because the loop below indexes them unchecked.
    const int width = static_cast<int>(rows.front().size());
    CommunityGridMap map(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The text is indexed row first and Grid takes x first, so the two orders differ on
            // purpose. A character other than '#' counts as free, not just '.'.
            map.setGridStatus(Grid(x, y), rows[y][x] == '#' ? GridMap::BLOCKED : GridMap::FREE);
            map.setNeighborForGrid(Grid(x, y),
                                   {Grid(x + 1, y), Grid(x - 1, y), Grid(x, y + 1), Grid(x, y - 1)});
        }
    }
    return map;
}

// Column 2 is walled off except in the bottom row.
CommunityGridMap walledMap() {
    // Six columns by three rows, so valid cells run from (0, 0) to (5, 2). The gap at (2, 2) is
    // the one link between columns 0-1 and columns 3-5; blocking it cuts the map in two.
    return pictureMap({
        "..#...",
        "..#...",
        "......",
    });
}

using Prepare = std::function<void(CommunityGridMap&)>;

// Fills the prepare slot of cases that search the map as drawn. The loops call prepare without
// checking it, and calling an empty std::function would throw.
void unchanged(CommunityGridMap&) {}

// No list names (5, 0) any more; its own list still leads to (4, 0) and (5, 1).
void unlistTopRightCell(CommunityGridMap& map) {
    // As drawn, the cells whose lists name (5, 0) are its left neighbour (4, 0) and the one below
    // it, (5, 1). Both lists have to be replaced; leaving either as it was would keep the cell
    // reachable.
    map.setNeighborForGrid(Grid(4, 0), {Grid(3, 0), Grid(4, 1)});
    map.setNeighborForGrid(Grid(5, 1), {Grid(4, 1), Grid(5, 2)});
}

TEST(CommunityGridMapTest, CellsStartBlockedWithoutNeighbours) {
    CommunityGridMap map(3, 2);
    EXPECT_EQ(map.getWidth(), 3);
    EXPECT_EQ(map.getHeight(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(map.getGridStatus(Grid(x, y)), GridMap::BLOCKED);
            EXPECT_TRUE(map.getNeighborOfGrid(Grid(x, y)).empty());
        }
    }
    // A negative width is taken as 0. Even (0, 0) is then outside the map, although the height
    // asked for was 5.
    CommunityGridMap empty(-4, 5);
    EXPECT_EQ(empty.getWidth(), 0);
    EXPECT_FALSE(empty.validGrid(Grid(0, 0)));
    EXPECT_EQ(empty.getGridStatus(Grid(0, 0)), GridMap::OUTSIDE);
}

TEST(CommunityGridMapTest, StatusesAndNeighbourListsOfValidCellsOnly) {
    CommunityGridMap map(3, 2);
    const GridMap::GridStatus statuses[] = {GridMap::BLOCKED, GridMap::FREE, CommunityGridMap::CANNOT_STOP,
                                            CommunityGridMap::PROP_AREA};
    for (GridMap::GridStatus status : statuses) {
        map.setGridStatus(Grid(2, 1), status);
        EXPECT_EQ(map.getGridStatus(Grid(2, 1)), status);
    }
    // The loop above would pass with whatever numbers the statuses had. These two lines fix the
    // numbers themselves, so renumbering shows up here.
    EXPECT_EQ(CommunityGridMap::CANNOT_STOP, 2);
    EXPECT_EQ(CommunityGridMap::PROP_AREA, 3);

    // (7, 7) lies off this 3 by 2 map. The list must come back with it still in place, so storing
    // a list does not filter it; skipping such cells is left to the searches.
    const Path list = {Grid(1, 0), Grid(7, 7), Grid(2, 1)};
    map.setNeighborForGrid(Grid(2, 0), list);
    Path copy = map.getNeighborOfGrid(Grid(2, 0));
    EXPECT_EQ(copy, list);
    // Emptying the caller's vector must not reach the list held by the map, hence the second read.
    copy.clear();
    EXPECT_EQ(map.getNeighborOfGrid(Grid(2, 0)), list);
    // Setting a list replaces the former one rather than adding to it, so an empty list removes
    // all neighbours.
    map.setNeighborForGrid(Grid(2, 0), {});
    EXPECT_TRUE(map.getNeighborOfGrid(Grid(2, 0)).empty());

    // One cell beyond each of the four edges of the 3 by 2 map: x = -1, x = 3, y = 2 and y = -1.
    // Writing to them is ignored without an error, so the status stays OUTSIDE and the list stays
    // empty.
    for (const Grid& outside : {Grid(-1, 0), Grid(3, 0), Grid(0, 2), Grid(0, -1)}) {
        SCOPED_TRACE(describe({outside}));
        map.setGridStatus(outside, GridMap::FREE);
        map.setNeighborForGrid(outside, list);
        EXPECT_FALSE(map.validGrid(outside));
        EXPECT_EQ(map.getGridStatus(outside), GridMap::OUTSIDE);
        EXPECT_TRUE(map.getNeighborOfGrid(outside).empty());
    }
    // The side steps are plain arithmetic with no map to check against: left of (0, 3) is (-1, 3).
    // Whoever uses the result has to test whether it is a valid cell.
    EXPECT_EQ(CommunityGridMap::toLeftGrid(Grid(0, 3)), Grid(-1, 3));
    EXPECT_EQ(CommunityGridMap::toRightGrid(Grid(0, 3)), Grid(1, 3));
}

TEST(CommunityGridMapTest, SearchPathCases) {
    struct Case {
        const char* id;
        Prepare prepare;
        Grid start;
        Grid goal;
        // Holds start and goal as well as the cells between. A search from a cell to itself gives
        // that one cell, even if it is blocked, while an empty path means no way was found.
        Path expected;
    };
    // The detour from (0, 0) to (3, 0) takes seven steps: three right, two down and two up through
    // the gap, so eight cells are expected.
    const std::vector<Case> cases = {
        {"to-itself", unchanged, {3, 0}, {3, 0}, {{3, 0}}},
        {"to-itself-on-a-blocked-cell", unchanged, {2, 0}, {2, 0}, {{2, 0}}},
        {"to-a-blocked-cell", unchanged, {0, 0}, {2, 1}, {}},
        {"from-off-map", unchanged, {-1, 0}, {0, 0}, {}},
        {"to-off-map", unchanged, {0, 0}, {6, 0}, {}},
        {"next-cell", unchanged, {0, 0}, {1, 0}, {{0, 0}, {1, 0}}},
        // Breadth-first in list order: the right-hand cell is tried first, so the walk goes right, then down.
        {"round-the-wall",
         unchanged,
         {0, 0},
         {3, 0},
         {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}, {3, 2}, {3, 1}, {3, 0}}},
        {"list-order-breaks-ties", unchanged, {0, 0}, {1, 1}, {{0, 0}, {1, 0}, {1, 1}}},
        {"reversed-list-order-breaks-ties",
         [](CommunityGridMap& map) {
             // The up and left entries are off the map, so (0, 1) is the first usable cell and is
             // reached before (1, 0). The goal (1, 1) is then found through (0, 1), the opposite
             // of the case before.
             map.setNeighborForGrid(Grid(0, 0), {Grid(0, -1), Grid(0, 1), Grid(-1, 0), Grid(1, 0)});
         },
         {0, 0},
         {1, 1},
         {{0, 0}, {0, 1}, {1, 1}}},
        {"blocked-start-leaves-by-its-list", unchanged, {2, 0}, {4, 0}, {{2, 0}, {3, 0}, {4, 0}}},
        {"crosses-cannot-stop-and-prop-area",
         [](CommunityGridMap& map) {
             // Every route from (0, 2) to (3, 2) passes (1, 2) and (2, 2), since the wall closes
             // the rows above. The path therefore proves that both statuses can be walked over.
             map.setGridStatus(Grid(1, 2), CommunityGridMap::CANNOT_STOP);
             map.setGridStatus(Grid(2, 2), CommunityGridMap::PROP_AREA);
         },
         {0, 2},
         {3, 2},
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
        {"to-a-cannot-stop-cell",
         [](CommunityGridMap& map) { map.setGridStatus(Grid(1, 0), CommunityGridMap::CANNOT_STOP); },
         {0, 0},
         {1, 0},
         {{0, 0}, {1, 0}}},
        {"walled-off",
         [](CommunityGridMap& map) { map.setGridStatus(Grid(2, 2), GridMap::BLOCKED); },
         {0, 0},
         {3, 0},
         {}},
        // Lists are one-way: a cell that no list names cannot be reached, though its own list leads out.
        {"cell-named-by-no-list", unlistTopRightCell, {3, 0}, {5, 0}, {}},
        {"out-by-its-own-list", unlistTopRightCell, {5, 0}, {3, 0}, {{5, 0}, {4, 0}, {3, 0}}},
        {"cell-without-neighbours",
         [](CommunityGridMap& map) {
             unlistTopRightCell(map);
             // With the two lists that named it already changed, this takes away the way out as
             // well, leaving (5, 0) without links in either direction.
             map.setNeighborForGrid(Grid(5, 0), {});
         },
         {0, 2},
         {5, 0},
         {}},
        {"start-without-neighbours",
         [](CommunityGridMap& map) { map.setNeighborForGrid(Grid(0, 0), {}); },
         {0, 0},
         {1, 0},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CommunityGridMap map = walledMap();
        c.prepare(map);
        const Path path = map.searchPath(c.start, c.goal);
        EXPECT_EQ(describe(path), describe(c.expected));
    }
}

// The cell asked about comes back in three situations: it is passable itself, it is off the map,
// or nothing passable was reached. The return value alone therefore does not tell success from
// failure; a caller has to look at the status.
TEST(CommunityGridMapTest, SearchNearestFreeGridCases) {
    struct Case {
        const char* id;
        Prepare prepare;
        Grid cell;
        Grid expected;
    };
    const std::vector<Case> cases = {
        {"free-cell", unchanged, {0, 0}, {0, 0}},
        {"cannot-stop-cell",
         [](CommunityGridMap& map) { map.setGridStatus(Grid(0, 0), CommunityGridMap::CANNOT_STOP); },
         {0, 0},
         {0, 0}},
        {"off-map", unchanged, {-1, 5}, {-1, 5}},
        {"first-passable-in-list-order", unchanged, {2, 0}, {3, 0}},
        {"reversed-list-skips-off-map-and-blocked",
         [](CommunityGridMap& map) {
             // (2, -1) is off the map and (2, 1) is wall, so (1, 0) is the first entry that can
             // answer. With the list as drawn, (3, 0) would win.
             map.setNeighborForGrid(Grid(2, 0), {Grid(2, -1), Grid(2, 1), Grid(1, 0), Grid(3, 0)});
         },
         {2, 0},
         {1, 0}},
        {"cannot-stop-neighbour-answers",
         [](CommunityGridMap& map) { map.setGridStatus(Grid(3, 0), CommunityGridMap::CANNOT_STOP); },
         {2, 0},
         {3, 0}},
        {"spreads-through-blocked-cells",
         [](CommunityGridMap& map) { map.setNeighborForGrid(Grid(2, 0), {Grid(2, 1)}); },
         {2, 0},
         {3, 1}},
        {"blocked-cells-lead-nowhere",
         [](CommunityGridMap& map) {
             // The two wall cells name each other, and (9, 9) is off the map. The search has to
             // remember where it has been, or it would go back and forth between them for ever;
             // here it ends and hands back the start.
             map.setNeighborForGrid(Grid(2, 0), {Grid(2, 1)});
             map.setNeighborForGrid(Grid(2, 1), {Grid(2, 0), Grid(9, 9)});
         },
         {2, 0},
         {2, 0}},
        {"blocked-without-neighbours",
         [](CommunityGridMap& map) { map.setNeighborForGrid(Grid(2, 0), {}); },
         {2, 0},
         {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CommunityGridMap map = walledMap();
        c.prepare(map);
        EXPECT_EQ(describe({map.searchNearestFreeGrid(c.cell)}), describe({c.expected}));
    }
}

// One row for either pair search. Cases for the search without a target leave target as {}, and
// cases that expect no pair put UNTOUCHED in both result cells.
struct PairCase {
    const char* id;
    Prepare prepare;
    Grid start;
    Grid target;
    bool found;
    Grid first;
    Grid second;
};

// Written into the outputs before a search; a search that finds nothing leaves them so.
const Grid UNTOUCHED(-7, -7);

using PairSearch = std::function<bool(CommunityGridMap&, const PairCase&, Grid& first, Grid& second)>;

// Runs the cases through whichever search it is given, so both overloads are held to the same
// checks on the return value and the two output cells.
void expectPairs(const std::vector<PairCase>& cases, const PairSearch& search) {
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.id);
        CommunityGridMap map = walledMap();
        c.prepare(map);
        // (-7, -7) can be no cell of the map, so a search that fails yet writes to an output is
        // caught by the comparison below.
        Grid first = UNTOUCHED;
        Grid second = UNTOUCHED;
        const bool found = search(map, c, first, second);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(describe({first, second}), describe({c.first, c.second}));
    }
}

// (3, 0) gets blocked cells on both sides.
void closeTopMiddleCell(CommunityGridMap& map) {
    // The left side, (2, 0), is already wall, so blocking the right one is enough.
    map.setGridStatus(Grid(4, 0), GridMap::BLOCKED);
}

TEST(CommunityGridMapTest, FreePairBesideTheNearestCell) {
    const std::vector<PairCase> cases = {
        {"left-side-first", unchanged, {1, 2}, {}, true, {1, 2}, {0, 2}},
        {"right-when-left-is-off-map", unchanged, {0, 2}, {}, true, {0, 2}, {1, 2}},
        {"right-when-left-is-blocked", unchanged, {3, 0}, {}, true, {3, 0}, {4, 0}},
        {"side-of-cannot-stop-cell",
         [](CommunityGridMap& map) { map.setGridStatus(Grid(0, 2), CommunityGridMap::CANNOT_STOP); },
         {1, 2},
         {},
         true,
         {1, 2},
         {0, 2}},
        {"start-status-plays-no-part", unchanged, {2, 0}, {}, true, {2, 0}, {1, 0}},
        // The sides are the cells beside in the row, whatever the lists say.
        {"sides-are-not-taken-from-the-list",
         [](CommunityGridMap& map) { map.setNeighborForGrid(Grid(1, 2), {}); },
         {1, 2},
         {},
         true,
         {1, 2},
         {0, 2}},
        {"searches-on-when-both-sides-are-blocked", closeTopMiddleCell, {3, 0}, {}, true, {3, 1}, {4, 1}},
        {"none-reached",
         [](CommunityGridMap& map) {
             closeTopMiddleCell(map);
             // Both remaining entries are blocked, and no pair is found although (2, 0) still
             // lists the free cell (1, 0). Unlike the nearest-cell search, this one does not pass
             // through blocked cells; just the start may be blocked.
             map.setNeighborForGrid(Grid(3, 0), {Grid(4, 0), Grid(2, 0)});
         },
         {3, 0},
         {},
         false,
         UNTOUCHED,
         UNTOUCHED},
        {"off-map-start", unchanged, {-1, 0}, {}, false, UNTOUCHED, UNTOUCHED},
    };
    expectPairs(cases, [](CommunityGridMap& map, const PairCase& c, Grid& first, Grid& second) {
        return map.searchFreeAdjacentGridPair(c.start, first, second);
    });
}

TEST(CommunityGridMapTest, FreePairBesideATarget) {
    // A target beside the current cell beats the preferred side. In "target-beside-a-later-cell"
    // the start (3, 1) has blocked cells on both sides, so the search moves down to (3, 2). Its
    // left cell (2, 2) is free and would be preferred, as 3 < 4, yet the target (4, 2) on the
    // right is the answer.
    const std::vector<PairCase> cases = {
        {"target-on-the-right", unchanged, {0, 2}, {1, 2}, true, {0, 2}, {1, 2}},
        {"target-on-the-left", unchanged, {1, 2}, {0, 2}, true, {1, 2}, {0, 2}},
        // The target answers at once, whatever its status.
        {"blocked-target-beside", unchanged, {1, 0}, {2, 0}, true, {1, 0}, {2, 0}},
        {"right-preferred-when-start-is-right-of-target", unchanged, {4, 2}, {0, 0}, true, {4, 2}, {5, 2}},
        {"right-preferred-on-equal-columns", unchanged, {4, 2}, {4, 0}, true, {4, 2}, {5, 2}},
        {"left-preferred-when-start-is-left-of-target", unchanged, {4, 2}, {5, 0}, true, {4, 2}, {3, 2}},
        {"other-side-when-preferred-is-blocked", unchanged, {3, 0}, {5, 2}, true, {3, 0}, {4, 0}},
        {"other-side-when-preferred-is-off-map", unchanged, {5, 1}, {0, 0}, true, {5, 1}, {4, 1}},
        {"searches-on-when-both-sides-are-blocked", closeTopMiddleCell, {3, 0}, {0, 0}, true, {3, 1}, {4, 1}},
        {"target-beside-a-later-cell",
         [](CommunityGridMap& map) { map.setGridStatus(Grid(4, 1), GridMap::BLOCKED); },
         {3, 1},
         {4, 2},
         true,
         {3, 2},
         {4, 2}},
        {"none-reached",
         [](CommunityGridMap& map) {
             closeTopMiddleCell(map);
             map.setNeighborForGrid(Grid(3, 0), {});
         },
         {3, 0},
         {0, 2},
         false,
         UNTOUCHED,
         UNTOUCHED},
        {"off-map-start", unchanged, {6, 2}, {0, 0}, false, UNTOUCHED, UNTOUCHED},
    };
    expectPairs(cases, [](CommunityGridMap& map, const PairCase& c, Grid& first, Grid& second) {
        return map.searchFreeAdjacentGridPair(c.start, c.target, first, second);
    });
}

// The overload without a start needs a cell that was set on the map earlier, and walledMap sets
// none. It must fail although free pairs such as (0, 0) and (1, 0) exist.
TEST(CommunityGridMapTest, NoPairWithoutAStartCell) {
    CommunityGridMap map = walledMap();
    Grid first = UNTOUCHED;
    Grid second = UNTOUCHED;
    EXPECT_FALSE(map.searchFreeAdjacentGridPair(first, second));
    EXPECT_EQ(describe({first, second}), describe({UNTOUCHED, UNTOUCHED}));
}

} // namespace
