/*
 * Drives the standing behaviours of both figures on a test floor, moving time on by hand. A status
 * is built for a person, started, given time and stopped; the checks look at the pose, the
 * position and whether its timer is scheduled. Several tests first set the person's action to
 * NONE, so a pose seen later must have been set by the status under test. Chance is handled by
 * fixed seeds, by ranges that hold for any draw, or by counting draws.
 */
#include "BehaviourTestScene.h"

#include "actors/CommunityMeStandStatus.h"
#include "actors/InstantPersonStatus.h"
#include "actors/MeStandStatus.h"
#include "actors/SpouseStandStatus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using actorstest::BehaviourTestScene;
using Grid = GridMap::Grid;

// Either pose may be drawn for a fidget, so the tests accept both.
bool isIdlePose(Person::Action action) {
    return action == Person::STAND || action == Person::STAND_2;
}

const PersonStatus STANDING{PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc, 0};

class StandStatusTest : public BehaviourTestScene {};

// The first pose comes with start, the next one after a wait of 10 to 59 that is readable in
// mTime.
TEST_F(StandStatusTest, MyStandFidgetsAtOnceAndAgainAfterTheDrawnWait) {
    for (long seed : {1L, 2L, 3L, 42L}) {
        SCOPED_TRACE(seed);
        srand48(seed);
        tivoro::MeStandStatus stand(mGround.get(), mMe, STANDING);
        mMe->mAction = Person::NONE;
        stand.start();
        EXPECT_TRUE(isIdlePose(mMe->getAction()));
        EXPECT_TRUE(timerScheduled(&stand));
        ASSERT_GE(stand.mTime, 10.0f);
        ASSERT_LE(stand.mTime, 59.0f);

        // The cast drops any fraction, so wait - 1 is still short of the timer and two more than
        // wait is past it. With mTime at 10, nothing may happen by 9 and a pose must be there by
        // 12.
        const int wait = static_cast<int>(stand.mTime);
        mMe->mAction = Person::NONE;
        advance(wait - 1);
        EXPECT_EQ(Person::NONE, mMe->getAction());
        advance(3);
        EXPECT_TRUE(isIdlePose(mMe->getAction()));

        stand.stop();
        EXPECT_FALSE(timerScheduled(&stand));
        EXPECT_EQ(Person::STAND, mMe->getAction());
        // Stopping twice has to be harmless.
        stand.stop();
        EXPECT_FALSE(timerScheduled(&stand));
    }
}

TEST_F(StandStatusTest, MyStandDoesNotFidgetDuringAnActionOrAWalk) {
    struct Case {
        const char* id;
        bool busy;
        bool walking;
    };
    for (const Case& c : {Case{"action", true, false}, Case{"walking", false, true}}) {
        SCOPED_TRACE(c.id);
        mGround->setBusy(c.busy);
        if (c.walking) {
            mGround->personMove(mMe, {cellPoint(2, 2), cellPoint(9, 9)}, nullptr);
        }
        // Set after personMove, so that NONE is what start finds, whatever the walk did to the
        // action.
        mMe->mAction = Person::NONE;
        tivoro::MeStandStatus stand(mGround.get(), mMe, STANDING);
        stand.start();
        EXPECT_EQ(Person::NONE, mMe->getAction());
        stand.stop();
        // The ground and the person are shared by both cases, so the busy flag and the position
        // are put back for the next one.
        mGround->setBusy(false);
        mMe->setPosition(cellPoint(2, 2));
    }
}

TEST_F(StandStatusTest, MyStandWalksToACellAndStandsThere) {
    tivoro::MeStandStatus stand(mGround.get(), mMe, STANDING);
    // walkTo works without a start before it, and the figure ends in the standing pose.
    stand.walkTo(Grid(5, 2));
    advance(2);
    EXPECT_EQ(cellPoint(5, 2), mMe->getPosition());
    EXPECT_EQ(Person::STAND, mMe->getAction());
    stand.stop();
}

