#pragma once

#include <string>

// Fixed ids of props, skills, statuses and their armatures. They travel unchanged in the fight protocol
// and name the per-item resource folders. The prop and the skill "double_hit" share one text; where an id
// travels (a pet's props or its skills) says which it is.
namespace game {

namespace prop {
extern const std::string ADD_BLOOD_BAND_AID;
extern const std::string ADD_BLOOD_MEDICAL_KIT;
extern const std::string POWER_PILL;
extern const std::string DOUBLE_HIT;
extern const std::string SHIELD;
// Mall goods that never enter a fight.
extern const std::string ENERGY;
extern const std::string RESET_SKILL;
extern const std::string SHELL_AID_LINE;
extern const std::string BOMB;
extern const std::string SHOTGUN;
} // namespace prop

namespace skill {
extern const std::string DODGE;
extern const std::string DEFEND;
extern const std::string GAMBLE_LAST_HIT;
extern const std::string DOUBLE_HIT;
extern const std::string PRETEND_DEATH;
extern const std::string DIZZY;
extern const std::string RAGE;
extern const std::string COQUETRY;
extern const std::string POISON;
extern const std::string ADD_BLOOD_COW;
extern const std::string ADD_DEFEND_SKIN;
extern const std::string ADD_ATTACK_STRONG;

// Active skills are triggered by the player in a round ("dizzy", "rage", "coquetry", "poison"); every
// other id acts by itself.
bool isActiveSkill(const std::string& skillId);
} // namespace skill

namespace status {
extern const std::string SHIELDED;
extern const std::string POISONED;
extern const std::string BLEEDING;
extern const std::string FASCINATED;
extern const std::string DIZZY;
} // namespace status

namespace armature {
extern const std::string ATK_UP;
extern const std::string DEF_UP;
extern const std::string HP_UP;
extern const std::string BLEEDING;
extern const std::string COQUETRY;
extern const std::string DIZZY;
extern const std::string FASCINATED;
extern const std::string POISONED;
} // namespace armature

} // namespace game
