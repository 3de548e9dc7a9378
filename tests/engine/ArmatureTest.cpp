/*
 * Loads a small sample armature from files written to a temporary folder, plays its movements on
 * hand-driven frames and checks poses, events and displays. The fixture registers the files with
 * ArmatureDataManager, creates armatures from the stored data by name and puts them into the
 * running scene. From then on the director's steps move the animation, which poses the bones and
 * calls back on events. Further tests feed the loader damaged files and change or remove armatures
 * from inside their own callbacks.
 */
#include "CoreFixture.h"
#include "support/ArmatureFixtureBuilder.h"
#include "support/FixtureBuilder.h"
#include "support/TempDir.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/SpriteFrameCache.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/armature/Skin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::armature::Armature;
using engine::armature::ArmatureAnimation;
using engine::armature::ArmatureDataManager;
using engine::armature::Bone;
using engine::armature::MovementEventType;
using stagetest::ArmatureFixture;

// A running scene, a temporary asset folder on the search path and the sample armature written into it
// (frame rate 10, so one frame of 0.1 s advances one armature frame).
class ArmatureTest : public stagetest::CoreFixture {
protected:
    // The base comes first. The folder has to be on the search path because the tests name their
    // files relative to it. If writing the sample fails, the fatal assertion keeps the test body
    // from running.
    void SetUp() override {
        CoreFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(mDir.path(), true);
        ASSERT_TRUE(ArmatureFixture::sample().write(mDir.path(), "stager/stager"));
    }
    // The armature data is dropped before the base tears down the engine. FileUtils goes last,
    // taking with it the search path to this test's temporary folder.
    void TearDown() override {
        ArmatureDataManager::destroyInstance();
        CoreFixture::TearDown();
        engine::FileUtils::destroyInstance();
    }
    // One prefix yields three names: "stager/stager" becomes stager0.png, stager0.plist and
    // stager.ExportJson in that folder.
    bool load(const std::string& prefix = "stager/stager") {
        return ArmatureDataManager::getInstance()->addArmatureFileInfo(prefix + "0.png", prefix + "0.plist",
                                                                       prefix + ".ExportJson");
    }
    // Loads the sample, makes it, unregisters its file as the game does, and puts it in the scene.
    Armature* made() {
        // A non-fatal check, because GoogleTest's fatal assertions can only be used in functions
        // that return void.
        EXPECT_TRUE(load());
        Armature* armature = Armature::create("stager");
        ArmatureDataManager::getInstance()->removeArmatureFileInfo("stager/stager.ExportJson");
        mScene->addChild(armature);
        return armature;
    }
    // Steps the director directly with a chosen time. At the sample's rate a dt of 0.125 s
    // advances one and a quarter armature frames.
    static void frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            engine::Director::getInstance()->step(dt);
        }
    }

    stagetest::TempDir mDir;
};

// Turns both kinds of callback into short strings in one list, so that a test can compare their
// order across kinds.
struct Recorder {
    std::vector<std::string> events;
    // The callbacks keep a pointer to this recorder, so it must neither move nor go away while the
    // animation can still raise events.
    void attach(ArmatureAnimation* animation) {
        animation->setMovementEventCallFunc(
            [this](Armature*, MovementEventType type, const std::string& name) {
                // Indexed by the numeric value of the event type, so the order of these words has
                // to match the order of the enumerators.
                const char* kinds[] = {"start", "complete", "loop"};
                events.push_back(std::string(kinds[static_cast<int>(type)]) + ":" + name);
            });
        animation->setFrameEventCallFunc([this](Bone* bone, const std::string& name, int origin, int) {
            // The number is the frame at which the event was placed, not the position of the
            // clock: an event on frame 3 that fires at 3.5 is written as "frame:hand@3/head".
            events.push_back("frame:" + name + "@" + std::to_string(origin) +
                             (bone ? "/" + bone->getName() : ""));
        });
    }
};

