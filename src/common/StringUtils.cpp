/*
 * Converts numbers, addresses and colours to or from text, and measures and cuts UTF-8 by display
 * width. The cutting functions share fittingBytes, which walks whole characters and never splits
 * one; charLengthAt gives the step and charWidth the cost.
 */
#include "common/StringUtils.h"

#include <cinttypes>
#include <climits>
#include <cstdio>

namespace {

constexpr size_t COLOR_HEX_LENGTH = 8;

// Byte length of the character at offset, never reaching past the end of the text.
size_t charLengthAt(const std::string& text, size_t offset) {
    size_t length = static_cast<size_t>(getCharLength_utf8(static_cast<unsigned char>(text[offset])));
    // A three-byte lead with only two bytes left gives 2, so a walk that adds this result ends
    // exactly at the text's size. The offset must lie inside the text; the result is then at least
    // 1 and each walk advances.
    return std::min(length, text.size() - offset);
}

int charWidth(unsigned char firstByte) {
    return firstByte < 0x80 ? 1 : 2;
}

// Byte length of the longest prefix of whole characters, from offset, whose width is at most width.
size_t fittingBytes(const std::string& text, size_t offset, int width, bool stopAtNewline) {
    size_t end = offset;
    int used = 0;
    while (end < text.size()) {
        unsigned char first = static_cast<unsigned char>(text[end]);
        if (stopAtNewline && first == '\n') {
            break;
        }
        int w = charWidth(first);
        // With width 5 and three wide characters, two use 4 units and the third would make 6, so
        // the walk stops after two.
        if (used + w > width) {
            break;
        }
        used += w;
        end += charLengthAt(text, end);
    }
    return end - offset;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return 0;
}

uint8_t hexPair(const std::string& text, size_t at) {
    // "1F" gives 1 * 16 + 15 = 31. Both positions must exist, which the length check in
    // colorFromHexString ensures.
    return static_cast<uint8_t>(hexDigit(text[at]) * 16 + hexDigit(text[at + 1]));
}

} // namespace

std::string intToString(int value) {
    return std::to_string(value);
}

int stringToInt(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\f' || text[i] == '\v')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping on every digit keeps a long run of digits from overflowing. The cap is one above
        // INT_MAX so that its negation is exactly INT_MIN.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        return static_cast<int>(-value);
    }
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

std::string ptrToHexAddr(const void* pointer) {
    // Room for "0x", two digits per address byte and the terminator: 19 bytes for a 64-bit
    // address.
    char buffer[2 + 2 * sizeof(uintptr_t) + 1];
    std::snprintf(buffer, sizeof(buffer), "0x%08" PRIxPTR, reinterpret_cast<uintptr_t>(pointer));
    return buffer;
}

int getCharLength_utf8(unsigned char firstByte) {
    if (firstByte < 0x80) {
        return 1;
    }
    // Examples: 0xC3 has bit 0x20 clear and gives 2, 0xF0 has both bits set and gives 4, 0xE4 has
    // only 0x20 and gives 3.
    if ((firstByte & 0x20) == 0) {
        return 2;
    }
    if ((firstByte & 0x30) == 0x30) {
        return 4;
    }
    return 3;
}

int getStringSize_uft8(const std::string& text) {
    int width = 0;
    for (size_t i = 0; i < text.size(); i += charLengthAt(text, i)) {
        width += charWidth(static_cast<unsigned char>(text[i]));
    }
    return width;
}

std::string cutString_utf8(const std::string& text, int width) {
    return text.substr(0, fittingBytes(text, 0, width, false));
}

std::string cutStringBeforeLineBreak_utf8(const std::string& text, int width) {
    return text.substr(0, fittingBytes(text, 0, width, true));
}

std::string removeSpecialCharInString(const std::string& text, char character) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != character) {
            result.push_back(c);
        }
    }
    return result;
}

std::vector<std::string> splitToMultipleLines_utf8(const std::string& text, int width) {
    // With carriage returns gone first, "\r\n" acts as a single line break.
    const std::string rest = removeSpecialCharInString(text, '\r');
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < rest.size()) {
        // At width 10, "ab\n\ncd" gives "ab", "\n", "cd": the first newline is consumed with "ab"
        // below, the second stands alone here.
        if (rest[at] == '\n') {
            lines.emplace_back("\n");
            ++at;
            continue;
        }
        size_t taken = fittingBytes(rest, at, width, true);
        // Nothing fits when the next character is wider than the whole width; taking it anyway
        // keeps the loop moving.
        if (taken == 0) {
            taken = charLengthAt(rest, at);
        }
        lines.push_back(rest.substr(at, taken));
        at += taken;
        if (at < rest.size() && rest[at] == '\n') {
            ++at;
        }
    }
    return lines;
}

engine::Color4B colorFromHexString(const std::string& text) {
    if (text.size() != COLOR_HEX_LENGTH) {
        return engine::Color4B(255, 255, 255, 255);
    }
    // "FF800040" gives red 255, green 128, blue 0, alpha 64.
    return engine::Color4B(hexPair(text, 0), hexPair(text, 2), hexPair(text, 4), hexPair(text, 6));
}
