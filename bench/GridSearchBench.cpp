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
    std::vector<uint8_t> cells;
    Grid start;
    Grid goal;
};

// A 10 x 10 room with a bed and a table on the floor.
Layout roomLayout()
{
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

// A 64 x 64 floor cut by walls every eighth column, each with a gap at alternating ends, so the path
// winds through the whole floor.
Layout wallLayout()
{
    Layout layout{64, 64, std::vector<uint8_t>(64 * 64, 1), {0, 0}, {63, 63}};
    bool gapAtTop = true;
    for (int x = 4; x < 64; x += 8) {
        for (int y = 0; y < 64; ++y) {
            const bool gap = gapAtTop ? y >= 62 : y <= 1;
            if (!gap) {
                layout.cells[y * 64 + x] = 0;
            }
        }
        gapAtTop = !gapAtTop;
    }
    return layout;
}

SimpleGridMap buildMap(const Layout& layout)
{
    SimpleGridMap map(layout.width, layout.height);
    for (int y = 0; y < layout.height; ++y) {
        for (int x = 0; x < layout.width; ++x) {
            map.setGridStatus(x, y, static_cast<GridMap::GridStatus>(layout.cells[y * layout.width + x]));
        }
    }
    return map;
}

// The reference: breadth-first search with a visited array and parent indices, same neighbour order.
std::vector<Grid> flatSearch(const Layout& layout)
{
    const int w = layout.width;
    const int h = layout.height;
    std::vector<int> parent(static_cast<size_t>(w * h), -1);
    std::vector<int> queue;
    queue.reserve(static_cast<size_t>(w * h));
    const int start = layout.start.y * w + layout.start.x;
    const int goal = layout.goal.y * w + layout.goal.x;
    parent[start] = start;
    queue.push_back(start);
    static constexpr std::array<std::array<int, 2>, 8> STEPS{
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
    for (size_t head = 0; head < queue.size(); ++head) {
        const int at = queue[head];
        if (at == goal) {
            std::vector<Grid> path;
            for (int cell = goal; cell != start; cell = parent[cell]) {
                path.emplace_back(cell % w, cell / w);
            }
            path.emplace_back(layout.start);
            return {path.rbegin(), path.rend()};
        }
        const int x = at % w;
        const int y = at / w;
        for (const auto& step : STEPS) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) {
                continue;
            }
            const int next = ny * w + nx;
            if (layout.cells[next] != 0 && parent[next] < 0) {
                parent[next] = at;
                queue.push_back(next);
            }
        }
    }
    return {};
}

void runGridMap(benchmark::State& state, const Layout& layout)
{
    SimpleGridMap map = buildMap(layout);
    size_t length = 0;
    for (auto _ : state) {
        std::vector<Grid> path = map.searchPath(layout.start, layout.goal);
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["path"] = static_cast<double>(length);
}

void runFlat(benchmark::State& state, const Layout& layout)
{
    size_t length = 0;
    for (auto _ : state) {
        std::vector<Grid> path = flatSearch(layout);
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["path"] = static_cast<double>(length);
}

void BM_SimpleGridMapRoom(benchmark::State& state) { runGridMap(state, roomLayout()); }
void BM_FlatBfsRoom(benchmark::State& state) { runFlat(state, roomLayout()); }
void BM_SimpleGridMapWalls64(benchmark::State& state) { runGridMap(state, wallLayout()); }
void BM_FlatBfsWalls64(benchmark::State& state) { runFlat(state, wallLayout()); }

} // namespace

BENCHMARK(BM_SimpleGridMapRoom);
BENCHMARK(BM_FlatBfsRoom);
BENCHMARK(BM_SimpleGridMapWalls64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatBfsWalls64)->Unit(benchmark::kMicrosecond);
