/*
 * Exercises the module host from end to end: JSON texts go in through StageMessageManager as the
 * platform sends them, StageManager or the shown module acts on them, and a HostSpy holds the
 * answers. The fixture launches a core for each test and resets it afterwards, because the host,
 * the channel and the tables are shared by the process. Tests that need to watch or fail a load
 * put their own factories into ModuleTable, and others replace services in ServiceTable. The
 * SEQ_ID of a request comes back in its answer and ties the two together.
 */
#include "FakeModule.h"

#include "bridge/catalog/StageCatalog.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "bridge/host/ModuleTable.h"
#include "bridge/host/ServiceTable.h"
#include "bridge/host/StageDelegate.h"
#include "bridge/host/StageManager.h"
#include "common/ScopedObservation.h"
#include "common/StatusBar.h"
#include "scene/GuestLayer.h"
#include "support/HostSpy.h"
#include "support/TempDir.h"
#include "ui/PromptManager.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/Scene.h>
#include <engine/ui/Button.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using stagetest::FakeModule;
using stagetest::HostSpy;

// The spy is the first member, so it is already the host when SetUp launches the core and catches
// the "stageReady" of that launch. Requests are built by communication() or loadModule(), sent by
// deliver() and answered into the spy before deliver() returns, except where the core is in the
// background or a capture waits for a frame.
class StageManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list outlives fixtures, and tests compare it as a whole.
        FakeModule::destroyed().clear();
        StageCatalog::install();
        delegate.applicationDidFinishLaunching();
        manager = StageManager::getInstance();
    }

    void TearDown() override {
        // The real services first: those made by a test may point into its own locals.
        StageCatalog::install();
        StageCore::reset();
    }

    // A request for module "communication" with the given CONTENT; each gets the next SEQ_ID.
    std::string communication(const std::string& content) {
        // Incremented before use, so the first request is 101. Afterwards mSeqId still holds the
        // number of the text built last, which tests compare with the answer; build the next text
        // only after that check.
        return R"({"SEQ_ID":")" + std::to_string(++mSeqId) +
               R"(","MODULE":"communication","LEVEL":"manager","CONTENT":)" + content + "}";
    }

    // The init data is pasted in as raw JSON, not as a quoted text, so a caller can also pass a
    // wrong type: "{}" makes INIT_DATA an object where an array is expected.
    std::string loadModule(const std::string& module, const std::string& initData = "[]") {
        return communication(R"({"OPERATION":"loadModule","MODULE":")" + module + R"(","INIT_DATA":)" +
                             initData + "}");
    }

    // The delivery result is dropped here; a test that cares about a refusal calls the manager
    // itself.
    static void deliver(const std::string& text) {
        StageMessageManager::getInstance()->platformSendMessageToStage(text);
    }
    static void frame() { engine::Director::getInstance()->step(1.0F / 60.0F); }
    static double interval() { return engine::Director::getInstance()->getAnimationInterval(); }

    // Installs a FakeModule factory for a name of the module table; made modules land in `made`.
    void fakeModule(const std::string& name,
                    SceneModule::FrameRate frameRate = SceneModule::FrameRate::FOLLOW_ACTORS) {
        // The factory keeps a pointer to the fixture, so it must not be called once the test is
        // over; the reset in TearDown clears the factories from the table.
        ModuleTable::setFactory(name, [this, name, frameRate]() -> SceneModule* {
            // Taken before the new module exists, so a 0 shows that the previously shown module
            // had already left the stack.
            stackAtCreation.push_back(manager->getModuleCount());
            FakeModule* module = FakeModule::create(frameRate);
            // The suffix counts the modules made so far under any name. Loading "livingRoom" and
            // then "neighborLivingRoom" gives "livingRoom0" and "neighborLivingRoom1", which is
            // how they appear in the destroyed list.
            module->setName(name + std::to_string(made.size()));
            made.push_back(module);
            return module;
        });
    }

    HostSpy spy;
    StageDelegate delegate;
    StageManager* manager = nullptr;
    // Plain pointers that own nothing. An entry dangles once its module has been replaced or
    // logged out, so read it only while that module is shown.
    std::vector<FakeModule*> made;
    // The number of modules on the stack each time a fake module was made.
    std::vector<size_t> stackAtCreation;
    // Starts well above the low numbers that the core gives its own messages, so the two do not
    // meet in a test.
    int mSeqId = 100;
};

