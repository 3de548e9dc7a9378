/*
 * Exercises the director as the hub that fits the design to the frame, owns the scene stack and
 * runs each frame. A test takes the lazily made instance, gives it scenes, timers, actions or
 * callbacks, steps it by explicit frame times and compares journals or counters with the expected
 * order. Teardown destroys the director after every test, so sizes, scenes and scheduled work
 * never carry over. The last test covers the application object and its launch result.
 */
#include "support/FrameDriver.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/ActionManager.h>
#include <engine/Application.h>
#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListenerCustom.h>
#include <engine/Log.h>
#include <engine/RefPtr.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>
#include <engine/Scheduler.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace engine;
using stagetest::FrameDriver;

class DirectorTest : public ::testing::Test {
protected:
    void TearDown() override { Director::destroyInstance(); }
};

// Notes its tree hooks in a shared journal.
class JournalScene : public Scene {
public:
    // The name and journal are set after creation but must be in place before the scene enters,
    // because the hooks use the journal without a null check.
    static JournalScene* create(const std::string& name, std::vector<std::string>* journal) {
        auto* scene = engine::create<JournalScene>();
        scene->setName(name);
        scene->mJournal = journal;
        return scene;
    }
    // Each hook calls the base class first, so an entry means that the base work for that step is
    // done.
    void onEnter() override {
        Scene::onEnter();
        mJournal->push_back("enter " + getName());
    }
    void onExit() override {
        Scene::onExit();
        mJournal->push_back("exit " + getName());
    }
    void cleanup() override {
        Scene::cleanup();
        mJournal->push_back("cleanup " + getName());
    }

private:
    std::vector<std::string>* mJournal = nullptr;
};

TEST_F(DirectorTest, DesignResolutionPoliciesGiveTheVisibleSizeAndOrigin) {
    struct Case {
        const char* id;
        ResolutionPolicy policy;
        // The fixed policies change the design size itself: a fixed height gives the width 1080 /
        // (1920 / 1080) = 607.5, a fixed width gives the height 1920 / 1.5 = 1280.
        Size win;
        // No-border keeps the 720 x 1080 design but scales by the larger ratio, 1.7778, so just
        // 1080 / 1.7778 = 607.5 units of its width can be seen.
        Size visible;
        // Half of what no-border cuts off: (720 - 607.5) / 2 = 56.25.
        Vec2 origin;
        // The frame-to-design ratios are 1080 / 720 = 1.5 and 1920 / 1080 = 1.7778. Exact-fit uses
        // both, no-border the larger for both axes, show-all the smaller.
        float scaleX, scaleY;
    } cases[] = {
        // A 1080 x 1920 frame showing a 720 x 1080 design.
        {"exact-fit", ResolutionPolicy::EXACT_FIT, Size(720, 1080), Size(720, 1080), Vec2(0, 0), 1.5f,
         1920.0f / 1080},
        {"no-border", ResolutionPolicy::NO_BORDER, Size(720, 1080), Size(607.5f, 1080), Vec2(56.25f, 0),
         1920.0f / 1080, 1920.0f / 1080},
        {"show-all", ResolutionPolicy::SHOW_ALL, Size(720, 1080), Size(720, 1080), Vec2(0, 0), 1.5f, 1.5f},
        {"fixed-height", ResolutionPolicy::FIXED_HEIGHT, Size(607.5f, 1080), Size(607.5f, 1080), Vec2(0, 0),
         1920.0f / 1080, 1920.0f / 1080},
        {"fixed-width", ResolutionPolicy::FIXED_WIDTH, Size(720, 1280), Size(720, 1280), Vec2(0, 0), 1.5f,
         1.5f},
    };
    Director* director = Director::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        director->setFrameSize(1080, 1920);
        director->setDesignResolutionSize(720, 1080, c.policy);
        EXPECT_EQ(director->getFrameSize(), Size(1080, 1920));
        EXPECT_NEAR(director->getWinSize().width, c.win.width, 1e-3);
        EXPECT_NEAR(director->getWinSize().height, c.win.height, 1e-3);
        EXPECT_NEAR(director->getVisibleSize().width, c.visible.width, 1e-3);
        EXPECT_NEAR(director->getVisibleSize().height, c.visible.height, 1e-3);
        EXPECT_NEAR(director->getVisibleOrigin().x, c.origin.x, 1e-3);
        EXPECT_NEAR(director->getVisibleOrigin().y, c.origin.y, 1e-3);
        EXPECT_NEAR(director->getScaleX(), c.scaleX, 1e-5);
        EXPECT_NEAR(director->getScaleY(), c.scaleY, 1e-5);
        // The frame's centre is the design's centre under every policy.
        Vec2 centre = director->convertToGL(Vec2(540, 960));
        // Under no-border, 540 / 1.7778 is 303.75, and the origin's 56.25 brings it to 360, half
        // of 720. Under show-all, the 150-pixel bar comes off first: (960 - 150) / 1.5 = 540.
        EXPECT_NEAR(centre.x, c.win.width / 2, 1e-3);
        EXPECT_NEAR(centre.y, c.win.height / 2, 1e-3);
    }
    // A new scene takes the visible size.
    EXPECT_EQ(Scene::create()->getContentSize(), director->getVisibleSize());
}

