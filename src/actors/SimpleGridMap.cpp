/*
 * Keeps one status per cell in a row-by-row array and answers path and pair searches over it.
 * Obstacle calls check and write that array and keep a list of the rectangles pushed, while the
 * searches read only the array, so a status change counts from the next search on. Searches that
 * start from a cell spread through a GridSearchQueue over the eight neighbours, naming cells by
 * index. As every cell starts blocked, floor has to be opened with setGridStatus before an
 * obstacle can be pushed onto it.
 */
#include "actors/SimpleGridMap.h"

#include "actors/GridSearchQueue.h"

#include <algorithm>

namespace {

// Side-by-side cells on one screen row: (x + 1, y - 1) lies one cell to the left, (x - 1, y + 1) to the
// right.
GridMap::Grid leftSide(const GridMap::Grid& g) {
    // One step down-left and one up-left cancel vertically: (3, 3) gives (4, 2), and x + y stays 6
    // along a screen row.
    return {g.x + 1, g.y - 1};
}
GridMap::Grid rightSide(const GridMap::Grid& g) {
    return {g.x - 1, g.y + 1};
}

} // namespace

// A negative size counts as 0 and leaves a map without cells. The cell array is sized from the
// clamped members, so they must stay declared before it.
SimpleGridMap::SimpleGridMap(int width, int height)
    : mWidth(std::max(width, 0)), mHeight(std::max(height, 0)),
      mCells(static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight), BLOCKED) {}

GridMap::GridStatus SimpleGridMap::getGridStatus(const Grid& grid) const {
    if (!validGrid(grid)) {
        return OUTSIDE;
    }
    // Rows lie one after another: with width 10, cell (3, 2) is at 2 * 10 + 3 = 23.
    return mCells[static_cast<size_t>(grid.y) * mWidth + grid.x];
}

void SimpleGridMap::setGridStatus(const Grid& grid, const GridStatus& status) {
    // A write outside the map is dropped silently.
    if (validGrid(grid)) {
        mCells[static_cast<size_t>(grid.y) * mWidth + grid.x] = status;
    }
}

void SimpleGridMap::setGridStatus(int x, int y, const GridStatus& status) {
    setGridStatus(Grid(x, y), status);
}

bool SimpleGridMap::pushObstacle(const Grid& grid) {
    // Any status but BLOCKED will do here, while the rectangle form insists on FREE.
    if (!validGrid(grid) || getGridStatus(grid) == BLOCKED) {
        return false;
    }
    // A single cell is recorded as a rectangle with equal corners, so popObstacle(grid, grid)
    // finds it.
    mObstacles.push_back({grid, grid});
    setGridStatus(grid, BLOCKED);
    return true;
}

bool SimpleGridMap::pushObstacle(int x, int y) {
    return pushObstacle(Grid(x, y));
}

bool SimpleGridMap::pushObstacle(const Grid& a, const Grid& b) {
    // The whole rectangle is checked before the first write, so a refusal leaves cells and list
    // unchanged. An overlap with an earlier obstacle is refused too.
    if (!isGridRectStatusConsistent(FREE, a, b)) {
        return false;
    }
    mObstacles.push_back({a, b});
    setGridRectStatus(BLOCKED, a, b);
    return true;
}

bool SimpleGridMap::popObstacle(const Grid& a, const Grid& b) {
    if (!isGridRectStatusConsistent(BLOCKED, a, b)) {
        return false;
    }
    auto found = std::find(mObstacles.begin(), mObstacles.end(), Obstacle{a, b});
    // Cells can be blocked without a record, as they are after construction; they are freed all
    // the same, and there is just no entry to erase.
    if (found != mObstacles.end()) {
        mObstacles.erase(found);
    }
    setGridRectStatus(FREE, a, b);
    return true;
}

void SimpleGridMap::setGridRectStatus(const GridStatus& status, const Grid& a, const Grid& b) {
    // Taking the lower and upper bound on each axis lets the corners come in any order: (4, 1) and
    // (2, 3) cover x 2 to 4 and y 1 to 3, nine cells.
    for (int32_t y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y) {
        for (int32_t x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) {
            setGridStatus(Grid(x, y), status);
        }
    }
}

