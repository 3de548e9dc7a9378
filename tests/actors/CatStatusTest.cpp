/*
 * Checks the plain conversions behind a pet: status and action texts of the protocol, animation
 * names by level, countdown texts, and the seconds left of a timed status. The tests walk tables
 * of rows, with SCOPED_TRACE naming the row that failed and EXPECT letting the rows after it run.
 * Only the remaining-seconds test depends on time, so it puts a manual clock in place for its own
 * scope.
 */
#include "actors/CatStatus.h"
#include "actors/Cat.h"

#include <engine/Clock.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

TEST(CatStatusTest, ProtocolTextsBothWays) {
    struct ReadCase {
        const char* status;
        const char* who;
        CatStatus::Status expected;
    };
    // The second text splits "follow" and "carry" into two statuses each, and an empty one on
    // "follow" counts as the spouse. Matching is case-sensitive: "Free" reads as NONE, like an
    // unknown word.
    const std::vector<ReadCase> reads = {
        {"free", "me", CatStatus::FREE},
        {"free", "spouse", CatStatus::FREE},
        {"follow", "me", CatStatus::FOLLOW_ME},
        {"follow", "spouse", CatStatus::FOLLOW_SPOUSE},
        {"follow", "", CatStatus::FOLLOW_SPOUSE},
        {"carry", "me", CatStatus::CARRIED_BY_ME},
        {"carry", "spouse", CatStatus::CARRIED_BY_SPOUSE},
        {"sleep", "spouse", CatStatus::SLEEP},
        {"geocache", "me", CatStatus::GEOCACHE},
        {"Free", "me", CatStatus::NONE},
        {"left", "me", CatStatus::NONE},
        {"", "me", CatStatus::NONE},
    };
    for (const ReadCase& c : reads) {
        SCOPED_TRACE(std::string(c.status) + "/" + c.who);
        EXPECT_EQ(CatStatus::parseProtocolNameToStatus(c.status, c.who), c.expected);
    }

    struct WriteCase {
        // A raw number rather than the enum, so that rows can also cast values such as 9 and -1,
        // which are written as "free" and "me".
        int32_t status;
        const char* text;
        const char* who;
    };
    const std::vector<WriteCase> writes = {
        {0, "free", "me"},  {1, "free", "me"},      {2, "follow", "me"}, {3, "follow", "spouse"},
        {4, "carry", "me"}, {5, "carry", "spouse"}, {6, "sleep", "me"},  {7, "geocache", "me"},
        {8, "free", "me"},  {9, "free", "me"},      {-1, "free", "me"},
    };
    for (const WriteCase& c : writes) {
        SCOPED_TRACE(c.status);
        const auto status = static_cast<CatStatus::Status>(c.status);
        EXPECT_EQ(CatStatus::parseStatusToProtocolNames(status),
                  std::make_pair(std::string(c.text), std::string(c.who)));
        EXPECT_EQ(CatStatus::parseStatusToProtocolName(status), c.text);
    }
}

TEST(CatStatusTest, RemainingSecondsCountFromTheirSetTimeAndStayInRange) {
    // The clock counts milliseconds and the status seconds: 1'000'000'000'000 / 1000 is the `now`
    // below.
    engine::ManualClock clock(1'000'000'000'000);
    engine::ScopedClock scoped(clock);
    const int32_t now = 1'000'000'000;
    constexpr int32_t maxInt = std::numeric_limits<int32_t>::max();
    constexpr int32_t minInt = std::numeric_limits<int32_t>::min();

    struct Case {
        const char* id;
        int32_t remain;
        int32_t setTime;
        int32_t expected;
    };
    // The result is remain + setTime - now, so 600 set 100 seconds ago gives 500, and an overdue
    // status goes negative instead of stopping at 0. The sum is held within int32_t: maxInt set 10
    // seconds ahead stays maxInt, and minInt set at 0 stays minInt.
    const std::vector<Case> cases = {
        {"justSet", 600, now, 600},         {"partlyGone", 600, now - 100, 500},
        {"exactlyOver", 600, now - 600, 0}, {"longOver", 600, now - 700, -100},
        {"neverStamped", 0, 0, -now},       {"setInTheFuture", maxInt, now + 10, maxInt},
        {"farPast", minInt, 0, minInt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CatStatus(CatStatus::GEOCACHE, "", c.remain, c.setTime).getRemainSecond(), c.expected);
    }
}