// A view that turns with the design: the frame's sides swap to the design's orientation, and a square
// design or frame leaves the frame as it is; a device's view (the default) keeps its frame.
TEST_F(DirectorTest, AFrameThatFollowsTheDesignTurnsWithItsOrientation) {
    struct Case {
        const char* id;
        Size frame;
        Size design;
        Size turned;
    } cases[] = {
        {"portrait to landscape", Size(1080, 1920), Size(1920, 1080), Size(1920, 1080)},
        {"landscape to portrait", Size(1920, 1080), Size(1080, 1920), Size(1080, 1920)},
        {"same orientation", Size(1080, 1920), Size(720, 1280), Size(1080, 1920)},
        {"square design", Size(1080, 1920), Size(800, 800), Size(1080, 1920)},
        {"square frame", Size(1000, 1000), Size(1920, 1080), Size(1000, 1000)},
    };
    Director* director = Director::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The director is shared by all cases, so following is switched off before the frame is
        // set; otherwise the previous case's setting would turn this one's frame too early.
        director->setFrameFollowsDesignOrientation(false);
        director->setFrameSize(c.frame.width, c.frame.height);
        director->setDesignResolutionSize(c.design.width, c.design.height, ResolutionPolicy::EXACT_FIT);
        EXPECT_EQ(director->getFrameSize(), c.frame);
        // Switching this on turns the current frame at once, without waiting for another size to
        // be set.
        director->setFrameFollowsDesignOrientation(true);
        EXPECT_EQ(director->getFrameSize(), c.turned);
        // A frame the host sets later is turned as well.
        director->setFrameSize(c.frame.width, c.frame.height);
        EXPECT_EQ(director->getFrameSize(), c.turned);
        // The turned frame is fitted as any other: an exact fit of a matching shape scales evenly.
        EXPECT_NEAR(director->getScaleX() / director->getScaleY(),
                    (c.turned.width / c.design.width) / (c.turned.height / c.design.height), 1e-5);
    }
    // Back and forth, as a landscape game between portrait screens.
    director->setFrameSize(1080, 1920);
    // Following is still on from the last case, so the portrait frame becomes 1920 x 1080 and
    // matches the design exactly, which gives a scale of 1 on both axes.
    director->setDesignResolutionSize(1920, 1080, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(director->getFrameSize(), Size(1920, 1080));
    EXPECT_NEAR(director->getScaleX(), 1.0f, 1e-6);
    EXPECT_NEAR(director->getScaleY(), 1.0f, 1e-6);
    // A new design alone turns the frame back; the host does not set its size again.
    director->setDesignResolutionSize(1080, 1920, ResolutionPolicy::EXACT_FIT);
    EXPECT_EQ(director->getFrameSize(), Size(1080, 1920));
}

TEST_F(DirectorTest, AnimationIntervalRefusesNonPositiveValues) {
    Director* director = Director::getInstance();
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60);
    // Differs from the default 1/60, so the checks below can tell a kept value from a reset to the
    // default.
    director->setAnimationInterval(1.0 / 40);
    for (double refused : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        SCOPED_TRACE(refused);
        LogCapture log;
        director->setAnimationInterval(refused);
        EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 40);
        EXPECT_TRUE(log.contains("[Director] refused an animation interval"));
    }
}

