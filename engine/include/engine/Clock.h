#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// A broken-down local time. month 1..12, day 1..31, weekday 0 = Sunday.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    int weekday = 4;
};

// The seam for wall-clock time, monotonic time and the local time of day.
// Game code reads time only through Clock::get(); tests install a ManualClock.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since the Unix epoch.
    virtual int64_t epochMillis() const = 0;
    // Milliseconds on a clock that never goes back.
    virtual int64_t steadyMillis() const = 0;
    // The local time of an epoch instant.
    virtual LocalTime toLocal(int64_t epochMillis) const = 0;

    LocalTime localNow() const { return toLocal(epochMillis()); }

    // The clock in force. Never null.
    static const Clock& get();
    // Installs a clock (not owned); null restores the system clock.
    static void set(const Clock* clock);
};

// The real system clock and time zone.
class SystemClock : public Clock {
public:
    int64_t epochMillis() const override;
    int64_t steadyMillis() const override;
    LocalTime toLocal(int64_t epochMillis) const override;
};

// A clock that moves only when told; its local time zone is UTC plus a fixed offset.
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t epochMillis = 0, int utcOffsetMinutes = 0);

    int64_t epochMillis() const override { return mEpochMillis; }
    int64_t steadyMillis() const override { return mSteadyMillis; }
    LocalTime toLocal(int64_t epochMillis) const override;

    // Sets the wall clock to a local date and time.
    void setLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                  int millisecond = 0);
    void setEpochMillis(int64_t epochMillis) { mEpochMillis = epochMillis; }
    // Moves both the wall clock and the monotonic clock forward.
    void advance(int64_t millis);

private:
    int64_t mEpochMillis;
    int64_t mSteadyMillis = 0;
    int mUtcOffsetMinutes;
};

// Installs a clock for the length of a scope.
class ScopedClock {
public:
    explicit ScopedClock(const Clock& clock) { Clock::set(&clock); }
    ~ScopedClock() { Clock::set(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

// The seam for random numbers. By default it is the POSIX generator lrand48.
class Random {
public:
    // A number in [0, 2^31), as lrand48 gives.
    static long next();
    // A number in [0, bound); 0 when bound <= 0.
    static long below(long bound);
    static void seed(long seedValue);
    // Replaces the generator; an empty function restores lrand48.
    static void setSource(std::function<long()> source);
};

} // namespace engine