bool SimpleGridMap::isGridRectStatusConsistent(const GridStatus& status, const Grid& a, const Grid& b) const {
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

template <typename Visit>
bool SimpleGridMap::forEachNeighbor(int32_t x, int32_t y, const Visit& visit) const {
    // Copies, so that the queue's writes cannot make the compiler read the size again for every step.
    const int32_t width = mWidth;
    const int32_t height = mHeight;
    for (const auto& step : NEIGHBOR_STEPS) {
        const int32_t nx = x + step[0];
        const int32_t ny = y + step[1];
        // Both coordinates are tested before the index is formed, since an index alone would wrap
        // into the next row: with width 10, stepping right from (9, 2) would give 30, which is
        // cell (0, 3).
        if (nx >= 0 && nx < width && ny >= 0 && ny < height && visit(ny * width + nx)) {
            return true;
        }
    }
    return false;
}

void SimpleGridMap::queueWalkableNeighbors(GridSearchQueue& queue, int32_t x, int32_t y, int32_t from) const {
    forEachNeighbor(x, y, [&](int32_t next) {
        if (mCells[next] != BLOCKED) {
            queue.push(next, from);
        }
        // Answering false keeps the walk going, so all neighbours are offered and not just the
        // first.
        return false;
    });
}

std::vector<GridMap::Grid> SimpleGridMap::searchPath(const Grid& start, const Grid& goal) {
    if (!validGrid(start) || !validGrid(goal)) {
        return {};
    }
    // This comes before the blocked test, so a walker already at its goal gets a one-cell path
    // even on a blocked cell.
    if (start == goal) {
        return {goal};
    }
    // Only the goal is tested. A blocked start is allowed, which lets a person standing on a
    // blocked cell walk off it.
    if (getGridStatus(goal) == BLOCKED) {
        return {};
    }
    return GridSearchQueue(mWidth, mCells.size())
        .searchPath(indexOf(start), indexOf(goal), [this](GridSearchQueue& queue, int32_t cell) {
            // The index splits back into x and y: with width 10, 23 gives 23 % 10 = 3 and 23 / 10
            // = 2. Diagonal steps are offered even when the two cells beside them are blocked.
            queueWalkableNeighbors(queue, cell % mWidth, cell / mWidth, cell);
        });
}

GridMap::Grid SimpleGridMap::searchNearestFreeGrid(const Grid& grid) {
    if (!validGrid(grid) || getGridStatus(grid) != BLOCKED) {
        return grid;
    }
    // Spreads through blocked cells only, so the first walkable neighbour met is the answer.
    GridSearchQueue queue(mWidth, mCells.size());
    // The first cell has no predecessor, so it is queued as its own.
    queue.push(indexOf(grid), indexOf(grid));
    int32_t found = -1;
    while (queue.hasNext()) {
        const int32_t cell = queue.next();
        const bool met = forEachNeighbor(cell % mWidth, cell / mWidth, [&](int32_t next) {
            if (mCells[next] != BLOCKED) {
                found = next;
                return true;
            }
            queue.push(next, cell);
            return false;
        });
        if (met) {
            return queue.gridOf(found);
        }
    }
    // No walkable cell borders the blocked area, as on a map just constructed. The caller gets its
    // own, still blocked, cell back.
    return grid;
}

bool SimpleGridMap::searchFreeAdjacentGridPair(Grid& first, Grid& second) {
    // Scans by x, then y, so the pair with the lowest x wins. Both cells must be exactly FREE
    // here, while the searches from a start accept any partner that is not blocked.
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

template <typename Picker>
bool SimpleGridMap::searchPairBreadthFirst(const Grid& start, const Picker& pick, Grid& first,
                                           Grid& second) const {
    Grid partner;
    auto answers = [&](const Grid& cell) {
        if (!pick(cell, partner)) {
            return false;
        }
        // The outputs are written only on success; after a failed search they keep the caller's
        // values.
        first = cell;
        second = partner;
        return true;
    };
    // The start is queued without a test; one just off the map still leads onto it. No path is built
    // here, so the cells it leads to need no cell to come from.
    GridSearchQueue queue(mWidth, mCells.size());
    // The start may be blocked and can still become the first cell of the pair, because only its
    // partner is checked by the pickers.
    if (isInside(start)) {
        queue.push(indexOf(start), indexOf(start));
    } else if (answers(start)) {
        return true;
    } else {
        queueWalkableNeighbors(queue, start.x, start.y, 0);
    }
    while (queue.hasNext()) {
        const int32_t cell = queue.next();
        const Grid grid = queue.gridOf(cell);
        // Cells are tested when taken from the queue, not when added, so the answer follows the
        // order of the spread.
        if (answers(grid)) {
            return true;
        }
        queueWalkableNeighbors(queue, grid.x, grid.y, cell);
    }
    return false;
}

bool SimpleGridMap::searchFreeAdjacentGridPair(const Grid& start, Grid& first, Grid& second) {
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

bool SimpleGridMap::searchFreeAdjacentGridPair(const Grid& start, const Grid& partner, Grid& first,
                                               Grid& second) {
    // The left side has the larger x, so this tries the side facing the partner first: from (2, 5)
    // towards (6, 1), 6 > 2 picks left. Equal x picks right.
    const bool leftFirst = partner.x > start.x;
    return searchPairBreadthFirst(
        start,
        [this, &partner, leftFirst](const Grid& cell, Grid& answer) {
            // Beside the wanted partner the search ends with that very cell, without asking
            // whether it is walkable.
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