TEST_F(StageManagerTest, StartUpShowsTheRootSceneAndSignalsReady) {
    // The launch in SetUp has already run, and its one message is the ready signal.
    ASSERT_EQ(spy.count(), 1U);
    EXPECT_EQ(
        spy.texts()[0],
        R"({"SEQ_ID":"1","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"stageReady"}})");
    ASSERT_NE(manager->mRootScene, nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), manager->mRootScene);
    EXPECT_NE(manager->mRootScene->getChildByName(StageManager::ROOT_LAYER_NAME), nullptr);
    EXPECT_EQ(PromptManager::getInstance()->getDialogLayer()->getParent(), manager->mRootScene);
    EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("communication"), manager);
    EXPECT_EQ(StageMessageManager::getInstance()->getStageMessageHandler(),
              StageMessageHandler::getInstance());
    EXPECT_DOUBLE_EQ(interval(), 1.0 / 60.0);
    EXPECT_EQ(manager->getCurModuleName(), "");

    // The shared send helpers go out through the channel from now on.
    EXPECT_TRUE(tivoro::sendTransitionMessage("livingRoom", "chat"));
    // The core numbers its own messages in one sequence: "stageReady" took 1, so this one is 2.
    EXPECT_EQ(
        spy.last(),
        R"({"SEQ_ID":"2","MODULE":"livingRoom","LEVEL":"scene","CONTENT":{"OPERATION":"transition","TO_VIEW":"chat"}})");
}

// The launch names a view that nobody has named, and turns the statistics and the file pop-ups off
// whatever the host had set.
TEST_F(StageManagerTest, LaunchSetsUpTheViewTheDirectorAndTheFiles) {
    struct Case {
        const char* id;
        std::string hostTitle;
        std::string title;
    };
    // An empty title counts as unnamed and becomes "My Game"; a title set by the host is kept.
    const std::vector<Case> cases = {{"no-view", "", "My Game"}, {"host-view", "Host view", "Host view"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Undoes the fixture's launch, so that this one starts from the host's settings.
        TearDown();
        auto* director = engine::Director::getInstance();
        director->setViewTitle(c.hostTitle);
        director->setDisplayStats(true);
        engine::FileUtils::getInstance()->setPopupNotify(true);
        ASSERT_TRUE(delegate.applicationDidFinishLaunching());
        EXPECT_EQ(director->getViewTitle(), c.title);
        EXPECT_FALSE(director->isDisplayStats());
        EXPECT_FALSE(engine::FileUtils::getInstance()->isPopupNotify());
    }
    // The launch left the pop-ups off on a shared object, so they are switched on again for
    // whatever runs next.
    engine::FileUtils::getInstance()->setPopupNotify(true);
}

// The thread that started the core is the engine's: a text from any other thread is refused with a
// log line and never handled, while the same text on the engine's thread is.
TEST_F(StageManagerTest, TextsOffTheEngineThreadAreRefused) {
    const std::string login = communication(
        R"({"OPERATION":"login","ME_INFO":{"SEX":"boy","NAME":"A"},"SPOUSE_INFO":{"SEX":"girl","NAME":"B"},"IS_GUEST":"false"})");
    // Going to the background puts a holding handler in front of the usual one, so the refusal is
    // checked in both states; a refused text must be neither handled nor held.
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "background" : "foreground");
        manager->setBackground(background);
        spy.clear();
        engine::LogCapture log;
        // Starts as true, so the check below passes only if the call really returned false.
        bool delivered = true;
        std::thread host(
            [&] { delivered = StageMessageManager::getInstance()->platformSendMessageToStage(login); });
        // The thread writes to a local by reference, so it must have ended before the value is
        // read or the local goes away.
        host.join();
        EXPECT_FALSE(delivered);
        EXPECT_EQ(spy.count(), 0U);
        EXPECT_EQ(manager->mMyName, "");
        EXPECT_EQ(log.count(StageMessageManager::REFUSED_OFF_ENGINE_THREAD), 1U);
        // The refusal comes before the text is logged as incoming, so the log holds the refusal
        // line alone.
        EXPECT_FALSE(log.contains(StageMessageManager::INCOMING_HEAD));
    }
    manager->setBackground(false);
    EXPECT_TRUE(StageMessageManager::getInstance()->platformSendMessageToStage(login));
    EXPECT_EQ(spy.lastMessage().result, "succ");
    EXPECT_EQ(manager->mMyName, "A");
}

