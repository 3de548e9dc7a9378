/*
 * Serves the time and random numbers through replaceable sources. Time goes through one installed
 * clock, with the system clock standing in while none is set; both clocks share the same
 * conversion from milliseconds to calendar fields. Random numbers come from an installed function
 * or else from lrand48, with one mutex guarding source, seed and draw.
 */
#include <engine/Clock.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace engine {
namespace {

const SystemClock& systemClock() {
    static const SystemClock clock;
    return clock;
}

// A local static is built on first use, so a clock can be installed even during static
// initialisation elsewhere.
std::atomic<const Clock*>& installedClock() {
    static std::atomic<const Clock*> clock{nullptr};
    return clock;
}

LocalTime fromTm(const std::tm& tm, int millisecond) {
    LocalTime t;
    t.year = tm.tm_year + 1900;
    t.month = tm.tm_mon + 1;
    t.day = tm.tm_mday;
    t.hour = tm.tm_hour;
    t.minute = tm.tm_min;
    t.second = tm.tm_sec;
    t.millisecond = millisecond;
    t.weekday = tm.tm_wday;
    return t;
}

// Rounds down where plain division rounds towards zero, so times before 1970 keep a millisecond of
// 0 to 999: -1 ms gives second -1 and millisecond -1 + 1000 = 999.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

std::mutex& randomMutex() {
    static std::mutex mutex;
    return mutex;
}

std::function<long()>& randomSource() {
    static std::function<long()> source;
    return source;
}

} // namespace

const Clock& Clock::get() {
    const Clock* clock = installedClock().load();
    return clock ? *clock : systemClock();
}

// Only the pointer is kept, so the clock must outlive its use here; null brings the system clock
// back.
void Clock::set(const Clock* clock) {
    installedClock().store(clock);
}

int64_t SystemClock::epochMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::steadyMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

LocalTime SystemClock::toLocal(int64_t epochMillis) const {
    std::time_t seconds = static_cast<std::time_t>(floorDiv(epochMillis, 1000));
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return fromTm(tm, static_cast<int>(epochMillis - floorDiv(epochMillis, 1000) * 1000));
}

ManualClock::ManualClock(int64_t epochMillis, int utcOffsetMinutes)
    : mEpochMillis(epochMillis), mUtcOffsetMinutes(utcOffsetMinutes) {}

LocalTime ManualClock::toLocal(int64_t epochMillis) const {
    // The offset is added first and the sum read as UTC, so the result doesn't depend on the
    // machine's time zone.
    int64_t local = epochMillis + int64_t(mUtcOffsetMinutes) * 60000;
    std::time_t seconds = static_cast<std::time_t>(floorDiv(local, 1000));
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    return fromTm(tm, static_cast<int>(local - floorDiv(local, 1000) * 1000));
}

void ManualClock::setLocal(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    int64_t utcSeconds = static_cast<int64_t>(timegm(&tm));
    // The fields were read as UTC, so the offset comes off: 10:00 at +120 minutes is stored as
    // 08:00 UTC. The steady time stays as it was.
    mEpochMillis = utcSeconds * 1000 + millisecond - int64_t(mUtcOffsetMinutes) * 60000;
}

void ManualClock::advance(int64_t millis) {
    mEpochMillis += millis;
    mSteadyMillis += millis;
}

long Random::next() {
    std::lock_guard<std::mutex> lock(randomMutex());
    if (randomSource()) {
        // Runs with the mutex held, so the source must not call Random itself.
        return randomSource()();
    }
    return lrand48();
}

long Random::below(long bound) {
    // A bound of zero or less gives 0 without drawing a number.
    return bound <= 0 ? 0 : next() % bound;
}

void Random::seed(long seedValue) {
    std::lock_guard<std::mutex> lock(randomMutex());
    // Affects lrand48 only; an installed source keeps its own sequence.
    srand48(seedValue);
}

void Random::setSource(std::function<long()> source) {
    std::lock_guard<std::mutex> lock(randomMutex());
    randomSource() = std::move(source);
}

} // namespace engine
