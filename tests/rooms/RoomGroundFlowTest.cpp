/*
 * Plays whole flows through the living room, bedroom and balcony grounds, with real walks, menus
 * and requests to the host. A typical test reports statuses, opens a ground, runs a frame and puts
 * the actors on known cells, then changes a subject or taps and lets simulated time pass before
 * checking where everyone ended up. Actors and managers outlive a single ground, so tests that
 * loop over rooms remove each ground before opening the next. Statuses written straight into a
 * manager take effect on an open ground once its subject notifies or a tap makes the ground look
 * at them.
 */
#include "GroundTestScene.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/CatMenu.h"
#include "actors/FigureKey.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "actors/PersonMenu.h"
#include "bridge/host/StageManager.h"
#include "common/TimeUtils.h"
#include "rooms/BalconyGround.h"
#include "rooms/BalconyMenu.h"
#include "rooms/BedRoomGround.h"
#include "rooms/GuideManager.h"
#include "rooms/InviteSpouseToLogin.h"
#include "rooms/LivingRoomGround.h"
#include "rooms/LivingRoomMenu.h"
#include "rooms/TaskSubject.h"
#include "rooms/components/Potal.h"
#include "scene/GuestLayer.h"
#include "support/TouchDriver.h"
#include "ui/ComponentButton.h"

#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using roomstest::GroundTestScene;
using P = PersonStatus;

const GridMap::Grid FLOOR_CELL{5, 5};

class RoomGroundFlowTest : public GroundTestScene {
protected:
    // The chairs get the pictures with an opaque upper half, because opaquePointOf() relies on
    // that half to find a point that takes the tap.
    void paintChairs(RoomGround* ground) const {
        for (const auto& [name, picture] :
             {std::pair{"leftchair", mLeftChairPicture}, std::pair{"rightchair", mRightChairPicture}}) {
            ASSERT_TRUE(dynamic_cast<tivoro::ComponentButton*>(ground->getChildByName(name))
                            ->setBackgroundPicture(picture));
        }
    }

    static engine::Node* leftChairButton(RoomGround* ground) {
        return dynamic_cast<tivoro::ComponentButton*>(ground->getChildByName("leftchair"))->getButton();
    }

    static void tapAt(const engine::Vec2& point) { stagetest::TouchDriver::tap(point.x, point.y); }

    // Puts an actor at a cell, its walk stopped.
    static void standAt(engine::Node* actor, const GridMap::Grid& cell) {
        // The actions are stopped before the move; a walk still running would carry the actor off
        // again in the next frame.
        actor->stopAllActions();
        actor->setPosition(cellPoint(cell));
    }

    // Unlike report(), this notifies, so an open ground reacts as it would to a new status from
    // the host.
    void reportSpouse(P::Status status) {
        mPersons->mSpouseStatus = PersonStatus(status, PersonStatus::PersonDefaultTagLoc, 0);
        notifyRoles();
    }

    void reportMe(P::Status status) {
        mPersons->mMeStatus = PersonStatus(status, PersonStatus::PersonDefaultTagLoc, 0);
        notifyRoles();
    }

    // Sets the task and notifies once. The message path, by contrast, clears a shown task first.
    void informTask(TaskSubject::Task task) {
        GuideManager::getInstance()->mTaskSubject.mTask = task;
        GuideManager::getInstance()->mTaskSubject.notify();
    }

    static TaskSubject::Task guideTask() { return GuideManager::getInstance()->mTaskSubject.mTask; }
};

