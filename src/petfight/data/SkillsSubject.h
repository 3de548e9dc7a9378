#pragma once

#include "petfight/data/CatalogueSubject.h"

#include <string>
#include <vector>

namespace game {

// One skill of the catalogue (SkillsSubject::Item).
struct SkillItem {
    std::string id;
    std::string name;
    std::string description;
    bool isActive = false;
};

// The skill catalogue, ordered by skill id.
class SkillsSubject : public CatalogueSubject<SkillItem> {
public:
    static constexpr const char* NAME = "SkillsSubject";
    using Item = SkillItem;

    SkillsSubject() : CatalogueSubject(NAME) {}

protected:
    bool loadRecords(GameCacheDatabase& database, std::vector<Item>& items,
                     int& lastModifyTime) const override;
    bool saveRecords(GameCacheDatabase& database, const std::vector<Item>& items,
                     int lastModifyTime) const override;
};

} // namespace game
