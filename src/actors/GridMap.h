#pragma once

#include <cstdint>
#include <vector>

// A floor grid of cells with states and the searches walkers use on it.
class GridMap {
public:
    struct Grid {
        int32_t x = 0;
        int32_t y = 0;

        Grid() = default;
        Grid(int32_t gridX, int32_t gridY) : x(gridX), y(gridY) {}
        bool operator==(const Grid& other) const { return x == other.x && y == other.y; }
    };

    // 0 blocked, 1 free, 4 answered for a cell outside the map; owners may store other non-zero marks,
    // which the searches treat as walkable (except the two tests that ask for exactly FREE).
    enum GridStatus : int32_t {
        BLOCKED = 0,
        FREE = 1,
        OUTSIDE = 4,
    };

    virtual ~GridMap() = default;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual bool validGrid(const Grid& grid) const;
    virtual GridStatus getGridStatus(const Grid& grid) const = 0;
    virtual void setGridStatus(const Grid& grid, const GridStatus& status) = 0;
    // From start to goal, both included; empty when the goal cannot be reached.
    virtual std::vector<Grid> searchPath(const Grid& start, const Grid& goal) = 0;
    // The nearest cell c reached from start whose side cell is walkable: first = c, second = that side cell.
    virtual bool searchFreeAdjacentGridPair(const Grid& start, Grid& first, Grid& second) = 0;
    // As above, but a cell beside the partner answers (c, partner) at once.
    virtual bool searchFreeAdjacentGridPair(const Grid& start, const Grid& partner, Grid& first,
                                            Grid& second) = 0;
    // Any pair of side-by-side free cells; the base map has none and writes nothing.
    virtual bool searchFreeAdjacentGridPair(Grid& first, Grid& second);
    // The grid itself when free or invalid, else the nearest free cell (or the grid when none is connected).
    virtual Grid searchNearestFreeGrid(const Grid& grid) = 0;
};