TEST_F(RoomGroundFlowTest, AChairSomeoneIsWalkingToSendsTheNextPersonToTheOther) {
    report("livingRoom", P::STAND, P::STAND, CatStatus::FREE, nullptr, "house");
    auto* ground = open<LivingRoomGround>();
    paintChairs(ground);
    step();
    standAt(mMe, {7, 6});
    standAt(mSpouse, {5, 7});
    tapAt(opaquePointOf(leftChairButton(ground)));
    // My tap only marks the chair and opens the menu. It reserves nothing, so the partner can
    // still get there first.
    EXPECT_TRUE(ground->mIsLeftChairClicked);
    EXPECT_TRUE(ground->getLivingRoomMenu()->isVisible());

    // The partner goes to eat on the chair I tapped, and I then ask for it too.
    reportSpouse(P::EAT);
    step();
    // The partner is led to the left chair by my earlier tap; without one the choice is the right
    // chair, as the next test shows.
    EXPECT_TRUE(ground->mIsLeftChairReserved);
    EXPECT_FALSE(LivingRoomGround::sIsBoyOnLeftChair);
    reportMe(P::READ);
    step();
    EXPECT_TRUE(ground->mIsRightChairReserved);
    EXPECT_FALSE(LivingRoomGround::sIsBoyOnLeftChair);
    // Long enough for both walks to end. A reservation lasts only while its person is walking, so
    // both flags are down once the two have arrived.
    stepFor(6.0);
    EXPECT_EQ(cellOf(mSpouse), LivingRoomGround::gLeftChairGrid);
    EXPECT_EQ(cellOf(mMe), LivingRoomGround::gRightChairGrid);
    EXPECT_FALSE(ground->mIsLeftChairReserved);
    EXPECT_FALSE(ground->mIsRightChairReserved);
    EXPECT_EQ(ground->mCreatePersonStatusCount, 4);
}

TEST_F(RoomGroundFlowTest, APersonWhoStopsOnTheWayFreesTheChair) {
    report("livingRoom", P::STAND, P::STAND, CatStatus::FREE, nullptr, "house");
    auto* ground = open<LivingRoomGround>();
    step();
    standAt(mSpouse, {5, 7});
    reportSpouse(P::EAT);
    step();
    // No chair was tapped here, and the right one is chosen.
    EXPECT_TRUE(ground->mIsRightChairReserved);
    reportSpouse(P::STAND);
    // No frame runs between the new status and this check: the reservation is dropped during the
    // notification itself, not when the walk would have ended.
    EXPECT_FALSE(ground->mIsRightChairReserved);
    // The chair that was given up is free for the next person.
    ground->mIsLeftChairClicked = false;
    reportMe(P::EAT);
    stepFor(6.0);
    EXPECT_EQ(cellOf(mMe), LivingRoomGround::gRightChairGrid);
}

