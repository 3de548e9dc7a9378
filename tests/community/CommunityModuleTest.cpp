/*
 * The town module is driven as its host drives it: JSON texts go in through request, and the tests
 * check the reply and the nodes that result. Map, chat and tour take each other's place, so
 * getCommunityMap gives null during the other two, and a pointer fetched before a switch must not
 * be used after it. Neighbour lists, counters and the treasure setting can arrive while there is
 * no map, and the map built later has to show them. Malformed or oversized input should be cut
 * down or replaced by defaults, not stop the module.
 */
#include "CommunityTestScene.h"

#include "community/Community.h"
#include "community/CommunityChat.h"
#include "community/CommunityGuide.h"
#include "community/CommunityMap.h"
#include "rooms/GuideManager.h"
#include "support/FrameDriver.h"

#include <engine/Label.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

namespace communitytest {
namespace {

// Says that the operation was handled, not that its content was usable: a picture that is refused
// or a NEIGHBORS value of the wrong type gets this reply too. Tests therefore look at the nodes as
// well.
constexpr const char* SUCCESS = "handlePlatformMessage success";

// Three neighbours in slots 1, 2 and 10; the second with an estate id that climbs out of its folder.
constexpr const char* NEIGHBORS = R"({"OPERATION":"setNeighborInfo","NEIGHBORS":[
  {"SERIAL_NUM":"1","NEIGHBOR_ID":"501","ESTATES":[{"TYPE":"house","ID":"houseYellow"}],
   "BOY":{"SCENE":"seasideTown","NAME":"Lei","FIGURES":[]},"GIRL":{"SCENE":"house","NAME":"Mei","FIGURES":[]}},
  {"SERIAL_NUM":"2","NEIGHBOR_ID":"502","ESTATES":[{"TYPE":"house","ID":"../../etc"}],"BOY":{},"GIRL":{}},
  {"SERIAL_NUM":"10","NEIGHBOR_ID":"510","BOY":{"NAME":7},"GIRL":"none"}]})";

class CommunityModuleTest : public CommunityTestScene {};

TEST_F(CommunityModuleTest, MapModeHasTheButtonsAndTheCountersFollowTheNumbers) {
    ASSERT_NE(loadTown(), nullptr);
    ASSERT_NE(mTown->getCommunityMap(), nullptr);
    for (const char* name : {Community::MENU_BUTTON, Community::BALLOON, Community::CHAT_BUTTON}) {
        EXPECT_NE(mTown->getChildByName(name), nullptr) << name;
    }
    const struct {
        const char* id;
        const char* num;
        bool shown;
        bool digit;
    } cases[] = {{"none", "0", false, false}, {"three", "3", true, true}, {"many", "4", true, false}};
    // The counter has three forms: "0" hides it, "3" still shows a digit, and "4" is already too
    // many and shows something other than a label. The number travels as a JSON string.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(request(std::string(R"({"OPERATION":"setNewMessage","COMPONENT":"chat","NUM":")") + c.num +
                          "\"}"),
                  SUCCESS);
        engine::Node* holder =
            mTown->getChildByName(Community::CHAT_BUTTON)->getChildByName(Community::CHAT_MESSAGE_NUM);
        EXPECT_EQ(holder->isVisible(), c.shown);
        // The children are inspected just for visible counters, since a hidden one need not have
        // any.
        if (c.shown) {
            const engine::Node* dot = holder->getChildren().at(0);
            EXPECT_EQ(dynamic_cast<const engine::Label*>(dot->getChildren().at(0)) != nullptr, c.digit);
        }
    }
    EXPECT_EQ(request(R"({"OPERATION":"setComponentAttrs","COMPONENT":"menu_button","ATTRS":{}})"),
              "invalid COMPONENT: menu_button");
    EXPECT_EQ(request(R"({"OPERATION":"setComponentAttrs"})"), "missing COMPONENT or ATTRS");
    EXPECT_EQ(request(R"({"OPERATION":"dance"})"), "invalid OPERATION: dance");
}