TEST_F(StageManagerTest, CommunicationOperationsAnswerWithTheirTexts) {
    struct Case {
        const char* id;
        std::string content;
        const char* result; // "" for no answer at all
        const char* reason;
    };
    // A module whose making fails stands for every failure of a factory.
    ModuleTable::setFactory("neighborLivingRoom", [] { return static_cast<SceneModule*>(nullptr); });
    // A member of the wrong type often counts as missing: IS_GUEST as the number 1 and MODULE as
    // the number 3 give the same reasons as their absence. INIT_DATA differs, since an object
    // there has a reason of its own. The memory line is accepted both as the text "64" and as the
    // number 64. "guest" is refused as a module name before a factory is asked.
    const std::vector<Case> cases = {
        {"login",
         R"({"OPERATION":"login","ME_INFO":{"SEX":"boy","NAME":"a"},"SPOUSE_INFO":{"SEX":"girl","NAME":"b"},"IS_GUEST":"false"})",
         "succ", ""},
        {"login-no-guest", R"({"OPERATION":"login","ME_INFO":{},"SPOUSE_INFO":{}})", "fail",
         "missing ME_INFO or SPOUSE_INFO or IS_GUEST"},
        {"login-no-spouse", R"({"OPERATION":"login","ME_INFO":{},"IS_GUEST":"true"})", "fail",
         "missing ME_INFO or SPOUSE_INFO or IS_GUEST"},
        {"login-guest-number", R"({"OPERATION":"login","ME_INFO":{},"SPOUSE_INFO":{},"IS_GUEST":1})", "fail",
         "missing ME_INFO or SPOUSE_INFO or IS_GUEST"},
        {"login-me-text", R"({"OPERATION":"login","ME_INFO":"x","SPOUSE_INFO":{},"IS_GUEST":"true"})", "fail",
         "missing ME_INFO or SPOUSE_INFO or IS_GUEST"},
        {"logout", R"({"OPERATION":"logout"})", "succ", ""},
        {"release-memory", R"({"OPERATION":"releaseMemory"})", "succ", ""},
        {"memory-line", R"({"OPERATION":"setTextureMemoryWarningLine","MEMORY_MB":"64"})", "succ", ""},
        {"memory-line-number", R"({"OPERATION":"setTextureMemoryWarningLine","MEMORY_MB":64})", "succ", ""},
        {"load-no-module", R"({"OPERATION":"loadModule","INIT_DATA":[]})", "fail",
         "missing MODULE or INIT_DATA"},
        {"load-no-init-data", R"({"OPERATION":"loadModule","MODULE":"house"})", "fail",
         "missing MODULE or INIT_DATA"},
        {"load-module-number", R"({"OPERATION":"loadModule","MODULE":3,"INIT_DATA":[]})", "fail",
         "missing MODULE or INIT_DATA"},
        {"load-init-data-object", R"({"OPERATION":"loadModule","MODULE":"house","INIT_DATA":{}})", "fail",
         "invalid INIT_DATA"},
        {"load-guest", R"({"OPERATION":"loadModule","MODULE":"guest","INIT_DATA":[]})", "fail",
         "invalid module"},
        {"load-failing", R"({"OPERATION":"loadModule","MODULE":"neighborLivingRoom","INIT_DATA":[]})", "fail",
         "error creating module"},
        {"unknown-operation", R"({"OPERATION":"dance"})", "", ""},
        {"operation-number", R"({"OPERATION":1})", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Without this the count below would include the answers of earlier cases and the ready
        // signal.
        spy.clear();
        const std::string text = communication(c.content);
        deliver(text);
        // An unknown or non-text operation for the module host gets silence, unlike one sent to a
        // scene module, which is refused with "invalid OPERATION: ".
        if (std::string(c.result).empty()) {
            EXPECT_EQ(spy.count(), 0U);
            continue;
        }
        ASSERT_EQ(spy.count(), 1U);
        const HostSpy::Message answer = spy.lastMessage();
        EXPECT_EQ(answer.seqId, std::to_string(mSeqId));
        EXPECT_EQ(answer.module, "communication");
        EXPECT_EQ(answer.level, "manager");
        EXPECT_EQ(answer.result, c.result);
        EXPECT_EQ(answer.reason, c.reason);
    }

    // Handed a text directly, the module host checks the envelope itself.
    spy.clear();
    engine::LogCapture log;
    manager->handlePlatformMessage(
        R"({"SEQ_ID":"5","MODULE":"communication","CONTENT":{"OPERATION":"logout"}})");
    manager->handlePlatformMessage(R"({"SEQ_ID":"6","MODULE":"communication","LEVEL":"manager"})");
    // Of the two texts, the one without LEVEL gets no answer at all. The one without CONTENT has
    // enough of an envelope to be answered, so the single message carries number 6 and the parse
    // error.
    ASSERT_EQ(spy.count(), 1U);
    EXPECT_EQ(spy.lastMessage().seqId, "6");
    EXPECT_EQ(spy.lastMessage().reason, "Error parsing message");
    EXPECT_TRUE(log.contains("Error parsing message"));
}

TEST_F(StageManagerTest, DesignResolutionFollowsTheOrientation) {
    struct Case {
        const char* id;
        const char* vertical;
        float width;
        float height;
    };
    // The middle value is pasted into the request as raw JSON, so the texts bring their own quotes
    // and null stands for a member without a usable value. Only the exact text "true" gives 1080
    // by 1920; "yes" and null both end in landscape.
    const std::vector<Case> cases = {{"landscape", R"("false")", 1920, 1080},
                                     {"portrait", R"("true")", 1080, 1920},
                                     {"other-text", R"("yes")", 1920, 1080},
                                     {"missing", "null", 1920, 1080}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        deliver(communication(std::string(R"({"OPERATION":"setDesignResolution","IS_VERTICAL":)") +
                              c.vertical + "}"));
        EXPECT_EQ(spy.lastMessage().result, "succ");
        const engine::Size size = engine::Director::getInstance()->getDesignResolutionSize();
        EXPECT_FLOAT_EQ(size.width, c.width);
        EXPECT_FLOAT_EQ(size.height, c.height);
    }
}

TEST_F(StageManagerTest, LoginKeepsTheCoupleAndRunsTheServicesInOrder) {
    std::vector<std::string> calls;
    for (const char* name : {"person", "pet", "account", "newUserGuide"}) {
        const std::string service = name;
        // These recorders take the place of the real services and write to a local of this test by
        // reference. TearDown installs the catalog again before the reset, so the ending of the
        // core does not call them after the local is gone.
        ServiceTable::setService(
            service, [&calls, service] { calls.push_back("create " + service); },
            [&calls, service] { calls.push_back("destroy " + service); });
    }
    deliver(communication(
        R"({"OPERATION":"login","ME_INFO":{"SEX":"girl","NAME":"Hong"},"SPOUSE_INFO":{"SEX":"Boy","NAME":"Ming"},"IS_GUEST":"true","IS_STATUSBAR_INCLUDED_IN_VIEW":"true"})"));
    EXPECT_FALSE(manager->mIsMeMale);
    // The sex is compared exactly: the spouse was sent as "Boy" with a capital, which is not
    // "boy", so the flag is false.
    EXPECT_FALSE(manager->mIsSpouseMale);
    EXPECT_TRUE(manager->mIsGuest);
    EXPECT_EQ(manager->mMyName, "Hong");
    EXPECT_EQ(manager->mSpouseName, "Ming");
    EXPECT_TRUE(tivoro::isStatusbarIncludedInView);
    EXPECT_EQ(calls, (std::vector<std::string>{"create person", "create pet", "create account",
                                               "create newUserGuide"}));

    // Without the status-bar member the flag stays; a second login overwrites the couple.
    deliver(communication(
        R"({"OPERATION":"login","ME_INFO":{"SEX":"boy","NAME":"A"},"SPOUSE_INFO":{"SEX":"girl"},"IS_GUEST":"no"})"));
    EXPECT_TRUE(tivoro::isStatusbarIncludedInView);
    EXPECT_TRUE(manager->mIsMeMale);
    // "no" is a text, so the login is accepted, but only "true" makes a guest. The first login had
    // set the flag, so this also shows that it is overwritten.
    EXPECT_FALSE(manager->mIsGuest);
    // The second login names no spouse, and the "Ming" of the first must not linger.
    EXPECT_EQ(manager->mSpouseName, "");
    // A status-bar member that is not a text reads as "", which is not "true".
    deliver(communication(
        R"({"OPERATION":"login","ME_INFO":{"SEX":"boy","NAME":"A"},"SPOUSE_INFO":{},"IS_GUEST":"no","IS_STATUSBAR_INCLUDED_IN_VIEW":true})"));
    EXPECT_FALSE(tivoro::isStatusbarIncludedInView);

    fakeModule("house");
    deliver(loadModule("house"));
    // The logins above have added their "create" lines; from here on only the logout is recorded.
    calls.clear();
    deliver(communication(R"({"OPERATION":"logout"})"));
    EXPECT_EQ(spy.lastMessage().result, "succ");
    // The services end in the same order in which they were created, not in reverse.
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy person", "destroy pet", "destroy account",
                                               "destroy newUserGuide"}));
    EXPECT_EQ(manager->getModuleCount(), 0U);
    EXPECT_EQ(FakeModule::destroyed(), std::vector<std::string>{"house0"});
    EXPECT_EQ(manager->mMyName, "");
    EXPECT_TRUE(manager->mIsMeMale);

    // With no module shown, a logout still ends the four services in order.
    calls.clear();
    deliver(communication(R"({"OPERATION":"logout"})"));
    EXPECT_EQ(spy.lastMessage().result, "succ");
    EXPECT_EQ(calls, (std::vector<std::string>{"destroy person", "destroy pet", "destroy account",
                                               "destroy newUserGuide"}));
}

