/*
 * Matches a skill id by its text against four listed ids; an empty or unlisted id gives false.
 */
#include "petfight/battle/GameIds.h"

#include <algorithm>
#include <array>

namespace game {

namespace skill {
bool isActiveSkill(const std::string& skillId) {
    const std::array<const char*, 4> active = {DIZZY, RAGE, COQUETRY, POISON};
    return std::any_of(active.begin(), active.end(), [&](const char* id) { return skillId == id; });
}
} // namespace skill

} // namespace game
