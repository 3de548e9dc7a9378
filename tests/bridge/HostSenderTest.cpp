/*
 * Checks that the send helpers wrap an operation in an envelope for the platform side, and that
 * they return false when delivery fails or nobody is there to take it. A HostSpy becomes the host
 * just by being constructed. The fixture drops both channel singletons after a test, so the next
 * one starts with a new channel.
 */
#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "common/JsonUtils.h"
#include "support/HostSpy.h"

#include <engine/Log.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Sent = std::vector<std::pair<std::string, std::string>>;

class HostSenderTest : public ::testing::Test {
protected:
    void TearDown() override {
        StageMessageHandler::destroyInstance();
        StageMessageManager::destroyInstance();
    }

    // (MODULE, CONTENT as text) of every envelope the host got.
    static Sent sent(const stagetest::HostSpy& spy) {
        Sent result;
        for (const std::string& text : spy.texts()) {
            // MODULE and CONTENT are read unchecked, so an envelope must carry both.
            rapidjson::Document envelope;
            envelope.Parse(text.c_str());
            result.emplace_back(envelope["MODULE"].GetString(),
                                tivoro::jsonValueToString(envelope["CONTENT"]));
        }
        return result;
    }
};

TEST_F(HostSenderTest, MessagesGoThroughTheChannel) {
    stagetest::HostSpy spy;
    EXPECT_TRUE(tivoro::sendTransitionMessage("person", "chat \"room\""));
    EXPECT_TRUE(tivoro::sendPureOperation("petFightGame", "transitionBack"));
    EXPECT_EQ(sent(spy), (Sent{{"person", R"({"OPERATION":"transition","TO_VIEW":"chat \"room\""})"},
                               {"petFightGame", R"({"OPERATION":"transitionBack"})"}}));

    // The spy stays installed but now refuses texts, and the helper passes that refusal on as its
    // result.
    spy.setDelivering(false);
    EXPECT_FALSE(tivoro::sendPureOperation("account", "recharge"));
}

TEST_F(HostSenderTest, WithoutASenderTheMessageIsLostAndLogged) {
    engine::LogCapture log;
    EXPECT_FALSE(tivoro::sendPureOperation("guest", "changeSex"));
    EXPECT_EQ(log.count("guest"), 1u);
}

} // namespace
