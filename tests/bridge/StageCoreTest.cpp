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

#include <engine/Director.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using stagetest::FakeModule;
using stagetest::HostSpy;

const std::string LOGIN = R"({"SEQ_ID":"5","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"login","ME_INFO":{"SEX":"girl","NAME":"a"},"SPOUSE_INFO":{"SEX":"boy","NAME":"b"},"IS_GUEST":"true","IS_STATUSBAR_INCLUDED_IN_VIEW":"true"}})";
const std::string LOAD_HOUSE = R"({"SEQ_ID":"6","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"loadModule","MODULE":"house","INIT_DATA":[]}})";

// Launches a core whose host is the spy, as the start code does.
std::unique_ptr<StageDelegate> launch(HostSpy& spy)
{
    StageMessageManager::getInstance()->setPlatformMessageHandler(&spy);
    StageCatalog::install();
    auto delegate = std::make_unique<StageDelegate>();
    EXPECT_EQ(delegate->run(), 0);
    return delegate;
}

TEST(StageCoreTest, ResetEndsTheWholeCoreSoThatItStartsAfresh)
{
    FakeModule::destroyed().clear();
    HostSpy spy;
    std::unique_ptr<StageDelegate> delegate = launch(spy);
    ModuleTable::setFactory("house", [] {
        FakeModule* module = FakeModule::create();
        module->setName("house");
        return static_cast<SceneModule*>(module);
    });
    StageMessageManager::getInstance()->platformSendMessageToStage(LOGIN);
    StageMessageManager::getInstance()->platformSendMessageToStage(LOAD_HOUSE);
    ASSERT_EQ(StageManager::getInstance()->getCurModuleName(), "house");
    ASSERT_NE(PersonManager::peekInstance(), nullptr);

    StageCore::reset();
    delegate.reset();
    EXPECT_EQ(FakeModule::destroyed(), std::vector<std::string>{"house"});
    EXPECT_EQ(PersonManager::peekInstance(), nullptr);
    EXPECT_EQ(CatManager::peekInstance(), nullptr);
    EXPECT_FALSE(tivoro::isStatusbarIncludedInView);
    EXPECT_TRUE(ServiceTable::entries().empty());
    EXPECT_TRUE(std::none_of(ModuleTable::entries().begin(), ModuleTable::entries().end(),
                             [](const ModuleTable::Entry& entry) { return static_cast<bool>(entry.factory); }));
    EXPECT_FALSE(StageMessageManager::getInstance()->hasStageMessageHandler());
    EXPECT_FALSE(StageMessageManager::getInstance()->hasPlatformMessageHandler());
    EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("communication"), nullptr);

    // Started again, the core numbers its messages from the start and knows no login.
    spy.clear();
    delegate = launch(spy);
    ASSERT_EQ(spy.count(), 1U);
    EXPECT_EQ(spy.lastMessage().seqId, "1");
    EXPECT_EQ(spy.lastMessage().operation, "stageReady");
    EXPECT_TRUE(StageManager::getInstance()->mIsMeMale);
    EXPECT_EQ(StageManager::getInstance()->getModuleCount(), 0U);
    StageCore::reset();
}

} // namespace
