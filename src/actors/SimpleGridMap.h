#pragma once

#include "actors/GridMap.h"

#include <array>
#include <cstddef>
#include <vector>

class GridSearchQueue;

// A rectangular grid of width x height cells, all blocked at construction, with obstacle rectangles.
class SimpleGridMap : public GridMap {
public:
    // The two corner cells of a blocked rectangle exactly as they were given.
    struct Obstacle {
        Grid first;
        Grid second;
        bool operator==(const Obstacle& other) const {
            return first == other.first && second == other.second;
        }
    };

    SimpleGridMap(int width, int height);

    int getWidth() const override { return mWidth; }
    int getHeight() const override { return mHeight; }
    GridStatus getGridStatus(const Grid& grid) const override;
    void setGridStatus(const Grid& grid, const GridStatus& status) override;
    void setGridStatus(int x, int y, const GridStatus& status);

    // Blocks one walkable cell; false (nothing changed) for an invalid or already blocked cell.
    bool pushObstacle(const Grid& grid);
    bool pushObstacle(int x, int y);
    // Blocks the rectangle a..b (corners in any order) when every cell of it is exactly FREE.
    bool pushObstacle(const Grid& a, const Grid& b);
    // Frees the rectangle a..b when every cell of it is blocked.
    bool popObstacle(const Grid& a, const Grid& b);

    std::vector<Grid> searchPath(const Grid& start, const Grid& goal) override;
    bool searchFreeAdjacentGridPair(const Grid& start, Grid& first, Grid& second) override;
    bool searchFreeAdjacentGridPair(const Grid& start, const Grid& partner, Grid& first,
                                    Grid& second) override;
    bool searchFreeAdjacentGridPair(Grid& first, Grid& second) override;
    Grid searchNearestFreeGrid(const Grid& grid) override;

    const std::vector<Obstacle>& getObstacles() const { return mObstacles; }

private:
    // The eight neighbours of (x, y) in the order every search takes them: (x+1, y), (x, y+1), (x-1, y),
    // (x, y-1), (x+1, y+1), (x+1, y-1), (x-1, y+1), (x-1, y-1).
    static constexpr std::array<std::array<int32_t, 2>, 8> NEIGHBOR_STEPS{
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

    void setGridRectStatus(const GridStatus& status, const Grid& a, const Grid& b);
    bool isGridRectStatusConsistent(const GridStatus& status, const Grid& a, const Grid& b) const;
    // Given a cell taken from the queue, answers whether it forms a pair and with which cell.
    template <typename Picker>
    bool searchPairBreadthFirst(const Grid& start, const Picker& pick, Grid& first, Grid& second) const;
    // Calls visit(cell index) for each neighbour of (x, y) inside the map, in NEIGHBOR_STEPS order, until
    // visit answers true; answers whether it did.
    template <typename Visit> bool forEachNeighbor(int32_t x, int32_t y, const Visit& visit) const;
    void queueWalkableNeighbors(GridSearchQueue& queue, int32_t x, int32_t y, int32_t from) const;
    bool isInside(const Grid& grid) const {
        return grid.x >= 0 && grid.x < mWidth && grid.y >= 0 && grid.y < mHeight;
    }
    bool isWalkable(const Grid& grid) const { return isInside(grid) && mCells[indexOf(grid)] != BLOCKED; }
    int32_t indexOf(const Grid& grid) const { return grid.y * mWidth + grid.x; }

    int32_t mWidth;
    int32_t mHeight;
    std::vector<GridStatus> mCells;
    std::vector<Obstacle> mObstacles;
};
