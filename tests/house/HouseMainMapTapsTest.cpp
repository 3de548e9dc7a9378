/*
 * Builds a house from layout and asset fixtures, taps items, the floor and the avatars, and checks
 * what the map answers: requests recorded by the spy, menus, the exclamation, walks and task
 * arrows. Fixtures come first, since assets, layout and role statuses have to be in place when
 * createHouse builds the map. Taps then go through handleClick with a screen point, or straight to
 * an avatar's or the pet's click callback. Managers and guide subjects are shared state that the
 * tests write directly, calling notify where the map has to hear of the change. The spy is cleared
 * just before the tap under test, so requests made while building or preparing do not count.
 */
#include "LiveMapTestScene.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/CatMenu.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "house/BaseOneMenu.h"
#include "house/ChairMenu.h"
#include "house/MapExclamation.h"
#include "house/MissYouCommunity.h"
#include "house/PetNestMenu.h"
#include "rooms/GuideManager.h"
#include "rooms/InviteSpouseToLogin.h"
#include "support/ArmatureFixtureBuilder.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"

#include <engine/armature/Armature.h>
#include <engine/ui/Button.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace housetest {
namespace {

using engine::Vec2;
using Requests = std::vector<std::string>;

// Requests are compared as whole strings, so the order of the JSON keys and the spacing matter as
// much as the values.
const std::string FROM_DOOR = R"(statistic {"OPERATION":"statisticEvent","EVENT":"OutdoorEvent_fromDoor"})";
const std::string TO_TOWN = R"(house {"OPERATION":"transition","TO_VIEW":"seasideTown"})";

// For example, transition("diary") gives house {"OPERATION":"transition","TO_VIEW":"diary"}. The
// name is pasted in without escaping, so it must hold no quotes or backslashes.
std::string transition(const std::string& view) {
    return R"(house {"OPERATION":"transition","TO_VIEW":")" + view + R"("})";
}

// Adds to the live map scene the one-item house that the table tests rebuild for each case, and
// the helpers that turn an item into a point to tap.
class HouseMainMapTapsTest : public LiveMapTestScene {
protected:
    // A house with one item of the type at (6, 6); the item taken from the default theme.
    TestHouseMainMap* houseWith(const std::string& type, int xLength = 1, int yLength = 1,
                                const std::string& extra = "") {
        // The theme item is written before the layout that names it, and both before the house is
        // created. The item always gets the tag "it", which the tests use to find it again.
        writeThemeItem(type, xLength, yLength, extra);
        setHouseLayout({item("it", type, 6, 6, false, HouseItem::DEFAULT_THEME_ID)});
        return createHouse();
    }

    // The map-layer point and the world point of a point in the item picture's pixels.
    static Vec2 worldOf(const HouseObject* object, const Vec2& local) {
        return object->getMainSprite()->convertToWorldSpace(local);
    }

    // The centre of the item's picture; for the community entrance, of its animation.
    static Vec2 tapPointOf(const HouseObject* object) {
        // The cast fails for ordinary items, and getEntrance may still be null; in both cases the
        // point falls back to screenPointOf. Only an entrance with a loaded animation is tapped
        // through its animation node.
        const auto* entrance = dynamic_cast<const HouseComponent::MissYouCommunity*>(object->getMainSprite());
        if (entrance == nullptr || entrance->getEntrance() == nullptr) {
            return screenPointOf(object);
        }
        return entrance->getEntrance()->convertToWorldSpace(Vec2::ZERO);
    }

