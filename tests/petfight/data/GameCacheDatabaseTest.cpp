/*
 * Checks that the game's records survive in an SQLite cache file and that a bad or busy file is
 * handled. Most tests work through GameManager: opening the cache loads the holders, saveToDB
 * writes them, and destroying the manager closes the file, so the next instance has to read from
 * disk. Others use GameCacheDatabase directly and look at the same file through a second SQLite
 * connection. The order open, fill, save, destroy matters, because saving without an open cache
 * fails and the file may be altered from outside only once the manager has let go of it.
 */
#include "petfight/data/PetFightDataEnv.h"

#include "petfight/data/GameManager.h"

#include <engine/Log.h>

#include <engine/FileUtils.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using game::GameCacheDatabase;
using game::GameManager;
using stagetest::PetFightDataTest;

// The quote and bracket would end a value pasted into an SQL statement, and the rest would run as
// a second one. Bound as a parameter, the text comes back unchanged.
constexpr const char* HOSTILE = "Robert'); DROP TABLE propList;--";

// Gives the holders values that a reader can tell apart. News goes in newest first, so that a
// sorted result differs from the order of adding, and the player's own entry keeps its default
// rank.
void fillHolders(GameManager* manager) {
    manager->getMall().addItem(
        {"shell_2", HOSTILE, "hits \"hard\"", 30, game::GameMallSubject::Item::DIAMOND, true, "new", 3});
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

// The chain stops at the first save that fails, so after a false result the later holders may not
// have been written.
bool saveAll(GameManager* manager) {
    return manager->getMall().saveToDB() && manager->getSkills().saveToDB() &&
           manager->getNews().saveToDB() && manager->getRankList().saveToDB();
}

// Changes the version inside an existing cache file, through a connection of its own that is
// closed again before the cache is reopened.
void setStoredVersion(const std::string& path, int version) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK);
    const std::string sql = "UPDATE db_version SET version = " + std::to_string(version);
    EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
}

// A second connection to a cache file, as another process would hold it.
class OtherConnection {
public:
    explicit OtherConnection(const std::string& path) { sqlite3_open(path.c_str(), &mDatabase); }
    ~OtherConnection() { sqlite3_close(mDatabase); }
    // A copy would share the handle, and both destructors would close it.
    OtherConnection(const OtherConnection&) = delete;
    OtherConnection& operator=(const OtherConnection&) = delete;

