#include "petfight/data/PetFightDataEnv.h"

#include "petfight/data/GameManager.h"

#include <engine/FileUtils.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using game::GameCacheDatabase;
using game::GameManager;
using stagetest::PetFightDataTest;

constexpr const char* HOSTILE = "Robert'); DROP TABLE propList;--";

void fillHolders(GameManager* manager) {
    manager->getMall().addItem({"shell_2", HOSTILE, "hits \"hard\"", 30, game::GameMallSubject::Item::DIAMOND, true,
                                "new", 3});
    manager->getMall().addItem({"shield_1", "盾", "", 5, game::GameMallSubject::Item::CANDY, false, "", 0});
    manager->getMall().mLastModifyTime = 1234;
    manager->getSkills().addItem({"poison", "Poison", "';--", true});
    manager->getSkills().mLastModifyTime = 99;
    manager->getNews().addItem({"20261231000000000", "Prize", "You won", "award", true, false});
    manager->getNews().addItem({"20260101000000000", "Hello", HOSTILE, "", false, true});
    game::RankListSubject::Item first;
    first.rank = 1;
    first.species = "cat";
    first.figureJson = R"([{"species":"cat","type":"hat","id":"7"}])";
    first.petName = HOSTILE;
    first.titleId = "t1";
    first.titleName = "Champion";
    first.petLevel = 9;
    first.score = 1500;
    game::RankListSubject::Item second = first;
    second.rank = 2;
    second.petName = "Bobo";
    manager->getRankList().setAllItem({first, second});
    game::RankListSubject::Item mine;
    mine.petName = "mine";
    mine.score = 3;
    manager->getRankList().mMyItem = mine;
}

bool saveAll(GameManager* manager) {
    return manager->getMall().saveToDB() && manager->getSkills().saveToDB() && manager->getNews().saveToDB() &&
           manager->getRankList().saveToDB();
}

void setStoredVersion(const std::string& path, int version) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    const std::string sql = "UPDATE db_version SET version = " + std::to_string(version);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

using GameCacheDatabaseTest = PetFightDataTest;

TEST_F(GameCacheDatabaseTest, HoldersComeBackAsSavedAfterARestart) {
    GameManager* manager = GameManager::getInstance();
    ASSERT_TRUE(manager->openCacheDatabase("lily@example.com", "girl"));
    fillHolders(manager);
    ASSERT_TRUE(saveAll(manager));
    GameManager::destroyInstance();

    manager = GameManager::getInstance();
    ASSERT_TRUE(manager->openCacheDatabase("lily@example.com", "girl"));

    const auto props = manager->getMall().getAllItem();
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0].id, "shell_2");
    EXPECT_EQ(props[0].name, HOSTILE);
    EXPECT_EQ(props[0].description, "hits \"hard\"");
    EXPECT_EQ(props[0].price, 30);
    EXPECT_EQ(props[0].priceType, game::GameMallSubject::Item::DIAMOND);
    EXPECT_TRUE(props[0].isOnSale);
    EXPECT_EQ(props[0].saleState, "new");
    EXPECT_EQ(props[0].ownNum, 3);
    EXPECT_EQ(props[1].name, "盾");
    EXPECT_EQ(manager->getMall().mLastModifyTime, 1234);

    EXPECT_EQ(manager->getSkills().getItem("poison").description, "';--");
    EXPECT_TRUE(manager->getSkills().getItem("poison").isActive);
    EXPECT_EQ(manager->getSkills().mLastModifyTime, 99);

    const auto news = manager->getNews().getAllItem();
    ASSERT_EQ(news.size(), 2u);
    EXPECT_EQ(news[0].content, HOSTILE);
    EXPECT_TRUE(news[1].hasReceivedAward);
    EXPECT_FALSE(news[1].isReadLocally);
    EXPECT_EQ(manager->getNews().getMaxDate(), "20261231000000000");

    const auto& ranks = manager->getRankList().getAllItem();
    ASSERT_EQ(ranks.size(), 2u);
    EXPECT_EQ(ranks[0].petName, HOSTILE);
    EXPECT_EQ(ranks[0].figureJson, R"([{"species":"cat","type":"hat","id":"7"}])");
    EXPECT_EQ(ranks[0].titleName, "Champion");
    EXPECT_EQ(ranks[0].petLevel, 9);
    EXPECT_EQ(ranks[0].score, 1500);
    EXPECT_EQ(ranks[1].petName, "Bobo");
    EXPECT_EQ(manager->getRankList().mMyItem.petName, "mine");
    EXPECT_EQ(manager->getRankList().mMyItem.rank, game::RankListSubject::Item::RANK_NEVER_PLAY);
}

