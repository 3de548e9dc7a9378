#pragma once

#include "actors/GridMap.h"

#include <array>
#include <functional>
#include <vector>

// A rectangular grid of width x height cells, all blocked at construction, with obstacle rectangles.
class SimpleGridMap : public GridMap {
public:
    // The two corner cells of a blocked rectangle exactly as they were given.
    struct Obstacle {
        Grid first;
        Grid second;
        bool operator==(const Obstacle& other) const { return first == other.first && second == other.second; }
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
    bool searchFreeAdjacentGridPair(const Grid& start, const Grid& partner, Grid& first, Grid& second) override;
    bool searchFreeAdjacentGridPair(Grid& first, Grid& second) override;
    Grid searchNearestFreeGrid(const Grid& grid) override;

    const std::vector<Obstacle>& getObstacles() const { return mObstacles; }

private:
    static void set8Neighbors(const Grid& grid, std::array<Grid, 8>& neighbors);
    void setGridRectStatus(const GridStatus& status, const Grid& a, const Grid& b);
    bool isGridRectStatusConsistent(const GridStatus& status, const Grid& a, const Grid& b) const;
    // Given a cell taken from the queue, answers whether it forms a pair and with which cell.
    using PairPicker = std::function<bool(const Grid& cell, Grid& partner)>;
    bool searchPairBreadthFirst(const Grid& start, const PairPicker& pick, Grid& first, Grid& second);
    bool isWalkable(const Grid& grid) const { return validGrid(grid) && getGridStatus(grid) != BLOCKED; }

    int32_t mWidth;
    int32_t mHeight;
    std::vector<GridStatus> mCells;
    std::vector<Obstacle> mObstacles;
};
