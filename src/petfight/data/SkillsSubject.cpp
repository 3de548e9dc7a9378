#include "petfight/data/SkillsSubject.h"

#include "petfight/data/GameCacheDatabase.h"
#include "petfight/data/GameManager.h"

namespace game {

void SkillsSubject::addItem(const Item& item) {
    mItems.put(item.id, item);
}

SkillsSubject::Item SkillsSubject::getItem(const std::string& id) const {
    return mItems.get(id);
}

std::vector<SkillsSubject::Item> SkillsSubject::getAllItem() const {
    return mItems.all();
}

void SkillsSubject::clearAllItem() {
    mItems.clear();
}

bool SkillsSubject::loadFromDB() {
    GameCacheDatabase* database = GameManager::getInstance()->getCacheDatabase();
    std::vector<Item> items;
    int lastModifyTime = 0;
    if (database == nullptr || !database->loadSkills(items, lastModifyTime)) {
        return false;
    }
    mItems.replaceAll(items, &Item::id);
    mLastModifyTime = lastModifyTime;
    return true;
}

bool SkillsSubject::saveToDB() const {
    GameCacheDatabase* database = GameManager::getInstance()->getCacheDatabase();
    return database != nullptr && database->saveSkills(getAllItem(), mLastModifyTime);
}

} // namespace game
