#pragma once

#include "petfight/battle/GamePet.h"

#include <string>
#include <vector>

namespace game {

// What each pet used in one round and whether the attack hit, and the presentation that follows from it:
// how many shells fly, what they look like, how the defender reacts and which extra armatures play.
class AttackAnimationCalculator {
public:
    struct PetData {
        // The active skill used in this attack, "" if none.
        std::string activeSkill;
        // The passive skill that fired.
        std::string passiveSkill;
        // The prop used.
        std::string prop;
        std::vector<std::string> statuses;
    };

    AttackAnimationCalculator();

    // Both flags false, hit percentage 0, first throw, every skill, prop and status cleared.
    void resetForRoundBegin();
    void confirmedByServer(bool isMyPetAttacking);
    // Who throws, known before the server confirms the throw.
    void setIsMyPetAttacking(bool isMyPetAttacking) { mIsMyPetAttacking = isMyPetAttacking; }

    PetData& getMyPet() { return mMyPet; }
    PetData& getOpponentPet() { return mOpponentPet; }
    // The attack's percentage summed over its shells; above 0 means it hit.
    void setHitPercentage(int hitPercentage) { mHitPercentage = hitPercentage; }
    int getHitPercentage() const { return mHitPercentage; }
    bool isConfirmedByServer() const { return mConfirmedByServer; }
    bool isMyPetAttacking() const { return mIsMyPetAttacking; }

    // 1-based number of the shell being thrown.
    int getCurThrowTime() const { return mCurThrowTime; }
    void finishOneThrow() { ++mCurThrowTime; }
    bool isAllThrowFinish() const { return mCurThrowTime > getMaxThrowTime(); }
    // One throw, two with the active double hit; one more for a passive double hit that hit a pet not
    // dodging; plus the extra throws of the attacker's prop.
    int getMaxThrowTime() const;

    // The shell picture chosen by the attacker's active skill.
    std::string getShellPath() const;
    // 1, or 1 plus the attacker's prop's shell factor when that prop changes the shell.
    float getShellScaleFactor() const;
    GamePet::Action getDefendPetHitAction() const;
    bool shouldDefendPetPlayPretendDeath() const;
    // Appends the armatures (and their actions) the hit defender plays; true when it appended any.
    bool shouldDefendPetPlayHitAnimation(std::vector<std::string>& armatureNames,
                                         std::vector<std::string>& actionNames) const;
    bool shouldMyPetPlayAnimation_roundBegin(std::string& armatureName, std::string& actionName) const;
    bool shouldOpponentPetPlayAnimation_roundBegin(std::string& armatureName, std::string& actionName) const;

    static constexpr const char* SHELL_TENNIS = "tennis.png";
    static constexpr const char* SHELL_FISH_BONE = "fish_bone.png";
    static constexpr const char* SHELL_APPLE = "apple.png";
    static constexpr const char* ACTION_EXECUTE = "execute";

private:
    const PetData& attacker() const { return mIsMyPetAttacking ? mMyPet : mOpponentPet; }
    const PetData& defender() const { return mIsMyPetAttacking ? mOpponentPet : mMyPet; }
    bool isHit() const { return mHitPercentage > 0; }
    static bool playRoundBegin(const PetData& pet, std::string& armatureName, std::string& actionName);

    PetData mMyPet;
    PetData mOpponentPet;
    int mCurThrowTime = 1;
    bool mConfirmedByServer = false;
    bool mIsMyPetAttacking = false;
    int mHitPercentage = 0;
};

} // namespace game
