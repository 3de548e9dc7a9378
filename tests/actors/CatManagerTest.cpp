/*
 * Drives the pet manager the way the host does: a test sends a JSON request for module "pet",
 * reads the answer back from the message spy, then looks at the manager's public state. A counter
 * attached to the manager's four subjects and a watch on the roles record in one map who was
 * notified, so a test can compare both the effect and the exact announcements. The subjects belong
 * to the manager, so a test that destroys it has to fetch a new one and attach the counter again
 * before it ends.
 */
#include "CatTestScene.h"
#include "RoleWatch.h"

#include "actors/CatManager.h"
#include "actors/FigureItem.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "common/Observer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using actorstest::CatTestScene;
using actorstest::hostRequest;

// Counts the notifications of each subject by name.
class SubjectCounter : public Observer {
public:
    // The map starts without entries, so a subject that never notified is absent rather than 0;
    // expected maps leave it out.
    void update(Subject* subject) override { ++counts[subject->getName()]; }
    std::map<std::string, int> counts;
};

class CatManagerTest : public CatTestScene {
protected:
    CatManagerTest() {
        mManager = CatManager::getInstance();
        for (Subject* subject : subjects()) {
            subject->attach(&mCounter);
        }
    }
    ~CatManagerTest() override {
        // Needs a live manager in mManager, since the subjects are its members; they are detached
        // before the instance is destroyed.
        for (Subject* subject : subjects()) {
            subject->detach(&mCounter);
        }
        CatManager::destroyInstance();
    }

    // Reads mManager at each call, so after a manager is recreated the list points at the subjects
    // of the new one.
    std::vector<Subject*> subjects() const {
        return {&mManager->mCatAction, &mManager->mCatMessage, &mManager->mCatHouse, &mManager->mCatAdoption};
    }

    // Delivers one request for "pet" and returns its RESULT and REASON.
    std::pair<std::string, std::string> ask(const std::string& content) {
        // Emptied first, so the spy afterwards holds only what this one request caused; tests rely
        // on that when they call sentContents after ask.
        mSpy.clear();
        StageMessageManager::getInstance()->platformSendMessageToStage(hostRequest("pet", content));
        for (size_t index = 0; index < mSpy.count(); ++index) {
            const auto message = mSpy.message(index);
            // Handling a request can also send messages that are no answer, such as a scene
            // change, so the answer is picked by its sequence id and a non-empty result.
            if (message.seqId == "7" && !message.result.empty()) {
                return {message.result, message.reason};
            }
        }
        // No answer gives two empty strings, which match neither "succ" nor "fail", so the
        // comparison in the test fails.
        return {"", ""};
    }

    CatManager* mManager = nullptr;
    SubjectCounter mCounter;
    // Declared after mCounter, so it is destroyed first and its callback cannot touch a counter
    // that is gone. Role changes share the map with the subjects under the key "roles".
    actorstest::RoleWatch mRoles{[this] { ++mCounter.counts["roles"]; }};
};

const std::string SUCCESS = "handlePlatformMessage success";

