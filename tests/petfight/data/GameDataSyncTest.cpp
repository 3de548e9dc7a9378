#include "petfight/net/NetTestSupport.h"

#include "common/Observer.h"
#include "petfight/data/GameManager.h"
#include "support/TempDir.h"

#include <engine/FileUtils.h>
#include <engine/UserDefault.h>

#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using game::GameManager;

// Records the name of every subject that notifies it.
class NotifyLog : public Observer {
public:
    void update(Subject* subject) override { names.push_back(subject->getName()); }
    std::vector<std::string> names;
};

class GameDataSyncTest : public nettest::ManagerNetTest {
protected:
    void SetUp() override {
        ManagerNetTest::SetUp();
        GameManager::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->createDirectory(mDir.file("writable/"));
        engine::FileUtils::getInstance()->setWritablePath(mDir.file("writable/"));
        mGame = GameManager::getInstance();
        ASSERT_TRUE(mGame->openCacheDatabase("lily", "girl"));
        open();
        ASSERT_TRUE(mManager->isConnected());
    }
    void TearDown() override {
        GameManager::destroyInstance();
        engine::UserDefault::destroyInstance();
        ManagerNetTest::TearDown();
        engine::FileUtils::destroyInstance();
    }

    void watch(Subject& subject) { subject.attach(&mNotified); }
    void unwatchAll() {
        for (Subject* subject : std::initializer_list<Subject*>{
                 &mGame->getCandy(), &mGame->getDiamond(), &mGame->getMall(), &mGame->getNews(),
                 &mGame->getRankList(), &mGame->getRankAwardDesc(), &mGame->getFightRecord(),
                 &mGame->getEnergy()}) {
            subject->detach(&mNotified);
        }
    }
    // Runs one sync and polls until the server's reply has been handled.
    bool run(const std::function<void()>& sync) {
        sync();
        return pollUntil([&] { return mGame->getDataSync().getHelper().getPendingCount() == 0; });
    }
    // The content of the last request the server got, parsed.
    rapidjson::Document lastRequest() {
        rapidjson::Document document;
        const auto frames = mServer.frames(0);
        document.Parse(frames.empty() ? "{}" : frames.back().body.c_str());
        return document;
    }

    stagetest::TempDir mDir;
    GameManager* mGame = nullptr;
    NotifyLog mNotified;
};

TEST_F(GameDataSyncTest, EachSyncAsksItsModuleWithWhatTheHoldersKnow) {
    mGame->getMall().mLastModifyTime = 1234;
    mGame->getNews().addItem({"20261201000000000", "t", "", "", false, true});
    mGame->getRankAwardDesc().setLastModifyTime(55);
    mServer.setSilent(true);
    struct Case {
        const char* id;
        std::function<void()> sync;
        const char* module;
        const char* operation;
        const char* field;
        const char* value;
    };
    game::GameDataSync& sync = mGame->getDataSync();
    const Case cases[] = {
        {"user info", [&] { sync.syncUserInfo(); }, "main", "getUserInfo", nullptr, nullptr},
        {"balance", [&] { sync.syncBalance(); }, "main", "getBalance", nullptr, nullptr},
        {"fight record", [&] { sync.syncFightRecord(); }, "main", "getFightRecord", nullptr, nullptr},
        {"props", [&] { sync.syncMallPropList(); }, "mall", "getPropList", "last_modify_time", "1234"},
        {"my props", [&] { sync.syncUserPropList(); }, "main", "getUserPropList", nullptr, nullptr},
        {"news", [&] { sync.syncNewsList(); }, "news", "getNewsList", "max_date", "20261201000000000"},
        {"ranking", [&] { sync.syncRankList(); }, "rank", "getRankList", "award_desc_last_modify_time", "55"},
    };
    size_t frames = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        c.sync();
        ASSERT_TRUE(mServer.waitForFrames(0, ++frames));
        rapidjson::Document request = lastRequest();
        ASSERT_TRUE(request.IsObject());
        EXPECT_STREQ(request["module"].GetString(), c.module);
        const rapidjson::Value& content = request["content"];
        EXPECT_STREQ(content.MemberBegin()->name.GetString(), "operation");
        EXPECT_STREQ(content["operation"].GetString(), c.operation);
        if (c.field != nullptr) {
            ASSERT_TRUE(content.HasMember(c.field));
            EXPECT_STREQ(content[c.field].GetString(), c.value);
        }
    }
    // Sent once: no resend, and no time-out call when nothing answers.
    for (int pass = 0; pass < 3; ++pass) {
        advance(game::SendMessageHelper::REPEAT_SEND_INTERVAL);
    }
    EXPECT_EQ(mServer.frames(0).size(), frames);
    EXPECT_EQ(sync.getHelper().getPendingCount(), 0u);
}

