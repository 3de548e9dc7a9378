/*
 * Translates mall prices between text and enum, checks props, and connects the shared catalogue
 * logic to the mall's own load and save in the cache database.
 */
#include "petfight/data/GameMallSubject.h"

#include "petfight/data/GameCacheDatabase.h"

namespace game {

// The match is exact, so "Candy" gives NONE, and isValid then rejects the prop.
GameMallItem::PriceType GameMallItem::stringToPriceType(const std::string& text) {
    if (text == PRICE_CANDY) {
        return CANDY;
    }
    if (text == PRICE_DIAMOND) {
        return DIAMOND;
    }
    return NONE;
}

std::string GameMallItem::priceTypeToString(PriceType type) {
    switch (type) {
    case CANDY:
        return PRICE_CANDY;
    case DIAMOND:
        return PRICE_DIAMOND;
    default:
        return {};
    }
}

// A price of 0 passes, and being off sale does not matter here.
bool GameMallItem::isValid() const {
    return !id.empty() && priceType != NONE && price >= 0 && ownNum >= 0;
}

// Changes the held item in place without checking the number or notifying; the caller notifies
// after its last change.
void GameMallSubject::setItemOwnNum(const std::string& id, int number) {
    if (Item* item = mItems.find(id)) {
        item->ownNum = number;
    }
}

bool GameMallSubject::loadRecords(GameCacheDatabase& database, std::vector<Item>& items,
                                  int& lastModifyTime) const {
    return database.loadMall(items, lastModifyTime);
}

bool GameMallSubject::saveRecords(GameCacheDatabase& database, const std::vector<Item>& items,
                                  int lastModifyTime) const {
    return database.saveMall(items, lastModifyTime);
}

} // namespace game