TEST_F(GameCacheDatabaseTest, EachAccountAndSexHasItsOwnFileInsideTheCacheFolder) {
    GameManager* manager = GameManager::getInstance();
    ASSERT_TRUE(manager->openCacheDatabase("../../escape", "boy"));
    fillHolders(manager);
    ASSERT_TRUE(saveAll(manager));

    const std::string folder = writableRoot() + GameCacheDatabase::FOLDER;
    const std::string file = GameCacheDatabase::fileNameFor(folder, "../../escape", "boy");
    EXPECT_EQ(file.rfind(folder, 0), 0u);
    EXPECT_EQ(file.find("..", folder.size()), std::string::npos);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(file));
    EXPECT_NE(file, GameCacheDatabase::fileNameFor(folder, "../../escape", "girl"));

    const std::string longAccount(300, 'a');
    const std::string longFile = GameCacheDatabase::fileNameFor(folder, longAccount, "boy");
    EXPECT_LT(longFile.size() - folder.size(), 64u);
    EXPECT_NE(longFile, GameCacheDatabase::fileNameFor(folder, std::string(300, 'b'), "boy"));
    EXPECT_EQ(longFile, GameCacheDatabase::fileNameFor(folder, longAccount, "boy"));

    GameManager::destroyInstance();
    manager = GameManager::getInstance();
    ASSERT_TRUE(manager->openCacheDatabase("../../escape", "girl"));
    EXPECT_TRUE(manager->getMall().getAllItem().empty());
    EXPECT_TRUE(manager->getRankList().getAllItem().empty());
}

TEST_F(GameCacheDatabaseTest, AnOtherVersionOrABrokenFileStartsEmptyAndStaysUsable) {
    const std::string folder = writableRoot() + GameCacheDatabase::FOLDER;
    const std::string file = GameCacheDatabase::fileNameFor(folder, "tom", "boy");
    struct Case {
        const char* id;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"older version", [&] { setStoredVersion(file, GameCacheDatabase::DB_VERSION - 1); }},
        {"not a database", [&] { mFiles.text("writable/petfight/cache/" + file.substr(folder.size()),
                                             std::string(4096, 'x')); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GameManager* manager = GameManager::getInstance();
        ASSERT_TRUE(manager->openCacheDatabase("tom", "boy"));
        fillHolders(manager);
        ASSERT_TRUE(saveAll(manager));
        GameManager::destroyInstance();

        c.damage();

        manager = GameManager::getInstance();
        ASSERT_TRUE(manager->openCacheDatabase("tom", "boy"));
        EXPECT_TRUE(manager->getMall().getAllItem().empty());
        EXPECT_TRUE(manager->getNews().getAllItem().empty());
        EXPECT_EQ(manager->getMall().mLastModifyTime, 0);
        fillHolders(manager);
        EXPECT_TRUE(saveAll(manager));
        GameManager::destroyInstance();
    }
}

TEST_F(GameCacheDatabaseTest, WithoutAnOpenCacheHoldersKeepTheirRecords) {
    GameManager* manager = GameManager::getInstance();
    fillHolders(manager);
    EXPECT_FALSE(manager->getMall().saveToDB());
    EXPECT_FALSE(manager->getMall().loadFromDB());
    EXPECT_FALSE(manager->getSkills().loadFromDB());
    EXPECT_FALSE(manager->getNews().loadFromDB());
    EXPECT_FALSE(manager->getRankList().loadFromDB());
    EXPECT_EQ(manager->getMall().getAllItem().size(), 2u);
    EXPECT_EQ(manager->getRankList().getAllItem().size(), 2u);

    ASSERT_TRUE(manager->openCacheDatabase("tom", "boy"));
    manager->closeCacheDatabase();
    EXPECT_EQ(manager->getCacheDatabase(), nullptr);
    EXPECT_FALSE(manager->getNews().saveToDB());
}

} // namespace