TEST_F(CatManagerTest, StartsFreeOnTheRoofAndAnswersAsModulePet) {
    EXPECT_EQ(mManager->mStatus, CatStatus(CatStatus::FREE, "", 0));
    EXPECT_EQ(mManager->mScene, "roof");
    EXPECT_EQ(mManager->mCatHouse.getValue(), FigureKey("cat", "house", "0"));
    EXPECT_EQ(mManager->mCatAdoption.mState, CatAdoption::NONE);
    EXPECT_EQ(mManager->mCatAction.getFrontAction(), Cat::NONE);
    EXPECT_FALSE(mManager->mCatAction.isFrontActionMine());
    EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("pet"), mManager);
    EXPECT_EQ(CatManager::getInstance(), mManager);

    EXPECT_EQ(ask(R"({"OPERATION":"loadModule"})"), std::make_pair(std::string("succ"), SUCCESS));
    // One bad entry does not fail the load or stop the list: LEVEL 3 is applied, LEVEL 0 is
    // refused and leaves the 3 in place, and the adoption entry after it still runs.
    EXPECT_EQ(
        ask(R"({"OPERATION":"loadModule","INIT_DATA":[{"OPERATION":"setLevel","LEVEL":"3"},)"
            R"({"OPERATION":"setLevel","LEVEL":"0"},{"OPERATION":"setAdoptionStatus","STATUS":"keeping"}]})"),
        std::make_pair(std::string("succ"), SUCCESS));
    EXPECT_EQ(mManager->getCat()->getLevel(), 3);
    EXPECT_EQ(mManager->mCatAdoption.mState, CatAdoption::KEEPING);
    EXPECT_EQ(ask(R"({"OPERATION":"dance"})"),
              std::make_pair(std::string("fail"), std::string("invalid OPERATION: dance")));

    // Destroying the manager must also take its handler for "pet" out of the message handler,
    // which would otherwise keep a dangling pointer.
    CatManager::destroyInstance();
    EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("pet"), nullptr);
    // Asked through peekInstance, because getInstance would create a new manager.
    EXPECT_EQ(CatManager::peekInstance(), nullptr);
    // The fixture's destructor detaches from mManager, so it needs a live manager with the counter
    // attached.
    mManager = CatManager::getInstance();
    for (Subject* subject : subjects()) {
        subject->attach(&mCounter);
    }
}

