#include "actors/SimpleGridMap.h"

#include "support/GridSearchReference.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Grid = GridMap::Grid;
using stagetest::describeCells;
using stagetest::FloorDice;
using stagetest::GridSearchReference;

constexpr uint32_t SEED = 20261231;
constexpr int FLOORS = 1500;
// Every this many floors one is large, so the searches also run on floors past the rooms' size.
constexpr int LARGE_EVERY = 250;
constexpr int QUERIES_PER_FLOOR = 4;

std::vector<Grid> eightNeighbors(const Grid& g)
{
    return {Grid(g.x + 1, g.y),     Grid(g.x, g.y + 1),     Grid(g.x - 1, g.y),     Grid(g.x, g.y - 1),
            Grid(g.x + 1, g.y + 1), Grid(g.x + 1, g.y - 1), Grid(g.x - 1, g.y + 1), Grid(g.x - 1, g.y - 1)};
}

Grid leftSide(const Grid& g) { return {g.x + 1, g.y - 1}; }
Grid rightSide(const Grid& g) { return {g.x - 1, g.y + 1}; }

// Blocked cells at a density of the floor's own, free ones, and now and then another walkable mark.
SimpleGridMap generatedFloor(FloorDice& dice, int width, int height)
{
    SimpleGridMap map(width, height);
    const int blockedPercent = dice.between(0, 100);
    const GridMap::GridStatus marks[] = {static_cast<GridMap::GridStatus>(2), static_cast<GridMap::GridStatus>(3),
                                         static_cast<GridMap::GridStatus>(7)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            GridMap::GridStatus status = GridMap::FREE;
            if (dice.chance(blockedPercent)) {
                status = GridMap::BLOCKED;
            } else if (dice.chance(10)) {
                status = marks[dice.below(3)];
            }
            map.setGridStatus(x, y, status);
        }
    }
    return map;
}

TEST(SimpleGridMapReferenceTest, SearchesAnswerAsThePlainSearchesOnGeneratedFloors)
{
    FloorDice dice(SEED);
    int reached = 0;
    for (int floor = 0; floor < FLOORS; ++floor) {
        const bool large = floor % LARGE_EVERY == LARGE_EVERY - 1;
        const int width = large ? dice.between(32, 48) : dice.between(1, 16);
        const int height = large ? dice.between(32, 48) : dice.between(1, 16);
        SimpleGridMap map = generatedFloor(dice, width, height);
        GridSearchReference reference(map, eightNeighbors);
        const auto nearestPair = [&](const Grid& cell, Grid& partner) {
            for (const Grid& side : {leftSide(cell), rightSide(cell)}) {
                if (reference.isWalkable(side)) {
                    partner = side;
                    return true;
                }
            }
            return false;
        };
        for (int query = 0; query < QUERIES_PER_FLOOR; ++query) {
            const Grid start = dice.cellAround(width, height);
            const Grid goal = dice.cellAround(width, height);
            // The partner is now a random cell, now one beside the start.
            const Grid partner = dice.chance(50) ? goal : (dice.chance(50) ? leftSide(start) : rightSide(start));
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
                      reference.pair(start, nearestPair, expectedFirst, expectedSecond));
            EXPECT_EQ(describeCells({first, second}), describeCells({expectedFirst, expectedSecond}));

            const bool leftFirst = partner.x > start.x;
            const auto besidePartner = [&](const Grid& cell, Grid& answer) {
                if (leftSide(cell) == partner || rightSide(cell) == partner) {
                    answer = partner;
                    return true;
                }
                for (const Grid& side : {leftFirst ? leftSide(cell) : rightSide(cell),
                                         leftFirst ? rightSide(cell) : leftSide(cell)}) {
                    if (reference.isWalkable(side)) {
                        answer = side;
                        return true;
                    }
                }
                return false;
            };
            first = second = expectedFirst = expectedSecond = Grid(-7, -7);
            EXPECT_EQ(map.searchFreeAdjacentGridPair(start, partner, first, second),
                      reference.pair(start, besidePartner, expectedFirst, expectedSecond));
            EXPECT_EQ(describeCells({first, second}), describeCells({expectedFirst, expectedSecond}));
        }
    }
    // The floors are no trivial ones: many goals are reached over more than one step.
    EXPECT_GT(reached, FLOORS / 2);
}

} // namespace
