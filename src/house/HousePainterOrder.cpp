#include "house/HousePainterOrder.h"

#include <algorithm>
#include <climits>

namespace {

// Bits 0 .. count - 1, for a count of cells of the table (0 .. CELLS).
inline uint32_t lowBits(int32_t count) {
    return (1u << static_cast<uint32_t>(count)) - 1u;
}

inline int32_t keyOf(const HousePainterOrder::Footprint& footprint) {
    const int64_t key = 2 * (static_cast<int64_t>(footprint.x) + footprint.y) +
                        (static_cast<int64_t>(footprint.xLength) - 1) +
                        (static_cast<int64_t>(footprint.yLength) - 1);
    return static_cast<int32_t>(std::clamp<int64_t>(key, INT32_MIN / 2, INT32_MAX / 2));
}

int32_t cellIndex(int32_t x, int32_t y) {
    return y * HousePainterOrder::CELLS + x;
}

// Sorts by key, then by index, in one 64-bit comparison.
uint64_t packKey(int32_t key, int32_t index) {
    const uint64_t biased = static_cast<uint64_t>(static_cast<int64_t>(key) + INT32_MAX + 1);
    return (biased << 32) | static_cast<uint32_t>(index);
}

int32_t unpackIndex(uint64_t packed) {
    return static_cast<int32_t>(packed & 0xffffffffu);
}

// A near corner off the table cannot be looked up there; such an item is placed first, like an empty one.
bool isEmpty(const HousePainterOrder::Footprint& footprint) {
    return footprint.xLength <= 0 || footprint.yLength <= 0 || footprint.x < 0 || footprint.y < 0 ||
           footprint.x >= HousePainterOrder::CELLS || footprint.y >= HousePainterOrder::CELLS;
}

// An item on one cell is in front only of items with a smaller key: the walk in key order finds every
// blocker placed already, so items that all stand on one cell each come in key order.
bool isSingleCell(const HousePainterOrder::Footprint& footprint) {
    return footprint.xLength == 1 && footprint.yLength == 1;
}

} // namespace

int32_t HousePainterOrder::depthKey(const Footprint& footprint) {
    return keyOf(footprint);
}

inline void HousePainterOrder::setItem(Item& item, const Footprint& footprint, int32_t next) {
    // The far corner clipped to the table; the lengths first, so that no sum overflows.
    item.x = static_cast<int8_t>(footprint.x);
    item.y = static_cast<int8_t>(footprint.y);
    item.farX =
        static_cast<int8_t>(std::min(footprint.x + std::min(footprint.xLength, CELLS) - 1, CELLS - 1));
    item.farY =
        static_cast<int8_t>(std::min(footprint.y + std::min(footprint.yLength, CELLS) - 1, CELLS - 1));
    item.placed = 0;
    item.onPath = 0;
    item.next = next;
}

