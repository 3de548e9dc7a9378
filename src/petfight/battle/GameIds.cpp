#include "petfight/battle/GameIds.h"

#include <algorithm>
#include <array>

namespace game {

namespace prop {
const std::string ADD_BLOOD_BAND_AID = "add_blood_band_aid";
const std::string ADD_BLOOD_MEDICAL_KIT = "add_blood_medical_kit";
const std::string POWER_PILL = "power_pill";
const std::string DOUBLE_HIT = "double_hit";
const std::string SHIELD = "shield";
const std::string ENERGY = "energy";
const std::string RESET_SKILL = "reset_skill";
const std::string SHELL_AID_LINE = "aid_line";
const std::string BOMB = "bomb";
const std::string SHOTGUN = "shotgun";
} // namespace prop

namespace skill {
const std::string DODGE = "dodge";
const std::string DEFEND = "defend";
const std::string GAMBLE_LAST_HIT = "gamble_last_hit";
const std::string DOUBLE_HIT = "double_hit";
const std::string PRETEND_DEATH = "pretend_death";
const std::string DIZZY = "dizzy";
const std::string RAGE = "rage";
const std::string COQUETRY = "coquetry";
const std::string POISON = "poison";
const std::string ADD_BLOOD_COW = "add_blood_cow";
const std::string ADD_DEFEND_SKIN = "add_defend_skin";
const std::string ADD_ATTACK_STRONG = "add_attack_strong";

bool isActiveSkill(const std::string& skillId) {
    const std::array<const std::string*, 4> active = {&DIZZY, &RAGE, &COQUETRY, &POISON};
    return std::any_of(active.begin(), active.end(), [&](const std::string* id) { return *id == skillId; });
}
} // namespace skill

namespace status {
const std::string SHIELDED = "shielded";
const std::string POISONED = "poisoned";
const std::string BLEEDING = "bleeding";
const std::string FASCINATED = "fascinated";
const std::string DIZZY = "dizzy";
} // namespace status

namespace armature {
const std::string ATK_UP = "ATK_up";
const std::string DEF_UP = "DEF_up";
const std::string HP_UP = "HP_up";
const std::string BLEEDING = "bleeding";
const std::string COQUETRY = "coquetry";
const std::string DIZZY = "dizzy";
const std::string FASCINATED = "fascinated";
const std::string POISONED = "poisoned";
} // namespace armature

} // namespace game
