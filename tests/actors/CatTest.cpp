/*
 * Drives pets through a running scene, frame by frame, and checks their movements, touch area,
 * figures, bubbles and treasure hunts. CatTest mostly creates loose pets, while CatHuntTest takes
 * the manager's pet, because a hunt's end involves the manager's status, the host and the role
 * listeners together. Requests to the host are read back from the spy, which is cleared just
 * before the step under test so that earlier traffic does not count. The last test runs without
 * the scene fixture and therefore takes down the engine singletons itself.
 */
#include "CatTestScene.h"
#include "RoleWatch.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "bridge/host/StageManager.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/ReleasePool.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/ui/Button.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using actorstest::CatTestScene;

std::string picture() {
    // Read in binary mode, so the picture's bytes reach the asset root without newline
    // translation.
    std::ifstream in(std::string(STAGE_ACTORS_FIXTURES) + "/house_item.png", std::ios::binary);
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

// Walks depth first, a node before its children and children in their stored order, so the
// expected lists follow the node tree. Empty texts are kept, which is why a hunt bubble is
// compared with {"", "1:02:05"}.
void collectTexts(const engine::Node* node, std::vector<std::string>& texts) {
    if (const auto* text = dynamic_cast<const engine::ui::Text*>(node)) {
        texts.push_back(text->getString());
    }
    for (const engine::Node* child : node->getChildren()) {
        collectTexts(child, texts);
    }
}

std::vector<std::string> textsOf(const engine::Node* node) {
    std::vector<std::string> texts;
    collectTexts(node, texts);
    return texts;
}

// The bone has to exist in the armature, since the result of getBone() is used at once; the
// fixture's boneNames() lists the usable ones.
size_t displaysOf(Cat* cat, const std::string& bone) {
    return cat->getArmature()->getBone(bone)->getDisplayCount();
}

class CatTest : public CatTestScene {
protected:
    // The base constructor has already made the asset root, so these pictures are in place before
    // a test creates its first pet.
    CatTest() {
        mAssets.writeAsset("stage/default/transparent.png", picture());
        mAssets.writeAsset("stage/default/livingRoom/treasureBox.png", picture());
    }
    // Derived destructors run first, so the manager is gone before the base fixture drains the
    // release pool and resets the core.
    ~CatTest() override { CatManager::destroyInstance(); }

    // A pet added to the scene at a point.
    Cat* addCat(float x, float y = 500.0f) {
        Cat* cat = Cat::create();
        cat->setPosition(x, y);
        // Added before the frame is stepped, so that the scene already holds the pet when the
        // frame runs.
        mScene->addChild(cat);
        step();
        return cat;
    }

    static const std::string& currentMovement(const Cat* cat) {
        return cat->getArmature()->getAnimation()->getCurrentMovementID();
    }
};

// The opening pose "0stand" is not recorded as an action: getCurrentAction() stays NONE until
// play() accepts one.
TEST_F(CatTest, StartsAsALevelOneCatStandingWithNoActionRecorded) {
    Cat* cat = Cat::create();
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(currentMovement(cat), "0stand");
    EXPECT_EQ(cat->getCurrentAction(), Cat::NONE);
    EXPECT_EQ(cat->getLevel(), 1);
    EXPECT_EQ(cat->getSpecies(), Cat::CAT);
    EXPECT_FLOAT_EQ(cat->getArmature()->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(cat->getArmature()->getScaleY(), 0.8f);
    EXPECT_EQ(cat->getArmature()->getAnchorPoint(), engine::Vec2(0.5f, 0.14f));
    EXPECT_FALSE(cat->isFacingLeft());

    engine::ui::Button* touch = cat->getTouchButton();
    EXPECT_EQ(touch->getPosition(), engine::Vec2(-10.0f, 70.5f));
    EXPECT_EQ(touch->getContentSize(), engine::Size(200.0f, 170.0f));
    EXPECT_EQ(touch->getLocalZOrder(), 2);
    EXPECT_EQ(cat->getBubbleHolder()->getPosition(), engine::Vec2(0.0f, 100.0f));
    EXPECT_EQ(cat->getBubbleHolder()->getLocalZOrder(), 3);
    EXPECT_FALSE(cat->getBubbleHolder()->isVisible());

    // The keys come in the alphabetical order of their types. Other tests here lean on it when
    // they read index 0 as the dress and index 2 as the top_decorate.
    std::vector<FigureKey> expected = {FigureKey("cat", "dress", "0"), FigureKey("cat", "skin", "0"),
                                       FigureKey("cat", "top_decorate", "0")};
    EXPECT_EQ(cat->getFigures(), expected);
    EXPECT_EQ(engine::armature::ArmatureDataManager::getInstance()->getArmatureData("catcatcat"), nullptr)
        << "the file registration is dropped once the armature exists";
}

TEST_F(CatTest, LevelsScaleTheArmatureAndRenameTheCurrentAction) {
    Cat* cat = addCat(300);
    int started = 0;
    // Every action a pet starts asks the module host for the frame rate again.
    StageManager::getInstance()->setFullFrameRateProbe([&started] {
        ++started;
        return false;
    });
    cat->play(Cat::PLAY);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(currentMovement(cat), "0play");
    // Facing left is a negative X scale on the armature, so a level change has to keep the sign
    // while it replaces the size; that is why the rows compare X with -scale and Y with +scale.
    cat->setFaceLeft(true);

    struct Case {
        const char* id;
        int32_t level;
        int32_t expectedLevel;
        float scale;
        const char* movement;
    };
    // The rows run on one pet, so their order matters: 0 and -3 are ignored and leave the 5 of the
    // row before. Level 20 is held at 15. The scale does not simply grow with the level, as it is
    // 0.86 at 2 but 0.84 at 5 and 10, where the movement prefix differs.
    const std::vector<Case> cases = {
        {"five", 5, 5, 0.84f, "mplay"},
        {"zeroIgnored", 0, 5, 0.84f, "mplay"},
        {"negativeIgnored", -3, 5, 0.84f, "mplay"},
        {"two", 2, 2, 0.86f, "splay"},
        {"ten", 10, 10, 0.84f, "lplay"},
        {"aboveTop", 20, 15, 1.0f, "lplay"},
        {"one", 1, 1, 0.8f, "0play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        cat->setLevel(c.level);
        EXPECT_EQ(cat->getLevel(), c.expectedLevel);
        EXPECT_FLOAT_EQ(cat->getArmature()->getScaleX(), -c.scale) << "the facing stays";
        EXPECT_FLOAT_EQ(cat->getArmature()->getScaleY(), c.scale);
        EXPECT_EQ(currentMovement(cat), c.movement);
        EXPECT_EQ(cat->getCurrentAction(), Cat::PLAY);
    }
    // The probe captures the local counter by reference, so it has to be removed before the test
    // returns.
    StageManager::getInstance()->setFullFrameRateProbe(nullptr);
}

TEST_F(CatTest, PlayRecordsOnlyActionsTheArmatureHas) {
    Cat* cat = addCat(300);
    int started = 0;
    // Every action a pet starts asks the module host for the frame rate again.
    StageManager::getInstance()->setFullFrameRateProbe([&started] {
        ++started;
        return false;
    });

    cat->play(Cat::SLEEP);
    EXPECT_EQ(cat->getCurrentAction(), Cat::SLEEP);
    EXPECT_EQ(currentMovement(cat), "0sleep");
    // Sleeping moves the touch area 100 units to the right, from x -10 to 90.
    EXPECT_EQ(cat->getTouchButton()->getPosition(), engine::Vec2(90.0f, 70.5f));

    // A refused action still has one effect: the touch area goes back to its usual place. The
    // recorded action, the movement and the count of frame rate requests stay as SLEEP left them.
    cat->play(Cat::PK);
    EXPECT_EQ(cat->getCurrentAction(), Cat::SLEEP) << "the pet-fight action has no animation";
    EXPECT_EQ(currentMovement(cat), "0sleep");
    EXPECT_EQ(cat->getTouchButton()->getPosition(), engine::Vec2(-10.0f, 70.5f));
    EXPECT_EQ(started, 1);

    // Superfood shares the movement "0feed" with plain feeding, yet it is recorded as its own
    // action.
    cat->play(Cat::FEED_SUPERFOOD);
    EXPECT_EQ(cat->getCurrentAction(), Cat::FEED_SUPERFOOD);
    EXPECT_EQ(currentMovement(cat), "0feed");
    EXPECT_EQ(started, 2);
    StageManager::getInstance()->setFullFrameRateProbe(nullptr);
}

TEST_F(CatTest, FoodBowlPicturesFollowTheKindOfFood) {
    // Picture feedN belongs to display N - 1. The second picture is written only to the "default"
    // folder, so the two kinds of food can be told apart by display 1.
    mAssets.writeAsset("stage/person/figure/pet/superfood/standard/feed1.png", picture());
    mAssets.writeAsset("stage/person/figure/pet/superfood/standard/feed3.png", picture());
    mAssets.writeAsset("stage/person/figure/pet/superfood/default/feed2.png", picture());
    Cat* cat = addCat(300);
    auto* bowl = cat->getArmature()->getBone("feed");

    cat->play(Cat::FEED_SUPERFOOD);
    ASSERT_EQ(bowl->getDisplayCount(), 3u) << "displays 0 and 2, with the slot between left empty";
    // Display 1 renders nothing, although "default" has a feed2.png: a gap in the superfood set is
    // not filled from the other folder, and feed3.png keeps its index 2.
    bowl->changeDisplayWithIndex(1, true);
    EXPECT_EQ(bowl->getDisplayRenderNode(), nullptr);

    cat->play(Cat::FEED);
    bowl->changeDisplayWithIndex(1, true);
    EXPECT_NE(bowl->getDisplayRenderNode(), nullptr) << "the plain bowl's second picture";
}

TEST_F(CatTest, DressesOnlyKeysOfThePetOrItsSpecies) {
    // Written before the pet exists, because the pet already wears its species' base figure when
    // addCat() returns; tail.png and stail.png make up the two displays checked on the tail.
    mAssets.writeAsset("stage/person/figure/cat/0/species/tail.png", picture());
    mAssets.writeAsset("stage/person/figure/cat/0/species/stail.png", picture());
    mAssets.writeAsset("stage/person/figure/dog/3/dress/catdress.png", picture());
    mAssets.writeAsset("stage/person/figure/pet/4/top_decorate/cattop.png", picture());
    mAssets.writeAsset("stage/person/figure/cat/5/dress/catdress.png", picture());
    mAssets.writeAsset("stage/person/figure/cat/9/suit/boneConfig.json",
                       R"({"COMPONENTS": [{"TYPE": "dress", "ID": "5"}, {"TYPE": "suit", "ID": "9"}]})");
    Cat* cat = addCat(300);
    EXPECT_EQ(displaysOf(cat, "tail"), 2u) << "the species' base figure";

    // A key of another species changes neither the bone's displays nor the recorded figures, even
    // though its picture can be found.
    cat->dressFigure(FigureKey("dog", "dress", "3"));
    EXPECT_EQ(displaysOf(cat, "catdress"), 0u);
    EXPECT_EQ(cat->getFigures()[0], FigureKey("cat", "dress", "0"));

    cat->dressFigure(FigureKey("pet", "top_decorate", "4"));
    EXPECT_EQ(displaysOf(cat, "cattop"), 1u);

    // The boy's key is skipped and the outfit is split into its parts. Its config names dress 5
    // and an outfit, and the nested outfit is dropped. The top_decorate 4 worn before falls back
    // to cat/top_decorate/0, because an outfit fills the types it does not name with id 0.
    cat->dressFigures({FigureKey("boy", "hair", "1"), FigureKey("cat", "suit", "9")});
    EXPECT_EQ(displaysOf(cat, "catdress"), 1u);
    std::vector<FigureKey> expected = {FigureKey("cat", "dress", "5"), FigureKey("cat", "skin", "0"),
                                       FigureKey("cat", "top_decorate", "0")};
    EXPECT_EQ(cat->getFigures(), expected) << "an outfit is worn as its parts, never as itself";

    // Changing the species starts the figures afresh: the cat's dress 5 is gone, and the dog's key
    // refused earlier is now the one accepted.
    cat->setSpecies(Cat::DOG);
    cat->dressFigure(FigureKey("dog", "dress", "3"));
    expected = {FigureKey("dog", "dress", "3"), FigureKey("dog", "skin", "0"),
                FigureKey("dog", "top_decorate", "0")};
    EXPECT_EQ(cat->getFigures(), expected);
    cat->dressFigure(FigureKey("cat", "dress", "5"));
    EXPECT_EQ(cat->getFigures(), expected);
    cat->dressFigure(FigureKey("pet", "top_decorate", "4"));
    EXPECT_EQ(cat->getFigures()[2], FigureKey("pet", "top_decorate", "4"))
        << "a dog takes keys of the pet too";
}

TEST_F(CatTest, BubbleSitsOnTheSideAwayFromTheReferenceLine) {
    Cat* cat = addCat(300);
    cat->setMessage("hello there, this is long", false);
    engine::Node* holder = cat->getBubbleHolder();
    ASSERT_TRUE(holder->isVisible());
    ASSERT_EQ(holder->getChildrenCount(), 2u);
    EXPECT_EQ(holder->getChildren()[0]->getAnchorPoint(), engine::Vec2(0.0f, 0.0f)) << "points right";
    // Lines are cut after 10 characters, even inside a word: the 25 characters become 10, 10 and
    // 5.
    EXPECT_EQ(textsOf(holder->getChildren()[0]),
              (std::vector<std::string>{"hello ther", "e, this is", " long"}));
    auto* tapArea = dynamic_cast<engine::ui::Button*>(holder->getChildren()[1]);
    ASSERT_NE(tapArea, nullptr);
    EXPECT_EQ(tapArea->getAnchorPoint(), holder->getChildren()[0]->getAnchorPoint());
    // The tap area shares the bubble's anchor and size, so the two cover the same rectangle
    // whichever way the bubble points.
    EXPECT_EQ(tapArea->getBoundingBox().size, holder->getChildren()[0]->getContentSize());

    // The line is at x 540, half of the 1080 design width, and only a pet beyond it turns its
    // bubble, so 540 and 541 are the two sides of the edge. The frame step after each move lets
    // the pet notice its new position.
    cat->setPositionX(540);
    step();
    EXPECT_EQ(holder->getChildren()[0]->getAnchorPoint(), engine::Vec2(0.0f, 0.0f))
        << "on the line still right";
    cat->setPositionX(541);
    step();
    // Still two children: the rebuilt bubble and tap area replace the old pair instead of joining
    // it.
    ASSERT_EQ(holder->getChildrenCount(), 2u);
    EXPECT_EQ(holder->getChildren()[0]->getAnchorPoint(), engine::Vec2(1.0f, 0.0f))
        << "rebuilt pointing left";

    cat->setMessage("", false);
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(cat->getMessage(), "");
}

TEST_F(CatTest, TappingAFeedBubbleClearsTheMessageAndAsksToFeed) {
    CatManager* manager = CatManager::getInstance();
    // The manager's own pet is needed here, since the tap has to reach the manager's stored
    // message as well as the bubble.
    Cat* cat = manager->getCat();
    mScene->addChild(cat);
    cat->setPosition(300, 500);
    step();

    struct Case {
        const char* id;
        bool feed;
        size_t feedRequests;
    };
    for (const Case& c : {Case{"normal", false, 0}, Case{"feed", true, 1}}) {
        SCOPED_TRACE(c.id);
        mSpy.clear();
        // The stored message is set by hand to match what the pet shows, so the checks below can
        // tell that the tap cleared both.
        manager->mCatMessage.mMessage = "hungry";
        manager->mCatMessage.mIsFeedMessage = c.feed;
        cat->setMessage("hungry", c.feed);
        tapCentreOf(cat->getBubbleHolder()->getChildren()[1]);

        EXPECT_FALSE(cat->getBubbleHolder()->isVisible());
        EXPECT_EQ(manager->mCatMessage.mMessage, "");
        EXPECT_FALSE(manager->mCatMessage.mIsFeedMessage);
        const auto sent = sentContents("pet");
        ASSERT_EQ(sent.size(), c.feedRequests);
        for (const auto& content : sent) {
            EXPECT_STREQ(content["OPERATION"].GetString(), "feedCat");
            EXPECT_EQ(content.MemberCount(), 1u);
        }
        // Moving from 300 to 700 crosses the line at 540, which would rebuild a bubble that still
        // had a message. The pet then goes back to 300, so the next row starts on the same side.
        cat->setPositionX(700);
        step();
        EXPECT_FALSE(cat->getBubbleHolder()->isVisible()) << "a dismissed bubble stays away on a side change";
        cat->setPositionX(300);
        step();
    }
    // Taken out of the scene before the fixture destroys the manager that supplied the pet.
    cat->removeFromParent();
}

TEST_F(CatTest, MessagesDuringAHuntWaitUntilItEnds) {
    Cat* cat = addCat(300);
    cat->startGeocache(3725);
    engine::Node* holder = cat->getBubbleHolder();
    ASSERT_TRUE(holder->isVisible());
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    EXPECT_EQ(textsOf(holder), (std::vector<std::string>{"", "1:02:05"}));

    // The message is stored at once but not shown; the hunt's countdown keeps the bubble.
    cat->setMessage("later", false);
    EXPECT_EQ(cat->getMessage(), "later");
    EXPECT_EQ(textsOf(holder), (std::vector<std::string>{"", "1:02:05"}));

    cat->setFaceLeft(true);
    EXPECT_EQ(textsOf(holder), (std::vector<std::string>{"", "1:02:05"})) << "rebuilt, still the hunt";

    advance(2);
    EXPECT_EQ(textsOf(holder), (std::vector<std::string>{"", "1:02:03"}))
        << "a pet without a manager counts itself";

    // Ending the hunt only hides the bubble and unschedules the countdown. The waiting message is
    // not shown by that, nor by frames that pass while the pet stays where it is.
    cat->stopGeocache();
    EXPECT_FALSE(holder->isVisible());
    EXPECT_FALSE(cat->isScheduled(Cat::COUNTDOWN_KEY));
    advance(2);
    EXPECT_FALSE(holder->isVisible());

    // From 300 to 800 the pet changes sides, and this rebuild brings up the message kept since the
    // hunt.
    cat->setPositionX(800);
    step();
    EXPECT_TRUE(holder->isVisible());
    EXPECT_EQ(textsOf(holder), (std::vector<std::string>{"later"}));
}

// Ties the manager's pet to the manager's hunt status and counts role notifications, so that one
// countdown can be followed from the bubble to the request sent to the host.
class CatHuntTest : public CatTest {
protected:
    CatHuntTest() {
        mManager = CatManager::getInstance();
        mCat = mManager->getCat();
        mCat->setPosition(300, 500);
        mScene->addChild(mCat);
        step();
    }
    // The pet leaves the scene while its manager still exists. The base destructor calls
    // destroyInstance() once more afterwards.
    ~CatHuntTest() override {
        mCat->removeFromParent();
        CatManager::destroyInstance();
    }

    void huntFor(int32_t seconds) {
        // The set time is the manual clock in whole seconds, so the manager's remaining time and
        // the pet's countdown start from the same instant.
        mManager->mStatus = CatStatus(CatStatus::GEOCACHE, "", seconds, mClock.epochMillis() / 1000);
        mCat->startGeocache(seconds);
        // Cleared last, so anything sent while the hunt is being set up stays out of the counts.
        mSpy.clear();
    }

    // Expects each pet request to be a setCatScene; another operation in the spy fails the calling
    // test.
    std::vector<std::string> sentScenes() const {
        std::vector<std::string> scenes;
        for (const auto& content : sentContents("pet")) {
            EXPECT_STREQ(content["OPERATION"].GetString(), "setCatScene");
            scenes.push_back(content["SCENE"].GetString());
        }
        return scenes;
    }

    CatManager* mManager = nullptr;
    Cat* mCat = nullptr;
    int mRoleNotifications = 0;
    actorstest::RoleWatch mRoles{[this] { ++mRoleNotifications; }};
};

TEST_F(CatHuntTest, CountdownReachingZeroShowsTheTreasureAndSendsThePetHomeOnce) {
    huntFor(3);
    // From 3 seconds, two pass with nothing sent, and the third brings the count to 0 and triggers
    // the request, the scene change and the notification together.
    advance(1);
    EXPECT_EQ(textsOf(mCat->getBubbleHolder()), (std::vector<std::string>{"", "0:00:02"}));
    EXPECT_EQ(mCat->getGeocacheSecondsLeft(), 2);
    advance(1);
    EXPECT_TRUE(sentScenes().empty());
    EXPECT_EQ(mRoleNotifications, 0);

    advance(1);
    EXPECT_EQ(mCat->getGeocacheSecondsLeft(), 0);
    EXPECT_EQ(sentScenes(), std::vector<std::string>{"house"});
    EXPECT_EQ(mManager->mScene, "house");
    EXPECT_EQ(mRoleNotifications, 1);
    EXPECT_FALSE(mCat->isScheduled(Cat::COUNTDOWN_KEY));

    engine::Node* holder = mCat->getBubbleHolder();
    ASSERT_EQ(holder->getChildrenCount(), 1u);
    // At zero the countdown bubble gives way to the treasure, whose children are addressed by
    // index below: 0 is the turning light and 1 the button that takes the tap.
    engine::Node* treasure = holder->getChildren()[0];
    EXPECT_EQ(treasure->getPosition(), engine::Vec2(20.0f, 100.0f));
    ASSERT_EQ(treasure->getChildrenCount(), 4u);
    EXPECT_EQ(treasure->getChildren()[0]->getNumberOfRunningActions(), 1u) << "the turning light";
    EXPECT_EQ(treasure->getChildren()[2]->getPosition(), engine::Vec2(30.0f, 40.0f));
    EXPECT_EQ(treasure->getChildren()[3]->getPosition(), engine::Vec2(50.0f, 20.0f));
    EXPECT_FLOAT_EQ(treasure->getChildren()[3]->getScaleX(), 0.7f);

    // Three more seconds show that the end of the hunt is reported once and not on each later
    // tick.
    advance(3);
    EXPECT_EQ(sentScenes(), std::vector<std::string>{"house"});
    EXPECT_EQ(mRoleNotifications, 1);

    mCat->setFaceLeft(true);
    EXPECT_EQ(holder->getChildren()[0]->getPosition(), engine::Vec2(-20.0f, 100.0f));

    mSpy.clear();
    // Looked up again through the holder, because turning the pet rebuilds its bubble and the
    // earlier child pointers may be stale.
    auto* box = dynamic_cast<engine::ui::Button*>(holder->getChildren()[0]->getChildren()[1]);
    ASSERT_NE(box, nullptr);
    tapCentreOf(box);
    const auto sent = sentContents("pet");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_STREQ(sent[0]["OPERATION"].GetString(), "timeToGetGeocache");
}

TEST_F(CatHuntTest, HuntOverAtStartShowsTheBoxAtOnce) {
    huntFor(0);
    ASSERT_EQ(mCat->getBubbleHolder()->getChildrenCount(), 1u);
    EXPECT_EQ(mCat->getBubbleHolder()->getChildren()[0]->getChildrenCount(), 4u);
    // The box is there straight away, but the request to go home is seen after the next second,
    // since huntFor() has emptied the spy.
    advance(1);
    EXPECT_EQ(sentScenes(), std::vector<std::string>{"house"});
}

TEST_F(CatHuntTest, ACountdownWhoseHuntTheHostEndedSendsNothing) {
    huntFor(600);
    // Only the manager's status changes; the pet is not told. Its countdown finds the hunt over on
    // its next run, stops and leaves the seconds at 600.
    mManager->mStatus = CatStatus(CatStatus::FREE, "", 0);
    advance(2);
    EXPECT_TRUE(sentScenes().empty());
    EXPECT_EQ(mRoleNotifications, 0);
    EXPECT_FALSE(mCat->isScheduled(Cat::COUNTDOWN_KEY));
    EXPECT_EQ(mCat->getGeocacheSecondsLeft(), 600);
}

TEST_F(CatHuntTest, APetTakenOffItsSceneWhenTheHuntEndsFinishesItsCountdown) {
    Cat* shown = addCat(300);
    mManager->mStatus = CatStatus(CatStatus::GEOCACHE, "", 1, mClock.epochMillis() / 1000);
    shown->startGeocache(1);
    mSpy.clear();
    // The listener removes the pet from the scene while that pet's own countdown is still running,
    // so the countdown has to finish without the scene holding the pet. Setting the pointer to
    // null keeps a further notification from touching the pet again.
    mRoles.onNotify = [&shown] {
        if (shown != nullptr) {
            shown->removeFromParent();
            shown = nullptr;
        }
    };
    advance(1);
    // The listener refers to a local variable, so it is removed before the test ends.
    mRoles.onNotify = nullptr;
    EXPECT_EQ(shown, nullptr);
    EXPECT_EQ(sentScenes(), std::vector<std::string>{"house"});
}

TEST(CatAssetsTest, MissingArmatureGivesAnEmptyPetThatStillWorks) {
    actorstest::ActorsAssetRoot assets;
    engine::LogCapture log;
    {
        Cat* cat = Cat::create();
        ASSERT_NE(cat, nullptr);
        // No scene holds this pet, so the test keeps its own reference, paired with the release()
        // below.
        cat->retain();
        EXPECT_TRUE(cat->getArmature()->getBones().empty());
        // Without an armature there is no animation to start, so the action stays NONE, whereas
        // the level is recorded all the same.
        cat->play(Cat::PLAY);
        cat->setLevel(4);
        cat->dressFigure(FigureKey("cat", "dress", "2"));
        cat->setMessage("hi", false);
        EXPECT_EQ(cat->getCurrentAction(), Cat::NONE);
        EXPECT_EQ(cat->getLevel(), 4);
        cat->release();
    }
    EXPECT_FALSE(log.lines().empty());
    // Objects waiting in the pool are let go first, while the armature data and the director still
    // exist.
    engine::ReleasePool::getInstance().drain();
    engine::armature::ArmatureDataManager::destroyInstance();
    engine::Director::destroyInstance();
}

} // namespace
