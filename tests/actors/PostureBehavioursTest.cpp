#include "BehaviourTestScene.h"

#include "actors/CarryCat.h"
#include "actors/CatLeaveStatus.h"
#include "actors/CatSleepStatus.h"
#include "actors/FurnitureStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using actorstest::BehaviourTestScene;
using Points = std::vector<engine::Vec2>;

class PostureBehavioursTest : public BehaviourTestScene {};

TEST_F(PostureBehavioursTest, FurniturePostureIsTakenAndLeftBesideTheFurniture) {
    struct Case {
        const char* id;
        PersonStatus::Status status;
        Points path;
        engine::Vec2 furniture;
        bool hidden;
        engine::Vec2 afterStop;
    };
    // Me starts at (250, 250); the door is at (50, 50) and the hidden point at (50, 150).
    const Case cases[] = {
        {"leavesThroughTheDoor",
         PersonStatus::NOT_IN_SCENE,
         {cellPoint(2, 2), cellPoint(1, 1), cellPoint(0, 0)},
         cellPoint(0, 1),
         true,
         cellPoint(0, 0)},
        {"readsWhereItStands", PersonStatus::READ, {}, cellPoint(3, 2), false, cellPoint(3, 2)},
        {"sitsAfterOnePoint", PersonStatus::EAT, {cellPoint(4, 2)}, cellPoint(4, 3), false, cellPoint(4, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mMe->setPosition(cellPoint(2, 2));
        mMe->setVisible(true);
        std::string calls;
        auto note = [&calls](char call) {
            return [&calls, call](tivoro::FurnitureStatus*) { calls += call; };
        };
        tivoro::FurnitureStatus posture(mGround.get(), mMe,
                                        PersonStatus(c.status, PersonStatus::PersonDefaultTagLoc, 0), c.path,
                                        c.furniture, note('s'), note('r'), note('x'));
        posture.start();
        advance(2);
        EXPECT_EQ("sr", calls);
        EXPECT_EQ(c.furniture, mMe->getPosition());
        EXPECT_EQ(c.hidden, !mMe->isVisible());
        EXPECT_EQ(PersonStatus::statusToPersonAction(c.status), mMe->getAction());
        EXPECT_FALSE(mMe->isFacingLeft());

        posture.stop();
        EXPECT_EQ("srx", calls);
        EXPECT_EQ(c.afterStop, mMe->getPosition());
        EXPECT_TRUE(mMe->isVisible());
        EXPECT_EQ(Person::STAND, mMe->getAction());
    }
}

TEST_F(PostureBehavioursTest, LeavingPetIsHiddenAndComesBackAtTheDoor) {
    tivoro::CatLeaveStatus leave(mGround.get(), mCat,
                                 CatStatus(CatStatus::LEFT, CatStatus::CatDefaultTagLoc, 0),
                                 {cellPoint(4, 4), cellPoint(2, 2), cellPoint(0, 0)}, cellPoint(0, 1));
    leave.start();
    EXPECT_TRUE(mCat->isVisible());
    advance(2);
    EXPECT_FALSE(mCat->isVisible());
    EXPECT_EQ(cellPoint(0, 1), mCat->getPosition());
    leave.stop();
    EXPECT_TRUE(mCat->isVisible());
    EXPECT_EQ(cellPoint(0, 0), mCat->getPosition());
    EXPECT_EQ(Cat::STAND, mCat->getCurrentAction());
}

TEST_F(PostureBehavioursTest, StoppingAPetMidwayOutKeepsItVisible) {
    tivoro::CatLeaveStatus leave(mGround.get(), mCat,
                                 CatStatus(CatStatus::LEFT, CatStatus::CatDefaultTagLoc, 0),
                                 {cellPoint(4, 4), cellPoint(0, 0)}, cellPoint(0, 1));
    leave.start();
    leave.stop();
    advance(2);
    EXPECT_TRUE(mCat->isVisible());
    EXPECT_EQ(cellPoint(0, 0), mCat->getPosition());
}

TEST_F(PostureBehavioursTest, CarrierPicksThePetUpAndWalksWithIt) {
    int ready = 0;
    tivoro::CarryCat carry(
        mGround.get(), mMe, PersonStatus(PersonStatus::CARRY_CAT, PersonStatus::PersonDefaultTagLoc, 0),
        {cellPoint(2, 2), cellPoint(4, 4)}, mCat, {}, [&ready](tivoro::CarryCat*) { ++ready; });
    carry.start();
    EXPECT_FALSE(carry.mIsCarrying);
    advance(1);
    EXPECT_TRUE(carry.mIsCarrying);
    EXPECT_EQ(1, ready);
    EXPECT_EQ(mMe->getPosition(), mCat->getPosition());
    EXPECT_EQ(mMe->getLocalZOrder() + 1, mCat->getLocalZOrder());
    EXPECT_EQ(Cat::CARRY, mCat->getCurrentAction());

    int walked = 0;
    EXPECT_TRUE(carry.walkAlong({cellPoint(4, 4), cellPoint(7, 4)}, [&walked] { ++walked; }));
    advance(2);
    EXPECT_EQ(1, walked);
    EXPECT_EQ(cellPoint(7, 4), mMe->getPosition());
    EXPECT_EQ(cellPoint(7, 4), mCat->getPosition());
    EXPECT_EQ(Cat::CARRY, mCat->getCurrentAction());

    carry.stop();
    EXPECT_EQ(Person::STAND, mMe->getAction());
    EXPECT_EQ(Cat::STAND, mCat->getCurrentAction());
}

TEST_F(PostureBehavioursTest, PetSleepsOnItsNestAndStepsDownOnStop) {
    struct Case {
        const char* id;
        Points path;
        engine::Vec2 afterStop;
    };
    // The nest is at (650, 450); the pet starts at (450, 450).
    const Case cases[] = {
        {"walksToTheNest", {cellPoint(4, 4), cellPoint(5, 4)}, cellPoint(5, 4)},
        {"alreadyThere", {}, cellPoint(6, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mCat->setPosition(cellPoint(4, 4));
        mCat->setFaceLeft(true);
        std::string calls;
        auto note = [&calls](char call) {
            return [&calls, call](tivoro::CatSleepStatus*) { calls += call; };
        };
        tivoro::CatSleepStatus sleep(mGround.get(), mCat,
                                     CatStatus(CatStatus::SLEEP, CatStatus::CatDefaultTagLoc, 0), c.path,
                                     cellPoint(6, 4), note('s'), note('x'), note('r'));
        sleep.start();
        advance(1);
        EXPECT_EQ("sr", calls);
        EXPECT_EQ(cellPoint(6, 4), mCat->getPosition());
        EXPECT_EQ(Cat::SLEEP, mCat->getCurrentAction());
        EXPECT_FALSE(mCat->isFacingLeft());
        ASSERT_NE(nullptr, mCat->getChildByName(tivoro::CatSleepStatus::SLEEP_BUBBLE_NODE_NAME));

        sleep.stop();
        EXPECT_EQ("srx", calls);
        EXPECT_EQ(c.afterStop, mCat->getPosition());
        EXPECT_EQ(Cat::STAND, mCat->getCurrentAction());
        EXPECT_EQ(nullptr, mCat->getChildByName(tivoro::CatSleepStatus::SLEEP_BUBBLE_NODE_NAME));
    }
}

} // namespace