TEST_F(GameDataSyncTest, BalanceUserInfoAndRecordsAreWrittenAndNotified) {
    mServer.setReply("main", "getBalance", R"({"result":"succ","candy":"120","diamond":"7"})");
    mServer.setReply("main", "getUserInfo",
                     R"({"result":"succ","my_info":{"name":"Lily","portrait_host":"http://127.0.0.1/",)"
                     R"("portrait_name":"lily.png"},"spouse_info":{"name":"Tom"},)"
                     R"("energy":{"number":"3","recover_seconds":"240"}})");
    mServer.setReply("main", "getFightRecord",
                     R"({"result":"succ","my_data":{"1Pvs1P_total":"10","1Pvs1P_win":"4","honey_total":"2",)"
                     R"("honey_win":"1"},"spouse_data":{"1Pvs1P_total":"3"}})");
    mGame->getCandy().mValue = 100;
    watch(mGame->getCandy());
    watch(mGame->getDiamond());
    watch(mGame->getEnergy());
    watch(mGame->getFightRecord());

    ASSERT_TRUE(run([&] { mGame->getDataSync().syncBalance(); }));
    EXPECT_EQ(mGame->getCandy().getValue(), 120);
    EXPECT_EQ(mGame->getCandy().getPreviousValue(), 100);
    EXPECT_EQ(mGame->getDiamond().getValue(), 7);

    ASSERT_TRUE(run([&] { mGame->getDataSync().syncUserInfo(); }));
    EXPECT_EQ(mGame->getUserInfo().mMe.name, "Lily");
    EXPECT_EQ(mGame->getUserInfo().mMe.portraitHost, "http://127.0.0.1/");
    EXPECT_EQ(mGame->getUserInfo().mMe.portraitFileName, "lily.png");
    EXPECT_EQ(mGame->getUserInfo().mSpouse.name, "Tom");
    EXPECT_EQ(mGame->getEnergy().mEnergy, 3);
    EXPECT_EQ(mGame->getEnergy().getRemainSecond(), 240);

    ASSERT_TRUE(run([&] { mGame->getDataSync().syncFightRecord(); }));
    EXPECT_EQ(mGame->getFightRecord().mMyRecord.total_1Pvs1P, 10);
    EXPECT_EQ(mGame->getFightRecord().mMyRecord.win_honey, 1);
    EXPECT_EQ(mGame->getFightRecord().mSpouseRecord.total_1Pvs1P, 3);
    EXPECT_EQ(mGame->getFightRecord().mSpouseRecord.win_1Pvs1P, 0);

    EXPECT_EQ(mNotified.names,
              (std::vector<std::string>{"IntSubject", "IntSubject", "EnergySubject", "FightRecordSubject"}));
    unwatchAll();
}

TEST_F(GameDataSyncTest, AFailedReplyChangesNothing) {
    for (const char* operation : {"getBalance", "getFightRecord", "getRankList"}) {
        mServer.setReply(operation == std::string("getRankList") ? "rank" : "main", operation,
                         R"({"result":"server_exception","candy":"1","rank_list":[{"rank":"1"}]})");
    }
    mGame->getCandy().mValue = 50;
    watch(mGame->getCandy());
    watch(mGame->getRankList());
    ASSERT_TRUE(run([&] { mGame->getDataSync().syncBalance(); }));
    ASSERT_TRUE(run([&] { mGame->getDataSync().syncRankList(); }));
    EXPECT_EQ(mGame->getCandy().getValue(), 50);
    EXPECT_TRUE(mGame->getRankList().getAllItem().empty());
    EXPECT_TRUE(mNotified.names.empty());
    EXPECT_TRUE(mLog.contains("getBalance failed: server_exception"));
    unwatchAll();
}

TEST_F(GameDataSyncTest, PropCatalogueKeepsWhatIOwnAndMyPropListIsTheWholeList) {
    mGame->getMall().addItem({"shell_2", "old", "", 1, game::GameMallSubject::Item::CANDY, true, "", 4});
    mGame->getMall().addItem({"gone", "old", "", 1, game::GameMallSubject::Item::CANDY, true, "", 2});
    mServer.setReply(
        "mall", "getPropList",
        R"({"result":"succ","last_modify_time":"900","prop_list":[)"
        R"({"id":"shell_2","name":"Shell","description":"d","price":"30","price_type":"diamond",)"
        R"("on_sale":"true","sale_state":"hot"},{"id":"shield_1","name":"Shield","price":"5",)"
        R"("price_type":"candy"},"not an object"]})");
    watch(mGame->getMall());
    ASSERT_TRUE(run([&] { mGame->getDataSync().syncMallPropList(); }));
    auto props = mGame->getMall().getAllItem();
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0].id, "shell_2");
    EXPECT_EQ(props[0].name, "Shell");
    EXPECT_EQ(props[0].price, 30);
    EXPECT_EQ(props[0].priceType, game::GameMallSubject::Item::DIAMOND);
    EXPECT_TRUE(props[0].isOnSale);
    EXPECT_EQ(props[0].ownNum, 4);
    EXPECT_EQ(props[1].ownNum, 0);
    EXPECT_EQ(mGame->getMall().mLastModifyTime, 900);

    mServer.setReply("mall", "getPropList", R"({"result":"succ","last_modify_time":"900"})");
    ASSERT_TRUE(run([&] { mGame->getDataSync().syncMallPropList(); }));
    EXPECT_EQ(mGame->getMall().getAllItem().size(), 2u);

    mServer.setReply("main", "getUserPropList",
                     R"({"result":"succ","user_prop_list":[{"id":"shield_1","number":"6"}]})");
    ASSERT_TRUE(run([&] { mGame->getDataSync().syncUserPropList(); }));
    EXPECT_EQ(mGame->getMall().getItem("shield_1").ownNum, 6);
    EXPECT_EQ(mGame->getMall().getItem("shell_2").ownNum, 0);
    EXPECT_EQ(mNotified.names.size(), 2u);
    unwatchAll();

    // The catalogue reached the cache.
    mGame->getMall().clearAllItem();
    ASSERT_TRUE(mGame->getMall().loadFromDB());
    EXPECT_EQ(mGame->getMall().getItem("shell_2").name, "Shell");
    EXPECT_EQ(mGame->getMall().mLastModifyTime, 900);
}