TEST(CatActionTest, AnimationNamesFollowTheLevel) {
    struct Case {
        Cat::Action action;
        int32_t level;
        const char* name;
    };
    // The rows pin the prefix edges: "0" at level 1, "s" at 2 to 4, "m" from 5 to 9, "l" from 10
    // to 15. Levels 0, 16 and -4 give the bare name, and an action without an animation gives an
    // empty one.
    const std::vector<Case> cases = {
        {Cat::STAND, 1, "0stand"},
        {Cat::WALK, 2, "swalk"},
        {Cat::FEED, 4, "sfeed"},
        {Cat::JUMP_BACK, 5, "mjumpback"},
        {Cat::PLAY, 6, "mplay"},
        {Cat::TOUCH, 9, "mtouch"},
        {Cat::CARRY, 10, "lcarry"},
        {Cat::SLEEP, 15, "lsleep"},
        {Cat::FEED_SUPERFOOD, 3, "sfeed"},
        {Cat::STAND, 0, "stand"},
        {Cat::STAND, 16, "stand"},
        {Cat::STAND, -4, "stand"},
        {Cat::PK, 5, ""},
        {Cat::NONE, 1, ""},
        {static_cast<Cat::Action>(11), 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + " at " + std::to_string(c.level));
        EXPECT_EQ(Cat::parseActionNameWithLevel(c.action, c.level), c.name);
    }
}

TEST(CatActionTest, ProtocolNamesAndFrameRates) {
    struct Case {
        int32_t action;
        const char* written;
        // The action the written text reads back as.
        int32_t read;
        bool lowFrameRate;
    };
    // Writing and reading are not inverse for all actions: 1, 2, 9 and 11 are written as "0walk",
    // which reads back as 0, and so does "pk".
    const std::vector<Case> cases = {
        {0, "0walk", 0, false},  {1, "0walk", 0, true},  {2, "0walk", 0, false}, {3, "feed", 3, false},
        {4, "pestle", 4, false}, {5, "touch", 5, false}, {6, "carry", 6, true},  {7, "play", 7, false},
        {8, "sleep", 8, true},   {9, "0walk", 0, false}, {10, "pk", 0, false},   {11, "0walk", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        const auto action = static_cast<Cat::Action>(c.action);
        EXPECT_EQ(Cat::parseActionToProtocolName(action), c.written);
        EXPECT_EQ(Cat::parseProtocolNameToAction(c.written), c.read);
        EXPECT_EQ(Cat::canActionUseLowFrameRate(action), c.lowFrameRate);
    }
    EXPECT_EQ(Cat::parseProtocolNameToAction("feedSuperfood"), Cat::FEED_SUPERFOOD);
    EXPECT_EQ(Cat::parseProtocolNameToAction("jumpback"), Cat::NONE);
    EXPECT_EQ(Cat::parseProtocolNameToAction("Feed"), Cat::NONE);
    EXPECT_EQ(Cat::parseProtocolNameToAction(""), Cat::NONE);
}

TEST(CatActionTest, CountdownTexts) {
    struct Case {
        int32_t seconds;
        const char* text;
    };
    // Hours are neither padded nor wrapped at a day: 90061 = 25 * 3600 + 1 * 60 + 1 gives
    // "25:01:01".
    const std::vector<Case> cases = {
        {3725, "1:02:05"}, {1, "0:00:01"},    {59, "0:00:59"},
        {60, "0:01:00"},   {3600, "1:00:00"}, {90061, "25:01:01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Cat::formatCountdown(c.seconds), c.text);
    }
}

} // namespace