TEST_F(RoomGroundFlowTest, WithThePetInMyArmsATapWalksUsThereOnceIHoldIt) {
    struct Case {
        const char* room;
        // The walk waits until my person holds the pet.
        bool waitsForPickup;
    };
    const std::vector<Case> cases = {{"livingRoom", true}, {"bedRoom", false}, {"balcony", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        report(c.room, P::STAND, P::STAND);
        RoomGround* ground = openRoom(c.room);
        step();
        // All three start on different cells and away from FLOOR_CELL, so being there later can
        // only come from a walk.
        standAt(mMe, {7, 6});
        standAt(mSpouse, {3, 8});
        standAt(mCat, {2, 5});
        mPets->mStatus = CatStatus(CatStatus::CARRIED_BY_ME, CatStatus::CatDefaultTagLoc, 0);
        notifyRoles();
        // At once, while my person still goes to pick the pet up.
        tapAt(cellPoint(FLOOR_CELL));
        // Besides showing what the first tap did, this time lets my person reach the pet and pick
        // it up, so the second tap finds it held.
        stepFor(6.0);
        // Two conditions are compared. In the living room and on the balcony the early tap must
        // not have brought me to the cell; in the bedroom it must have.
        EXPECT_EQ(cellOf(mMe) == FLOOR_CELL, !c.waitsForPickup);
        // Now holding it.
        tapAt(cellPoint(FLOOR_CELL));
        stepFor(6.0);
        EXPECT_EQ(cellOf(mMe), FLOOR_CELL);
        // The pet was not sent anywhere itself; it gets to the cell because it is carried.
        EXPECT_EQ(cellOf(mCat), FLOOR_CELL);
        ground->removeFromParent();
    }
}

TEST_F(RoomGroundFlowTest, HostRequestsOpenThePersonMenusWhenThePartnerCanBeAsked) {
    struct Case {
        const char* id;
        const char* room;
        const char* spouseScene;
        bool neverLogined;
        bool partnerMenuOpens;
        // The bedroom closes the menus only for what it hands on to the generic ground.
        bool myMenuStays;
    };
    // The living room opens the partner's menu only if the partner is there and has logged in
    // before, and closes mine either way. The bedroom refuses in the same two situations but then
    // leaves mine open. The balcony opens the partner's menu even when the partner is away or has
    // never logged in.
    const std::vector<Case> cases = {
        {"livingRoomHere", "livingRoom", nullptr, false, true, false},
        {"livingRoomAway", "livingRoom", "bedRoom", false, false, false},
        {"livingRoomNeverLogined", "livingRoom", nullptr, true, false, false},
        {"bedRoomNeverLogined", "bedRoom", nullptr, true, false, true},
        {"bedRoomAway", "bedRoom", "balcony", false, false, true},
        {"balconyAway", "balcony", "bedRoom", false, true, false},
        {"balconyNeverLogined", "balcony", nullptr, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Set before the room opens, and in each round, because the manager keeps the value from
        // the previous case.
        mPersons->mSpouseNeverLogined.mValue = c.neverLogined;
        report(c.room, P::STAND, P::STAND, CatStatus::FREE, c.spouseScene, "house");
        RoomGround* ground = openRoom(c.room);
        // Gives the actors time to finish what they start on entering, so the menus are asked for
        // while both stand still.
        stepFor(6.0);
        mSpouse->stopAllActions();
        // My menu is opened first so that the partner's request has something to close.
        mPersons->mMeMenuExpand.notify();
        EXPECT_TRUE(ground->getMeMenu()->isMenuOpened());
        mPersons->mSpouseMenuExpand.notify();
        EXPECT_EQ(ground->getSpouseMenu()->isMenuOpened(), c.partnerMenuOpens);
        EXPECT_EQ(ground->getMeMenu()->isMenuOpened(), c.myMenuStays);
        ground->removeFromParent();
    }
}

TEST_F(RoomGroundFlowTest, APartnerWhoNeverLoggedInCarriesTheInvitation) {
    // Set before the ground exists, so the invitation has to appear from the state found on
    // opening, without a notification.
    mPersons->mSpouseNeverLogined.mValue = true;
    report("bedRoom", P::STAND, P::STAND, CatStatus::FREE, nullptr, "house");
    auto* ground = open<BedRoomGround>();
    step();
    auto* invite = dynamic_cast<InviteSpouseToLogin*>(ground->getChildByName(InviteSpouseToLogin::NODE_NAME));
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->getPerson(), mSpouse);
    EXPECT_EQ(invite->getButton()->getNormalFile(), InviteSpouseToLogin::GIRL_PICTURE);
    standAt(mSpouse, {5, 7});
    step();
    // The invitation follows its person from frame to frame, 480 above, and is kept one step in
    // front in drawing order.
    EXPECT_EQ(invite->getPosition(), cellPoint(5, 7) + engine::Vec2(0, 480));
    EXPECT_EQ(invite->getLocalZOrder(), mSpouse->getLocalZOrder() + 1);
    // It also follows visibility: with the partner hidden it must not be left hanging in the room.
    mSpouse->setVisible(false);
    step();
    EXPECT_FALSE(invite->isVisible());
    mSpouse->setVisible(true);
    step();
    // Cleared so that the list below holds just the request made by the tap.
    mSpy.clear();
    tapAt(invite->convertToWorldSpace(engine::Vec2()));
    EXPECT_EQ(sent(), std::vector<std::string>{R"(person {"OPERATION":"inviteSpouseToLogin"})"});

    // A second report of the same keeps one invitation; logging in takes it away.
    mPersons->mSpouseNeverLogined.notify();
    int invitations = 0;
    for (engine::Node* child : ground->getChildren()) {
        invitations += child->getName() == InviteSpouseToLogin::NODE_NAME ? 1 : 0;
    }
    EXPECT_EQ(invitations, 1);
    mPersons->mSpouseNeverLogined.mValue = false;
    mPersons->mSpouseNeverLogined.notify();
    // It disappears during the notification, with no frame in between.
    EXPECT_EQ(ground->getChildByName(InviteSpouseToLogin::NODE_NAME), nullptr);
    mSpy.clear();
    // The click callback is called directly, which leaves out finding a point to touch. With the
    // invitation gone, a click on the partner opens the ordinary menu and asks nothing of the
    // host.
    mSpouse->mClickCallback(mSpouse);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(ground->getSpouseMenu()->isMenuOpened());
}

TEST_F(RoomGroundFlowTest, TaskArrowsShowAndATapEndsOnlyTheTaskOnScreen) {
    struct Case {
        const char* id;
        const char* room;
        TaskSubject::Task task;
        bool arrowOnGround;
        bool arrowOnMe;
        // After my person is tapped.
        TaskSubject::Task taskLeft;
    };
    // The eating task points at something in the living room, so its arrow hangs on the ground;
    // the happy task points at my person and hangs on me. The other tasks listed have no arrow in
    // the rooms tried. Tapping me finishes just the happy task, so a task shown elsewhere is not
    // lost by a stray tap.
    const std::vector<Case> cases = {
        {"livingRoomEat", "livingRoom", TaskSubject::ACTION_EAT, true, false, TaskSubject::ACTION_EAT},
        {"livingRoomHappy", "livingRoom", TaskSubject::ACTION_HAPPY, false, true, TaskSubject::DONE},
        {"bedRoomHappy", "bedRoom", TaskSubject::ACTION_HAPPY, false, true, TaskSubject::DONE},
        {"bedRoomOtherTaskStays", "bedRoom", TaskSubject::UPLOAD_LOCATION, false, false,
         TaskSubject::UPLOAD_LOCATION},
        {"balconyOtherTaskStays", "balcony", TaskSubject::CHECK_WEATHER, false, false,
         TaskSubject::CHECK_WEATHER},
        {"balconyHappy", "balcony", TaskSubject::ACTION_HAPPY, false, true, TaskSubject::DONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Written without notifying, since the ground reads the current task when it is opened.
        GuideManager::getInstance()->mTaskSubject.mTask = c.task;
        report(c.room, P::STAND, P::STAND, CatStatus::FREE, nullptr, "house");
        RoomGround* ground = openRoom(c.room);
        engine::Node* onGround = ground->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME);
        engine::Node* onMe = mMe->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME);
        EXPECT_EQ(onGround != nullptr, c.arrowOnGround);
        EXPECT_EQ(onMe != nullptr, c.arrowOnMe);
        if (onGround != nullptr) {
            EXPECT_EQ(onGround->getLocalZOrder(), TaskSubject::GUIDE_TASK_Z_ORDER);
        }
        mMe->mClickCallback(mMe);
        EXPECT_EQ(guideTask(), c.taskLeft);
        // Holds for each case: either there was no arrow on me, or the tap has just removed it.
        EXPECT_EQ(mMe->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME), nullptr);
        EXPECT_EQ(ground->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME) != nullptr, c.arrowOnGround);
        ground->removeFromParent();
        // My person is used again by the next ground, so an arrow left on it would turn up in
        // another room.
        EXPECT_EQ(mMe->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME), nullptr);
    }
}

