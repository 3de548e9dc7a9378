// Cache writes: GameCacheDatabase saving the mall and the ranking against the same transaction written
// with SQLite's own calls: one prepared insert, parameters bound by position without copies, a step and a
// reset per row. Both write real files of the same schema in a temporary folder.
#include "MemoryDir.h"
#include "petfight/data/GameCacheDatabase.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace {

using game::GameCacheDatabase;
using game::GameMallSubject;
using game::RankListSubject;

// The row count also feeds SetItemsProcessed, so both mall benchmarks report their rates for the
// same amount of work.
constexpr int MALL_ITEMS = 500;
constexpr int RANK_ITEMS = 200;
constexpr int MODIFY_TIME = 1234;

// Builds the rows from the index alone, so every run and both mall benchmarks write identical
// data.
std::vector<GameMallSubject::Item> mallItems() {
    std::vector<GameMallSubject::Item> items;
    for (int i = 0; i < MALL_ITEMS; ++i) {
        // The moduli vary the columns independently: item 15 costs 25, is priced in DIAMOND (odd),
        // is on sale (15 % 3 == 0), has the state "new" (15 % 5 == 0) and an ownNum of 1 (15 % 7).
        items.push_back({"prop_" + std::to_string(i), "Shell of the deep sea no. " + std::to_string(i),
                         "Hits hard and bounces off walls twice before it breaks; stacks up to nine. Item " +
                             std::to_string(i),
                         10 + i, i % 2 == 0 ? GameMallSubject::Item::CANDY : GameMallSubject::Item::DIAMOND,
                         i % 3 == 0, i % 5 == 0 ? "new" : "", i % 7});
    }
    return items;
}

// Like mallItems(), depends on nothing but the index. Scores fall as ranks rise, so the rows are
// already in ranking order: index 31 gives rank 32, a dog, title_4, level 1 and score 4969.
std::vector<RankListSubject::Item> rankItems() {
    std::vector<RankListSubject::Item> items;
    for (int i = 0; i < RANK_ITEMS; ++i) {
        RankListSubject::Item item;
        item.rank = i + 1;
        item.species = i % 2 == 0 ? "cat" : "dog";
        // The index is spliced between two raw string pieces as the hat's id, so every row has a
        // different JSON text; index 7 yields "id":"7" in the first element.
        item.figureJson =
            R"([{"species":"cat","type":"hat","id":")" + std::to_string(i) +
            R"("},{"species":"cat","type":"cloth","id":"12"},{"species":"cat","type":"shoe","id":"3"}])";
        item.petName = "Bobo the " + std::to_string(i) + "th";
        item.titleId = "title_" + std::to_string(i % 9);
        item.titleName = "Champion of the sea";
        item.petLevel = i % 30;
        item.score = 5000 - i;
        items.push_back(item);
    }
    return items;
}

