/*
 * Pins the 17-digit stamp (year, month, day, hour, minute, second, milliseconds) from three sides:
 * cutting fields out of it, writing it from the engine clock and turning it back into epoch
 * seconds. The clock tests install a ManualClock with a UTC offset in minutes through ScopedClock,
 * so results do not depend on the machine's time or zone.
 */
#include "common/Date.h"
#include "common/TimeUtils.h"

#include <engine/Clock.h>
#include <engine/Log.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tivoro::Date;

TEST(DateTest, FieldsOfATimestamp) {
    const std::string stamp = "20160102030405678";
    EXPECT_EQ(Date::cutYear(stamp), "2016");
    EXPECT_EQ(Date::cutMonth(stamp), "01");
    EXPECT_EQ(Date::cutDay(stamp), "02");
    EXPECT_EQ(Date::cutHour(stamp), "03");
    EXPECT_EQ(Date::cutMinute(stamp), "04");
    EXPECT_EQ(Date::cutSecond(stamp), "05");
    EXPECT_EQ(Date::cutMilliSecond(stamp), "678");
    EXPECT_EQ(Date::parseYear(stamp), 2016);
    EXPECT_EQ(Date::parseMonth(stamp), 1);
    EXPECT_EQ(Date::parseDay(stamp), 2);
    EXPECT_EQ(Date::parseHour(stamp), 3);
    EXPECT_EQ(Date::parseMinute(stamp), 4);
    EXPECT_EQ(Date::parseSecond(stamp), 5);

    // A short stamp gives whatever digits remain. Seconds start at index 12, past the end of these
    // 10 characters, so the field is empty; minutes start at index 10, so 11 characters leave the
    // single digit "0".
    EXPECT_EQ(Date::cutSecond("2016010203"), "");
    EXPECT_EQ(Date::cutMinute("20160102030"), "0");
    EXPECT_EQ(Date::parseDay(""), 0);
    EXPECT_EQ(Date::parseMonth("2016xx"), 0);
    // Stamps are compared as text, which follows time because the largest unit comes first. NEVER
    // must sort before real dates, and EMPTY_DATE before NEVER.
    EXPECT_LT(std::string(Date::NEVER), std::string("20000101000000000"));
    EXPECT_LT(std::string(Date::EMPTY_DATE), std::string(Date::NEVER));
}

TEST(DateTest, CurrentTimeFollowsTheEngineClock) {
    engine::ManualClock clock(0, 8 * 60);
    engine::ScopedClock scoped(clock);
    clock.setLocal(2026, 3, 7, 9, 5, 7, 42);

    engine::LogCapture log;
    EXPECT_EQ(Date::getCurrentTime(), "20260307090507042");
    EXPECT_TRUE(log.contains("20260307090507042"));
    EXPECT_EQ(getCurLocalTime(), "9:5:7");
    EXPECT_EQ(getCurTimeInSeconds(), static_cast<int>(clock.epochMillis() / 1000));

    // Fifteen hours after 09:05:07 is 00:05:07 the next day, so the date has to roll over too. The
    // short form carries no zero padding.
    clock.advance(1000LL * 3600 * 15);
    EXPECT_EQ(Date::getCurrentTime(), "20260308000507042");
    EXPECT_EQ(getCurLocalTime(), "0:5:7");
}

TEST(DateTest, DateToSecondInvertsTheLocalReading) {
    struct Case {
        const char* stamp;
        int utcOffsetMinutes;
        long long epochSeconds;
    };
    // The stamp is local time, so the offset is subtracted: 08:00 at +8 hours is epoch 0, and a
    // zone at -5 hours adds 5 * 3600. The 678 milliseconds are dropped, and the last row covers a
    // leap day.
    const std::vector<Case> cases = {
        {"19700101000000000", 0, 0},
        {"19700101080000000", 8 * 60, 0},
        {"20160102030405678", 0, 1451703845},
        {"20160102030405000", -5 * 60, 1451703845 + 5 * 3600},
        {"20000229235959999", 60, 951868799 - 3600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        engine::ManualClock clock(0, c.utcOffsetMinutes);
        engine::ScopedClock scoped(clock);
        EXPECT_EQ(Date::dateToSecond(c.stamp), c.epochSeconds);
    }

    engine::ManualClock clock(0, 8 * 60);
    engine::ScopedClock scoped(clock);
    clock.setLocal(2025, 12, 31, 23, 59, 30);
    EXPECT_EQ(Date::dateToSecond(Date::getCurrentTime()), getCurTimeInSeconds());
}

} // namespace