const std::vector<int32_t>& HousePainterOrder::order(std::span<const Footprint> footprints) {
    const size_t count = footprints.size();
    mResult.clear();
    if (count <= 1) {
        // Nothing to order (most items carry one thing or none).
        mResult.assign(count, 0);
        return mResult;
    }
    if (count <= SMALL) {
        return orderFew(footprints);
    }
    mEmptyKeys.clear();
    mItemKeys.clear();
    mItems.resize(count);
    bool single = true;
    int32_t lowest = INT32_MAX;
    int32_t highest = INT32_MIN;
    for (size_t index = 0; index < count; ++index) {
        const Footprint& footprint = footprints[index];
        const int32_t key = keyOf(footprint);
        if (isEmpty(footprint)) {
            mEmptyKeys.push_back(packKey(key, static_cast<int32_t>(index)));
            continue;
        }
        single = single && isSingleCell(footprint);
        lowest = std::min(lowest, key);
        highest = std::max(highest, key);
        mItemKeys.push_back({key, static_cast<int32_t>(index)});
        setItem(mItems[index], footprint, NONE);
    }
    std::sort(mEmptyKeys.begin(), mEmptyKeys.end());
    for (uint64_t packed : mEmptyKeys) {
        mResult.push_back(unpackIndex(packed));
    }
    sortByKey(lowest, highest);
    if (single) {
        mResult.insert(mResult.end(), mSorted.begin(), mSorted.end());
        return mResult;
    }

    // Pushed front to back so that each cell's list runs in key order.
    uint32_t columnMask[CELLS] = {};
    for (auto it = mSorted.rbegin(); it != mSorted.rend(); ++it) {
        const int32_t index = *it;
        Item& item = mItems[static_cast<size_t>(index)];
        const auto cell = static_cast<size_t>(cellIndex(item.x, item.y));
        item.next = mCellHead[cell];
        mCellHead[cell] = index;
        ++mCellCount[cell];
        mRowMask[item.y] |= 1u << item.x;
        columnMask[item.x] |= 1u << item.y;
    }
    uint32_t rows = 0u;
    for (int32_t x = 0; x < CELLS; ++x) {
        rows |= columnMask[x];
        mRowsUpTo[x] = rows;
    }

    // Depth-first: an item whose place is blocked waits on the path until everything it must be drawn in
    // front of has been placed. A blocker already on the path closes a cycle, which only overlapping
    // footprints make; the waiting item is then placed as it is.
    for (int32_t current : mSorted) {
        if (mItems[static_cast<size_t>(current)].placed != 0) {
            continue;
        }
        mItems[static_cast<size_t>(current)].onPath = 1;
        for (;;) {
            const int32_t blocker = findBlocker(current);
            if (blocker != NONE && mItems[static_cast<size_t>(blocker)].onPath == 0) {
                mPath.push_back(current);
                current = blocker;
                mItems[static_cast<size_t>(current)].onPath = 1;
                continue;
            }
            place(current);
            if (mPath.empty()) {
                break;
            }
            current = mPath.back();
            mPath.pop_back();
        }
    }
    // Placing every item emptied the counts and the masks; the cell lists are reset here.
    for (int32_t index : mSorted) {
        const Item& item = mItems[static_cast<size_t>(index)];
        mCellHead[static_cast<size_t>(cellIndex(item.x, item.y))] = NONE;
    }
    return mResult;
}

void HousePainterOrder::sortByKey(int32_t lowest, int32_t highest) {
    mSorted.resize(mItemKeys.size());
    if (mItemKeys.empty()) {
        return;
    }
    // Keys of footprints on the table span a few hundred values at most: counted into their places in one
    // pass, which keeps the index order within a key as the sort by key and index does.
    const int64_t span = static_cast<int64_t>(highest) - lowest + 1;
    if (span <= COUNTED_KEY_SPAN) {
        mKeyStarts.assign(static_cast<size_t>(span) + 1, 0);
        for (const ItemKey& item : mItemKeys) {
            ++mKeyStarts[static_cast<size_t>(item.key - lowest) + 1];
        }
        for (size_t k = 1; k < mKeyStarts.size(); ++k) {
            mKeyStarts[k] += mKeyStarts[k - 1];
        }
        for (const ItemKey& item : mItemKeys) {
            mSorted[static_cast<size_t>(mKeyStarts[static_cast<size_t>(item.key - lowest)]++)] = item.index;
        }
        return;
    }
    mKeys.clear();
    for (const ItemKey& item : mItemKeys) {
        mKeys.push_back(packKey(item.key, item.index));
    }
    std::sort(mKeys.begin(), mKeys.end());
    for (size_t k = 0; k < mKeys.size(); ++k) {
        mSorted[k] = unpackIndex(mKeys[k]);
    }
}

