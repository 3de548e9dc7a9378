#include "community/CommunityGridMap.h"

#include "support/GridSearchReference.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Grid = GridMap::Grid;
using stagetest::FloorDice;
using stagetest::GridSearchReference;

// Most listed neighbours touch their cell; now and then one lies further. Lists reach off the map, repeat
// cells and name the cell itself.
constexpr int FAR_PERCENT = 10;
constexpr int FAR_REACH = 3;
constexpr int MAX_LIST = 8;

std::vector<Grid> listAround(FloorDice& dice, int x, int y) {
    std::vector<Grid> list(static_cast<size_t>(dice.between(0, MAX_LIST)));
    for (Grid& next : list) {
        const int reach = dice.chance(FAR_PERCENT) ? FAR_REACH : 1;
        next = Grid(x + dice.between(-reach, reach), y + dice.between(-reach, reach));
    }
    return list;
}

// Statuses of every kind, and for every cell a list drawn around it; then some cells' lists are drawn
// again, longer or shorter, as a map that changes after it was built.
CommunityGridMap generatedFloor(FloorDice& dice, int width, int height) {
    CommunityGridMap map(width, height);
    const int blockedPercent = dice.between(0, 70);
    const GridMap::GridStatus passable[] = {GridMap::FREE, CommunityGridMap::CANNOT_STOP,
                                            CommunityGridMap::PROP_AREA};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            map.setGridStatus(Grid(x, y),
                              dice.chance(blockedPercent) ? GridMap::BLOCKED : passable[dice.below(3)]);
            map.setNeighborForGrid(Grid(x, y), listAround(dice, x, y));
        }
    }
    for (int again = dice.below(width * height); again > 0; --again) {
        const int x = dice.below(width);
        const int y = dice.below(height);
        map.setNeighborForGrid(Grid(x, y), listAround(dice, x, y));
    }
    return map;
}

TEST(CommunityGridMapReferenceTest, SearchesAnswerAsThePlainSearchesOnGeneratedFloors) {
    // The cells left and right in the row, the left one tried first; beside a target the right one first
    // when the start lies at the target's x or right of it. An off-map start is no cell to stand on.
    GridSearchReference::PairRules rules;
    rules.firstSide = CommunityGridMap::toLeftGrid;
    rules.secondSide = CommunityGridMap::toRightGrid;
    rules.firstSideFirst = [](const Grid& start, const Grid& target) { return start.x < target.x; };
    rules.startOnMapOnly = true;
    stagetest::expectSameAnswersOnFloors(
        generatedFloor,
        [](const CommunityGridMap& map) {
            return [&map](const Grid& g) { return map.getNeighborOfGrid(g); };
        },
        rules);
}

} // namespace
