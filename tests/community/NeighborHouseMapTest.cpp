/*
 * Checks a neighbour's map on its own, with no visit module around it: JSON requests go straight
 * to the map and the reason it returns is compared. Tests that need furniture write the item files
 * first, show the map, place the items by request and then tap or inspect them. What the map sends
 * out is read from the spy, which show clears, so later checks see only what followed. Walking and
 * cheering take time, so those tests run the frame driver before they look at the outcome.
 */
#include "NeighborTestScene.h"

#include "actors/Boy.h"
#include "actors/Cat.h"
#include "actors/FurnitureStatus.h"
#include "actors/Girl.h"
#include "actors/MeStandStatus.h"
#include "actors/PersonManager.h"
#include "community/NeighborRoofMap.h"
#include "house/Album.h"
#include "house/MapExclamation.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"
#include "ui/Button.h"
#include "ui/UiAssets.h"

#include <engine/FileUtils.h>
#include <engine/armature/Armature.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace communitytest {
namespace {

using Requests = std::vector<std::string>;

class NeighborHouseMapTest : public NeighborTestScene {
protected:
    void SetUp() override {
        NeighborTestScene::SetUp();
        mPersons->mMeScene = NeighborHouseMap::MODULE_NAME;
    }

    // The tapped item's picture centre on the screen.
    static engine::Vec2 tapPoint(const NeighborHouseMap* map, const std::string& tag) {
        // The ASSERT macros can't be used in a function that returns a value, so an absent item is
        // recorded as a failure and the default point is returned instead of following the null.
        const HouseObject* object = itemTagged(map, tag);
        EXPECT_NE(object, nullptr) << tag;
        return object == nullptr ? engine::Vec2() : screenPointOf(object);
    }

    // The mark is looked up by name among the direct children of the map layer, not deeper in the
    // tree.
    static bool hasExclamation(const NeighborHouseMap* map) {
        return map->getMapLayer()->getChildByName(MapExclamation::NODE_NAME) != nullptr;
    }