const std::vector<int32_t>& HousePainterOrder::orderFew(std::span<const Footprint> footprints) {
    // The same walk as for many items, each blocker found by looking at every item instead of the table:
    // the first still to be placed in table order (row, column), then in key order, whose near corner
    // lies in the region.
    uint64_t emptyKeys[SMALL];
    uint64_t keys[SMALL];
    int32_t emptyCount = 0;
    int32_t keyCount = 0;
    bool single = true;
    for (size_t index = 0; index < footprints.size(); ++index) {
        const uint64_t packed = packKey(keyOf(footprints[index]), static_cast<int32_t>(index));
        if (isEmpty(footprints[index])) {
            emptyKeys[emptyCount++] = packed;
        } else {
            single = single && isSingleCell(footprints[index]);
            keys[keyCount++] = packed;
        }
    }
    std::sort(emptyKeys, emptyKeys + emptyCount);
    for (int32_t i = 0; i < emptyCount; ++i) {
        mResult.push_back(unpackIndex(emptyKeys[i]));
    }
    std::sort(keys, keys + keyCount);
    if (single) {
        for (int32_t rank = 0; rank < keyCount; ++rank) {
            mResult.push_back(unpackIndex(keys[rank]));
        }
        return mResult;
    }
    // By rank in key order.
    Item items[SMALL];
    for (int32_t rank = 0; rank < keyCount; ++rank) {
        const int32_t index = unpackIndex(keys[rank]);
        setItem(items[rank], footprints[static_cast<size_t>(index)], index);
    }
    const auto blockerOf = [&items, keyCount](int32_t rank) {
        const Item& item = items[rank];
        int32_t blocker = NONE;
        int32_t blockerCell = CELLS * CELLS;
        for (int32_t other = 0; other < keyCount; ++other) {
            const Item& candidate = items[other];
            if (candidate.placed != 0) {
                continue;
            }
            const bool inRegion = candidate.y < item.y ? candidate.x <= item.farX
                                                       : candidate.y <= item.farY && candidate.x < item.x;
            const int32_t cell = cellIndex(candidate.x, candidate.y);
            if (inRegion && cell < blockerCell) {
                blocker = other;
                blockerCell = cell;
            }
        }
        return blocker;
    };
    int32_t path[SMALL];
    int32_t depth = 0;
    for (int32_t start = 0; start < keyCount; ++start) {
        if (items[start].placed != 0) {
            continue;
        }
        int32_t current = start;
        items[current].onPath = 1;
        for (;;) {
            const int32_t blocker = blockerOf(current);
            if (blocker != NONE && items[blocker].onPath == 0) {
                path[depth++] = current;
                current = blocker;
                items[current].onPath = 1;
                continue;
            }
            items[current].placed = 1;
            items[current].onPath = 0;
            mResult.push_back(items[current].next);
            if (depth == 0) {
                break;
            }
            current = path[--depth];
        }
    }
    return mResult;
}

inline int32_t HousePainterOrder::findBlocker(int32_t index) {
    const Item& item = mItems[static_cast<size_t>(index)];
    // Near corners at or behind the far corner on both axes, leaving out the item's own cells: in the rows
    // before its first row up to its far column, and in its own rows left of its first column. The rows
    // holding such corners come at once from the columns they lie in; the first of them in table order
    // has the blocker.
    const uint32_t rowsBefore = mRowsUpTo[item.farX] & lowBits(item.y);
    const uint32_t rowsBeside =
        item.x > 0 ? mRowsUpTo[item.x - 1] & lowBits(item.farY + 1) & ~lowBits(item.y) : 0u;
    const uint32_t rows = rowsBefore | rowsBeside;
    if (rows == 0u) {
        return NONE;
    }
    const int32_t row = __builtin_ctz(rows);
    const uint32_t hits = mRowMask[row] & (row < item.y ? lowBits(item.farX + 1) : lowBits(item.x));
    int32_t& head = mCellHead[static_cast<size_t>(cellIndex(__builtin_ctz(hits), row))];
    while (mItems[static_cast<size_t>(head)].placed != 0) {
        head = mItems[static_cast<size_t>(head)].next;
    }
    return head;
}

inline void HousePainterOrder::place(int32_t index) {
    Item& item = mItems[static_cast<size_t>(index)];
    item.placed = 1;
    item.onPath = 0;
    mResult.push_back(index);
    const auto cell = static_cast<size_t>(cellIndex(item.x, item.y));
    if (--mCellCount[cell] != 0) {
        return;
    }
    const uint32_t before = mRowMask[item.y];
    const uint32_t after = before & ~(1u << item.x);
    mRowMask[item.y] = after;
    // The row leaves the unions of the columns from the emptied one up to its next column still holding
    // an item; unless an earlier column holds one, when they keep it.
    if ((before & lowBits(item.x)) != 0u) {
        return;
    }
    const int32_t end = __builtin_ctz(after | (1u << CELLS));
    const uint32_t keep = ~(1u << item.y);
    for (int32_t x = item.x; x < end; ++x) {
        mRowsUpTo[x] &= keep;
    }
}
