/*
 * Keeps the news records in memory by date and copies them as a whole from and to the cache
 * database.
 */
#include "petfight/data/NewsSubject.h"

#include "common/Date.h"
#include "petfight/data/GameCacheDatabase.h"
#include "petfight/data/GameManager.h"

namespace game {

void NewsSubject::addItem(const Item& item) {
    mItems.put(item.date, item);
}

NewsSubject::Item NewsSubject::getItem(const std::string& date) const {
    return mItems.get(date);
}

bool NewsSubject::modifyItem(const Item& item) {
    Item* held = mItems.find(item.date);
    if (held == nullptr) {
        return false;
    }
    *held = item;
    // Adding, loading and clearing leave this mark alone, and saving does not reset it; that is
    // left to setDirty.
    mIsDirty = true;
    return true;
}

std::vector<NewsSubject::Item> NewsSubject::getAllItem() const {
    return mItems.all();
}

std::string NewsSubject::getMaxDate() const {
    // Keys are sorted as text, which matches time order because the dates have a fixed width; the
    // last key is the newest.
    return mItems.empty() ? std::string(tivoro::Date::EMPTY_DATE) : mItems.entries().rbegin()->first;
}

bool NewsSubject::hasUnreadMessage() const {
    for (const auto& entry : mItems.entries()) {
        if (!entry.second.isReadLocally) {
            return true;
        }
    }
    return false;
}

void NewsSubject::clearAllItem() {
    mItems.clear();
}

bool NewsSubject::loadFromDB() {
    GameCacheDatabase* database = GameManager::getInstance()->getCacheDatabase();
    std::vector<Item> items;
    if (database == nullptr || !database->loadNews(items)) {
        return false;
    }
    // Reached only after a successful load, so a failure keeps the records already held.
    mItems.replaceAll(items, &Item::date);
    return true;
}

bool NewsSubject::saveToDB() const {
    GameCacheDatabase* database = GameManager::getInstance()->getCacheDatabase();
    return database != nullptr && database->saveNews(getAllItem());
}

} // namespace game
