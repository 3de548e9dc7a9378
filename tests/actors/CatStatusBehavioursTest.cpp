/*
 * Runs the pet's follow and wander behaviours on a test ground by starting them, letting time pass
 * and checking position, wait and timer. Most tests build a behaviour directly; the last one lets
 * the ground create them through its factory. Each behaviour built directly is stopped before it
 * leaves scope, because its timer is scheduled with its address.
 */
#include "BehaviourTestScene.h"

#include "actors/CatFollowStatus.h"
#include "actors/CatFreeStatus.h"
#include "actors/GroundBehaviourFactory.h"
#include "actors/MeStandStatus.h"

#include <gtest/gtest.h>

namespace {

using actorstest::BehaviourTestScene;

const CatStatus FREE{CatStatus::FREE, CatStatus::CatDefaultTagLoc, 0};

class CatStatusBehavioursTest : public BehaviourTestScene {};

TEST_F(CatStatusBehavioursTest, FollowingPetWalksToOneCellShortOfAFarPerson) {
    // The person's x is 750, so the pet at 500 is 250 away and stays, while at 449 it is 301 away
    // and walks to cell (6, 2), which is (650, 250). A busy ground keeps it where it is.
    struct Case {
        const char* id;
        float catX;
        bool busy;
        engine::Vec2 expected;
    };
    // The person stands at (750, 250), the centre of cell (7, 2).
    const Case cases[] = {
        {"near250", 500.0f, false, {500.0f, 250.0f}},
        {"far301", 449.0f, false, cellPoint(6, 2)},
        {"far301DuringAction", 449.0f, true, {449.0f, 250.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mMe->setPosition(cellPoint(7, 2));
        mCat->setPosition({c.catX, 250.0f});
        mGround->setBusy(c.busy);
        tivoro::CatFollowStatus follow(mGround.get(), mCat, FREE, mMe);
        follow.start();
        EXPECT_TRUE(timerScheduled(&follow));
        advance(3);
        EXPECT_EQ(c.expected, mCat->getPosition());
        follow.stop();
        EXPECT_FALSE(timerScheduled(&follow));
        mGround->setBusy(false);
    }
}

TEST_F(CatStatusBehavioursTest, WanderingPetWalksAtOnceThenAfterTheDrawnWait) {
    tivoro::CatFreeStatus free(mGround.get(), mCat, FREE);
    free.start();
    EXPECT_TRUE(timerScheduled(&free));
    // The first walk has begun and mTime holds the wait drawn for the next.
    EXPECT_GE(free.mTime, 10.0f);
    EXPECT_LE(free.mTime, 59.0f);
    advance(10);
    EXPECT_EQ(0u, mCat->getNumberOfRunningActions());
    EXPECT_EQ(Cat::STAND, mCat->getCurrentAction());
    free.stop();
    EXPECT_FALSE(timerScheduled(&free));
}

TEST_F(CatStatusBehavioursTest, WanderDueDuringAnActionIsRetriedEverySecond) {
    mGround->setBusy(true);
    tivoro::CatFreeStatus free(mGround.get(), mCat, FREE);
    free.start();
    // Zero means the walk is still due; it stays so until the ground is free.
    EXPECT_EQ(0.0f, free.mTime);
    advance(3);
    EXPECT_EQ(0.0f, free.mTime);
    EXPECT_EQ(cellPoint(4, 4), mCat->getPosition());
    mGround->setBusy(false);
    advance(1);
    EXPECT_GE(free.mTime, 10.0f);
    free.stop();
    // Stopping must also end the walk that has only just begun.
    EXPECT_EQ(0u, mCat->getNumberOfRunningActions());
}

TEST_F(CatStatusBehavioursTest, GroundWithTheFactoryRunsTheBehaviours) {
    mGround->setBehaviours(std::make_unique<tivoro::GroundBehaviourFactory>(mGround.get()));
    // Cleared so that the standing action found below comes from the new behaviour.
    mMe->mAction = Person::NONE;
    mGround->updatePersonStatus(mMe, PersonStatus(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc, 0));
    auto* stand = dynamic_cast<tivoro::MeStandStatus*>(mGround->getMeStatus());
    ASSERT_NE(nullptr, stand);
    EXPECT_TRUE(timerScheduled(stand));
    EXPECT_TRUE(mMe->getAction() == Person::STAND || mMe->getAction() == Person::STAND_2);

    mGround->updateCatStatus(mCat, FREE);
    auto* free = dynamic_cast<tivoro::CatFreeStatus*>(mGround->getCatStatus());
    ASSERT_NE(nullptr, free);
    EXPECT_TRUE(timerScheduled(free));
}

} // namespace
