/*
 * Checks how a prop's JSON configuration becomes the fields of a PropItem, and which skill ids
 * count as active. The prop tests write a config.json under a prop id, construct the item from
 * that id and compare all its fields with an expected set. They cover flags that switch whole
 * sections on, values of the wrong kind, unusable ids and the choice between built-in and
 * downloaded definitions. The skill test needs no files and so does without the fixture.
 */
#include "BattleAssetRoot.h"

#include "petfight/battle/GameIds.h"
#include "petfight/battle/PropItem.h"

#include <engine/Log.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using game::PropItem;

class PropItemTest : public battletest::BattleAssetRoot {};

// The defaults describe a prop without effect. A case names only the fields it expects to change,
// and the comparison then also proves that the others stayed untouched.
struct Expected {
    int timeType = 0;
    int addAttackTimes = 0;
    bool involveBlood = false;
    bool involveShell = false;
    bool involvePet = false;
    int addBlood = 0;
    float shellScaleFactor = 0.0f;
    std::string armatureProject = {};
    std::string armatureAction = {};
    std::string statusId = {};
    bool isStatusForMe = false;
};

// Uses EXPECT throughout, so one run reports every field that differs and not just the first.
void expectFields(const PropItem& item, const Expected& e) {
    EXPECT_EQ(item.timeType, e.timeType);
    EXPECT_EQ(item.addAttackTimes, e.addAttackTimes);
    EXPECT_EQ(item.involveBlood, e.involveBlood);
    EXPECT_EQ(item.involveShell, e.involveShell);
    EXPECT_EQ(item.involvePet, e.involvePet);
    EXPECT_EQ(item.addBlood, e.addBlood);
    EXPECT_FLOAT_EQ(item.shellScaleFactor, e.shellScaleFactor);
    EXPECT_EQ(item.armatureProject, e.armatureProject);
    EXPECT_EQ(item.armatureAction, e.armatureAction);
    EXPECT_EQ(item.statusId, e.statusId);
    EXPECT_EQ(item.isStatusForMe, e.isStatusForMe);
}

TEST_F(PropItemTest, FieldsReadFromTheConfiguration) {
    struct Case {
        const char* id;
        const char* json;
        Expected expected;
    };
    // The time types map to 1 for instant, 2 for persistent_status, 3 for add_attack_time and 4
    // for other; an unknown one leaves 0. Type 4 ends the reading, while an unknown type still has
    // its sections read. A section counts only if its flag is exactly "true" in lower case.
    // Numbers must be written as strings: "2" gives 2 extra attacks, a bare 2 gives none. The
    // status id and its for-me flag are taken only for persistent_status. A bad value leaves its
    // field at the default but keeps the flag.
    const Case cases[] = {
        {"attack_times",
         R"({"TIME_TYPE":"add_attack_time","ADD_HOW_MANY_ATTACK_TIME":"2"})",
         {.timeType = 3, .addAttackTimes = 2}},
        {"attack_times_only_for_its_type",
         R"({"TIME_TYPE":"instant","ADD_HOW_MANY_ATTACK_TIME":"2"})",
         {.timeType = 1}},
        {"attack_times_as_number",
         R"({"TIME_TYPE":"add_attack_time","ADD_HOW_MANY_ATTACK_TIME":2})",
         {.timeType = 3}},
        {"shell",
         R"({"TIME_TYPE":"instant","INVOLVE_SHELL":"true","SHELL_STRUCT":{"ADD_SCALE_FACTOR":"0.5"}})",
         {.timeType = 1, .involveShell = true, .shellScaleFactor = 0.5f}},
        {"blood",
         R"({"TIME_TYPE":"instant","INVOLVE_BLOOD":"true","BLOOD_STRUCT":{"ADD_HOW_MANY_BLOOD":"300"}})",
         {.timeType = 1, .involveBlood = true, .addBlood = 300}},
        {"upper_case_true",
         R"({"TIME_TYPE":"instant","INVOLVE_BLOOD":"TRUE","BLOOD_STRUCT":{"ADD_HOW_MANY_BLOOD":"300"}})",
         {.timeType = 1}},
        {"struct_without_flag",
         R"({"TIME_TYPE":"instant","SHELL_STRUCT":{"ADD_SCALE_FACTOR":"0.5"}})",
         {.timeType = 1}},
        {"status",
         R"({"TIME_TYPE":"persistent_status","INVOLVE_PET":"true","PET_STRUCT":{"ARMATURE_PROJECT":"shield",
             "ARMATURE_ACTION":"execute","STATUS_ID":"shielded","IS_STATUS_FOR_ME":"true"}})",
         {.timeType = 2,
          .involvePet = true,
          .armatureProject = "shield",
          .armatureAction = "execute",
          .statusId = "shielded",
          .isStatusForMe = true}},
        {"pet_without_status",
         R"({"TIME_TYPE":"instant","INVOLVE_PET":"true","PET_STRUCT":{"ARMATURE_PROJECT":"pill",
             "ARMATURE_ACTION":"execute","STATUS_ID":"shielded","IS_STATUS_FOR_ME":"true"}})",
         {.timeType = 1, .involvePet = true, .armatureProject = "pill", .armatureAction = "execute"}},
        {"other_stops_reading",
         R"({"TIME_TYPE":"other","INVOLVE_SHELL":"true","SHELL_STRUCT":{"ADD_SCALE_FACTOR":"0.5"}})",
         {.timeType = 4}},
        {"unknown_type_goes_on",
         R"({"TIME_TYPE":"sometimes","INVOLVE_SHELL":"true","SHELL_STRUCT":{"ADD_SCALE_FACTOR":"0.25"}})",
         {.involveShell = true, .shellScaleFactor = 0.25f}},
        {"factor_not_a_number",
         R"({"TIME_TYPE":"instant","INVOLVE_SHELL":"true","SHELL_STRUCT":{"ADD_SCALE_FACTOR":"big"}})",
         {.timeType = 1, .involveShell = true}},
        {"struct_not_an_object",
         R"({"TIME_TYPE":"instant","INVOLVE_BLOOD":"true","BLOOD_STRUCT":"300"})",
         {.timeType = 1, .involveBlood = true}},
        {"broken_json", R"({"TIME_TYPE":"instant",)", {}},
        {"array_root", R"(["TIME_TYPE","instant"])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The case name doubles as the prop id, so each case reads its own file and none sees the
        // definition of another.
        writeProp(c.id, c.json);
        expectFields(PropItem(c.id), c.expected);
    }
}

