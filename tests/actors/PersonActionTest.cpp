/*
 * Pins the fixed tables that translate person actions, person statuses and pet actions into
 * protocol texts, durations, kinds and each other. Each table row holds a raw number and the
 * results expected for it, and a loop casts the number and asks every conversion in turn. The
 * conversions are not all reversible, so the rows keep the two directions apart. Because the
 * numbers are written out and not taken from the enum, renumbering an enum value makes these tests
 * fail.
 */
#include "actors/ActionClassify.h"
#include "actors/Person.h"
#include "actors/PersonStatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row per action as the host protocol defines it: written text, the text that parses to it ("" none),
// kind ('C' couple, 'S' single, ' ' other), partner action, seconds, low frame rate, status left in.
struct ActionRow {
    // Kept as a plain int so that the table can hold values such as -1, which stand for no known
    // action.
    int action;
    // What the action is sent as; several actions share "walk", so this text does not identify the
    // action.
    const char* written;
    // Differs from the written text where the two directions disagree: action 9 is written
    // "concern" but read from "carefor".
    const char* parsedFrom;
    char kind;
    // Partners point at each other, as 13 and 14 do, or an action is its own partner, as 17, 18,
    // 24 and 38 are. 0 means there is none.
    int partner;
    float seconds;
    bool low;
    int status;
};

// Both partners of a couple action have the same duration, as 15 and 16 do with 3.2 seconds. A
// duration does not make an action a couple or single one: 39 lasts 3.5 seconds and is neither.
const std::vector<ActionRow> ACTIONS = {
    {0, "walk", "", ' ', 0, 0.0f, false, 0},
    {1, "walk", "walk", ' ', 0, 0.0f, false, 0},
    {2, "stand", "stand", ' ', 0, 0.0f, true, 1},
    {3, "walk", "", ' ', 0, 0.0f, true, 0},
    {4, "miss", "miss", 'S', 0, 2.5f, false, 0},
    {5, "sad", "sad", ' ', 0, 0.0f, true, 2},
    {6, "eat", "eat", ' ', 0, 0.0f, true, 7},
    {7, "read", "read", ' ', 0, 0.0f, true, 8},
    {8, "angry", "angry", ' ', 0, 0.0f, true, 3},
    {9, "concern", "carefor", ' ', 0, 0.0f, false, 0},
    {10, "sorry", "sorry", ' ', 0, 0.0f, true, 4},
    {11, "dog", "dog", ' ', 0, 0.0f, true, 5},
    {12, "cat", "cat", ' ', 0, 0.0f, true, 6},
    {13, "kiss", "kiss", 'C', 14, 2.0f, false, 0},
    {14, "walk", "", 'C', 13, 2.0f, false, 0},
    {15, "touch", "touch", 'C', 16, 3.2f, false, 0},
    {16, "walk", "", 'C', 15, 3.2f, false, 0},
    {17, "hurt", "hurt", 'C', 17, 3.5f, false, 0},
    {18, "hug", "hug", 'C', 18, 3.6666667f, false, 0},
    {19, "standHug", "standHug", 'C', 20, 4.0f, false, 0},
    {20, "walk", "", 'C', 19, 4.0f, false, 0},
    {21, "washboard", "washboard", ' ', 0, 0.0f, true, 12},
    {22, "shameless", "shameless", 'S', 0, 3.6666667f, false, 0},
    {23, "sleep", "sleep", ' ', 0, 0.0f, true, 9},
    {24, "bad", "bad", 'C', 24, 6.0f, false, 0},
    {25, "wakeup", "wakeup", ' ', 0, 0.0f, false, 0},
    {26, "happy", "happy", 'S', 0, 2.5f, false, 0},
    {27, "sick", "sick", 'S', 0, 2.5f, false, 0},
    {28, "tired", "tired", ' ', 0, 0.0f, false, 0},
    {29, "night", "night", ' ', 0, 0.0f, false, 0},
    {30, "bye", "bye", ' ', 0, 0.0f, false, 0},
    {31, "smile", "smile", ' ', 0, 0.0f, false, 0},
    {32, "full", "full", ' ', 0, 0.0f, false, 0},
    {33, "why", "why", ' ', 0, 0.0f, false, 0},
    {34, "speechless", "speechless", ' ', 0, 0.0f, false, 0},
    {35, "refuse", "refuse", ' ', 0, 0.0f, false, 0},
    {36, "bigaunt", "bigaunt", ' ', 0, 0.0f, false, 0},
    {37, "surprised", "surprised", ' ', 0, 0.0f, false, 0},
    {38, "handInHand", "handInHand", 'C', 38, 2.9166667f, false, 0},
    {39, "walk", "", ' ', 0, 3.5f, false, 0},
    {40, "shakeLegSit", "shakeLegSit", ' ', 0, 0.0f, true, 10},
    {41, "shower", "shower", ' ', 0, 0.0f, false, 13},
    {42, "work", "work", ' ', 0, 0.0f, false, 14},
    {43, "entertainment", "entertainment", ' ', 0, 0.0f, false, 15},
    {44, "walk", "", ' ', 0, 0.0f, false, 0},
    {45, "walk", "", ' ', 0, 0.0f, false, 0},
    {46, "pickupCat", "", ' ', 0, 0.0f, false, 0},
    {47, "carryCat", "", ' ', 0, 0.0f, false, 11},
    {48, "touchCat", "", ' ', 0, 0.0f, false, 0},
    {49, "playCat", "", ' ', 0, 0.0f, false, 0},
    {50, "walk", "", ' ', 0, 0.0f, false, 0},
    {-1, "walk", "", ' ', 0, 0.0f, false, 0},
};

