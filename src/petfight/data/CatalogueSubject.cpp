/*
 * Looks the database up through GameManager, which the template's header then need not include.
 */
#include "petfight/data/CatalogueSubject.h"

#include "petfight/data/GameManager.h"

namespace game {

GameCacheDatabase* catalogueCacheDatabase() {
    return GameManager::getInstance()->getCacheDatabase();
}

} // namespace game