TEST_F(ArmatureTest, CacheAddsAndRemovesFilesAndMadeArmaturesKeepTheirData) {
    Armature* armature = made();
    // The file has been unregistered by now, so everything the armature shows below comes from
    // data it holds on to itself.
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("stager"), nullptr);
    ASSERT_NE(armature->getBone("body"), nullptr);
    ASSERT_NE(armature->getBone("head"), nullptr);
    EXPECT_EQ(armature->getBone("head")->getParentBone(), armature->getBone("body"));
    EXPECT_EQ(armature->getBone("none"), nullptr);
    EXPECT_EQ(armature->getAnimation()->getMovementNames(), (std::vector<std::string>{"stand", "wave"}));
    armature->getAnimation()->play("wave");
    frames(2);
    EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 2);

    engine::LogCapture capture;
    // An unknown name gives an empty armature, not null, plus one log line. Callers can go on
    // using it.
    Armature* unknown = Armature::create("stager");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(capture.count("Armature: no armature data named \"stager\""), 1u);
    EXPECT_TRUE(unknown->getBones().empty());
    EXPECT_EQ(unknown->getAnimation()->getMovementCount(), 0);
    // Playing and jumping must do nothing harmful when there is no movement at all; the duration
    // then reads 0.
    unknown->getAnimation()->play("wave");
    unknown->getAnimation()->gotoAndPlay(3);
    EXPECT_EQ(unknown->getAnimation()->getRawDuration(), 0);
}

TEST_F(ArmatureTest, ALaterFileReplacesAnArmatureOfTheSameName) {
    Armature* first = made();
    ArmatureFixture other = ArmatureFixture::sample();
    // The armature keeps its name and gets a different movement list, so the movements tell which
    // file an armature was made from.
    other.movements = {{"Animation1", 4, true, 0, {}, {}}};
    ASSERT_TRUE(other.write(mDir.path(), "other/stager"));
    ASSERT_TRUE(load("other/stager"));
    Armature* second = Armature::create("stager");
    EXPECT_TRUE(second->getAnimation()->hasMovement("Animation1"));
    EXPECT_FALSE(second->getAnimation()->hasMovement("wave"));
    // Replacing the stored data must not reach armatures that already exist.
    EXPECT_TRUE(first->getAnimation()->hasMovement("wave"));

    // Destroying the director also clears the stored armature data, so the manager fetched
    // afterwards no longer knows the name.
    engine::Director::destroyInstance();
    EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("stager"), nullptr)
        << "dropped with the director";
}

TEST_F(ArmatureTest, BrokenArmatureFilesFailWithOneLogLine) {
    const std::string sample = ArmatureFixture::sample().json();
    // Swaps one piece of the valid text for a broken one. The check that the piece was found
    // matters: if the sample's wording changed, the case would otherwise test an undamaged file.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = sample;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* id;
        std::string text;
    };
    // Each entry spoils one thing. Frames count from 0, so a key on frame 10 lies past a movement
    // of 10 frames, and an event on frame 6 past one of 6. Moving the key of frame 5 to frame 0
    // breaks the rising order of keys.
    const Case cases[] = {
        {"malformed", sample.substr(0, sample.size() / 2)},
        {"not-an-object", "[1, 2]"},
        {"other-format", replaced("\"stage-armature\"", "\"other\"")},
        {"other-version", replaced("\"version\":1", "\"version\":2")},
        {"no-armatures", R"({"format":"stage-armature","version":1,"armatures":[]})"},
        {"nameless", replaced("\"name\":\"stager\"", "\"name\":\"\"")},
        {"zero-frame-rate", replaced("\"frameRate\":10.0", "\"frameRate\":0")},
        {"parent-unknown", replaced("\"parent\":\"body\"", "\"parent\":\"neck\"")},
        {"bone-twice", replaced("\"name\":\"head\"", "\"name\":\"body\"")},
        {"display-out-of-range",
         replaced("\"display\":0,\"displays\":[\"body.png\"]", "\"display\":999,\"displays\":[]")},
        {"display-not-text", replaced("[\"body.png\"]", "[7]")},
        {"zero-duration", replaced("\"duration\":10", "\"duration\":0")},
        {"loop-not-flag", replaced("\"loop\":true", "\"loop\":\"yes\"")},
        {"track-unknown-bone", replaced("\"bone\":\"head\",\"frames\"", "\"bone\":\"tail\",\"frames\"")},
        {"keys-out-of-order", replaced("{\"frame\":5,\"y\":11.0}", "{\"frame\":0,\"y\":11.0}")},
        {"key-past-the-end", replaced("{\"frame\":9,\"y\":9.0}", "{\"frame\":10,\"y\":9.0}")},
        {"opacity-out-of-range", replaced("{\"frame\":9,\"y\":9.0}", "{\"frame\":9,\"opacity\":300}")},
        {"x-not-number", replaced("{\"frame\":9,\"y\":9.0}", "{\"frame\":9,\"y\":\"9\"}")},
        {"event-nameless", replaced("\"name\":\"hand\"", "\"name\":\"\"")},
        {"event-past-the-end", replaced("{\"frame\":3,\"name\":\"hand\"", "{\"frame\":6,\"name\":\"hand\"")},
    };
    ArmatureFixture crowded = ArmatureFixture::sample();
    // 17 bones with 256 displays each add 4352 displays, while each single entry is well formed.
    for (int b = 0; b < 17; ++b) {
        crowded.bones.push_back({"extra" + std::to_string(b), "", 0, 0, 0, 1, 1, 0, 0,
                                 std::vector<std::string>(256, "body.png")});
    }
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({"too-many-displays", crowded.json()});
    stagetest::FixtureBuilder builder(mDir.path());
    for (const Case& c : all) {
        SCOPED_TRACE(c.id);
        // Every case overwrites the same file name, so the loader has to read the file anew each
        // time.
        builder.text("broken.ExportJson", c.text);
        // Made inside the loop so that the line count starts from zero for each case.
        engine::LogCapture capture;
        EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("broken.ExportJson"));
        // Together with the next check this means that the one line logged is the expected one,
        // with no further messages from deeper in the loader.
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.count("Armature: cannot load \"broken.ExportJson\""), 1u);
        // A file that is rejected halfway must leave nothing behind, even if the fault comes after
        // the armature's name was read.
        EXPECT_EQ(ArmatureDataManager::getInstance()->getArmatureData("stager"), nullptr);
    }
    engine::LogCapture capture;
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo("none.ExportJson"));
    EXPECT_EQ(capture.count("none.ExportJson"), 1u);
}