TEST(PersonActionTest, EveryActionToAndFromItsProtocolText) {
    for (const ActionRow& row : ACTIONS) {
        SCOPED_TRACE("action " + std::to_string(row.action));
        const auto action = static_cast<Person::Action>(row.action);
        EXPECT_EQ(Person::parseActionToProtocolName(action), row.written);
        // Rows with an empty text are skipped, since no text leads to their action. "walk" is
        // written for many actions but parses only to 1.
        if (row.parsedFrom[0] != '\0') {
            EXPECT_EQ(Person::parseProtocolNameToAction(row.parsedFrom), action);
        }
        EXPECT_EQ(ActionClassify::isCoupleAction(action), row.kind == 'C');
        EXPECT_EQ(ActionClassify::isSingleAction(action), row.kind == 'S');
        EXPECT_EQ(ActionClassify::toCorrespondCoupleAction(action), row.partner);
        // The table holds rounded decimals such as 3.6666667, so the comparison allows a few units
        // in the last place.
        EXPECT_FLOAT_EQ(ActionClassify::personActionToSecond(action), row.seconds);
        EXPECT_EQ(Person::canActionUseLowFrameRate(action), row.low);
        EXPECT_EQ(PersonStatus::personActionToStatus(action), row.status);
    }
}

TEST(PersonActionTest, TextsThatDoNotParse) {
    // Texts that are written for an action but not read back, wrong case, a trailing space and the
    // empty text. Matching is exact, with no trimming and no folding of case.
    for (const char* text :
         {"concern", "carryCat", "pickupCat", "touchCat", "playCat", "Walk", "stand ", "", "none"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Person::parseProtocolNameToAction(text), Person::NONE);
    }
}

TEST(PersonActionTest, DurationsAreTheExactFloats) {
    // Compared with == on purpose: a value rounded in its last bits would pass the table test
    // above but fail here.
    EXPECT_EQ(ActionClassify::personActionToSecond(Person::TOUCH), 3.2f);
    EXPECT_EQ(ActionClassify::personActionToSecond(Person::HUG), 11.0f / 3.0f);
    EXPECT_EQ(ActionClassify::personActionToSecond(Person::HAND_IN_HAND), 35.0f / 12.0f);
}