TEST_F(RoomGroundFlowTest, TappingAChairEndsTheEatTask) {
    report("livingRoom", P::STAND, P::STAND, CatStatus::FREE, nullptr, "house");
    auto* ground = open<LivingRoomGround>();
    paintChairs(ground);
    // The ground is already open, so here the arrow comes through the notification and not from
    // the state found on opening.
    informTask(TaskSubject::ACTION_EAT);
    ASSERT_NE(ground->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME), nullptr);
    step();
    standAt(mMe, {7, 6});
    standAt(mSpouse, {5, 7});
    int notified = 0;
    struct Counter : Observer {
        int* count;
        void update(Subject*) override { ++*count; }
    } counter;
    counter.count = &notified;
    // Attached after the task has been shown, so the counter sees only what the tap causes.
    GuideManager::getInstance()->mTaskSubject.attach(&counter);
    tapAt(opaquePointOf(leftChairButton(ground)));
    // The counter is a local object and has to leave the subject before the test ends. Doing it
    // ahead of the checks also covers an early return.
    GuideManager::getInstance()->mTaskSubject.detach(&counter);
    EXPECT_EQ(guideTask(), TaskSubject::DONE);
    EXPECT_EQ(ground->getCurTaskGuide(), TaskSubject::DONE);
    EXPECT_EQ(ground->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME), nullptr);
    // The tap ends the task silently: the stored task and the ground's own copy are both done and
    // the arrow is gone, yet no observer was called.
    EXPECT_EQ(notified, 0);
}