TEST_F(CatManagerTest, OperationsAnswerAndChangeTheirState) {
    struct Case {
        const char* id;
        const char* content;
        // Points into string literals or into SUCCESS, all of which outlive the table.
        const char* result;
        const char* reason;
        // Checked after the request.
        std::function<void(CatManager*)> check;
        // The whole map expected after the request; an empty one states that nobody was notified.
        std::map<std::string, int> notifications;
    };
    // The cases run in this order on one manager, so state carries over. The refused levels find
    // the initial level 1 because they come before levelSix, the refused "pk" finds an empty queue
    // because it comes before actionSuperfood, and huntMissingSeconds finds the NONE that
    // statusUnknownIsStored left behind. A case that is moved or inserted can change what its
    // neighbours see.
    const std::vector<Case> cases = {
        {"levelMissing",
         R"({"OPERATION":"setLevel"})",
         "fail",
         "missing LEVEL",
         [](CatManager* m) { EXPECT_EQ(m->getCat()->getLevel(), 1); },
         {}},
        {"levelNotText", R"({"OPERATION":"setLevel","LEVEL":4})", "fail", "missing LEVEL", nullptr, {}},
        {"levelZero",
         R"({"OPERATION":"setLevel","LEVEL":"0"})",
         "fail",
         "LEVEL <= 0",
         [](CatManager* m) { EXPECT_EQ(m->getCat()->getLevel(), 1); },
         {}},
        {"levelNotANumber", R"({"OPERATION":"setLevel","LEVEL":"high"})", "fail", "LEVEL <= 0", nullptr, {}},
        {"levelSix",
         R"({"OPERATION":"setLevel","LEVEL":"6"})",
         "succ",
         SUCCESS.c_str(),
         [](CatManager* m) { EXPECT_EQ(m->getCat()->getLevel(), 6); },
         {}},
        {"actionMissingWho",
         R"({"OPERATION":"performAction","ACTION":"play"})",
         "fail",
         "missing ACTION or WHO_LAUNCH",
         nullptr,
         {}},
        {"actionUnknown",
         R"({"OPERATION":"performAction","ACTION":"dance","WHO_LAUNCH":"me"})",
         "fail",
         "invalid content of OPERATION: performAction",
         nullptr,
         {}},
        {"actionPkIsOnlyWritten",
         R"({"OPERATION":"performAction","ACTION":"pk","WHO_LAUNCH":"me"})",
         "fail",
         "invalid content of OPERATION: performAction",
         [](CatManager* m) { EXPECT_EQ(m->mCatAction.size(), 0u); },
         {}},
        {"actionSuperfood",
         R"({"OPERATION":"performAction","ACTION":"feedSuperfood","WHO_LAUNCH":"spouse"})",
         "succ",
         SUCCESS.c_str(),
         [](CatManager* m) {
             EXPECT_EQ(m->mCatAction.getFrontAction(), Cat::FEED_SUPERFOOD);
             // An empty queue answers false as well, so it is the check of the front action that
             // proves something was queued; this one adds that the launcher was kept with it.
             EXPECT_FALSE(m->mCatAction.isFrontActionMine());
         },
         {{"CatAction", 1}}},
        {"sceneMissing", R"({"OPERATION":"setCatScene"})", "fail", "missing SCENE", nullptr, {}},
        {"scene",
         R"({"OPERATION":"setCatScene","SCENE":"bedRoom"})",
         "succ",
         SUCCESS.c_str(),
         [](CatManager* m) { EXPECT_EQ(m->mScene, "bedRoom"); },
         {{"roles", 1}}},
        {"messageMissing", R"({"OPERATION":"setNormalMessage"})", "fail", "missing MESSAGE", nullptr, {}},
        {"feedMessage",
         R"({"OPERATION":"setFeedMessage","MESSAGE":"food?"})",
         "succ",
         SUCCESS.c_str(),
         [](CatManager* m) {
             EXPECT_EQ(m->mCatMessage.mMessage, "food?");
             // Left true for the next case, which has to clear it.
             EXPECT_TRUE(m->mCatMessage.mIsFeedMessage);
         },
         {{"CatMessage", 1}}},
        {"normalMessage",
         R"({"OPERATION":"setNormalMessage","MESSAGE":"hi"})",
         "succ",
         SUCCESS.c_str(),
         [](CatManager* m) {
             EXPECT_EQ(m->mCatMessage.mMessage, "hi");
             // Starts from the true set by feedMessage, so a normal message must reset the flag
             // and not just replace the text.
             EXPECT_FALSE(m->mCatMessage.mIsFeedMessage);
         },
         {{"CatMessage", 1}}},
        {"statusMissingWho",
         R"({"OPERATION":"setCatStatus","STATUS":"free"})",
         "fail",
         "missing STATUS or WHO",
         nullptr,
         {}},
        {"statusCarriedBySpouse",
         R"({"OPERATION":"setCatStatus","STATUS":"carry","WHO":"spouse"})",
         "succ",
         SUCCESS.c_str(),
         [](CatManager* m) { EXPECT_EQ(m->mStatus, CatStatus(CatStatus::CARRIED_BY_SPOUSE, "", 0)); },
         {{"roles", 1}}},
        {"statusSleepAtNest",
         R"({"OPERATION":"setCatStatus","STATUS":"sleep","WHO":"me","TAG_LOC":"12"})",
         "succ",
         SUCCESS.c_str(),
         [](CatManager* m) { EXPECT_EQ(m->mStatus, CatStatus(CatStatus::SLEEP, "12", 0)); },
         {{"roles", 1}}},
        {"statusUnknownIsStored",
         R"({"OPERATION":"setCatStatus","STATUS":"fly","WHO":"me"})",
         "succ",
         SUCCESS.c_str(),
         [](CatManager* m) { EXPECT_EQ(m->mStatus.status, CatStatus::NONE); },
         {{"roles", 1}}},
        {"huntMissingSeconds",
         R"({"OPERATION":"setCatStatus","STATUS":"geocache","WHO":"me"})",
         "fail",
         "missing REMAIN_SECOND",
         [](CatManager* m) { EXPECT_EQ(m->mStatus.status, CatStatus::NONE); },
         {}},
        {"speciesMissing", R"({"OPERATION":"setSpecies"})", "fail", "missing SPECIES", nullptr, {}},
        {"speciesOther",
         R"({"OPERATION":"setSpecies","SPECIES":"bird"})",
         "succ",
         SUCCESS.c_str(),
         [](CatManager* m) { EXPECT_EQ(m->getCat()->getSpecies(), Cat::CAT); },
         {}},
        {"itemsMissing",
         R"({"OPERATION":"setUsingItems","ITEMS":"none"})",
         "fail",
         "missing ITEMS",
         nullptr,
         {}},
        {"adoptionMissing", R"({"OPERATION":"setAdoptionStatus"})", "fail", "missing STATUS", nullptr, {}},
        {"adoptionAbandoned",
         R"({"OPERATION":"setAdoptionStatus","STATUS":"abandoned"})",
         "succ",
         SUCCESS.c_str(),
         [](CatManager* m) { EXPECT_EQ(m->mCatAdoption.mState, CatAdoption::ABANDONED); },
         {{"CatAdoption", 1}}},
        {"adoptionOther",
         R"({"OPERATION":"setAdoptionStatus","STATUS":"Keeping"})",
         "succ",
         SUCCESS.c_str(),
         [](CatManager* m) { EXPECT_EQ(m->mCatAdoption.mState, CatAdoption::NONE); },
         {{"CatAdoption", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this, notifications of earlier cases would add up and the exact comparison below
        // would fail.
        mCounter.counts.clear();
        EXPECT_EQ(ask(c.content), std::make_pair(std::string(c.result), std::string(c.reason)));
        // Cases that only concern the answer have a null check; calling an empty std::function
        // would throw.
        if (c.check) {
            c.check(mManager);
        }
        EXPECT_EQ(mCounter.counts, c.notifications);
        // The answer is not part of sentContents, so this says that the pet sends nothing of its
        // own accord for these requests.
        EXPECT_TRUE(sentContents("pet").empty());
    }
}

// Covers the queue from request to pop: the first action stays in front until it is popped, and
// each one keeps its launcher. During a hunt a valid action gets the same refusal as an unknown
// one.
TEST_F(CatManagerTest, ActionsQueueInOrderAndAreRefusedDuringAHunt) {
    EXPECT_EQ(ask(R"({"OPERATION":"performAction","ACTION":"touch","WHO_LAUNCH":"me"})").first, "succ");
    EXPECT_EQ(ask(R"({"OPERATION":"performAction","ACTION":"pestle","WHO_LAUNCH":"spouse"})").first, "succ");
    CatAction& queue = mManager->mCatAction;
    EXPECT_EQ(queue.getFrontAction(), Cat::TOUCH);
    EXPECT_TRUE(queue.isFrontActionMine());
    queue.popAction();
    // The request word "pestle" is stored as JUMP_BACK, so the names on the two sides differ.
    EXPECT_EQ(queue.getFrontAction(), Cat::JUMP_BACK);
    EXPECT_FALSE(queue.isFrontActionMine());
    queue.popAction();
    // One pop more than there are actions: on the empty queue it must do nothing, leaving the size
    // at 0.
    queue.popAction();
    EXPECT_EQ(queue.size(), 0u);

    ask(R"({"OPERATION":"setCatStatus","STATUS":"geocache","WHO":"me","REMAIN_SECOND":"600"})");
    // The change of status has just notified the roles; clearing here leaves only what the refused
    // action causes.
    mCounter.counts.clear();
    EXPECT_EQ(
        ask(R"({"OPERATION":"performAction","ACTION":"touch","WHO_LAUNCH":"me"})"),
        std::make_pair(std::string("fail"), std::string("invalid content of OPERATION: performAction")));
    EXPECT_EQ(queue.size(), 0u);
    EXPECT_TRUE(mCounter.counts.empty());
}

TEST_F(CatManagerTest, HuntStatusSendsThePetToTheTownOrHome) {
    struct Case {
        const char* remain;
        int32_t stored;
        const char* scene;
    };
    // The sign of the remaining time picks the scene: 1 second still means the town, 0 and below
    // mean home. A negative value is stored as it is, so "-5" gives -5, while text without a
    // number counts as 0, so "soon" ends like "0".
    const std::vector<Case> cases = {{"600", 600, "seasideTown"},
                                     {"1", 1, "seasideTown"},
                                     {"0", 0, "house"},
                                     {"-5", -5, "house"},
                                     {"soon", 0, "house"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remain);
        mCounter.counts.clear();
        EXPECT_EQ(
            ask(std::string(R"({"OPERATION":"setCatStatus","STATUS":"geocache","WHO":"me","TAG_LOC":"t",)") +
                R"("REMAIN_SECOND":")" + c.remain + R"("})")
                .first,
            "succ");
        EXPECT_EQ(mManager->mStatus, CatStatus(CatStatus::GEOCACHE, "t", c.stored, 1'000'000'000));
        EXPECT_EQ(mManager->mScene, c.scene);
        const auto sent = sentContents("pet");
        // The manager picks the scene itself here and therefore reports it, exactly once. A scene
        // that the host sets with setCatScene is not sent back, as the operations table checks.
        // The assertion also guards the access to the first element.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_STREQ(sent[0]["OPERATION"].GetString(), "setCatScene");
        EXPECT_STREQ(sent[0]["SCENE"].GetString(), c.scene);
        // Status and scene both change, yet the roles are notified once.
        EXPECT_EQ(mCounter.counts, (std::map<std::string, int>{{"roles", 1}}));
    }
    // The last case, "soon", stored 0 seconds, so 100 seconds later the rest is 0 - 100 = -100:
    // the remaining time runs on below zero and is not held at 0.
    advance(100);
    EXPECT_EQ(mManager->mStatus.getRemainSecond(), -100)
        << "the last hunt was given 0 s a hundred seconds ago";
}

// A nest is taken over only when both its pictures exist. The dog gets top and bottom, the cat
// only a top, so the switch to the dog changes the nest and the switch back leaves the dog's nest
// in place.
TEST_F(CatManagerTest, SpeciesSwitchesOnceAndTakesItsNestWhenThePicturesExist) {
    mAssets.writeAsset("stage/person/figure/dog/0/house/top.png");
    mAssets.writeAsset("stage/person/figure/dog/0/house/bottom.png");
    mAssets.writeAsset("stage/person/figure/cat/0/house/top.png");

    EXPECT_EQ(FigureItem::getPetSpecies(), "cat");
    EXPECT_EQ(ask(R"({"OPERATION":"setSpecies","SPECIES":"dog"})").first, "succ");
    EXPECT_EQ(mManager->getCat()->getSpecies(), Cat::DOG);
    EXPECT_EQ(FigureItem::getPetSpecies(), "dog") << "keys of the pet follow the managed pet";
    EXPECT_EQ(mManager->mCatHouse.getValue(), FigureKey("dog", "house", "0"));
    EXPECT_EQ(mManager->mCatHouse.getTopImagePath(), "stage/person/figure/dog/0/house/top.png");
    EXPECT_EQ(mManager->mCatHouse.getBottomImagePath(), "stage/person/figure/dog/0/house/bottom.png");

    // The dress marks the current outfit: if the repeated request for "dog" were treated as a new
    // switch, the marker would show it.
    mManager->getCat()->dressFigure(FigureKey("dog", "dress", "2"));
    EXPECT_EQ(ask(R"({"OPERATION":"setSpecies","SPECIES":"dog"})").first, "succ");
    EXPECT_EQ(mManager->getCat()->getFigures()[0], FigureKey("dog", "dress", "2")) << "no second switch";

    EXPECT_EQ(ask(R"({"OPERATION":"setSpecies","SPECIES":"cat"})").first, "succ");
    EXPECT_EQ(mManager->getCat()->getSpecies(), Cat::CAT);
    EXPECT_EQ(mManager->mCatHouse.getValue(), FigureKey("dog", "house", "0"))
        << "the cat nest lacks its bottom";
    // The counter is not cleared in this test, so the empty map covers all three species requests,
    // including the one that changed the nest.
    EXPECT_TRUE(mCounter.counts.empty()) << "a species change does not announce the nest";

    CatManager::destroyInstance();
    EXPECT_EQ(FigureItem::getPetSpecies(), "cat");
    mManager = CatManager::getInstance();
    // The new manager has new subjects, and the counter is not attached to them yet.
    for (Subject* subject : subjects()) {
        subject->attach(&mCounter);
    }
}

// Only nest 7 has both pictures; nest 8 lacks its bottom, which makes it the entry that must not
// replace 7.
TEST_F(CatManagerTest, UsingItemsDressThePetAndSetTheNest) {
    mAssets.writeAsset("stage/person/figure/cat/7/house/top.png");
    mAssets.writeAsset("stage/person/figure/cat/7/house/bottom.png");
    mAssets.writeAsset("stage/person/figure/cat/8/house/top.png");

    // Entries that do not fit are passed over and the request still succeeds. Dress 3 is worn and
    // nest 7 is set; nest 8 and the ID ".." leave 7 in place, the dog's item does not reach the
    // cat, so top_decorate is 0 and not 4, and neither the plain string nor the entry without
    // species and ID stops the list.
    EXPECT_EQ(ask(R"({"OPERATION":"setUsingItems","ITEMS":[)"
                  R"({"SPECIES":"cat","TYPE":"dress","ID":"3"},)"
                  R"({"SPECIES":"cat","TYPE":"house","ID":"7"},)"
                  R"({"SPECIES":"cat","TYPE":"house","ID":"8"},)"
                  R"({"SPECIES":"cat","TYPE":"house","ID":".."},)"
                  R"({"SPECIES":"dog","TYPE":"top_decorate","ID":"4"},)"
                  R"("junk", {"TYPE":"skin"}]})"),
              std::make_pair(std::string("succ"), SUCCESS));
    EXPECT_EQ(mManager->mCatHouse.getValue(), FigureKey("cat", "house", "7")) << "nest 8 lacks a picture";
    // Three for the entries "7", "8" and "..": the notification follows each nest entry, not each
    // change of the nest.
    EXPECT_EQ(mCounter.counts, (std::map<std::string, int>{{"CatHouse", 3}})) << "every nest item notifies";
    std::vector<FigureKey> expected = {FigureKey("cat", "dress", "3"), FigureKey("cat", "skin", "0"),
                                       FigureKey("cat", "top_decorate", "0")};
    EXPECT_EQ(mManager->getCat()->getFigures(), expected);
}

TEST_F(CatManagerTest, ActionRequestsAndFrameRateNeeds) {
    mSpy.clear();
    mManager->sendActionMessage(Cat::PLAY);
    mManager->sendActionMessage(Cat::FEED_SUPERFOOD);
    const auto sent = sentContents("pet");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_STREQ(sent[0]["OPERATION"].GetString(), "performAction");
    EXPECT_STREQ(sent[0]["WHO_LAUNCH"].GetString(), "me");
    EXPECT_STREQ(sent[0]["ACTION"].GetString(), "play");
    EXPECT_STREQ(sent[1]["ACTION"].GetString(), "0walk");
    // The raw count equals the two contents above, so no other message went out with them.
    EXPECT_EQ(mSpy.count(), 2u) << "no answer is awaited";
    EXPECT_EQ(StageMessageHandler::getInstance()->getCallbackCount(), 0u);

    Cat* cat = mManager->getCat();
    // The pet must be on a scene and visible, and its action must not be a resting one such as
    // SLEEP. The steps below change one condition at a time; a pet on a scene with no action yet
    // counts as needing the full rate.
    EXPECT_FALSE(CatManager::needsFullFrameRate()) << "not on a scene";
    mScene->addChild(cat);
    EXPECT_TRUE(CatManager::needsFullFrameRate()) << "no action yet";
    cat->play(Cat::SLEEP);
    EXPECT_FALSE(CatManager::needsFullFrameRate());
    cat->play(Cat::WALK);
    EXPECT_TRUE(CatManager::needsFullFrameRate());
    cat->setVisible(false);
    // The pet is still walking here, so being hidden alone decides.
    EXPECT_FALSE(CatManager::needsFullFrameRate());
    // Taken off the scene before the manager is destroyed, as the other fixtures do.
    cat->removeFromParent();

    CatManager::destroyInstance();
    // The call is static and has to cope with there being no manager at all.
    EXPECT_FALSE(CatManager::needsFullFrameRate());
    mManager = CatManager::getInstance();
    for (Subject* subject : subjects()) {
        subject->attach(&mCounter);
    }
}

} // namespace
