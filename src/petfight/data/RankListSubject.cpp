/*
 * Keeps the ranking in a vector where rank r sits at index r - 1, and loads and saves it through
 * the cache database together with the player's own entry. Adding appends at the end and never
 * looks at the item's own rank field, so entries must arrive in rank order for lookups by rank to
 * find them.
 */
#include "petfight/data/RankListSubject.h"

#include "petfight/data/GameCacheDatabase.h"
#include "petfight/data/GameManager.h"

namespace game {

RankListSubject::RankListSubject() : Subject(NAME) {
    mItems.reserve(RESERVED_ITEMS);
}

RankListSubject::Item RankListSubject::getItem(int rank) const {
    // The test for ranks below 1 comes before the cast, which would turn a negative rank into a
    // huge size. With three items, rank 3 reads index 2 and rank 4 is refused.
    if (rank < 1 || static_cast<size_t>(rank) > mItems.size()) {
        return Item();
    }
    return mItems[static_cast<size_t>(rank) - 1];
}

void RankListSubject::updateItem(int rank, const Item& item) {
    if (rank < 1 || static_cast<size_t>(rank) > mItems.size()) {
        return;
    }
    mItems[static_cast<size_t>(rank) - 1] = item;
}

void RankListSubject::addItem(const Item& item) {
    mItems.push_back(item);
}

void RankListSubject::setAllItem(const std::vector<Item>& items) {
    mItems = items;
}

void RankListSubject::clearAllItem() {
    mItems.clear();
}

bool RankListSubject::loadFromDB() {
    GameCacheDatabase* database = GameManager::getInstance()->getCacheDatabase();
    // The database fills locals, so a failed read cannot leave a half-changed list behind.
    std::vector<Item> items;
    Item mine;
    if (database == nullptr || !database->loadRankList(items, mine)) {
        return false;
    }
    mItems = std::move(items);
    mMyItem = mine;
    return true;
}

bool RankListSubject::saveToDB() const {
    GameCacheDatabase* database = GameManager::getInstance()->getCacheDatabase();
    return database != nullptr && database->saveRankList(mItems, mMyItem);
}

} // namespace game
