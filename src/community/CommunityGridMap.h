#pragma once

#include "actors/GridMap.h"

#include <cstdint>
#include <vector>

class GridSearchQueue;

// The community's floor grid: one status per tile and an explicit list of the cells reachable in one step
// from each cell, over which every search runs. Every non-zero status is passable.
class CommunityGridMap : public GridMap {
public:
    // May be crossed but is no destination of random placement.
    static constexpr GridStatus CANNOT_STOP = static_cast<GridStatus>(2);
    // The beach's prop area.
    static constexpr GridStatus PROP_AREA = static_cast<GridStatus>(3);

    // All cells blocked (0) and without neighbours at construction.
    CommunityGridMap(int width, int height);

    int getWidth() const override { return mWidth; }
    int getHeight() const override { return mHeight; }
    // OUTSIDE for an invalid cell.
    GridStatus getGridStatus(const Grid& grid) const override;
    // Invalid cells are ignored.
    void setGridStatus(const Grid& grid, const GridStatus& status) override;

    // Replaces the neighbour list of a valid cell; invalid cells are ignored.
    void setNeighborForGrid(const Grid& grid, const std::vector<Grid>& neighbors);
    // A copy of the cell's list, empty for an invalid cell.
    std::vector<Grid> getNeighborOfGrid(const Grid& grid) const;

    // The cells directly beside a cell in its row, one tile width away.
    static Grid toLeftGrid(const Grid& grid) { return Grid(grid.x - 1, grid.y); }
    static Grid toRightGrid(const Grid& grid) { return Grid(grid.x + 1, grid.y); }

    // Breadth-first over the neighbour lists; the start's own status is not looked at.
    std::vector<Grid> searchPath(const Grid& start, const Grid& goal) override;
    // The nearest cell c reached from start with a passable cell beside it: first = c, second = that cell.
    // Both pair searches answer false, writing nothing, when none is reached or the start is off the map.
    bool searchFreeAdjacentGridPair(const Grid& start, Grid& first, Grid& second) override;
    // As above, but a cell beside the target answers (c, target); otherwise the right side is tried first
    // when start.x >= target.x, else the left.
    bool searchFreeAdjacentGridPair(const Grid& start, const Grid& target, Grid& first,
                                    Grid& second) override;
    using GridMap::searchFreeAdjacentGridPair;
    // The cell itself when invalid or passable, else the first passable cell met spreading through blocked
    // neighbours (the cell itself when none is met).
    Grid searchNearestFreeGrid(const Grid& grid) override;

private:
    // Given a cell taken from the queue, answers whether it forms a pair and with which cell.
    template <typename Picker>
    bool searchPairBreadthFirst(const Grid& start, const Picker& pick, Grid& first, Grid& second) const;
    void queuePassableNeighbors(GridSearchQueue& queue, int32_t cell) const;
    int32_t indexOf(const Grid& grid) const { return grid.y * mWidth + grid.x; }
    bool isInside(const Grid& grid) const {
        return grid.x >= 0 && grid.x < mWidth && grid.y >= 0 && grid.y < mHeight;
    }
    bool isPassable(const Grid& grid) const { return isInside(grid) && mStatus[indexOf(grid)] != BLOCKED; }

    int32_t mWidth;
    int32_t mHeight;
    std::vector<GridStatus> mStatus;
    std::vector<std::vector<Grid>> mNeighbors;
    // What the searches walk: the same lists as cell indices, without the off-map cells that no search
    // enters, one after another in one pool. Each cell's list has a slot there; a longer list moves to a
    // slot twice as large at the pool's end, so lists set once lie packed in the order they were set.
    struct NeighborSlot {
        uint32_t first = 0;
        uint32_t count = 0;
        uint32_t capacity = 0;
    };
    std::vector<NeighborSlot> mNeighborSlots;
    std::vector<int32_t> mNeighborPool;
    const int32_t* neighborCells(int32_t cell, uint32_t& count) const {
        const NeighborSlot& slot = mNeighborSlots[cell];
        count = slot.count;
        return mNeighborPool.data() + slot.first;
    }
};
