#pragma once

// What the path-search benchmarks share: the flat baseline search, and the timing loop (one search per
// iteration, with the path length and the time per expanded cell as counters, so floors of any size
// compare on one scale).
#include "actors/GridMap.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace benchpath {

// The baseline: breadth-first search over flat cell indices with a parent per cell in a flat array.
// forEachNext(cell, visit) calls visit(next) for the cell's neighbours in the map's order; open is
// non-zero for a walkable cell. Counts the cells taken from the queue when expanded is given.
template <typename ForEachNext>
std::vector<GridMap::Grid> flatSearch(int width, const std::vector<uint8_t>& open, int start, int goal,
                                      const ForEachNext& forEachNext, size_t* expanded = nullptr) {
    std::vector<int> parent(open.size(), -1);
    std::vector<int> queue;
    queue.reserve(open.size());
    parent[start] = start;
    queue.push_back(start);
    for (size_t head = 0; head < queue.size(); ++head) {
        const int at = queue[head];
        if (at == goal) {
            if (expanded != nullptr) {
                *expanded = head + 1;
            }
            std::vector<GridMap::Grid> path;
            for (int cell = goal; cell != start; cell = parent[cell]) {
                path.emplace_back(cell % width, cell / width);
            }
            path.emplace_back(start % width, start / width);
            return {path.rbegin(), path.rend()};
        }
        forEachNext(at, [&](int next) {
            if (open[next] != 0 && parent[next] < 0) {
                parent[next] = at;
                queue.push_back(next);
            }
        });
    }
    return {};
}

template <typename Search>
void runSearch(benchmark::State& state, size_t expandedCells, const Search& search) {
    size_t length = 0;
    for (auto _ : state) {
        std::vector<GridMap::Grid> path = search();
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["path"] = static_cast<double>(length);
    state.counters["per_cell"] =
        benchmark::Counter(static_cast<double>(expandedCells),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace benchpath
