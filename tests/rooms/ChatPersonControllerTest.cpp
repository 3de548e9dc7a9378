/*
 * Checks the controller that lets the two chat avatars show moods, walk and act together. Tests
 * start an action through the controller, advance time with FrameDriver, and then read the action,
 * position, scale and Z order from the avatars and isFree() from the controller. The controller is
 * a singleton, so the fixture releases it at its end and the next test begins with a new one.
 */
#include "RoomTestScene.h"

#include "actors/ActionClassify.h"
#include "actors/PersonManager.h"
#include "rooms/ChatPersonController.h"
#include "support/FrameDriver.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using stagetest::FrameDriver;

// The timing tests look one frame before and one frame after a due moment, so they do not depend
// on the exact frame in which rounding lets it happen.
constexpr float FRAME = 1.0f / 60.0f;
// The division is done in float and gives about 213.33; an integer division would give 213 and
// miss the exact Vec2 comparisons.
constexpr float HOME_Y = 1920.0f / 9;
const Vec2 ME_HOME{900, HOME_Y};
const Vec2 PARTNER_HOME{180, HOME_Y};

// The controller over both avatars standing at their home positions in the running scene: I am the boy,
// my partner the girl. Random numbers come from a fixed value.
class ChatPersonControllerTest : public roomstest::RoomTestScene {
protected:
    ChatPersonControllerTest() {
        // The lambda reads mRandom at each draw, so a test changes the next draws by assigning the
        // field. It captures this, so the destructor has to take the source away again.
        engine::Random::setSource([this] { return mRandom; });
        mMe = mPersons->mMe;
        mPartner = mPersons->mSpouse;
        for (Person* person : {mMe, mPartner}) {
            mScene->addChild(person, 100);
            person->setScale(ChatPersonController::AVATAR_SCALE);
        }
        mController = ChatPersonController::getInstance();
        mMe->setPosition(mController->getHomePosition(mMe));
        mPartner->setPosition(mController->getHomePosition(mPartner));
    }
    ~ChatPersonControllerTest() override {
        // This also runs after the test that has already released the controller, so
        // releaseInstance() has to accept that there is none.
        ChatPersonController::releaseInstance();
        for (Person* person : {mMe, mPartner}) {
            person->removeFromParent();
        }
        engine::Random::setSource({});
    }

    // Makes the person busy with a mood that outlasts every test.
    void keepBusy(Person* person) { mController->playSingleAction(person, Person::SAD, 1000); }

    // The keys RandomStandMe and RandomStandSpouse keep the timers of the two avatars apart, so
    // one can be cancelled without the other.
    static bool isScheduled(const std::string& key, ChatPersonController* controller) {
        return engine::Director::getInstance()->getScheduler()->isScheduled(key, controller);
    }

    long mRandom = 0;
    Person* mMe = nullptr;
    Person* mPartner = nullptr;
    ChatPersonController* mController = nullptr;
};

TEST_F(ChatPersonControllerTest, HomePositionsLieInTheVisibleArea) {
    EXPECT_EQ(mController->getHomePosition(mMe), ME_HOME);
    EXPECT_EQ(mController->getHomePosition(mPartner), PARTNER_HOME);
    EXPECT_TRUE(mController->isFree(mMe));
    EXPECT_TRUE(mController->isFree(mPartner));
}

