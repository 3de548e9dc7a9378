/*
 * Checks the replaceable sources of time, randomness and log output that the engine reads through
 * global access points. Each test installs its own source, uses the engine through the global
 * call, then puts the default or the previous one back, since a source left behind would reach
 * into later tests. The log tests compare captured lines with text built independently, by
 * snprintf or by hand.
 */
#include <engine/Clock.h>
#include <engine/Log.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace {

TEST(ClockTest, ManualClockGivesTheLocalDateItWasSetTo) {
    struct Case {
        const char* id;
        int offsetMinutes;
    } cases[] = {{"utc", 0}, {"east", 480}, {"west", -300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        engine::ManualClock clock(0, c.offsetMinutes);
        clock.setLocal(2026, 12, 31, 23, 59, 58, 999);
        // Declared after the clock it refers to, so it is destroyed first at the end of each pass.
        engine::ScopedClock installed(clock);
        engine::LocalTime t = engine::Clock::get().localNow();
        EXPECT_EQ(t.year, 2026);
        EXPECT_EQ(t.month, 12);
        EXPECT_EQ(t.day, 31);
        EXPECT_EQ(t.hour, 23);
        EXPECT_EQ(t.minute, 59);
        EXPECT_EQ(t.second, 58);
        EXPECT_EQ(t.millisecond, 999);
        // Weekdays count from Sunday as 0, so Thursday, 31 December 2026, is 4.
        EXPECT_EQ(t.weekday, 4);
        // 58.999 s plus 1.001 s is exactly 60 s, which carries through minute, hour, day and month
        // into 1 January 2027.
        clock.advance(1001);
        t = engine::Clock::get().localNow();
        EXPECT_EQ(t.year, 2027);
        EXPECT_EQ(t.day, 1);
        EXPECT_EQ(t.second, 0);
        // The steady count holds just the advanced 1001 ms; setLocal() did not move it.
        EXPECT_EQ(engine::Clock::get().steadyMillis(), 1001);
    }
}

TEST(ClockTest, RandomSourceCanBeReplacedAndRestored) {
    long values[] = {7, 3};
    int i = 0;
    // The source refers to locals of this test, so it must be removed before they go out of scope.
    engine::Random::setSource([&] { return values[i++ % 2]; });
    EXPECT_EQ(engine::Random::next(), 7);
    // The second value drawn is 3, and 3 modulo 2 is 1. A bound of 0 gives 0 instead of a division
    // by zero.
    EXPECT_EQ(engine::Random::below(2), 1);
    EXPECT_EQ(engine::Random::below(0), 0);
    engine::Random::setSource({});
    engine::Random::seed(1);
    long first = engine::Random::next();
    engine::Random::seed(1);
    EXPECT_EQ(engine::Random::next(), first);
}

TEST(LogTest, CaptureCollectsFormattedTextsAndRestoresThePreviousSink) {
    std::vector<std::string> outer;
    engine::setLogSink([&](const std::string& t) { outer.push_back(t); });
    {
        engine::LogCapture capture;
        engine::log("\n[Probe] +++++++ succ register (%s, %d)", "a", 5);
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_EQ(capture.lines()[0], "\n[Probe] +++++++ succ register (a, 5)");
        EXPECT_EQ(capture.count("succ register"), 1u);
    }
    // The capture is gone by now, so this line reaches the outer sink; the one logged inside the
    // block did not.
    engine::log("after");
    engine::setLogSink({});
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0], "after");
}

} // namespace

TEST(LogTest, EveryFormatComesOutAsTheSystemFormatterWritesIt) {
    // Lines with only %s, %d and %% are written without the system formatter; every line must still read
    // exactly as snprintf writes it, and a format with any other conversion goes through it.
    engine::LogCapture capture;
    std::vector<std::string> expected;
    char text[256];
    const char* volatile none = nullptr;
    // The explicit length keeps the embedded zero and the text after it in the string, yet %s
    // stops at that zero and both sides read "[before]".
    const std::string withZero("before\0after", 12);
// Passes the same arguments to snprintf and to the engine. It expands to several statements, so it
// cannot be the body of an unbraced if, and a line must fit in text or the expected side is cut
// short.
#define STAGE_EXPECT_LOGGED(...)                                                                             \
    std::snprintf(text, sizeof(text), __VA_ARGS__);                                                          \
    expected.push_back(text);                                                                                \
    engine::log(__VA_ARGS__)
    STAGE_EXPECT_LOGGED("plain");
    STAGE_EXPECT_LOGGED("%s", "");
    STAGE_EXPECT_LOGGED("%d|%d|%d|%d", 0, -7, INT_MIN, INT_MAX);
    STAGE_EXPECT_LOGGED("\n[Probe] %s=%s, size=%d.", "key", "value", 12);
    STAGE_EXPECT_LOGGED("100%% of %s%%", "it");
    STAGE_EXPECT_LOGGED("[%s]", none);
    STAGE_EXPECT_LOGGED("[%s]", withZero.c_str());
    // Widths, alignment, hex, size_t, precision and characters: "   42|a  |ff|9|1.50|z".
    STAGE_EXPECT_LOGGED("%5d|%-3s|%x|%zu|%.2f|%c", 42, "a", 255u, size_t{9}, 1.5, 'z');
    STAGE_EXPECT_LOGGED("%s and %u", "mixed", 3u);
#undef STAGE_EXPECT_LOGGED
    EXPECT_EQ(capture.lines(), expected);
}

TEST(LogTest, EachLineIsWholeWhateverTheLengthsBeforeIt) {
    // The formatter reuses its buffer between lines: a short line after a long one must not keep the
    // long line's tail, and lines past the kept capacity come out whole too.
    const std::vector<size_t> lengths = {3, 5000, 1, 0, 300 * 1024, 17, 300 * 1024 + 1, 2};
    engine::LogCapture capture;
    // After the 5000-character body, length 1 must give just "<x>" and length 0 just "<>".
    for (size_t length : lengths) {
        const std::string body(length, 'x');
        engine::log("<%s>", body.c_str());
    }
    const std::vector<std::string> lines = capture.lines();
    ASSERT_EQ(lines.size(), lengths.size());
    for (size_t i = 0; i < lengths.size(); ++i) {
        SCOPED_TRACE(lengths[i]);
        std::string expected = "<";
        expected.append(lengths[i], 'x');
        expected += '>';
        EXPECT_EQ(lines[i], expected);
    }
}
