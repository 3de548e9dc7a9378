#include "house/HousePainterOrder.h"

#include <algorithm>

namespace {

// Bits 0 .. count - 1.
uint32_t lowBits(int32_t count) {
    if (count <= 0) {
        return 0u;
    }
    return count >= 32 ? ~0u : (1u << count) - 1u;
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

void sortByKey(std::vector<uint64_t>& keys) {
    std::sort(keys.begin(), keys.end());
}

} // namespace

int32_t HousePainterOrder::depthKey(const Footprint& footprint) {
    const int64_t key = 2 * (static_cast<int64_t>(footprint.x) + footprint.y) +
                        (static_cast<int64_t>(footprint.xLength) - 1) +
                        (static_cast<int64_t>(footprint.yLength) - 1);
    return static_cast<int32_t>(std::clamp<int64_t>(key, INT32_MIN / 2, INT32_MAX / 2));
}

bool HousePainterOrder::isEmpty(int32_t item) const {
    const Footprint& footprint = (*mFootprints)[static_cast<size_t>(item)];
    // A near corner off the table cannot be looked up there; such an item is placed first, like an empty one.
    return footprint.xLength <= 0 || footprint.yLength <= 0 || footprint.x < 0 || footprint.y < 0 ||
           footprint.x >= CELLS || footprint.y >= CELLS;
}

const std::vector<int32_t>& HousePainterOrder::order(const std::vector<Footprint>& footprints) {
    mFootprints = &footprints;
    const int32_t count = static_cast<int32_t>(footprints.size());
    mResult.clear();
    if (count <= 1) {
        // Nothing to order (most items carry one thing or none).
        mResult.assign(footprints.size(), 0);
        return mResult;
    }
    mEmptyKeys.clear();
    mKeys.clear();
    for (int32_t item = 0; item < count; ++item) {
        const uint64_t packed = packKey(depthKey(footprints[static_cast<size_t>(item)]), item);
        (isEmpty(item) ? mEmptyKeys : mKeys).push_back(packed);
    }
    sortByKey(mEmptyKeys);
    for (uint64_t packed : mEmptyKeys) {
        mResult.push_back(unpackIndex(packed));
    }
    sortByKey(mKeys);

    mNext.assign(footprints.size(), NONE);
    mPlaced.assign(footprints.size(), 0);
    mOnPath.assign(footprints.size(), 0);
    // Pushed front to back so that each cell's list runs in key order.
    for (auto it = mKeys.rbegin(); it != mKeys.rend(); ++it) {
        const int32_t item = unpackIndex(*it);
        const Footprint& footprint = footprints[static_cast<size_t>(item)];
        const auto cell = static_cast<size_t>(cellIndex(footprint.x, footprint.y));
        mNext[static_cast<size_t>(item)] = mCellHead[cell];
        mCellHead[cell] = item;
        ++mCellCount[cell];
        mRowMask[footprint.y] |= 1u << footprint.x;
    }

    // Depth-first: an item whose place is blocked waits on the path until everything it must be drawn in
    // front of has been placed. A blocker already on the path closes a cycle, which only overlapping
    // footprints make; the waiting item is then placed as it is.
    for (uint64_t packed : mKeys) {
        const int32_t start = unpackIndex(packed);
        if (mPlaced[static_cast<size_t>(start)] != 0) {
            continue;
        }
        mPath.push_back(start);
        mOnPath[static_cast<size_t>(start)] = 1;
        while (!mPath.empty()) {
            const int32_t item = mPath.back();
            const int32_t blocker = findBlocker(item);
            if (blocker == NONE || mOnPath[static_cast<size_t>(blocker)] != 0) {
                place(item, mResult);
                mOnPath[static_cast<size_t>(item)] = 0;
                mPath.pop_back();
            } else {
                mPath.push_back(blocker);
                mOnPath[static_cast<size_t>(blocker)] = 1;
            }
        }
    }
    // Placing every item emptied the counts and the row masks; the cell lists are reset here.
    for (uint64_t packed : mKeys) {
        const Footprint& footprint = footprints[static_cast<size_t>(unpackIndex(packed))];
        mCellHead[static_cast<size_t>(cellIndex(footprint.x, footprint.y))] = NONE;
    }
    mFootprints = nullptr;
    return mResult;
}

int32_t HousePainterOrder::findBlocker(int32_t item) {
    const Footprint& footprint = (*mFootprints)[static_cast<size_t>(item)];
    const int32_t farX = std::min(footprint.x + footprint.xLength - 1, CELLS - 1);
    const int32_t farY = std::min(footprint.y + footprint.yLength - 1, CELLS - 1);
    // Near corners at or behind the far corner on both axes, leaving out the item's own cells: the rows
    // before its first row up to its far column, and its own rows left of its first column.
    const uint32_t beforeRows = lowBits(farX + 1);
    const uint32_t besideRows = lowBits(footprint.x);
    for (int32_t row = 0; row <= farY; ++row) {
        const uint32_t hits = mRowMask[row] & (row < footprint.y ? beforeRows : besideRows);
        if (hits == 0u) {
            continue;
        }
        const int32_t cell = cellIndex(__builtin_ctz(hits), row);
        int32_t& head = mCellHead[static_cast<size_t>(cell)];
        while (mPlaced[static_cast<size_t>(head)] != 0) {
            head = mNext[static_cast<size_t>(head)];
        }
        return head;
    }
    return NONE;
}

void HousePainterOrder::place(int32_t item, std::vector<int32_t>& result) {
    const Footprint& footprint = (*mFootprints)[static_cast<size_t>(item)];
    mPlaced[static_cast<size_t>(item)] = 1;
    const int32_t cell = cellIndex(footprint.x, footprint.y);
    if (--mCellCount[static_cast<size_t>(cell)] == 0) {
        mRowMask[footprint.y] &= ~(1u << footprint.x);
    }
    result.push_back(item);
}