    static PersonStatus::Status myStatus(const NeighborHouseMap* map) {
        return map->getMeStatus() == nullptr ? PersonStatus::NONE : map->getMeStatus()->getStatus().status;
    }
};

// A request fails when a member it needs is absent or of the wrong type, while odd entries inside
// a well-formed array still leave it successful. Attributes for a component that the house doesn't
// hold, such as the vase here, are accepted too, but the roof turns down the diary and takes the
// weather. LEVEL arrives as text: "3" passes, while "0" and "high" both end in the same "LEVEL <=
// 0" answer. The map itself doesn't know setHasSupported; the visit module handles that operation.
TEST_F(NeighborHouseMapTest, RequestsAnswerTheirReasons) {
    const struct {
        const char* id;
        bool roof;
        const char* content;
        const char* reason;
    } cases[] = {
        {"attrs-missing", false, R"({"OPERATION":"setComponentAttrs","COMPONENT":"diary"})",
         "missing COMPONENT or ATTRS"},
        {"attrs-not-object", false, R"({"OPERATION":"setComponentAttrs","COMPONENT":"diary","ATTRS":"x"})",
         "missing COMPONENT or ATTRS"},
        {"attrs-other-component", false, R"({"OPERATION":"setComponentAttrs","COMPONENT":"vase","ATTRS":{}})",
         "handlePlatformMessage success"},
        {"roof-attrs-not-weather", true,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"diary","ATTRS":{}})", "setComponentAttrs failed"},
        {"roof-weather", true, R"({"OPERATION":"setComponentAttrs","COMPONENT":"weather","ATTRS":{}})",
         "handlePlatformMessage success"},
        {"dress-missing-girl", false, R"({"OPERATION":"dressFigure","BOY":[]})", "missing BOY or GIRL"},
        {"dress-hostile", false,
         R"({"OPERATION":"dressFigure","BOY":[{"SEX":"..","TYPE":"../../x","NAME":"/etc"},7],"GIRL":[{"SEX":1}]})",
         "handlePlatformMessage success"},
        {"species-missing", false, R"({"OPERATION":"setPetSpecies"})", "missing SPECIES"},
        {"species-other", false, R"({"OPERATION":"setPetSpecies","SPECIES":"fish"})",
         "handlePlatformMessage success"},
        {"pet-items-missing", false, R"({"OPERATION":"setPetUsingItems","ITEMS":{}})", "missing ITEMS"},
        {"level-missing", false, R"({"OPERATION":"setPetLevel"})", "missing LEVEL"},
        {"level-zero", false, R"({"OPERATION":"setPetLevel","LEVEL":"0"})", "LEVEL <= 0"},
        {"level-not-number", false, R"({"OPERATION":"setPetLevel","LEVEL":"high"})", "LEVEL <= 0"},
        {"level", false, R"({"OPERATION":"setPetLevel","LEVEL":"3"})", "handlePlatformMessage success"},
        {"neighbor-missing", false, R"({"OPERATION":"setNeighborId","NEIGHBOR_ID":7})",
         "missing NEIGHBOR_ID"},
        {"name-missing", false, R"({"OPERATION":"setName","WHO":"boy"})", "missing WHO or NAME"},
        {"house-items-missing", false, R"({"OPERATION":"setFurniture","ROOF_ITEMS":[]})",
         "missing HOUSE_ITEMS"},
        {"roof-items-missing", true, R"({"OPERATION":"setFurniture","HOUSE_ITEMS":[]})",
         "missing ROOF_ITEMS"},
        {"hostile-items", false,
         R"({"OPERATION":"setFurniture","HOUSE_ITEMS":[{"TAG":"a","ID":"..","TYPE":"../../etc","X":"1","Y":"1","Z":"-1"},{"TAG":"b"},3]})",
         "handlePlatformMessage success"},
        {"unknown", false, R"({"OPERATION":"setHasSupported"})", "invalid OPERATION: setHasSupported"},
        {"no-operation", false, R"({})", "invalid OPERATION: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The roof map derives from the house map, so both choices fit one pointer. Each case gets
        // a new map, so nothing set by an earlier request can change its answer.
        NeighborHouseMap* map = c.roof ? show<NeighborRoofMap>() : show<NeighborHouseMap>();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(request(map, c.content), c.reason);
        map->removeFromParent();
    }
}

// The pet is a Cat object whatever its species, so a dog is still read through getCat. The level
// is sent as text and comes back as a number.
TEST_F(NeighborHouseMapTest, TheNeighboursAndThePetAreDressedNamedAndLevelled) {
    NeighborHouseMap* map = show<NeighborHouseMap>();
    ASSERT_EQ(request(map, R"({"OPERATION":"setPetSpecies","SPECIES":"dog"})"),
              "handlePlatformMessage success");
    EXPECT_EQ(map->getCat()->getSpecies(), Cat::DOG);
    ASSERT_EQ(request(map, R"({"OPERATION":"setPetLevel","LEVEL":"4"})"), "handlePlatformMessage success");
    EXPECT_EQ(map->getCat()->getLevel(), 4);

    // Two names go to the same neighbour in turn, which is what lets the label count below tell
    // replacing from adding.
    for (const char* name : {"Ming", "Lei"}) {
        ASSERT_EQ(request(map, std::string(R"({"OPERATION":"setName","WHO":"boy","NAME":")") + name + "\"}"),
                  "handlePlatformMessage success");
    }
    ASSERT_EQ(request(map, R"({"OPERATION":"setName","WHO":"someone","NAME":"Hong"})"),
              "handlePlatformMessage success");
    // Counts the labels as well as reading the text: if the second name were added beside the
    // first, the loop would still end on "Lei" and a check of the text alone would pass.
    const auto labelOf = [](const Person* person) {
        int labels = 0;
        std::string text;
        for (engine::Node* child : person->getChildren()) {
            if (child->getName() == NeighborHouseMap::PERSON_NAME_NODE) {
                ++labels;
                text = static_cast<engine::ui::Text*>(child)->getString();
            }
        }
        EXPECT_EQ(labels, 1);
        return text;
    };
    // A second name replaces the first; any WHO but "boy" names the girl.
    EXPECT_EQ(labelOf(map->getBoy()), "Lei");
    EXPECT_EQ(labelOf(map->getGirl()), "Hong");
}

// The attributes arrive while the map has no album, so the map has to keep them and hand them over
// when setFurniture creates one.
TEST_F(NeighborHouseMapTest, FurnitureReplaysTheAttributesSetBeforeIt) {
    writeDefaultItem(HouseItem::DEFAULT_THEME_ID, "album", itemConfig("album", HouseItem::LAND_FLOOR, 1, 1));
    NeighborHouseMap* map = show<NeighborHouseMap>();
    const std::string picture = mAssets.picture("home.png", 30, 40, engine::Color4B(0, 0, 255, 255));
    ASSERT_EQ(
        request(map, R"({"OPERATION":"setComponentAttrs","COMPONENT":"album","ATTRS":{"homePicture":")" +
                         picture + R"("}})"),
        "handlePlatformMessage success");
    ASSERT_EQ(
        request(
            map,
            R"({"OPERATION":"setFurniture","HOUSE_ITEMS":[{"TAG":"a1","ID":"Tessaroc","TYPE":"album","X":"6","Y":"6","Z":"-1"}]})"),
        "handlePlatformMessage success");
    const HouseObject* album = itemTagged(map, "a1");
    ASSERT_NE(album, nullptr);
    // The component is the item's main sprite, and the cast gives null if the item was built as
    // some other kind of sprite.
    auto* component = dynamic_cast<HouseComponent::Album*>(album->getMainSprite());
    ASSERT_NE(component, nullptr);
    ASSERT_NE(component->getHomePicture(), nullptr);
    // The size identifies the picture: the 30 by 40 file written above is the one named in the
    // attributes.
    EXPECT_EQ(component->getHomePicture()->getContentSize(), engine::Size(30, 40));
    // Replayed, not stored twice.
    EXPECT_EQ(map->getComponentNames(), std::vector<std::string>{"album"});
}

