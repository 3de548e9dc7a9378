/*
 * Takes the core through its life from outside: launch, login, module load, reset, a second start,
 * pause and resume, and screen capture. The core's state sits in singletons and tables shared by
 * the process, so each test calls StageCore::reset() before it ends. The launch helper gives the
 * test a delegate of its own, while StageCore::start() keeps one that is reached through
 * getDelegate(). What the core tells its host is read from a HostSpy.
 */
#include "FakeModule.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "bridge/catalog/StageCatalog.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "bridge/host/ModuleTable.h"
#include "bridge/host/ServiceTable.h"
#include "bridge/host/StageDelegate.h"
#include "bridge/host/StageManager.h"
#include "common/StatusBar.h"
#include "support/HostSpy.h"
#include "support/TempDir.h"

#include <engine/Director.h>
#include <engine/Image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using stagetest::FakeModule;
using stagetest::HostSpy;

// The values differ from those of a core without a login: "girl" makes mIsMeMale false and the
// status-bar flag becomes true, so the reset test can see both go back.
const std::string LOGIN =
    R"({"SEQ_ID":"5","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"login","ME_INFO":{"SEX":"girl","NAME":"a"},"SPOUSE_INFO":{"SEX":"boy","NAME":"b"},"IS_GUEST":"true","IS_STATUSBAR_INCLUDED_IN_VIEW":"true"}})";
const std::string LOAD_HOUSE =
    R"({"SEQ_ID":"6","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"loadModule","MODULE":"house","INIT_DATA":[]}})";

// Launches a core whose host is the spy, as the start code does.
std::unique_ptr<StageDelegate> launch(HostSpy& spy) {
    // The host must be in place before run(), which sends "stageReady" at once. A second launch
    // needs this line again, because a reset removes the platform handler.
    StageMessageManager::getInstance()->setPlatformMessageHandler(&spy);
    StageCatalog::install();
    auto delegate = std::make_unique<StageDelegate>();
    EXPECT_EQ(delegate->run(), 0);
    return delegate;
}

TEST(StageCoreTest, ResetEndsTheWholeCoreSoThatItStartsAfresh) {
    // The list belongs to the process, so names left by earlier tests would spoil the comparison
    // below.
    FakeModule::destroyed().clear();
    HostSpy spy;
    std::unique_ptr<StageDelegate> delegate = launch(spy);
    // Set after the launch, whose catalog install brings its own factory for "house".
    ModuleTable::setFactory("house", [] {
        FakeModule* module = FakeModule::create();
        // The destructor records the node name, so this is the text expected in the destroyed
        // list.
        module->setName("house");
        return static_cast<SceneModule*>(module);
    });
    StageMessageManager::getInstance()->platformSendMessageToStage(LOGIN);
    StageMessageManager::getInstance()->platformSendMessageToStage(LOAD_HOUSE);
    ASSERT_EQ(StageManager::getInstance()->getCurModuleName(), "house");
    ASSERT_NE(PersonManager::peekInstance(), nullptr);

    // The core ends while its delegate still exists; only then is the delegate deleted.
    StageCore::reset();
    delegate.reset();
    EXPECT_EQ(FakeModule::destroyed(), std::vector<std::string>{"house"});
    // Peeking does not create a manager, so the check leaves the ended core as it is.
    EXPECT_EQ(PersonManager::peekInstance(), nullptr);
    EXPECT_EQ(CatManager::peekInstance(), nullptr);
    EXPECT_FALSE(tivoro::isStatusbarIncludedInView);
    EXPECT_TRUE(ServiceTable::entries().empty());
    EXPECT_TRUE(
        std::none_of(ModuleTable::entries().begin(), ModuleTable::entries().end(),
                     [](const ModuleTable::Entry& entry) { return static_cast<bool>(entry.factory); }));
    EXPECT_FALSE(StageMessageManager::getInstance()->hasStageMessageHandler());
    EXPECT_FALSE(StageMessageManager::getInstance()->hasPlatformMessageHandler());
    EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("communication"), nullptr);

    // Started again, the core numbers its messages from the start and knows no login.
    spy.clear();
    delegate = launch(spy);
    ASSERT_EQ(spy.count(), 1U);
    // Number 1 again: the login and the load of the first run left no trace in the numbering.
    EXPECT_EQ(spy.lastMessage().seqId, "1");
    EXPECT_EQ(spy.lastMessage().operation, "stageReady");
    // The first run logged in as a girl, so true here is the value that holds before a login.
    EXPECT_TRUE(StageManager::getInstance()->mIsMeMale);
    EXPECT_EQ(StageManager::getInstance()->getModuleCount(), 0U);
    StageCore::reset();
}