TEST_F(ArmatureTest, AMovementPlaysOnTheFrameClockWithItsEvents) {
    Armature* armature = made();
    ArmatureAnimation* animation = armature->getAnimation();
    Recorder recorder;
    recorder.attach(animation);
    Bone* head = armature->getBone("head");

    // The start event is raised within play itself, before any frame has passed.
    animation->play("wave");
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start:wave"}));
    // Measured in frames and not in seconds; the valid indices are 0 to 5.
    EXPECT_EQ(animation->getRawDuration(), 6);
    frames(2, 0.125f);
    // Frame 2.5 of a turn from 0 to 30 degrees over frames 0 to 5.
    EXPECT_FLOAT_EQ(head->getRotation(), 15.0f);
    EXPECT_EQ(head->getPositionY(), 9.0f) << "no track for y: the setup value holds";
    // The clock goes from 2.5 to 3.5 and so passes frame 3 without landing on it; the event still
    // has to fire, once.
    frames(1, 0.1f);
    EXPECT_EQ(recorder.events.back(), "frame:hand@3/head");
    // Five more frames go well beyond the end. A movement that does not loop reports completion
    // once and then holds its last frame.
    frames(5, 0.1f);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"start:wave", "frame:hand@3/head", "complete:wave"}));
    EXPECT_TRUE(animation->isComplete());
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_EQ(animation->getCurrentFrameIndex(), 5);
    EXPECT_FLOAT_EQ(head->getRotation(), 30.0f);

    // Looping: 10 frames a lap, two laps and a half in 25 frames.
    recorder.events.clear();
    animation->play("stand");
    // The clock wraps at 10 and 20, which gives two loop events, and 25 - 20 leaves it on frame 5,
    // where the head's height has its key of 11.
    frames(25);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"start:stand", "loop:stand", "loop:stand"}));
    EXPECT_EQ(animation->getCurrentFrameIndex(), 5);
    EXPECT_FLOAT_EQ(head->getPositionY(), 11.0f);

    // At double speed one step counts as two frames, from 5 to 7.
    animation->setSpeedScale(2.0f);
    frames(1);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 7);
    animation->pause();
    frames(3);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 7);
    animation->resume();
    // Resuming continues from the held frame with the speed still doubled, 7 to 9.
    frames(1);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 9);
}

