#include "petfight/data/PetFightDataEnv.h"

#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "petfight/data/GameStatistic.h"
#include "support/HostSpy.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using game::GameStatistic;
using stagetest::HostSpy;
using stagetest::PetFightDataTest;

class GameStatisticTest : public PetFightDataTest {
protected:
    void SetUp() override {
        PetFightDataTest::SetUp();
        StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());
        engine::ValueMap texts;
        texts["KEY_property_candy"] = engine::Value("Candy");
        texts["KEY_property_diamond"] = engine::Value("Diamond");
        texts["KEY_statistic_itemType"] = engine::Value("Prop");
        mFiles.plist("assets/petfight/config/MUI.plist", texts);
        mSpy = std::make_unique<HostSpy>();
    }
    void TearDown() override {
        mSpy.reset();
        StageMessageHandler::destroyInstance();
        StageMessageManager::destroyInstance();
        PetFightDataTest::TearDown();
    }

    // The module and the CONTENT of the last text sent, CONTENT written compactly.
    std::pair<std::string, std::string> lastSent() const {
        rapidjson::Document document;
        document.Parse(mSpy->last().c_str());
        if (!document.IsObject() || !document.HasMember("CONTENT")) {
            return {};
        }
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document["CONTENT"].Accept(writer);
        return {document["MODULE"].GetString(), buffer.GetString()};
    }

    std::unique_ptr<HostSpy> mSpy;
};

TEST_F(GameStatisticTest, EachReportSendsItsMembersInOrderToThePetFightModule) {
    rapidjson::Document info;
    info.Parse(R"({"pck_id":"12","detail":{"tries":"3"}})");
    struct Case {
        const char* id;
        std::function<void()> report;
        const char* content;
    };
    const Case cases[] = {
        {"consume diamonds", [] { GameStatistic::statisticConsumeCurrency(true, 30, 70, "buyProp"); },
         R"({"OPERATION":"statisticConsumeCurrency","CURRENCY_TYPE":"Diamond","CURRENCY_CONSUME":"30",)"
         R"("CURRENCY_LEFT":"70","REASON":"buyProp"})"},
        {"gain candy", [] { GameStatistic::statisticGainCurrency(false, 5, 105, "win"); },
         R"({"OPERATION":"statisticGainCurrency","CURRENCY_TYPE":"Candy","CURRENCY_GAIN":"5",)"
         R"("CURRENCY_LEFT":"105","REASON":"win"})"},
        {"buy 3 props for 30 diamonds", [] { GameStatistic::statisticBuyItem("shell_2", 3, true, 30); },
         R"({"OPERATION":"statisticBuyItem","ITEM_ID":"shell_2","ITEM_TYPE":"Prop","ITEM_NUM":"3",)"
         R"("CURRENCY_TYPE":"Diamond","CURRENCY_CONSUME":"30"})"},
        {"consume item", [] { GameStatistic::statisticConsumeItem("shield_1", 1, "fight"); },
         R"({"OPERATION":"statisticConsumeItem","ITEM_ID":"shield_1","ITEM_TYPE":"Prop","ITEM_NUM":"1",)"
         R"("REASON":"fight"})"},
        {"gain item", [] { GameStatistic::statisticGainItem("shield_1", 2, "award"); },
         R"({"OPERATION":"statisticGainItem","ITEM_ID":"shield_1","ITEM_TYPE":"Prop","ITEM_NUM":"2",)"
         R"("REASON":"award"})"},
        {"event", [] { GameStatistic::statisticEvent("1Pvs1P_click"); },
         R"({"OPERATION":"statisticEvent","EVENT":"1Pvs1P_click"})"},
        {"error with an object", [&info] { GameStatistic::statisticError("fight", -2, "timeout", info); },
         R"({"OPERATION":"recordError","DOMAIN":"fight","CODE":"-2","DESCRIPTION":"timeout",)"
         R"("ADDITIONALINFO":{"pck_id":"12","detail":{"tries":"3"}}})"},
        {"error with a text", [] { GameStatistic::statisticError("net", 4, "lost", std::string("socket")); },
         R"({"OPERATION":"recordError","DOMAIN":"net","CODE":"4","DESCRIPTION":"lost",)"
         R"("ADDITIONALINFO":{"SIMPLE_INFO":"socket"}})"},
        {"error with an empty text", [] { GameStatistic::statisticError("net", 4, "lost", std::string()); },
         R"({"OPERATION":"recordError","DOMAIN":"net","CODE":"4","DESCRIPTION":"lost","ADDITIONALINFO":{}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const size_t before = mSpy->count();
        c.report();
        ASSERT_EQ(mSpy->count(), before + 1);
        const auto [module, content] = lastSent();
        EXPECT_EQ(module, "petFightGame");
        EXPECT_EQ(content, c.content);
    }
    // No report waits for an answer.
    EXPECT_EQ(StageMessageHandler::getInstance()->getCallbackCount(), 0u);
}

TEST_F(GameStatisticTest, ReportsWithoutAHostAreDropped) {
    mSpy.reset();
    GameStatistic::statisticEvent("lost");
    GameStatistic::statisticBuyItem("shell_2", 1, false, 5);
    mSpy = std::make_unique<HostSpy>();
    EXPECT_EQ(mSpy->count(), 0u);
}

} // namespace