// A frame time that is negative or not finite is logged and taken as 0: the frame still runs, and timers
// and actions go on as before once good times come again.
TEST_F(DirectorTest, AFrameTimeThatIsNotAFiniteNonNegativeNumberCountsAsZero) {
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    int fired = 0;
    scene->schedule([&](float) { ++fired; }, 0.1f, "tick");
    scene->runAction(MoveBy::create(1.0f, Vec2(10, 0)));
    int posted = 0;
    for (float refused : {-1.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        SCOPED_TRACE(refused);
        LogCapture log;
        director->getScheduler()->performFunctionInMainThread([&] { ++posted; });
        director->step(refused);
        EXPECT_EQ(log.count("[Director] step: refused a frame time"), 1u);
    }
    // One posted function ran in each refused step, which shows that the frames were run and not
    // skipped.
    EXPECT_EQ(posted, 3);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(scene->getPosition(), Vec2::ZERO);
    director->step(0.25f);
    // With a 0.1 s interval, 0.25 s covers the ticks at 0.1 and 0.2. The move has done a quarter
    // of its second, so x is 10 * 0.25 = 2.5; an infinite or NaN time let through earlier would
    // have spoilt both results.
    EXPECT_EQ(fired, 2);
    EXPECT_FLOAT_EQ(scene->getPositionX(), 2.5f);
}

TEST_F(DirectorTest, SceneStackEntersAndExitsScenesInOrder) {
    std::vector<std::string> journal;
    Director* director = Director::getInstance();
    director->runWithScene(JournalScene::create("a", &journal));
    director->pushScene(JournalScene::create("b", &journal));
    EXPECT_EQ(director->getRunningScene()->getName(), "b");
    EXPECT_EQ(director->getSceneCount(), 2u);
    director->replaceScene(JournalScene::create("c", &journal));
    director->popScene();
    EXPECT_EQ(director->getRunningScene()->getName(), "a");
    // Pushing over a scene only makes it exit, so "a" has no cleanup entry and can enter again.
    // Replacing or popping a scene makes it exit and clean up before the next one enters.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "exit a", "enter b", "exit b", "cleanup b",
                                                 "enter c", "exit c", "cleanup c", "enter a"}));
    journal.clear();
    director->pushScene(JournalScene::create("d", &journal));
    director->popToRootScene();
    // Popping the last scene leaves none running. It also means that no scene is left to write to
    // the local journal when teardown destroys the director.
    director->popScene();
    EXPECT_EQ(director->getRunningScene(), nullptr);
    EXPECT_EQ(journal, (std::vector<std::string>{"exit a", "enter d", "exit d", "cleanup d", "enter a",
                                                 "exit a", "cleanup a"}));

    LogCapture log;
    // The stack is empty here, so the null scene and the extra pop are both refused with a log
    // line.
    director->runWithScene(nullptr);
    director->popScene();
    EXPECT_EQ(log.count("[Director]"), 2u);
}

TEST_F(DirectorTest, AReplacedSceneStaysAliveUntilTheEndOfTheFrame) {
    Director* director = Director::getInstance();
    Scene* first = Scene::create();
    director->runWithScene(first);
    FrameDriver::step();
    // Keeps the scene alive past the frame so that its reference count can still be read at the
    // end.
    RefPtr<Scene> observer(first);
    bool aliveInCallback = false;
    first->scheduleOnce(
        [&](float) {
            // The swap takes effect inside this call: the old scene has already stopped running
            // when the next statement looks at it.
            director->replaceScene(Scene::create());
            // The scheduler holds the scene for the callback and the pool until the frame ends.
            aliveInCallback = first->getReferenceCount() >= 2 && !first->isRunning();
        },
        0.0f, "swap");
    FrameDriver::step();
    EXPECT_TRUE(aliveInCallback);
    EXPECT_NE(director->getRunningScene(), first);
    // Only the observer's reference is left, so director, scheduler and pool have all let go of
    // the scene.
    EXPECT_EQ(observer->getReferenceCount(), 1u);
}

TEST_F(DirectorTest, AFrameRunsTimersActionsPostedFunctionsRenderingAfterFrameCallbacksThenDrainsThePool) {
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    std::vector<std::string> journal;
    scene->scheduleOnce([&](float) { journal.push_back("timer"); }, 0.0f, "t");
    scene->runAction(CallFunc::create([&] { journal.push_back("action"); }));
    director->getScheduler()->performFunctionInMainThread([&] { journal.push_back("posted"); });
    director->setRenderHook(
        [&](Scene* rendered) { journal.push_back(rendered == scene ? "render" : "render?"); });
    director->addAfterFrameCallback([&] { journal.push_back("after"); });

    struct Probe : Ref {
        explicit Probe(std::vector<std::string>* j) : journal(j) {}
        ~Probe() override { journal->push_back("drained"); }
        std::vector<std::string>* journal;
    };
    // The result is dropped on purpose: the pool holds the only reference, so the "drained" entry
    // marks the moment the pool is emptied.
    engine::create<Probe>(&journal);

    director->step(0.1f);
    // No rendering was requested for this frame, so the render hook adds no entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"timer", "action", "posted", "after", "drained"}));
    journal.clear();
    director->requestRender();
    director->step(0.1f);
    // The timer, action, posted function and after-frame callback were all used up by the first
    // frame, so the requested render is the only entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"render"}));
    EXPECT_EQ(director->getTotalFrames(), 2u);

    // Paused, timers and actions stand still while posted functions still arrive.
    journal.clear();
    director->pause();
    // Scheduled while paused, this timer is kept and not lost: it fires in the first step after
    // resume().
    scene->scheduleOnce([&](float) { journal.push_back("timer"); }, 0.0f, "t");
    director->getScheduler()->performFunctionInMainThread([&] { journal.push_back("posted"); });
    director->step(0.1f);
    director->resume();
    director->step(0.1f);
    // "posted" comes from the paused step and "timer" from the resumed one.
    EXPECT_EQ(journal, (std::vector<std::string>{"posted", "timer"}));
}

