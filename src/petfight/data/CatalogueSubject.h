#pragma once

#include "common/Subject.h"
#include "petfight/data/ItemMap.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

class GameCacheDatabase;

// The cache database of GameManager; null when none is open.
GameCacheDatabase* catalogueCacheDatabase();

// A catalogue kept by the client: records with a text `id`, held and listed in id order, the time of the
// catalogue's last change, and a copy in the cache database. A catalogue names itself and says which of
// the database's calls store it.
template <typename Item> class CatalogueSubject : public Subject {
public:
    void addItem(const Item& item) { mItems.put(item.id, item); }
    // A copy; an empty record when the id is not held.
    Item getItem(const std::string& id) const { return mItems.get(id); }
    std::vector<Item> getAllItem() const { return mItems.all(); }
    void clearAllItem() { mItems.clear(); }

    // The cache database of GameManager; false (holder left as it was) when none is open or it fails.
    bool loadFromDB() {
        GameCacheDatabase* database = catalogueCacheDatabase();
        std::vector<Item> items;
        int lastModifyTime = 0;
        if (database == nullptr || !loadRecords(*database, items, lastModifyTime)) {
            return false;
        }
        mItems.replaceAll(items, &Item::id);
        mLastModifyTime = lastModifyTime;
        return true;
    }
    bool saveToDB() const {
        GameCacheDatabase* database = catalogueCacheDatabase();
        return database != nullptr && saveRecords(*database, getAllItem(), mLastModifyTime);
    }

    int mLastModifyTime = 0;

protected:
    explicit CatalogueSubject(std::string name) : Subject(std::move(name)) {}

    virtual bool loadRecords(GameCacheDatabase& database, std::vector<Item>& items,
                             int& lastModifyTime) const = 0;
    virtual bool saveRecords(GameCacheDatabase& database, const std::vector<Item>& items,
                             int lastModifyTime) const = 0;

    ItemMap<Item> mItems;
};

} // namespace game
