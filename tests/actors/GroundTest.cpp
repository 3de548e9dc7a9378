/*
 * Drives a ground through its reactions to the managers of the persons and the pet, using
 * behaviours that record how they were made instead of playing. A test sets fields on the
 * managers, notifies them, and then looks at the newest record to see which behaviour the ground
 * chose. Statuses give each role a standing behaviour; queued actions suspend the roles they need,
 * run one at a time and hand over when their finish callback is called. The fixture owns the
 * ground, while the actors come from singletons that must outlive it. The last tests check
 * messages, the geocache countdown and the walking itself.
 */
#include "CatTestScene.h"
#include "GroundTestDoubles.h"

#include "actors/ActionClassify.h"
#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "actors/RoleManager.h"
#include "actors/SimpleGridMap.h"

#include <engine/Clock.h>
#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using actorstest::CatTestScene;
using actorstest::RecordedBehaviour;
using actorstest::TestGround;
using Grid = GridMap::Grid;

// Cells are 100 units wide and the point is the centre, so cell (2, 2) gives (250, 250).
engine::Vec2 cellPoint(int x, int y) {
    return {x * 100.0f + 50.0f, y * 100.0f + 50.0f};
}

// Me, the spouse and the pet all in the house, standing at cells (2, 2), (6, 6) and (4, 4) of a ground.
class GroundTest : public CatTestScene {
protected:
    // The ground is created last, once the managers name its scene and the actors have a parent
    // and a position. A test that needs another start state changes the managers before it calls
    // settle().
    GroundTest() {
        mPersons = PersonManager::getInstance();
        mPets = CatManager::getInstance();
        mPersons->mMeScene = TestGround::SCENE;
        mPersons->mSpouseScene = TestGround::SCENE;
        mPets->mScene = TestGround::SCENE;
        mPets->mCatAdoption.mState = CatAdoption::KEEPING;
        mMe = mPersons->mMe;
        mSpouse = mPersons->mSpouse;
        mCat = mPets->getCat();
        // The casts give the list one element type; Person* and Cat* together would not compile as
        // a braced range.
        for (engine::Node* actor : {static_cast<engine::Node*>(mMe), static_cast<engine::Node*>(mSpouse),
                                    static_cast<engine::Node*>(mCat)}) {
            mScene->addChild(actor);
        }
        mMe->setPosition(cellPoint(2, 2));
        mSpouse->setPosition(cellPoint(6, 6));
        mCat->setPosition(cellPoint(4, 4));
        mGround = std::make_unique<TestGround>();
        // A fixed seed repeats the same sequence from the drand48 family on each run.
        srand48(7);
    }
    // The order matters. The ground goes first because its destruction still reaches the spouse,
    // whose message it clears; then the actors leave the scene, and the managers go last. A test
    // may have reset the ground already, and resetting an empty pointer does nothing.
    ~GroundTest() override {
        mGround.reset();
        for (engine::Node* actor : {static_cast<engine::Node*>(mMe), static_cast<engine::Node*>(mSpouse),
                                    static_cast<engine::Node*>(mCat)}) {
            actor->removeFromParent();
        }
        CatManager::destroyInstance();
        PersonManager::destroyInstance();
    }

    // Builds the first behaviours of the three roles from the reconciliation.
    void settle() {
        // The three statuses are computed together from the managers' current fields, so whatever
        // a test sets before this call decides the first behaviours. With the pet's scene set to
        // "roof", for instance, its status here becomes LEFT.
        const RoleManager::Status roles =
            RoleManager::getInstance()->parseRoleStatusForScene(TestGround::SCENE);
        mGround->updatePersonStatus(mMe, roles.meStatus);
        mGround->updatePersonStatus(mSpouse, roles.spouseStatus);
        mGround->updateCatStatus(mCat, roles.catStatus);
    }

    // Searches from the newest record backwards and returns null when the kind was never recorded.
    // The shared pointer keeps the record readable after the ground has replaced the behaviour,
    // which is how tests can check `stopped`.
    std::shared_ptr<RecordedBehaviour> last(const std::string& kind) const {
        for (auto it = mGround->records.rbegin(); it != mGround->records.rend(); ++it) {
            if ((*it)->kind == kind) {
                return *it;
            }
        }
        return nullptr;
    }
    // Counts stopped behaviours as well as running ones, so zero means that none of this kind was
    // recorded at all.
    int countOf(const std::string& kind) const {
        int count = 0;
        for (const auto& made : mGround->records) {
            count += made->kind == kind ? 1 : 0;
        }
        return count;
    }
    // Calls the callback as the action itself would at its end. The pointer passed matters, since
    // the ground ignores a finish whose pointer is not that of the current action.
    static void finish(const std::shared_ptr<RecordedBehaviour>& action) { action->finish(action->self); }
    static void notifyRoles() { RoleManager::getInstance()->notify(); }