// The start that the shared library and the desktop host share: it launches the delegate, and a second
// start ends the first core, keeping the host's sender.
TEST(StageCoreTest, StartingAgainEndsTheRunningCoreAndKeepsTheHostsSender) {
    HostSpy spy;
    ASSERT_TRUE(StageCore::start(540, 960));
    ASSERT_NE(StageCore::getDelegate(), nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getFrameSize().width, 540.0F);
    StageMessageManager::getInstance()->platformSendMessageToStage(LOGIN);
    ASSERT_NE(PersonManager::peekInstance(), nullptr);

    spy.clear();
    // Started without a reset in between. The spy was never set again, yet it gets the new
    // "stageReady", so the sender survived while the login's actors did not.
    ASSERT_TRUE(StageCore::start(1080, 1920));
    EXPECT_EQ(PersonManager::peekInstance(), nullptr);
    ASSERT_EQ(spy.count(), 1U);
    EXPECT_EQ(spy.lastMessage().seqId, "1");
    EXPECT_EQ(spy.lastMessage().operation, "stageReady");

    // In the background a module load waits; on the return it is answered.
    StageCore::pause();
    spy.clear();
    StageMessageManager::getInstance()->platformSendMessageToStage(LOAD_HOUSE);
    EXPECT_EQ(spy.count(), 0U);
    StageCore::resume();
    ASSERT_EQ(spy.count(), 1U);
    EXPECT_EQ(spy.lastMessage().reason, "handlePlatformMessage success");
    EXPECT_EQ(StageManager::getInstance()->getCurModuleName(), "house");
    StageCore::reset();
    EXPECT_EQ(StageCore::getDelegate(), nullptr);
}

TEST(StageCoreTest, CaptureWritesOnlyWhereTheHostMayNameAFile) {
    stagetest::TempDir dir;
    EXPECT_FALSE(StageCore::capture(dir.file("early.png"))) << "nothing to draw before the start";
    HostSpy spy;
    // A small frame of 108 by 192, which is also the size the written picture must have.
    ASSERT_TRUE(StageCore::start(108, 192));
    struct Case {
        const char* id;
        std::string path;
        bool written;
    };
    // The path of "dot-dot" would lead back to the first case's file once tidied up, but it is
    // refused for containing "..". The folder "sub" does not exist, so on a POSIX system the file
    // check on that path is false although shot.png is there.
    const std::vector<Case> cases = {
        {"absolute", dir.file("shot.png"), true},
        {"relative", "shot.png", false},
        {"dot-dot", dir.path() + "sub/../shot.png", false},
        {"folder", dir.path(), false},
        {"no-folder", dir.path() + "missing/shot.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(StageCore::capture(c.path), c.written);
        // For the relative path this looks in the working directory, which must not already hold a
        // shot.png.
        EXPECT_EQ(std::filesystem::is_regular_file(c.path), c.written);
    }
    // Reading the picture back shows that the first case wrote a complete image, not just a file.
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(dir.file("shot.png")));
    EXPECT_EQ(picture.getWidth(), 108);
    EXPECT_EQ(picture.getHeight(), 192);
    StageCore::reset();
}

} // namespace
