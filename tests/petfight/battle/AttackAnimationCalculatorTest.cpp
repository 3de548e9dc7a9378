/*
 * Checks how one attack is turned into what the player sees: how many throws, which shell in what
 * size, how the defender reacts and what plays when a round begins. The table tests describe an
 * attack as a Round, by attacker and defender, and set() spreads it over my pet and the
 * opponent's, which lets the same row be played from either side. A row names just what matters to
 * it; the rest keeps the defaults of Round. Props are looked up by id in small JSON files, which
 * the fixture writes before a test runs.
 */
#include "BattleAssetRoot.h"

#include "petfight/battle/AttackAnimationCalculator.h"
#include "petfight/battle/GameIds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::AttackAnimationCalculator;
using game::GamePet;
namespace skill = game::skill;

const std::string TWO_MORE_THROWS = "two_more_throws";
const std::string BIG_SHELL = "big_shell";
// A valid prop that neither adds throws nor touches the shell; it shows that carrying some prop is
// not enough to change either.
const std::string PLAIN_PROP = "plain_prop";

// One round seen from the attacker's and the defender's side.
struct Round {
    // The defaults are what a row means by leaving a field out: no skill, no prop, a miss, and a
    // round the server has confirmed.
    std::string attackerActive = {};
    std::string attackerPassive = {};
    std::string attackerProp = {};
    std::string defenderPassive = {};
    std::string defenderProp = {};
    // 0 stands for a miss; the rows that hit use values from 50 to 100.
    int hitPercentage = 0;
    bool confirmed = true;
};

class AttackAnimationCalculatorTest : public battletest::BattleAssetRoot {
protected:
    // Written in the constructor, so the files are there before a test asks for a prop. Numbers
    // and flags stand in them as texts, "2" and not 2.
    AttackAnimationCalculatorTest() {
        writeProp(TWO_MORE_THROWS, R"({"TIME_TYPE":"add_attack_time","ADD_HOW_MANY_ATTACK_TIME":"2"})");
        writeProp(
            BIG_SHELL,
            R"({"TIME_TYPE":"instant","INVOLVE_SHELL":"true","SHELL_STRUCT":{"ADD_SCALE_FACTOR":"0.5"}})");
        writeProp(PLAIN_PROP, R"({"TIME_TYPE":"instant","INVOLVE_BLOOD":"true"})");
    }

    // Fills the calculator with the round, the attacker being my pet or the opponent's.
    void set(const Round& round, bool myPetAttacks = true) {
        // The rows of a table share one calculator, so a skill or prop left from the row before
        // would otherwise count in this one.
        mCalculator.resetForRoundBegin();
        AttackAnimationCalculator::PetData& attacker =
            myPetAttacks ? mCalculator.getMyPet() : mCalculator.getOpponentPet();
        AttackAnimationCalculator::PetData& defender =
            myPetAttacks ? mCalculator.getOpponentPet() : mCalculator.getMyPet();
        attacker.activeSkill = round.attackerActive;
        attacker.passiveSkill = round.attackerPassive;
        attacker.prop = round.attackerProp;
        defender.passiveSkill = round.defenderPassive;
        defender.prop = round.defenderProp;
        mCalculator.setHitPercentage(round.hitPercentage);
        // The attacking side reaches the calculator along with the confirmation. An unconfirmed
        // round therefore keeps what the reset left, with my pet not attacking.
        if (round.confirmed) {
            mCalculator.confirmedByServer(myPetAttacks);
        }
    }

    AttackAnimationCalculator mCalculator;
};

