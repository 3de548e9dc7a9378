// The house mall's three orders on 5,000 sale records against std::stable_sort with the same comparators
// (the priority order reversed alike), and the recommended order against the bubble sort whose order it
// keeps.
#include "house/mall/HouseMallLists.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int RECORDS = 5000;

// Records with scrambled priorities, recommend priorities and purchase dates, many of them equal.
const std::vector<HouseMallItem>& records() {
    // Built on the first call and kept for the life of the process, so all the benchmarks start
    // from the same records in the same order.
    static const std::vector<HouseMallItem> items = [] {
        std::vector<HouseMallItem> out;
        for (int i = 0; i < RECORDS; ++i) {
            // 7919 shares no factor with 5000, so the remainders visit each of 0 to 4999 exactly
            // once: i = 1 gives 2919, i = 2 gives 838. Equal values come only from the smaller
            // moduli below.
            const int scrambled = (i * 7919) % RECORDS;
            std::string date = HouseMallItem::NEVER_BOUGHT;
            if (scrambled % 3 != 0) {
                date = "2026";
                // The suffix keeps 13 digits, so all dates are 17 characters long: 838 gives
                // "20261000000000838".
                date += std::to_string(1000000000000 + scrambled % 977);
            }
            out.emplace_back(HouseItem::Key(std::to_string(i), "bed"), "Bed", scrambled % 101,
                             HouseMallItem::SALE_NONE, 100, HouseMallItem::CANDY, 0, 3, true, scrambled % 97,
                             date);
        }
        return out;
    }();
    return items;
}

template <typename Sort> void run(benchmark::State& state, Sort sort) {
    for (auto _ : state) {
        // A fresh copy for each iteration, since later ones would otherwise sort an already sorted
        // list. Its cost is inside the timing of every variant alike.
        std::vector<HouseMallItem> items = records();
        sort(items);
        benchmark::DoNotOptimize(items.data());
    }
}

void MallSortRecommended(benchmark::State& state) {
    run(state, HouseMallLists::sortRecommended);
}
BENCHMARK(MallSortRecommended);

void StableSortRecommended(benchmark::State& state) {
    run(state, [](std::vector<HouseMallItem>& items) {
        std::stable_sort(items.begin(), items.end(), HouseMallLists::recommendedBefore);
    });
}
BENCHMARK(StableSortRecommended);

// n passes swapping neighbours when the left one ranks lower.
void BubbleSortRecommended(benchmark::State& state) {
    run(state, [](std::vector<HouseMallItem>& items) {
        // There is no early exit: 5000 passes of 4999 comparisons, about 25 million per iteration.
        for (size_t pass = 0; pass < items.size(); ++pass) {
            for (size_t j = 0; j + 1 < items.size(); ++j) {
                // The strict comparison leaves equal neighbours in place, so ties keep their input
                // order: 5, 7a, 7b becomes 7a, 7b, 5.
                if (items[j].recommendPriority < items[j + 1].recommendPriority) {
                    std::swap(items[j], items[j + 1]);
                }
            }
        }
    });
}
BENCHMARK(BubbleSortRecommended);

void MallSortByPriority(benchmark::State& state) {
    run(state, HouseMallLists::sortByPriority);
}
BENCHMARK(MallSortByPriority);

void StableSortByPriority(benchmark::State& state) {
    run(state, [](std::vector<HouseMallItem>& items) {
        std::stable_sort(items.begin(), items.end(), HouseMallLists::priorityBelow);
        // Reversing the stable result also turns ties around: of two equal records, the one that
        // came first in the input ends up last.
        std::reverse(items.begin(), items.end());
    });
}
BENCHMARK(StableSortByPriority);

void MallSortSamples(benchmark::State& state) {
    run(state, HouseMallLists::sortSamples);
}
BENCHMARK(MallSortSamples);

void StableSortSamples(benchmark::State& state) {
    run(state, [](std::vector<HouseMallItem>& items) {
        std::stable_sort(items.begin(), items.end(), HouseMallLists::sampleBefore);
    });
}
BENCHMARK(StableSortSamples);

} // namespace
