/*
 * Draws the collectable props of the town's beach and checks how many appear, where they lie and
 * how picking one up is counted. The chances come from a replaceable random source, while the
 * day's counts live in the user defaults under one date key and one count key for each prop name.
 * Tests steer a draw by setting both before createProps and read the counts back through the
 * manager or the store. A count belongs to the day of the clock, so moving the clock on starts it
 * again.
 */
#include "CommunityTestScene.h"

#include "community/Community.h"
#include "community/CommunityGridMap.h"
#include "community/CommunityMap.h"
#include "community/Crab.h"
#include "community/PropManager.h"
#include "support/FrameDriver.h"

#include <engine/TMXTiledMap.h>
#include <engine/UserDefault.h>
#include <engine/ui/Button.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace communitytest {
namespace {

// The demo list: sandcastle (0.8, 2 a visit, 3 a day), shell (0.6, 3, 5), seastar (0.5, 2, 4), crab (0.7, 1,
// 2).
class PropManagerTest : public CommunityTestScene {
protected:
    void SetUp() override {
        // The town has to be loaded first: the manager under test works on its tile map, grid map
        // and convertor.
        loadTown();
        ASSERT_NE(mTown, nullptr);
        CommunityMap* map = mTown->getCommunityMap();
        mProps = std::make_unique<PropManager>(map->getTileMap(), map->getGridMap(), map->getConvertor());
        for (const char* name : {"sandcastle", "shell", "seastar", "crab"}) {
            // Date and count are written together, so each test starts from a known day with
            // nothing picked up.
            store()->setStringForKey(std::string(PropManager::OCCUR_DATE_KEY) + name, "20260601");
            store()->setIntegerForKey(std::string(PropManager::OCCUR_COUNT_KEY) + name, 0);
        }
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    // A name without props has no entry at all, so an expected map leaves it out instead of giving
    // it 0.
    static std::map<std::string, int> countByName(const std::vector<engine::Node*>& props) {
        std::map<std::string, int> counts;
        for (const engine::Node* prop : props) {
            ++counts[prop->getName()];
        }
        return counts;
    }

    std::unique_ptr<PropManager> mProps;
};

TEST_F(PropManagerTest, EachVisitDrawsWithinTheVisitAndTheDayAllowances) {
    // In the second case two castles of three a day are gone, so one is left though a visit allows
    // two; both crabs of the day are gone, so none comes. In the third case the draw is too high
    // for every chance.
    const struct {
        const char* id;
        long draw;
        int castlesToday;
        int crabsToday;
        std::map<std::string, int> expected;
    } cases[] = {
        {"every draw hits", 0, 0, 0, {{"sandcastle", 2}, {"shell", 3}, {"seastar", 2}, {"crab", 1}}},
        {"the day's rest is less than a visit", 0, 2, 2, {{"sandcastle", 1}, {"shell", 3}, {"seastar", 2}}},
        {"every draw misses", 2147483647, 0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Shell and seastar keep the 0 from SetUp, since creating props counts nothing.
        store()->setIntegerForKey(std::string(PropManager::OCCUR_COUNT_KEY) + "sandcastle", c.castlesToday);
        store()->setIntegerForKey(std::string(PropManager::OCCUR_COUNT_KEY) + "crab", c.crabsToday);
        const long draw = c.draw;
        engine::Random::setSource([draw] { return draw; });
        const std::vector<engine::Node*> props = mProps->createProps();
        // The fixed draws cover createProps alone.
        engine::Random::setSource({});
        EXPECT_EQ(countByName(props), c.expected);
        for (engine::Node* prop : props) {
            const GridMap::Grid cell = mTown->getCommunityMap()->pointToGrid(prop->getPosition());
            EXPECT_EQ(mTown->getCommunityMap()->getGridMap()->getGridStatus(cell),
                      CommunityGridMap::PROP_AREA);
            // Taken off the map after its cell was checked, so the next case starts without it.
            prop->removeFromParent();
        }
    }
}

TEST_F(PropManagerTest, APickUpCountsOnceAndTellsTheHostAndANewDayStartsAgain) {
    engine::Random::setSource([] { return 0L; });
    const std::vector<engine::Node*> props = mProps->createProps();
    engine::Random::setSource({});
    auto* castle = dynamic_cast<engine::ui::Button*>(props.front());
    ASSERT_NE(castle, nullptr);
    ASSERT_EQ(castle->getName(), "sandcastle");
    Crab* crab = nullptr;
    // All lie on one cell: only the castle stays tappable.
    for (engine::Node* prop : props) {
        crab = crab != nullptr ? crab : dynamic_cast<Crab*>(prop);
        prop->setVisible(prop == castle);
    }
    // The props the map lists itself are hidden as well, so none of them can take the tap meant
    // for the castle.
    for (engine::Node* prop : mTown->getCommunityMap()->getProps()) {
        prop->setVisible(false);
    }
    // Shown but not picked up: nothing counted.
    EXPECT_EQ(mProps->getOccurCountTodayForPropName("sandcastle"), 0);
    // Forgets earlier messages, so the list below holds what the taps sent.
    mSpy.clear();
    tapCentreOf(castle);
    // The second tap comes before any frame is driven here, and must add neither a request nor a
    // count.
    tapCentreOf(castle);
    EXPECT_EQ(sentRequests("seasideTown"),
              std::vector<std::string>{R"({"OPERATION":"pickupTreasure","TREASURE":"sandcastle"})"});
    EXPECT_EQ(mProps->getOccurCountTodayForPropName("sandcastle"), 1);
    stagetest::FrameDriver::seconds(0.5);
    const auto& children = mTown->getCommunityMap()->getTileMap()->getChildren();
    // The pointer is only compared, not followed, because the castle may be gone by now.
    EXPECT_EQ(std::find(children.begin(), children.end(), castle), children.end());

    ASSERT_NE(crab, nullptr);
    // Asking the crab to face right changes nothing: it still reports left and keeps a positive
    // scale.
    crab->setFaceLeft(false);
    EXPECT_TRUE(crab->isFacingLeft());
    EXPECT_GT(crab->getScaleX(), 0.0f);

    mClock.setLocal(2026, 6, 2, 8);
    EXPECT_EQ(PropManager::getCurTime(), "20260602");
    // Yesterday's single pick-up no longer counts, though the test did not touch the stored
    // number.
    EXPECT_EQ(mProps->getOccurCountTodayForPropName("sandcastle"), 0);
    mProps->addOccurCountTodayForPropName("shell");
    EXPECT_EQ(store()->getIntegerForKey(std::string(PropManager::OCCUR_COUNT_KEY) + "shell"), 1);
}

TEST_F(PropManagerTest, RandomCellsOfAMissingStatusEndAtTheFallback) {
    const GridMap::Grid fallback(17, 39);
    // No cell has the status 7, so the search has to give up and return the fallback.
    EXPECT_EQ(mProps->getRandomFreeGrid(static_cast<GridMap::GridStatus>(7), fallback), fallback);
    // Without a map, grid or convertor the manager still answers, with the fallback and with no
    // props.
    PropManager empty(nullptr, nullptr, nullptr);
    EXPECT_EQ(empty.getRandomFreeGrid(GridMap::FREE, fallback), fallback);
    EXPECT_TRUE(empty.createProps().empty());
}

} // namespace
} // namespace communitytest