// Each type has its own answer to a tap: the door reports its use and then asks for the town, the
// television only asks for its view, the vase shows the mark and sends nothing, and the blanket
// does neither.
TEST_F(NeighborHouseMapTest, ItemTapsLeadOutShowTheMarkOrSeatMe) {
    writeFurniture("door", 1, 1);
    writeFurniture("tv", 1, 1);
    // The television's screen is its picture: an opaque one, so that a tap hits it.
    mAssets.picture(tivoro::UiAssets::TRANSPARENT, 40, 30, engine::Color4B(90, 90, 90, 255));
    writeFurniture("vase", 1, 1);
    writeFurniture("blanket", 1, 1);
    const std::string door = R"(neighborHouse {"OPERATION":"transition","TO_VIEW":"seasideTown"})";
    const std::string useDoor =
        R"(statistic {"OPERATION":"statisticEvent","EVENT":"neighbourEvent_useDoor"})";
    const struct {
        const char* type;
        Requests sent;
        bool exclamation;
    } cases[] = {
        {"door", {useDoor, door}, false},
        {"tv", {R"(neighborHouse {"OPERATION":"transition","TO_VIEW":"tv"})"}, false},
        {"vase", {}, true},
        {"blanket", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        NeighborHouseMap* map = show<NeighborHouseMap>();
        ASSERT_EQ(request(map, furniture({{"it", c.type, 6, 6}})), "handlePlatformMessage success");
        // Drops whatever placing the furniture sent, because the comparison below is exact in both
        // content and order.
        mSpy.clear();
        map->handleClick(tapPoint(map, "it"));
        EXPECT_EQ(requests(), c.sent);
        EXPECT_EQ(hasExclamation(map), c.exclamation);
        map->removeFromParent();
    }
}

// Tapping furniture that can't be used still moves me, but to a free cell near it, since the cells
// under the vase are blocked.
TEST_F(NeighborHouseMapTest, ATapOnABlockedCellWalksMeToTheNearestFreeCell) {
    writeFurniture("vase", 2, 2);
    NeighborHouseMap* map = show<NeighborHouseMap>();
    ASSERT_EQ(request(map, furniture({{"v", "vase", 6, 6}})), "handlePlatformMessage success");
    EXPECT_EQ(map->getGridMap()->getGridStatus({6, 6}), GridMap::BLOCKED);
    // A point on a blocked cell gets one fixed z order.
    EXPECT_EQ(map->getSpriteZOrderAtGLPos(map->gridToPoint({6, 6})), NeighborHouseMap::BLOCKED_CELL_Z_ORDER);
    map->handleClick(tapPoint(map, "v"));
    // The walk advances with the frames; this leaves ample time to arrive and go back to standing.
    stagetest::FrameDriver::seconds(30);
    const GridMap::Grid reached = map->pointToGrid(map->getMe()->getPosition());
    EXPECT_EQ(map->getGridMap()->getGridStatus(reached), GridMap::FREE);
    // The distance is counted in steps along both axes: ending on (4, 7) gives 2 + 1 = 3 and
    // passes, while (4, 8) gives 2 + 2 = 4 and fails.
    EXPECT_LE(std::abs(reached.x - 6) + std::abs(reached.y - 6), 3);
    EXPECT_EQ(myStatus(map), PersonStatus::STAND);
}

// The chair is written with a single action point, so index 0 is its only seat and one person is
// enough to fill it.
TEST_F(NeighborHouseMapTest, AChairSeatsMeUntilAllItsPointsAreTaken) {
    writeFurniture("chair", 1, 1, {{20, 15}});
    NeighborHouseMap* map = show<NeighborHouseMap>();
    ASSERT_EQ(request(map, furniture({{"c", "chair", 4, 4}})), "handlePlatformMessage success");
    map->handleClick(tapPoint(map, "c"));
    // The status changes at the tap itself, before any frame has run; the seat is checked only
    // after the time to walk there.
    ASSERT_NE(dynamic_cast<tivoro::FurnitureStatus*>(map->getMeStatus()), nullptr);
    EXPECT_EQ(map->getMeStatus()->getStatus().status, PersonStatus::SHAKE_LEG_SIT);
    EXPECT_EQ(map->getMeStatus()->getStatus().tagLoc, "c");
    stagetest::FrameDriver::seconds(30);
    EXPECT_FALSE(map->isMeWalkable());
    EXPECT_TRUE(itemTagged(map, "c")->isActionPointIndexOccupy(0));
    EXPECT_NE(std::find(requests().begin(), requests().end(),
                        R"(statistic {"OPERATION":"statisticEvent","EVENT":"neighbourEvent_useChair"})"),
              requests().end());

    // A tap on the floor gets me up and frees the point.
    map->handleClick(map->getMapLayer()->convertToWorldSpace(map->gridToPoint({10, 10})));
    EXPECT_EQ(myStatus(map), PersonStatus::STAND);
    EXPECT_TRUE(map->isMeWalkable());
    EXPECT_FALSE(itemTagged(map, "c")->isActionPointIndexOccupy(0));

    // Every point taken: I keep standing.
    itemTagged(map, "c")->getOccupiedActionPointIndexes().push_back(0);
    map->handleClick(tapPoint(map, "c"));
    EXPECT_EQ(myStatus(map), PersonStatus::STAND);
    // The status object has to be the standing kind as well, which shows that the tap didn't leave
    // a furniture status behind.
    EXPECT_NE(dynamic_cast<tivoro::MeStandStatus*>(map->getMeStatus()), nullptr);
}

// Follows the offer from the random choice of a neighbour, through the tap, to the thanks. The
// first argument of setHasSupported says whether support was given and the second whether the map
// is still loading.
TEST_F(NeighborHouseMapTest, SupportIsOfferedOnOneNeighbourAndThanked) {
    mAssets.picture(std::string("stage/") + NeighborHouseMap::SUPPORT_BUTTON, 40, 20,
                    engine::Color4B(0, 200, 0, 255));
    NeighborHouseMap* map = show<NeighborHouseMap>();
    ASSERT_EQ(request(map, R"({"OPERATION":"setNeighborId","NEIGHBOR_ID":"n42"})"),
              "handlePlatformMessage success");
    const auto buttonOf = [](Person* person) {
        return dynamic_cast<tivoro::Button*>(person->getChildByName(NeighborHouseMap::SUPPORT_NODE_NAME));
    };
    // Draw 0 puts the button on the boy and draw 1 on the girl. The second pass also proves that
    // the earlier button is removed, as the boy had it a moment before.
    for (const long draw : {0L, 1L}) {
        SCOPED_TRACE(draw);
        setRandom(draw);
        map->setHasSupported(false, false, nullptr);
        EXPECT_EQ(buttonOf(map->getGirl()) != nullptr, draw == 1);
        EXPECT_EQ(buttonOf(map->getBoy()) != nullptr, draw == 0);
    }
    bool supported = false;
    map->setHasSupported(false, false, [&supported] { supported = true; });
    // The last draw of the loop, 1, is still in force, so the new button is on the girl again.
    tivoro::Button* button = buttonOf(map->getGirl());
    ASSERT_NE(button, nullptr);
    // Clears the spy so that the tap has to account for the single request expected below.
    mSpy.clear();
    // The middle of the button is half its content size, 20 and 10 for a button the size of the 40
    // by 20 picture, converted to the screen because the touch driver works there.
    engine::Vec2 centre = button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f));
    stagetest::TouchDriver::tap(centre.x, centre.y);
    EXPECT_TRUE(supported);
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(requests(), Requests{R"(neighborHouse {"OPERATION":"supportNeighbor","NEIGHBOR_ID":"n42"})"});

    // While loading, support only takes the button away.
    map->setHasSupported(true, true, nullptr);
    EXPECT_EQ(buttonOf(map->getGirl()), nullptr);
    // The boy keeps his status, so no thanks have started.
    EXPECT_NE(map->getBoyStatus(), nullptr);

    // Outside loading, support starts the thanks: both neighbours lose their status while they
    // cheer. By 2.1 seconds the girl's action is back to standing though her status is still
    // empty, and by 2.6 seconds (2.1 + 0.5) the boy has a standing status again. The two checks
    // therefore depend on this order and spacing.
    map->setHasSupported(true, false, nullptr);
    EXPECT_EQ(map->getBoyStatus(), nullptr);
    EXPECT_EQ(map->getGirlStatus(), nullptr);
    EXPECT_EQ(map->getBoy()->getAction(), Person::CHEER);
    stagetest::FrameDriver::seconds(2.1);
    EXPECT_EQ(map->getGirl()->getAction(), Person::STAND);
    EXPECT_EQ(map->getGirlStatus(), nullptr);
    stagetest::FrameDriver::seconds(0.5);
    ASSERT_NE(map->getBoyStatus(), nullptr);
    EXPECT_EQ(map->getBoyStatus()->getStatus().status, PersonStatus::STAND);
}

