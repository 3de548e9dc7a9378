#pragma once

#include <string>

namespace tivoro {

// 17-digit timestamp texts of a local time: year (4), month, day, hour, minute, second (2 each) and
// millisecond (3), without separators. Such texts compare in time order as plain strings. The current
// time comes from the engine's clock.
class Date {
public:
    // The blank timestamp of records read from JSON.
    static constexpr const char* EMPTY_DATE = "00000000000000000";
    // Stands for "never".
    static constexpr const char* NEVER = "19000101000000000";

    // The local time now; the text is also written to the log.
    static std::string getCurrentTime();

    // The field's characters; shorter (possibly empty) when the text is too short.
    static std::string cutYear(const std::string& date);
    static std::string cutMonth(const std::string& date);
    static std::string cutDay(const std::string& date);
    static std::string cutHour(const std::string& date);
    static std::string cutMinute(const std::string& date);
    static std::string cutSecond(const std::string& date);
    static std::string cutMilliSecond(const std::string& date);

    // The field read as a decimal number (0 when it is no number).
    static int parseYear(const std::string& date);
    static int parseMonth(const std::string& date);
    static int parseDay(const std::string& date);
    static int parseHour(const std::string& date);
    static int parseMinute(const std::string& date);
    static int parseSecond(const std::string& date);

    // Seconds since the epoch of the local date and time given (milliseconds ignored), in the time zone
    // of the engine's clock, which also decides on daylight saving.
    static int dateToSecond(const std::string& date);
};

} // namespace tivoro
