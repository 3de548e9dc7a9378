#include "../rooms/RoomTestScene.h"

#include "community/Community.h"
#include "community/CommunityMap.h"
#include "support/FrameDriver.h"

#include <engine/Scene.h>

#include <rapidjson/document.h>

#include <gtest/gtest.h>

namespace communitytest {
namespace {

// The town over an asset root that holds none of its files.
class CommunityBadInputTest : public roomstest::RoomTestScene {};

TEST_F(CommunityBadInputTest, WithoutItsFilesTheTownStillAnswersAndTapsAndSwitchesChangeNothing) {
    Community* town = Community::create();
    ASSERT_NE(town, nullptr);
    mScene->addChild(town);
    stagetest::FrameDriver::step();
    CommunityMap* map = town->getCommunityMap();
    ASSERT_NE(map, nullptr);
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

} // namespace
} // namespace communitytest
