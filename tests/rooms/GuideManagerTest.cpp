/*
 * Drives GuideManager through the message bridge and checks stored values, notifications and
 * replies separately. Requests enter as JSON through StageMessageManager, the answers are read
 * from HostSpy, and one observer attached to both subjects records what they held when they
 * notified. These are singletons, so the fixture wires them up before each test and destroys them
 * afterwards. Tests often write a subject's field directly, which notifies nobody, and then send
 * one message, so the observer sees just the effect of that message. The last test leaves the
 * fixture's instance behind and runs the guide through the create and destroy entries of
 * ServiceTable.
 */
#include "rooms/GuideManager.h"
#include "bridge/catalog/StageCatalog.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "bridge/host/ServiceTable.h"
#include "common/Observer.h"
#include "support/HostSpy.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stagetest::HostSpy;

// Records the value each subject held whenever it notified.
class GuideObserver : public Observer {
public:
    // The subject is recognised by its address, so one observer can serve both lists. The value is
    // read during the call, so a message that clears and then sets leaves two entries, not one.
    void update(Subject* subject) override {
        GuideManager* guide = GuideManager::getInstance();
        if (subject == &guide->mProgressSubject) {
            progresses.push_back(guide->mProgressSubject.mProgress);
        } else if (subject == &guide->mTaskSubject) {
            tasks.push_back(guide->mTaskSubject.mTask);
        }
    }

    std::vector<int> progresses;
    std::vector<int> tasks;
};

// The content is pasted in as raw JSON, not as a quoted string, so it must be a complete JSON
// value. The sequence id is put in quotes.
std::string request(const std::string& content, const std::string& seq = "7") {
    return R"({"SEQ_ID":")" + seq + R"(","MODULE":"newUserGuide","LEVEL":"scene","CONTENT":)" + content + "}";
}

class GuideManagerTest : public ::testing::Test {
protected:
    // The handler is connected before the guide is first asked for. The observer is attached last,
    // so nothing that happens while the guide is created is recorded.
    void SetUp() override {
        StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());
        GuideManager* guide = GuideManager::getInstance();
        guide->mProgressSubject.attach(&observer);
        guide->mTaskSubject.attach(&observer);
    }
    // The observer needs no detaching here: it is a fixture member and still alive while the guide
    // and its subjects go. The guide goes before the handler it is registered with.
    void TearDown() override {
        GuideManager::destroyInstance();
        StageMessageHandler::destroyInstance();
        StageMessageManager::destroyInstance();
    }

    // Enters where the host's text arrives, so parsing, the choice of module and the reply are all
    // exercised along with the guide.
    static void deliver(const std::string& text) {
        StageMessageManager::getInstance()->platformSendMessageToStage(text);
    }

    // Fixture members are constructed before SetUp runs, so the spy is already in place when the
    // singletons are wired.
    HostSpy spy;
    GuideObserver observer;
};

TEST(GuideTextsTest, ProgressAndTaskTextsRoundTripAndUnknownsReadAsZero) {
    // Steps 1 to 17 belong to the inviting side and 18 to 32 to the invited side. Zero is left out
    // because it has no step text of its own and is written as "error progress".
    for (int32_t step = 1; step <= 32; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(ProgressSubject::stringToProgress(ProgressSubject::progressToString(step)), step);
    }
    // Tasks start at zero because "done" is a real text for 0, unlike progress, where 0 has only
    // the error text.
    for (int32_t task = 0; task <= 5; ++task) {
        SCOPED_TRACE(task);
        EXPECT_EQ(TaskSubject::stringToTask(TaskSubject::taskToString(task)), task);
    }
    EXPECT_EQ(ProgressSubject::progressToString(1), "invitor_startAtHouse");
    EXPECT_EQ(ProgressSubject::progressToString(17), "invitor_finishAtSeasideTown");
    EXPECT_EQ(ProgressSubject::progressToString(18), "invitee_startAtHouse");
    EXPECT_EQ(ProgressSubject::progressToString(24), "invitee_backFromTask_pause");
    EXPECT_EQ(ProgressSubject::progressToString(32), "invitee_finishAtSeasideTown");
    EXPECT_EQ(TaskSubject::taskToString(0), "done");
    EXPECT_EQ(TaskSubject::taskToString(5), "actionHappy");
    // These are the values just outside 1 to 32, plus a negative one. They give a fixed error text
    // rather than a neighbouring step.
    for (int32_t outside : {0, -1, 33}) {
        EXPECT_EQ(ProgressSubject::progressToString(outside), "error progress") << outside;
    }
    for (int32_t outside : {-1, 6}) {
        EXPECT_EQ(TaskSubject::taskToString(outside), "error task") << outside;
    }
    // Matching is exact: a capital first letter or a trailing space is enough to miss. The error
    // text itself also reads back as no progress, so it cannot turn into a step.
    for (const char* text : {"", "error progress", "Invitor_startAtHouse", "invitor_startAtHouse "}) {
        EXPECT_EQ(ProgressSubject::stringToProgress(text), ProgressSubject::NONE) << text;
    }
    for (const char* text : {"", "error task", "ActionEat"}) {
        EXPECT_EQ(TaskSubject::stringToTask(text), TaskSubject::DONE) << text;
    }
}