TEST_F(ChatPersonControllerTest, ActionsNeedAFreeSponsorAFreeTargetForTwoAndTheRightSex) {
    enum Busy { NOBODY, ME, PARTNER };
    struct Case {
        const char* id;
        Busy busy;
        Person::Action action;
        bool isMeSponsor;
        bool playable;
    };
    const std::vector<Case> cases = {
        {"mood", NOBODY, Person::SAD, true, true},
        {"moodOfBusySponsor", ME, Person::SAD, true, false},
        {"moodBesideBusyPartner", PARTNER, Person::SAD, true, true},
        {"kissOfBusyPartner", PARTNER, Person::KISS, true, false},
        {"kissToBusyMe", ME, Person::KISS, false, false},
        {"kiss", NOBODY, Person::KISS, false, true},
        {"dogByBoy", NOBODY, Person::DOG, true, true},
        {"dogByGirl", NOBODY, Person::DOG, false, false},
        {"catByBoy", NOBODY, Person::CAT, true, false},
        {"catByGirl", NOBODY, Person::CAT, false, true},
        {"hurtByBoy", NOBODY, Person::HURT, true, false},
        {"hurtByGirl", NOBODY, Person::HURT, false, true},
        {"bigauntByBoy", NOBODY, Person::BIGAUNT, true, false},
        {"bigauntByGirl", NOBODY, Person::BIGAUNT, false, true},
        {"unknownName", NOBODY, Person::NONE, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new controller has nobody marked busy, so neither keepBusy() nor the action of the
        // previous case carries over.
        ChatPersonController::releaseInstance();
        mController = ChatPersonController::getInstance();
        if (c.busy != NOBODY) {
            keepBusy(c.busy == ME ? mMe : mPartner);
        }
        // Asked before playAction(), because an accepted action makes the sponsor busy and would
        // change the answer.
        EXPECT_EQ(mController->canPlayAction(mMe, mPartner, c.action, c.isMeSponsor), c.playable);
        Person* sponsor = c.isMeSponsor ? mMe : mPartner;
        // keepBusy() leaves a busy sponsor in SAD, so the stand is put back first. A refused
        // action then leaves STAND, while an accepted one shows at once: the mood itself, WALK for
        // a kiss, or NONE for the unknown name.
        sponsor->play(Person::STAND);
        mController->playAction(mMe, mPartner, c.action, c.isMeSponsor);
        EXPECT_EQ(sponsor->getAction() != Person::STAND, c.playable);
    }
}

TEST_F(ChatPersonControllerTest, MoodLastsTwoAndAHalfSecondsThenTheStandComesBack) {
    // The end of the mood restores the size but keeps the facing: scaleX stays negative, while
    // scaleY goes from 0.5 back to AVATAR_SCALE.
    mMe->setScaleX(-ChatPersonController::AVATAR_SCALE);
    mMe->setScaleY(0.5f);
    mController->playAction(mMe, mPartner, Person::SAD, true);
    EXPECT_EQ(mMe->getAction(), Person::SAD);
    EXPECT_FALSE(mController->isFree(mMe));
    FrameDriver::seconds(ChatPersonController::SINGLE_ACTION_SECONDS - FRAME);
    EXPECT_EQ(mMe->getAction(), Person::SAD);
    EXPECT_FALSE(mController->isFree(mMe));
    FrameDriver::seconds(2 * FRAME);
    EXPECT_EQ(mMe->getAction(), Person::STAND);
    EXPECT_TRUE(mController->isFree(mMe));
    EXPECT_FLOAT_EQ(mMe->getScaleX(), -ChatPersonController::AVATAR_SCALE);
    EXPECT_FLOAT_EQ(mMe->getScaleY(), ChatPersonController::AVATAR_SCALE);
    EXPECT_EQ(mMe->getLocalZOrder(), ChatPersonController::STAND_Z_ORDER);
    // The end of the mood also starts the timer for the idle stands.
    EXPECT_TRUE(isScheduled("RandomStandMe", mController));
}

TEST_F(ChatPersonControllerTest, NegativeSecondsEndTheActionAtOnce) {
    mController->playSingleAction(mPartner, Person::ANGRY, -3);
    // Even with -3 seconds the end does not come inside the call: the partner stays busy until the
    // next frame.
    EXPECT_FALSE(mController->isFree(mPartner));
    FrameDriver::step();
    EXPECT_TRUE(mController->isFree(mPartner));
    EXPECT_EQ(mPartner->getAction(), Person::STAND);
}

TEST_F(ChatPersonControllerTest, WalkTakesTheHorizontalDistanceAtItsSpeedAndMayTurnOnArrival) {
    // The time depends on the x distance alone: 900 - 388 = 512 units, although y also changes
    // from about 213 to 500.
    const float seconds = mController->walk(mMe, {388, 500}, true);
    EXPECT_FLOAT_EQ(seconds, (900.0f - 388.0f) / ChatPersonController::WALK_SPEED);
    EXPECT_EQ(mMe->getAction(), Person::WALK);
    EXPECT_FALSE(mController->isFree(mMe));
    FrameDriver::seconds(seconds - FRAME);
    EXPECT_FALSE(mController->isFree(mMe));
    FrameDriver::seconds(2 * FRAME);
    EXPECT_EQ(mMe->getPosition(), Vec2(388, 500));
    EXPECT_EQ(mMe->getLocalZOrder(), ChatPersonController::STAND_Z_ORDER);
    // The position is reached first; one more frame is given before the person has to be free,
    // turned and standing.
    FrameDriver::step();
    EXPECT_TRUE(mController->isFree(mMe));
    EXPECT_FLOAT_EQ(mMe->getScaleX(), -ChatPersonController::AVATAR_SCALE);
    EXPECT_EQ(mMe->getAction(), Person::STAND);
}

// The sponsor walks to the target, both act, and the sponsor walks home. The target becomes busy
// only when the sponsor arrives and is free again when the walk home begins.
TEST_F(ChatPersonControllerTest, CoupleActionsMeetBesideThePartnerActAndWalkHome) {
    struct Case {
        const char* id;
        Person::Action action;
        bool isMeSponsor;
        float meetingX;
        // How long both act together, without the two walks. It is 2 seconds for CONCERN and the
        // action's own time from ActionClassify for the others.
        float seconds;
        Person::Action sponsorPlays;
        // The answer can depend on the target's sex: to TOUCH the girl plays CAT and the boy plays
        // DOG.
        Person::Action targetPlays;
        int sponsorZ;
        int targetZ;
    };
    const auto own = [](Person::Action action) { return ActionClassify::personActionToSecond(action); };
    const std::vector<Case> cases = {
        {"careforByMe", Person::CONCERN, true, 180 + 170, 2.0f, Person::CONCERN, Person::SAD, 110, 100},
        {"kissByPartner", Person::KISS, false, 900 - 200, own(Person::KISS), Person::KISS, Person::KISSED,
         120, 100},
        {"kissByMe", Person::KISS, true, 180 + 200, own(Person::KISS), Person::KISS, Person::KISSED, 120,
         100},
        {"hugByMe", Person::HUG, true, 180 + 200, own(Person::HUG), Person::HUG, Person::HUG, 105, 115},
        {"hugByPartner", Person::HUG, false, 900 - 200, own(Person::HUG), Person::HUG, Person::HUG, 115, 105},
        {"touchByMe", Person::TOUCH, true, 180 + 200, own(Person::TOUCH), Person::TOUCH, Person::CAT, 105,
         100},
        {"touchByPartner", Person::TOUCH, false, 900 - 200, own(Person::TOUCH), Person::TOUCH, Person::DOG,
         105, 100},
        {"abuseByPartner", Person::HURT, false, 900 - 260, own(Person::HURT), Person::HURT, Person::SORRY,
         110, 100},
        {"handByMe", Person::HAND_IN_HAND, true, 180 + 210, own(Person::HAND_IN_HAND), Person::HAND_IN_HAND,
         Person::HAND_IN_HAND, 105, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Person* sponsor = c.isMeSponsor ? mMe : mPartner;
        Person* target = c.isMeSponsor ? mPartner : mMe;
        const Vec2 home = mController->getHomePosition(sponsor);
        // Both start each case at 100, so Z orders left by the previous case cannot pass for the
        // result of this one.
        for (Person* person : {mMe, mPartner}) {
            person->setLocalZOrder(100);
        }
        // The checks are relative to this value: the sign has to flip for the walk home and flip
        // back at the end.
        const float facing = sponsor->getScaleX();

        mController->playAction(mMe, mPartner, c.action, c.isMeSponsor);
        const float walking = std::fabs(c.meetingX - home.x) / ChatPersonController::WALK_SPEED;
        EXPECT_EQ(sponsor->getAction(), Person::WALK);
        EXPECT_FALSE(mController->isFree(sponsor));
        EXPECT_TRUE(mController->isFree(target));

        // In kissByMe the way is |380 - 900| = 520 units. The extra frame takes the time past the
        // arrival, when both are already acting.
        FrameDriver::seconds(walking + FRAME);
        EXPECT_EQ(sponsor->getPosition(), Vec2(c.meetingX, HOME_Y));
        EXPECT_EQ(sponsor->getAction(), c.sponsorPlays);
        EXPECT_EQ(target->getAction(), c.targetPlays);
        EXPECT_EQ(sponsor->getLocalZOrder(), c.sponsorZ);
        EXPECT_EQ(target->getLocalZOrder(), c.targetZ);
        EXPECT_FALSE(mController->isFree(sponsor));
        EXPECT_FALSE(mController->isFree(target));

        FrameDriver::seconds(c.seconds);
        EXPECT_EQ(sponsor->getAction(), Person::WALK);
        EXPECT_FLOAT_EQ(sponsor->getScaleX(), -facing);
        EXPECT_TRUE(mController->isFree(target));
        EXPECT_EQ(target->getAction(), Person::STAND);

        FrameDriver::seconds(walking + 2 * FRAME);
        EXPECT_EQ(sponsor->getPosition(), home);
        EXPECT_TRUE(mController->isFree(sponsor));
        EXPECT_EQ(sponsor->getAction(), Person::STAND);
        EXPECT_FLOAT_EQ(sponsor->getScaleX(), facing);
    }
}

TEST_F(ChatPersonControllerTest, CoupleActionWhileThePartnerStillActsIsIgnored) {
    mMe->play(Person::STAND);
    mController->playAction(mMe, mPartner, Person::KISS, false);
    FrameDriver::seconds(0.1);
    mController->playAction(mMe, mPartner, Person::HUG, true);
    EXPECT_EQ(mMe->getAction(), Person::STAND);
    EXPECT_EQ(mMe->getPosition(), ME_HOME);
    mController->playAction(mMe, mPartner, Person::SMILE, false);
    EXPECT_EQ(mPartner->getAction(), Person::WALK);
}

TEST_F(ChatPersonControllerTest, RandomStandDrawsTheStandAndTheNextDelay) {
    struct Case {
        const char* id;
        long random;
        Person::Action stand;
        int delay;
    };
    // Numbers below 1L << 30 give STAND, the others STAND_2. The delays fit 15 + random % 16: 5
    // gives 20, and (1L << 30) + 3 gives 18.
    const std::vector<Case> cases = {
        {"zero", 0, Person::STAND, 15},
        {"low", 5, Person::STAND, 20},
        {"justBelowHalf", (1L << 30) - 1, Person::STAND, 30},
        {"half", 1L << 30, Person::STAND_2, 15},
        {"high", (1L << 30) + 3, Person::STAND_2, 18},
        {"top", (1L << 31) - 1, Person::STAND_2, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mRandom = c.random;
        // This call has to replace the timer left by the previous case. After "zero" that timer is
        // due in about 14.9 seconds and would end the SMILE of "low", which must last almost 20.
        mController->playRandomStand(0, mPartner);
        EXPECT_EQ(mPartner->getAction(), c.stand);
        EXPECT_TRUE(isScheduled("RandomStandSpouse", mController));
        // SMILE marks the avatar, so a stand seen later must come from the timer and not from the
        // call above.
        mPartner->play(Person::SMILE);
        FrameDriver::seconds(c.delay - 0.1);
        EXPECT_EQ(mPartner->getAction(), Person::SMILE);
        FrameDriver::seconds(0.2);
        EXPECT_EQ(mPartner->getAction(), c.stand);
    }
}

TEST_F(ChatPersonControllerTest, RandomStandOfABusyPersonCancelsItsTimer) {
    mController->playRandomStand(0, mMe);
    mController->playRandomStand(0, mPartner);
    keepBusy(mMe);
    // For a busy person the call leaves the mood alone and no timer remains; the partner's timer
    // goes on.
    mController->playRandomStand(0, mMe);
    EXPECT_FALSE(isScheduled("RandomStandMe", mController));
    EXPECT_TRUE(isScheduled("RandomStandSpouse", mController));
    EXPECT_EQ(mMe->getAction(), Person::SAD);
}

TEST_F(ChatPersonControllerTest, ReleasingStopsTheTimersAndLeftOverStepsCreateNoNewController) {
    mController->playRandomStand(0, mMe);
    mController->playRandomStand(0, mPartner);
    mController->playAction(mMe, mPartner, Person::KISS, true);
    ChatPersonController* released = mController;
    ChatPersonController::releaseInstance();
    EXPECT_FALSE(isScheduled("RandomStandMe", released));
    EXPECT_FALSE(isScheduled("RandomStandSpouse", released));
    // Longer than the longest stand delay of 30 seconds, so a timer that survived the release
    // would have fired.
    FrameDriver::seconds(40);
    // peekInstance() only looks, while getInstance() would create the very controller whose
    // absence is checked.
    EXPECT_EQ(ChatPersonController::peekInstance(), nullptr);
    EXPECT_EQ(mPartner->getAction(), Person::STAND);
}

TEST_F(ChatPersonControllerTest, StopChoreographyEndsWalksAndDelayedStandChanges) {
    mController->walk(mMe, {100, HOME_Y}, true);
    mController->playSingleAction(mPartner, Person::SAD, 1);
    // This sequence is not part of the choreography and has to survive the stop, so one running
    // action is left on me and none on my partner.
    mMe->runAction(engine::Sequence::create(engine::DelayTime::create(5), engine::CallFunc::create([] {})));
    ChatPersonController::stopChoreography(mMe);
    ChatPersonController::stopChoreography(mPartner);
    EXPECT_EQ(mMe->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(mPartner->getNumberOfRunningActions(), 0u);
    const Vec2 stopped = mMe->getPosition();
    // Well past the 1 second of the mood: SAD stays, because the change back to the stand was
    // stopped too.
    FrameDriver::seconds(3);
    EXPECT_EQ(mMe->getPosition(), stopped);
    EXPECT_EQ(mPartner->getAction(), Person::SAD);
}

} // namespace
