#pragma once

#include "actors/FigureKey.h"
#include "common/Subject.h"

#include <string>
#include <vector>

namespace game {

// My pet as the server last described it. Writers set the members and call notify themselves.
class PetDataSubject : public Subject {
public:
    static constexpr const char* NAME = "PetDataSubject";
    static constexpr const char* DEFAULT_SKILL = "poison";
    // The pet always has this many skills; a list of another length is not taken.
    static constexpr size_t SKILL_COUNT = 2;

    struct Skill {
        std::string id;
        std::string name;
    };

    PetDataSubject();

    // Replaces the skill list when it holds exactly SKILL_COUNT skills; returns whether it did.
    bool replaceSkills(const std::vector<Skill>& skills);

    std::string mSpecies;
    int mLevel = 0;
    std::vector<FigureKey> mFigures;
    std::string mName;
    int mBaseAttack = 1;
    int mBaseDefend = 1;
    int mBaseBlood = 1;
    int mExtraAttack = 0;
    int mExtraDefend = 0;
    int mExtraBlood = 0;
    std::string mTitleId;
    std::string mTitleName;
    std::vector<Skill> mSkills;
};

} // namespace game