TEST_F(StandStatusTest, SpouseStrollsAtMostFiveStepsAndEndsStanding) {
    for (long seed : {1L, 5L, 9L, 13L, 77L}) {
        SCOPED_TRACE(seed);
        // From a corner most free cells lie far away, so the path is cut.
        mSpouse->setPosition(cellPoint(0, 9));
        mGround->map()->setGridStatus(0, 0, GridMap::FREE);
        srand48(seed);
        tivoro::SpouseStandStatus stand(mGround.get(), mSpouse, STANDING);
        mSpouse->mAction = Person::NONE;
        stand.start();
        EXPECT_TRUE(timerScheduled(&stand));
        advance(5);
        const Grid cell = mGround->pointToGrid(mSpouse->getPosition());
        // One step changes each coordinate by at most 1, so five steps from (0, 9) keep x at 5 or
        // less and y at 4 or more.
        EXPECT_LE(std::abs(cell.x - 0), 5);
        EXPECT_LE(std::abs(cell.y - 9), 5);
        EXPECT_TRUE(isIdlePose(mSpouse->getAction()));
        // No action may still run, which shows that the stroll has ended and was not merely caught
        // in an idle pose.
        EXPECT_EQ(0u, mSpouse->getNumberOfRunningActions());
        stand.stop();
        EXPECT_FALSE(timerScheduled(&stand));
    }
}

TEST_F(StandStatusTest, SpouseNearGridLiesWithinReach) {
    mSpouse->setPosition(cellPoint(0, 9));
    tivoro::SpouseStandStatus stand(mGround.get(), mSpouse, STANDING);
    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_LE(mGround->gridToPoint(stand.getNearRandomFreeGrid()).distance(mSpouse->getPosition()),
                  500.0f);
    }
}

TEST_F(StandStatusTest, SpouseNearGridIsANearAcceptableCellAndEveryOneIsDrawn) {
    // From the corner (0, 9): (1, 8) and (3, 9) lie within 500 units, (9, 0) far away; (0, 8) is walkable
    // but not exactly free.
    mSpouse->setPosition(cellPoint(0, 9));
    // With the rest of the floor blocked, no walkable way leads from the corner to (3, 9), yet it
    // must be drawn: the choice goes by distance and status, not by a path.
    mGround->fill(GridMap::BLOCKED);
    for (const Grid& cell : {Grid(1, 8), Grid(3, 9), Grid(9, 0)}) {
        mGround->map()->setGridStatus(cell.x, cell.y, GridMap::FREE);
    }
    mGround->map()->setGridStatus(0, 8, static_cast<GridMap::GridStatus>(2));
    tivoro::SpouseStandStatus stand(mGround.get(), mSpouse, STANDING);
    int drawnFirst = 0;
    constexpr int CALLS = 100;
    for (int call = 0; call < CALLS; ++call) {
        SCOPED_TRACE(call);
        const Grid cell = stand.getNearRandomFreeGrid();
        EXPECT_TRUE(cell == Grid(1, 8) || cell == Grid(3, 9));
        drawnFirst += cell == Grid(1, 8) ? 1 : 0;
    }
    // Both near cells have to turn up. If they are equally likely, 100 calls miss one of them with
    // a chance of 2 in 2^100.
    EXPECT_GT(drawnFirst, 0);
    EXPECT_LT(drawnFirst, CALLS);
}

TEST_F(StandStatusTest, SpouseStrollOnAFloorWithoutAnAcceptableCellStaysPutWithoutADraw) {
    struct Case {
        const char* id;
        GridMap::GridStatus every;
    };
    // Walled: nothing to walk on; marked: walkable, but no cell exactly free.
    for (const Case& c :
         {Case{"walled", GridMap::BLOCKED}, Case{"marked", static_cast<GridMap::GridStatus>(2)}}) {
        SCOPED_TRACE(c.id);
        mGround->fill(c.every);
        // Made anew for each case, so the count covers one floor: the direct call, start and the
        // time after it.
        actorstest::CountingRandom random;
        tivoro::SpouseStandStatus stand(mGround.get(), mSpouse, STANDING);
        // (6, 6) is where the spouse stands, as the position check below confirms; with nothing to
        // choose from, her own cell is the answer.
        EXPECT_EQ(stand.getNearRandomFreeGrid(), Grid(6, 6));
        mSpouse->mAction = Person::NONE;
        stand.start();
        advance(2);
        EXPECT_EQ(random.draws, 0);
        EXPECT_EQ(cellPoint(6, 6), mSpouse->getPosition());
        EXPECT_TRUE(isIdlePose(mSpouse->getAction()));
        stand.stop();
    }
}

