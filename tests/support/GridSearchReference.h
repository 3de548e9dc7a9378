#pragma once

#include "actors/GridMap.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace stagetest {

// The floor searches written the plain way, through the map's public cell reads only: the list of found
// cells is the queue, and whether a cell is already listed is a linear scan of that list. Quadratic, and
// so only for small floors, but easy to trust; the maps' own searches must answer exactly as these do.
class GridSearchReference {
public:
    using Grid = GridMap::Grid;
    // The cells one step from a cell, in the order a search takes them.
    using Neighbors = std::function<std::vector<Grid>(const Grid&)>;
    // Given a cell taken from the queue, answers whether it forms a pair and with which cell.
    using Picker = std::function<bool(const Grid& cell, Grid& partner)>;

    GridSearchReference(const GridMap& map, Neighbors neighbors) : mMap(map), mNeighbors(std::move(neighbors)) {}

    bool isWalkable(const Grid& grid) const
    {
        return mMap.validGrid(grid) && mMap.getGridStatus(grid) != GridMap::BLOCKED;
    }

    std::vector<Grid> path(const Grid& start, const Grid& goal) const
    {
        if (!mMap.validGrid(start) || !mMap.validGrid(goal)) {
            return {};
        }
        if (start == goal) {
            return {goal};
        }
        if (mMap.getGridStatus(goal) == GridMap::BLOCKED) {
            return {};
        }
        std::vector<Grid> found{start};
        std::vector<size_t> parents{0};
        for (size_t index = 0; index < found.size(); ++index) {
            if (found[index] == goal) {
                std::vector<Grid> path;
                for (size_t at = index; at != 0; at = parents[at]) {
                    path.insert(path.begin(), found[at]);
                }
                path.insert(path.begin(), start);
                return path;
            }
            for (const Grid& next : mNeighbors(found[index])) {
                if (isWalkable(next) && !listed(found, next)) {
                    found.push_back(next);
                    parents.push_back(index);
                }
            }
        }
        return {};
    }

    // Spreads through blocked cells; the first walkable neighbour met is the answer.
    Grid nearestFree(const Grid& grid) const
    {
        if (!mMap.validGrid(grid) || mMap.getGridStatus(grid) != GridMap::BLOCKED) {
            return grid;
        }
        std::vector<Grid> found{grid};
        for (size_t index = 0; index < found.size(); ++index) {
            for (const Grid& next : mNeighbors(found[index])) {
                if (!mMap.validGrid(next)) {
                    continue;
                }
                if (mMap.getGridStatus(next) != GridMap::BLOCKED) {
                    return next;
                }
                if (!listed(found, next)) {
                    found.push_back(next);
                }
            }
        }
        return grid;
    }

    // The start is queued without a test.
    bool pair(const Grid& start, const Picker& pick, Grid& first, Grid& second) const
    {
        std::vector<Grid> found{start};
        for (size_t index = 0; index < found.size(); ++index) {
            Grid partner;
            if (pick(found[index], partner)) {
                first = found[index];
                second = partner;
                return true;
            }
            for (const Grid& next : mNeighbors(found[index])) {
                if (isWalkable(next) && !listed(found, next)) {
                    found.push_back(next);
                }
            }
        }
        return false;
    }

private:
    static bool listed(const std::vector<Grid>& found, const Grid& grid)
    {
        return std::find(found.begin(), found.end(), grid) != found.end();
    }

    const GridMap& mMap;
    Neighbors mNeighbors;
};

// Draws the generated floors from a fixed seed, so a failing floor comes back on every run.
class FloorDice {
public:
    explicit FloorDice(uint32_t seed) : mEngine(seed) {}
    // 0 .. count - 1.
    int below(int count) { return static_cast<int>(mEngine() % static_cast<uint32_t>(count)); }
    // from .. to, both included.
    int between(int from, int to) { return from + below(to - from + 1); }
    bool chance(int percent) { return below(100) < percent; }
    // Mostly a cell on the map, now and then one up to a step off it.
    GridMap::Grid cellAround(int width, int height)
    {
        if (chance(OFF_MAP_PERCENT)) {
            return {between(-1, width), between(-1, height)};
        }
        return {below(width), below(height)};
    }

private:
    static constexpr int OFF_MAP_PERCENT = 10;
    std::mt19937 mEngine;
};

inline std::string describeCells(const std::vector<GridMap::Grid>& cells)
{
    std::string text;
    for (const GridMap::Grid& g : cells) {
        text += "(" + std::to_string(g.x) + "," + std::to_string(g.y) + ")";
    }
    return text;
}

} // namespace stagetest
