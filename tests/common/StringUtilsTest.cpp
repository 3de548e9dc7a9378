/*
 * Checks the text helpers: number parsing and printing, pointer keys, measuring, cutting and
 * splitting UTF-8 text, and hex colours. Widths are display units, not bytes: an ASCII letter
 * counts 1, while the three-byte and four-byte characters used here count 2. Most tests run a
 * table of cases, and one feeds broken UTF-8 to the same measuring, cutting and splitting
 * functions to see that no byte gets lost.
 */
#include "common/StringUtils.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const std::string ZHONG = "\xE4\xB8\xAD";     // 中, 3 bytes
const std::string EMOJI = "\xF0\x9F\x8C\xB8"; // 🌸, 4 bytes

TEST(StringUtilsTest, NumbersToTextAndBack) {
    struct Case {
        const char* text;
        int value;
    };
    // Leading blanks and a sign are accepted, and parsing stops at the first character that is no
    // digit, so "12abc" gives 12. Text without digits gives 0, and numbers out of range are
    // clamped to the nearest int limit.
    const std::vector<Case> cases = {
        {"0", 0},
        {"42", 42},
        {"-17", -17},
        {"+8", 8},
        {"  12", 12},
        {"12abc", 12},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"99999999999999999999", INT_MAX},
        {"-99999999999999999999", INT_MIN},
        {"007", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(stringToInt(c.text), c.value);
    }
    EXPECT_EQ(intToString(-305), "-305");
    EXPECT_EQ(intToString(0), "0");
    // INT_MIN has no positive int counterpart, so a conversion that negates first would overflow
    // here.
    EXPECT_EQ(intToString(INT_MIN), "-2147483648");
}

TEST(StringUtilsTest, PointerKeysAreDistinctAndHex) {
    int a = 0;
    int b = 0;
    const std::string keyA = ptrToHexAddr(&a);
    EXPECT_NE(keyA, ptrToHexAddr(&b));
    // With start position 0, rfind can match only at the beginning, so this is a prefix test.
    EXPECT_EQ(keyA.rfind("0x", 0), 0u);
    EXPECT_GE(keyA.size(), 10u);
    EXPECT_EQ(keyA.find_first_not_of("0123456789abcdef", 2), std::string::npos);
    EXPECT_EQ(ptrToHexAddr(nullptr), "0x00000000");
    // Addresses that differ only above the low 32 bits still give different keys.
    if (sizeof(void*) == 8) {
        // Both numbers share the low half 0x00000010 and differ only above it, so a key made from
        // 32 bits would be the same for both.
        EXPECT_NE(ptrToHexAddr(reinterpret_cast<void*>(0x100000010ULL)),
                  ptrToHexAddr(reinterpret_cast<void*>(0x200000010ULL)));
    }
}

TEST(StringUtilsTest, DisplayWidthAndCutting) {
    const std::string mixed = "a" + ZHONG + "b";
    // These are byte lengths, read from the lead byte alone, unlike the display widths below:
    // mixed takes 5 bytes but has width 1 + 2 + 1 = 4.
    EXPECT_EQ(getCharLength_utf8('a'), 1);
    EXPECT_EQ(getCharLength_utf8(0xC3), 2);
    EXPECT_EQ(getCharLength_utf8(0xE4), 3);
    EXPECT_EQ(getCharLength_utf8(0xF0), 4);
    EXPECT_EQ(getStringSize_uft8(mixed), 4);
    EXPECT_EQ(getStringSize_uft8("a\nb"), 3);
    EXPECT_EQ(getStringSize_uft8(EMOJI + "x"), 3);

    struct Case {
        const char* id;
        std::string text;
        int width;
        std::string cut;
        std::string beforeBreak;
    };
    // A character that would pass the limit is left out whole: mixed at width 2 gives "a", because
    // 1 + 2 is more than 2. A width of zero or less gives nothing. The second function also stops
    // at the first line break, which it doesn't return.
    const std::vector<Case> cases = {
        {"wide-too-wide", mixed, 2, "a", "a"},     {"wide-fits", mixed, 3, "a" + ZHONG, "a" + ZHONG},
        {"whole", mixed, 10, mixed, mixed},        {"zero-width", mixed, 0, "", ""},
        {"negative-width", mixed, -5, "", ""},     {"empty", "", 4, "", ""},
        {"newline", "ab\ncd", 10, "ab\ncd", "ab"}, {"leading-newline", "\nab", 10, "\nab", ""},
        {"emoji", EMOJI + EMOJI, 3, EMOJI, EMOJI},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(cutString_utf8(c.text, c.width), c.cut);
        EXPECT_EQ(cutStringBeforeLineBreak_utf8(c.text, c.width), c.beforeBreak);
    }
    EXPECT_EQ(removeSpecialCharInString("a,b,,c", ','), "abc");
    EXPECT_EQ(removeSpecialCharInString("", ','), "");
}