TEST_F(ArmatureTest, LoopAndBlendOverridesJumpsAndUnknownNames) {
    Armature* armature = made();
    ArmatureAnimation* animation = armature->getAnimation();
    Recorder recorder;
    recorder.attach(animation);
    struct Case {
        const char* id;
        const char* movement;
        // A value of -1 keeps the movement's own setting, 0 plays it once and 1 makes it loop.
        int loop;
        bool looping;
    };
    const Case cases[] = {
        {"own-loop", "stand", -1, true},
        {"once", "stand", 0, false},
        {"own-once", "wave", -1, false},
        {"forced-loop", "wave", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        animation->play(c.movement, -1, c.loop);
        // Twelve frames exceed both movements, of 10 and 6 frames, so whatever does not loop has
        // completed by now.
        frames(12);
        EXPECT_EQ(animation->isPlaying(), c.looping);
        EXPECT_EQ(animation->isComplete(), !c.looping);
    }

    // The last frame of a movement, as an avatar's last-frame pose asks for it.
    animation->play("wave");
    // Six frames give index 5. The pose is applied by the jump itself; no frame has to pass before
    // the rotation can be read.
    animation->gotoAndPlay(animation->getRawDuration() - 1);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 5);
    EXPECT_FLOAT_EQ(armature->getBone("head")->getRotation(), 30.0f);
    animation->gotoAndPlay(99);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 5) << "clamped to the movement";
    animation->play("stand");
    animation->gotoAndPause(4);
    // Pausing at a frame has to hold it while time goes on.
    frames(3);
    EXPECT_EQ(animation->getCurrentFrameIndex(), 4);

    engine::LogCapture capture;
    // Neither the unknown name nor the index beyond the two movements may disturb the current one;
    // each logs a line and changes nothing else.
    animation->play("dance");
    animation->playWithIndex(7);
    EXPECT_EQ(capture.count("has no movement"), 2u);
    EXPECT_EQ(animation->getCurrentMovementID(), "stand");
    animation->playWithIndex(1);
    EXPECT_EQ(animation->getCurrentMovementID(), "wave");

    // Blending from the end of "wave" (head at 30 degrees) into "stand" (0 degrees) over 4 frames.
    animation->gotoAndPlay(5);
    animation->play("stand", 4);
    // Two of the four blending frames are half of the way from 30 to 0 degrees, hence 15.
    frames(2);
    EXPECT_FLOAT_EQ(armature->getBone("head")->getRotation(), 15.0f);
    frames(2);
    EXPECT_FLOAT_EQ(armature->getBone("head")->getRotation(), 0.0f);
}

TEST_F(ArmatureTest, DisplaysAddedByCodeAndChosenByKeyframes) {
    ArmatureFixture fixture = ArmatureFixture::sample();
    // The first key keeps its default display and the second switches to display 1 at frame 5.
    // They are handed over in rising frame order, as the loader demands.
    ArmatureFixture::Key second;
    second.frame = 5;
    second.display = 1;
    ArmatureFixture::Key first;
    first.frame = 0;
    fixture.movements.push_back({"blink", 10, true, 0, {{"head", {first, second}}}, {}});
    // Overwrites the sample from the set-up under the same names, before made() loads it.
    ASSERT_TRUE(fixture.write(mDir.path(), "stager/stager"));
    Armature* armature = made();
    Bone* head = armature->getBone("head");
    EXPECT_EQ(head->getDisplayCount(), 2u);
    EXPECT_EQ(head->getDisplayRenderNode()->getContentSize(), engine::Size(6, 6));

    stagetest::FixtureBuilder builder(mDir.path());
    const std::string eyes = builder.picture("eyes.png", 3, 2, engine::Color4B(1, 2, 3, 255));
    head->addDisplay(engine::armature::Skin::create(eyes), 0);
    EXPECT_EQ(head->getDisplayRenderNode()->getContentSize(), engine::Size(3, 2))
        << "the shown display is swapped";
    // An index past the end extends the list: with two displays present, index 4 makes five slots
    // and leaves 2 and 3 empty.
    head->addDisplay(engine::armature::Skin::create(eyes), 4);
    EXPECT_EQ(head->getDisplayCount(), 5u);
    // A null display and a negative index are both ignored, so the count stays at 5.
    head->addDisplay(nullptr, 1);
    head->addDisplay(engine::armature::Skin::create(eyes), -1);
    EXPECT_EQ(head->getDisplayCount(), 5u);

    armature->getAnimation()->play("blink");
    // Set after play has begun, so at frame 2 the key of frame 0 is still the one in force and
    // must not undo this choice.
    head->changeDisplayWithIndex(4);
    frames(2);
    EXPECT_EQ(head->getDisplayIndex(), 4) << "kept until a keyframe chooses another display";
    // Six frames in total pass the key on frame 5, which now overrides the display chosen by code.
    frames(4);
    EXPECT_EQ(head->getDisplayIndex(), 1);
    head->changeDisplayWithIndex(3);
    EXPECT_EQ(head->getDisplayRenderNode(), nullptr) << "an empty slot shows nothing";
    // A negative index is the way to hide the bone's display altogether.
    head->changeDisplayWithIndex(-1);
    EXPECT_EQ(head->getDisplayRenderNode(), nullptr);
}