TEST_F(StageManagerTest, GuestStripShowsTheSexOfTheLogin) {
    // The strip's second sex button (index 5) is bright exactly while the girl is shown.
    auto showsGirl = [] {
        // A new strip is made on every call, so it shows the login that holds at that moment. The
        // RefPtr keeps it alive while its child is read and releases it on return.
        engine::RefPtr<GuestLayer> strip(GuestLayer::create());
        // Depends on the order of the strip's children: the cast result is used unchecked, so
        // index 5 has to stay a button.
        return dynamic_cast<engine::ui::Button*>(strip->getChildren().at(5))->isBright();
    };
    deliver(communication(
        R"({"OPERATION":"login","ME_INFO":{"SEX":"girl"},"SPOUSE_INFO":{"SEX":"boy"},"IS_GUEST":"true"})"));
    EXPECT_TRUE(showsGirl());
    deliver(communication(
        R"({"OPERATION":"login","ME_INFO":{"SEX":"boy"},"SPOUSE_INFO":{"SEX":"girl"},"IS_GUEST":"true"})"));
    EXPECT_FALSE(showsGirl());
}

TEST_F(StageManagerTest, TheAccountLivesFromLoginToLogout) {
    auto* channel = StageMessageHandler::getInstance();
    EXPECT_EQ(channel->getMessageHandler("account"), nullptr);
    // Empty objects are enough for a login; only their presence and type are required.
    deliver(communication(R"({"OPERATION":"login","ME_INFO":{},"SPOUSE_INFO":{},"IS_GUEST":"false"})"));
    // The account registers as a handler while it lives, so looking up its name tells whether the
    // service is running.
    EXPECT_NE(channel->getMessageHandler("account"), nullptr);
    deliver(communication(R"({"OPERATION":"logout"})"));
    EXPECT_EQ(channel->getMessageHandler("account"), nullptr);
    // Logging out twice, or without a login, still answers.
    spy.clear();
    deliver(communication(R"({"OPERATION":"logout"})"));
    EXPECT_EQ(spy.lastMessage().result, "succ");
}

