/*
 * Starts with SKILL_COUNT default skills and accepts only lists of that length, so mSkills keeps
 * its size here.
 */
#include "petfight/data/PetDataSubject.h"

namespace game {

PetDataSubject::PetDataSubject() : Subject(NAME), mSkills(SKILL_COUNT, Skill{DEFAULT_SKILL, DEFAULT_SKILL}) {}

bool PetDataSubject::replaceSkills(const std::vector<Skill>& skills) {
    if (skills.size() != SKILL_COUNT) {
        return false;
    }
    mSkills = skills;
    return true;
}

} // namespace game
