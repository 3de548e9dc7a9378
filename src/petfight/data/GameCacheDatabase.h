#pragma once

#include "petfight/data/GameMallSubject.h"
#include "petfight/data/NewsSubject.h"
#include "petfight/data/RankListSubject.h"
#include "petfight/data/SkillsSubject.h"

#include <string>
#include <vector>

struct sqlite3;

namespace game {

// The local cache of the server's catalogues, news and ranking: one SQLite file per account and sex.
// Server texts only ever reach SQL as bound parameters. Each save is one transaction; a failure is
// logged and leaves the stored rows as they were.
class GameCacheDatabase {
public:
    // Raised when the tables change shape: a file of another version is emptied and rebuilt.
    static constexpr int DB_VERSION = 1;
    static constexpr const char* FOLDER = "petfight/cache/";
    // Accounts up to this length are written out in hex in the file name; longer ones are hashed.
    static constexpr size_t MAX_HEX_ACCOUNT_BYTES = 64;
    static constexpr const char* LOG_ERROR = "\n[GameCacheDatabase] %s: %s";
    static constexpr const char* LOG_KEPT = "\n[GameCacheDatabase] cannot open %s, the file is kept: %s";
    // How long a statement waits for another connection's lock before it fails. The cache is used on
    // the engine's thread, so the wait stays short.
    static constexpr int DEFAULT_BUSY_TIMEOUT_MILLIS = 1000;
    // The one row of the integrity check of a sound file.
    static constexpr const char* QUICK_CHECK_OK = "ok";

    GameCacheDatabase() = default;
    ~GameCacheDatabase();
    GameCacheDatabase(const GameCacheDatabase&) = delete;
    GameCacheDatabase& operator=(const GameCacheDatabase&) = delete;

    // The file for an account under a folder (ending with "/"): the account is written as hex (or
    // hashed when long), so no account text can name another path.
    static std::string fileNameFor(const std::string& folder, const std::string& account,
                                   const std::string& sex);

    // The busy time-out of the files opened from now on; main thread only.
    static void setBusyTimeoutMillis(int millis);
    static int getBusyTimeoutMillis();

    // Opens (creating when needed) the file. Only a file that is not a database or fails the integrity
    // check is replaced by an empty cache; on any other error (another connection's lock outlasting the
    // busy time-out included) the open fails, logged, and the file is kept as it is.
    bool open(const std::string& path);
    void close();
    bool isOpen() const { return mDatabase != nullptr; }

    bool saveMall(const std::vector<GameMallSubject::Item>& items, int lastModifyTime);
    bool loadMall(std::vector<GameMallSubject::Item>& items, int& lastModifyTime);
    bool saveSkills(const std::vector<SkillsSubject::Item>& items, int lastModifyTime);
    bool loadSkills(std::vector<SkillsSubject::Item>& items, int& lastModifyTime);
    bool saveNews(const std::vector<NewsSubject::Item>& items);
    bool loadNews(std::vector<NewsSubject::Item>& items);
    bool saveRankList(const std::vector<RankListSubject::Item>& items, const RankListSubject::Item& mine);
    bool loadRankList(std::vector<RankListSubject::Item>& items, RankListSubject::Item& mine);

private:
    // These answer SQLITE_OK or the code of the first failure.
    int openFile(const std::string& path);
    int checkIntegrity();
    int prepareSchema();
    int execute(const char* sql);
    bool exec(const char* sql);
    bool readTime(const char* table, int& time);
    bool writeTime(const char* table, int time);

    sqlite3* mDatabase = nullptr;
};

} // namespace game
