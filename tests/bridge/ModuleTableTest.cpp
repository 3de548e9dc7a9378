// Walks the module table: every module that has a factory loads headless through "loadModule", runs at
// its frame rate, answers an unknown OPERATION with "invalid OPERATION: " and the operation, and
// answers every request exactly once.
#include "bridge/host/ModuleTable.h"
#include "bridge/catalog/StageCatalog.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "bridge/host/StageDelegate.h"
#include "bridge/host/StageManager.h"
#include "community/NeighborHouse.h"
#include "support/HostSpy.h"
#include "ui/SceneModule.h"

#include <engine/Director.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Runs a complete core for one test, with a couple already logged in, so that modules which read
// the login or the actors can be loaded for real.
class ModuleTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The catalog goes in before the launch, and the login comes last because it travels
        // through the channel that the launch connects.
        StageCatalog::install();
        delegate.applicationDidFinishLaunching();
        deliver(
            R"({"SEQ_ID":"1","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"login","ME_INFO":{"SEX":"boy","NAME":"Ming"},"SPOUSE_INFO":{"SEX":"girl","NAME":"Hong"},"IS_GUEST":"false"}})");
    }
    void TearDown() override { StageCore::reset(); }

    static void deliver(const std::string& text) {
        StageMessageManager::getInstance()->platformSendMessageToStage(text);
    }

    // The answers to the request of that SEQ_ID and MODULE.
    std::vector<stagetest::HostSpy::Message> answers(const std::string& seqId,
                                                     const std::string& module) const {
        // Messages with an empty RESULT are skipped, so an operation that the core sends of its
        // own accord never counts as an answer, even if its number and module match.
        std::vector<stagetest::HostSpy::Message> found;
        for (size_t i = 0; i < spy.count(); ++i) {
            const auto message = spy.message(i);
            if (message.seqId == seqId && message.module == module && !message.result.empty()) {
                found.push_back(message);
            }
        }
        return found;
    }

    // Declared before the delegate, so it exists before SetUp launches the core and is destroyed
    // after the delegate.
    stagetest::HostSpy spy;
    StageDelegate delegate;
};

TEST_F(ModuleTableTest, EveryModuleWithAFactoryLoadsAndAnswersByTheConvention) {
    int walked = 0;
    std::vector<std::string> walkedNames;
    // Incremented before use, and three requests go to one module: the first module gets 101, 102
    // and 103, the next 104 to 106. The answers can therefore be told apart without clearing the
    // spy.
    int seq = 100;
    for (const ModuleTable::Entry& entry : ModuleTable::entries()) {
        // Names without a factory are passed over. The count and the name list after the loop keep
        // the test from passing on a table that is nearly empty.
        if (!entry.factory) {
            continue;
        }
        SCOPED_TRACE(entry.name);
        ++walked;
        walkedNames.push_back(entry.name);
        const std::string load = std::to_string(++seq);
        deliver(
            R"({"SEQ_ID":")" + load +
            R"(","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"loadModule","MODULE":")" +
            entry.name + R"(","INIT_DATA":[{"OPERATION":"noSuchOperation"}]}})");
        // The module lives through one frame before its answer is looked up, so a second answer
        // sent during that frame would break the size check too.
        engine::Director::getInstance()->step(1.0f / 60.0f);
        const auto loaded = answers(load, "communication");
        ASSERT_EQ(loaded.size(), 1U);
        // The one operation in INIT_DATA is unknown, yet the load succeeds: a refused initial
        // operation does not fail the load.
        EXPECT_EQ(loaded[0].result, "succ");
        EXPECT_EQ(StageManager::getInstance()->getCurModuleName(), entry.name);
        // Looking the handler up by the loaded name shows that the module is registered under it;
        // the cast gives null for a handler that is no scene module.
        auto* module =
            dynamic_cast<SceneModule*>(StageMessageHandler::getInstance()->getMessageHandler(entry.name));
        ASSERT_NE(module, nullptr);
        // A module that follows its actors may run at either rate, so only LOW fixes the interval,
        // at 1/40 = 0.025 seconds.
        if (module->getFrameRate() == SceneModule::FrameRate::LOW) {
            EXPECT_DOUBLE_EQ(engine::Director::getInstance()->getAnimationInterval(), 1.0 / 40);
        }

        const std::string unknown = std::to_string(++seq);
        deliver(R"({"SEQ_ID":")" + unknown + R"(","MODULE":")" + entry.name +
                R"(","LEVEL":"scene","CONTENT":{"OPERATION":"noSuchOperation"}})");
        const auto refused = answers(unknown, entry.name);
        ASSERT_EQ(refused.size(), 1U);
        EXPECT_EQ(refused[0].result, "fail");
        EXPECT_EQ(refused[0].reason, "invalid OPERATION: noSuchOperation");

        const std::string back = std::to_string(++seq);
        deliver(R"({"SEQ_ID":")" + back + R"(","MODULE":")" + entry.name +
                R"(","LEVEL":"scene","CONTENT":{"OPERATION":"androidBackPressed"}})");
        // Only the number of answers is checked, since a module may accept or refuse the back key.
        EXPECT_EQ(answers(back, entry.name).size(), 1U);
    }
    // The wardrobes and their malls, the decorating screens, the town and the pet-fight game are among them.
    EXPECT_GE(walked, 6);
    for (const char* name : {"gashapon", "furniture", "furnitureMall", "houseMall", "houseDress",
                             "seasideTown", "petFightGame"}) {
        EXPECT_NE(std::find(walkedNames.begin(), walkedNames.end(), name), walkedNames.end()) << name;
    }
}

TEST_F(ModuleTableTest, BothVisitNamesOpenTheNeighbourVisit) {
    int seq = 200;
    for (const char* name : {"neighborHouse", "neighborLivingRoom"}) {
        SCOPED_TRACE(name);
        // The first name loads as request 201 and the second as 202, which replaces the visit
        // opened by the first.
        const std::string load = std::to_string(++seq);
        deliver(
            R"({"SEQ_ID":")" + load +
            R"(","MODULE":"communication","LEVEL":"manager","CONTENT":{"OPERATION":"loadModule","MODULE":")" +
            name + R"(","INIT_DATA":[{"OPERATION":"setNeighborId","NEIGHBOR_ID":"n1"}]}})");
        const auto loaded = answers(load, "communication");
        ASSERT_EQ(loaded.size(), 1U);
        EXPECT_EQ(loaded[0].result, "succ");
        auto* visit =
            dynamic_cast<NeighborHouse*>(StageMessageHandler::getInstance()->getMessageHandler(name));
        ASSERT_NE(visit, nullptr);
        // Whichever name loaded it, the visit speaks as the neighbour's house.
        EXPECT_EQ(visit->getModuleName(), NeighborHouse::MODULE_NAME);
        // INIT_DATA is applied during the load, so the id can be read without running a frame.
        EXPECT_EQ(visit->getNeighborId(), "n1");
    }
}

} // namespace