TEST_F(GuideManagerTest, StartsWithNoTutorialAndNoTask) {
    EXPECT_EQ(GuideManager::getInstance()->mProgressSubject.mProgress, ProgressSubject::NONE);
    EXPECT_EQ(GuideManager::getInstance()->mTaskSubject.mTask, TaskSubject::DONE);
    // Comparing pointers shows that the object registered under the module name is the singleton
    // itself.
    EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("newUserGuide"),
              GuideManager::getInstance());
}

TEST_F(GuideManagerTest, InformProgressStoresTheStepEndsTheTutorialAtTheLastStepsAndNotifies) {
    struct Case {
        const char* id;
        const char* content;
        const char* result;
        const char* reason;
        int progress;
        std::vector<int> seen;
    };
    // The two final steps, 17 and 32, are stored as 0, and observers see that 0 instead of the
    // step number. An unknown text is no failure: it is answered with "succ" and also stored as 0.
    // An absent or non-text PROGRESS fails before anything changes, so the starting step 5 stays
    // and nobody is notified.
    const Case cases[] = {
        {"first",
         R"({"OPERATION":"informProgress","PROGRESS":"invitor_startAtHouse"})",
         "succ",
         "handlePlatformMessage success",
         1,
         {1}},
        {"invitee",
         R"({"OPERATION":"informProgress","PROGRESS":"invitee_goToPetHouse"})",
         "succ",
         "handlePlatformMessage success",
         28,
         {28}},
        {"lastInvitor",
         R"({"OPERATION":"informProgress","PROGRESS":"invitor_finishAtSeasideTown"})",
         "succ",
         "handlePlatformMessage success",
         0,
         {0}},
        {"lastInvitee",
         R"({"OPERATION":"informProgress","PROGRESS":"invitee_finishAtSeasideTown"})",
         "succ",
         "handlePlatformMessage success",
         0,
         {0}},
        {"unknown",
         R"({"OPERATION":"informProgress","PROGRESS":"somewhere"})",
         "succ",
         "handlePlatformMessage success",
         0,
         {0}},
        {"missing", R"({"OPERATION":"informProgress"})", "fail", "missing PROGRESS", 5, {}},
        {"notText", R"({"OPERATION":"informProgress","PROGRESS":3})", "fail", "missing PROGRESS", 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starting from step 5 tells the outcomes apart: a rejected message leaves 5, while a
        // finished or unknown one gives 0.
        GuideManager::getInstance()->mProgressSubject.mProgress = ProgressSubject::INVITOR_BACK_FROM_INVITE;
        observer.progresses.clear();
        spy.clear();
        deliver(request(c.content));
        ASSERT_EQ(spy.count(), 1u);
        EXPECT_EQ(spy.lastMessage().module, "newUserGuide");
        EXPECT_EQ(spy.lastMessage().result, c.result);
        EXPECT_EQ(spy.lastMessage().reason, c.reason);
        EXPECT_EQ(GuideManager::getInstance()->mProgressSubject.mProgress, c.progress);
        EXPECT_EQ(observer.progresses, c.seen);
        // A progress message must not disturb the task subject, although both belong to the same
        // guide.
        EXPECT_TRUE(observer.tasks.empty());
    }
}

TEST_F(GuideManagerTest, InformTaskClearsAShownTaskFirstThenNotifiesTheNewOne) {
    struct Case {
        const char* id;
        int before;
        const char* content;
        const char* reason;
        int after;
        std::vector<int> seen;
    };
    // A shown task is taken down first, which costs one extra notification. With 2 shown,
    // "checkWeather" gives 0 and then 3; sending the task already shown still gives 0 and then 4.
    // With nothing shown there is nothing to clear, so "actionEat" gives just 1. "done" and
    // unknown texts follow the same path and give 0 twice when a task was shown. A rejected
    // message does not even clear.
    const Case cases[] = {
        {"fromNone",
         0,
         R"({"OPERATION":"informTask","TASK":"actionEat"})",
         "handlePlatformMessage success",
         1,
         {1}},
        {"replace",
         2,
         R"({"OPERATION":"informTask","TASK":"checkWeather"})",
         "handlePlatformMessage success",
         3,
         {0, 3}},
        {"same",
         4,
         R"({"OPERATION":"informTask","TASK":"chatWithSpouse"})",
         "handlePlatformMessage success",
         4,
         {0, 4}},
        {"done",
         5,
         R"({"OPERATION":"informTask","TASK":"done"})",
         "handlePlatformMessage success",
         0,
         {0, 0}},
        {"unknownWhileShown",
         2,
         R"({"OPERATION":"informTask","TASK":"dance"})",
         "handlePlatformMessage success",
         0,
         {0, 0}},
        {"unknownFromNone",
         0,
         R"({"OPERATION":"informTask","TASK":"dance"})",
         "handlePlatformMessage success",
         0,
         {0}},
        {"missing", 3, R"({"OPERATION":"informTask"})", "missing TASK", 3, {}},
        {"notText", 3, R"({"OPERATION":"informTask","TASK":["actionEat"]})", "missing TASK", 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Set without notifying, so the recorded list does not contain the starting value.
        GuideManager::getInstance()->mTaskSubject.mTask = static_cast<TaskSubject::Task>(c.before);
        observer.tasks.clear();
        spy.clear();
        deliver(request(c.content));
        ASSERT_EQ(spy.count(), 1u);
        EXPECT_EQ(spy.lastMessage().reason, c.reason);
        EXPECT_EQ(GuideManager::getInstance()->mTaskSubject.mTask, c.after);
        EXPECT_EQ(observer.tasks, c.seen);
        EXPECT_TRUE(observer.progresses.empty());
    }
}

TEST_F(GuideManagerTest, LoadModuleAppliesInitDataInOrderAndUnknownOperationsFail) {
    // The entries are applied one after another. The first shows task 2; the second has no
    // PROGRESS and is passed over without stopping the rest or spoiling the reply; the third
    // stores step 23; the last replaces task 2 by 5. The observer therefore sees tasks 2, 0, 5 and
    // the single progress 23.
    deliver(request(R"({"OPERATION":"loadModule","INIT_DATA":[)"
                    R"({"OPERATION":"informTask","TASK":"uploadLocation"},)"
                    R"({"OPERATION":"informProgress"},)"
                    R"({"OPERATION":"informProgress","PROGRESS":"invitee_goToTask"},)"
                    R"({"OPERATION":"informTask","TASK":"actionHappy"}]})"));
    EXPECT_EQ(spy.lastMessage().result, "succ");
    EXPECT_EQ(spy.lastMessage().reason, "handlePlatformMessage success");
    EXPECT_EQ(observer.tasks, (std::vector<int>{2, 0, 5}));
    EXPECT_EQ(observer.progresses, (std::vector<int>{23}));

    struct Case {
        const char* id;
        std::string text;
        const char* reason;
    };
    // An OPERATION that is not text is treated as an empty one, so the reason ends right after the
    // colon and space. The valid PROGRESS beside it is not applied.
    const Case cases[] = {
        {"unknownOperation", request(R"({"OPERATION":"informWeather"})"), "invalid OPERATION: informWeather"},
        {"operationNotText", request(R"({"OPERATION":5,"PROGRESS":"invitor_startAtHouse"})"),
         "invalid OPERATION: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        spy.clear();
        deliver(c.text);
        ASSERT_EQ(spy.count(), 1u);
        EXPECT_EQ(spy.lastMessage().result, "fail");
        EXPECT_EQ(spy.lastMessage().reason, c.reason);
    }
    // The failed requests must leave what loadModule stored, which is why these values are checked
    // after the loop.
    EXPECT_EQ(GuideManager::getInstance()->mProgressSubject.mProgress, 23);
    EXPECT_EQ(GuideManager::getInstance()->mTaskSubject.mTask, 5);
}

TEST_F(GuideManagerTest, SetAndSendProgressStoresSilentlyAndTellsTheHost) {
    struct Case {
        const char* id;
        int32_t progress;
        const char* text;
    };
    // Unlike informProgress from the host, this path keeps a final step as it is: 17 stays 17 and
    // goes out under its own text. Sending no progress is allowed too and carries the error text.
    const Case cases[] = {
        {"step", ProgressSubject::INVITEE_GO_TO_ALBUM, "invitee_goToAlbum"},
        {"lastStep", ProgressSubject::INVITOR_FINISH_AT_SEASIDE_TOWN, "invitor_finishAtSeasideTown"},
        {"none", ProgressSubject::NONE, "error progress"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        spy.clear();
        GuideManager::getInstance()->setAndSendProgressMessage(
            static_cast<ProgressSubject::Progress>(c.progress));
        EXPECT_EQ(GuideManager::getInstance()->mProgressSubject.mProgress, c.progress);
        // Nobody is notified on this path, so a caller that needs the observers to react has to
        // notify them itself.
        EXPECT_TRUE(observer.progresses.empty());
        ASSERT_EQ(spy.count(), 1u);
        // The message is parsed rather than compared as text, so the order of members does not
        // matter. The member count still rules out extra ones.
        rapidjson::Document sent;
        sent.Parse(spy.last().c_str());
        ASSERT_TRUE(sent.IsObject());
        EXPECT_STREQ(sent["MODULE"].GetString(), "newUserGuide");
        const rapidjson::Value& content = sent["CONTENT"];
        ASSERT_TRUE(content.IsObject());
        EXPECT_EQ(content.MemberCount(), 2u);
        EXPECT_STREQ(content["OPERATION"].GetString(), "informProgress");
        EXPECT_STREQ(content["PROGRESS"].GetString(), c.text);
    }
}

TEST_F(GuideManagerTest, LivesFromLoginToLogoutAndStartsAfreshEachTime) {
    // The fixture attached its observer to the instance that is about to be destroyed. The
    // instances created below are not observed at all.
    GuideManager::getInstance()->mTaskSubject.detach(&observer);
    GuideManager::getInstance()->mProgressSubject.detach(&observer);
    GuideManager::destroyInstance();
    // Resetting before installing leaves just the catalogue's own entries, so the count of four
    // and the guide's place at index 3 can be relied on.
    ServiceTable::reset();
    StageCatalog::install();
    const auto& entries = ServiceTable::entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[3].name, "newUserGuide");
    ASSERT_TRUE(entries[3].create && entries[3].destroy);

    entries[3].create();
    GuideManager* first = GuideManager::getInstance();
    EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("newUserGuide"), first);
    first->mProgressSubject.mProgress = ProgressSubject::INVITOR_GO_TO_TASK;
    first->mTaskSubject.mTask = TaskSubject::ACTION_EAT;
    // A second create while the guide exists must keep it with its state, so the task set just
    // before is still there.
    entries[3].create();
    EXPECT_EQ(GuideManager::getInstance()->mTaskSubject.mTask, TaskSubject::ACTION_EAT);

    entries[3].destroy();
    // After destroy the module name leads nowhere, and a message for it is answered with an error
    // instead of reaching the old instance.
    EXPECT_EQ(StageMessageHandler::getInstance()->getMessageHandler("newUserGuide"), nullptr);
    spy.clear();
    deliver(request(R"({"OPERATION":"informTask","TASK":"actionEat"})"));
    EXPECT_EQ(spy.lastMessage().reason, "invalid MODULE: newUserGuide");

    // Creating again after a destroy gives the starting values; the step and task set on the first
    // instance do not carry over.
    entries[3].create();
    EXPECT_EQ(GuideManager::getInstance()->mProgressSubject.mProgress, ProgressSubject::NONE);
    EXPECT_EQ(GuideManager::getInstance()->mTaskSubject.mTask, TaskSubject::DONE);
    // The table is reached through static calls, so its entries would otherwise outlast this test.
    ServiceTable::reset();
}

} // namespace