    static bool hasExclamation(const LiveHouseMap* map) {
        // The mark is looked up by name among the map layer's children, so it tells that a mark is
        // there, not which tap put it there. Tests that expect none need a map on which no earlier
        // tap left one.
        return map->getMapLayer()->getChildByName(MapExclamation::NODE_NAME) != nullptr;
    }
};

// Each case gets a fresh house with a single item and one tap. The view asked for is not always
// the item's type: the moneybox leads to inAppPurchase and the community entrance to
// missYouCommunity.
TEST_F(HouseMainMapTapsTest, ItemTapsAskTheHostForTheirViews) {
    // The animation has to exist before the community case creates its house; the other cases do
    // not use it. Its two movements, normal and news, are the entrance's two looks.
    writeArmature(mAssets, "stage/default/house/defaultTheme/Tessaroc/communityWobboEntrance/",
                  "communityWobboEntrance", "communityWobboEntrance", {"normal", "news"}, 80, 80);
    const struct {
        const char* id;
        const char* type;
        const char* extra;
        // The full list of requests in order. An empty list means that the tap must send nothing
        // at all.
        Requests sent;
        // Tells apart the two silent cases: the blanket counts as floor and shows no mark, while
        // the vase, a type without a view, shows one.
        bool exclamation;
    } cases[] = {
        {"diary", "diary", "", {transition("diary")}, false},
        {"album", "album", "", {transition("album")}, false},
        {"calendar", "calendar", "", {transition("calendar")}, false},
        {"map", "map", "", {transition("map")}, false},
        {"window", "window", "", {transition("window")}, false},
        {"giftbox", "giftbox", "", {transition("giftbox")}, false},
        {"game", "game", "", {transition("game")}, false},
        {"moneybox", "moneybox", "", {transition("inAppPurchase")}, false},
        {"community",
         "communityWobboEntrance",
         R"("IS_ARMATURE": "yes")",
         {transition("missYouCommunity")},
         false},
        {"blanket-is-floor", "blanket", "", {}, false},
        {"unknown-type", "vase", "", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        TestHouseMainMap* map = houseWith(c.type, 1, 1, c.extra);
        ASSERT_NE(map, nullptr);
        HouseObject* object = map->findObjectByTag("it");
        ASSERT_NE(object, nullptr);
        // Cleared after the house is built, so only what the tap itself sends is compared.
        mSpy.clear();
        map->handleClick(tapPointOf(object));
        EXPECT_EQ(requests(), c.sent);
        EXPECT_EQ(hasExclamation(map), c.exclamation);
        // The next case builds its own house, so this one leaves the scene first; otherwise the
        // houses would pile up during the loop.
        map->removeFromParent();
    }
}

// The same entrance as in the table above, but with unread messages it asks for the mailbox view
// instead of the community view.
TEST_F(HouseMainMapTapsTest, TheEntranceWithNewsLeadsToTheMailbox) {
    writeArmature(mAssets, "stage/default/house/defaultTheme/Tessaroc/communityWobboEntrance/",
                  "communityWobboEntrance", "communityWobboEntrance", {"normal", "news"}, 80, 80);
    TestHouseMainMap* map = houseWith("communityWobboEntrance", 1, 1, R"("IS_ARMATURE": "yes")");
    rapidjson::Document attrs;
    attrs.Parse(R"({"newMessageNum": "3"})");
    // The attributes are addressed by the item's type, not by its tag "it". The count arrives as a
    // string, "3", and a false result would mean that no item took it.
    ASSERT_TRUE(map->setHouseObjectAttrs("communityWobboEntrance", attrs));
    mSpy.clear();
    map->handleClick(tapPointOf(map->findObjectByTag("it")));
    EXPECT_EQ(requests(), Requests{transition("missYouCommunityMailbox")});
}

// Follows one bed from two free action points to none, then checks that a chair and a bathtub open
// menus of their own class, and last presses a menu's button.
TEST_F(HouseMainMapTapsTest, FurnitureOpensItsMenuAtTheNearestFreePoint) {
    writeFurniture("bed", 2, 2, {{8, 15}, {32, 15}});
    writeFurniture("chair", 1, 1, {{20, 15}});
    writeFurniture("bathtub", 2, 1, {{20, 15}});
    setHouseLayout(
        {item("bed1", "bed", 6, 6), item("chair1", "chair", 2, 10), item("tub1", "bathtub", 11, 3)});
    TestHouseMainMap* map = createHouse();
    HouseObject* bed = map->findObjectByTag("bed1");

    // The tap at x = 30 is 2 away from point 1 at x = 32 and 22 away from point 0 at x = 8, so the
    // menu must carry index 1.
    map->handleClick(worldOf(bed, Vec2(30, 15)));
    auto* bedMenu = dynamic_cast<BedMenu*>(map->getObjectMenu());
    ASSERT_NE(bedMenu, nullptr);
    EXPECT_EQ(bedMenu->mTagLoc, "bed1");
    EXPECT_EQ(bedMenu->mActionPointIndex, 1);
    EXPECT_TRUE(bedMenu->mIsBoy);
    EXPECT_TRUE(bedMenu->isVisible());
    EXPECT_EQ(bedMenu->getParent(), map->getMapLayer());
    EXPECT_EQ(bedMenu->getLocalZOrder(), LiveHouseMap::ITEM_MENU_Z_ORDER);
    // The menu is a child of the map layer, yet its expected scale is the product of the layer's
    // scale and the menu's own factor, not the factor alone.
    EXPECT_FLOAT_EQ(bedMenu->getScale(), HouseMainMap::MAP_LAYER_SCALE * LiveHouseMap::ITEM_MENU_SCALE);
    // The menu stands where the tap fell, converted to map-layer coordinates, and not at the
    // action point it chose.
    EXPECT_EQ(bedMenu->getPosition(), map->screenPosToMapLayerPos(worldOf(bed, Vec2(30, 15))));

    // The point the tap was nearer to is taken: the other one is offered.
    bed->getOccupiedActionPointIndexes().push_back(1);
    // The same tap as before. Point 1 is now in the occupied list, so the search has to pass over
    // it and settle for point 0, although that is farther away.
    map->handleClick(worldOf(bed, Vec2(30, 15)));
    ASSERT_NE(dynamic_cast<BedMenu*>(map->getObjectMenu()), nullptr);
    EXPECT_EQ(map->getObjectMenu()->mActionPointIndex, 0);
    EXPECT_EQ(bedMenu->getParent(), nullptr) << "the earlier menu is removed";

    // Every point taken: the exclamation and no menu.
    bed->getOccupiedActionPointIndexes().push_back(0);
    // With both 0 and 1 occupied there is nothing left to offer. The menu from the previous tap
    // has to go as well, so getObjectMenu is null rather than stale.
    map->handleClick(worldOf(bed, Vec2(30, 15)));
    EXPECT_EQ(map->getObjectMenu(), nullptr);
    EXPECT_TRUE(hasExclamation(map));

    map->handleClick(screenPointOf(map->findObjectByTag("chair1")));
    EXPECT_NE(dynamic_cast<ChairMenu*>(map->getObjectMenu()), nullptr);
    map->handleClick(screenPointOf(map->findObjectByTag("tub1")));
    EXPECT_NE(dynamic_cast<BathtubMenu*>(map->getObjectMenu()), nullptr);

    // The menu's button asks for my status at the chosen point.
    mAssets.picture("stage/person/menu/boyShowerButton.png", 80, 60, engine::Color4B(0, 200, 0, 255));
    map->handleClick(worldOf(map->findObjectByTag("tub1"), Vec2(20, 15)));
    auto* tubMenu = dynamic_cast<BathtubMenu*>(map->getObjectMenu());
    ASSERT_NE(tubMenu, nullptr);
    // Opening the menu is preparation; only the button's own request should remain in the spy.
    mSpy.clear();
    const engine::ui::Button* button = tubMenu->getButton();
    // The button lies inside a scaled menu on a scaled layer, so its centre is taken in its own
    // coordinates and converted to world space before the touch driver taps it.
    const Vec2 centre = button->convertToWorldSpace(
        Vec2(button->getContentSize().width / 2, button->getContentSize().height / 2));
    stagetest::TouchDriver::tap(centre.x, centre.y);
    // The bathtub has a single action point, so the index is 0, and it is sent as a string like
    // the other values. TAG_LOC is the tag of the tapped item.
    EXPECT_EQ(
        requests(),
        Requests{
            R"(person {"OPERATION":"setPersonStatus","WHO":"me","STATUS":"shower","TAG_LOC":"tub1","ACTION_POINT_INDEX":"0"})"});
}

TEST_F(HouseMainMapTapsTest, FurnitureWhileIAmBusyOpensMyOwnMenu) {
    writeFurniture("bed", 2, 2, {{8, 15}, {32, 15}});
    writeFurniture("chair", 1, 1, {{20, 15}});
    setHouseLayout({item("bed1", "bed", 6, 6), item("chair1", "chair", 2, 10)});
    // The status is set before the house is created, so the map is built with me already asleep at
    // point 0 of the bed.
    setMyStatus(PersonStatus::SLEEP, "bed1", 0);
    TestHouseMainMap* map = createHouse();
    // Frames have to run between building the house and the tap, so that my avatar can take up its
    // sleeping state.
    stagetest::FrameDriver::seconds(3.0);
    map->handleClick(screenPointOf(map->findObjectByTag("chair1")));
    // The chair has a free point, so it is my status and not the chair that prevents the item
    // menu; my own menu opens in its place.
    EXPECT_EQ(map->getObjectMenu(), nullptr);
    EXPECT_TRUE(map->getMeMenu()->isMenuOpened());
}

// One nest, three answers to the same tap, decided by the nest's occupied point and by the
// adoption state.
TEST_F(HouseMainMapTapsTest, TheNestOffersSleepOrWakeUpAndTheAdoptionViewWithoutAPet) {
    writeFurniture("petNest", 1, 1, {{20, 15}});
    setHouseLayout({item("nest1", "petNest", 6, 6)});
    TestHouseMainMap* map = createHouse();
    HouseObject* nest = map->findObjectByTag("nest1");

    map->handleClick(screenPointOf(nest));
    auto* menu = dynamic_cast<PetNestMenu*>(map->getObjectMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getButton()->getNormalFile(), "stage/person/catMenu/catBacktoNest.png");
    EXPECT_EQ(menu->mTagLoc, "nest1");
    EXPECT_EQ(menu->getAnchorPoint(), LiveHouseMap::PET_NEST_MENU_ANCHOR);
    EXPECT_FLOAT_EQ(menu->getScale(), 0.5f);

    // Marking point 0 as occupied stands for a pet in the nest. The button's picture then changes
    // from going back to the nest to coming out of it.
    nest->getOccupiedActionPointIndexes().push_back(0);
    map->handleClick(screenPointOf(nest));
    menu = dynamic_cast<PetNestMenu*>(map->getObjectMenu());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getButton()->getNormalFile(), "stage/person/catMenu/catOutofNest.png");

    // The nest is still marked as occupied here, so this also shows that having no pet takes
    // precedence over the sleep and wake-up menus. The menu from the previous tap must be gone
    // too.
    mPets->mCatAdoption.mState = CatAdoption::NONE;
    mSpy.clear();
    map->handleClick(screenPointOf(nest));
    EXPECT_EQ(map->getObjectMenu(), nullptr);
    EXPECT_EQ(requests(), Requests{R"(pet {"OPERATION":"toAdoptPetView"})"});
}

// Leaving through the door sends, in this order, the guide's progress if there is one to report,
// the statistic event and the transition. While the guide is still in the house, the door acts as
// an item to walk to.
TEST_F(HouseMainMapTapsTest, TheDoorLeadsToTheSeasideTownUnlessTheGuideKeepsUsIn) {
    const struct {
        const char* id;
        ProgressSubject::Progress progress;
        Requests sent;
        // The progress expected after the tap. Only the two cases that finished the roof move on,
        // each to its own partner's town step; the others keep what they had.
        ProgressSubject::Progress after;
    } cases[] = {
        {"no-guide", ProgressSubject::NONE, {FROM_DOOR, TO_TOWN}, ProgressSubject::NONE},
        {"inviter-finished-the-roof",
         ProgressSubject::INVITOR_FINISH_AT_ROOF,
         {R"(newUserGuide {"OPERATION":"informProgress","PROGRESS":"invitor_startAtSeasideTown"})", FROM_DOOR,
          TO_TOWN},
         ProgressSubject::INVITOR_START_AT_SEASIDE_TOWN},
        {"invitee-finished-the-roof",
         ProgressSubject::INVITEE_FINISH_AT_ROOF,
         {R"(newUserGuide {"OPERATION":"informProgress","PROGRESS":"invitee_startAtSeasideTown"})", FROM_DOOR,
          TO_TOWN},
         ProgressSubject::INVITEE_START_AT_SEASIDE_TOWN},
        {"inviter-still-in-the-house",
         ProgressSubject::INVITOR_FINISH_AT_HOUSE,
         {},
         ProgressSubject::INVITOR_FINISH_AT_HOUSE},
        {"invitee-still-in-the-house",
         ProgressSubject::INVITEE_FINISH_AT_HOUSE,
         {},
         ProgressSubject::INVITEE_FINISH_AT_HOUSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The guide manager is a singleton whose progress outlives a case, so each case sets it
        // anew, and does so before its house is created.
        GuideManager::getInstance()->mProgressSubject.mProgress = c.progress;
        TestHouseMainMap* map = houseWith("door");
        const Vec2 before = mPersons->mMe->getPosition();
        mSpy.clear();
        map->handleClick(screenPointOf(map->findObjectByTag("it")));
        EXPECT_EQ(requests(), c.sent);
        EXPECT_EQ(GuideManager::getInstance()->mProgressSubject.mProgress, c.after);
        // The cases that send nothing are exactly those in which the guide keeps us in, so no
        // separate column is needed.
        const bool kept = c.sent.empty();
        EXPECT_EQ(hasExclamation(map), kept);
        if (kept) {
            // I walk towards the door instead.
            stagetest::FrameDriver::seconds(5.0);
            const GridMap::Grid door(6, 6);
            // The walk may stop beside the door, so the distance in grid steps from (6, 6) may be
            // up to 2: (7, 7) gives 1 + 1 = 2 and passes, (8, 7) gives 3 and fails.
            const GridMap::Grid reached = map->pointToGrid(mPersons->mMe->getPosition());
            EXPECT_NE(mPersons->mMe->getPosition(), before);
            EXPECT_LE(std::abs(reached.x - door.x) + std::abs(reached.y - door.y), 2);
        }
        map->removeFromParent();
    }
}

TEST_F(HouseMainMapTapsTest, AFloorTapWalksMeOrShowsMyMenuWhenIAmBusy) {
    TestHouseMainMap* map = createHouse();
    const GridMap::Grid target(4, 12);
    const Vec2 point = map->gridToPoint(target);
    // The opposite way to the one a tap takes: from grid cell to map-layer point to screen, so
    // that handleClick arrives at cell (4, 12) again.
    const Vec2 screen = map->getMapLayer()->convertToWorldSpace(point);
    map->handleClick(screen);
    stagetest::FrameDriver::seconds(8.0);
    EXPECT_EQ(map->pointToGrid(mPersons->mMe->getPosition()), target);
    EXPECT_FALSE(map->getMeMenu()->isMenuOpened());

    // Setting the status alone does not reach the map; notifyRoles passes it on. The same floor
    // point now gives the mark and my menu instead of a walk.
    setMyStatus(PersonStatus::SAD);
    notifyRoles();
    map->handleClick(screen);
    EXPECT_TRUE(hasExclamation(map));
    EXPECT_TRUE(map->getMeMenu()->isMenuOpened());
}

TEST_F(HouseMainMapTapsTest, AvatarTapsOpenTheirMenusAndThePartnerWhoNeverLoggedInIsInvited) {
    TestHouseMainMap* map = createHouse();
    Person* mine = mPersons->mMe;
    Person* partner = mPersons->mSpouse;
    // The avatar's click callback is called directly, so this covers the answer to a tap and not
    // the hit test of the avatar's picture.
    mine->mClickCallback(mine);
    EXPECT_TRUE(map->getMeMenu()->isMenuOpened());
    mine->mClickCallback(mine);
    EXPECT_FALSE(map->getMeMenu()->isMenuOpened()) << "a second tap closes it";
    // A partner who is walking around takes no tap.
    partner->stopAllActions();
    partner->mClickCallback(partner);
    EXPECT_TRUE(map->getSpouseMenu()->isMenuOpened());

    // Writing mValue informs nobody; the invitation node appears only through notify.
    mPersons->mSpouseNeverLogined.mValue = true;
    mPersons->mSpouseNeverLogined.notify();
    const auto* invite = dynamic_cast<InviteSpouseToLogin*>(
        map->getMapLayer()->getChildByName(InviteSpouseToLogin::NODE_NAME));
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->getPerson(), partner);
    mSpy.clear();
    partner->mClickCallback(partner);
    EXPECT_EQ(requests(), Requests{R"(person {"OPERATION":"inviteSpouseToLogin"})"});

    // A layout loaded meanwhile keeps the invitation.
    mPersons->mHouseObjectSubject.notify();
    mSpy.clear();
    mPersons->mSpouse->mClickCallback(partner);
    EXPECT_EQ(requests(), Requests{R"(person {"OPERATION":"inviteSpouseToLogin"})"});

    mPersons->mSpouseNeverLogined.mValue = false;
    mPersons->mSpouseNeverLogined.notify();
    // Once the partner has logged in, the node leaves the map layer and the same tap opens the
    // partner's menu without sending a request.
    EXPECT_EQ(map->getMapLayer()->getChildByName(InviteSpouseToLogin::NODE_NAME), nullptr);
    mSpy.clear();
    partner->stopAllActions();
    partner->mClickCallback(partner);
    EXPECT_TRUE(requests().empty());
    EXPECT_TRUE(map->getSpouseMenu()->isMenuOpened());
}

// Takes the pet through four states in turn: not adopted, awake, asleep in the nest and back from
// a treasure hunt. The map's callback is called directly each time.
TEST_F(HouseMainMapTapsTest, PetTaps) {
    writeFurniture("petNest", 1, 1, {{20, 15}});
    setHouseLayout({item("nest1", "petNest", 6, 6)});
    TestHouseMainMap* map = createHouse();
    Cat* cat = mPets->getCat();

    mSpy.clear();
    mPets->mCatAdoption.mState = CatAdoption::NONE;
    cat->setTapCallback(nullptr);
    map->catClickedCallback(cat);
    EXPECT_EQ(requests(), Requests{R"(pet {"OPERATION":"toAdoptPetView"})"});
    mPets->mCatAdoption.mState = CatAdoption::KEEPING;

    map->catClickedCallback(cat);
    EXPECT_TRUE(map->getCatMenu()->isMenuOpened());

    setCatStatus(CatStatus::SLEEP, "nest1");
    notifyRoles();
    stagetest::FrameDriver::seconds(3.0);
    // The pet's menu is still open from the previous step, so it is closed before the sleeping pet
    // is tapped.
    map->closeAllMenu();
    map->catClickedCallback(cat);
    auto* wake = dynamic_cast<PetNestMenu*>(map->getObjectMenu());
    ASSERT_NE(wake, nullptr);
    EXPECT_EQ(wake->getButton()->getNormalFile(), "stage/person/catMenu/catOutofNest.png");
    // The callback receives the pet and no tap point, so the menu is placed at a fixed offset from
    // the pet.
    EXPECT_EQ(wake->getPosition(), cat->getPosition() + LiveHouseMap::SLEEPING_PET_MENU_OFFSET);

    // A treasure hunt whose time is over is collected.
    mPets->mStatus = CatStatus(CatStatus::GEOCACHE, CatStatus::CatDefaultTagLoc, 0);
    notifyRoles();
    mSpy.clear();
    map->catClickedCallback(cat);
    EXPECT_EQ(requests(), Requests{R"(pet {"OPERATION":"timeToGetGeocache"})"});
}

// The arrow's parent depends on the task: the map layer for items, the map itself for the chat
// button and my avatar for an action on me. The expected points are in that parent's coordinates.
TEST_F(HouseMainMapTapsTest, TaskArrowsStandAtTheirItemsAndGoWhenTheTaskIsDone) {
    writeFurniture("chair", 1, 1, {{20, 15}});
    writeThemeItem("map", 1, 1);
    writeThemeItem("window", 1, 1);
    setHouseLayout({item("chair1", "chair", 2, 10),
                    item("map1", "map", 6, 6, true, HouseItem::DEFAULT_THEME_ID),
                    item("window1", "window", 10, 2, false, HouseItem::DEFAULT_THEME_ID)});
    TestHouseMainMap* map = createHouse();
    TaskSubject& task = GuideManager::getInstance()->mTaskSubject;
    const engine::Node* chair = map->findObjectByTag("chair1")->getMainSprite();
    const engine::Node* mapItem = map->findObjectByTag("map1")->getMainSprite();
    const engine::Node* window = map->findObjectByTag("window1")->getMainSprite();
    // The sideways distance of the arrow from a map or window item. It is added for the window and
    // subtracted for the map item, which the layout mirrors.
    const float half = 20.0f;
    const struct {
        const char* id;
        TaskSubject::Task task;
        const engine::Node* parent;
        Vec2 point;
    } cases[] = {
        {"eat-at-the-chair", TaskSubject::ACTION_EAT, map->getMapLayer(), chair->getPosition()},
        {"mirrored-map", TaskSubject::UPLOAD_LOCATION, map->getMapLayer(),
         mapItem->getPosition() - Vec2(half, 0)},
        {"window", TaskSubject::CHECK_WEATHER, map->getMapLayer(), window->getPosition() + Vec2(half, 0)},
        {"chat-button", TaskSubject::CHAT_WITH_SPOUSE, map, HouseMainMap::CHAT_TASK_ARROW_POINT},
        {"on-me", TaskSubject::ACTION_HAPPY, mPersons->mMe, HouseMainMap::PERSON_TASK_ARROW_POINT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        task.mTask = c.task;
        task.notify();
        // Fetched again after every notify, because each task puts its arrow under the parent and
        // at the point that belong to it.
        const engine::Node* arrow = map->getTaskGuideNode();
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getParent(), c.parent);
        EXPECT_EQ(arrow->getName(), TaskSubject::GUIDE_TASK_NODE_NAME);
        EXPECT_EQ(arrow->getPosition(), c.point);
    }

    // Tapping the chair ends only the eating task.
    task.mTask = TaskSubject::UPLOAD_LOCATION;
    task.notify();
    // The chair belongs to ACTION_EAT while the current task is UPLOAD_LOCATION, so this tap must
    // leave both the task and its arrow alone.
    map->handleClick(screenPointOf(map->findObjectByTag("chair1")));
    EXPECT_EQ(task.mTask, TaskSubject::UPLOAD_LOCATION);
    EXPECT_NE(map->getTaskGuideNode(), nullptr);
    map->handleClick(screenPointOf(map->findObjectByTag("map1")));
    EXPECT_EQ(task.mTask, TaskSubject::DONE);
    EXPECT_EQ(map->getTaskGuideNode(), nullptr);
    EXPECT_EQ(map->getMapLayer()->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME), nullptr);