// Here the album is already in place when the photo is made, the reverse of the replay test above.
// Empty BOY and GIRL lists are enough to have the photo taken.
TEST_F(NeighborHouseMapTest, TheGroupPhotoReachesTheAlbumOnceWritten) {
    writeDefaultItem(HouseItem::DEFAULT_THEME_ID, "album", itemConfig("album", HouseItem::LAND_FLOOR, 1, 1));
    NeighborHouseMap* map = show<NeighborHouseMap>();
    ASSERT_EQ(
        request(
            map,
            R"({"OPERATION":"setFurniture","HOUSE_ITEMS":[{"TAG":"a1","ID":"Tessaroc","TYPE":"album","X":"6","Y":"6","Z":"-1"}]})"),
        "handlePlatformMessage success");
    ASSERT_EQ(request(map, R"({"OPERATION":"dressFigure","BOY":[],"GIRL":[]})"),
              "handlePlatformMessage success");
    const std::string path =
        engine::FileUtils::getInstance()->getWritablePath() + NeighborHouseMap::PHOTO_FILE;
    EXPECT_EQ(map->getPhotoPath(), path);
    // No frame is run after the request, so the file has to be written and passed to the album by
    // the time dressFigure returns.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(path));
    auto* album = dynamic_cast<HouseComponent::Album*>(itemTagged(map, "a1")->getMainSprite());
    ASSERT_NE(album, nullptr);
    ASSERT_NE(album->getHomePicture(), nullptr);
    // The album shows the photo itself, recognised by its size of 500 by 500.
    EXPECT_EQ(album->getHomePicture()->getContentSize(), engine::Size(500, 500));
}

TEST_F(NeighborHouseMapTest, TappingANeighbourAsksForTheNeighboursInfo) {
    NeighborHouseMap* map = show<NeighborHouseMap>();
    ASSERT_EQ(request(map, R"({"OPERATION":"setNeighborId","NEIGHBOR_ID":"n7"})"),
              "handlePlatformMessage success");
    // The callback is called directly instead of through a touch. Both neighbours must send the
    // same request, carrying the id set above, and the spy is cleared for each so that one can't
    // pass on the other's message.
    for (Person* neighbor : {map->getBoy(), map->getGirl()}) {
        mSpy.clear();
        ASSERT_TRUE(neighbor->mClickCallback);
        neighbor->mClickCallback(neighbor);
        EXPECT_EQ(requests(),
                  Requests{R"(neighborHouse {"OPERATION":"showNeighborInfo","NEIGHBOR_ID":"n7"})"});
    }
}

} // namespace
} // namespace communitytest
