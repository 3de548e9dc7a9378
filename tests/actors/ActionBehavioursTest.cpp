/*
 * Runs the timed actions of persons and pets on a test scene and checks pose, facing, drawing
 * order and the number of finish calls. The tests share one pattern: place the actors, build an
 * action with a finish callback, start it, move time on with advance, then look at the actors.
 * Checks just before and just after the expected end pin down the duration without depending on
 * the exact frame. The last two tests cover the action that lays an overlay over the scene, and
 * need a real picture file for it.
 */
#include "BehaviourTestScene.h"

#include "actors/CoupleAction.h"
#include "actors/CoupleActionBad.h"
#include "actors/GroundBehaviourFactory.h"
#include "actors/PersonAndCatAction.h"
#include "actors/PersonManager.h"
#include "actors/SimpleCatAction.h"
#include "actors/SimplePersonAction.h"

#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

using actorstest::BehaviourTestScene;
using Grid = GridMap::Grid;
using Points = std::vector<engine::Vec2>;

class ActionBehavioursTest : public BehaviourTestScene {
protected:
    // Counts the finishes and checks each names the action that finished.
    GroundBehaviours::Finish counting(const tivoro::BaseAction* const* expected) {
        // Takes the address of the caller's pointer because the callback is built before the
        // action exists. The test fills that pointer after construction and before start, and it
        // is read only when the finish arrives.
        return [this, expected](GroundBehaviours::Action* action) {
            EXPECT_EQ(*expected, action);
            ++mFinished;
        };
    }
    int mFinished = 0;
};