    bool exec(const std::string& sql) {
        return sqlite3_exec(mDatabase, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // The first column of the first row; -1 when the query fails.
    int number(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        // The value is replaced only when a row arrives, so a query without rows gives -1 as well.
        int value = -1;
        if (sqlite3_prepare_v2(mDatabase, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            value = sqlite3_column_int(statement, 0);
        }
        // Finalizing is also right when preparing failed: the statement is then null, which SQLite
        // accepts as a no-op.
        sqlite3_finalize(statement);
        return value;
    }
    // Every row of the query, each as its columns' stored types and bytes joined by " ".
    std::vector<std::string> rows(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(mDatabase, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            // The message takes the place of the rows, so a comparison with the expected rows
            // fails and names the query.
            return {"cannot prepare " + sql};
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
                    row += storedInteger(sqlite3_column_int(statement, column));
                } else if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
                    // The length comes from sqlite3_column_bytes and not from the first zero byte,
                    // so a text with a zero inside is compared whole.
                    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                    row += storedText(
                        std::string(bytes, static_cast<size_t>(sqlite3_column_bytes(statement, column))));
                } else {
                    // NULL, floating point and blob values end up here and match none of the
                    // expected rows, which consist of int and text parts.
                    row += "other ";
                }
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        return rows;
    }
    static std::string storedInteger(int value) { return "int:" + std::to_string(value) + " "; }
    // Writes each byte as two hex digits, so "x" (0x78) becomes "text:78 " and an empty text
    // "text: ". This keeps zero bytes and line breaks visible when a test fails.
    static std::string storedText(const std::string& text) {
        std::string hex = "text:";
        // The unsigned type matters: with a signed char, the bytes of "盾" would be negative and
        // index outside the digit string.
        for (unsigned char c : text) {
            hex += "0123456789abcdef"[c >> 4];
            hex += "0123456789abcdef"[c & 15];
        }
        return hex + " ";
    }

private:
    sqlite3* mDatabase = nullptr;
};

// Overwrites the cell pointers of the mall table's first page: the file still opens and reads its
// version, but the rows are damaged.
void damageMallRows(const std::string& path) {
    int page = 0;
    int pageSize = 0;
    {
        // The reader lives in its own block so that the connection is closed before the file is
        // changed underneath it.
        OtherConnection reader(path);
        page = reader.number("SELECT rootpage FROM sqlite_master WHERE name = 'propList'");
        pageSize = reader.number("PRAGMA page_size");
    }
    // Page 1 holds the database header and the schema, which must stay intact for the file to
    // open. The check also catches the -1 of a failed query.
    ASSERT_GT(page, 1);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    // Pages count from one, and a table leaf page starts with an 8-byte header followed by 2-byte
    // cell pointers. For page 3 of 4096 bytes this gives 2 * 4096 + 8 = 8200.
    file.seekp(static_cast<std::streamoff>(page - 1) * pageSize + 8);
    // 16 bytes cover eight pointers, more than the two props saved by fillHolders need. Each
    // becomes 65535, far outside a 4096-byte page.
    const std::string junk(16, '\xff');
    file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    ASSERT_TRUE(file.good());
}

using GameCacheDatabaseTest = PetFightDataTest;

TEST_F(GameCacheDatabaseTest, HoldersComeBackAsSavedAfterARestart) {
    GameManager* manager = GameManager::getInstance();
    ASSERT_TRUE(manager->openCacheDatabase("lily@example.com", "girl"));
    fillHolders(manager);
    ASSERT_TRUE(saveAll(manager));
    // Destroying the manager throws away the holders, so whatever is found afterwards came from
    // the file.
    GameManager::destroyInstance();

    manager = GameManager::getInstance();
    // No load call follows: opening the cache fills the holders by itself.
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
    // fillHolders added the item of 20261231 first, but news comes back by date, so index 0 is the
    // one of 20260101.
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
    // The player's own entry is stored along with the ranks but is kept out of the list, whose
    // size is still two.
    EXPECT_EQ(manager->getRankList().mMyItem.petName, "mine");
    EXPECT_EQ(manager->getRankList().mMyItem.rank, game::RankListSubject::Item::RANK_NEVER_PLAY);
}

TEST_F(GameCacheDatabaseTest, EachAccountAndSexHasItsOwnFileInsideTheCacheFolder) {
    GameManager* manager = GameManager::getInstance();
    // The account looks like a path on purpose. The file name made from it must stay below the
    // cache folder, which the prefix check and the search for ".." confirm.
    ASSERT_TRUE(manager->openCacheDatabase("../../escape", "boy"));
    fillHolders(manager);
    ASSERT_TRUE(saveAll(manager));

    const std::string folder = writableRoot() + GameCacheDatabase::FOLDER;
    const std::string file = GameCacheDatabase::fileNameFor(folder, "../../escape", "boy");
    EXPECT_EQ(file.rfind(folder, 0), 0u);
    EXPECT_EQ(file.find("..", folder.size()), std::string::npos);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(file));
    EXPECT_NE(file, GameCacheDatabase::fileNameFor(folder, "../../escape", "girl"));

    // The name stays under 64 characters for an account of 300, yet it has to differ between
    // accounts and be the same on each call, or a player's cache would not be found again.
    const std::string longAccount(300, 'a');
    const std::string longFile = GameCacheDatabase::fileNameFor(folder, longAccount, "boy");
    EXPECT_LT(longFile.size() - folder.size(), 64u);
    EXPECT_NE(longFile, GameCacheDatabase::fileNameFor(folder, std::string(300, 'b'), "boy"));
    EXPECT_EQ(longFile, GameCacheDatabase::fileNameFor(folder, longAccount, "boy"));

    GameManager::destroyInstance();
    manager = GameManager::getInstance();
    // Same account, other sex: the file is a different one, so nothing saved for "boy" may appear.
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
    // Three kinds of damage, found at different moments: a version that does not match, a file
    // that is no database at all, and a file that opens and tells its version but fails when rows
    // are read.
    const Case cases[] = {
        {"older version", [&] { setStoredVersion(file, GameCacheDatabase::DB_VERSION - 1); }},
        {"not a database",
         [&] {
             // The helper takes a path that begins at "writable", so the folder is cut off the
             // full name and the rest is appended.
             mFiles.text("writable/petfight/cache/" + file.substr(folder.size()), std::string(4096, 'x'));
         }},
        {"damaged rows", [&] { damageMallRows(file); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        GameManager* manager = GameManager::getInstance();
        // Each round reuses the file left by the round before, so this open also shows that the
        // rebuilt file is sound enough to open again.
        ASSERT_TRUE(manager->openCacheDatabase("tom", "boy"));
        fillHolders(manager);
        ASSERT_TRUE(saveAll(manager));
        GameManager::destroyInstance();

        // The damage is done while no manager exists, so the cache does not hold the file open at
        // that moment.
        c.damage();

        manager = GameManager::getInstance();
        // Opening still succeeds: the unusable content is given up and the holders start empty,
        // with the modification time back at 0.
        ASSERT_TRUE(manager->openCacheDatabase("tom", "boy"));
        EXPECT_TRUE(manager->getMall().getAllItem().empty());
        EXPECT_TRUE(manager->getNews().getAllItem().empty());
        EXPECT_EQ(manager->getMall().mLastModifyTime, 0);
        // A cache that merely looks empty is not enough; saving has to work again in the same
        // session.
        fillHolders(manager);
        EXPECT_TRUE(saveAll(manager));
        GameManager::destroyInstance();
    }
}

TEST_F(GameCacheDatabaseTest, WithoutAnOpenCacheHoldersKeepTheirRecords) {
    GameManager* manager = GameManager::getInstance();
    // The holders work without a cache. Saving and loading then return false, and a failed load
    // must not clear what is held, so the two props and two ranks remain.
    fillHolders(manager);
    EXPECT_FALSE(manager->getMall().saveToDB());
    EXPECT_FALSE(manager->getMall().loadFromDB());
    EXPECT_FALSE(manager->getSkills().loadFromDB());
    EXPECT_FALSE(manager->getNews().loadFromDB());
    EXPECT_FALSE(manager->getRankList().loadFromDB());
    EXPECT_EQ(manager->getMall().getAllItem().size(), 2u);
    EXPECT_EQ(manager->getRankList().getAllItem().size(), 2u);

    ASSERT_TRUE(manager->openCacheDatabase("tom", "boy"));
    // Closing resets the pointer to null, and from then on saving fails just as it did before the
    // cache was opened.
    manager->closeCacheDatabase();
    EXPECT_EQ(manager->getCacheDatabase(), nullptr);
    EXPECT_FALSE(manager->getNews().saveToDB());
}

// Texts that a copy or a reused binding would get wrong: empty, with a zero byte inside, long, quoted.
std::vector<std::string> awkwardTexts() {
    // The length 10 is given because the plain literal would end at the zero byte and leave just
    // "nul". The text of 70000 bytes is far longer than its neighbours, so a buffer of fixed size
    // or a stale length would show.
    return {"", std::string("nul\0inside", 10), std::string(70000, 'L'), HOSTILE, "盾 и ☃", "x"};
}

TEST_F(GameCacheDatabaseTest, EveryRowIsStoredWithTheBytesAndTypesItWasGiven) {
    using S = OtherConnection;
    const std::string path = writableRoot() + "rows.db";
    const std::vector<std::string> texts = awkwardTexts();
    // The index wraps around, so the columns of one row take different texts and the same column
    // changes from row to row. With six texts, text(6) is the empty one again.
    const auto text = [&](size_t i) { return texts[i % texts.size()]; };
    std::vector<game::GameMallSubject::Item> props;
    std::vector<game::SkillsSubject::Item> skills;
    std::vector<game::NewsSubject::Item> news;
    std::vector<game::RankListSubject::Item> ranks;
    std::vector<std::string> propRows, skillRows, newsRows, rankRows;
    // Twelve rows let each text come round twice; the number in the id keeps the ids unique even
    // so.
    for (size_t i = 0; i < 2 * texts.size(); ++i) {
        const std::string id = "id_" + std::to_string(i) + text(i);
        const auto type = static_cast<game::GameMallSubject::Item::PriceType>(i % 3);
        // Prices run from -3 to 8. Items with a negative price or without a currency are not valid
        // for the mall, but the cache stores what it is given and does not filter.
        props.push_back({id, text(i + 1), text(i + 2), static_cast<int>(i) - 3, type, i % 2 == 0, text(i + 3),
                         static_cast<int>(i * 7)});
        propRows.push_back(S::storedText(id) + S::storedText(text(i + 1)) + S::storedText(text(i + 2)) +
                           S::storedInteger(static_cast<int>(i) - 3) +
                           S::storedInteger(static_cast<int>(i % 3)) + S::storedInteger(i % 2 == 0 ? 1 : 0) +
                           S::storedText(text(i + 3)) + S::storedInteger(static_cast<int>(i * 7)));
        skills.push_back({id, text(i + 4), text(i + 5), i % 3 == 0});
        skillRows.push_back(S::storedText(id) + S::storedText(text(i + 4)) + S::storedText(text(i + 5)) +
                            S::storedInteger(i % 3 == 0 ? 1 : 0));
        news.push_back({id, text(i + 1), text(i + 3), text(i + 5), i % 2 == 1, i % 4 == 0});
        newsRows.push_back(S::storedText(id) + S::storedText(text(i + 1)) + S::storedText(text(i + 3)) +
                           S::storedText(text(i + 5)) + S::storedInteger(i % 2 == 1 ? 1 : 0) +
                           S::storedInteger(i % 4 == 0 ? 1 : 0));
        game::RankListSubject::Item rank;
        rank.rank = static_cast<int>(i) + 1;
        rank.species = text(i);
        rank.figureJson = text(i + 1);
        rank.petName = text(i + 2);
        rank.titleId = text(i + 3);
        rank.titleName = text(i + 4);
        rank.petLevel = static_cast<int>(i % 5);
        rank.score = 1000 - static_cast<int>(i);
        ranks.push_back(rank);
    }
    game::RankListSubject::Item mine = ranks[3];
    mine.petName = "mine";
    // Runs one step past the ranks to append the player's own entry as row 13. The last column
    // tells them apart: 0 for a listed rank, 1 for the own entry.
    for (size_t i = 0; i <= ranks.size(); ++i) {
        const auto& rank = i < ranks.size() ? ranks[i] : mine;
        rankRows.push_back(S::storedInteger(rank.rank) + S::storedText(rank.species) +
                           S::storedText(rank.figureJson) + S::storedText(rank.petName) +
                           S::storedText(rank.titleId) + S::storedText(rank.titleName) +
                           S::storedInteger(rank.petLevel) + S::storedInteger(rank.score) +
                           S::storedInteger(i < ranks.size() ? 0 : 1));
    }
    {
        // The block ends the cache's life before the reader opens the file.
        GameCacheDatabase cache;
        ASSERT_TRUE(cache.open(path));
        // A first save of other rows, which the second must replace whole.
        ASSERT_TRUE(cache.saveMall({props.back()}, 1));
        // Saving replaces the table and does not add to it. The item from the first save is also
        // the last of the full list, so leftovers would show as a repeated or misplaced row.
        ASSERT_TRUE(cache.saveMall(props, 1234));
        ASSERT_TRUE(cache.saveSkills(skills, 99));
        ASSERT_TRUE(cache.saveNews(news));
        ASSERT_TRUE(cache.saveRankList(ranks, mine));
    }
    OtherConnection reader(path);
    // SELECT * ties the test to the column order of the tables, and rowid order to the order of
    // writing. A change of the schema has to be followed in the row texts built above.
    EXPECT_EQ(reader.rows("SELECT * FROM propList ORDER BY rowid"), propRows);
    EXPECT_EQ(reader.rows("SELECT * FROM skillList ORDER BY rowid"), skillRows);
    EXPECT_EQ(reader.rows("SELECT * FROM newsList ORDER BY rowid"), newsRows);
    EXPECT_EQ(reader.rows("SELECT * FROM rankList ORDER BY rowid"), rankRows);
    // A single row is expected: the time 1 of the first save was replaced by 1234, not kept beside
    // it.
    EXPECT_EQ(reader.rows("SELECT * FROM propList_lastModifyTime"),
              std::vector<std::string>{S::storedInteger(1234)});
    EXPECT_EQ(reader.rows("SELECT * FROM skillList_lastModifyTime"),
              std::vector<std::string>{S::storedInteger(99)});
    EXPECT_EQ(reader.rows("SELECT * FROM db_version"),
              std::vector<std::string>{S::storedInteger(GameCacheDatabase::DB_VERSION)});
}

// The cache waits only briefly for another connection's lock.
class LockedCacheTest : public PetFightDataTest {
protected:
    // The base class is set up first, then the wait is shortened, so that the test does not sit
    // through the default timeout while the file is locked.
    void SetUp() override {
        PetFightDataTest::SetUp();
        GameCacheDatabase::setBusyTimeoutMillis(SHORT_WAIT_MILLIS);
    }
    void TearDown() override {
        // The timeout is a static setting shared by all caches in the process. Left at 20 ms, it
        // would also apply to the tests that run afterwards.
        GameCacheDatabase::setBusyTimeoutMillis(GameCacheDatabase::DEFAULT_BUSY_TIMEOUT_MILLIS);
        PetFightDataTest::TearDown();
    }
    static constexpr int SHORT_WAIT_MILLIS = 20;
};

TEST_F(LockedCacheTest, AFileLockedByAnotherConnectionIsKeptWithItsRows) {
    const std::string path = writableRoot() + "cache.db";
    std::vector<game::GameMallSubject::Item> items;
    for (int i = 0; i < 15; ++i) {
        items.push_back(
            {"prop_" + std::to_string(i), "name", "", i, game::GameMallSubject::Item::CANDY, true, "", 0});
    }
    {
        GameCacheDatabase cache;
        ASSERT_TRUE(cache.open(path));
        ASSERT_TRUE(cache.saveMall(items, 77));
    }

    OtherConnection other(path);
    // An exclusive transaction keeps other connections from reading as well as writing, so the
    // cache cannot even check the version.
    ASSERT_TRUE(other.exec("BEGIN EXCLUSIVE"));
    {
        engine::LogCapture log;
        GameCacheDatabase cache;
        // A busy file must not be taken for a broken one. A damaged file is rebuilt empty, but
        // doing that here would throw away good rows just because someone else was using them; the
        // two log checks tell these paths apart.
        EXPECT_FALSE(cache.open(path));
        EXPECT_FALSE(cache.isOpen());
        EXPECT_TRUE(log.contains("the file is kept"));
        EXPECT_FALSE(log.contains("rebuilding"));
    }
    // The commit releases the lock without having changed anything, so the 15 rows are counted as
    // they were saved.
    ASSERT_TRUE(other.exec("COMMIT"));
    EXPECT_EQ(other.number("SELECT COUNT(*) FROM propList"), 15);

    GameCacheDatabase cache;
    // The earlier failure leaves no trace: once the lock is gone, the same file opens and gives
    // back all 15 items and the time 77.
    ASSERT_TRUE(cache.open(path));
    std::vector<game::GameMallSubject::Item> loaded;
    int time = 0;
    ASSERT_TRUE(cache.loadMall(loaded, time));
    EXPECT_EQ(loaded.size(), 15u);
    EXPECT_EQ(time, 77);
}

} // namespace
