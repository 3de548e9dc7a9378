#include "petfight/data/GameMallSubject.h"

#include "petfight/data/GameCacheDatabase.h"
#include "petfight/data/GameManager.h"

namespace game {

GameMallSubject::Item::PriceType GameMallSubject::Item::stringToPriceType(const std::string& text) {
    if (text == PRICE_CANDY) {
        return CANDY;
    }
    if (text == PRICE_DIAMOND) {
        return DIAMOND;
    }
    return NONE;
}

std::string GameMallSubject::Item::priceTypeToString(PriceType type) {
    switch (type) {
    case CANDY:
        return PRICE_CANDY;
    case DIAMOND:
        return PRICE_DIAMOND;
    default:
        return {};
    }
}

bool GameMallSubject::Item::isValid() const {
    return !id.empty() && priceType != NONE && price >= 0 && ownNum >= 0;
}

void GameMallSubject::addItem(const Item& item) {
    mItems.put(item.id, item);
}

GameMallSubject::Item GameMallSubject::getItem(const std::string& id) const {
    return mItems.get(id);
}

std::vector<GameMallSubject::Item> GameMallSubject::getAllItem() const {
    return mItems.all();
}

void GameMallSubject::setItemOwnNum(const std::string& id, int number) {
    if (Item* item = mItems.find(id)) {
        item->ownNum = number;
    }
}

void GameMallSubject::clearAllItem() {
    mItems.clear();
}

bool GameMallSubject::loadFromDB() {
    GameCacheDatabase* database = GameManager::getInstance()->getCacheDatabase();
    std::vector<Item> items;
    int lastModifyTime = 0;
    if (database == nullptr || !database->loadMall(items, lastModifyTime)) {
        return false;
    }
    mItems.replaceAll(items, &Item::id);
    mLastModifyTime = lastModifyTime;
    return true;
}

bool GameMallSubject::saveToDB() const {
    GameCacheDatabase* database = GameManager::getInstance()->getCacheDatabase();
    return database != nullptr && database->saveMall(getAllItem(), mLastModifyTime);
}

} // namespace game