    PersonManager* mPersons = nullptr;
    CatManager* mPets = nullptr;
    Person* mMe = nullptr;
    Person* mSpouse = nullptr;
    Cat* mCat = nullptr;
    std::unique_ptr<TestGround> mGround;
};

TEST_F(GroundTest, PathsAreCellCentresAndNearPathsEndOnTheNearestFreeCell) {
    mGround->map()->pushObstacle(Grid(5, 0), Grid(5, 8));
    const auto path = mGround->searchPath(Grid(0, 0), Grid(3, 0));
    // Both ends are included: going from column 0 to column 3 takes four points, the first being
    // the start cell.
    ASSERT_EQ(path.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(path[i].x, cellPoint(i, 0).x);
        EXPECT_EQ(path[i].y, cellPoint(i, 0).y);
    }

    // The goal is blocked: the plain search finds nothing, the near one stops beside the wall.
    EXPECT_TRUE(mGround->searchPath(Grid(0, 0), Grid(5, 0)).empty());
    const auto near = mGround->searchPathNear(Grid(0, 0), Grid(5, 0));
    ASSERT_FALSE(near.empty());
    const Grid end = mGround->pointToGrid(near.back());
    EXPECT_EQ(mGround->getGridMap()->getGridStatus(end), GridMap::FREE);
    // Which free cell wins is left open. Either side of column 5 passes, in row 0 or row 1.
    EXPECT_TRUE(end == Grid(4, 0) || end == Grid(6, 0) || end == Grid(4, 1) || end == Grid(6, 1));
}

TEST_F(GroundTest, RandomFreeGridsAreFreeInsideTheSceneAndAMapWithoutOneStillAnswers) {
    // Column 0 lies at x = 50 and column 9 at x = 950: all inside; block all but two cells.
    mGround->fill(GridMap::BLOCKED);
    // Freed after the fill, these two cells are the complete set of acceptable answers.
    mGround->map()->setGridStatus(3, 7, GridMap::FREE);
    mGround->map()->setGridStatus(8, 1, GridMap::FREE);
    actorstest::CountingRandom random;
    int drawnFirst = 0;
    constexpr int CALLS = 200;
    for (int call = 0; call < CALLS; ++call) {
        const Grid cell = mGround->getRandomFreeGrid();
        SCOPED_TRACE(call);
        EXPECT_TRUE(cell == Grid(3, 7) || cell == Grid(8, 1));
        drawnFirst += cell == Grid(3, 7) ? 1 : 0;
    }
    // Both bounds together require that each of the two cells turns up, so a pick that favours one
    // cell throughout would fail.
    EXPECT_GT(drawnFirst, 0);
    EXPECT_LT(drawnFirst, CALLS);
    // Exactly 200 draws for 200 calls rules out guessing a cell and trying again when it is
    // blocked.
    EXPECT_EQ(random.draws, CALLS) << "one draw among the acceptable cells, none rejected";

    // A cell marked other than exactly free is never drawn; with none left the answer comes back anyway,
    // without a draw.
    mGround->map()->setGridStatus(3, 7, static_cast<GridMap::GridStatus>(2));
    mGround->map()->setGridStatus(8, 1, GridMap::BLOCKED);
    random.draws = 0;
    const Grid fallback = mGround->getRandomFreeGrid();
    // The fallback cell has to lie on the map, but its status is not checked, because no cell is
    // free at this point.
    EXPECT_TRUE(mGround->getGridMap()->validGrid(fallback));
    EXPECT_EQ(random.draws, 0);
}