TEST_F(StageManagerTest, LoadModuleReplacesTheShownModule) {
    fakeModule("livingRoom");
    fakeModule("neighborLivingRoom");
    spy.clear();
    // Kept as a whole because the module is later compared with the exact text it was handed. The
    // first operation is one that FakeModule accepts and the second one that it refuses.
    const std::string first =
        loadModule("livingRoom", R"([{"OPERATION":"setValue","VALUE":"1"},{"OPERATION":"unknown"}])");
    deliver(first);
    ASSERT_EQ(made.size(), 1U);
    ASSERT_EQ(spy.count(), 1U);
    // One answer covers the whole load, under the number of the request and in the name of
    // "communication". It reports success although the operation "unknown" was refused.
    EXPECT_EQ(
        spy.last(),
        R"({"SEQ_ID":")" + std::to_string(mSeqId) +
            R"(","MODULE":"communication","LEVEL":"manager","CONTENT":{"RESULT":"succ","REASON":"handlePlatformMessage success"}})");
    // The module gets the complete "loadModule" text once and takes INIT_DATA apart itself; the
    // operations then arrive one by one in array order.
    EXPECT_EQ(made[0]->received, std::vector<std::string>{first});
    EXPECT_EQ(made[0]->applied, (std::vector<std::string>{"setValue", "unknown"}));
    EXPECT_EQ(made[0]->getParent(), manager->mRootScene);
    EXPECT_EQ(manager->getCurModuleName(), "livingRoom");

    // Requests for the module's name now reach it.
    deliver(R"({"SEQ_ID":"9","MODULE":"livingRoom","LEVEL":"scene","CONTENT":{"OPERATION":"fly"}})");
    EXPECT_EQ(spy.lastMessage().reason, "invalid OPERATION: fly");
    EXPECT_EQ(spy.lastMessage().module, "livingRoom");

    // The shown module goes before the next is made; a neighbour is registered under the loaded name.
    deliver(loadModule("neighborLivingRoom"));
    EXPECT_EQ(FakeModule::destroyed(), std::vector<std::string>{"livingRoom0"});
    // The second 0 shows the order of a replacement: the living room had left the stack before the
    // neighbour's factory ran, so two modules never stand side by side.
    EXPECT_EQ(stackAtCreation, (std::vector<size_t>{0, 0}));
    EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("livingRoom"), nullptr);
    EXPECT_NE(StageMessageHandler::getInstance()->getMessageHandler("neighborLivingRoom"), nullptr);
    EXPECT_EQ(manager->getCurModuleName(), "neighborLivingRoom");
    EXPECT_EQ(manager->getModuleCount(), 1U);

    // A refused request leaves the module on screen; a failed creation leaves the screen empty.
    deliver(loadModule("gashapon", "{}"));
    // The type of INIT_DATA is checked before the shown module is touched, so a malformed request
    // costs nothing.
    EXPECT_EQ(spy.lastMessage().reason, "invalid INIT_DATA");
    EXPECT_EQ(manager->getCurModuleName(), "neighborLivingRoom");
    ModuleTable::setFactory("gashapon", [] { return static_cast<SceneModule*>(nullptr); });
    deliver(loadModule("gashapon"));
    EXPECT_EQ(spy.lastMessage().reason, "error creating module");
    // Here the request was valid, so the shown module had already been removed when the factory
    // returned null, and nothing is put back in its place.
    EXPECT_EQ(manager->getModuleCount(), 0U);
    EXPECT_EQ(FakeModule::destroyed(), (std::vector<std::string>{"livingRoom0", "neighborLivingRoom1"}));
}