TEST_F(RoomGroundFlowTest, RemovingTheGameFreesItsCells) {
    report("bedRoom", P::STAND, P::STAND, CatStatus::FREE, nullptr, "house");
    auto* ground = open<BedRoomGround>();
    // The game stands on the cells {5, 2} and {6, 2}, which nobody can enter while it is there.
    EXPECT_EQ(ground->getGridMap()->getGridStatus({5, 2}), GridMap::BLOCKED);
    EXPECT_TRUE(ground->removeGame());
    EXPECT_EQ(ground->getChildByName("game"), nullptr);
    EXPECT_EQ(ground->getGridMap()->getGridStatus({5, 2}), GridMap::FREE);
    EXPECT_EQ(ground->getGridMap()->getGridStatus({6, 2}), GridMap::FREE);
    // The result tells whether there was a game to remove, so asking twice is harmless.
    EXPECT_FALSE(ground->removeGame());
    step();
    standAt(mMe, {7, 6});
    standAt(mSpouse, {2, 7});
    tapAt(cellPoint(6, 2));
    stepFor(4.0);
    // Arriving on a cell the game had occupied shows that walking uses the freed cells, not just
    // that the map reports them.
    EXPECT_EQ(cellOf(mMe), GridMap::Grid(6, 2));
}

TEST_F(RoomGroundFlowTest, EachPersonIsOrderedByItsCellAndThePetInFrontOfItsEquals) {
    struct Case {
        const char* room;
        float interval;
    };
    // The rooms refresh the drawing order at different intervals. Stepping one and a half of them
    // makes sure that a refresh falls inside the step.
    for (const Case& c : {Case{"livingRoom", 0.1f}, Case{"balcony", 0.01f}}) {
        SCOPED_TRACE(c.room);
        report(c.room, P::STAND, P::STAND);
        RoomGround* ground = openRoom(c.room);
        step();
        standAt(mMe, {6, 0});
        standAt(mSpouse, {6, 1});
        standAt(mCat, {4, 4});
        step(c.interval * 1.5f);
        // The order is the sum of the cell's coordinates: 6 + 0 = 6, 6 + 1 = 7 and 4 + 4 = 8.
        EXPECT_EQ(mMe->getLocalZOrder(), 6);
        EXPECT_EQ(mSpouse->getLocalZOrder(), 7);
        EXPECT_EQ(mCat->getLocalZOrder(), 8);
        // My person comes to the pet's order after it: the pet is still drawn in front.
        standAt(mMe, {3, 5});
        step(c.interval * 1.5f);
        EXPECT_EQ(mMe->getLocalZOrder(), 8);
        EXPECT_EQ(mCat->getLocalZOrder(), 8);
        // At equal order the later child is drawn on top, so the test compares positions in the
        // child list. Both actors have 8 here, since 3 + 5 equals 4 + 4.
        const auto& children = ground->getChildren();
        const auto at = [&children](const engine::Node* node) {
            return std::find(children.begin(), children.end(), node) - children.begin();
        };
        EXPECT_LT(at(mMe), at(mCat));
        ground->removeFromParent();
    }
}

TEST_F(RoomGroundFlowTest, AGuestSeesTheGuestStripUnderTheDoor) {
    // The flag matters while the ground is being opened. It is put back right after that and
    // before any check, so a failing check cannot leave guest mode on for later tests.
    StageManager::getInstance()->mIsGuest = true;
    report("balcony", P::STAND, P::STAND);
    auto* ground = open<BalconyGround>();
    StageManager::getInstance()->mIsGuest = false;
    GuestLayer* guest = nullptr;
    for (engine::Node* child : ground->getChildren()) {
        if (auto* found = dynamic_cast<GuestLayer*>(child)) {
            guest = found;
        }
    }
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->getLocalZOrder(), RoomGround::TOP_Z_ORDER);
    // The door is one step above the guest strip, which therefore cannot cover it.
    EXPECT_EQ(ground->getPortal()->getLocalZOrder(), RoomGround::TOP_Z_ORDER + 1);
}

