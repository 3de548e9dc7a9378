/*
 * Drives the account module through the message channel and checks its answers, stored balances
 * and notifications. Requests are built as JSON text and handed to StageMessageManager as if the
 * host had sent them; the answers land in the HostSpy member and are compared character for
 * character. The account is a singleton, so the fixture creates it before each test and resets the
 * core afterwards. The last test does the same for Statistic, which sends events but refuses
 * requests.
 */
#include "ui/Account.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "common/Observer.h"
#include "support/HostSpy.h"
#include "ui/Statistic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stagetest::HostSpy;

// Records, for each notification, which subject spoke and both balances at that moment.
class BalanceObserver : public Observer {
public:
    struct Seen {
        std::string subject;
        int candy;
        int diamond;
        int previous;
    };

    // The speaker is recognised by address, and whatever is not mCandy counts as diamond, so
    // attach this observer to those two subjects only. Both balances are copied during the call,
    // which lets a test see whether the second was already stored when the first spoke.
    void update(Subject* subject) override {
        Account* account = Account::getInstance();
        const bool candy = subject == &account->mCandy;
        const IntSubject& spoke = candy ? account->mCandy : account->mDiamond;
        seen.push_back({candy ? "candy" : "diamond", account->mCandy.mValue, account->mDiamond.mValue,
                        spoke.mPreviousValue});
    }

    std::vector<Seen> seen;
};

// content is pasted in as raw JSON, while the other arguments go between quotes unescaped. The
// default seq equals the one in answer(), because an answer carries the id of its request.
std::string request(const std::string& module, const std::string& content, const std::string& seq = "7") {
    return R"({"SEQ_ID":")" + seq + R"(","MODULE":")" + module + R"(","LEVEL":"scene","CONTENT":)" + content +
           "}";
}

std::string answer(const std::string& module, const std::string& result, const std::string& reason,
                   const std::string& seq = "7") {
    return R"({"SEQ_ID":")" + seq + R"(","MODULE":")" + module +
           R"(","LEVEL":"scene","CONTENT":{"RESULT":")" + result + R"(","REASON":")" + reason + R"("}})";
}

class AccountTest : public ::testing::Test {
protected:
    // The getInstance() call is there for its effect: creating the account registers it as the
    // handler of "account". Without it, requests would be answered with "invalid MODULE: account".
    void SetUp() override {
        StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());
        Account::getInstance();
    }
    void TearDown() override { StageCore::reset(); }

    static void deliver(const std::string& text) {
        StageMessageManager::getInstance()->platformSendMessageToStage(text);
    }

    // The amounts are sent as quoted text because a JSON number is refused as a missing operand.
    // The call also leaves an answer in the spy, so tests clear the spy before checking texts.
    static void setBalances(int candy, int diamond) {
        deliver(request("account", R"({"OPERATION":"setBalance","CANDY":")" + std::to_string(candy) +
                                       R"(","DIAMOND":")" + std::to_string(diamond) + R"("})"));
    }

    // As a fixture member, the spy is built before SetUp and destroyed after TearDown, so it is
    // present for the whole test.
    HostSpy spy;
};

