#include "actors/SimpleGridMap.h"

#include <algorithm>

namespace {

bool contains(const std::vector<GridMap::Grid>& list, const GridMap::Grid& grid)
{
    return std::find(list.begin(), list.end(), grid) != list.end();
}

// Side-by-side cells on one screen row: (x + 1, y - 1) lies one cell to the left, (x - 1, y + 1) to the right.
GridMap::Grid leftSide(const GridMap::Grid& g) { return {g.x + 1, g.y - 1}; }
GridMap::Grid rightSide(const GridMap::Grid& g) { return {g.x - 1, g.y + 1}; }

} // namespace

SimpleGridMap::SimpleGridMap(int width, int height)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)),
      mCells(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight), BLOCKED)
{
}

GridMap::GridStatus SimpleGridMap::getGridStatus(const Grid& grid) const
{
    if (!validGrid(grid)) {
        return OUTSIDE;
    }
    return mCells[static_cast<size_t>(grid.y) * mWidth + grid.x];
}

void SimpleGridMap::setGridStatus(const Grid& grid, const GridStatus& status)
{
    if (validGrid(grid)) {
        mCells[static_cast<size_t>(grid.y) * mWidth + grid.x] = status;
    }
}

void SimpleGridMap::setGridStatus(int x, int y, const GridStatus& status)
{
    setGridStatus(Grid(x, y), status);
}

bool SimpleGridMap::pushObstacle(const Grid& grid)
{
    if (!validGrid(grid) || getGridStatus(grid) == BLOCKED) {
        return false;
    }
    mObstacles.push_back({grid, grid});
    setGridStatus(grid, BLOCKED);
    return true;
}

bool SimpleGridMap::pushObstacle(int x, int y)
{
    return pushObstacle(Grid(x, y));
}

bool SimpleGridMap::pushObstacle(const Grid& a, const Grid& b)
{
    if (!isGridRectStatusConsistent(FREE, a, b)) {
        return false;
    }
    mObstacles.push_back({a, b});
    setGridRectStatus(BLOCKED, a, b);
    return true;
}

bool SimpleGridMap::popObstacle(const Grid& a, const Grid& b)
{
    if (!isGridRectStatusConsistent(BLOCKED, a, b)) {
        return false;
    }
    auto found = std::find(mObstacles.begin(), mObstacles.end(), Obstacle{a, b});
    if (found != mObstacles.end()) {
        mObstacles.erase(found);
    }
    setGridRectStatus(FREE, a, b);
    return true;
}

void SimpleGridMap::set8Neighbors(const Grid& g, std::array<Grid, 8>& neighbors)
{
    neighbors = {Grid(g.x + 1, g.y), Grid(g.x, g.y + 1), Grid(g.x - 1, g.y), Grid(g.x, g.y - 1),
                 Grid(g.x + 1, g.y + 1), Grid(g.x + 1, g.y - 1), Grid(g.x - 1, g.y + 1), Grid(g.x - 1, g.y - 1)};
}

void SimpleGridMap::setGridRectStatus(const GridStatus& status, const Grid& a, const Grid& b)
{
    for (int32_t y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) {
        for (int32_t x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) {
            setGridStatus(Grid(x, y), status);
        }
    }
}

bool SimpleGridMap::isGridRectStatusConsistent(const GridStatus& status, const Grid& a, const Grid& b) const
{
    if (!validGrid(a) || !validGrid(b)) {
        return false;
    }
    for (int32_t y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) {
        for (int32_t x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) {
            if (getGridStatus(Grid(x, y)) != status) {
                return false;
            }
        }
    }
    return true;
}

std::vector<GridMap::Grid> SimpleGridMap::searchPath(const Grid& start, const Grid& goal)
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
    std::vector<Grid> found{start};
    std::vector<size_t> parents{0};
    std::array<Grid, 8> neighbors;
    for (size_t index = 0; index < found.size(); ++index) {
        if (found[index] == goal) {
            std::vector<Grid> path;
            for (size_t at = index; at != 0; at = parents[at]) {
                path.push_back(found[at]);
            }
            path.push_back(start);
            std::reverse(path.begin(), path.end());
            return path;
        }
        set8Neighbors(found[index], neighbors);
        for (const Grid& next : neighbors) {
            if (isWalkable(next) && !contains(found, next)) {
                found.push_back(next);
                parents.push_back(index);
            }
        }
    }
    return {};
}

GridMap::Grid SimpleGridMap::searchNearestFreeGrid(const Grid& grid)
{
    if (!validGrid(grid) || getGridStatus(grid) != BLOCKED) {
        return grid;
    }
    std::vector<Grid> found{grid};
    std::array<Grid, 8> neighbors;
    for (size_t index = 0; index < found.size(); ++index) {
        set8Neighbors(found[index], neighbors);
        for (const Grid& next : neighbors) {
            if (!validGrid(next)) {
                continue;
            }
            if (getGridStatus(next) != BLOCKED) {
                return next;
            }
            if (!contains(found, next)) {
                found.push_back(next);
            }
        }
    }
    return grid;
}

bool SimpleGridMap::searchFreeAdjacentGridPair(Grid& first, Grid& second)
{
    for (int32_t x = 0; x < mWidth; ++x) {
        for (int32_t y = 0; y < mHeight; ++y) {
            const Grid cell(x, y);
            if (getGridStatus(cell) != FREE) {
                continue;
            }
            for (const Grid& side : {leftSide(cell), rightSide(cell)}) {
                if (validGrid(side) && getGridStatus(side) == FREE) {
                    first = cell;
                    second = side;
                    return true;
                }
            }
        }
    }
    return false;
}

bool SimpleGridMap::searchPairBreadthFirst(const Grid& start, const PairPicker& pick, Grid& first, Grid& second)
{
    std::vector<Grid> found{start};
    std::array<Grid, 8> neighbors;
    for (size_t index = 0; index < found.size(); ++index) {
        const Grid cell = found[index];
        Grid partner;
        if (pick(cell, partner)) {
            first = cell;
            second = partner;
            return true;
        }
        set8Neighbors(cell, neighbors);
        for (const Grid& next : neighbors) {
            if (isWalkable(next) && !contains(found, next)) {
                found.push_back(next);
            }
        }
    }
    return false;
}

bool SimpleGridMap::searchFreeAdjacentGridPair(const Grid& start, Grid& first, Grid& second)
{
    return searchPairBreadthFirst(
        start,
        [this](const Grid& cell, Grid& partner) {
            for (const Grid& side : {leftSide(cell), rightSide(cell)}) {
                if (isWalkable(side)) {
                    partner = side;
                    return true;
                }
            }
            return false;
        },
        first, second);
}

bool SimpleGridMap::searchFreeAdjacentGridPair(const Grid& start, const Grid& partner, Grid& first, Grid& second)
{
    const bool leftFirst = partner.x > start.x;
    return searchPairBreadthFirst(
        start,
        [this, &partner, leftFirst](const Grid& cell, Grid& answer) {
            if (leftSide(cell) == partner || rightSide(cell) == partner) {
                answer = partner;
                return true;
            }
            const Grid preferred = leftFirst ? leftSide(cell) : rightSide(cell);
            const Grid other = leftFirst ? rightSide(cell) : leftSide(cell);
            for (const Grid& side : {preferred, other}) {
                if (isWalkable(side)) {
                    answer = side;
                    return true;
                }
            }
            return false;
        },
        first, second);
}
