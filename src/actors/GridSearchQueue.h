#pragma once

#include "actors/GridMap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The queue of one breadth-first search over the cells of a grid, by flat index (y * width + x). Every
// cell is queued at most once and remembers the cell it was reached from, so "already listed" is one
// look-up and the order of discovery is the order of the queue.
class GridSearchQueue {
public:
    GridSearchQueue(int32_t width, size_t cellCount) : mWidth(width), mFrom(cellCount, NONE) {
        mCells.reserve(cellCount);
    }

    // Queues a cell not queued before, reached from `from` (the start is reached from itself).
    void push(int32_t cell, int32_t from) {
        if (mFrom[static_cast<size_t>(cell)] == NONE) {
            mFrom[static_cast<size_t>(cell)] = from;
            mCells.push_back(cell);
        }
    }
    bool isQueued(int32_t cell) const { return mFrom[static_cast<size_t>(cell)] != NONE; }
    bool hasNext() const { return mHead < mCells.size(); }
    int32_t next() { return mCells[mHead++]; }

    // Breadth-first from start until goal is taken from the queue: expand(queue, cell) queues the cell's
    // neighbours. From start to goal, both included; empty when the goal is never reached.
    template <typename Expand>
    std::vector<GridMap::Grid> searchPath(int32_t start, int32_t goal, const Expand& expand) {
        push(start, start);
        while (hasNext()) {
            const int32_t cell = next();
            if (cell == goal) {
                return pathTo(cell);
            }
            expand(*this, cell);
        }
        return {};
    }

    GridMap::Grid gridOf(int32_t cell) const { return GridMap::Grid(cell % mWidth, cell / mWidth); }
    // From the start to the queued cell, both included.
    std::vector<GridMap::Grid> pathTo(int32_t cell) const {
        std::vector<GridMap::Grid> path;
        for (; mFrom[static_cast<size_t>(cell)] != cell; cell = mFrom[static_cast<size_t>(cell)]) {
            path.push_back(gridOf(cell));
        }
        path.push_back(gridOf(cell));
        std::reverse(path.begin(), path.end());
        return path;
    }

private:
    static constexpr int32_t NONE = -1;

    int32_t mWidth;
    std::vector<int32_t> mFrom;
    std::vector<int32_t> mCells;
    size_t mHead = 0;
};
