#include "PathSearchRun.h"

#include "community/CommunityGridMap.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using Grid = GridMap::Grid;

// A side x side staggered floor (odd rows half a tile to the right) cut by walls every eighth column, each
// with a gap at alternating ends. Every cell lists the cells on the map around it: beside it in its row,
// the four it touches in the rows above and below, and the ones two rows up and down.
struct Floor {
    int side;
    std::vector<uint8_t> open;
    std::vector<std::vector<Grid>> neighbors;
};

Floor staggeredFloor(int side) {
    Floor floor{side, std::vector<uint8_t>(static_cast<size_t>(side * side), 1), {}};
    bool gapAtTop = true;
    for (int x = 4; x < side; x += 8) {
        for (int y = 0; y < side; ++y) {
            if (gapAtTop ? y < side - 2 : y > 1) {
                floor.open[y * side + x] = 0;
            }
        }
        gapAtTop = !gapAtTop;
    }
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int left = y % 2 == 0 ? x - 1 : x;
            const Grid around[] = {{x + 1, y},    {x - 1, y},        {left, y - 1}, {left + 1, y - 1},
                                   {left, y + 1}, {left + 1, y + 1}, {x, y - 2},    {x, y + 2}};
            std::vector<Grid> list;
            for (const Grid& g : around) {
                if (g.x >= 0 && g.y >= 0 && g.x < side && g.y < side) {
                    list.push_back(g);
                }
            }
            floor.neighbors.push_back(list);
        }
    }
    return floor;
}

CommunityGridMap buildMap(const Floor& floor) {
    CommunityGridMap map(floor.side, floor.side);
    for (int y = 0; y < floor.side; ++y) {
        for (int x = 0; x < floor.side; ++x) {
            const size_t cell = static_cast<size_t>(y * floor.side + x);
            map.setGridStatus(Grid(x, y), static_cast<GridMap::GridStatus>(floor.open[cell]));
            map.setNeighborForGrid(Grid(x, y), floor.neighbors[cell]);
        }
    }
    return map;
}

// The baseline's layout: every list as cell indices, one after another, with each cell's first entry.
struct FlatLists {
    std::vector<int> first;
    std::vector<int> cells;
};

FlatLists flatLists(const Floor& floor) {
    FlatLists lists;
    for (const auto& list : floor.neighbors) {
        lists.first.push_back(static_cast<int>(lists.cells.size()));
        for (const Grid& g : list) {
            lists.cells.push_back(g.y * floor.side + g.x);
        }
    }
    lists.first.push_back(static_cast<int>(lists.cells.size()));
    return lists;
}

// The baseline over the flat lists, from the top left cell to the bottom right one.
std::vector<Grid> flatSearch(const Floor& floor, const FlatLists& lists, size_t* expanded = nullptr) {
    const auto forEachNext = [&lists](int at, const auto& visit) {
        for (int i = lists.first[at]; i < lists.first[at + 1]; ++i) {
            visit(lists.cells[i]);
        }
    };
    return benchpath::flatSearch(floor.side, floor.open, 0, floor.side * floor.side - 1, forEachNext,
                                 expanded);
}

size_t expandedCells(const Floor& floor) {
    size_t expanded = 0;
    flatSearch(floor, flatLists(floor), &expanded);
    return expanded;
}

void CommunityPath(benchmark::State& state) {
    const Floor floor = staggeredFloor(static_cast<int>(state.range(0)));
    CommunityGridMap map = buildMap(floor);
    const Grid goal(floor.side - 1, floor.side - 1);
    benchpath::runSearch(state, expandedCells(floor), [&] { return map.searchPath(Grid(0, 0), goal); });
}

void CommunityFlatBfs(benchmark::State& state) {
    const Floor floor = staggeredFloor(static_cast<int>(state.range(0)));
    const FlatLists lists = flatLists(floor);
    benchpath::runSearch(state, expandedCells(floor), [&] { return flatSearch(floor, lists); });
}

} // namespace

BENCHMARK(CommunityPath)->Arg(16)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(CommunityFlatBfs)->Arg(16)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