TEST_F(CommunityModuleTest, ChatModeInAndOutReplaysTheRecordAndIgnoresRepeatedSwitches) {
    ASSERT_NE(loadTown(), nullptr);
    mTown->getCommunityMap()->setMapScale(2.0f);
    // Read back rather than taken as 2, so the comparisons after each switch hold even if the map
    // limits the scale it is given.
    const float scale = mTown->getCommunityMap()->getMapScale();
    EXPECT_EQ(request(R"({"OPERATION":"setTreasureBoxActivity","HAS_ACTIVITY":"true"})"), SUCCESS);
    EXPECT_EQ(request(R"({"OPERATION":"enterChatMode"})"), SUCCESS);
    ASSERT_NE(mTown->getCommunityChat(), nullptr);
    CommunityChat* chat = mTown->getCommunityChat();
    // Entering twice must leave the running chat alone. The pointer kept above shows that it is
    // the same object, not a new one built in its place.
    EXPECT_EQ(request(R"({"OPERATION":"enterChatMode"})"), SUCCESS);
    EXPECT_EQ(mTown->getCommunityChat(), chat);
    EXPECT_EQ(mTown->getCommunityMap(), nullptr);
    EXPECT_FLOAT_EQ(chat->getMapScale(), scale);

    // The mailbox needs the map; the counters do not and come back with it.
    EXPECT_EQ(request(R"({"OPERATION":"setNewMessage","COMPONENT":"mailbox","NUM":"2"})"),
              "mCommunityMap == nullptr");
    // Sent while no map exists. The dot under the menu button is looked for after the return,
    // where it must be visible.
    EXPECT_EQ(request(R"({"OPERATION":"setNewMessage","COMPONENT":"menu","NUM":"1"})"), SUCCESS);
    EXPECT_EQ(request(R"({"OPERATION":"setTreasureBoxActivity","HAS_ACTIVITY":"true"})"), SUCCESS);
    EXPECT_EQ(
        request(R"({"OPERATION":"setComponentAttrs","COMPONENT":"balloon","ATTRS":{"status":"normal"}})"),
        "invalid COMPONENT: balloon");
    EXPECT_EQ(request(NEIGHBORS), SUCCESS);
    EXPECT_EQ(mTown->getNeighbors().size(), 3u);

    EXPECT_EQ(request(R"({"OPERATION":"exitChatMode"})"), SUCCESS);
    EXPECT_EQ(request(R"({"OPERATION":"exitChatMode"})"), SUCCESS);
    // Fetched again because the map from before the chat is gone; this is a new one that must have
    // received the scale, the treasure setting and the neighbours.
    CommunityMap* map = mTown->getCommunityMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(mTown->getCommunityChat(), nullptr);
    EXPECT_FLOAT_EQ(map->getMapScale(), scale);
    EXPECT_TRUE(map->isTreasureBoxEnabled());
    const engine::Node* menuDot =
        mTown->getChildByName(Community::MENU_BUTTON)->getChildByName(Community::MENU_MESSAGE_NUM);
    ASSERT_NE(menuDot, nullptr);
    EXPECT_TRUE(menuDot->isVisible());
    EXPECT_TRUE(mTown->getChildByName(Community::BALLOON)->isVisible());
    // The list sent during chat reached the rebuilt map.
    EXPECT_EQ(map->getEstateSlots()->getNeighborId(1), 501);
    EXPECT_EQ(map->getEstateSlots()->getNeighborId(10), 510);
    EXPECT_FALSE(map->getEstateSlots()->hasNeighbor(3));
}

