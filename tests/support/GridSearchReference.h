#pragma once

#include "actors/GridMap.h"

#include <gtest/gtest.h>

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
    // How a map's pair searches look beside a cell.
    struct PairRules {
        // The two side cells, in the order the nearest-pair search tries them.
        std::function<Grid(const Grid&)> firstSide;
        std::function<Grid(const Grid&)> secondSide;
        // Whether the search beside a partner tries firstSide first, for a start and a partner.
        std::function<bool(const Grid& start, const Grid& partner)> firstSideFirst;
        // Whether a start off the map answers false at once rather than being looked at.
        bool startOnMapOnly = false;
    };

    GridSearchReference(const GridMap& map, Neighbors neighbors)
        : mMap(map), mNeighbors(std::move(neighbors)) {}

    bool isWalkable(const Grid& grid) const {
        return mMap.validGrid(grid) && mMap.getGridStatus(grid) != GridMap::BLOCKED;
    }

    std::vector<Grid> path(const Grid& start, const Grid& goal) const {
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
    Grid nearestFree(const Grid& grid) const {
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
    bool pair(const Grid& start, const Picker& pick, Grid& first, Grid& second) const {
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

    // The nearest cell reached with a walkable side cell.
    bool nearestPair(const Grid& start, const PairRules& rules, Grid& first, Grid& second) const {
        const auto pick = [&](const Grid& cell, Grid& partner) {
            for (const Grid& side : {rules.firstSide(cell), rules.secondSide(cell)}) {
                if (isWalkable(side)) {
                    partner = side;
                    return true;
                }
            }
            return false;
        };
        return (!rules.startOnMapOnly || mMap.validGrid(start)) && pair(start, pick, first, second);
    }

    // The nearest cell reached beside the partner, or else with a walkable side cell, in the preferred order.
    bool pairBeside(const Grid& start, const Grid& partner, const PairRules& rules, Grid& first,
                    Grid& second) const {
        const bool firstSideFirst = rules.firstSideFirst(start, partner);
        const auto pick = [&](const Grid& cell, Grid& answer) {
            const Grid one = rules.firstSide(cell);
            const Grid other = rules.secondSide(cell);
            if (one == partner || other == partner) {
                answer = partner;
                return true;
            }
            for (const Grid& side : {firstSideFirst ? one : other, firstSideFirst ? other : one}) {
                if (isWalkable(side)) {
                    answer = side;
                    return true;
                }
            }
            return false;
        };
        return (!rules.startOnMapOnly || mMap.validGrid(start)) && pair(start, pick, first, second);
    }

private:
    static bool listed(const std::vector<Grid>& found, const Grid& grid) {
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
    GridMap::Grid cellAround(int width, int height) {
        if (chance(OFF_MAP_PERCENT)) {
            return {between(-1, width), between(-1, height)};
        }
        return {below(width), below(height)};
    }

private:
    static constexpr int OFF_MAP_PERCENT = 10;
    std::mt19937 mEngine;
};

inline std::string describeCells(const std::vector<GridMap::Grid>& cells) {
    std::string text;
    for (const GridMap::Grid& g : cells) {
        text += "(" + std::to_string(g.x) + "," + std::to_string(g.y) + ")";
    }
    return text;
}

// Draws floors with makeFloor(dice, width, height): mostly small, now and then one past the rooms' size,
// and asks the map's searches and the reference's the same queries from cells on and just off the map,
// expecting the same answers, and goals reached over more than one step often enough to show that the
// floors are no trivial ones.
template <typename MakeFloor, typename NeighborsOf>
void expectSameAnswersOnFloors(const MakeFloor& makeFloor, const NeighborsOf& neighborsOf,
                               const GridSearchReference::PairRules& rules) {
    constexpr uint32_t SEED = 20261231;
    constexpr int FLOORS = 1500;
    constexpr int LARGE_EVERY = 250;
    constexpr int QUERIES_PER_FLOOR = 4;
    using Grid = GridMap::Grid;
    FloorDice dice(SEED);
    int reached = 0;
    for (int floor = 0; floor < FLOORS; ++floor) {
        const bool large = floor % LARGE_EVERY == LARGE_EVERY - 1;
        const int width = large ? dice.between(32, 48) : dice.between(1, 16);
        const int height = large ? dice.between(32, 48) : dice.between(1, 16);
        auto map = makeFloor(dice, width, height);
        const GridSearchReference reference(map, neighborsOf(map));
        for (int query = 0; query < QUERIES_PER_FLOOR; ++query) {
            const Grid start = dice.cellAround(width, height);
            const Grid goal = dice.cellAround(width, height);
            // The partner is now a random cell, now one beside the start.
            const Grid partner =
                dice.chance(50) ? goal : (dice.chance(50) ? rules.firstSide(start) : rules.secondSide(start));
            SCOPED_TRACE("floor " + std::to_string(floor) + " query " + std::to_string(query) + " from " +
                         describeCells({start}) + " to " + describeCells({goal}));

            const std::vector<Grid> expected = reference.path(start, goal);
            reached += expected.size() > 1 ? 1 : 0;
            EXPECT_EQ(describeCells(map.searchPath(start, goal)), describeCells(expected));
            EXPECT_EQ(describeCells({map.searchNearestFreeGrid(start)}),
                      describeCells({reference.nearestFree(start)}));

            Grid first(-7, -7);
            Grid second(-7, -7);
            Grid expectedFirst(-7, -7);
            Grid expectedSecond(-7, -7);
            EXPECT_EQ(map.searchFreeAdjacentGridPair(start, first, second),
                      reference.nearestPair(start, rules, expectedFirst, expectedSecond));
            EXPECT_EQ(describeCells({first, second}), describeCells({expectedFirst, expectedSecond}));
            first = second = expectedFirst = expectedSecond = Grid(-7, -7);
            EXPECT_EQ(map.searchFreeAdjacentGridPair(start, partner, first, second),
                      reference.pairBeside(start, partner, rules, expectedFirst, expectedSecond));
            EXPECT_EQ(describeCells({first, second}), describeCells({expectedFirst, expectedSecond}));
        }
    }
    EXPECT_GT(reached, FLOORS / 2);
}

} // namespace stagetest