// A busy ground suppresses the stroll, not just the pose, so she is still on her cell after the
// time has passed.
TEST_F(StandStatusTest, SpouseStaysDuringAnAction) {
    mGround->setBusy(true);
    tivoro::SpouseStandStatus stand(mGround.get(), mSpouse, STANDING);
    stand.start();
    advance(3);
    EXPECT_EQ(cellPoint(6, 6), mSpouse->getPosition());
    stand.stop();
}

// Unlike the standing statuses, this one shows the fixed pose that statusToPersonAction gives, and
// stop replaces it with STAND.
TEST_F(StandStatusTest, InstantStatusPlaysItsPoseAndStandsOnStop) {
    for (PersonStatus::Status status : {PersonStatus::SAD, PersonStatus::READ, PersonStatus::WORK}) {
        SCOPED_TRACE(status);
        tivoro::InstantPersonStatus instant(mGround.get(), mMe,
                                            PersonStatus(status, PersonStatus::PersonDefaultTagLoc, 0));
        instant.start();
        EXPECT_EQ(PersonStatus::statusToPersonAction(status), mMe->getAction());
        instant.stop();
        EXPECT_EQ(Person::STAND, mMe->getAction());
    }
}

TEST_F(StandStatusTest, SeatedInTheCommunityNoFidgetAndLeavingPutsMeBesideTheSeat) {
    struct Case {
        const char* id;
        bool flip;
        bool facesLeft;
    };
    // Me is the boy: the flip is mirrored.
    for (const Case& c : {Case{"flip", true, false}, Case{"noFlip", false, true}}) {
        SCOPED_TRACE(c.id);
        mMe->setPosition(cellPoint(2, 2));
        tivoro::CommunityMeStandStatus stand(mGround.get(), mMe, STANDING);
        stand.start();
        int seated = 0;
        // The first cell is the one beside the seat, the second the seat itself. The callback has
        // to run once, on arrival.
        stand.walkForChair(c.flip, Grid(4, 2), Grid(4, 3), [&seated] { ++seated; });
        advance(2);
        EXPECT_EQ(1, seated);
        EXPECT_TRUE(stand.mIsChairMode);
        EXPECT_EQ(cellPoint(4, 3), mMe->getPosition());
        EXPECT_EQ(Person::SHAKE_LEG_SIT, mMe->getAction());
        EXPECT_EQ(c.facesLeft, mMe->isFacingLeft());

        // Longer than the longest wait of 59, so a fidget timer left over from start would have
        // replaced the sitting pose by now.
        advance(70);
        EXPECT_EQ(Person::SHAKE_LEG_SIT, mMe->getAction());

        stand.stop();
        EXPECT_FALSE(stand.mIsChairMode);
        // Stop moves him from the seat to the cell beside it, where he can stand.
        EXPECT_EQ(cellPoint(4, 2), mMe->getPosition());
        EXPECT_EQ(Person::STAND, mMe->getAction());
    }
}

TEST_F(StandStatusTest, WalkingOffTheSeatStartsBesideIt) {
    tivoro::CommunityMeStandStatus stand(mGround.get(), mMe, STANDING);
    stand.enterChairMode(Grid(2, 2), Grid(3, 2));
    stand.walkTo(Grid(3, 5));
    // Checked before any time passes: walkTo itself ends the chair mode, not the arrival.
    EXPECT_FALSE(stand.mIsChairMode);
    advance(2);
    EXPECT_EQ(cellPoint(3, 5), mMe->getPosition());
    stand.stop();
}

} // namespace