TEST_F(PropItemTest, MissingFilesAndUnsafeIdsGiveAPropWithoutEffect) {
    writeProp("bomb", R"({"TIME_TYPE":"add_attack_time","ADD_HOW_MANY_ATTACK_TIME":"2"})");
    // A valid definition lies outside the prop folder. If "../escaped" were followed, the item
    // would get type 3 and 2 attacks and the comparison would fail, which a merely missing file
    // could not show.
    mFiles.text("petfight/escaped/config.json",
                R"({"TIME_TYPE":"add_attack_time","ADD_HOW_MANY_ATTACK_TIME":"2"})");
    for (const char* id : {"shotgun", "", "../escaped", "..", "bomb/..", "a\\b"}) {
        SCOPED_TRACE(id);
        // Created before the item and anew for each id, so it holds just the lines logged for this
        // one.
        engine::LogCapture log;
        expectFields(PropItem(id), {});
        EXPECT_FALSE(log.lines().empty());
    }
    // The ordinary id still loads, which shows that the empty results above come from the ids and
    // not from a broken setup.
    expectFields(PropItem(game::prop::BOMB), {.timeType = 3, .addAttackTimes = 2});
}

TEST_F(PropItemTest, ADownloadedDefinitionWinsOverTheBuiltInOne) {
    writeProp("bomb", R"({"TIME_TYPE":"add_attack_time","ADD_HOW_MANY_ATTACK_TIME":"2"})");
    // The two definitions differ only in the number, 2 built in and 3 downloaded, so the result
    // tells which one was read and that they were not added up.
    mDownloads.text("prop/bomb/config.json",
                    R"({"TIME_TYPE":"add_attack_time","ADD_HOW_MANY_ATTACK_TIME":"3"})");
    expectFields(PropItem("bomb"), {.timeType = 3, .addAttackTimes = 3});
}

TEST(GameIdsTest, OnlyTheFourTriggeredSkillsAreActive) {
    using namespace game::skill;
    // The loop runs over the addresses of the constants, so *id is the id string itself.
    for (const char* const* id : {&DIZZY, &RAGE, &COQUETRY, &POISON}) {
        SCOPED_TRACE(*id);
        EXPECT_TRUE(isActiveSkill(*id));
    }
    for (const char* const* id : {&DODGE, &DEFEND, &GAMBLE_LAST_HIT, &DOUBLE_HIT, &PRETEND_DEATH,
                                  &ADD_BLOOD_COW, &ADD_DEFEND_SKIN, &ADD_ATTACK_STRONG}) {
        SCOPED_TRACE(*id);
        EXPECT_FALSE(isActiveSkill(*id));
    }
    EXPECT_FALSE(isActiveSkill(""));
    // Ids must match exactly: neither a capital letter nor a trailing blank is overlooked.
    EXPECT_FALSE(isActiveSkill("Poison"));
    EXPECT_FALSE(isActiveSkill("poison "));
}

} // namespace