TEST_F(DirectorTest, DestroyInstanceDropsScenesTimersActionsAndListeners) {
    Director* director = Director::getInstance();
    // An unusual size, so that the check on the fresh director can show that it was not carried
    // over.
    director->setFrameSize(100, 100);
    director->setDesignResolutionSize(50, 50, ResolutionPolicy::SHOW_ALL);
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    // Holds the scene beyond the director's life, so that its state can be checked after
    // destruction.
    RefPtr<Scene> kept(scene);
    int plain = 0;
    // The address of a plain int serves as the timer's target, and the same address is looked up
    // in the fresh scheduler below.
    director->getScheduler()->schedule([](float) {}, &plain, 1.0f, false, "t");
    scene->runAction(CallFunc::create([] {}));
    director->getEventDispatcher()->addCustomEventListener("e", [](EventCustom*) {});
    bool dropped = false;
    director->addDestroyCallback([&] { dropped = true; });
    // The drawing services come on first use and go with the director.
    EXPECT_NE(director->getTextureCache(), nullptr);
    EXPECT_NE(director->getRenderer(), nullptr);

    Director::destroyInstance();
    EXPECT_TRUE(dropped);
    // Destroying the director also takes the running scene out of the running state, even though a
    // reference from outside keeps it alive.
    EXPECT_FALSE(kept->isRunning());
    // A node that outlived its director goes quietly.
    kept.reset();
    Director* fresh = Director::getInstance();
    EXPECT_NE(fresh->getFrameSize(), Size(100, 100));
    EXPECT_EQ(fresh->getRunningScene(), nullptr);
    EXPECT_FALSE(fresh->getScheduler()->isScheduled("t", &plain));
    EXPECT_EQ(fresh->getActionManager()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(ReleasePool::getInstance().size(), 0u);
}

TEST_F(DirectorTest, ApplicationRunLaunchesThroughTheDelegate) {
    struct Game : Application {
        std::vector<std::string> journal;
        bool launchResult = true;
        // The attributes are stored statically by setGLContextAttrs(), which is why they can be
        // read back below without an object. The journal shows this hook running before the
        // launch.
        void initGLContextAttrs() override {
            journal.push_back("attrs");
            GLContextAttrs attrs;
            attrs.depthBits = 16;
            setGLContextAttrs(attrs);
        }
        bool applicationDidFinishLaunching() override {
            journal.push_back("launch");
            return launchResult;
        }
        void applicationDidEnterBackground() override { journal.push_back("background"); }
        void applicationWillEnterForeground() override { journal.push_back("foreground"); }
    };
    {
        Game game;
        // Constructing an application registers it as the instance and destroying it clears the
        // pointer, hence the inner block and the null check after it.
        EXPECT_EQ(Application::getInstance(), &game);
        // run() returns once the launch is done: 0 when the delegate accepts it, 1 when it returns
        // false.
        EXPECT_EQ(game.run(), 0);
        EXPECT_TRUE(game.isLaunched());
        // The test plays the host here and calls the background and foreground hooks itself, after
        // run() has returned.
        Application::getInstance()->applicationDidEnterBackground();
        Application::getInstance()->applicationWillEnterForeground();
        EXPECT_EQ(game.journal, (std::vector<std::string>{"attrs", "launch", "background", "foreground"}));
        EXPECT_EQ(Application::getGLContextAttrs().depthBits, 16);
    }
    EXPECT_EQ(Application::getInstance(), nullptr);
    // Made only after the first application is gone, so there is one registered instance at a
    // time.
    Game failing;
    failing.launchResult = false;
    EXPECT_EQ(failing.run(), 1);
}

} // namespace
