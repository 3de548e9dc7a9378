/*
 * Checks UTF-8 decoding on valid and malformed bytes, then encodes code points and decodes them
 * back through the same decodeAll helper.
 */
#include <engine/Utf8.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<char32_t> decodeAll(const std::string& text) {
    std::vector<char32_t> out;
    // decode moves i forward itself; a call that left i unchanged would loop forever.
    for (size_t i = 0; i < text.size();) {
        out.push_back(engine::utf8::decode(text, i));
    }
    return out;
}

constexpr char32_t R = engine::utf8::REPLACEMENT;

TEST(Utf8Test, DecodesValidTextAndReplacesEachBadByte) {
    struct Case {
        const char* id;
        std::string text;
        std::vector<char32_t> expected;
    };
    // Each bad byte gives its own R, so the cut-off pair E4 B8 gives two. Literals such as "\x80"
    // "a" are split because a hex escape would otherwise take in the "a".
    const std::vector<Case> cases = {
        {"ascii", "aZ", {U'a', U'Z'}},
        {"two-three-four", "\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", {0xE9, 0x4E2D, 0x1F600}},
        {"stray-continuation",
         "\x80"
         "a",
         {R, U'a'}},
        {"truncated-at-end", "a\xE4\xB8", {U'a', R, R}},
        {"overlong", "\xC0\xAF", {R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"beyond-unicode", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"bad-lead",
         "\xFF"
         "b",
         {R, U'b'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(decodeAll(c.text), c.expected);
    }
}

TEST(Utf8Test, EncodingRoundTripsEveryLength) {
    // The values sit at the length steps: 0x7F is the last one-byte code point, 0x80 the first of
    // two bytes.
    for (char32_t c : {U'\x01', U'\x7F', char32_t(0x80), char32_t(0x7FF), char32_t(0x800), char32_t(0xFFFF),
                       char32_t(0x10000), char32_t(0x10FFFF)}) {
        std::string text;
        engine::utf8::append(text, c);
        EXPECT_EQ(decodeAll(text), std::vector<char32_t>{c}) << std::hex << static_cast<unsigned>(c);
    }
}

} // namespace
