#pragma once

#include "common/Subject.h"
#include "petfight/data/ItemMap.h"

#include <string>
#include <vector>

namespace game {

// The skill catalogue, ordered by skill id.
class SkillsSubject : public Subject {
public:
    static constexpr const char* NAME = "SkillsSubject";

    struct Item {
        std::string id;
        std::string name;
        std::string description;
        bool isActive = false;
    };

    SkillsSubject() : Subject(NAME) {}

    void addItem(const Item& item);
    // A copy; an empty record when the id is not held.
    Item getItem(const std::string& id) const;
    std::vector<Item> getAllItem() const;
    void clearAllItem();

    // The cache database of GameManager; false (holder left as it was) when none is open or it fails.
    bool loadFromDB();
    bool saveToDB() const;

    int mLastModifyTime = 0;

private:
    ItemMap<Item> mItems;
};

} // namespace game