TEST_F(GroundTest, PersonStatusesChooseTheirBehaviour) {
    struct Case {
        const char* id;
        bool me;
        PersonStatus::Status status;
        const char* kind;
    };
    const Case cases[] = {
        {"me stands", true, PersonStatus::STAND, "meStand"},
        {"spouse stands", false, PersonStatus::STAND, "spouseStand"},
        {"carries", true, PersonStatus::CARRY_CAT, "carryCat"},
        {"leaves", false, PersonStatus::NOT_IN_SCENE, "furniture"},
        {"sad", true, PersonStatus::SAD, "instant"},
        {"sleeps", false, PersonStatus::SLEEP, "instant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Person* person = c.me ? mMe : mSpouse;
        // Each case passes the same place and index, which shows who keeps them: the leaving
        // behaviour holds "bed1", while the carrier gets the default place and index 0.
        mGround->updatePersonStatus(person, PersonStatus(c.status, "bed1", 2));
        // The behaviour is recorded during the update call, so the newest record belongs to this
        // case.
        auto made = mGround->records.back();
        EXPECT_EQ(made->kind, c.kind);
        EXPECT_EQ(made->person, person);
        EXPECT_TRUE(made->running);
        EXPECT_EQ(made->personStatus.status, c.status);
    }
    // The carrier walks from its cell to the pet with the default place; the leaver to the door and out
    // of sight.
    auto carry = last("carryCat");
    EXPECT_EQ(carry->cat, mCat);
    EXPECT_EQ(carry->personStatus.tagLoc, PersonStatus::PersonDefaultTagLoc);
    EXPECT_EQ(carry->personStatus.actionPointIndex, 0);
    // Diagonal steps count as one: (2, 2), (3, 3), (4, 4) makes three points.
    ASSERT_EQ(carry->path.size(), 3u);
    EXPECT_EQ(mGround->pointToGrid(carry->path.back()), Grid(4, 4));
    auto leave = last("furniture");
    EXPECT_EQ(leave->personStatus.tagLoc, "bed1");
    ASSERT_FALSE(leave->path.empty());
    EXPECT_EQ(mGround->pointToGrid(leave->path.front()), Grid(6, 6));
    // Cell (0, 0) is the door. The end point lies at the height of row 1, that is y = 150.
    EXPECT_EQ(mGround->pointToGrid(leave->path.back()), Grid(0, 0));
    EXPECT_EQ(leave->end.y, cellPoint(0, 1).y);

    // Each replacement stopped and deleted the one before it in the same slot.
    for (size_t i = 0; i + 2 < mGround->records.size(); ++i) {
        EXPECT_TRUE(mGround->records[i]->stopped);
    }
}

TEST_F(GroundTest, PetStatusesChooseTheirBehaviour) {
    // `held` is the status the behaviour ends up with, which may differ from the one requested: a
    // pet on a geocache hunt is held as FREE.
    struct Case {
        const char* id;
        CatStatus::Status status;
        const char* kind;
        CatStatus::Status held;
        Person* followed;
    };
    const Case cases[] = {
        {"free", CatStatus::FREE, "catFree", CatStatus::FREE, nullptr},
        {"geocache", CatStatus::GEOCACHE, "catFree", CatStatus::FREE, nullptr},
        {"follows me", CatStatus::FOLLOW_ME, "catFollow", CatStatus::FOLLOW_ME, mMe},
        {"follows spouse", CatStatus::FOLLOW_SPOUSE, "catFollow", CatStatus::FOLLOW_SPOUSE, mSpouse},
        {"left", CatStatus::LEFT, "catLeave", CatStatus::LEFT, nullptr},
        {"carried", CatStatus::CARRIED_BY_ME, "catIdle", CatStatus::CARRIED_BY_ME, nullptr},
        {"sleeps", CatStatus::SLEEP, "catIdle", CatStatus::SLEEP, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mGround->updateCatStatus(mCat, CatStatus(c.status, "nest", 30));
        auto made = mGround->records.back();
        EXPECT_EQ(made->kind, c.kind);
        EXPECT_EQ(made->catStatus.status, c.held);
        // The followed person is set for the two follow statuses and is null for the others.
        EXPECT_EQ(made->person, c.followed);
        EXPECT_TRUE(made->running);
    }
    // The newest "catFree" record comes from the geocache case. Free and leaving pets drop the
    // requested place for the default one, while a following pet keeps "nest".
    EXPECT_EQ(last("catFree")->catStatus.tagLoc, CatStatus::CatDefaultTagLoc);
    EXPECT_EQ(last("catFollow")->catStatus.tagLoc, "nest");
    auto leave = last("catLeave");
    EXPECT_EQ(leave->catStatus.tagLoc, CatStatus::CatDefaultTagLoc);
    EXPECT_EQ(mGround->pointToGrid(leave->path.back()), Grid(0, 0));
}

TEST_F(GroundTest, ACoupleActionQueuedDuringASingleOneWaitsAndIsServedBeforeTheRest) {
    settle();
    auto meStand = last("meStand");
    // Two single actions are queued before the one notify, so the first starts and the second has
    // to wait.
    mPersons->mSingleAction.addAction(true, Person::MISS);
    mPersons->mSingleAction.addAction(false, Person::HAPPY);
    mPersons->mSingleAction.notify();
    auto single = last("simplePerson");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->person, mMe);
    EXPECT_EQ(single->action, Person::MISS);
    EXPECT_TRUE(single->running);
    // Just the role that acts is stopped; the spouse keeps standing because the first action is
    // mine.
    EXPECT_TRUE(meStand->stopped);
    EXPECT_TRUE(last("spouseStand")->running);
    EXPECT_TRUE(mGround->isActionDoing());

    mPersons->mCoupleAction.addAction(true, Person::HUG);
    mPersons->mCoupleAction.notify();
    // Notifying while an action runs starts nothing; the hug stays in its queue.
    EXPECT_EQ(countOf("couple"), 0);

    finish(single);
    EXPECT_TRUE(single->stopped);
    // Finishing starts the next action within the same call. The spouse's single action is still
    // queued, which shows that the couple action went ahead of it although it was added later.
    EXPECT_EQ(mPersons->mSingleAction.size(), 1u);
    auto couple = last("couple");
    ASSERT_TRUE(couple);
    EXPECT_TRUE(couple->running);
    ASSERT_EQ(couple->entries.size(), 2u);
    // The person who started the action comes first, and the partner gets the matching counterpart
    // of the action.
    EXPECT_EQ(couple->entries[0].person, mMe);
    EXPECT_EQ(couple->entries[0].action, Person::HUG);
    EXPECT_EQ(couple->entries[1].person, mSpouse);
    EXPECT_EQ(couple->entries[1].action, ActionClassify::toCorrespondCoupleAction(Person::HUG));
    EXPECT_EQ(mGround->getSuspendedRoles(),
              (std::vector<Ground::ActionRole>{Ground::ROLE_ME, Ground::ROLE_SPOUSE}));

    // With the hug over, the spouse's waiting action is next, and after it both queues are empty.
    finish(couple);
    auto spouseSingle = last("simplePerson");
    EXPECT_EQ(spouseSingle->person, mSpouse);
    EXPECT_EQ(spouseSingle->action, Person::HAPPY);
    finish(spouseSingle);
    EXPECT_FALSE(mGround->isActionDoing());
    EXPECT_FALSE(mGround->hasUndoAction());
    EXPECT_TRUE(mGround->getMeStatus() && mGround->getSpouseStatus());
    // Both roles were suspended during the hug, so each must be back in a running stand behaviour.
    EXPECT_TRUE(last("meStand")->running);
    EXPECT_TRUE(last("spouseStand")->running);
}

TEST_F(GroundTest, StatusChangesDuringAnActionApplyWhenItEnds) {
    settle();
    mPersons->mSingleAction.addAction(true, Person::MISS);
    mPersons->mSingleAction.notify();
    auto single = last("simplePerson");

    // Me (suspended) becomes sad and the spouse (not suspended) leaves while the action runs.
    mPersons->mMeStatus = PersonStatus(PersonStatus::SAD, PersonStatus::PersonDefaultTagLoc, 0);
    mPersons->mSpouseScene = "roof";
    notifyRoles();
    auto leaving = last("furniture");
    ASSERT_TRUE(leaving);
    // The spouse's leaving behaviour is made at once but held back while the action runs. For me,
    // who is suspended, no behaviour is made yet.
    EXPECT_FALSE(leaving->running);
    EXPECT_EQ(countOf("instant"), 0);

    // The end of the action creates and starts my sad behaviour and also starts the spouse's
    // waiting one.
    finish(single);
    EXPECT_TRUE(last("instant")->running);
    EXPECT_EQ(last("instant")->person, mMe);
    EXPECT_TRUE(leaving->running);
}

TEST_F(GroundTest, ActionsThatCannotBeBuiltAreDroppedAtOnce) {
    settle();
    struct Case {
        const char* id;
        std::function<void()> queue;
    };
    const std::vector<Case> cases = {
        {"couple action in the single queue",
         [this] {
             // A hug needs two persons, so the single queue has no way to play it.
             mPersons->mSingleAction.addAction(true, Person::HUG);
             mPersons->mSingleAction.notify();
         }},
        {"pet action without a form",
         [this] {
             // Sleeping is a status of the pet, and as an action it has no playable behaviour.
             mPets->mCatAction.addAction(true, Cat::SLEEP);
             mPets->mCatAction.notify();
         }},
        {"no free pair of cells",
         [this] {
             // This covers the whole 10 by 10 map and is not undone, so the case has to stay the
             // last one in the table.
             for (int x = 0; x < 10; ++x) {
                 for (int y = 0; y < 10; ++y) {
                     mGround->map()->setGridStatus(x, y, GridMap::BLOCKED);
                 }
             }
             mPersons->mCoupleAction.addAction(false, Person::HUG);
             mPersons->mCoupleAction.notify();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The action must be gone when notify returns. One left in the queue would show as an
        // undone action and hold up those behind it.
        c.queue();
        EXPECT_FALSE(mGround->isActionDoing());
        EXPECT_FALSE(mGround->hasUndoAction());
        EXPECT_TRUE(mGround->getMeStatus() &&
                    mGround->getMeStatus()->getStatus().status == PersonStatus::STAND);
        EXPECT_TRUE(mGround->getSpouseStatus() && mGround->getCatStatus());
    }
    // The dropped actions must not have created an action behaviour that was then thrown away.
    EXPECT_EQ(countOf("simplePerson") + countOf("couple") + countOf("simpleCat"), 0);
}

TEST_F(GroundTest, LongQueuesOfActionsThatEndAtOnceAreWorkedThroughAfterTheRunningOne) {
    // Each far past the depth at which one call per dropped action exhausts the stack.
    constexpr int QUEUED = 200000;
    // Each of these rebuilds both persons' behaviours, which takes longer.
    constexpr int QUEUED_COUPLE = 50000;
    struct Case {
        const char* id;
        // The pet's scene: away from this one, the pet has left.
        std::string petScene;
        std::function<void()> queue;
    };
    const std::vector<Case> cases = {
        {"unplayable pet actions", TestGround::SCENE,
         [this] {
             for (int i = 0; i < QUEUED; ++i) {
                 // The sender alternates so that dropping is tested for both persons.
                 mPets->mCatAction.addAction(i % 2 == 0, Cat::SLEEP);
             }
             mPets->mCatAction.notify();
         }},
        {"pet actions once the pet has left", "roof",
         [this] {
             for (int i = 0; i < QUEUED; ++i) {
                 mPets->mCatAction.addAction(true, Cat::TOUCH);
             }
             mPets->mCatAction.notify();
         }},
        {"bad couple actions that finish as they start", TestGround::SCENE,
         [this] {
             // The behaviour reports its end while it is still being started, so the ground
             // receives the finish inside its own start call. With 50000 in a row, nesting each
             // start in the previous finish would run out of stack.
             mGround->behaviours->finishOnStart.insert("coupleBad");
             for (int i = 0; i < QUEUED_COUPLE; ++i) {
                 mPersons->mCoupleAction.addAction(true, Person::BAD);
             }
             mPersons->mCoupleAction.notify();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new ground for each case gives new behaviour settings too, so recording is on again
        // and nothing is set to finish on start.
        mGround = std::make_unique<TestGround>();
        mPets->mScene = c.petScene;
        settle();
        // The hug occupies the ground first. Otherwise the actions would be handled one by one as
        // they arrive and no long queue would form.
        mPersons->mCoupleAction.addAction(true, Person::HUG);
        mPersons->mCoupleAction.notify();
        auto running = last("couple");
        ASSERT_TRUE(running && running->running);
        // Recording stops here to avoid holding hundreds of thousands of records. The pointer to
        // the running hug must therefore be fetched before this line.
        mGround->behaviours->keepRecords = false;
        c.queue();
        EXPECT_TRUE(running->running) << "queued behind the running action";

        // This single call has to work through the entire queue, since nothing else drives the
        // ground before the checks.
        finish(running);
        EXPECT_FALSE(mGround->hasUndoAction());
        EXPECT_FALSE(mGround->isActionDoing());
        ASSERT_TRUE(mGround->getMeStatus() && mGround->getSpouseStatus() && mGround->getCatStatus());
        EXPECT_EQ(mGround->getMeStatus()->getStatus().status, PersonStatus::STAND);
        // The pet's final status follows its scene: FREE when it is here, LEFT when it is on the
        // roof.
        EXPECT_EQ(mGround->getCatStatus()->getStatus().status,
                  c.petScene == TestGround::SCENE ? CatStatus::FREE : CatStatus::LEFT);
    }
}

TEST_F(GroundTest, AFinishFromAnActionThatNoLongerRunsIsIgnored) {
    settle();
    mPersons->mSingleAction.addAction(true, Person::MISS);
    mPersons->mSingleAction.addAction(false, Person::HAPPY);
    mPersons->mSingleAction.notify();
    auto first = last("simplePerson");
    finish(first);
    auto second = last("simplePerson");
    ASSERT_NE(first, second);
    ASSERT_TRUE(second->running);

    struct Case {
        const char* id;
        GroundBehaviours::Action* finished;
    };
    // Both pointers are delivered through the second action's callback, so it is the pointer that
    // decides, not which callback was called.
    for (const Case& c : {Case{"the earlier action again", first->self}, Case{"no action", nullptr}}) {
        SCOPED_TRACE(c.id);
        second->finish(c.finished);
        EXPECT_TRUE(second->running);
        EXPECT_FALSE(second->stopped);
        EXPECT_EQ(mGround->getAction(), second->self);
        // The count is 1 while the second action runs, so an entry stays in its queue until its
        // action has finished. Accepting the stray finish would have removed it.
        EXPECT_EQ(mPersons->mSingleAction.size(), 1u);
        EXPECT_EQ(mGround->getSuspendedRoles(), std::vector<Ground::ActionRole>{Ground::ROLE_SPOUSE});
    }
    finish(second);
    EXPECT_FALSE(mGround->isActionDoing());
    EXPECT_TRUE(mPersons->mSingleAction.empty());
}

TEST_F(GroundTest, APetActionWhileThePetHasLeftIsDroppedWithoutTouchingThePersons) {
    // Set before settle(), so the first reconciliation already treats the pet as gone.
    mPets->mScene = "roof";
    settle();
    ASSERT_EQ(mGround->getCatStatus()->getStatus().status, CatStatus::LEFT);
    auto meStand = last("meStand");
    auto spouseStand = last("spouseStand");
    mPets->mCatAction.addAction(true, Cat::TOUCH);
    mPets->mCatAction.addAction(false, Cat::FEED);
    mPets->mCatAction.notify();
    // One notify drops both actions, not just the first.
    EXPECT_EQ(mPets->mCatAction.size(), 0u);
    EXPECT_FALSE(mGround->isActionDoing());
    // These are the records made by settle(), still running, so the persons' behaviours were
    // neither stopped nor rebuilt.
    EXPECT_TRUE(meStand->running);
    EXPECT_TRUE(spouseStand->running);
    EXPECT_FALSE(meStand->stopped);
}

TEST_F(GroundTest, PetActionsSuspendThePetAndTheRightPersons) {
    struct Case {
        const char* id;
        bool mine;
        Cat::Action action;
        bool meCarries;
        const char* kind;
        std::vector<Ground::ActionRole> suspended;
    };
    const Case cases[] = {
        {"feed", true, Cat::FEED, false, "simpleCat", {Ground::ROLE_PET}},
        {"superfood by carrier",
         false,
         Cat::FEED_SUPERFOOD,
         true,
         "simpleCat",
         {Ground::ROLE_PET, Ground::ROLE_ME}},
        {"pestle by spouse",
         false,
         Cat::JUMP_BACK,
         false,
         "catFacingPerson",
         {Ground::ROLE_PET, Ground::ROLE_SPOUSE}},
        {"touch by spouse, me carrying",
         false,
         Cat::TOUCH,
         true,
         "personAndCat",
         {Ground::ROLE_PET, Ground::ROLE_SPOUSE, Ground::ROLE_ME}},
        {"play by me", true, Cat::PLAY, false, "personAndCat", {Ground::ROLE_PET, Ground::ROLE_ME}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Settling on each pass replaces the carrying status that the previous case put directly
        // on the ground.
        settle();
        if (c.meCarries) {
            mGround->updatePersonStatus(
                mMe, PersonStatus(PersonStatus::CARRY_CAT, PersonStatus::PersonDefaultTagLoc, 0));
        }
        mPets->mCatAction.addAction(c.mine, c.action);
        mPets->mCatAction.notify();
        auto made = mGround->records.back();
        ASSERT_EQ(made->kind, c.kind);
        EXPECT_EQ(made->action, c.action);
        // The length comes from the classification of the action, not from the test, so changing a
        // duration there needs no change here.
        EXPECT_EQ(made->seconds, ActionClassify::catActionToSecond(c.action));
        EXPECT_EQ(mGround->getSuspendedRoles(), c.suspended);
        if (made->kind == "personAndCat") {
            Person* person = c.mine ? mMe : mSpouse;
            // Just the acting person is part of the scene with the pet; a carrier who is suspended
            // as well gets no entry.
            ASSERT_EQ(made->entries.size(), 1u);
            EXPECT_EQ(made->entries[0].person, person);
            EXPECT_EQ(made->entries[0].action, ActionClassify::catActionToPersonAction(c.action));
            // The two end cells lie side by side.
            const Grid a = mGround->pointToGrid(made->entries[0].path.back());
            const Grid b = mGround->pointToGrid(made->catPath.back());
            // The sum is 2 for diagonal neighbours: cells (3, 1) and (2, 2) differ by one in each
            // direction.
            EXPECT_LE(std::abs(a.x - b.x) + std::abs(a.y - b.y), 2);
            EXPECT_FALSE(a == b);
        }
        finish(made);
        EXPECT_FALSE(mGround->isActionDoing());
        EXPECT_EQ(mPets->mCatAction.size(), 0u);
    }
}

TEST_F(GroundTest, PersonsStandingSideBySideKeepTheirCellsForACoupleAction) {
    // Side by side on the floor means one cell along x and one back along y.
    mSpouse->setPosition(cellPoint(3, 1));
    settle();
    mPersons->mCoupleAction.addAction(false, Person::KISS);
    mPersons->mCoupleAction.notify();
    auto couple = last("couple");
    ASSERT_TRUE(couple);
    ASSERT_EQ(couple->entries.size(), 2u);
    // The spouse started this kiss, so the order of the entries is the reverse of an action
    // started by me.
    EXPECT_EQ(couple->entries[0].person, mSpouse);
    EXPECT_EQ(couple->entries[1].person, mMe);
    // A path of a single point means no walking: the person stays on the cell.
    ASSERT_EQ(couple->entries[0].path.size(), 1u);
    ASSERT_EQ(couple->entries[1].path.size(), 1u);
    EXPECT_EQ(mGround->pointToGrid(couple->entries[0].path[0]), Grid(3, 1));
    EXPECT_EQ(mGround->pointToGrid(couple->entries[1].path[0]), Grid(2, 2));
    EXPECT_EQ(couple->seconds, ActionClassify::personActionToSecond(Person::KISS));

    // The kiss has to end first, or the next couple action would just wait behind it.
    finish(couple);
    mPersons->mCoupleAction.addAction(true, Person::BAD);
    mPersons->mCoupleAction.notify();
    // A bad action gets its own behaviour kind instead of the ordinary couple one, with a length
    // of six seconds.
    auto bad = last("coupleBad");
    ASSERT_TRUE(bad);
    EXPECT_FLOAT_EQ(bad->seconds, 6.0f);
}

TEST_F(GroundTest, ASpouseCarryingThePetWalksToTheDoorBeforeLeaving) {
    mPersons->mSpouseStatus = PersonStatus(PersonStatus::CARRY_CAT, PersonStatus::PersonDefaultTagLoc, 0);
    settle();
    auto carry = last("carryCat");
    ASSERT_TRUE(carry);
    mPersons->mSpouseScene = "roof";
    notifyRoles();
    // The existing carrying behaviour is asked to walk instead of being replaced, so the pet stays
    // with the spouse on the way to the door.
    EXPECT_EQ(carry->walks, 1);
    ASSERT_FALSE(carry->walked.empty());
    EXPECT_EQ(mGround->pointToGrid(carry->walked.back()), Grid(0, 0));
    // Leaving has to wait until the walk has ended.
    EXPECT_EQ(countOf("furniture"), 0);

    // At the door the next reconciliation lets the spouse leave.
    mSpouse->setPosition(cellPoint(0, 0));
    carry->walkDone();
    EXPECT_TRUE(last("furniture"));
    EXPECT_TRUE(carry->stopped);
}

TEST_F(GroundTest, ASpouseCarryingThePetWithNoWayToTheDoorLeavesAtOnce) {
    // With the door cell blocked there is no path to it. Waiting for a walk that cannot start
    // would keep the spouse here, so the leaving behaviour is made straight away.
    mGround->map()->pushObstacle(Grid(0, 0));
    mPersons->mSpouseStatus = PersonStatus(PersonStatus::CARRY_CAT, PersonStatus::PersonDefaultTagLoc, 0);
    settle();
    mPersons->mSpouseScene = "roof";
    notifyRoles();
    EXPECT_EQ(last("carryCat")->walks, 0);
    EXPECT_TRUE(last("furniture"));
}

TEST_F(GroundTest, ASpouseComingInCarryingThePetWalksToAFreeCell) {
    // The spouse starts outside, so that the later change of scene counts as coming in.
    mPersons->mSpouseScene = "roof";
    settle();
    ASSERT_EQ(mGround->getSpouseStatus()->getStatus().status, PersonStatus::NOT_IN_SCENE);
    mPersons->mSpouseScene = TestGround::SCENE;
    mPersons->mSpouseStatus = PersonStatus(PersonStatus::CARRY_CAT, PersonStatus::PersonDefaultTagLoc, 0);
    // The pet's status has to agree with the spouse's, as both are read in the same
    // reconciliation.
    mPets->mStatus = CatStatus(CatStatus::CARRIED_BY_SPOUSE, CatStatus::CatDefaultTagLoc, 0);
    notifyRoles();
    auto carry = last("carryCat");
    ASSERT_TRUE(carry);
    EXPECT_TRUE(carry->running);
    EXPECT_EQ(carry->walks, 1);
    // Walking in has nothing to do on arrival, unlike the walk to the door, whose callback lets
    // the spouse leave.
    EXPECT_EQ(carry->walkDone, nullptr);
    EXPECT_EQ(last("catIdle")->catStatus.status, CatStatus::CARRIED_BY_SPOUSE);
}

TEST_F(GroundTest, MessagesReachTheSpouseAndThePet) {
    mPersons->mSpouseMessage.setValue("hello");
    mPersons->mSpouseMessage.notify();
    EXPECT_EQ(mSpouse->getMessage(), "hello");
    mPets->mCatMessage.mMessage = "meow";
    mPets->mCatMessage.notify();
    EXPECT_EQ(mCat->getMessage(), "meow");

    // Destroying the ground takes the spouse's message down. The spouse itself belongs to the
    // manager and can still be read here.
    mGround.reset();
    EXPECT_EQ(mSpouse->getMessage(), "");
}

TEST_F(GroundTest, GeocacheCountdownFollowsThePetStatus) {
    settle();
    // The status carries the length of the hunt and its start in whole seconds. Start and reading
    // fall on the same clock time, so the full 90 seconds are left.
    mPets->mStatus = CatStatus(CatStatus::GEOCACHE, CatStatus::CatDefaultTagLoc, 90,
                               static_cast<int32_t>(engine::Clock::get().epochMillis() / 1000));
    notifyRoles();
    EXPECT_TRUE(mCat->isGeocacheActive());
    EXPECT_EQ(mCat->getGeocacheSecondsLeft(), 90);
    mPets->mStatus = CatStatus(CatStatus::FREE, CatStatus::CatDefaultTagLoc, 0);
    notifyRoles();
    EXPECT_FALSE(mCat->isGeocacheActive());
}

TEST_F(GroundTest, EachNewHuntWithTimeLeftCountsDownAndSendsThePetHome) {
    settle();
    // Reads the scenes sent for the pet and clears the spy, so each call reports just what was
    // sent since the one before.
    auto sentScenes = [this] {
        std::vector<std::string> scenes;
        for (const auto& content : sentContents("pet")) {
            scenes.push_back(content["SCENE"].GetString());
        }
        mSpy.clear();
        return scenes;
    };
    // Stamping the start with the current test clock makes the second hunt a new one, as the clock
    // has moved on by then.
    auto hunt = [this](int32_t seconds) {
        mPets->mStatus = CatStatus(CatStatus::GEOCACHE, CatStatus::CatDefaultTagLoc, seconds,
                                   static_cast<int32_t>(mClock.epochMillis() / 1000));
        notifyRoles();
    };
    // Two lengths show that a hunt after an expired one counts down again.
    for (int32_t seconds : {2, 3}) {
        SCOPED_TRACE(seconds);
        hunt(seconds);
        EXPECT_TRUE(mCat->isGeocacheCountingDown());
        EXPECT_EQ(mCat->getGeocacheSecondsLeft(), seconds);
        // Stops one second short. With a hunt of 2 seconds, one second passes with nothing sent,
        // and the next one brings the count to 0 and sends "house" once.
        advance(seconds - 1);
        EXPECT_TRUE(sentScenes().empty());
        advance(1);
        EXPECT_EQ(mCat->getGeocacheSecondsLeft(), 0);
        EXPECT_FALSE(mCat->isGeocacheCountingDown());
        EXPECT_EQ(sentScenes(), std::vector<std::string>{"house"});

        // The hunt that ran out, reconciled again, keeps its box and is not sent home twice.
        notifyRoles();
        advance(2);
        // An expired hunt stays active, but it no longer counts down, which is what keeps the
        // second message from being sent.
        EXPECT_TRUE(mCat->isGeocacheActive());
        EXPECT_FALSE(mCat->isGeocacheCountingDown());
        EXPECT_TRUE(sentScenes().empty());
    }
}

TEST_F(GroundTest, WalkingTurnsAndMovesAtItsSpeed) {
    int called = 0;
    auto count = [&called](Person*) { ++called; };
    // One point: only the callback runs.
    mGround->personMove(mMe, {cellPoint(1, 1)}, count);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(mMe->getNumberOfRunningActions(), 0u);

    // 512 units right then 256 units left: one second and half a second.
    mMe->setPosition({0, 0});
    mGround->personMove(mMe, {{0, 0}, {512, 0}, {256, 0}}, count);
    EXPECT_EQ(mMe->getAction(), Person::WALK);
    // The speed is 512 units a second: half a second gives x = 256, and the next half reaches the
    // turn at 512. A quarter of a second back covers 128 units and gives 384.
    step(0.5f);
    EXPECT_NEAR(mMe->getPosition().x, 256.0f, 1.0f);
    step(0.5f);
    step(0.25f);
    EXPECT_NEAR(mMe->getPosition().x, 384.0f, 1.0f);
    step(0.25f);
    // A small extra step lets the callback at the end of the walk run. The counter reads 2 because
    // the one-point walk above already added one.
    step(0.01f);
    EXPECT_NEAR(mMe->getPosition().x, 256.0f, 0.5f);
    EXPECT_EQ(called, 2);

    // A pet segment shorter than ten units is not walked; the rest are.
    mCat->setPosition({0, 0});
    int catCalled = 0;
    // The 9 units along x are skipped, so the pet heads from (0, 0) straight to (9, 100) and x
    // still ends at 9.
    mGround->catMove(mCat, {{0, 0}, {9, 0}, {9, 100}}, [&catCalled](Cat*) { ++catCalled; });
    EXPECT_EQ(mCat->getCurrentAction(), Cat::WALK);
    // Twenty steps of 0.05 make one second, which is enough for the pet to arrive and report once.
    for (int i = 0; i < 20; ++i) {
        step(0.05f);
    }
    EXPECT_NEAR(mCat->getPosition().x, 9.0f, 0.01f);
    EXPECT_NEAR(mCat->getPosition().y, 100.0f, 0.5f);
    EXPECT_EQ(catCalled, 1);

    // Carrying moves both along the same points; a following pet stops one point behind.
    mGround->personMoveCarryCat(mMe, mCat, {mMe->getPosition(), {256, 256}}, nullptr);
    EXPECT_EQ(mMe->getAction(), Person::CARRY_CAT);
    EXPECT_EQ(mCat->getCurrentAction(), Cat::CARRY);
    // The result has as many points as the input: it begins at the pet's own position and ends at
    // (2, 2), so the pet stops short of the person at (3, 3).
    const auto follow = mGround->constructCatPath(mCat, {{1, 1}, {2, 2}, {3, 3}});
    ASSERT_EQ(follow.size(), 3u);
    EXPECT_EQ(follow[0].x, mCat->getPosition().x);
    EXPECT_EQ(follow[2].x, 2.0f);
}

} // namespace
