#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Back-to-front drawing order of items standing on one floor level, by their footprints on the 20 x 20
// cell table. An item a is in front of b when a has a footprint cell (cx, cy) with cx >= b.x and
// cy >= b.y that is not one of b's own cells. For footprints that do not overlap that is: a's far corner
// (x + xLength - 1, y + yLength - 1) is at or beyond b's near corner (x, y) on both axes; the order puts
// every item behind all items it is in front of. Items with an empty footprint are in front of nothing
// and come first. Overlapping footprints (a broken layout) may be in front of each other; such cycles are
// broken, so the order always ends.
//
// The work is one sort by a depth key and one walk in that order, each blocker found in constant time
// from bit masks of the table: O(n log n) for n items.
class HousePainterOrder {
public:
    // Cells of the table along x and y; near corners lie in 0 .. CELLS - 1.
    static constexpr int32_t CELLS = 20;

    struct Footprint {
        // The near corner; both in 0 .. CELLS - 1 (the caller validates).
        int32_t x = 0;
        int32_t y = 0;
        // Cells along x and y; 0 or less is an empty footprint.
        int32_t xLength = 0;
        int32_t yLength = 0;
    };

    // The depth key that ties are first broken by: twice the footprint's centre depth (x + y), so items
    // nearer the front corner tend to come later. Used for the initial sort only.
    static int32_t depthKey(const Footprint& footprint);

    // Indices into footprints, back to front. Items that no rule orders keep the order of their depth
    // key, then of their index. The result lives until the next call; the buffers are kept between
    // calls, so that a pass over an unchanged layout allocates nothing.
    const std::vector<int32_t>& order(std::span<const Footprint> footprints);

private:
    static constexpr int32_t NONE = -1;

    // An item of the table while it is ordered: its near and (clipped) far corner and its place in its
    // cell's list. Left unset until setItem fills it.
    struct Item {
        int8_t x;
        int8_t y;
        int8_t farX;
        int8_t farY;
        uint8_t placed;
        uint8_t onPath;
        // The next item of its cell's list; in orderFew, the item's index.
        int32_t next;
    };

    // A footprint that is not empty as an item still to be placed.
    static void setItem(Item& item, const Footprint& footprint, int32_t next);

    // Up to this many items are ordered without the table's lists and masks.
    static constexpr size_t SMALL = 16;
    const std::vector<int32_t>& orderFew(std::span<const Footprint> footprints);

    // Fills mSorted with mItemKeys' indices by key, then index; lowest and highest bound their keys.
    void sortByKey(int32_t lowest, int32_t highest);
    // Keys spanning at most this many values are counted rather than sorted.
    static constexpr int64_t COUNTED_KEY_SPAN = 512;

    // An item of the table lying in front of which the item would be drawn, still to be placed; NONE
    // when it may be placed now.
    int32_t findBlocker(int32_t index);
    void place(int32_t index);

    std::vector<int32_t> mResult;
    std::vector<uint64_t> mEmptyKeys;
    std::vector<uint64_t> mKeys;
    struct ItemKey {
        int32_t key;
        int32_t index;
    };
    // The items that are not empty, in index order, with their keys.
    std::vector<ItemKey> mItemKeys;
    std::vector<int32_t> mKeyStarts;
    // The items that are not empty, by key and then index.
    std::vector<int32_t> mSorted;
    std::vector<int32_t> mPath;
    std::vector<Item> mItems;
    // Per table cell: items whose near corner it is, in key order, linked through Item::next, and how many
    // of them are still to be placed. Every cell is back to NONE and 0 between calls.
    std::vector<int32_t> mCellHead = std::vector<int32_t>(CELLS * CELLS, NONE);
    std::vector<int32_t> mCellCount = std::vector<int32_t>(CELLS * CELLS, 0);
    // Bit x of row y is set while cell (x, y) holds an item still to be placed; bit y of mRowsUpTo[x]
    // while one of the cells (0 .. x, y) does.
    uint32_t mRowMask[CELLS] = {};
    uint32_t mRowsUpTo[CELLS] = {};
};
