/*
 * Keeps copies of the mall, skill, news and rank lists in an SQLite file. Opening checks the file,
 * compares its schema version and creates the tables, and a damaged file is deleted and built anew
 * once. Each save replaces a whole list inside one transaction, so a failure leaves the former
 * list in place. Each load collects rows in a local list and hands them over only after the reads
 * succeeded. Both go through Statement, which owns a prepared statement and keeps the code of its
 * last failure.
 */
#include "petfight/data/GameCacheDatabase.h"

#include <engine/Log.h>

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>

namespace game {
namespace {

// Run at each open. IF NOT EXISTS leaves a present table as it is, so a changed column reaches
// existing files only together with a new DB_VERSION, which drops the tables first.
constexpr const char* SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS propList (id TEXT PRIMARY KEY, name TEXT, description TEXT, price INTEGER, "
    "price_type INTEGER, on_sale INTEGER, sale_state TEXT, own_num INTEGER)",
    "CREATE TABLE IF NOT EXISTS propList_lastModifyTime (time INTEGER)",
    "CREATE TABLE IF NOT EXISTS skillList (id TEXT PRIMARY KEY, name TEXT, description TEXT, is_active "
    "INTEGER)",
    "CREATE TABLE IF NOT EXISTS skillList_lastModifyTime (time INTEGER)",
    "CREATE TABLE IF NOT EXISTS newsList (date TEXT PRIMARY KEY, title TEXT, content TEXT, type TEXT, "
    "has_received_award INTEGER, read_locally INTEGER)",
    "CREATE TABLE IF NOT EXISTS rankList (rank INTEGER, species TEXT, figure_json TEXT, pet_name TEXT, "
    "title_id TEXT, title_name TEXT, pet_level INTEGER, score INTEGER, is_mine INTEGER)",
};
// Must name each table of SCHEMA as well as db_version: one left out would keep its old columns
// through a version change.
constexpr const char* TABLES[] = {
    "propList",  "propList_lastModifyTime", "skillList", "skillList_lastModifyTime", "newsList", "rankList",
    "db_version"};

// One prepared statement, finalised on scope exit.
class Statement {
public:
    // A failed prepare leaves no statement, so callers test ok() before they bind or step;
    // result() then tells them why.
    Statement(sqlite3* database, const char* sql) : mDatabase(database) {
        mResult = sqlite3_prepare_v2(database, sql, -1, &mStatement, nullptr);
        if (mResult != SQLITE_OK) {
            engine::log(GameCacheDatabase::LOG_ERROR, "prepare", sqlite3_errmsg(database));
            mStatement = nullptr;
        }
    }
    // Finalising a null statement does nothing, so a failed prepare needs no special case.
    ~Statement() { sqlite3_finalize(mStatement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return mStatement != nullptr; }
    // SQLITE_OK, or the code of the prepare or step that failed.
    int result() const { return mResult; }
    // Looks the named parameters up once; runRow then binds its values to them in this order.
    void parameters(std::initializer_list<const char*> names) {
        mIndexes.clear();
        for (const char* name : names) {
            // SQLite matches the name with its leading colon, so the names are given that way.
            mIndexes.push_back(sqlite3_bind_parameter_index(mStatement, name));
        }
    }
    // Binds one value per parameter and runs the statement. Texts are bound without a copy: they outlive
    // the step, and the bindings are cleared before runRow returns.
    template <typename... Values> bool runRow(const Values&... values) {
        // Caught before binding, because the expansion below would otherwise run past the end of
        // mIndexes or leave parameters unbound.
        if (sizeof...(Values) != mIndexes.size()) {
            mResult = SQLITE_MISUSE;
            engine::log(GameCacheDatabase::LOG_ERROR, "bind", "parameter count");
            return false;
        }
        // The comma fold evaluates from left to right, so the first value goes to the first name
        // given to parameters, the second to the next, and so on.
        size_t slot = 0;
        (bindAt(mIndexes[slot++], values), ...);
        return run();
    }
    // One step of a statement without rows; resets it for the next bindings.
    bool run() {
        const int rc = sqlite3_step(mStatement);
        // SQLite rejects new bindings on a stepped statement until it is reset. This happens
        // before the result is tested, so a failed row leaves the statement ready as well.
        sqlite3_reset(mStatement);
        sqlite3_clear_bindings(mStatement);
        if (rc != SQLITE_DONE) {
            mResult = rc;
            engine::log(GameCacheDatabase::LOG_ERROR, "step", sqlite3_errmsg(mDatabase));
            return false;
        }
        return true;
    }
    // Steps through the rows; false when the query failed part-way.
    bool forEachRow(const std::function<void()>& row) {
        int rc;
        // The callback reads the current row through text and integer of this same statement; the
        // values must be copied out there, since the next step replaces them.
        while ((rc = sqlite3_step(mStatement)) == SQLITE_ROW) {
            row();
        }
        if (rc != SQLITE_DONE) {
            mResult = rc;
            engine::log(GameCacheDatabase::LOG_ERROR, "query", sqlite3_errmsg(mDatabase));
            return false;
        }
        return true;
    }
    std::string text(int column) const {
        // The text is fetched before its byte count because fetching may convert the value, and
        // the count must be that of the converted text. SQL NULL becomes an empty string.
        const unsigned char* value = sqlite3_column_text(mStatement, column);
        return value == nullptr ? std::string()
                                : std::string(reinterpret_cast<const char*>(value),
                                              static_cast<size_t>(sqlite3_column_bytes(mStatement, column)));
    }
    // SQL NULL reads as 0.
    int integer(int column) const { return sqlite3_column_int(mStatement, column); }

private:
    void bindAt(int index, const std::string& text) {
        // The length is passed in bytes, so the text is stored whole even with a zero byte inside.
        sqlite3_bind_text(mStatement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    void bindAt(int index, int value) { sqlite3_bind_int(mStatement, index, value); }

    sqlite3* mDatabase;
    sqlite3_stmt* mStatement = nullptr;
    int mResult = SQLITE_OK;
    std::vector<int> mIndexes;
};

// Runs the writes inside one transaction, committed only when all succeeded.
bool inTransaction(sqlite3* database, const std::function<bool()>& writes) {
    if (sqlite3_exec(database, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::log(GameCacheDatabase::LOG_ERROR, "begin", sqlite3_errmsg(database));
        return false;
    }
    // The writes report failure by returning false; the rollback then also brings back rows they
    // had deleted.
    if (!writes()) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        engine::log(GameCacheDatabase::LOG_ERROR, "commit", sqlite3_errmsg(database));
        // A failed commit, for instance on a lock, can leave the transaction open, and the next
        // BEGIN on this connection would then fail.
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

// Shared by all databases of the process and applied when a file is opened; a change does not
// reach a connection already open.
int busyTimeoutMillis = GameCacheDatabase::DEFAULT_BUSY_TIMEOUT_MILLIS;

// Only these mean the bytes themselves are bad; a lock, a full disk or a read-only file does not.
bool isDamaged(int result) {
    // Extended codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xff is
    // 11, SQLITE_CORRUPT.
    const int primary = result & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

} // namespace

void GameCacheDatabase::setBusyTimeoutMillis(int millis) {
    busyTimeoutMillis = millis;
}

int GameCacheDatabase::getBusyTimeoutMillis() {
    return busyTimeoutMillis;
}

GameCacheDatabase::~GameCacheDatabase() {
    close();
}

// Hex digits keep characters such as a slash out of the name and give different accounts different
// files: folder "x/", account "al" and sex "boy" give "x/cache_616c_1.db". The folder must bring
// its own trailing separator, and any sex other than "boy" counts as 2.
std::string GameCacheDatabase::fileNameFor(const std::string& folder, const std::string& account,
                                           const std::string& sex) {
    std::string key;
    if (account.size() <= MAX_HEX_ACCOUNT_BYTES) {
        char digits[3];
        // The unsigned type matters: a negative char would be widened to ffffffe4 and cut to "ff"
        // instead of giving "e4".
        for (unsigned char c : account) {
            std::snprintf(digits, sizeof(digits), "%02x", c);
            key += digits;
        }
    } else {
        // A long account would make a name longer than the file system allows: its FNV-1a hash stands in.
        uint64_t hash = 14695981039346656037ull;
        for (unsigned char c : account) {
            hash = (hash ^ c) * 1099511628211ull;
        }
        char digits[20];
        // The letter h is no hex digit, so a hashed key cannot equal a spelled-out one. With 16
        // digits and the terminator it takes 18 of the 20 bytes.
        std::snprintf(digits, sizeof(digits), "h%016llx", static_cast<unsigned long long>(hash));
        key = digits;
    }
    return folder + "cache_" + key + "_" + (sex == "boy" ? "1" : "2") + ".db";
}

bool GameCacheDatabase::open(const std::string& path) {
    // openFile overwrites mDatabase, so a connection still open would be lost without this.
    close();
    const int result = openFile(path);
    if (result == SQLITE_OK) {
        return true;
    }
    // SQLite usually hands out a connection even when opening fails, and it must be closed before
    // the file is removed. The log below uses the result code alone, so it does not need the
    // connection.
    close();
    // With a lock or a full disk the contents may be good, so the file stays for a later attempt
    // and this object remains closed.
    if (!isDamaged(result)) {
        engine::log(LOG_KEPT, path.c_str(), sqlite3_errstr(result));
        return false;
    }
    engine::log(LOG_ERROR, "open, rebuilding", path.c_str());
    // The cached lists are lost here; the second openFile starts from an empty file, and its
    // failure is final.
    std::remove(path.c_str());
    if (openFile(path) == SQLITE_OK) {
        return true;
    }
    close();
    return false;
}

void GameCacheDatabase::close() {
    if (mDatabase != nullptr) {
        // SQLite refuses to close a connection that has unfinalised statements; each Statement
        // here is a local that is gone by this point. Setting null makes a second close, as from
        // the destructor, harmless.
        sqlite3_close(mDatabase);
        mDatabase = nullptr;
    }
}

int GameCacheDatabase::openFile(const std::string& path) {
    // This call does not yet read the contents, so a file that is no database shows itself only in
    // the statements that follow.
    const int opened = sqlite3_open(path.c_str(), &mDatabase);
    if (opened != SQLITE_OK) {
        engine::log(LOG_ERROR, "open", mDatabase != nullptr ? sqlite3_errmsg(mDatabase) : path.c_str());
        return opened;
    }
    // Set before the first statement, so that the checks and the schema work also wait for another
    // connection's lock.
    sqlite3_busy_timeout(mDatabase, busyTimeoutMillis);
    // SQLite then no longer waits for data to reach the disk. Writes are quicker, but a power loss
    // can damage the file, which the check on the next open looks for.
    int result = execute("PRAGMA synchronous = OFF; ");
    if (result == SQLITE_OK) {
        result = checkIntegrity();
    }
    return result == SQLITE_OK ? prepareSchema() : result;
}

int GameCacheDatabase::checkIntegrity() {
    Statement check(mDatabase, "PRAGMA quick_check");
    std::string verdict;
    // A sound file gives one row, a damaged one may give several; the first is kept for the log.
    // If the query itself fails, its own code goes back, so that open can tell a damaged file from
    // a locked one.
    if (!check.ok() || !check.forEachRow([&] {
            if (verdict.empty()) {
                verdict = check.text(0);
            }
        })) {
        return check.result();
    }
    if (verdict != QUICK_CHECK_OK) {
        engine::log(LOG_ERROR, "quick_check", verdict.c_str());
        // The query succeeded, so SQLite reported no error code; this one makes open rebuild the
        // file.
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

int GameCacheDatabase::prepareSchema() {
    int result = execute("CREATE TABLE IF NOT EXISTS db_version (version INTEGER)");
    if (result != SQLITE_OK) {
        return result;
    }
    // Stays -1 when the table has no row, as in a new file.
    int version = -1;
    {
        // The inner block finalises this query before db_version is dropped below; SQLite will not
        // drop a table that a statement is still reading.
        Statement query(mDatabase, "SELECT version FROM db_version");
        if (!query.ok() || !query.forEachRow([&] { version = query.integer(0); })) {
            return query.result();
        }
    }
    // Any difference counts, an older or a newer version alike, and the cached rows are discarded
    // rather than converted.
    if (version != DB_VERSION) {
        for (const char* table : TABLES) {
            if ((result = execute(("DROP TABLE IF EXISTS " + std::string(table)).c_str())) != SQLITE_OK) {
                return result;
            }
        }
        if ((result = execute("CREATE TABLE db_version (version INTEGER)")) != SQLITE_OK) {
            return result;
        }
        // Written after all the drops: if the work stops before this row exists, the next open
        // finds no version and starts over. If it stops later, the next open creates the tables
        // still lacking.
        Statement insert(mDatabase, "INSERT INTO db_version (version) VALUES (:version)");
        if (!insert.ok()) {
            return insert.result();
        }
        insert.parameters({":version"});
        if (!insert.runRow(DB_VERSION)) {
            return insert.result();
        }
    }
    for (const char* sql : SCHEMA) {
        if ((result = execute(sql)) != SQLITE_OK) {
            return result;
        }
    }
    return SQLITE_OK;
}

int GameCacheDatabase::execute(const char* sql) {
    char* error = nullptr;
    const int result = sqlite3_exec(mDatabase, sql, nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        engine::log(LOG_ERROR, "exec", error != nullptr ? error : sql);
    }
    // SQLite allocates the message and the caller must free it; null is accepted when there was no
    // error.
    sqlite3_free(error);
    return result;
}

bool GameCacheDatabase::exec(const char* sql) {
    return execute(sql) == SQLITE_OK;
}

// An empty table counts as time 0 and success. On failure the caller's value is left as it was.
bool GameCacheDatabase::readTime(const char* table, int& time) {
    Statement query(mDatabase, ("SELECT time FROM " + std::string(table)).c_str());
    int found = 0;
    if (!query.ok() || !query.forEachRow([&] { found = query.integer(0); })) {
        return false;
    }
    time = found;
    return true;
}

// Deleting first keeps the table at one row. Callers run this inside their transaction, so a
// failed insert also undoes the delete. The table name is joined into the text because SQL
// parameters cannot stand for names.
bool GameCacheDatabase::writeTime(const char* table, int time) {
    if (!exec(("DELETE FROM " + std::string(table)).c_str())) {
        return false;
    }
    Statement insert(mDatabase, ("INSERT INTO " + std::string(table) + " (time) VALUES (:time)").c_str());
    if (!insert.ok()) {
        return false;
    }
    insert.parameters({":time"});
    return insert.runRow(time);
}

// An empty list is valid and empties the table. Two items with the same id break the primary key,
// which fails the save and keeps the former list.
bool GameCacheDatabase::saveMall(const std::vector<GameMallSubject::Item>& items, int lastModifyTime) {
    if (!isOpen()) {
        return false;
    }
    return inTransaction(mDatabase, [&] {
        Statement insert(
            mDatabase,
            "INSERT INTO propList (id, name, description, price, price_type, on_sale, sale_state, "
            "own_num) VALUES (:id, :name, :description, :price, :price_type, :on_sale, :sale_state, "
            ":own_num)");
        // Preparing before the delete means a bad statement is noticed before anything is touched.
        if (!insert.ok() || !exec("DELETE FROM propList")) {
            return false;
        }
        insert.parameters(
            {":id", ":name", ":description", ":price", ":price_type", ":on_sale", ":sale_state", ":own_num"});
        for (const auto& item : items) {
            // The values must follow the order of the names above; only their number is checked,
            // so two swapped texts would go unnoticed.
            if (!insert.runRow(item.id, item.name, item.description, item.price,
                               static_cast<int>(item.priceType), item.isOnSale ? 1 : 0, item.saleState,
                               item.ownNum)) {
                return false;
            }
        }
        // Stored in the same transaction, so the list and its time cannot come from different
        // saves.
        return writeTime("propList_lastModifyTime", lastModifyTime);
    });
}

bool GameCacheDatabase::loadMall(std::vector<GameMallSubject::Item>& items, int& lastModifyTime) {
    if (!isOpen()) {
        return false;
    }
    Statement query(mDatabase,
                    "SELECT id, name, description, price, price_type, on_sale, sale_state, own_num "
                    "FROM propList ORDER BY id");
    // Rows gather here, so a query that breaks off half-way does not leave the caller with part of
    // a list.
    std::vector<GameMallSubject::Item> rows;
    const bool read = query.ok() && query.forEachRow([&] {
        GameMallSubject::Item item;
        item.id = query.text(0);
        item.name = query.text(1);
        item.description = query.text(2);
        item.price = query.integer(3);
        const int type = query.integer(4);
        // A number that is neither of the two known prices becomes NONE instead of an enum value
        // without a name.
        item.priceType = type == GameMallSubject::Item::CANDY || type == GameMallSubject::Item::DIAMOND
                             ? static_cast<GameMallSubject::Item::PriceType>(type)
                             : GameMallSubject::Item::NONE;
        item.isOnSale = query.integer(5) != 0;
        item.saleState = query.text(6);
        item.ownNum = query.integer(7);
        rows.push_back(item);
    });
    // The time is read last and written only on success, so on failure both outputs keep their
    // former values.
    if (!read || !readTime("propList_lastModifyTime", lastModifyTime)) {
        return false;
    }
    items = std::move(rows);
    return true;
}

bool GameCacheDatabase::saveSkills(const std::vector<SkillsSubject::Item>& items, int lastModifyTime) {
    if (!isOpen()) {
        return false;
    }
    return inTransaction(mDatabase, [&] {
        Statement insert(mDatabase, "INSERT INTO skillList (id, name, description, is_active) "
                                    "VALUES (:id, :name, :description, :is_active)");
        // As with the mall list, a false return here or below makes inTransaction roll back the
        // delete.
        if (!insert.ok() || !exec("DELETE FROM skillList")) {
            return false;
        }
        insert.parameters({":id", ":name", ":description", ":is_active"});
        for (const auto& item : items) {
            if (!insert.runRow(item.id, item.name, item.description, item.isActive ? 1 : 0)) {
                return false;
            }
        }
        return writeTime("skillList_lastModifyTime", lastModifyTime);
    });
}

bool GameCacheDatabase::loadSkills(std::vector<SkillsSubject::Item>& items, int& lastModifyTime) {
    if (!isOpen()) {
        return false;
    }
    // Ids are text and sort as text, so "10" comes before "2".
    Statement query(mDatabase, "SELECT id, name, description, is_active FROM skillList ORDER BY id");
    std::vector<SkillsSubject::Item> rows;
    const bool read = query.ok() && query.forEachRow([&] {
        // The braces fill the fields in their declared order, so the selected columns and the
        // fields of Item must stay in step.
        rows.push_back({query.text(0), query.text(1), query.text(2), query.integer(3) != 0});
    });
    // A table without rows is a success and gives an empty list; only a failed read ends here.
    if (!read || !readTime("skillList_lastModifyTime", lastModifyTime)) {
        return false;
    }
    items = std::move(rows);
    return true;
}

// News has no modification time to store. The date is the key, so two items with the same date
// make the save fail and the former news stay.
bool GameCacheDatabase::saveNews(const std::vector<NewsSubject::Item>& items) {
    if (!isOpen()) {
        return false;
    }
    return inTransaction(mDatabase, [&] {
        Statement insert(mDatabase,
                         "INSERT INTO newsList (date, title, content, type, has_received_award, "
                         "read_locally) VALUES (:date, :title, :content, :type, :has_received_award, "
                         ":read_locally)");
        if (!insert.ok() || !exec("DELETE FROM newsList")) {
            return false;
        }
        insert.parameters({":date", ":title", ":content", ":type", ":has_received_award", ":read_locally"});
        for (const auto& item : items) {
            if (!insert.runRow(item.date, item.title, item.content, item.type, item.hasReceivedAward ? 1 : 0,
                               item.isReadLocally ? 1 : 0)) {
                return false;
            }
        }
        return true;
    });
}

bool GameCacheDatabase::loadNews(std::vector<NewsSubject::Item>& items) {
    if (!isOpen()) {
        return false;
    }
    Statement query(mDatabase, "SELECT date, title, content, type, has_received_award, read_locally "
                               "FROM newsList ORDER BY date");
    std::vector<NewsSubject::Item> rows;
    const bool read = query.ok() && query.forEachRow([&] {
        // Column order and field order must agree here too; the two flags come back from the 0 or
        // 1 they were saved as.
        rows.push_back({query.text(0), query.text(1), query.text(2), query.text(3), query.integer(4) != 0,
                        query.integer(5) != 0});
    });
    if (!read) {
        return false;
    }
    items = std::move(rows);
    return true;
}

// My own entry shares the table with the list and is told apart by is_mine alone. The table has no
// key, so equal ranks, or my entry also standing in the list, cause no conflict.
bool GameCacheDatabase::saveRankList(const std::vector<RankListSubject::Item>& items,
                                     const RankListSubject::Item& mine) {
    if (!isOpen()) {
        return false;
    }
    return inTransaction(mDatabase, [&] {
        Statement insert(mDatabase,
                         "INSERT INTO rankList (rank, species, figure_json, pet_name, title_id, "
                         "title_name, pet_level, score, is_mine) VALUES (:rank, :species, :figure_json, "
                         ":pet_name, :title_id, :title_name, :pet_level, :score, :is_mine)");
        if (!insert.ok() || !exec("DELETE FROM rankList")) {
            return false;
        }
        insert.parameters({":rank", ":species", ":figure_json", ":pet_name", ":title_id", ":title_name",
                           ":pet_level", ":score", ":is_mine"});
        // One function writes both kinds of row, so the long column order is kept in a single
        // place.
        auto write = [&](const RankListSubject::Item& item, bool isMine) {
            return insert.runRow(item.rank, item.species, item.figureJson, item.petName, item.titleId,
                                 item.titleName, item.petLevel, item.score, isMine ? 1 : 0);
        };
        for (const auto& item : items) {
            if (!write(item, false)) {
                return false;
            }
        }
        // Written even when it holds only default values, so each successful save leaves exactly
        // one row of mine.
        return write(mine, true);
    });
}

bool GameCacheDatabase::loadRankList(std::vector<RankListSubject::Item>& items, RankListSubject::Item& mine) {
    if (!isOpen()) {
        return false;
    }
    // The list keeps the order it was saved in, which is rank order.
    Statement query(mDatabase,
                    "SELECT rank, species, figure_json, pet_name, title_id, title_name, pet_level, "
                    "score, is_mine FROM rankList ORDER BY rowid");
    std::vector<RankListSubject::Item> rows;
    // Keeps its default values when no row is marked as mine, as in a new file; the load still
    // succeeds and the caller's entry is reset to them.
    RankListSubject::Item myItem;
    const bool read = query.ok() && query.forEachRow([&] {
        RankListSubject::Item item;
        item.rank = query.integer(0);
        item.species = query.text(1);
        item.figureJson = query.text(2);
        item.petName = query.text(3);
        item.titleId = query.text(4);
        item.titleName = query.text(5);
        item.petLevel = query.integer(6);
        item.score = query.integer(7);
        // My row goes only to myItem, so the list returned has the same entries as the one saved.
        if (query.integer(8) != 0) {
            myItem = item;
        } else {
            rows.push_back(item);
        }
    });
    if (!read) {
        return false;
    }
    items = std::move(rows);
    mine = myItem;
    return true;
}

} // namespace game
