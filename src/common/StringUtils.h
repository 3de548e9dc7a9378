#pragma once

#include <engine/Geometry.h>

#include <string>
#include <vector>

// Number and text conversion, UTF-8 display widths and cutting, hex colours.
// Display width: a character whose first byte is below 0x80 counts 1, any other counts 2.
// Malformed UTF-8 is read without running past the end: a character never extends beyond the text.

// Decimal text, "-" for negatives.
std::string intToString(int value);
// Base-10 reading of the leading digits after optional blanks and an optional sign; 0 for a text without
// digits; values beyond the int range saturate.
int stringToInt(const std::string& text);
// "0x" and the address in lower-case hex, at least eight digits, all of them on a 64-bit address: a
// unique per-object key for scheduled callbacks.
std::string ptrToHexAddr(const void* pointer);

// Byte length of the character that starts with this byte: 1 below 0x80, else 2 when bit 0x20 is
// clear, 4 when bits 0x20 and 0x10 are set, otherwise 3.
int getCharLength_utf8(unsigned char firstByte);
// Display width of the whole text (a newline counts 1).
int getStringSize_uft8(const std::string& text);
// The longest prefix of whole characters whose display width is at most width.
std::string cutString_utf8(const std::string& text, int width);
// The same, stopping before the first newline (which is not included).
std::string cutStringBeforeLineBreak_utf8(const std::string& text, int width);
// The text with every occurrence of the character removed.
std::string removeSpecialCharInString(const std::string& text, char character);
// Display lines of at most width units: carriage returns are dropped, each newline that stands alone
// becomes the line "\n", and a newline that ends a cut line is consumed. A character wider than the
// width still gets a line of its own, so the split always ends.
std::vector<std::string> splitToMultipleLines_utf8(const std::string& text, int width);

// Eight hex digits red, green, blue, alpha; an invalid digit reads as 0; any other length gives opaque
// white.
engine::Color4B colorFromHexString(const std::string& text);
