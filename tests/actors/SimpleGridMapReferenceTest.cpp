#include "actors/SimpleGridMap.h"

#include "support/GridSearchReference.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Grid = GridMap::Grid;
using stagetest::FloorDice;
using stagetest::GridSearchReference;

std::vector<Grid> eightNeighbors(const Grid& g) {
    return {Grid(g.x + 1, g.y),     Grid(g.x, g.y + 1),     Grid(g.x - 1, g.y),     Grid(g.x, g.y - 1),
            Grid(g.x + 1, g.y + 1), Grid(g.x + 1, g.y - 1), Grid(g.x - 1, g.y + 1), Grid(g.x - 1, g.y - 1)};
}

// Blocked cells at a density of the floor's own, free ones, and now and then another walkable mark.
SimpleGridMap generatedFloor(FloorDice& dice, int width, int height) {
    SimpleGridMap map(width, height);
    const int blockedPercent = dice.between(0, 100);
    const GridMap::GridStatus marks[] = {static_cast<GridMap::GridStatus>(2),
                                         static_cast<GridMap::GridStatus>(3),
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

TEST(SimpleGridMapReferenceTest, SearchesAnswerAsThePlainSearchesOnGeneratedFloors) {
    // Side by side on one screen row: (x + 1, y - 1) to the left, tried first, and (x - 1, y + 1) to the
    // right; beside a partner the left one first when the partner lies at a greater x than the start.
    GridSearchReference::PairRules rules;
    rules.firstSide = [](const Grid& g) { return Grid(g.x + 1, g.y - 1); };
    rules.secondSide = [](const Grid& g) { return Grid(g.x - 1, g.y + 1); };
    rules.firstSideFirst = [](const Grid& start, const Grid& partner) { return partner.x > start.x; };
    stagetest::expectSameAnswersOnFloors(
        generatedFloor, [](const SimpleGridMap&) { return eightNeighbors; }, rules);
}

} // namespace
