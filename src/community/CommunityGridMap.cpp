/*
 * Holds the town's walkable cells and answers path, free-cell and pair searches over them, all
 * breadth-first. Statuses and neighbour lists must be filled in first, because a new grid is
 * blocked everywhere and no cell leads anywhere. Each search that has to spread makes its own
 * GridSearchQueue and feeds it cell indices from the neighbour pool, so a search leaves the grid
 * unchanged.
 */
#include "community/CommunityGridMap.h"

#include "actors/GridSearchQueue.h"

#include <algorithm>

// Negative sizes become 0, which gives empty tables. The neighbour tables take their size from
// mStatus, so mStatus must stay declared before them.
CommunityGridMap::CommunityGridMap(int width, int height)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)),
      mStatus(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight), BLOCKED),
      mNeighbors(mStatus.size()), mNeighborSlots(mStatus.size()) {}

GridMap::GridStatus CommunityGridMap::getGridStatus(const Grid& grid) const {
    if (!validGrid(grid)) {
        return OUTSIDE;
    }
    return mStatus[indexOf(grid)];
}

void CommunityGridMap::setGridStatus(const Grid& grid, const GridStatus& status) {
    if (validGrid(grid)) {
        mStatus[indexOf(grid)] = status;
    }
}

void CommunityGridMap::setNeighborForGrid(const Grid& grid, const std::vector<Grid>& neighbors) {
    if (!validGrid(grid)) {
        return;
    }
    mNeighbors[indexOf(grid)] = neighbors;
    NeighborSlot& slot = mNeighborSlots[indexOf(grid)];
    const auto count = static_cast<uint32_t>(std::count_if(
        neighbors.begin(), neighbors.end(), [this](const Grid& next) { return isInside(next); }));
    // With capacity 4 and 5 inside cells, the new slot holds max(5, 8) = 8 and the old one stays
    // behind unused. A list that fits is rewritten in place.
    if (count > slot.capacity) {
        slot.capacity = std::max(count, 2 * slot.capacity);
        slot.first = static_cast<uint32_t>(mNeighborPool.size());
        // Growing the pool may move it, so a pointer from neighborCells must not be kept across
        // this call.
        mNeighborPool.resize(mNeighborPool.size() + slot.capacity);
    }
    slot.count = 0;
    for (const Grid& next : neighbors) {
        if (isInside(next)) {
            mNeighborPool[slot.first + slot.count++] = indexOf(next);
        }
    }
}

std::vector<GridMap::Grid> CommunityGridMap::getNeighborOfGrid(const Grid& grid) const {
    if (!validGrid(grid)) {
        return {};
    }
    return mNeighbors[indexOf(grid)];
}

// The second value pushed is the cell the step came from. No visited check is made here, so the
// queue itself has to refuse cells it has already met.
void CommunityGridMap::queuePassableNeighbors(GridSearchQueue& queue, int32_t cell) const {
    uint32_t count = 0;
    const int32_t* next = neighborCells(cell, count);
    for (uint32_t i = 0; i < count; ++i) {
        if (mStatus[next[i]] != BLOCKED) {
            queue.push(next[i], cell);
        }
    }
}

std::vector<GridMap::Grid> CommunityGridMap::searchPath(const Grid& start, const Grid& goal) {
    if (!validGrid(start) || !validGrid(goal)) {
        return {};
    }
    // Comes before the blocked test, so a blocked cell still has a one-cell path to itself.
    if (start == goal) {
        return {goal};
    }
    // A blocked goal is never queued, so searching for it would spread over the whole reachable
    // area in vain.
    if (getGridStatus(goal) == BLOCKED) {
        return {};
    }
    return GridSearchQueue(mWidth, mStatus.size())
        .searchPath(indexOf(start), indexOf(goal),
                    [this](GridSearchQueue& queue, int32_t cell) { queuePassableNeighbors(queue, cell); });
}

GridMap::Grid CommunityGridMap::searchNearestFreeGrid(const Grid& grid) {
    if (!validGrid(grid) || getGridStatus(grid) != BLOCKED) {
        return grid;
    }
    GridSearchQueue queue(mWidth, mStatus.size());
    queue.push(indexOf(grid), indexOf(grid));
    while (queue.hasNext()) {
        const int32_t cell = queue.next();
        uint32_t count = 0;
        const int32_t* next = neighborCells(cell, count);
        for (uint32_t i = 0; i < count; ++i) {
            if (mStatus[next[i]] != BLOCKED) {
                return queue.gridOf(next[i]);
            }
            // Only blocked cells get this far, as a passable one has just ended the search.
            queue.push(next[i], cell);
        }
    }
    return grid;
}

template <typename Picker>
bool CommunityGridMap::searchPairBreadthFirst(const Grid& start, const Picker& pick, Grid& first,
                                              Grid& second) const {
    // An off-map start has no neighbours and is no cell to stand on.
    if (!validGrid(start)) {
        return false;
    }
    GridSearchQueue queue(mWidth, mStatus.size());
    queue.push(indexOf(start), indexOf(start));
    while (queue.hasNext()) {
        const int32_t cell = queue.next();
        const Grid grid = queue.gridOf(cell);
        Grid partner;
        // The start is offered first, whatever its status, so a pair may be found without taking a
        // step.
        if (pick(grid, partner)) {
            first = grid;
            second = partner;
            return true;
        }
        queuePassableNeighbors(queue, cell);
    }
    return false;
}

bool CommunityGridMap::searchFreeAdjacentGridPair(const Grid& start, Grid& first, Grid& second) {
    return searchPairBreadthFirst(
        start,
        [this](const Grid& cell, Grid& partner) {
            for (const Grid& side : {toLeftGrid(cell), toRightGrid(cell)}) {
                // The side cell only has to be passable; it need not be in the cell's neighbour
                // list.
                if (isPassable(side)) {
                    partner = side;
                    return true;
                }
            }
            return false;
        },
        first, second);
}

bool CommunityGridMap::searchFreeAdjacentGridPair(const Grid& start, const Grid& target, Grid& first,
                                                  Grid& second) {
    // From x = 5 with the target at x = 3 the right side is tried first, the side away from the
    // target.
    const bool rightFirst = start.x >= target.x;
    return searchPairBreadthFirst(
        start,
        [this, &target, rightFirst](const Grid& cell, Grid& partner) {
            // The target's own status is not tested, so it is accepted even on a blocked cell.
            if (toLeftGrid(cell) == target || toRightGrid(cell) == target) {
                partner = target;
                return true;
            }
            const Grid preferred = rightFirst ? toRightGrid(cell) : toLeftGrid(cell);
            const Grid other = rightFirst ? toLeftGrid(cell) : toRightGrid(cell);
            for (const Grid& side : {preferred, other}) {
                if (isPassable(side)) {
                    partner = side;
                    return true;
                }
            }
            return false;
        },
        first, second);
}