// Amounts are read from their leading number: "42x" stores 42, "abc" stores 0 and "-3" is accepted
// as negative. A refused request leaves both balances at 5 and 6 and notifies nobody.
TEST_F(AccountTest, SetBalanceAnswersAndStoresByTheOperands) {
    struct Case {
        const char* id;
        const char* content;
        const char* result;
        const char* reason;
        int candy;
        int diamond;
        // An accepted request notifies once per subject, hence 2; a refused one gives 0.
        size_t notifications;
    };
    // Every case starts from candy 5 and diamond 6.
    const Case cases[] = {
        {"digitsAndLetters", R"({"OPERATION":"setBalance","CANDY":"120","DIAMOND":"abc"})", "succ",
         "handlePlatformMessage success", 120, 0, 2},
        {"negative", R"({"OPERATION":"setBalance","CANDY":"-3","DIAMOND":"42x"})", "succ",
         "handlePlatformMessage success", -3, 42, 2},
        {"missingDiamond", R"({"OPERATION":"setBalance","CANDY":"1"})", "fail", "missing CANDY or DIAMOND", 5,
         6, 0},
        {"missingCandy", R"({"OPERATION":"setBalance","DIAMOND":"1"})", "fail", "missing CANDY or DIAMOND", 5,
         6, 0},
        {"numberIsNotText", R"({"OPERATION":"setBalance","CANDY":9,"DIAMOND":"1"})", "fail",
         "missing CANDY or DIAMOND", 5, 6, 0},
        {"unknownOperation", R"({"OPERATION":"addBalance","CANDY":"1","DIAMOND":"1"})", "fail",
         "invalid OPERATION: addBalance", 5, 6, 0},
        {"operationNotText", R"({"OPERATION":3})", "fail", "invalid OPERATION: ", 5, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The starting balances are set before the observer is attached and the spy cleared, so
        // neither their notifications nor their answer count towards the case.
        setBalances(5, 6);
        BalanceObserver observer;
        Account* account = Account::getInstance();
        account->mCandy.attach(&observer);
        account->mDiamond.attach(&observer);
        spy.clear();

        deliver(request("account", c.content));

        EXPECT_EQ(spy.texts(), std::vector<std::string>{answer("account", c.result, c.reason)});
        EXPECT_EQ(account->mCandy.mValue, c.candy);
        EXPECT_EQ(account->mDiamond.mValue, c.diamond);
        EXPECT_EQ(observer.seen.size(), c.notifications);
        // The account outlives this observer, which ends with the loop pass; left attached, it
        // would be a dangling pointer at the next notification.
        account->mCandy.detach(&observer);
        account->mDiamond.detach(&observer);
    }
}

TEST_F(AccountTest, ObserversHearCandyThenDiamondWithBothBalancesStored) {
    setBalances(5, 6);
    BalanceObserver observer;
    Account* account = Account::getInstance();
    // Diamond is attached first on purpose of the check: candy must still speak first, whatever
    // the order of attaching.
    account->mDiamond.attach(&observer);
    account->mCandy.attach(&observer);

    setBalances(120, 80);
    setBalances(120, 80);

    // Two requests with two notifications each. The first entry already shows diamond 80, so both
    // values are stored before either subject speaks, and the previous values 5 and 6 come from
    // the starting balances.
    ASSERT_EQ(observer.seen.size(), 4u);
    EXPECT_EQ(observer.seen[0].subject, "candy");
    EXPECT_EQ(observer.seen[0].candy, 120);
    EXPECT_EQ(observer.seen[0].diamond, 80);
    EXPECT_EQ(observer.seen[0].previous, 5);
    EXPECT_EQ(observer.seen[1].subject, "diamond");
    EXPECT_EQ(observer.seen[1].previous, 6);
    // The same balances again still notify, now with the previous values equal.
    EXPECT_EQ(observer.seen[2].subject, "candy");
    EXPECT_EQ(observer.seen[2].previous, 120);
    EXPECT_EQ(observer.seen[3].subject, "diamond");
    EXPECT_EQ(observer.seen[3].previous, 80);
    account->mCandy.detach(&observer);
    account->mDiamond.detach(&observer);
}

// The bad entries, an unknown operation and the bare number 7, sit between two good ones. Ending
// at 30 and 40 shows that they do not stop the later entry, and the single answer shows that
// entries are not answered one by one. A loadModule without INIT_DATA succeeds as well.
TEST_F(AccountTest, LoadModuleAppliesInitDataAndAlwaysSucceeds) {
    deliver(request("account", R"({"OPERATION":"loadModule","INIT_DATA":[)"
                               R"({"OPERATION":"setBalance","CANDY":"1","DIAMOND":"2"},)"
                               R"({"OPERATION":"unknown"},7,)"
                               R"({"OPERATION":"setBalance","CANDY":"30","DIAMOND":"40"}]})"));
    EXPECT_EQ(spy.texts(),
              std::vector<std::string>{answer("account", "succ", "handlePlatformMessage success")});
    EXPECT_EQ(Account::getInstance()->mCandy.mValue, 30);
    EXPECT_EQ(Account::getInstance()->mDiamond.mValue, 40);

    spy.clear();
    deliver(request("account", R"({"OPERATION":"loadModule"})"));
    EXPECT_EQ(spy.texts(),
              std::vector<std::string>{answer("account", "succ", "handlePlatformMessage success")});
}

TEST_F(AccountTest, ExistsFromGetInstanceToDestroyInstance) {
    // Balances other than zero come first, so that the zeros read later prove a new account rather
    // than a kept one.
    setBalances(9, 9);
    Account::destroyInstance();
    spy.clear();
    setBalances(1, 1);
    EXPECT_EQ(spy.texts(), std::vector<std::string>{answer("account", "fail", "invalid MODULE: account")});

    // A new account starts from nothing and registers again.
    Account* account = Account::getInstance();
    EXPECT_EQ(account->mCandy.mValue, 0);
    EXPECT_EQ(account->mDiamond.mValue, 0);
    EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("account"), account);
    Account::destroyInstance();
    // Destroying again with no account left must be harmless, and the handler lookup afterwards
    // must give null without creating one.
    Account::destroyInstance();
    EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("account"), nullptr);
}

TEST_F(AccountTest, StatisticSendsEventsAndRefusesEveryRequest) {
    Statistic::getInstance()->statisticEvent(Statistic::neighbourEvent_useSwing);
    ASSERT_EQ(spy.count(), 1u);
    // The whole text is compared, SEQ_ID "1" included, so no other message of the core's own may
    // take a number before this event.
    EXPECT_EQ(spy.last(), R"({"SEQ_ID":"1","MODULE":"statistic","LEVEL":"scene",)"
                          R"("CONTENT":{"OPERATION":"statisticEvent","EVENT":"neighbourEvent_useSwing"}})");

    // Even loadModule, which the account accepts without data, and the module's own statisticEvent
    // are refused with the same reason.
    const char* requests[] = {
        R"({"OPERATION":"loadModule","INIT_DATA":[]})",
        R"({"OPERATION":"statisticEvent","EVENT":"x"})",
        R"({"OPERATION":"anything"})",
    };
    for (const char* content : requests) {
        SCOPED_TRACE(content);
        spy.clear();
        deliver(request("statistic", content));
        EXPECT_EQ(spy.texts(),
                  std::vector<std::string>{answer(
                      "statistic", "fail", "this module only send messag, and do not accept any message")});
    }
}

} // namespace
