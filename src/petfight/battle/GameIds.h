#pragma once

#include <string>

// Fixed ids of props, skills, statuses and their armatures. They travel unchanged in the fight protocol
// and name the per-item resource folders. The prop and the skill "double_hit" share one text; where an id
// travels (a pet's props or its skills) says which it is.
namespace game {

namespace prop {
inline constexpr const char* ADD_BLOOD_BAND_AID = "add_blood_band_aid";
inline constexpr const char* ADD_BLOOD_MEDICAL_KIT = "add_blood_medical_kit";
inline constexpr const char* POWER_PILL = "power_pill";
inline constexpr const char* DOUBLE_HIT = "double_hit";
inline constexpr const char* SHIELD = "shield";
// Mall goods that never enter a fight.
inline constexpr const char* ENERGY = "energy";
inline constexpr const char* RESET_SKILL = "reset_skill";
inline constexpr const char* SHELL_AID_LINE = "aid_line";
inline constexpr const char* BOMB = "bomb";
inline constexpr const char* SHOTGUN = "shotgun";
} // namespace prop

namespace skill {
inline constexpr const char* DODGE = "dodge";
inline constexpr const char* DEFEND = "defend";
inline constexpr const char* GAMBLE_LAST_HIT = "gamble_last_hit";
inline constexpr const char* DOUBLE_HIT = "double_hit";
inline constexpr const char* PRETEND_DEATH = "pretend_death";
inline constexpr const char* DIZZY = "dizzy";
inline constexpr const char* RAGE = "rage";
inline constexpr const char* COQUETRY = "coquetry";
inline constexpr const char* POISON = "poison";
inline constexpr const char* ADD_BLOOD_COW = "add_blood_cow";
inline constexpr const char* ADD_DEFEND_SKIN = "add_defend_skin";
inline constexpr const char* ADD_ATTACK_STRONG = "add_attack_strong";

// Active skills are triggered by the player in a round ("dizzy", "rage", "coquetry", "poison"); every
// other id acts by itself.
bool isActiveSkill(const std::string& skillId);
} // namespace skill

namespace status {
inline constexpr const char* SHIELDED = "shielded";
inline constexpr const char* POISONED = "poisoned";
inline constexpr const char* BLEEDING = "bleeding";
inline constexpr const char* FASCINATED = "fascinated";
inline constexpr const char* DIZZY = "dizzy";
} // namespace status

namespace armature {
inline constexpr const char* ATK_UP = "ATK_up";
inline constexpr const char* DEF_UP = "DEF_up";
inline constexpr const char* HP_UP = "HP_up";
inline constexpr const char* BLEEDING = "bleeding";
inline constexpr const char* COQUETRY = "coquetry";
inline constexpr const char* DIZZY = "dizzy";
inline constexpr const char* FASCINATED = "fascinated";
inline constexpr const char* POISONED = "poisoned";
} // namespace armature

} // namespace game
