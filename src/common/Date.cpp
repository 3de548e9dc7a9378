/*
 * Writes the local time as fixed-width text and reads such text back by character position. The
 * way back runs from cut through the parse methods to plain numbers, which dateToSecond joins into
 * seconds as if they were UTC and then shifts by the zone offset. That offset is found by asking
 * the engine's clock for local readings, so no zone table is needed here. No state is kept between
 * calls.
 */
#include "common/Date.h"

#include "common/StringUtils.h"

#include <engine/Clock.h>
#include <engine/Log.h>

#include <cstdio>

namespace tivoro {
namespace {

// 5 March 2024, 07:08:09.010 becomes "20240305070809010". The zero padding keeps every field at
// its place; the year has none, so the places below hold for four-digit years.
constexpr const char* TIMESTAMP_FORMAT = "%d%02d%02d%02d%02d%02d%03d";
constexpr const char* LOG_CURRENT_TIME = "Date::getCurrentTime %s";

struct Field {
    size_t first;
    size_t length;
};

// Each field starts where the one before ends, up to 14 + 3 = 17 characters. These places must
// change together with TIMESTAMP_FORMAT.
constexpr Field YEAR{0, 4};
constexpr Field MONTH{4, 2};
constexpr Field DAY{6, 2};
constexpr Field HOUR{8, 2};
constexpr Field MINUTE{10, 2};
constexpr Field SECOND{12, 2};
constexpr Field MILLISECOND{14, 3};

std::string cut(const std::string& date, Field field) {
    // substr throws when the start lies beyond the end, so a short text is answered here. A field
    // that is partly there is cut short by substr: from "2024031" the month is "03", the day "1"
    // and the hour "".
    if (field.first >= date.size()) {
        return {};
    }
    return date.substr(field.first, field.length);
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end of a year.
    year -= month <= 2 ? 1 : 0;
    // Rounds down for negative years too, since C++ division rounds towards zero. This keeps
    // yearOfEra within 0..399.
    const int64_t era = (year >= 0 ? year : year - 399) / 400;
    const int64_t yearOfEra = year - era * 400;
    // Counts from 1 March as day 0; the 153 / 5 term yields the lengths of the months passed. For
    // 1 April it is (153 * 1 + 2) / 5 = 31.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 400 years have 146097 days, and 719468 moves day 0 to 1970-01-01. That date gives era 4,
    // yearOfEra 369 and dayOfYear 306, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

// The fields read as if they were UTC; out-of-range fields carry over as the C library's conversion does.
int64_t fieldsAsUtcSeconds(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute,
                           int64_t second) {
    int64_t monthIndex = month - 1;
    // Month 13 has index 12 and becomes January of the next year. Month 0 has index -1, and (-1 -
    // 11) / 12 = -1 makes it December of the year before.
    year += monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
    monthIndex = ((monthIndex % 12) + 12) % 12;
    // The day is added to the first of the month as a plain count, so 30 February 2023 comes out
    // as 2 March.
    return daysFromCivil(year, monthIndex + 1, 1) * 86400 + (day - 1) * 86400 + hour * 3600 + minute * 60 +
           second;
}

int64_t localAsUtcSeconds(const engine::LocalTime& t) {
    return fieldsAsUtcSeconds(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

} // namespace

std::string Date::getCurrentTime() {
    const engine::Clock& clock = engine::Clock::get();
    // All fields come from this one reading, so they cannot straddle a change of second or day.
    const engine::LocalTime now = clock.localNow();
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), TIMESTAMP_FORMAT, now.year, now.month, now.day, now.hour,
                  now.minute, now.second, now.millisecond);
    engine::log(LOG_CURRENT_TIME, buffer);
    return buffer;
}

std::string Date::cutYear(const std::string& date) {
    return cut(date, YEAR);
}
std::string Date::cutMonth(const std::string& date) {
    return cut(date, MONTH);
}
std::string Date::cutDay(const std::string& date) {
    return cut(date, DAY);
}
std::string Date::cutHour(const std::string& date) {
    return cut(date, HOUR);
}
std::string Date::cutMinute(const std::string& date) {
    return cut(date, MINUTE);
}
std::string Date::cutSecond(const std::string& date) {
    return cut(date, SECOND);
}
std::string Date::cutMilliSecond(const std::string& date) {
    return cut(date, MILLISECOND);
}

int Date::parseYear(const std::string& date) {
    return stringToInt(cutYear(date));
}
int Date::parseMonth(const std::string& date) {
    return stringToInt(cutMonth(date));
}
int Date::parseDay(const std::string& date) {
    return stringToInt(cutDay(date));
}
int Date::parseHour(const std::string& date) {
    return stringToInt(cutHour(date));
}
int Date::parseMinute(const std::string& date) {
    return stringToInt(cutMinute(date));
}
int Date::parseSecond(const std::string& date) {
    return stringToInt(cutSecond(date));
}

int Date::dateToSecond(const std::string& date) {
    const int64_t wanted = fieldsAsUtcSeconds(parseYear(date), parseMonth(date), parseDay(date),
                                              parseHour(date), parseMinute(date), parseSecond(date));
    // Find the instant whose local reading is the wanted one: start from the fields read as UTC and
    // correct by the zone offset seen there; a second round settles offsets that change nearby.
    const engine::Clock& clock = engine::Clock::get();
    // In a zone 8 hours ahead of UTC the first round finds an offset of 28800, and the guess
    // becomes wanted - 28800.
    int64_t guess = wanted;
    for (int round = 0; round < 2; ++round) {
        const int64_t offset = localAsUtcSeconds(clock.toLocal(guess * 1000)) - guess;
        // Taken from wanted and not from the last guess, otherwise the second round would subtract
        // the offset twice.
        guess = wanted - offset;
    }
    return static_cast<int>(guess);
}

} // namespace tivoro
