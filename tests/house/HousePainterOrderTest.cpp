#include "house/HousePainterOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Footprint = HousePainterOrder::Footprint;
constexpr int32_t CELLS = HousePainterOrder::CELLS;

// The walk as the class documents it, looking at every item for each step: empty footprints first by
// key; then depth-first in key order, each item waiting for the first item still to be placed, in table
// order (row, column) and then key order, whose near corner lies at or behind its far corner and not on
// its own cells; a blocker already waiting is passed over.
std::vector<int32_t> walked(const std::vector<Footprint>& footprints) {
    struct Entry {
        int64_t key;
        int32_t index;
        bool empty;
    };
    std::vector<Entry> entries;
    for (size_t i = 0; i < footprints.size(); ++i) {
        const Footprint& f = footprints[i];
        const bool empty =
            f.xLength <= 0 || f.yLength <= 0 || f.x < 0 || f.y < 0 || f.x >= CELLS || f.y >= CELLS;
        entries.push_back({HousePainterOrder::depthKey(f), static_cast<int32_t>(i), empty});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<int32_t> result;
    std::vector<int32_t> ranked;
    for (const Entry& e : entries) {
        (e.empty ? result : ranked).push_back(e.index);
    }
    std::vector<bool> placed(footprints.size(), false);
    std::vector<bool> waiting(footprints.size(), false);
    const auto farOf = [&](int32_t i, bool alongX) {
        const Footprint& f = footprints[static_cast<size_t>(i)];
        return std::min((alongX ? f.x : f.y) + std::min(alongX ? f.xLength : f.yLength, CELLS) - 1,
                        CELLS - 1);
    };
    const auto blockerOf = [&](int32_t item) {
        const Footprint& a = footprints[static_cast<size_t>(item)];
        int32_t best = -1;
        int32_t bestCell = CELLS * CELLS;
        for (int32_t other : ranked) {
            const Footprint& b = footprints[static_cast<size_t>(other)];
            const bool inRegion =
                b.y < a.y ? b.x <= farOf(item, true) : b.y <= farOf(item, false) && b.x < a.x;
            const int32_t cell = b.y * CELLS + b.x;
            if (!placed[static_cast<size_t>(other)] && inRegion && cell < bestCell) {
                best = other;
                bestCell = cell;
            }
        }
        return best;
    };
    for (int32_t start : ranked) {
        if (placed[static_cast<size_t>(start)]) {
            continue;
        }
        std::vector<int32_t> path;
        int32_t current = start;
        waiting[static_cast<size_t>(current)] = true;
        for (;;) {
            const int32_t blocker = blockerOf(current);
            if (blocker >= 0 && !waiting[static_cast<size_t>(blocker)]) {
                path.push_back(current);
                current = blocker;
                waiting[static_cast<size_t>(current)] = true;
                continue;
            }
            placed[static_cast<size_t>(current)] = true;
            waiting[static_cast<size_t>(current)] = false;
            result.push_back(current);
            if (path.empty()) {
                break;
            }
            current = path.back();
            path.pop_back();
        }
    }
    return result;
}

// Random footprints of one kind of layout, few and many, ordered by one object in turn (so that its
// kept buffers are reused) and by the plain walk.
TEST(HousePainterOrderTest, OrdersAsThePlainWalkDoes) {
    struct Case {
        const char* id;
        // Cells along each axis: 1 gives items on one cell each.
        int32_t maxLength;
        // Near corners within this many cells of the table's corner; a small area piles items up.
        int32_t area;
        // One in this many is empty or off the table; 0 for none.
        int32_t emptyEvery;
        // One in this many is a bar reaching far beyond the table, so keys spread too far to be counted
        // into places; 0 for none.
        int32_t hugeEvery = 0;
    };
    const std::vector<Case> cases = {
        {"single-cells-spread", 1, CELLS, 0}, {"single-cells-piled", 1, 3, 0},
        {"single-cells-and-empty", 1, 6, 4},  {"furniture-spread", 3, CELLS, 0},
        {"furniture-piled", 3, 4, 0},         {"long-bars", 20, CELLS, 0},
        {"mixed-with-empty", 6, 10, 5},       {"furniture-and-huge-bars", 3, CELLS, 0, 7},
    };
    std::mt19937 random(31);
    HousePainterOrder order;
    for (const Case& c : cases) {
        for (const size_t count : {2u, 5u, 16u, 17u, 40u, 120u}) {
            SCOPED_TRACE(std::string(c.id) + " of " + std::to_string(count));
            std::vector<Footprint> footprints;
            for (size_t i = 0; i < count; ++i) {
                Footprint f;
                f.x = static_cast<int32_t>(random() % static_cast<unsigned>(c.area));
                f.y = static_cast<int32_t>(random() % static_cast<unsigned>(c.area));
                f.xLength = 1 + static_cast<int32_t>(random() % static_cast<unsigned>(c.maxLength));
                f.yLength = 1 + static_cast<int32_t>(random() % static_cast<unsigned>(c.maxLength));
                if (c.hugeEvery != 0 && i % static_cast<size_t>(c.hugeEvery) == 3) {
                    f.xLength = 100000;
                }
                if (c.emptyEvery != 0 && i % static_cast<size_t>(c.emptyEvery) == 0) {
                    if (i % 2 == 0) {
                        f.xLength = 0;
                    } else {
                        f.x = CELLS + 3;
                    }
                }
                footprints.push_back(f);
            }
            EXPECT_EQ(order.order(footprints), walked(footprints));
        }
    }
}

} // namespace
