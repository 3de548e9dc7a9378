/*
 * Checks the functions that build small JSON operations and pass them to an installable sender,
 * along with the status bar offsets. Both the sender and the status bar flag are global state, so
 * each test leaves them as it found them.
 */
#include "common/HostSender.h"
#include "common/StatusBar.h"

#include <engine/Log.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Sent = std::vector<std::pair<std::string, std::string>>;

class HostSenderTest : public ::testing::Test {
protected:
    // An empty function removes the sender. The first test's lambda holds a reference to its local
    // list, which would dangle if the lambda stayed installed.
    void TearDown() override { tivoro::setHostMessageSender({}); }
};

TEST_F(HostSenderTest, MessagesGoThroughTheInstalledSender) {
    Sent sent;
    tivoro::setHostMessageSender([&](const std::string& module, const std::string& content) {
        sent.emplace_back(module, content);
        return true;
    });
    EXPECT_TRUE(tivoro::sendTransitionMessage("person", "chat \"room\""));
    EXPECT_TRUE(tivoro::sendPureOperation("petFightGame", "transitionBack"));
    // Quotes inside the view name must arrive escaped, and the module travels beside the JSON, not
    // in it.
    EXPECT_EQ(sent, (Sent{{"person", R"({"OPERATION":"transition","TO_VIEW":"chat \"room\""})"},
                          {"petFightGame", R"({"OPERATION":"transitionBack"})"}}));

    // A refusal by the sender has to come back as the result of the operation.
    tivoro::setHostMessageSender([](const std::string&, const std::string&) { return false; });
    EXPECT_FALSE(tivoro::sendPureOperation("account", "recharge"));
}

TEST_F(HostSenderTest, WithoutASenderTheMessageIsLostAndLogged) {
    engine::LogCapture log;
    EXPECT_FALSE(tivoro::sendPureOperation("guest", "changeSex"));
    EXPECT_EQ(log.count("guest"), 1u);
}

TEST(StatusBarTest, OffsetsFollowTheLoginFlag) {
    EXPECT_FALSE(tivoro::isStatusbarIncludedInView);
    EXPECT_EQ(tivoro::getPixelNumY_statusbarIncludedInView(), 0);
    EXPECT_EQ(tivoro::calcNavigationBarParam(1080, 1920), std::make_pair(0, 160));
    tivoro::isStatusbarIncludedInView = true;
    EXPECT_EQ(tivoro::getPixelNumY_statusbarIncludedInView(), 50);
    EXPECT_EQ(tivoro::calcNavigationBarParam(0, 0), std::make_pair(50, 160));
    // This test has no fixture to restore the flag. EXPECT checks do not end a test, so this line
    // runs even after one fails.
    tivoro::isStatusbarIncludedInView = false;
}

} // namespace