TEST(PersonActionTest, PetActions) {
    struct Case {
        int catAction;
        float seconds;
        Person::Action person;
    };
    // Only pet actions 5, 6 and 7 involve a person. 6 has a person action but no duration, while
    // 3, 4 and 9 have a duration without a person. 17/6 is about 2.83 seconds.
    const std::vector<Case> cases = {
        {2, 0.0f, Person::NONE},      {3, 2.0f, Person::NONE},      {4, 1.5f, Person::NONE},
        {5, 4.5f, Person::TOUCH_CAT}, {6, 0.0f, Person::CARRY_CAT}, {7, 17.0f / 6.0f, Person::PLAY_CAT},
        {8, 0.0f, Person::NONE},      {9, 2.0f, Person::NONE},      {10, 0.0f, Person::NONE},
        {-3, 0.0f, Person::NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pet action " + std::to_string(c.catAction));
        EXPECT_EQ(ActionClassify::catActionToSecond(c.catAction), c.seconds);
        EXPECT_EQ(ActionClassify::catActionToPersonAction(c.catAction), c.person);
    }
}

TEST(PersonStatusTest, EveryStatusToAndFromItsProtocolText) {
    struct Case {
        int status;
        // The action number that the status is displayed with, as numbered in the table of actions
        // above.
        int shown;
        const char* text;
        // Equals the status except where the text is shared: status 11 shows action 47 but is
        // written "stand", which reads back as 1.
        int parsedBack;
    };
    // 16 and 17 have no mapping of their own and behave like status 0.
    const std::vector<Case> cases = {
        {0, 0, "walk", 0},
        {1, 2, "stand", 1},
        {2, 5, "sad", 2},
        {3, 8, "angry", 3},
        {4, 10, "sorry", 4},
        {5, 11, "dog", 5},
        {6, 12, "cat", 6},
        {7, 6, "eat", 7},
        {8, 7, "read", 8},
        {9, 23, "sleep", 9},
        {10, 40, "shakeLegSit", 10},
        {11, 47, "stand", 1},
        {12, 21, "washboard", 12},
        {13, 41, "shower", 13},
        {14, 42, "work", 14},
        {15, 43, "entertainment", 15},
        {16, 0, "walk", 0},
        {17, 0, "walk", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("status " + std::to_string(c.status));
        const auto status = static_cast<PersonStatus::Status>(c.status);
        EXPECT_EQ(PersonStatus::statusToPersonAction(status), c.shown);
        EXPECT_EQ(PersonStatus::parseStatusToProtocolName(status), c.text);
        EXPECT_EQ(PersonStatus::parseProtocolNameToStatus(c.text), c.parsedBack);
    }
    // Neither text names a status: "carryCat" isn't accepted as input, and "kiss" is an action
    // that leaves no status behind.
    EXPECT_EQ(PersonStatus::parseProtocolNameToStatus("carryCat"), PersonStatus::NONE);
    EXPECT_EQ(PersonStatus::parseProtocolNameToStatus("kiss"), PersonStatus::NONE);
}

// Each comparison changes one field only, so a field left out of operator!= would be noticed.
TEST(PersonStatusTest, ValuesDifferWhenAnyFieldDiffers) {
    const PersonStatus base(PersonStatus::SLEEP, "bed_1", 1);
    EXPECT_FALSE(base != PersonStatus(PersonStatus::SLEEP, "bed_1", 1));
    EXPECT_TRUE(base != PersonStatus(PersonStatus::STAND, "bed_1", 1));
    EXPECT_TRUE(base != PersonStatus(PersonStatus::SLEEP, "bed_2", 1));
    EXPECT_TRUE(base != PersonStatus(PersonStatus::SLEEP, "bed_1", 0));
    // Starts with another status, so the assignment below has something to overwrite.
    PersonStatus copy = PersonStatus(PersonStatus::STAND, PersonStatus::PersonDefaultTagLoc,
                                     PersonStatus::PersonDefaultActionPointIndex);
    copy = base;
    EXPECT_FALSE(copy != base);
}

} // namespace