// A cache file made by GameCacheDatabase (so the schema is the same), opened again with SQLite alone.
class RawCache {
public:
    explicit RawCache(const std::string& path) {
        // The temporary is destroyed at the end of this statement, before the raw connection to
        // the same path is opened.
        GameCacheDatabase{}.open(path);
        sqlite3_open(path.c_str(), &mDatabase);
        // This setting belongs to the connection and is not stored in the file, so it has to be
        // given after each open. With it SQLite does not wait for the disk to sync.
        sqlite3_exec(mDatabase, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
    }
    // sqlite3_close refuses to close while prepared statements remain, which is why each method
    // below finalizes its own.
    ~RawCache() { sqlite3_close(mDatabase); }
    // The connection has one owner; a copy would close the same handle a second time.
    RawCache(const RawCache&) = delete;
    RawCache& operator=(const RawCache&) = delete;

    // Replaces a table's rows inside one transaction: binds each row's values by position and steps.
    template <typename Row, typename Bind>
    void replaceRows(const char* table, const char* insertSql, const std::vector<Row>& rows,
                     const Bind& bind) {
        // The transaction stays open when this method returns. The caller may add writeTime() to
        // it and must then call commit(), since SQLite does not nest BEGIN.
        sqlite3_exec(mDatabase, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(mDatabase, insertSql, -1, &insert, nullptr);
        // Table names cannot be bound as parameters, so the name is joined into the text; callers
        // pass literals.
        sqlite3_exec(mDatabase, (std::string("DELETE FROM ") + table).c_str(), nullptr, nullptr, nullptr);
        for (const Row& row : rows) {
            // A statement that has been stepped must be reset before it takes new values. Reset
            // keeps the old bindings, so bind has to set every parameter for each row.
            bind(insert, row);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
    }
    // Leaves exactly one row in the table. Called between replaceRows() and commit(), it becomes
    // part of the same transaction as the rows.
    void writeTime(const char* table, int time) {
        sqlite3_exec(mDatabase, (std::string("DELETE FROM ") + table).c_str(), nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(mDatabase, (std::string("INSERT INTO ") + table + " (time) VALUES (?)").c_str(),
                           -1, &insert, nullptr);
        sqlite3_bind_int(insert, 1, time);
        sqlite3_step(insert);
        sqlite3_finalize(insert);
    }
    void commit() { sqlite3_exec(mDatabase, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3* mDatabase = nullptr;
};

// SQLITE_STATIC makes SQLite keep the pointer instead of copying, so the text must stay alive and
// unchanged until the parameter is bound again or the statement is finalized. The rows passed to
// replaceRows() outlive both. Indexes start at 1.
void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// The positions must follow the column list of the INSERT in RawInsertMall; changing one without
// the other puts values in the wrong columns.
void bindMall(sqlite3_stmt* insert, const GameMallSubject::Item& item) {
    bindText(insert, 1, item.id);
    bindText(insert, 2, item.name);
    bindText(insert, 3, item.description);
    sqlite3_bind_int(insert, 4, item.price);
    sqlite3_bind_int(insert, 5, static_cast<int>(item.priceType));
    sqlite3_bind_int(insert, 6, item.isOnSale ? 1 : 0);
    bindText(insert, 7, item.saleState);
    sqlite3_bind_int(insert, 8, item.ownNum);
}

void CacheSaveMall(benchmark::State& state) {
    // Declared before the database so that it is destroyed after it.
    const stagetest::TempDir dir = benchfiles::memoryDir();
    GameCacheDatabase cache;
    cache.open(dir.file("cache.db"));
    const auto items = mallItems();
    // Opening the file and building the items stay outside the loop, so only the save is timed.
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.saveMall(items, MODIFY_TIME));
    }
    state.SetItemsProcessed(state.iterations() * MALL_ITEMS);
}

void RawInsertMall(benchmark::State& state) {
    const stagetest::TempDir dir = benchfiles::memoryDir();
    RawCache cache(dir.file("cache.db"));
    const auto items = mallItems();
    for (auto _ : state) {
        cache.replaceRows(
            "propList",
            "INSERT INTO propList (id, name, description, price, price_type, on_sale, sale_state, "
            "own_num) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            items, bindMall);
        // Must come before commit(), so that the rows and their time are written together, once
        // per iteration.
        cache.writeTime("propList_lastModifyTime", MODIFY_TIME);
        cache.commit();
    }
    state.SetItemsProcessed(state.iterations() * MALL_ITEMS);
}

// Ownership is not a field of the item, so it arrives as a separate argument and fills the ninth
// parameter.
void bindRank(sqlite3_stmt* insert, const RankListSubject::Item& item, bool isMine) {
    sqlite3_bind_int(insert, 1, item.rank);
    bindText(insert, 2, item.species);
    bindText(insert, 3, item.figureJson);
    bindText(insert, 4, item.petName);
    bindText(insert, 5, item.titleId);
    bindText(insert, 6, item.titleName);
    sqlite3_bind_int(insert, 7, item.petLevel);
    sqlite3_bind_int(insert, 8, item.score);
    sqlite3_bind_int(insert, 9, isMine ? 1 : 0);
}

void CacheSaveRankList(benchmark::State& state) {
    const stagetest::TempDir dir = benchfiles::memoryDir();
    GameCacheDatabase cache;
    cache.open(dir.file("cache.db"));
    const auto items = rankItems();
    // The player's own row repeats the last listed one, rank 200.
    const RankListSubject::Item mine = items.back();
    for (auto _ : state) {
        benchmark::DoNotOptimize(cache.saveRankList(items, mine));
    }
    // The list plus the player's own row: 201 rows per iteration.
    state.SetItemsProcessed(state.iterations() * (RANK_ITEMS + 1));
}

void RawInsertRankList(benchmark::State& state) {
    const stagetest::TempDir dir = benchfiles::memoryDir();
    RawCache cache(dir.file("cache.db"));
    std::vector<RankListSubject::Item> rows = rankItems();
    // Taken before the push, this is the index of the row about to be added: 200 for 200 listed
    // rows.
    const size_t mine = rows.size();
    rows.push_back(rows.back());
    for (auto _ : state) {
        cache.replaceRows("rankList",
                          "INSERT INTO rankList (rank, species, figure_json, pet_name, title_id, title_name, "
                          "pet_level, score, is_mine) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                          rows, [&](sqlite3_stmt* insert, const RankListSubject::Item& item) {
                              // The last two rows hold equal values, so only the address tells the
                              // player's row apart. This works because replaceRows() passes
                              // references into this very vector; handing over copies would leave
                              // is_mine at 0 everywhere.
                              bindRank(insert, item, &item == &rows[mine]);
                          });
        cache.commit();
    }
    state.SetItemsProcessed(state.iterations() * (RANK_ITEMS + 1));
}

} // namespace

BENCHMARK(CacheSaveMall)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawInsertMall)->Unit(benchmark::kMicrosecond);
BENCHMARK(CacheSaveRankList)->Unit(benchmark::kMicrosecond);
BENCHMARK(RawInsertRankList)->Unit(benchmark::kMicrosecond);