TEST_F(RoomGroundFlowTest, AGroundThatGoesGivesTheActorsBackUntouched) {
    report("livingRoom", P::EAT, P::STAND);
    GuideManager::getInstance()->mTaskSubject.mTask = TaskSubject::ACTION_HAPPY;
    auto* ground = open<LivingRoomGround>();
    step();
    // Held elsewhere, the ground outlives its removal.
    ground->retain();
    ground->removeFromParent();
    // Removal alone must release the actors. The ground still exists at this point, so its
    // destructor cannot have done it.
    EXPECT_EQ(mMe->getParent(), nullptr);
    EXPECT_EQ(mSpouse->getParent(), nullptr);
    EXPECT_EQ(mCat->getParent(), nullptr);
    // A callback left on my person would lead back into a ground that is no longer shown.
    EXPECT_FALSE(mMe->mClickCallback);
    EXPECT_EQ(mMe->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME), nullptr);
    // Another view takes the couple; what the old ground started does not act on them any more.
    auto* view = engine::Node::create();
    mScene->addChild(view);
    view->addChild(mMe);
    mMe->setPosition(engine::Vec2(100, 100));
    // Both notifications are ones an open ground reacts to, the first with a walk to a chair and
    // the second by opening the menu.
    reportMe(P::READ);
    mPersons->mMeMenuExpand.notify();
    stepFor(3.0);
    // Three seconds would be enough for a leftover walk to move my person from (100, 100).
    EXPECT_EQ(mMe->getPosition(), engine::Vec2(100, 100));
    EXPECT_EQ(mMe->getParent(), view);
    EXPECT_FALSE(ground->getMeMenu()->isMenuOpened());
    // Balances the retain above. It comes last because the checks still use the ground, which may
    // be destroyed here.
    ground->release();
}

} // namespace

namespace {

TEST_F(RoomGroundFlowTest, TheNestFollowsThePetsNestAndItsSleep) {
    // Both pictures of the other nest have to exist before the change is announced, as the ground
    // loads them in response.
    mAssets.picture("stage/person/figure/cat/7/house/top.png", 300, 220, engine::Color4B(90, 60, 30, 255));
    mAssets.picture("stage/person/figure/cat/7/house/bottom.png", 300, 220, engine::Color4B(60, 40, 20, 255));
    report("balcony", P::STAND, P::STAND, CatStatus::SLEEP);
    auto* ground = open<BalconyGround>();
    step();
    // The ground starts with the nest the manager already holds, before any notification.
    EXPECT_EQ(ground->getCatHouseTop()->getNormalFile(), mPets->mCatHouse.getTopImagePath());
    // The last part of the key is the folder of the nest, so "7" leads to cat/7/house for both
    // halves.
    mPets->mCatHouse.setValue(FigureKey("cat", CatHouse::HOUSE_TYPE, "7"));
    mPets->mCatHouse.notify();
    EXPECT_EQ(ground->getCatHouseTop()->getNormalFile(), "stage/person/figure/cat/7/house/top.png");
    EXPECT_EQ(ground->getCatHouseBottom()->getFileName(), "stage/person/figure/cat/7/house/bottom.png");

    // The pet asleep in it is offered the way out; a second tap closes the cloud.
    ground->getCatHouseTop()->stopAllActions();
    // Taken after the actions were stopped, so the nest keeps its size and both taps land on the
    // same spot.
    const engine::Size size = ground->getCatHouseTop()->getContentSize();
    const engine::Vec2 centre =
        ground->getCatHouseTop()->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tapAt(centre);
    ASSERT_TRUE(ground->getBalconyMenu()->isVisible());
    // The constant holds the path without its leading "stage/", which the loaded picture's name
    // includes.
    EXPECT_EQ(ground->getBalconyMenu()->getButton()->getNormalFile(),
              std::string("stage/") + BalconyMenu::WAKEUP_BUTTON);
    tapAt(centre);
    EXPECT_FALSE(ground->getBalconyMenu()->isVisible());
}

TEST_F(RoomGroundFlowTest, ALivingRoomPetBackFromItsHuntIsCollectedByATap) {
    report("livingRoom", P::STAND, P::STAND, CatStatus::GEOCACHE, nullptr, "seasideTown");
    // With 600 the hunt is still going on when the room opens; with 0 from the same kind of start
    // it is already over.
    mPets->mStatus = CatStatus(CatStatus::GEOCACHE, CatStatus::CatDefaultTagLoc, 600, getCurTimeInSeconds());
    auto* ground = open<LivingRoomGround>();
    EXPECT_TRUE(mCat->isGeocacheActive());
    // The change is not announced, so the ground learns that the hunt is over when the pet is
    // tapped.
    mPets->mStatus = CatStatus(CatStatus::GEOCACHE, CatStatus::CatDefaultTagLoc, 0, getCurTimeInSeconds());
    mSpy.clear();
    ground->catClickedCallback(mCat);
    EXPECT_EQ(sent(), std::vector<std::string>{R"(pet {"OPERATION":"timeToGetGeocache"})"});
    // The tap is used up by collecting: it sends the request and does not open the pet's menu as
    // well.
    EXPECT_FALSE(ground->getCatMenu()->isMenuOpened());
}

} // namespace
