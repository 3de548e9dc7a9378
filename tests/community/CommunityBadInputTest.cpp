#include "../rooms/RoomTestScene.h"

#include "community/Community.h"
#include "community/CommunityGridMap.h"
#include "community/CommunityMap.h"
#include "support/FrameDriver.h"

#include <engine/Scene.h>

#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace communitytest {
namespace {

// The town over an asset root that holds none of its files, or only those a test writes.
class CommunityBadInputTest : public roomstest::RoomTestScene {
protected:
    // The module on the scene after one frame; its map, null when none was built.
    CommunityMap* loadTown() {
        mTown = Community::create();
        if (mTown == nullptr) {
            return nullptr;
        }
        mScene->addChild(mTown);
        stagetest::FrameDriver::step();
        return mTown->getCommunityMap();
    }

    Community* mTown = nullptr;
};

TEST_F(CommunityBadInputTest, WithoutItsFilesTheTownStillAnswersAndTapsAndSwitchesChangeNothing) {
    CommunityMap* map = loadTown();
    ASSERT_NE(map, nullptr);
    Community* town = mTown;
    EXPECT_EQ(map->getGridMap()->getWidth(), 1);
    EXPECT_TRUE(map->searchPath(CommunityMap::gDoorGrid, {0, 0}).empty());
    map->handleClick({540, 960});
    map->handleScale({100, 100}, {300, 300}, 0.0f);
    map->handleSlip({50, 50});
    EXPECT_LE(map->handleTransitToChatMode(), CommunityMap::MAX_TRANSIT_SECONDS);
    // A tap while the camera flies to the couple does nothing.
    mSpy.clear();
    map->handleClick({540, 960});
    EXPECT_TRUE(mSpy.requests().empty());
    const char* const requests[] = {
        R"({"OPERATION":"setNeighborInfo","NEIGHBORS":[{"SERIAL_NUM":"99","NEIGHBOR_ID":"x"},7,null]})",
        R"({"OPERATION":"showActivityView","FILE_PATH":"/tmp/../etc/passwd","SHOW_CLICK_ME":"true"})",
        R"({"OPERATION":"setNewMessage","COMPONENT":"mailbox"})",
        R"({"OPERATION":"enterChatMode"})",
        R"({"OPERATION":"exitChatMode"})",
        R"({"OPERATION":"exitChatMode"})",
        R"({"OPERATION":"pickupTreasureBoxResult","IS_SUCC":"true"})",
    };
    for (const char* content : requests) {
        SCOPED_TRACE(content);
        rapidjson::Document json;
        json.Parse(content);
        EXPECT_EQ(town->handlePlatformMessage(static_cast<const rapidjson::Value&>(json)),
                  "handlePlatformMessage success");
    }
    stagetest::FrameDriver::seconds(15.0);
    EXPECT_NE(town->getCommunityMap(), nullptr);
    town->removeFromParent();
}

// A staggered map of 4 x 6 cells with no "cannotStop", "propArea" or "clickArea" layer, tiles past the
// last tile set (flip flags included), an object that climbs out of the picture folder, and a neighbour
// file whose steps are fractions, huge numbers, off the map or no pairs at all.
TEST_F(CommunityBadInputTest, AMapWithMissingLayersAndStrayTilesAndNeighboursStillBuilds) {
    mAssets.text("stage/default/community/communityMap.tmx",
                 R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.4" orientation="staggered" renderorder="right-down" width="4" height="6" tilewidth="64"
 tileheight="32" staggeraxis="y" staggerindex="odd">
 <tileset firstgid="1" name="logic" tilewidth="64" tileheight="32" tilecount="1" columns="1">
  <image source="logic.png" width="64" height="32"/>
 </tileset>
 <layer name="obstruction" width="4" height="6">
  <data encoding="csv">
1,0,0,0,
0,9999,0,0,
0,0,2147483649,0,
0,0,0,0,
0,0,0,0,
0,0,0,4000000000
</data>
 </layer>
 <objectgroup name="objBuilding">
  <object id="1" name="../../../etc/passwd" x="10" y="10" width="20" height="20"/>
  <object id="2" x="10" y="10" width="20" height="20"/>
 </objectgroup>
</map>
)");
    mAssets.picture("stage/default/community/logic.png", 64, 32, {200, 200, 200, 255});
    mAssets.text("stage/default/community/neighbor.json",
                 R"({"1_0":[[1.5,2],[1e300,1],[-5,3],[2,0],[99,99]],"2_0":[[1,0],[1,"x"],[3],7],"0_1":"x"})");
    CommunityMap* map = loadTown();
    ASSERT_NE(map, nullptr);
    Community* town = mTown;
    const GridMap* grid = map->getGridMap();
    ASSERT_EQ(grid->getWidth(), 4);
    ASSERT_EQ(grid->getHeight(), 6);
    // Any tile in the obstruction layer blocks its cell, whatever its id; the missing layers block nothing.
    EXPECT_EQ(grid->getGridStatus({0, 0}), GridMap::BLOCKED);
    EXPECT_EQ(grid->getGridStatus({1, 1}), GridMap::BLOCKED);
    EXPECT_EQ(grid->getGridStatus({3, 3}), GridMap::FREE);
    EXPECT_TRUE(map->getObstructions().empty());
    // Only the pairs of whole numbers are kept; the search skips those off the map.
    const auto* cells = static_cast<const CommunityGridMap*>(grid);
    EXPECT_EQ(cells->getNeighborOfGrid({1, 0}), (std::vector<GridMap::Grid>{{-5, 3}, {2, 0}, {99, 99}}));
    EXPECT_EQ(cells->getNeighborOfGrid({2, 0}), (std::vector<GridMap::Grid>{{1, 0}}));
    EXPECT_FALSE(map->searchPath({1, 0}, {2, 0}).empty());
    EXPECT_EQ(grid->getGridStatus(map->getRandomFreeGrid()), GridMap::FREE);
    for (float y : {0.0f, 500.0f, 1900.0f}) {
        map->handleClick({540.0f, y});
    }
    stagetest::FrameDriver::seconds(5.0);
    EXPECT_NE(town->getCommunityMap(), nullptr);
    town->removeFromParent();
}

} // namespace
} // namespace communitytest