TEST_F(ActionBehavioursTest, CoupleActionPlaysOnceBothHaveArrived) {
    struct Case {
        const char* id;
        Points mePath;
        Points spousePath;
        // Time given to the walk before the poses are checked: 0 for the one-point path, 2 for the
        // path with two legs.
        int walkSeconds;
    };
    // Me (the boy, the sponsor) kisses the spouse standing at (6, 6).
    const Case cases[] = {
        {"bothAlreadyThere", {cellPoint(5, 6)}, {}, 0},
        {"meWalksFirst", {cellPoint(2, 2), cellPoint(3, 3), cellPoint(5, 6)}, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The previous case leaves me at (5, 6), so he is put back. In the first case the single
        // path point alone must bring him from here to (5, 6) with no time passing.
        mMe->setPosition(cellPoint(2, 2));
        mFinished = 0;
        const tivoro::BaseAction* self = nullptr;
        tivoro::CoupleAction couple(mGround.get(),
                                    {{mMe, Person::KISS, c.mePath}, {mSpouse, Person::KISSED, c.spousePath}},
                                    2.0f, nullptr, counting(&self));
        self = &couple;
        couple.start();
        advance(c.walkSeconds);
        EXPECT_EQ(cellPoint(5, 6), mMe->getPosition());
        EXPECT_EQ(Person::KISS, mMe->getAction());
        EXPECT_EQ(Person::KISSED, mSpouse->getAction());
        // Me at column 5 is left of the spouse at column 6, so he faces right and the spouse faces
        // left.
        EXPECT_FALSE(mMe->isFacingLeft());
        EXPECT_TRUE(mSpouse->isFacingLeft());
        // In the kiss me is drawn directly in front of the spouse; the hug in the next test
        // expects the reverse.
        EXPECT_EQ(mSpouse->getLocalZOrder() + 1, mMe->getLocalZOrder());
        EXPECT_EQ(0, mFinished);
        // One second more than the 2 seconds of play, so the finish is surely due, and due once.
        advance(3);
        EXPECT_EQ(1, mFinished);
        // The callback here only counts, so the test itself calls stop, after which both must
        // stand again.
        couple.stop();
        EXPECT_EQ(Person::STAND, mMe->getAction());
        EXPECT_EQ(Person::STAND, mSpouse->getAction());
    }
}

TEST_F(ActionBehavioursTest, CoupleActionWithoutSecondsFinishesAtOnce) {
    const tivoro::BaseAction* self = nullptr;
    tivoro::CoupleAction couple(mGround.get(), {{mMe, Person::HUG, {}}, {mSpouse, Person::HUG, {}}}, 0.0f,
                                nullptr, counting(&self));
    // Must be set before start, because with 0 seconds the finish is expected inside that call,
    // without any advance.
    self = &couple;
    couple.start();
    EXPECT_EQ(1, mFinished);
    EXPECT_EQ(mMe->getLocalZOrder() + 1, mSpouse->getLocalZOrder());
}

TEST_F(ActionBehavioursTest, SimplePersonActionTakesOneStepThenPlaysForItsSeconds) {
    for (long seed : {3L, 11L, 19L}) {
        SCOPED_TRACE(seed);
        mMe->setPosition(cellPoint(2, 2));
        mFinished = 0;
        // Seeding the drand48 family makes a round repeatable, and the three seeds give the step
        // different draws.
        srand48(seed);
        const tivoro::BaseAction* self = nullptr;
        tivoro::SimplePersonAction single(mGround.get(), mMe, Person::HAPPY, 3.0f, counting(&self));
        self = &single;
        single.start();
        advance(1);
        const Grid cell = mGround->pointToGrid(mMe->getPosition());
        // Allows the start cell and its eight neighbours: (3, 1) passes, (4, 2) does not.
        EXPECT_LE(std::abs(cell.x - 2), 1);
        EXPECT_LE(std::abs(cell.y - 2), 1);
        EXPECT_EQ(Person::HAPPY, mMe->getAction());
        // Two seconds in, the step and part of the 3 seconds of play are over, so no finish yet.
        // The next advance reaches 5 seconds, past the 1 + 3 that are needed.
        advance(1);
        EXPECT_EQ(0, mFinished);
        advance(3);
        EXPECT_EQ(1, mFinished);
        single.stop();
        EXPECT_EQ(Person::STAND, mMe->getAction());
    }
}

TEST_F(ActionBehavioursTest, PetActionsPlayForTheirSecondsThenStand) {
    struct Case {
        const char* id;
        bool facing;
        // 750 puts the person to the right of the pet at 450, and 150 to the left.
        float personX;
        bool petFacesLeft;
    };
    // The pet stands at x 450.
    const Case cases[] = {
        {"plain", false, 750.0f, false},
        {"personOnTheRight", true, 750.0f, false},
        {"personOnTheLeft", true, 150.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mFinished = 0;
        mMe->setPosition({c.personX, 450.0f});
        // A known starting side: the plain action has to leave it alone, and the person on the
        // left has to turn the pet round.
        mCat->setFaceLeft(false);
        const tivoro::BaseAction* self = nullptr;
        std::unique_ptr<tivoro::SimpleCatAction> action;
        if (c.facing) {
            action = std::make_unique<tivoro::SimpleCatActionFacingPerson>(mGround.get(), mCat, Cat::TOUCH,
                                                                           counting(&self), 2.0f, mMe);
        } else {
            action = std::make_unique<tivoro::SimpleCatAction>(mGround.get(), mCat, Cat::TOUCH,
                                                               counting(&self), 2.0f);
        }
        self = action.get();
        action->start();
        EXPECT_EQ(Cat::TOUCH, mCat->getCurrentAction());
        EXPECT_EQ(c.petFacesLeft, mCat->isFacingLeft());
        if (c.facing) {
            // The two look at each other, so the person's side is the opposite of the pet's.
            EXPECT_EQ(!c.petFacesLeft, mMe->isFacingLeft());
        }
        advance(1);
        EXPECT_EQ(0, mFinished);
        advance(2);
        EXPECT_EQ(1, mFinished);
        // No stop was called here: the pet has to return to standing when its action finishes.
        EXPECT_EQ(Cat::STAND, mCat->getCurrentAction());
    }
}

TEST_F(ActionBehavioursTest, PersonAndPetMeetThenPlayTogether) {
    const tivoro::BaseAction* self = nullptr;
    tivoro::PersonAndCatAction together(mGround.get(), mMe, Person::TOUCH_CAT,
                                        {cellPoint(2, 2), cellPoint(3, 4)}, mCat, Cat::TOUCH, {},
                                        counting(&self), 2.0f);
    self = &together;
    together.start();
    // Straight after start the person is still on the way, so the shared pose must not show yet.
    // The pet has an empty path and does not walk.
    EXPECT_EQ(Person::WALK, mMe->getAction());
    advance(1);
    EXPECT_EQ(Person::TOUCH_CAT, mMe->getAction());
    EXPECT_EQ(Cat::TOUCH, mCat->getCurrentAction());
    EXPECT_FALSE(mMe->isFacingLeft());
    EXPECT_TRUE(mCat->isFacingLeft());
    // The pet is drawn directly in front of the person.
    EXPECT_EQ(mMe->getLocalZOrder() + 1, mCat->getLocalZOrder());
    advance(3);
    EXPECT_EQ(1, mFinished);
    EXPECT_EQ(Person::STAND, mMe->getAction());
    EXPECT_EQ(Cat::STAND, mCat->getCurrentAction());
}

// The ground stops and deletes an action from inside its finish callback.
TEST_F(ActionBehavioursTest, FactoryActionsSurviveBeingDeletedByTheirFinish) {
    tivoro::GroundBehaviourFactory factory(mGround.get());
    int finished = 0;
    // Once this returns the action is gone, so the code that calls a finish must not touch the
    // action's members afterwards. The counter lives in the test and outlives the action.
    const GroundBehaviours::Finish deleting = [&finished](GroundBehaviours::Action* action) {
        ++finished;
        action->stop();
        delete action;
    };
    // Builders instead of ready actions, so that an action is created only after the one before it
    // has been deleted.
    const std::vector<std::function<GroundBehaviours::Action*()>> builds = {
        [&] { return factory.createSimplePersonAction(mMe, Person::SICK, 1.0f, deleting); },
        [&] { return factory.createSimpleCatAction(mCat, Cat::FEED, 1.0f, deleting); },
        [&] { return factory.createSimpleCatActionFacingPerson(mCat, mMe, Cat::PLAY, 1.0f, deleting); },
        [&] {
            return factory.createCoupleAction({{mMe, Person::HUG, {}}, {mSpouse, Person::HUG, {}}}, 1.0f,
                                              deleting);
        },
        [&] {
            return factory.createPersonAndCatAction({mMe, Person::PLAY_CAT, {}}, mCat, Cat::PLAY, {}, 1.0f,
                                                    deleting);
        },
    };
    for (size_t i = 0; i < builds.size(); ++i) {
        SCOPED_TRACE(i);
        finished = 0;
        // The test holds a plain pointer that the finish callback deletes, so it must not be used
        // after the advance below.
        GroundBehaviours::Action* action = builds[i]();
        ASSERT_NE(nullptr, action);
        action->start();
        // Three seconds cover 1 second of play and the step a person may take first.
        advance(3);
        EXPECT_EQ(1, finished);
    }
}

} // namespace

namespace {

// The blocking button needs its real picture to have a size that catches taps.
class CoupleActionBadTest : public BehaviourTestScene {
protected:
    // The base fixture is built first, so mAssets exists by now, and the picture is in place
    // before a test body runs. Binary mode keeps its bytes unchanged.
    CoupleActionBadTest() {
        std::ifstream in(stagetest::fixturePath("ui/stage/default/transparent.png"), std::ios::binary);
        mAssets.writeAsset("stage/default/transparent.png",
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
};

TEST_F(CoupleActionBadTest, BlocksTheSceneForItsSecondsWhileThePhoneVibrates) {
    int finished = 0;
    // Drops messages recorded during set-up, so the count of one below belongs to start alone.
    mSpy.clear();
    tivoro::CoupleActionBad bad(mGround.get(), 6.0f, [&finished](GroundBehaviours::Action*) { ++finished; });
    bad.start();
    const std::vector<rapidjson::Document> sent = sentContents(PersonManager::MODULE_NAME);
    ASSERT_EQ(1u, sent.size());
    EXPECT_STREQ("vibrate", sent[0]["OPERATION"].GetString());
    // 6.0 seconds become 6000 milliseconds, sent as a JSON string and not as a number.
    EXPECT_STREQ("6000", sent[0]["MILLI_SECOND"].GetString());
    engine::Node* love = mScene->getChildByName(tivoro::CoupleActionBad::LOVE_LOVE_NODE_NAME);
    engine::Node* black = mScene->getChildByName(tivoro::CoupleActionBad::BLACK_LAYER_NODE_NAME);
    ASSERT_NE(nullptr, love);
    ASSERT_NE(nullptr, black);
    // The black layer lies directly beneath the love node.
    EXPECT_EQ(love->getLocalZOrder() - 1, black->getLocalZOrder());
    EXPECT_EQ(1, black->getChildrenCount());

    // A tap on the spouse's avatar in the middle of the screen reaches nothing under the layer.
    mSpouse->setPosition({540.0f, 960.0f});
    int spouseTaps = 0;
    // A tap that got through would be counted here, so a count of 0 shows it was stopped on the
    // way.
    mSpouse->mClickCallback = [&spouseTaps](Person*) { ++spouseTaps; };
    tapCentreOf(mSpouse);
    EXPECT_EQ(0, spouseTaps);

    // At 5 of 6 seconds nothing has finished; 2 more bring it to 7, past the end. The overlay must
    // then be gone although the test never calls stop.
    advance(5);
    EXPECT_EQ(0, finished);
    advance(2);
    EXPECT_EQ(1, finished);
    EXPECT_EQ(nullptr, mScene->getChildByName(tivoro::CoupleActionBad::LOVE_LOVE_NODE_NAME));
    EXPECT_EQ(nullptr, mScene->getChildByName(tivoro::CoupleActionBad::BLACK_LAYER_NODE_NAME));
}

TEST_F(CoupleActionBadTest, StopRemovesTheOverlayAndNothingFinishes) {
    int finished = 0;
    tivoro::CoupleActionBad bad(mGround.get(), 6.0f, [&finished](GroundBehaviours::Action*) { ++finished; });
    bad.start();
    bad.stop();
    // The second call checks that stopping an action already stopped does no harm.
    bad.stop();
    EXPECT_EQ(nullptr, mScene->getChildByName(tivoro::CoupleActionBad::BLACK_LAYER_NODE_NAME));
    EXPECT_EQ(nullptr, mScene->getChildByName(tivoro::CoupleActionBad::LOVE_LOVE_NODE_NAME));
    // Longer than the 6 seconds, so a timer left running by stop would show up as a finish.
    advance(7);
    EXPECT_EQ(0, finished);
}

} // namespace
