/*
 * Checks the live roof map: daily props, seats on a swing, menus, weather, zoom, handrail and
 * guide arrows. A test prepares the layout, statuses, stored counters and random roll, builds the
 * map with createRoof, then taps it or notifies a subject and compares the requests sent, the
 * nodes shown and the values stored. A tap only asks for a new status; the avatar changes when the
 * test sets that status and announces it. The key-value store, the clock and the guide manager's
 * task are shared state, so each test or case sets the values it depends on before using them.
 */
#include "LiveMapTestScene.h"

#include "actors/BaseCatStatus.h"
#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/FurnitureStatus.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "house/MapExclamation.h"
#include "house/PetNestMenu.h"
#include "rooms/BalconyPropManager.h"
#include "rooms/GuideManager.h"
#include "rooms/components/BalconyWeather.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"

#include <engine/UserDefault.h>
#include <engine/ui/Button.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace housetest {
namespace {

using engine::Vec2;
using Requests = std::vector<std::string>;

// Requests are compared as whole strings, so the order of the keys here has to match what the map
// sends, and the index is quoted as text.
std::string myStatusRequest(PersonStatus::Status status, const std::string& tag, int index) {
    return R"(person {"OPERATION":"setPersonStatus","WHO":"me","STATUS":")" +
           PersonStatus::parseStatusToProtocolName(status) + R"(","TAG_LOC":")" + tag +
           R"(","ACTION_POINT_INDEX":")" + std::to_string(index) + R"("})";
}

// The roof garden with a swing of two seats and the pet's nest; the prop rolls never succeed unless a
// test says otherwise.
class RoofMainMapTest : public LiveMapTestScene {
protected:
    // The date as year, month and day in one number, matching the clock at 17 May 2024. Adding or
    // subtracting 1 gives a real neighbouring day only because the 17th is not at a month's end.
    static constexpr int32_t TODAY = 20240517;