TEST_F(StageManagerTest, FrameRateFollowsTheModuleAndTheActors) {
    // A wardrobe runs at the low rate whatever its actors do.
    fakeModule("cloakRoom", SceneModule::FrameRate::LOW);
    fakeModule("balcony");
    bool fullRate = false;
    // The probe reads the local by reference, so the cases below change its answer without setting
    // it again.
    manager->setFullFrameRateProbe([&] { return fullRate; });

    struct Case {
        const char* id;
        const char* module;
        bool actorsNeedFullRate;
        double interval;
    };
    // The wardrobe stays at 1/40 although the actors ask for more. The balcony follows them: 1/40
    // while they are idle and 1/60 when they are busy. Loading the balcony a second time chooses
    // the rate afresh.
    const std::vector<Case> cases = {{"wardrobe", "cloakRoom", true, 1.0 / 40},
                                     {"idle-room", "balcony", false, 1.0 / 40},
                                     {"busy-room", "balcony", true, 1.0 / 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Must be set before the load, because the rate is chosen during it and no frame runs
        // before the check.
        fullRate = c.actorsNeedFullRate;
        deliver(loadModule(c.module));
        EXPECT_DOUBLE_EQ(interval(), c.interval);
    }

    delegate.applicationDidEnterBackground();
    EXPECT_DOUBLE_EQ(interval(), 1.0 / 6);
    // The shown balcony and its busy actors would ask for 1/60 here, so this shows that an update
    // cannot lift the background rate.
    manager->tryUpdateFPS();
    EXPECT_DOUBLE_EQ(interval(), 1.0 / 6);

    // Back in the foreground the shown module's own rate applies again.
    fullRate = false;
    delegate.applicationWillEnterForeground();
    // The rate is worked out again, not restored: it was 1/60 before the pause, and with idle
    // actors it is now 1/40.
    EXPECT_DOUBLE_EQ(interval(), 1.0 / 40);
}

// Counts the notifications it gets and ignores which subject sent them.
class CountingObserver : public Observer {
public:
    void update(Subject*) override { ++calls; }
    int calls = 0;
};

TEST_F(StageManagerTest, BackgroundHoldsModuleLoadsAndActorActions) {
    fakeModule("balcony");
    deliver(loadModule("balcony"));
    CountingObserver observer;
    manager->mBackgroundSubject.attach(&observer);

    delegate.applicationDidEnterBackground();
    delegate.applicationDidEnterBackground();
    // The second call changes nothing, since the core is already in the background, so observers
    // hear of it once.
    EXPECT_EQ(observer.calls, 1);
    EXPECT_TRUE(manager->getPauseMessageHandler()->isOpen());

    struct Case {
        const char* id;
        std::string text;
        bool held;
    };
    // Held are "performAction" for the person or the pet, and "loadModule" for the module host.
    // The same "performAction" for a room goes straight through. A text with a RESULT is an answer
    // from the host, so it is not held even though its OPERATION reads "loadModule", and it gets
    // no reply.
    const std::vector<Case> cases = {
        {"person-action",
         R"({"SEQ_ID":"31","MODULE":"person","LEVEL":"scene","CONTENT":{"OPERATION":"performAction"}})",
         true},
        {"room-action",
         R"({"SEQ_ID":"32","MODULE":"balcony","LEVEL":"scene","CONTENT":{"OPERATION":"performAction"}})",
         false},
        {"load", loadModule("balcony", R"([{"OPERATION":"setValue","VALUE":"2"}])"), true},
        {"pet-action",
         R"({"SEQ_ID":"33","MODULE":"pet","LEVEL":"scene","CONTENT":{"OPERATION":"performAction"}})", true},
        {"host-answer",
         R"({"SEQ_ID":"34","MODULE":"pet","LEVEL":"scene","CONTENT":{"RESULT":"succ","OPERATION":"loadModule"}})",
         false},
        {"other",
         R"({"SEQ_ID":"35","MODULE":"balcony","LEVEL":"scene","CONTENT":{"OPERATION":"setValue","VALUE":"3"}})",
         false},
        {"not-json", "oops", false},
    };
    std::vector<std::string> heldTexts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        spy.clear();
        deliver(c.text);
        // The whole chain of "or" is the condition: no message for a held text, for the text that
        // is not JSON and for the host's answer, and exactly one for the rest.
        EXPECT_EQ(spy.count(), c.held || c.text == "oops" || c.id == std::string("host-answer") ? 0U : 1U);
        if (c.held) {
            heldTexts.push_back(c.text);
        }
    }
    // Three texts are waiting: number 31, the load and number 33.
    EXPECT_EQ(manager->getPauseMessageHandler()->getHeldCount(), heldTexts.size());
    // The room has handled its own two requests while in the background. The "setValue" from the
    // held load is not among them, since that load has not run yet.
    EXPECT_EQ(made[0]->applied, (std::vector<std::string>{"performAction", "setValue"}));

    // On return the held texts are dispatched in the order they came, each logged again.
    spy.clear();
    engine::LogCapture log;
    delegate.applicationWillEnterForeground();
    EXPECT_EQ(observer.calls, 2);
    EXPECT_TRUE(manager->getPauseMessageHandler()->isClose());
    EXPECT_EQ(StageMessageManager::getInstance()->getStageMessageHandler(),
              StageMessageHandler::getInstance());
    // One answer for each held text, with the load's between the two actor requests as they came.
    // Nobody has logged in, so no person or pet is registered and both requests are refused by
    // module name.
    ASSERT_EQ(spy.count(), 3U);
    EXPECT_EQ(spy.message(0).seqId, "31");
    EXPECT_EQ(spy.message(0).reason, "invalid MODULE: person");
    EXPECT_EQ(spy.message(1).module, "communication");
    EXPECT_EQ(spy.message(1).result, "succ");
    EXPECT_EQ(spy.message(2).reason, "invalid MODULE: pet");
    EXPECT_EQ(log.count(StageMessageManager::INCOMING_HEAD), 3U);
    // The replayed load has made a second balcony and destroyed the first, so made[0] must not be
    // read from here on.
    ASSERT_EQ(made.size(), 2U);
    EXPECT_EQ(made[1]->applied, std::vector<std::string>{"setValue"});
    // The observer is a local that goes before TearDown ends the core, so it has to leave the
    // subject first.
    manager->mBackgroundSubject.detach(&observer);
}

