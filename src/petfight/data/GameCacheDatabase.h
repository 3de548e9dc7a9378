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

    GameCacheDatabase() = default;
    ~GameCacheDatabase();
    GameCacheDatabase(const GameCacheDatabase&) = delete;
    GameCacheDatabase& operator=(const GameCacheDatabase&) = delete;

    // The file for an account under a folder (ending with "/"): the account is written as hex (or
    // hashed when long), so no account text can name another path.
    static std::string fileNameFor(const std::string& folder, const std::string& account, const std::string& sex);

    // Opens (creating when needed) the file; a file that cannot be read as a cache is replaced.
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
    bool openFile(const std::string& path);
    bool prepareSchema();
    bool exec(const char* sql);
    bool readTime(const char* table, int& time);
    bool writeTime(const char* table, int time);

    sqlite3* mDatabase = nullptr;
};

} // namespace game
