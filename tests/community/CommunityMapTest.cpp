/*
 * The community map is exercised inside a loaded town, from the statuses read out of the map files
 * to the texts that taps send to the host. A test loads the town through the fixture, taps cells
 * or nodes, and reads what was sent from a spy that is cleared first, so that earlier messages do
 * not count. Walking and the arrival of townsfolk need time, which the tests supply by driving
 * frames instead of waiting. The treasure count and the guide task live outside the map, so they
 * are set up and read directly.
 */
#include "CommunityTestScene.h"

#include "actors/CatManager.h"
#include "actors/CommunityMeStandStatus.h"
#include "actors/PersonManager.h"
#include "community/Community.h"
#include "community/CommunityGridMap.h"
#include "community/CommunityMap.h"
#include "community/Npc.h"
#include "community/NpcKinds.h"
#include "community/PropManager.h"
#include "rooms/GuideManager.h"
#include "support/FrameDriver.h"
#include "ui/Button.h"

#include <engine/ui/Button.h>

#include <engine/TMXTiledMap.h>
#include <engine/UserDefault.h>

#include <gtest/gtest.h>

namespace communitytest {
namespace {

class CommunityMapTest : public CommunityTestScene {
protected:
    // Gives null both when the town failed to load and when it has no map, so tests assert on the
    // result before using it.
    CommunityMap* loadMap() {
        loadTown();
        return mTown != nullptr ? mTown->getCommunityMap() : nullptr;
    }
};

TEST_F(CommunityMapTest, TheGridTakesItsStatusesAndNeighboursFromTheMapFiles) {
    CommunityMap* map = loadMap();
    ASSERT_NE(map, nullptr);
    const GridMap* grid = map->getGridMap();
    EXPECT_EQ(grid->getWidth(), 32);
    EXPECT_EQ(grid->getHeight(), 100);
    // Hand-picked cells of the real map files, at least one for each status. Moving a house, the
    // promenade or the beach in those files means choosing new cells here.
    const struct {
        const char* id;
        GridMap::Grid cell;
        GridMap::GridStatus status;
    } cases[] = {{"edge", {0, 40}, GridMap::BLOCKED},
                 {"door", {17, 39}, GridMap::FREE},
                 {"promenade", {10, 74}, CommunityGridMap::CANNOT_STOP},
                 {"beach", {10, 90}, CommunityGridMap::PROP_AREA},
                 {"lawn is no beach", {4, 77}, GridMap::FREE},
                 {"behind a house", {18, 31}, GridMap::BLOCKED}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(grid->getGridStatus(c.cell), c.status);
    }
    EXPECT_EQ(map->getClickAreaNameAtGrid({18, 35}), "loverHouse");
    EXPECT_EQ(map->getClickAreaNameAtGrid({17, 39}), "");
    // A walk across the town finds its way around the houses.
    EXPECT_FALSE(map->searchPath({17, 39}, {14, 84}).empty());
    // The cell is drawn at random, so a single draw could hit a free cell by luck. Two hundred
    // draws make a wrong choice likely to show, though they do not prove there is none.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(grid->getGridStatus(map->getRandomFreeGrid()), GridMap::FREE);
    }
}

TEST_F(CommunityMapTest, TapsOnClickAreasSendTheirTextsToTheHost) {
    CommunityMap* map = loadMap();
    ASSERT_NE(map, nullptr);
    // The pet battle case expects the request to adopt a pet, so the state has to be NONE before
    // the taps begin.
    mPets->mCatAdoption.mState = CatAdoption::NONE;
    // Fills slot 2 alone. The neighbour case needs its id 77, and the empty slot case needs a slot
    // that this list leaves out.
    EXPECT_EQ(
        request(R"({"OPERATION":"setNeighborInfo","NEIGHBORS":[{"SERIAL_NUM":"2","NEIGHBOR_ID":"77"}]})"),
        "handlePlatformMessage success");
    const struct {
        const char* id;
        GridMap::Grid cell;
        const char* module;
        const char* sent;
    } cases[] = {
        {"gift", {8, 45}, "seasideTown", R"({"OPERATION":"transition","TO_VIEW":"loveStore"})"},
        {"clothes", {11, 36}, "seasideTown", R"({"OPERATION":"transition","TO_VIEW":"cloakRoomMall"})"},
        {"neighbour", {27, 51}, "seasideTown", R"({"OPERATION":"showNeighborInfo","NEIGHBOR_ID":"77"})"},
        {"empty slot", {23, 43}, "seasideTown", nullptr},
        {"random visit", {26, 59}, "seasideTown", R"({"OPERATION":"randomVisitNeighbor"})"},
        {"pet battle without a pet", {12, 49}, "pet", R"({"OPERATION":"toAdoptPetView"})"},
        {"board", {6, 54}, "seasideTown", R"({"OPERATION":"transition","TO_VIEW":"activity"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Drops what loading and earlier taps sent, leaving this tap's messages to be compared.
        mSpy.clear();
        tapCell(c.cell.x, c.cell.y);
        const std::vector<std::string> sent = sentRequests(c.module);
        if (c.sent == nullptr) {
            EXPECT_TRUE(sentRequests("seasideTown").empty());
        } else {
            // The whole list is compared, so a tap that sends its text twice fails just as one
            // that sends nothing.
            EXPECT_EQ(sent, std::vector<std::string>{c.sent});
        }
    }
}

TEST_F(CommunityMapTest, OurHouseSendsOneTransitionAndABenchTapSeatsMe) {
    CommunityMap* map = loadMap();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getMeStatus(), nullptr);
    auto* standing = dynamic_cast<tivoro::CommunityMeStandStatus*>(map->getMeStatus());
    ASSERT_NE(standing, nullptr);
    tapCell(16, 54);
    // Leaves time for the walk to the bench. The tap is on (16, 54), but the seat taken is at (16,
    // 55), one row further down.
    stagetest::FrameDriver::seconds(20.0);
    EXPECT_TRUE(standing->mIsChairMode);
    EXPECT_EQ(standing->mChairGrid, (GridMap::Grid{16, 55}));

    mSpy.clear();
    tapCell(18, 34);
    // Other messages to the same module are allowed here; what matters is that tapping the house
    // does not ask for the change of view twice.
    std::vector<std::string> transitions;
    for (const std::string& text : sentRequests("seasideTown")) {
        if (text.find("transition") != std::string::npos) {
            transitions.push_back(text);
        }
    }
    EXPECT_EQ(transitions.size(), 1u);
}

TEST_F(CommunityMapTest, TheTreasureBoxShowsAtMostFiveTimesADayAndCountsItsPickUps) {
    CommunityMap* map = loadMap();
    ASSERT_NE(map, nullptr);
    // Starts one below the limit, so a single pick-up reaches it: the count goes from 4 to 5, and
    // the next refresh must show no box.
    engine::UserDefault::getInstance()->setIntegerForKey(CommunityMap::treasureCountKey(), 4);
    // Makes every draw 0, so whether a refresh brings a box no longer depends on chance.
    engine::Random::setSource([] { return 0L; });
    map->refreshTreasureBox(0.0f);
    engine::Node* box = map->getTileMap()->getChildByName(CommunityMap::TREASURE_BOX_NAME);
    ASSERT_NE(box, nullptr);
    // A refresh while a box is showing must keep that same node rather than add a second or swap
    // it.
    map->refreshTreasureBox(0.0f);
    EXPECT_EQ(map->getTileMap()->getChildByName(CommunityMap::TREASURE_BOX_NAME), box);
    mSpy.clear();
    // The tap goes to the child at index 1, which is made visible first; reordering the box's
    // children would break this test.
    box->getChildren().at(1)->setVisible(true);
    tapCentreOf(box->getChildren().at(1));
    EXPECT_EQ(sentRequests("seasideTown"),
              std::vector<std::string>{R"({"OPERATION":"pickupTreasure","TREASURE":"treasureBox"})"});
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey(CommunityMap::treasureCountKey()), 5);
    map->refreshTreasureBox(0.0f);
    EXPECT_EQ(map->getTileMap()->getChildByName(CommunityMap::TREASURE_BOX_NAME), nullptr);
    // A new day starts a new count.
    mClock.setLocal(2026, 6, 2, 9);
    map->refreshTreasureBox(0.0f);
    EXPECT_NE(map->getTileMap()->getChildByName(CommunityMap::TREASURE_BOX_NAME), nullptr);
}