// A module that watches the background flag, as pet-fight settings do, and stops watching when it goes.
class WatchingModule : public FakeModule {
public:
    static WatchingModule* create() {
        auto* module = engine::create<WatchingModule>(FrameRate::FOLLOW_ACTORS);
        // Watching starts only once the module is fully made, and uses the subject of the running
        // module host.
        module->watching.observe(&StageManager::getInstance()->mBackgroundSubject, &module->watcher);
        return module;
    }
    CountingObserver watcher;
    // Declared after the watcher on purpose: members are destroyed in reverse order, so the
    // observation ends while the observer it points to still exists.
    ScopedObservation watching;

protected:
    // Friendship is not inherited, so this class has to name engine::Creation again for its
    // protected constructor to be reachable.
    friend class engine::Creation;
    explicit WatchingModule(FrameRate frameRate) : FakeModule(frameRate) {}
};

// Coming back replays a held "loadModule" from inside the background notification: the module it
// replaces stops watching and is destroyed while that notification still runs.
TEST_F(StageManagerTest, ReplayedLoadReplacesAWatchingModuleMidNotification) {
    ModuleTable::setFactory("balcony", [] { return static_cast<SceneModule*>(WatchingModule::create()); });
    fakeModule("house");
    deliver(loadModule("balcony"));
    ASSERT_EQ(manager->getCurModuleName(), "balcony");
    CountingObserver after;
    delegate.applicationDidEnterBackground();
    // Attached after the core has gone to the background, so it counts the return alone. It also
    // joins after the module's watcher, which puts it behind the observer that disappears during
    // the notification.
    manager->mBackgroundSubject.attach(&after);
    // Held for now; it runs inside applicationWillEnterForeground() below.
    deliver(loadModule("house"));
    spy.clear();
    delegate.applicationWillEnterForeground();
    EXPECT_EQ(manager->getCurModuleName(), "house");
    ASSERT_EQ(spy.count(), 1U);
    EXPECT_EQ(spy.lastMessage().result, "succ");
    // Observers after the destroyed one still hear of the return.
    EXPECT_EQ(after.calls, 1);
    manager->mBackgroundSubject.detach(&after);
}