// An attack starts from one throw. An active double hit adds one, a passive one adds one if the
// attack hit and was not dodged, and a prop of the add_attack_time kind adds its own number.
TEST_F(AttackAnimationCalculatorTest, ThrowsPerAttack) {
    struct Case {
        const char* id;
        Round round;
        int throws;
    };
    // The row "all three" adds up to 1 + 1 + 1 + 2 = 5. With the active skill and the prop alone
    // it is 1 + 1 + 2 = 4. A double hit on the defender's side adds nothing, and a prop whose file
    // is missing counts as no prop.
    const Case cases[] = {
        {"plain", {}, 1},
        {"active double hit", {.attackerActive = skill::DOUBLE_HIT}, 2},
        {"active double hit and prop",
         {.attackerActive = skill::DOUBLE_HIT, .attackerProp = TWO_MORE_THROWS},
         4},
        {"passive double hit that hit", {.attackerPassive = skill::DOUBLE_HIT, .hitPercentage = 60}, 2},
        {"passive double hit missed", {.attackerPassive = skill::DOUBLE_HIT}, 1},
        {"passive double hit on dodge",
         {.attackerPassive = skill::DOUBLE_HIT, .defenderPassive = skill::DODGE, .hitPercentage = 60},
         1},
        {"all three",
         {.attackerActive = skill::DOUBLE_HIT,
          .attackerPassive = skill::DOUBLE_HIT,
          .attackerProp = TWO_MORE_THROWS,
          .hitPercentage = 100},
         5},
        {"prop of another kind", {.attackerProp = PLAIN_PROP}, 1},
        {"prop without a file", {.attackerProp = "no_such_prop"}, 1},
        {"defender's double hit", {.defenderPassive = skill::DOUBLE_HIT, .hitPercentage = 60}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        set(c.round);
        EXPECT_EQ(mCalculator.getMaxThrowTime(), c.throws);
        set(c.round, false);
        // The same row with the sides swapped must give the same number, so neither pet is
        // favoured.
        EXPECT_EQ(mCalculator.getMaxThrowTime(), c.throws);
    }
}

TEST_F(AttackAnimationCalculatorTest, ThrowsAreCountedUntilAllAreDone) {
    set({.attackerActive = skill::DOUBLE_HIT});
    // The current throw counts from 1. With two throws it goes from 1 to 2 after the first finish,
    // and the second finish ends the attack.
    EXPECT_EQ(mCalculator.getCurThrowTime(), 1);
    EXPECT_FALSE(mCalculator.isAllThrowFinish());
    mCalculator.finishOneThrow();
    EXPECT_EQ(mCalculator.getCurThrowTime(), 2);
    EXPECT_FALSE(mCalculator.isAllThrowFinish());
    mCalculator.finishOneThrow();
    EXPECT_TRUE(mCalculator.isAllThrowFinish());

    // The next round must start from nothing: the throw count, the confirmation, the attacking
    // side, the hit and both pets' skills and props all go back.
    mCalculator.resetForRoundBegin();
    EXPECT_EQ(mCalculator.getCurThrowTime(), 1);
    EXPECT_FALSE(mCalculator.isConfirmedByServer());
    EXPECT_FALSE(mCalculator.isMyPetAttacking());
    EXPECT_EQ(mCalculator.getHitPercentage(), 0);
    EXPECT_TRUE(mCalculator.getMyPet().activeSkill.empty());
    EXPECT_TRUE(mCalculator.getOpponentPet().prop.empty());
}

// The picture follows the attacker's active skill and the size follows the attacker's prop; the
// same things on the defender's side change neither.
TEST_F(AttackAnimationCalculatorTest, ShellPictureAndSize) {
    struct Case {
        const char* id;
        Round round;
        const char* picture;
        float scale;
    };
    // Rage has no picture of its own and shares the apple with an attack without a skill. The big
    // shell adds its 0.5 to the normal 1.0, which makes 1.5; a prop without a shell part, or
    // without a file, leaves 1.0.
    const Case cases[] = {
        {"dizzy", {.attackerActive = skill::DIZZY}, "petfight/accessory/shell/tennis.png", 1.0f},
        {"poison", {.attackerActive = skill::POISON}, "petfight/accessory/shell/fish_bone.png", 1.0f},
        {"rage", {.attackerActive = skill::RAGE}, "petfight/accessory/shell/apple.png", 1.0f},
        {"none", {}, "petfight/accessory/shell/apple.png", 1.0f},
        {"defender's poison", {.defenderPassive = skill::POISON}, "petfight/accessory/shell/apple.png", 1.0f},
        {"big shell", {.attackerProp = BIG_SHELL}, "petfight/accessory/shell/apple.png", 1.5f},
        {"defender's big shell", {.defenderProp = BIG_SHELL}, "petfight/accessory/shell/apple.png", 1.0f},
        {"prop not for shells", {.attackerProp = PLAIN_PROP}, "petfight/accessory/shell/apple.png", 1.0f},
        {"prop without a file", {.attackerProp = "no_such_prop"}, "petfight/accessory/shell/apple.png", 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (bool mine : {true, false}) {
            set(c.round, mine);
            EXPECT_EQ(mCalculator.getShellPath(), c.picture);
            EXPECT_FLOAT_EQ(mCalculator.getShellScaleFactor(), c.scale);
        }
    }
}

// Three answers are checked for each row: the defender's movement, whether it plays dead, and
// which effects are laid over it.
TEST_F(AttackAnimationCalculatorTest, HowTheDefenderReacts) {
    struct Case {
        const char* id;
        Round round;
        GamePet::Action action;
        bool pretendDeath;
        // The effects expected on the defender, in the order they are added; empty means that none
        // plays.
        std::vector<std::string> armatures = {};
    };
    // The first match decides the movement. A hit of 0 gives JUMP whatever the skills are, then
    // the defender's dodge gives MISS, then dizzy and coquetry give their own movements, and
    // everything else is HURT. Effects need a hit as well: defend adds "DEF_up", then rage adds
    // "bleeding" unless the defender carries the shield. Playing dead needs both a hit and the
    // server's confirmation.
    const Case cases[] = {
        {"missed",
         {.attackerActive = skill::DIZZY, .defenderPassive = skill::DODGE},
         GamePet::JUMP,
         false,
         {}},
        {"dodged",
         {.attackerActive = skill::DIZZY, .defenderPassive = skill::DODGE, .hitPercentage = 80},
         GamePet::MISS,
         false,
         {}},
        {"dizzy", {.attackerActive = skill::DIZZY, .hitPercentage = 80}, GamePet::DIZZY, false, {}},
        {"coquetry", {.attackerActive = skill::COQUETRY, .hitPercentage = 80}, GamePet::SHOCK, false, {}},
        {"plain hit", {.hitPercentage = 50}, GamePet::HURT, false, {}},
        {"defend", {.defenderPassive = skill::DEFEND, .hitPercentage = 50}, GamePet::HURT, false, {"DEF_up"}},
        {"rage", {.attackerActive = skill::RAGE, .hitPercentage = 50}, GamePet::HURT, false, {"bleeding"}},
        {"rage on shield",
         {.attackerActive = skill::RAGE, .defenderProp = game::prop::SHIELD, .hitPercentage = 50},
         GamePet::HURT,
         false,
         {}},
        {"rage on defend",
         {.attackerActive = skill::RAGE, .defenderPassive = skill::DEFEND, .hitPercentage = 50},
         GamePet::HURT,
         false,
         {"DEF_up", "bleeding"}},
        {"rage missed",
         {.attackerActive = skill::RAGE, .defenderPassive = skill::DEFEND},
         GamePet::JUMP,
         false,
         {}},
        {"pretend death",
         {.defenderPassive = skill::PRETEND_DEATH, .hitPercentage = 50},
         GamePet::HURT,
         true,
         {}},
        {"pretend death unconfirmed",
         {.defenderPassive = skill::PRETEND_DEATH, .hitPercentage = 50, .confirmed = false},
         GamePet::HURT,
         false,
         {}},
        {"pretend death missed", {.defenderPassive = skill::PRETEND_DEATH}, GamePet::JUMP, false, {}},
        {"attacker's dodge",
         {.attackerPassive = skill::DODGE, .hitPercentage = 50},
         GamePet::HURT,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        set(c.round);
        EXPECT_EQ(mCalculator.getDefendPetHitAction(), c.action);
        EXPECT_EQ(mCalculator.shouldDefendPetPlayPretendDeath(), c.pretendDeath);
        // Both lists start with an entry of their own, which shows that the call adds to them and
        // does not clear them.
        std::vector<std::string> armatures{"kept"};
        std::vector<std::string> actions{"kept"};
        // The result tells whether this call added anything, not whether the lists hold something.
        EXPECT_EQ(mCalculator.shouldDefendPetPlayHitAnimation(armatures, actions), !c.armatures.empty());
        std::vector<std::string> expected{"kept"};
        expected.insert(expected.end(), c.armatures.begin(), c.armatures.end());
        EXPECT_EQ(armatures, expected);
        // The two lists run side by side, one action for each armature, so they must keep the same
        // length.
        EXPECT_EQ(actions.size(), expected.size());
        // Starts behind the "kept" entry, which the test put there itself.
        for (size_t i = 1; i < actions.size(); ++i) {
            EXPECT_EQ(actions[i], "execute");
        }
    }
}

// This is settled before an attack exists: no hit is set and nothing is confirmed, so the passive
// skill of each pet decides by itself.
TEST_F(AttackAnimationCalculatorTest, GambleOnTheLastHitPlaysAtRoundBegin) {
    mCalculator.getOpponentPet().passiveSkill = skill::GAMBLE_LAST_HIT;
    mCalculator.getMyPet().passiveSkill = skill::DODGE;
    // Shows that a pet with nothing to play leaves the caller's texts as they were.
    std::string armature = "untouched";
    std::string action = "untouched";
    EXPECT_FALSE(mCalculator.shouldMyPetPlayAnimation_roundBegin(armature, action));
    EXPECT_EQ(armature, "untouched");
    // The same two texts are now filled in, because the opponent's pet does have the skill.
    EXPECT_TRUE(mCalculator.shouldOpponentPetPlayAnimation_roundBegin(armature, action));
    EXPECT_EQ(armature, "ATK_up");
    EXPECT_EQ(action, "execute");
    mCalculator.getMyPet().passiveSkill = skill::GAMBLE_LAST_HIT;
    EXPECT_TRUE(mCalculator.shouldMyPetPlayAnimation_roundBegin(armature, action));
}

} // namespace
