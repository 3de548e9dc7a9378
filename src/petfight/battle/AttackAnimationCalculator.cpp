#include "petfight/battle/AttackAnimationCalculator.h"

#include "petfight/battle/BattleResources.h"
#include "petfight/battle/GameIds.h"
#include "petfight/battle/PropItem.h"

#include <array>
#include <utility>

namespace game {

AttackAnimationCalculator::AttackAnimationCalculator() {
    resetForRoundBegin();
}

void AttackAnimationCalculator::resetForRoundBegin() {
    mConfirmedByServer = false;
    mIsMyPetAttacking = false;
    mHitPercentage = 0;
    mCurThrowTime = 1;
    for (PetData* pet : {&mMyPet, &mOpponentPet}) {
        pet->activeSkill.clear();
        pet->passiveSkill.clear();
        pet->prop.clear();
        pet->statuses.clear();
    }
}

void AttackAnimationCalculator::confirmedByServer(bool isMyPetAttacking) {
    mConfirmedByServer = true;
    mIsMyPetAttacking = isMyPetAttacking;
}

int AttackAnimationCalculator::getMaxThrowTime() const {
    const PetData& from = attacker();
    int throws = from.activeSkill == skill::DOUBLE_HIT ? 2 : 1;
    if (from.passiveSkill == skill::DOUBLE_HIT && isHit() && defender().passiveSkill != skill::DODGE) {
        ++throws;
    }
    if (!from.prop.empty()) {
        const PropItem item(from.prop);
        if (item.timeType == PropItem::TIME_TYPE_ADD_ATTACK_TIME) {
            throws += item.addAttackTimes;
        }
    }
    return throws;
}

std::string AttackAnimationCalculator::getShellPath() const {
    const std::array<std::pair<const char* const*, const char*>, 2> shells = {{
        {&skill::DIZZY, SHELL_TENNIS},
        {&skill::POISON, SHELL_FISH_BONE},
    }};
    const std::string& active = attacker().activeSkill;
    for (const auto& [skillId, picture] : shells) {
        if (active == *skillId) {
            return BattleResources::getShellPath(picture);
        }
    }
    return BattleResources::getShellPath(SHELL_APPLE);
}

float AttackAnimationCalculator::getShellScaleFactor() const {
    const std::string& prop = attacker().prop;
    if (prop.empty()) {
        return 1.0f;
    }
    const PropItem item(prop);
    return item.involveShell ? 1.0f + item.shellScaleFactor : 1.0f;
}

GamePet::Action AttackAnimationCalculator::getDefendPetHitAction() const {
    if (!isHit()) {
        return GamePet::JUMP;
    }
    if (defender().passiveSkill == skill::DODGE) {
        return GamePet::MISS;
    }
    const std::string& active = attacker().activeSkill;
    if (active == skill::DIZZY) {
        return GamePet::DIZZY;
    }
    if (active == skill::COQUETRY) {
        return GamePet::SHOCK;
    }
    return GamePet::HURT;
}

bool AttackAnimationCalculator::shouldDefendPetPlayPretendDeath() const {
    return isHit() && mConfirmedByServer && defender().passiveSkill == skill::PRETEND_DEATH;
}

bool AttackAnimationCalculator::shouldDefendPetPlayHitAnimation(std::vector<std::string>& armatureNames,
                                                                std::vector<std::string>& actionNames) const {
    if (!isHit() || defender().passiveSkill == skill::DODGE) {
        return false;
    }
    bool appended = false;
    if (defender().passiveSkill == skill::DEFEND) {
        armatureNames.push_back(armature::DEF_UP);
        actionNames.push_back(ACTION_EXECUTE);
        appended = true;
    }
    if (attacker().activeSkill == skill::RAGE && defender().prop != prop::SHIELD) {
        armatureNames.push_back(armature::BLEEDING);
        actionNames.push_back(ACTION_EXECUTE);
        appended = true;
    }
    return appended;
}

bool AttackAnimationCalculator::playRoundBegin(const PetData& pet, std::string& armatureName,
                                               std::string& actionName) {
    if (pet.passiveSkill != skill::GAMBLE_LAST_HIT) {
        return false;
    }
    armatureName = armature::ATK_UP;
    actionName = ACTION_EXECUTE;
    return true;
}

bool AttackAnimationCalculator::shouldMyPetPlayAnimation_roundBegin(std::string& armatureName,
                                                                    std::string& actionName) const {
    return playRoundBegin(mMyPet, armatureName, actionName);
}

bool AttackAnimationCalculator::shouldOpponentPetPlayAnimation_roundBegin(std::string& armatureName,
                                                                          std::string& actionName) const {
    return playRoundBegin(mOpponentPet, armatureName, actionName);
}

} // namespace game