TEST_F(CommunityModuleTest, NeighbourListsAreBoundedAndHostilePartsFallBackToTheDefaults) {
    ASSERT_NE(loadTown(), nullptr);
    // Builds 14 entries with slots 1 to 14 and ids 900 to 913. The list is cut at MAX_NEIGHBORS,
    // not refused, so the loop count has to stay above that bound for the cut to be tested.
    std::string many = R"({"OPERATION":"setNeighborInfo","NEIGHBORS":[)";
    for (int i = 0; i < 14; ++i) {
        // The comma goes before each entry but the first, as JSON allows none after the last.
        many += i == 0 ? "" : ",";
        many += R"({"SERIAL_NUM":")" + std::to_string(i + 1) + R"(","NEIGHBOR_ID":")" +
                std::to_string(900 + i) + "\"}";
    }
    many += "]}";
    EXPECT_EQ(request(many), SUCCESS);
    EXPECT_EQ(mTown->getNeighbors().size(), CommunityNeighborInfo::MAX_NEIGHBORS);
    EXPECT_EQ(request(NEIGHBORS), SUCCESS);
    const CommunityEstateSlots* slots = mTown->getCommunityMap()->getEstateSlots();
    // A slot not in the new list is emptied; the climbing id is drawn as the slot's default.
    EXPECT_FALSE(slots->hasNeighbor(5));
    ASSERT_NE(slots->getHouse(2), nullptr);
    // A width above 10 shows that a real house picture was drawn for slot 2, not an empty node,
    // although its estate id could not be used.
    EXPECT_GT(slots->getHouse(2)->getContentSize().width, 10.0f);
    // Text where an array belongs counts as an empty list: it succeeds and clears the three
    // neighbours sent just before.
    EXPECT_EQ(request(R"({"OPERATION":"setNeighborInfo","NEIGHBORS":"x"})"), SUCCESS);
    EXPECT_TRUE(mTown->getNeighbors().empty());
}

TEST_F(CommunityModuleTest, ThePrizeLayerSplitsItsTextAtTheFirstLineFeed) {
    ASSERT_NE(loadTown(), nullptr);
    // In the raw string \n is a backslash and a letter, which the JSON reader turns into a line
    // feed; the expected strings hold real line feeds. Splitting happens once, so the second part
    // keeps its own feed: "for you\nand more".
    const struct {
        const char* id;
        const char* text;
        const char* first;
        const char* second;
    } cases[] = {{"two lines", R"(A shell\nfor you\nand more)", "A shell", "for you\nand more"},
                 {"one line", "A shell", "A shell", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(
            request(
                std::string(
                    R"({"OPERATION":"pickupTreasureBoxResult","IS_SUCC":"true","ABS_PATH":"/../x.png","TEXT":")") +
                c.text + "\"}"),
            SUCCESS);
        engine::Node* layer = mTown->getChildByName(Community::PRIZE_LAYER_NAME);
        ASSERT_NE(layer, nullptr);
        // Collects the labels in child order. There must be exactly two even for a one-line text,
        // the second being empty, and a label left over from the previous case would show up as an
        // extra entry.
        std::vector<std::string> texts;
        for (engine::Node* child : layer->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child)) {
                texts.push_back(label->getString());
            }
        }
        EXPECT_EQ(texts, (std::vector<std::string>{c.first, c.second}));
    }
    EXPECT_EQ(request(R"({"OPERATION":"pickupTreasureBoxResult","IS_SUCC":"false"})"), SUCCESS);
}

