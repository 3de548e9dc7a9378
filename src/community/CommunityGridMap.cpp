#include "community/CommunityGridMap.h"

#include <algorithm>

CommunityGridMap::CommunityGridMap(int width, int height)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)),
      mStatus(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight), BLOCKED), mNeighbors(mStatus.size())
{
}

GridMap::GridStatus CommunityGridMap::getGridStatus(const Grid& grid) const
{
    if (!validGrid(grid)) {
        return OUTSIDE;
    }
    return mStatus[indexOf(grid)];
}

void CommunityGridMap::setGridStatus(const Grid& grid, const GridStatus& status)
{
    if (validGrid(grid)) {
        mStatus[indexOf(grid)] = status;
    }
}

void CommunityGridMap::setNeighborForGrid(const Grid& grid, const std::vector<Grid>& neighbors)
{
    if (validGrid(grid)) {
        mNeighbors[indexOf(grid)] = neighbors;
    }
}

std::vector<GridMap::Grid> CommunityGridMap::getNeighborOfGrid(const Grid& grid) const
{
    if (!validGrid(grid)) {
        return {};
    }
    return mNeighbors[indexOf(grid)];
}

std::vector<GridMap::Grid> CommunityGridMap::searchPath(const Grid& start, const Grid& goal)
{
    if (!validGrid(start) || !validGrid(goal)) {
        return {};
    }
    if (start == goal) {
        return {goal};
    }
    if (getGridStatus(goal) == BLOCKED) {
        return {};
    }
    // The queue keeps every cell ever queued, so "queued" and "visited" are one mark.
    std::vector<Grid> queue{start};
    std::vector<size_t> parents{0};
    std::vector<bool> queued(mStatus.size(), false);
    queued[indexOf(start)] = true;
    for (size_t index = 0; index < queue.size(); ++index) {
        if (queue[index] == goal) {
            std::vector<Grid> path;
            for (size_t at = index; at != 0; at = parents[at]) {
                path.push_back(queue[at]);
            }
            path.push_back(start);
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (const Grid& next : mNeighbors[indexOf(queue[index])]) {
            if (isPassable(next) && !queued[indexOf(next)]) {
                queued[indexOf(next)] = true;
                queue.push_back(next);
                parents.push_back(index);
            }
        }
    }
    return {};
}

GridMap::Grid CommunityGridMap::searchNearestFreeGrid(const Grid& grid)
{
    if (!validGrid(grid) || getGridStatus(grid) != BLOCKED) {
        return grid;
    }
    std::vector<Grid> queue{grid};
    std::vector<bool> queued(mStatus.size(), false);
    queued[indexOf(grid)] = true;
    for (size_t index = 0; index < queue.size(); ++index) {
        for (const Grid& next : mNeighbors[indexOf(queue[index])]) {
            if (!validGrid(next)) {
                continue;
            }
            if (getGridStatus(next) != BLOCKED) {
                return next;
            }
            if (!queued[indexOf(next)]) {
                queued[indexOf(next)] = true;
                queue.push_back(next);
            }
        }
    }
    return grid;
}

template <typename Picker>
bool CommunityGridMap::searchPairBreadthFirst(const Grid& start, const Picker& pick, Grid& first,
                                              Grid& second) const
{
    // An off-map start has no neighbours and is no cell to stand on.
    if (!validGrid(start)) {
        return false;
    }
    std::vector<Grid> queue{start};
    std::vector<bool> queued(mStatus.size(), false);
    queued[indexOf(start)] = true;
    for (size_t index = 0; index < queue.size(); ++index) {
        const Grid cell = queue[index];
        Grid partner;
        if (pick(cell, partner)) {
            first = cell;
            second = partner;
            return true;
        }
        for (const Grid& next : mNeighbors[indexOf(cell)]) {
            if (isPassable(next) && !queued[indexOf(next)]) {
                queued[indexOf(next)] = true;
                queue.push_back(next);
            }
        }
    }
    return false;
}

bool CommunityGridMap::searchFreeAdjacentGridPair(const Grid& start, Grid& first, Grid& second)
{
    return searchPairBreadthFirst(
        start,
        [this](const Grid& cell, Grid& partner) {
            for (const Grid& side : {toLeftGrid(cell), toRightGrid(cell)}) {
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
                                                  Grid& second)
{
    const bool rightFirst = start.x >= target.x;
    return searchPairBreadthFirst(
        start,
        [this, &target, rightFirst](const Grid& cell, Grid& partner) {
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