    void SetUp() override {
        LiveMapTestScene::SetUp();
        // A roll of 99 yields neither prop, which keeps stray buttons away from the tests that tap
        // the floor.
        setRandom(99);
        // The swing's seats are at x = 8 and x = 32 in its sprite's coordinates, index 0 and 1.
        // Tests that tap at x = 30 rely on seat 1 being the nearer one.
        writeFurniture("swing", 2, 1, {{8, 15}, {32, 15}});
        writeFurniture("petNest", 1, 1, {{20, 15}});
        setRoofLayout({item("swing1", "swing", 2, 2), item("nest1", "petNest", 5, 5)});
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    // The prop buttons showing the picture.
    static std::vector<engine::ui::Button*> props(const TestRoofMainMap* map, const std::string& picture) {
        std::vector<engine::ui::Button*> found;
        // Only direct children of the map layer are looked at, and the picture name has to match
        // exactly.
        for (engine::Node* child : map->getMapLayer()->getChildren()) {
            auto* button = dynamic_cast<engine::ui::Button*>(child);
            if (button != nullptr && button->getNormalFile() == picture) {
                found.push_back(button);
            }
        }
        return found;
    }

    // Taps the button where it is on screen, with the actors out of the way.
    void tapProp(engine::ui::Button* button) {
        // The actors stay hidden afterwards, so a test that needs them visible has to show them
        // again. All three must exist, which means calling this after the map is created.
        for (engine::Node* actor :
             {static_cast<engine::Node*>(mPersons->mMe), static_cast<engine::Node*>(mPersons->mSpouse),
              static_cast<engine::Node*>(mPets->getCat())}) {
            actor->setVisible(false);
        }
        const engine::Size size = button->getContentSize();
        // The centre is converted to world coordinates because the map layer may be scaled and
        // moved, while the touch is given in screen terms.
        const Vec2 point = button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
        stagetest::TouchDriver::tap(point.x, point.y);
    }

    // The local point is measured in the main sprite's own space, the same space in which the
    // seats are written.
    static Vec2 worldOf(const HouseObject* object, const Vec2& local) {
        return object->getMainSprite()->convertToWorldSpace(local);
    }
};

TEST_F(RoofMainMapTest, DailyPropsFollowTheRollAndTheBudgetSharedWithTheBalcony) {
    const std::string& petKey = BalconyPropManager::LAST_PET_SHIT_DAY;
    const std::string& petCount = BalconyPropManager::PET_SHIT_COUNT_TODAY;
    const std::string& leavesKey = BalconyPropManager::LAST_FALLEN_LEAVES_DAY;
    const std::string& leavesCount = BalconyPropManager::FALLEN_LEAVES_COUNT_TODAY;
    // A day of -1 means nothing was stored. A roll of 10 brings both props, 40 only the leaves and
    // 99 neither. A count matters only if its day is today: one mess picked still allows another,
    // two do not, and eight picked leaves end theirs. The whole date is compared, so 20240417 is
    // not today; yet a bare 17 is taken as today and a bare 16 is not, as the last case shows.
    const struct {
        const char* id;
        long roll;
        int32_t petDay;
        int32_t petPicked;
        int32_t leavesDay;
        int32_t leavesPicked;
        bool pet;
        bool leaves;
    } cases[] = {
        {"both-roll", 10, -1, 0, -1, 0, true, true},
        {"only-the-leaves-roll", 40, -1, 0, -1, 0, false, true},
        {"neither-rolls", 99, -1, 0, -1, 0, false, false},
        {"mess-picked-twice-today", 10, TODAY, 2, -1, 0, false, true},
        {"mess-picked-once-today", 10, TODAY, 1, -1, 0, true, true},
        {"leaves-picked-eight-times-today", 10, -1, 0, TODAY, 8, true, false},
        {"yesterdays-count-is-spent", 10, TODAY - 1, 2, TODAY - 1, 8, true, true},
        {"same-day-of-last-month", 10, TODAY - 100, 2, -1, 0, true, true},
        {"day-of-the-month-stored-alone", 10, 17, 2, 16, 8, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The counters and the roll are set before createRoof, because the props are already
        // placed when it returns.
        store()->setIntegerForKey(petKey, c.petDay);
        store()->setIntegerForKey(petCount, c.petPicked);
        store()->setIntegerForKey(leavesKey, c.leavesDay);
        store()->setIntegerForKey(leavesCount, c.leavesPicked);
        setRandom(c.roll);
        TestRoofMainMap* map = createRoof();
        ASSERT_NE(map, nullptr);
        const std::vector<engine::ui::Button*> mess = props(map, BalconyPropManager::PET_SHIT_PICTURE);
        const std::vector<engine::ui::Button*> leaves = props(map, BalconyPropManager::FALLEN_LEAVES_PICTURE);
        EXPECT_EQ(mess.size(), c.pet ? 1u : 0u);
        EXPECT_EQ(leaves.size(), c.leaves ? 1u : 0u);
        if (!mess.empty()) {
            EXPECT_FLOAT_EQ(mess.front()->getScale(), RoofMainMap::PET_SHIT_SCALE);
            // The mess lies on a cell that stays free, so it does not block walking, and it is
            // sorted in depth by its position like the sprites around it.
            EXPECT_EQ(map->getGridMap()->getGridStatus(map->pointToGrid(mess.front()->getPosition())),
                      GridMap::FREE);
            EXPECT_EQ(mess.front()->getLocalZOrder(),
                      map->getSpriteZOrderAtGLPos(mess.front()->getPosition()));
        }
        if (!leaves.empty()) {
            EXPECT_FLOAT_EQ(leaves.front()->getScale(), RoofMainMap::FALLEN_LEAVES_SCALE);
        }
        // Chat mode and a new layout roll nothing again.
        map->enterChatMode();
        map->exitChatMode();
        // Announces a changed roof layout; the number of messes must be the same as before,
        // whether that was one or none.
        mPersons->mRoofObjectSubject.notify();
        EXPECT_EQ(props(map, BalconyPropManager::PET_SHIT_PICTURE).size(), mess.size());
        // Each case starts from a new map. The buttons collected above belong to this one and must
        // not be used after this line.
        map->removeFromParent();
    }
}

// A pick on the stored day adds one, and a pick on any other day starts again at 1. Yesterday's
// count of 2 thus becomes 1 and not 3.
TEST_F(RoofMainMapTest, APickedPropIsCountedForTheDayAndReported) {
    const struct {
        const char* id;
        int32_t storedDay;
        int32_t storedCount;
        int64_t laterMillis;
        int32_t day;
        int32_t count;
    } cases[] = {
        {"first-today", -1, 0, 0, TODAY, 1},
        {"second-today", TODAY, 1, 0, TODAY, 2},
        {"yesterdays-count-starts-again", TODAY - 1, 2, 0, TODAY, 1},
        {"picked-after-midnight", TODAY, 1, 15LL * 3600 * 1000, TODAY + 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The clock is reset for each case because the last one moves it forward. From 10:00,
        // fifteen hours lead to 01:00 the next day.
        mClock.setLocal(2024, 5, 17, 10, 0, 0);
        store()->setIntegerForKey(BalconyPropManager::LAST_PET_SHIT_DAY, c.storedDay);
        store()->setIntegerForKey(BalconyPropManager::PET_SHIT_COUNT_TODAY, c.storedCount);
        // The leaves would lie on the same cell: their budget is spent.
        store()->setIntegerForKey(BalconyPropManager::LAST_FALLEN_LEAVES_DAY, TODAY);
        store()->setIntegerForKey(BalconyPropManager::FALLEN_LEAVES_COUNT_TODAY, 8);
        setRandom(10);
        TestRoofMainMap* map = createRoof();
        std::vector<engine::ui::Button*> mess = props(map, BalconyPropManager::PET_SHIT_PICTURE);
        ASSERT_EQ(mess.size(), 1u);
        // Time passes between the placing of the prop and the tap, which shows that the day is
        // taken at the pick and not when the map was built.
        mClock.advance(c.laterMillis);
        // Drops what was sent while the map was built, so that the comparison sees only the tap's
        // request.
        mSpy.clear();
        tapProp(mess.front());
        EXPECT_EQ(requests(), Requests{R"(roof {"OPERATION":"pickupTreasure","TREASURE":"petShit"})"});
        EXPECT_EQ(store()->getIntegerForKey(BalconyPropManager::LAST_PET_SHIT_DAY, 0), c.day);
        EXPECT_EQ(store()->getIntegerForKey(BalconyPropManager::PET_SHIT_COUNT_TODAY, 0), c.count);
        EXPECT_TRUE(props(map, BalconyPropManager::PET_SHIT_PICTURE).empty());
        map->removeFromParent();
    }
}

TEST_F(RoofMainMapTest, ASwingTapAsksForMySeatAtOnce) {
    TestRoofMainMap* map = createRoof();
    HouseObject* swing = map->findObjectByTag("swing1");
    ASSERT_NE(swing, nullptr);
    mSpy.clear();
    // The tap at x = 30 is next to seat 1 at x = 32, so index 1 is requested, and no object menu
    // comes first.
    map->handleClick(worldOf(swing, Vec2(30, 15)));
    EXPECT_EQ(requests(), Requests{myStatusRequest(PersonStatus::SHAKE_LEG_SIT, "swing1", 1)});
    EXPECT_EQ(map->getObjectMenu(), nullptr);

    // The getter returns a reference to the swing's own set, so this assignment marks both seats
    // as taken without seating anyone.
    swing->getOccupiedActionPointIndexes() = {0, 1};
    mSpy.clear();
    map->handleClick(worldOf(swing, Vec2(30, 15)));
    EXPECT_TRUE(requests().empty()) << "no free seat";
}

TEST_F(RoofMainMapTest, SeatedOnASwingAFloorOrSwingTapGetsMeUp) {
    setMyStatus(PersonStatus::SHAKE_LEG_SIT, "swing1", 1);
    TestRoofMainMap* map = createRoof();
    stagetest::FrameDriver::seconds(3.0);
    HouseObject* swing = map->findObjectByTag("swing1");
    Person* mine = mPersons->mMe;
    ASSERT_NE(dynamic_cast<tivoro::FurnitureStatus*>(map->getMeStatus()), nullptr);
    // The seat is an offset within the swing's sprite: the sprite's position plus the seat's
    // point, less the swing's base point.
    EXPECT_EQ(mine->getPosition(),
              swing->getMainSprite()->getPosition() + swing->getActionPoints()[1] - swing->getBasePoint());
    EXPECT_FALSE(mine->isFacingLeft()) << "the boy on a swing that is not mirrored";
    EXPECT_EQ(mine->getLocalZOrder(), swing->getLowSpriteZOrder() + 2);
    EXPECT_TRUE(swing->isActionPointIndexOccupy(1));

    // Getting up names no furniture: the default location tag and index 0 take the place of the
    // swing and seat.
    const std::string standUp = myStatusRequest(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc, 0);
    mSpy.clear();
    map->handleClick(worldOf(swing, Vec2(30, 15)));
    EXPECT_EQ(requests(), Requests{standUp});
    mSpy.clear();
    map->handleClick(map->getMapLayer()->convertToWorldSpace(map->gridToPoint(GridMap::Grid(6, 1))));
    EXPECT_EQ(requests(), Requests{standUp});

    // Tapped while seated, my avatar offers its menu without getting up.
    mine->mClickCallback(mine);
    EXPECT_TRUE(map->getMeMenu()->isMenuOpened());
    EXPECT_NE(dynamic_cast<tivoro::FurnitureStatus*>(map->getMeStatus()), nullptr);

    // Only now does the status change, and notifyRoles makes the map act on it: the avatar turns
    // round and seat 1 is released.
    setMyStatus(PersonStatus::STAND);
    notifyRoles();
    EXPECT_TRUE(mine->isFacingLeft()) << "getting up off a swing that is not mirrored";
    EXPECT_FALSE(swing->isActionPointIndexOccupy(1));
}

// The first tap opens my menu instead of walking, so no exclamation mark appears on the floor. The
// second tap only closes that menu, and neither sends a request.
TEST_F(RoofMainMapTest, AFloorTapInAnotherPostureOpensTheEndMenuUnlessMyMenuWasOpen) {
    setMyStatus(PersonStatus::SAD);
    TestRoofMainMap* map = createRoof();
    const Vec2 floor = map->getMapLayer()->convertToWorldSpace(map->gridToPoint(GridMap::Grid(6, 1)));
    mSpy.clear();
    map->handleClick(floor);
    EXPECT_TRUE(map->getMeMenu()->isMenuOpened());
    EXPECT_EQ(map->getMapLayer()->getChildByName(MapExclamation::NODE_NAME), nullptr);
    map->handleClick(floor);
    EXPECT_FALSE(map->getMeMenu()->isMenuOpened()) << "the tap closed the open menu";
    EXPECT_TRUE(requests().empty());
}

TEST_F(RoofMainMapTest, TheNestMenuHasNoAnchorOfItsOwnAndASleepWithoutANestStaysOnTheGround) {
    TestRoofMainMap* map = createRoof();
    map->handleClick(screenPointOf(map->findObjectByTag("nest1")));
    auto* menu = dynamic_cast<PetNestMenu*>(map->getObjectMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->getAnchorPoint(), LiveHouseMap::PET_NEST_MENU_ANCHOR);
    map->removeFromParent();

    // The layout is replaced only after the first map is gone; the second map then starts with a
    // cat asleep at a nest tagged "lost".
    setRoofLayout({item("swing1", "swing", 2, 2), item("lost", "petNest", 5, 5, false, "missing")});
    setCatStatus(CatStatus::SLEEP, "lost");
    // Puts the cat on the roof; without a matching scene this map would have no reason to show it.
    mPets->mScene = RoofMainMap::SCENE;
    map = createRoof();
    ASSERT_NE(map->getCatStatus(), nullptr);
    // The sleep status and its tag must survive even though that nest cannot be used.
    EXPECT_EQ(map->getCatStatus()->getStatus().status, CatStatus::SLEEP);
    EXPECT_EQ(map->getCatStatus()->getStatus().tagLoc, "lost");
}

TEST_F(RoofMainMapTest, TheSkyTakesWeatherReportsAndTheZoomStaysWithinTheRoof) {
    TestRoofMainMap* map = createRoof();
    auto* weather =
        dynamic_cast<tivoro::BalconyWeather*>(map->getMapLayer()->getChildByName(RoofMainMap::WEATHER_LAYER));
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->getLocalZOrder(), RoofMainMap::WEATHER_Z_ORDER);
    rapidjson::Document attrs;
    // The note is a plain string and not a group of values; it is passed over and the call still
    // succeeds.
    attrs.Parse(R"({"note": "skipped", "weather": {"TYPE": "rain", "TIME": "10:00"}})");
    EXPECT_TRUE(map->setWeatherAttrs(attrs));
    EXPECT_EQ(weather->getWeatherType(), "rain");
    attrs.Parse(R"({"weather": {"TYPE": "snow"}, "wind": {"SPEED": "3"}})");
    EXPECT_FALSE(map->setWeatherAttrs(attrs));

    EXPECT_FLOAT_EQ(map->getMapScale(), RoofMainMap::MAX_MAP_SCALE);
    // Cell (0, 0) is at the edge of the grid, and the map already starts at its largest scale, so
    // moving to chat must not zoom in any further.
    mPersons->mMe->setPosition(map->gridToPoint(GridMap::Grid(0, 0)));
    const float duration = map->handleTransitToChatMode();
    // The extra 0.05 seconds let the last step of the transition run before the scale is read.
    stagetest::FrameDriver::seconds(duration + 0.05);
    EXPECT_LE(map->getMapScale(), RoofMainMap::MAX_MAP_SCALE);
}

TEST_F(RoofMainMapTest, TheHandrailStandsAlongTheBackEdges) {
    writeItem("rail", "handrail", R"({"1": "a.png", "2": "b.png", "3": "missing.png", "4": "d.png"})", 0, 0);
    for (const char* name : {"a.png", "b.png", "d.png"}) {
        mDownloads.picture(std::string("house/rail/handrail/") + name, 30, 20,
                           engine::Color4B(250, 250, 250, 255));
    }
    setRoofLayout({item("swing1", "swing", 2, 2), record("h", "rail", "handrail", 0, 0, -1)});
    TestRoofMainMap* map = createRoof();
    engine::Node* rail = map->getMapLayer()->getChildByName(RoofMainMap::HANDRAIL_LAYER);
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->getLocalZOrder(), RoofMainMap::HANDRAIL_Z_ORDER);
    ASSERT_EQ(rail->getChildren().size(), 3u) << "the segment without a picture is left out";
    // A tile is a diamond TILE wide and half as high, so its edge is half the diagonal of a TILE
    // by TILE / 2 box.
    const float side = std::sqrt(TILE * TILE + TILE * TILE / 4.0f) / 2.0f;
    EXPECT_EQ(rail->getChildren()[0]->getPosition(), Vec2(TILE, 2 * side - 38 + TILE / 2.0f));
    // With the third picture missing, child 2 is the fourth piece. It keeps its own place at 7 *
    // TILE, level with the first piece at TILE, since a gap does not shift the others.
    EXPECT_EQ(rail->getChildren()[2]->getPosition(), Vec2(7 * TILE, 2 * side - 38 + TILE / 2.0f));
    EXPECT_EQ(map->findObjectByTag("h"), nullptr) << "the handrail is no placed item";

    // Another handrail replaces it; one without files falls back to the default theme's.
    map->setHandrail(HouseItem::Key("none", "handrail"));
    engine::Node* fallback = map->getMapLayer()->getChildByName(RoofMainMap::HANDRAIL_LAYER);
    ASSERT_NE(fallback, nullptr);
    EXPECT_TRUE(fallback->getChildren().empty());
}

TEST_F(RoofMainMapTest, TheRoofShowsOnlyTheChatAndHappyArrows) {
    TestRoofMainMap* map = createRoof();
    TaskSubject& task = GuideManager::getInstance()->mTaskSubject;
    // The task is set before notify, since notifying is what makes the map read it. The eating
    // task gives no arrow here, the chat arrow hangs on the map itself, and the happy arrow hangs
    // on my avatar and so moves with it.
    task.mTask = TaskSubject::ACTION_EAT;
    task.notify();
    EXPECT_EQ(map->getTaskGuideNode(), nullptr);
    task.mTask = TaskSubject::CHAT_WITH_SPOUSE;
    task.notify();
    ASSERT_NE(map->getTaskGuideNode(), nullptr);
    EXPECT_EQ(map->getTaskGuideNode()->getParent(), map);
    task.mTask = TaskSubject::ACTION_HAPPY;
    task.notify();
    ASSERT_NE(map->getTaskGuideNode(), nullptr);
    EXPECT_EQ(map->getTaskGuideNode()->getParent(), mPersons->mMe);
    EXPECT_EQ(map->getMapLayer()->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME), nullptr);
}

} // namespace
} // namespace housetest