TEST_F(GameDataSyncTest, NewsAreAddedUnreadAndKnownOnesStayRead) {
    mGame->getNews().addItem({"20261201000000000", "old title", "", "", false, true});
    mServer.setReply(
        "news", "getNewsList",
        R"({"result":"succ","news_list":[{"date":"20261201000000000","title":"new title"},)"
        R"({"date":"20261224000000000","title":"Gift","type":"award","has_received_award":"false"},)"
        R"({"title":"no date"}]})");
    ASSERT_TRUE(run([&] { mGame->getDataSync().syncNewsList(); }));
    const auto news = mGame->getNews().getAllItem();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].title, "new title");
    EXPECT_TRUE(news[0].isReadLocally);
    EXPECT_EQ(news[1].type, game::NewsSubject::Item::TYPE_AWARD);
    EXPECT_FALSE(news[1].isReadLocally);
    EXPECT_TRUE(mGame->getNews().hasUnreadMessage());

    mGame->getNews().clearAllItem();
    ASSERT_TRUE(mGame->getNews().loadFromDB());
    EXPECT_EQ(mGame->getNews().getAllItem().size(), 2u);
}

TEST_F(GameDataSyncTest, RankingIsReplacedCutToItsRowLimitAndBringsTheAwardExplanation) {
    std::string rows;
    for (size_t i = 1; i <= game::GameDataSync::MAX_RANK_ROWS + 1; ++i) {
        rows += i > 1 ? "," : "";
        rows += R"({"rank":")";
        rows += std::to_string(i);
        rows += R"(","pet_name":"p)";
        rows += std::to_string(i);
        rows += R"("})";
    }
    rows.replace(0, 1,
                 R"({"figure":[{"species":"cat","type":"hat","id":"7"}],"species":"cat","score":"900",)");
    mServer.setReply(
        "rank", "getRankList",
        R"({"result":"succ","rank_list":[)" + rows +
            R"(],"my_rank":{"pet_name":"mine","score":"3"},)"
            R"("has_award":"true","award_list":[{"id":"title_1"}],)"
            R"("award_desc":[{"rank":"1-3","award":"title"}],"award_desc_last_modify_time":"77"})");
    watch(mGame->getRankList());
    watch(mGame->getRankAwardDesc());
    ASSERT_TRUE(run([&] { mGame->getDataSync().syncRankList(); }));

    game::RankListSubject& ranks = mGame->getRankList();
    ASSERT_EQ(ranks.getAllItem().size(), game::GameDataSync::MAX_RANK_ROWS);
    EXPECT_EQ(ranks.getItem(1).figureJson, R"([{"species":"cat","type":"hat","id":"7"}])");
    EXPECT_EQ(ranks.getItem(1).score, 900);
    EXPECT_EQ(ranks.getItem(2).figureJson, "[]");
    EXPECT_EQ(ranks.getItem(100).petName, "p100");
    EXPECT_EQ(ranks.mMyItem.petName, "mine");
    EXPECT_EQ(ranks.mMyItem.rank, game::RankListSubject::Item::RANK_NEVER_PLAY);
    EXPECT_TRUE(ranks.mHasAward);
    EXPECT_EQ(ranks.mAwardListJson, R"([{"id":"title_1"}])");
    EXPECT_EQ(mGame->getRankAwardDesc().getDescJsonStr(), R"([{"rank":"1-3","award":"title"}])");
    EXPECT_EQ(mGame->getRankAwardDesc().getLastModifyTime(), 77);
    EXPECT_EQ(mNotified.names, (std::vector<std::string>{"RankAwardDescSubject", "RankListSubject"}));
    EXPECT_TRUE(mLog.contains("rank_list: 101 rows, kept the first 100"));
    unwatchAll();

    ranks.clearAllItem();
    ASSERT_TRUE(ranks.loadFromDB());
    EXPECT_EQ(ranks.getAllItem().size(), game::GameDataSync::MAX_RANK_ROWS);
    EXPECT_EQ(ranks.mMyItem.petName, "mine");
}

} // namespace