TEST(StringUtilsTest, MalformedUtf8NeverReadsPastTheEnd) {
    // Lead bytes that claim more bytes than remain, and stray continuation bytes; heap copies so that
    // the sanitizer sees any overrun.
    const std::vector<std::string> texts = {
        std::string("ab\xF0"),       std::string("\xE4\xB8"), std::string("\xC3"),
        std::string("\x80\x80\x80"), std::string("x\xFF"),    std::string(5000, '\xE4'),
    };
    for (const std::string& original : texts) {
        SCOPED_TRACE(original.size());
        const std::string text(original.begin(), original.end());
        const int width = getStringSize_uft8(text);
        EXPECT_GT(width, 0);
        EXPECT_LE(cutString_utf8(text, 1000000).size(), text.size());
        // Measuring and cutting must count broken bytes alike, or a cut at the text's own width
        // would lose some.
        EXPECT_EQ(cutString_utf8(text, width), text);
        std::string joined;
        // None of the texts holds a line break, which splitting would remove, so the joined lines
        // must give back every byte.
        for (const std::string& line : splitToMultipleLines_utf8(text, 2)) {
            joined += line;
        }
        EXPECT_EQ(joined, text);
    }
}

TEST(StringUtilsTest, SplitIntoLines) {
    struct Case {
        const char* id;
        std::string text;
        int width;
        Lines lines;
    };
    // A line break ends a line and is dropped, but an empty line comes back as "\n". Carriage
    // returns disappear. A character wider than the limit still gets a line of its own, so even
    // width 0 moves forward.
    const std::vector<Case> cases = {
        {"wrap", "abcdef", 4, {"abcd", "ef"}},
        {"crlf-only", "\r\n", 4, {"\n"}},
        {"break", "ab\ncd", 10, {"ab", "cd"}},
        {"double-break", "ab\n\ncd", 10, {"ab", "\n", "cd"}},
        {"leading-break", "\nab", 10, {"\n", "ab"}},
        {"crlf-inside", "ab\r\ncd\r", 10, {"ab", "cd"}},
        {"wide", ZHONG + ZHONG + ZHONG, 4, {ZHONG + ZHONG, ZHONG}},
        {"mixed", "a" + ZHONG + "bc", 3, {"a" + ZHONG, "bc"}},
        {"empty", "", 4, {}},
        {"narrower-than-char", ZHONG + "a", 1, {ZHONG, "a"}},
        {"zero-width", "ab", 0, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(splitToMultipleLines_utf8(c.text, c.width), c.lines);
    }
    const std::string longText(100000, 'x');
    const Lines lines = splitToMultipleLines_utf8(longText, 7);
    // 100000 / 7 is 14285 with 5 left over: 14285 full lines and a last one of five characters.
    ASSERT_EQ(lines.size(), 100000u / 7 + 1);
    EXPECT_EQ(lines.back(), std::string(100000 % 7, 'x'));
}

TEST(StringUtilsTest, HexColours) {
    struct Case {
        const char* text;
        engine::Color4B colour;
    };
    // Eight characters are needed, two for each of red, green, blue and alpha; other lengths give
    // opaque white. A character that is no hex digit counts as 0, so "FG" is 15 * 16 + 0 = 240.
    const std::vector<Case> cases = {
        {"FF000080", {255, 0, 0, 128}},       {"00ff7fFF", {0, 255, 127, 255}},
        {"FF0000", {255, 255, 255, 255}},     {"", {255, 255, 255, 255}},
        {"FF00008000", {255, 255, 255, 255}}, {"GG00zz10", {0, 0, 0, 16}},
        {"FG000000", {240, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const engine::Color4B got = colorFromHexString(c.text);
        EXPECT_EQ(got.r, c.colour.r);
        EXPECT_EQ(got.g, c.colour.g);
        EXPECT_EQ(got.b, c.colour.b);
        EXPECT_EQ(got.a, c.colour.a);
    }
}

} // namespace