TEST_F(CommunityModuleTest, TheTourComesFirstAtItsProgressAndRefusesChatUntilItEnds) {
    // Has to be set before the town loads, because that is when the tour is put up in place of the
    // map.
    GuideManager::getInstance()->mProgressSubject.mProgress = static_cast<ProgressSubject::Progress>(16);
    ASSERT_NE(loadTown(), nullptr);
    EXPECT_EQ(mTown->getCommunityMap(), nullptr);
    ASSERT_NE(mTown->getCommunityGuide(), nullptr);
    EXPECT_EQ(request(R"({"OPERATION":"enterChatMode"})"), Community::TOUR_RUNNING);
    EXPECT_EQ(request(R"({"OPERATION":"showGuideView","USER_TYPE":"old"})"), "mCommunityMap == nullptr");
    // The list is accepted during the tour although there is no map to draw it; slot 1 of the
    // later map must hold 501.
    EXPECT_EQ(request(NEIGHBORS), SUCCESS);
    // One call per page, the last of which moves past the final page and so ends the tour.
    for (int page = 0; page < CommunityGuide::PAGE_COUNT; ++page) {
        mTown->getCommunityGuide()->nextPage();
    }
    // The change from tour to map is checked after a frame has run, not straight after the last
    // nextPage.
    stagetest::FrameDriver::step();
    EXPECT_EQ(mTown->getCommunityGuide(), nullptr);
    ASSERT_NE(mTown->getCommunityMap(), nullptr);
    EXPECT_EQ(mTown->getCommunityMap()->getEstateSlots()->getNeighborId(1), 501);
}

TEST_F(CommunityModuleTest, TheBoardShowsOnlyReadablePicturesAndTheLastOneComesBackAfterChat) {
    ASSERT_NE(loadTown(), nullptr);
    const std::string small = mAssets.picture("host/ad.png", 40, 30, {250, 120, 40, 255});
    // One pixel over the limit in width and just 2 high, so the width is the reason for refusing
    // it.
    const std::string wide =
        mAssets.picture("host/wide.png", CommunityMap::MAX_PICTURE_SIDE + 1, 2, {250, 120, 40, 255});
    // Leads to the same existing picture as small, so a refusal can come from the "./" in the path
    // and not from a missing file.
    const std::string notNormalised = mAssets.path("host/./ad.png");
    // Looks up the map anew on each call, which lets it work after chat has replaced the map. Null
    // means that the board carries no picture.
    const auto board = [this]() -> engine::Node* {
        for (Obstruction* obstruction : mTown->getCommunityMap()->getObstructions()) {
            if (obstruction->getName() == CommunityMap::ACTIVITY_BOARD) {
                return obstruction->getChildByName(CommunityMap::ACTIVITY_NAME);
            }
        }
        return nullptr;
    };
    const auto show = [this](const std::string& path) {
        return request(R"({"OPERATION":"showActivityView","SHOW_CLICK_ME":"true","FILE_PATH":")" + path +
                       "\"}");
    };
    // The order matters: two accepted pictures come before the refused ones, so "not normalised"
    // also shows that a refused path takes the former picture down. The climbing path leads back
    // to the same asset as the accepted name and is still refused.
    const struct {
        const char* id;
        std::string path;
        bool shown;
    } cases[] = {{"absolute", small, true},
                 {"asset name", "stage/default/community/pic/treasure_box.png", true},
                 {"not normalised", notNormalised, false},
                 {"climbing", "stage/default/../default/community/pic/treasure_box.png", false},
                 {"too wide", wide, false},
                 {"missing", mAssets.path("host/none.png"), false},
                 {"empty", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(show(c.path), SUCCESS);
        EXPECT_EQ(board() != nullptr, c.shown);
    }
    // Of two pictures the later one is shown again when the map comes back from chat.
    EXPECT_EQ(show(small), SUCCESS);
    EXPECT_EQ(show("stage/default/community/pic/treasure_box.png"), SUCCESS);
    EXPECT_EQ(request(R"({"OPERATION":"enterChatMode"})"), SUCCESS);
    EXPECT_EQ(request(R"({"OPERATION":"exitChatMode"})"), SUCCESS);
    ASSERT_NE(board(), nullptr);
    ASSERT_FALSE(board()->getChildren().empty());
    // The first picture was made 40 wide, so a width of 90 tells that the later one came back.
    EXPECT_FLOAT_EQ(board()->getChildren().at(0)->getContentSize().width, 90.0f);
}

} // namespace
} // namespace communitytest
