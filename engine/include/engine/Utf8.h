#pragma once

#include <cstddef>
#include <string>

namespace engine::utf8 {

// The code point that stands in for bytes that are not valid UTF-8.
inline constexpr char32_t REPLACEMENT = 0xFFFD;

// Decodes the code point at i and moves i past it. A malformed, truncated, overlong or surrogate
// sequence gives REPLACEMENT and consumes one byte, so a walk always moves forward.
// i must be below text.size().
char32_t decode(const std::string& text, size_t& i);

// Appends the UTF-8 bytes of a code point (at most 0x10FFFF).
void append(std::string& out, char32_t codepoint);

} // namespace engine::utf8
