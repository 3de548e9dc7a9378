/*
 * Times SimpleGridMap's own path search against a baseline search over a flat cell array, on the
 * same floors. A Layout is the shared input: buildMap copies it into the map, while flatSearch
 * reads it directly. Before either timed run, expandedCells runs the baseline once to count the
 * cells it expands, and both sides hand that same count to benchpath::runSearch. The two therefore
 * stay comparable only while they agree on open cells and on neighbour order.
 */
#include "PathSearchRun.h"

#include "actors/SimpleGridMap.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

using Grid = GridMap::Grid;

struct Layout {
    int width;
    int height;
    // Row by row, cell (x, y) at y * width + x; 1 is open, 0 is blocked.
    std::vector<uint8_t> cells;
    Grid start;
    Grid goal;
};

// A 10 x 10 room with a bed and a table on the floor.
Layout roomLayout() {
    Layout layout{10, 10, std::vector<uint8_t>(100, 1), {0, 0}, {9, 9}};
    for (int x = 3; x <= 4; ++x) {
        for (int y = 2; y <= 4; ++y) {
            layout.cells[y * 10 + x] = 0;
        }
    }
    for (int x = 6; x <= 7; ++x) {
        for (int y = 6; y <= 7; ++y) {
            layout.cells[y * 10 + x] = 0;
        }
    }
    return layout;
}

// A side x side floor cut by walls every eighth column, each with a gap at alternating ends, so the path
// winds through the whole floor.
Layout wallLayout(int side) {
    // The side must keep the goal's column clear of walls. A side of 13 would put the second wall
    // at x = 12, open only in rows 0 and 1, and so block the goal (12, 12).
    Layout layout{
        side, side, std::vector<uint8_t>(static_cast<size_t>(side * side), 1), {0, 0}, {side - 1, side - 1}};
    bool gapAtTop = true;
    for (int x = 4; x < side; x += 8) {
        for (int y = 0; y < side; ++y) {
            // With side 16, the wall at x = 4 is open in rows 14 and 15, the one at x = 12 in rows
            // 0 and 1.
            const bool gap = gapAtTop ? y >= side - 2 : y <= 1;
            if (!gap) {
                layout.cells[y * side + x] = 0;
            }
        }
        gapAtTop = !gapAtTop;
    }
    return layout;
}

SimpleGridMap buildMap(const Layout& layout) {
    SimpleGridMap map(layout.width, layout.height);
    for (int y = 0; y < layout.height; ++y) {
        for (int x = 0; x < layout.width; ++x) {
            // The cell's number becomes the status unchanged, so 0 and 1 have to mean the same to
            // GridMap as to the baseline.
            map.setGridStatus(x, y, static_cast<GridMap::GridStatus>(layout.cells[y * layout.width + x]));
        }
    }
    return map;
}

// The map's neighbour order.
constexpr std::array<std::array<int, 2>, 8> STEPS{
    {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

// The baseline over the layout's cells.
std::vector<Grid> flatSearch(const Layout& layout, size_t* expanded = nullptr) {
    const int w = layout.width;
    const int h = layout.height;
    const auto forEachNext = [w, h](int at, const auto& visit) {
        const int x = at % w;
        const int y = at / w;
        for (const auto& step : STEPS) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            // Checked on coordinates, since an index alone would wrap: with w = 10, a step right
            // from cell 19 gives 20, which is (0, 2) on the next row.
            if (nx >= 0 && ny >= 0 && nx < w && ny < h) {
                visit(ny * w + nx);
            }
        }
    };
    return benchpath::flatSearch(w, layout.cells, layout.start.y * w + layout.start.x,
                                 layout.goal.y * w + layout.goal.x, forEachNext, expanded);
}

size_t expandedCells(const Layout& layout) {
    size_t expanded = 0;
    flatSearch(layout, &expanded);
    return expanded;
}

void runGridMap(benchmark::State& state, const Layout& layout) {
    SimpleGridMap map = buildMap(layout);
    benchpath::runSearch(state, expandedCells(layout),
                         [&] { return map.searchPath(layout.start, layout.goal); });
}

void runFlat(benchmark::State& state, const Layout& layout) {
    benchpath::runSearch(state, expandedCells(layout), [&] { return flatSearch(layout); });
}

void GridPathRoom(benchmark::State& state) {
    runGridMap(state, roomLayout());
}
void FlatBfsRoom(benchmark::State& state) {
    runFlat(state, roomLayout());
}
void GridPathWalls(benchmark::State& state) {
    runGridMap(state, wallLayout(static_cast<int>(state.range(0))));
}
void FlatBfsWalls(benchmark::State& state) {
    runFlat(state, wallLayout(static_cast<int>(state.range(0))));
}

} // namespace

BENCHMARK(GridPathRoom);
BENCHMARK(FlatBfsRoom);
BENCHMARK(GridPathWalls)->Arg(16)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlatBfsWalls)->Arg(16)->Arg(32)->Arg(64)->Arg(128)->Unit(benchmark::kMicrosecond);
