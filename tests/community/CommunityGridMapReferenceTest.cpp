#include "community/CommunityGridMap.h"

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
// Every this many floors one is large, so the searches also run on floors of a community's size.
constexpr int LARGE_EVERY = 250;
constexpr int QUERIES_PER_FLOOR = 4;
// Most listed neighbours touch their cell; now and then one lies further. Lists reach off the map, repeat
// cells and name the cell itself.
constexpr int FAR_PERCENT = 10;
constexpr int FAR_REACH = 3;
constexpr int MAX_LIST = 8;

// Statuses of every kind, and for every cell a list drawn around it, with off-map cells and repeats.
CommunityGridMap generatedFloor(FloorDice& dice, int width, int height)
{
    CommunityGridMap map(width, height);
    const int blockedPercent = dice.between(0, 70);
    const GridMap::GridStatus passable[] = {GridMap::FREE, CommunityGridMap::CANNOT_STOP,
                                            CommunityGridMap::PROP_AREA};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            map.setGridStatus(Grid(x, y), dice.chance(blockedPercent) ? GridMap::BLOCKED : passable[dice.below(3)]);
            std::vector<Grid> list(static_cast<size_t>(dice.between(0, MAX_LIST)));
            for (Grid& next : list) {
                const int reach = dice.chance(FAR_PERCENT) ? FAR_REACH : 1;
                next = Grid(x + dice.between(-reach, reach), y + dice.between(-reach, reach));
            }
            map.setNeighborForGrid(Grid(x, y), list);
        }
    }
    return map;
}

TEST(CommunityGridMapReferenceTest, SearchesAnswerAsThePlainSearchesOnGeneratedFloors)
{
    FloorDice dice(SEED);
    int reached = 0;
    for (int floor = 0; floor < FLOORS; ++floor) {
        const bool large = floor % LARGE_EVERY == LARGE_EVERY - 1;
        const int width = large ? dice.between(32, 48) : dice.between(1, 16);
        const int height = large ? dice.between(32, 48) : dice.between(1, 16);
        CommunityGridMap map = generatedFloor(dice, width, height);
        GridSearchReference reference(map, [&map](const Grid& g) { return map.getNeighborOfGrid(g); });
        // An off-map start is no cell to stand on: neither pair search looks at it.
        const auto referencePair = [&](const Grid& start, const GridSearchReference::Picker& pick, Grid& first,
                                       Grid& second) {
            return map.validGrid(start) && reference.pair(start, pick, first, second);
        };
        const auto nearestPair = [&](const Grid& cell, Grid& partner) {
            for (const Grid& side : {CommunityGridMap::toLeftGrid(cell), CommunityGridMap::toRightGrid(cell)}) {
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
            // The target is now a random cell, now one beside the start.
            const Grid target = dice.chance(50) ? goal
                                                : (dice.chance(50) ? CommunityGridMap::toLeftGrid(start)
                                                                   : CommunityGridMap::toRightGrid(start));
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
                      referencePair(start, nearestPair, expectedFirst, expectedSecond));
            EXPECT_EQ(describeCells({first, second}), describeCells({expectedFirst, expectedSecond}));

            const bool rightFirst = start.x >= target.x;
            const auto besideTarget = [&](const Grid& cell, Grid& partner) {
                const Grid left = CommunityGridMap::toLeftGrid(cell);
                const Grid right = CommunityGridMap::toRightGrid(cell);
                if (left == target || right == target) {
                    partner = target;
                    return true;
                }
                for (const Grid& side : {rightFirst ? right : left, rightFirst ? left : right}) {
                    if (reference.isWalkable(side)) {
                        partner = side;
                        return true;
                    }
                }
                return false;
            };
            first = second = expectedFirst = expectedSecond = Grid(-7, -7);
            EXPECT_EQ(map.searchFreeAdjacentGridPair(start, target, first, second),
                      referencePair(start, besideTarget, expectedFirst, expectedSecond));
            EXPECT_EQ(describeCells({first, second}), describeCells({expectedFirst, expectedSecond}));
        }
    }
    // The floors are no trivial ones: many goals are reached over more than one step.
    EXPECT_GT(reached, FLOORS / 2);
}

} // namespace
