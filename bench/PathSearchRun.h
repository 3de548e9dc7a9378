#pragma once

// The timing loop the path-search benchmarks share: one search per iteration, with the path length and
// the time per expanded cell as counters, so floors of any size compare on one scale.
#include "actors/GridMap.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

namespace benchpath {

template <typename Search>
void runSearch(benchmark::State& state, size_t expandedCells, const Search& search)
{
    size_t length = 0;
    for (auto _ : state) {
        std::vector<GridMap::Grid> path = search();
        length = path.size();
        benchmark::DoNotOptimize(path.data());
    }
    state.counters["path"] = static_cast<double>(length);
    state.counters["per_cell"] = benchmark::Counter(static_cast<double>(expandedCells),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

} // namespace benchpath