TEST_F(ArmatureTest, CallbacksMayReplaceTheMovementOrRemoveTheArmature) {
    Armature* armature = made();
    ArmatureAnimation* animation = armature->getAnimation();
    std::vector<std::string> seen;
    animation->setMovementEventCallFunc([&](Armature* a, MovementEventType type, const std::string& name) {
        seen.push_back(name);
        // Starts another movement while the first is still reporting its end. The new start event
        // arrives inside this callback, after the completion has been noted.
        if (type == MovementEventType::COMPLETE) {
            a->getAnimation()->play("stand");
        }
    });
    animation->play("wave");
    // Enough to finish the 6 frames of the first movement but too few for a lap of the second, so
    // no loop event joins the list.
    frames(8);
    EXPECT_EQ(seen, (std::vector<std::string>{"wave", "wave", "stand"}));
    EXPECT_EQ(animation->getCurrentMovementID(), "stand");
    EXPECT_TRUE(animation->isPlaying());

    // Takes the armature out of the scene during its own update. The rest of that update must cope
    // with the scene no longer holding it.
    animation->setFrameEventCallFunc(
        [](Bone* bone, const std::string&, int, int) { bone->getArmature()->removeFromParent(); });
    // Drops the earlier callback, which holds references to locals of this test and would start
    // another movement on completion.
    animation->setMovementEventCallFunc(nullptr);
    animation->play("wave");
    frames(4);
    EXPECT_EQ(mScene->getChildrenCount(), 0u);
    // Further frames would reveal anything still scheduled for the removed armature.
    frames(2);
}

TEST_F(ArmatureTest, KeepsPlayingAfterMovingToAnotherParent) {
    Armature* armature = made();
    // The scene gives up its reference on removal, so this one keeps the armature alive until the
    // new parent has taken it over; it is given back right after that.
    armature->retain();
    armature->getAnimation()->play("stand");
    frames(2);
    armature->removeFromParent();
    engine::Node* other = engine::Node::create();
    mScene->addChild(other);
    other->addChild(armature);
    armature->release();
    // Two frames before the move and three after it make 5, so changing the parent neither stops
    // nor rewinds the animation.
    frames(3);
    EXPECT_EQ(armature->getAnimation()->getCurrentFrameIndex(), 5);
}

TEST_F(ArmatureTest, ContentBoxOfTheSetupPose) {
    Armature* armature = made();
    // Body 8 x 12 centred at (0, 6), head 6 x 6 centred 9 above it: x -4..4, y 0..18.
    EXPECT_EQ(armature->getContentSize(), engine::Size(8, 18));
    EXPECT_EQ(armature->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    const engine::Vec2 head = armature->getBone("head")->convertToWorldSpace(engine::Vec2::ZERO);
    // The armature's own zero point is the lower left corner of its content box, not the point its
    // bones are measured from. A bone at x = 0 therefore lies 4 to the right of it, because the
    // box begins at -4.
    const engine::Vec2 origin = armature->convertToWorldSpace(engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(head.x - origin.x, 4.0f);
    EXPECT_FLOAT_EQ(head.y - origin.y, 15.0f);
}

} // namespace
