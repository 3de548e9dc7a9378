/*
 * Forwards the skill catalogue's load and save to the skill calls of the database it is given,
 * passing the items together with their last modify time.
 */
#include "petfight/data/SkillsSubject.h"

#include "petfight/data/GameCacheDatabase.h"

namespace game {

bool SkillsSubject::loadRecords(GameCacheDatabase& database, std::vector<Item>& items,
                                int& lastModifyTime) const {
    return database.loadSkills(items, lastModifyTime);
}

bool SkillsSubject::saveRecords(GameCacheDatabase& database, const std::vector<Item>& items,
                                int lastModifyTime) const {
    return database.saveSkills(items, lastModifyTime);
}

} // namespace game