TEST_F(StageManagerTest, CaptureScreenAnswersOnceTheFileIsWritten) {
    stagetest::TempDir dir;
    struct Case {
        const char* id;
        std::string path;
        const char* result;
        bool written;
    };
    // The refused cases use file names of their own, shot2 and shot3, so the picture written by
    // the first case cannot be mistaken for theirs. Both ".." and "." are refused as parts of a
    // path, as are a relative path, a folder and a file in a folder that does not exist.
    const std::vector<Case> cases = {
        {"written", dir.file("shot.png"), "succ", true},
        {"relative", "shot.png", "fail", false},
        {"dot-dot", dir.path() + "sub/../shot2.png", "fail", false},
        {"dot", dir.path() + "./shot3.png", "fail", false},
        {"folder", dir.path(), "fail", false},
        {"no-folder", dir.path() + "missing/shot.png", "fail", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        spy.clear();
        // The path goes into the JSON unescaped, so it must not contain quotes or backslashes.
        deliver(communication(R"({"OPERATION":"captureScreen","PATH":")" + c.path + R"("})"));
        // The picture is taken from a drawn frame, so the answer is read only after frames have
        // run. The second frame leaves room for a late or doubled answer to show up in the count.
        frame();
        frame();
        ASSERT_EQ(spy.count(), 1U);
        EXPECT_EQ(spy.lastMessage().seqId, std::to_string(mSeqId));
        EXPECT_EQ(spy.lastMessage().result, c.result);
        EXPECT_EQ(spy.lastMessage().reason, "");
        // The "folder" case names something that exists, so existing alone does not count; a
        // directory is ruled out.
        EXPECT_EQ(std::filesystem::exists(c.path) && !std::filesystem::is_directory(c.path), c.written);
    }
    spy.clear();
    deliver(communication(R"({"OPERATION":"captureScreen","PATH":7})"));
    // A PATH that is not a text is refused at once, with no frame needed.
    EXPECT_EQ(spy.lastMessage().result, "fail");
}

// The module host and the channel are not taken down at process exit: what their ends would reach
// (the shown module, the channel, the engine) may be gone by then.
TEST_F(StageManagerTest, NothingIsTakenDownAtProcessExit) {
    fakeModule("house");
    // The statement runs in a child process. There std::exit() runs the destructors of static
    // objects, so a crash among them would change the exit code, and a line logged by them would
    // follow "leaving" and break the pattern, which has to match at the end of stderr.
    EXPECT_EXIT(
        {
            deliver(loadModule("house"));
            std::fputs("leaving\n", stderr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "leaving\n$");
}

// Every name of the module table loads into one answer: the module's own success, or "error
// creating module" while its class does not exist; a made module answers an unknown operation.
TEST_F(StageManagerTest, EveryModuleNameLoadsIntoExactlyOneAnswer) {
    for (const ModuleTable::Entry& entry : ModuleTable::entries()) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(StageManager::validModuleName(entry.name));
        // Leaves only the answer to this load, so a second one would fail the count.
        spy.clear();
        deliver(loadModule(entry.name, R"([{"OPERATION":"noSuchOperation"}])"));
        ASSERT_EQ(spy.count(), 1U);
        const HostSpy::Message answer = spy.lastMessage();
        EXPECT_EQ(answer.module, "communication");
        // The table lists names whether or not they can be made, so the expected answer depends on
        // the factory. Without one, the module of the previous round has still been removed, which
        // is why the stack is empty.
        if (entry.factory) {
            EXPECT_EQ(answer.result, "succ");
            EXPECT_EQ(answer.reason, "handlePlatformMessage success");
            EXPECT_EQ(manager->getCurModuleName(), entry.name);
            spy.clear();
            deliver(R"({"SEQ_ID":"3","MODULE":")" + entry.name +
                    R"(","LEVEL":"scene","CONTENT":{"OPERATION":"noSuchOperation"}})");
            ASSERT_EQ(spy.count(), 1U);
            EXPECT_EQ(spy.lastMessage().reason, "invalid OPERATION: noSuchOperation");
        } else {
            EXPECT_EQ(answer.result, "fail");
            EXPECT_EQ(answer.reason, "error creating module");
            EXPECT_EQ(manager->getModuleCount(), 0U);
        }
    }
    // The first three are known names elsewhere in the core but cannot be loaded as modules.
    // "LivingRoom" differs from a valid name only by its capital, and the empty name is invalid
    // too.
    for (const char* name : {"guest", "person", "communication", "LivingRoom", ""}) {
        EXPECT_FALSE(StageManager::validModuleName(name)) << name;
    }
    // The home's rooms and chat modules and the house mall are made by the catalog.
    for (const char* name :
         {"livingRoom", "bedRoom", "balcony", "livingRoomChat", "bedRoomChat", "houseMall"}) {
        // Made straight from the table, without a load request, so only the factory is tested.
        // This local hides the fixture's list of the same name.
        SceneModule* made = ModuleTable::create(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->getModuleName(), name);
    }
    // So are the furniture room and its mall.
    for (const char* name : {"furniture", "furnitureMall"}) {
        // Checked apart from the creation, so that a name missing from the table can be told from
        // a factory that fails.
        ASSERT_TRUE(ModuleTable::contains(name)) << name;
        SceneModule* made = ModuleTable::create(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(made->getModuleName(), name);
    }
}

} // namespace