    // This arrow hangs on my avatar and not on the map layer, so its removal is checked among the
    // avatar's children.
    task.mTask = TaskSubject::ACTION_HAPPY;
    task.notify();
    mPersons->mMe->mClickCallback(mPersons->mMe);
    EXPECT_EQ(task.mTask, TaskSubject::DONE);
    EXPECT_EQ(mPersons->mMe->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME), nullptr);
}

TEST_F(HouseMainMapTapsTest, TapsWhileAnActionRunsOnlyCloseTheMenus) {
    writeFurniture("bed", 2, 2, {{8, 15}, {32, 15}});
    setHouseLayout({item("bed1", "bed", 6, 6)});
    TestHouseMainMap* map = createHouse();
    // My menu is opened before the action starts, so that the later tap has something to close.
    mPersons->mMe->mClickCallback(mPersons->mMe);
    ASSERT_TRUE(map->getMeMenu()->isMenuOpened());
    mPersons->mSingleAction.addAction(true, Person::HAPPY);
    mPersons->mSingleAction.notify();
    // Without a running action the tap on the bed would open a bed menu, so the test stops here if
    // the action did not register.
    ASSERT_TRUE(map->isActionDoing());
    map->handleClick(screenPointOf(map->findObjectByTag("bed1")));
    EXPECT_FALSE(map->getMeMenu()->isMenuOpened());
    EXPECT_EQ(map->getObjectMenu(), nullptr);
}

} // namespace
} // namespace housetest