TEST_F(CommunityMapTest, TheSevenTownsfolkComeAfterAMomentAndSpeakWhenTapped) {
    CommunityMap* map = loadMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->getNpcs().empty());
    // The map starts without townsfolk, so code that uses them right after loading has to cope
    // with an empty list.
    stagetest::FrameDriver::seconds(0.3);
    ASSERT_EQ(map->getNpcs().size(), 7u);
    auto* assistant = dynamic_cast<ClothesShopAssistant*>(map->getNpcs().front());
    ASSERT_NE(assistant, nullptr);
    EXPECT_FALSE(assistant->getWords().empty());
    assistant->getClickArea()->setVisible(true);
    // Tapping toggles the speech: the first tap shows the message, the second hides it again.
    tapCentreOf(assistant->getClickArea());
    EXPECT_TRUE(assistant->getMessageHolder()->isVisible());
    tapCentreOf(assistant->getClickArea());
    EXPECT_FALSE(assistant->getMessageHolder()->isVisible());
    // An unknown kind gives null instead of some default person, so callers must check.
    EXPECT_EQ(NpcFactory::create("dragon"), nullptr);
}

TEST_F(CommunityMapTest, TappingMeAndFlyingToChatEndOnlyTheGuideTaskShown) {
    TaskSubject& task = GuideManager::getInstance()->mTaskSubject;
    // Set before the map is loaded, because the map takes up the current task while loading, as
    // getCurTaskGuide shows.
    task.mTask = TaskSubject::CHAT_WITH_SPOUSE;
    CommunityMap* map = loadMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCurTaskGuide(), TaskSubject::CHAT_WITH_SPOUSE);
    map->personClickedCallback(mPersons->mMe);
    EXPECT_EQ(task.mTask, TaskSubject::CHAT_WITH_SPOUSE);
    map->handleTransitToChatMode();
    EXPECT_EQ(task.mTask, TaskSubject::DONE);

    task.mTask = TaskSubject::ACTION_HAPPY;
    // Tells the map about the new task. Without this call it would still hold the earlier one, and
    // the tap on mMe below would end nothing.
    task.notify();
    map->personClickedCallback(mPersons->mSpouse);
    EXPECT_EQ(task.mTask, TaskSubject::ACTION_HAPPY);
    map->personClickedCallback(mPersons->mMe);
    EXPECT_EQ(task.mTask, TaskSubject::DONE);
    // A task set since the map last looked is not the map's to end.
    task.mTask = TaskSubject::ACTION_HAPPY;
    map->personClickedCallback(mPersons->mMe);
    EXPECT_EQ(task.mTask, TaskSubject::ACTION_HAPPY);
}

} // namespace
} // namespace communitytest
