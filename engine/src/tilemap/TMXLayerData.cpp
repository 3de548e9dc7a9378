/*
 * Turns the text of a layer's tile data into a flat list of 32-bit gids. decodeLayerData picks the
 * route: CSV is parsed directly, while base64 becomes bytes, is inflated if a compression is
 * named, and is then assembled into gids. Both routes end in a count check, so success means
 * exactly the expected number of gids. After a failure the output vector may hold partial results,
 * and only error is meaningful.
 */
#include "tilemap/TMXLayerData.h"

#include <zlib.h>

#include <array>
#include <cctype>
#include <climits>

namespace engine::tmx {

namespace {

// Both markers are negative, so they cannot collide with the digit values 0 to 63.
constexpr int BASE64_INVALID = -1;
constexpr int BASE64_PADDING = -2;

std::array<int, 256> base64Table() {
    std::array<int, 256> table{};
    table.fill(BASE64_INVALID);
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; alphabet[i] != '\0'; ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = i;
    }
    table[static_cast<unsigned char>('=')] = BASE64_PADDING;
    return table;
}

} // namespace

// Collects six bits per character and emits a byte whenever eight are waiting. "TWE=" gives 19, 22
// and 4: after 'W' 12 bits yield 0x4D and leave 4, after 'E' 10 bits yield 0x61 and leave 2, which
// are dropped.
bool decodeBase64(const std::string& text, std::vector<uint8_t>& out, std::string& error) {
    static const std::array<int, 256> table = base64Table();
    out.clear();
    out.reserve(text.size() * 3 / 4);
    uint32_t accumulator = 0;
    int bits = 0;
    bool padded = false;
    for (unsigned char c : text) {
        if (std::isspace(c)) {
            continue;
        }
        const int value = table[c];
        // Once a '=' has been seen, only further '=' and whitespace are accepted.
        if (value == BASE64_INVALID || (padded && value != BASE64_PADDING)) {
            error = "bad base64 data";
            return false;
        }
        if (value == BASE64_PADDING) {
            padded = true;
            continue;
        }
        // Old bits shifted out at the top of the accumulator have already been emitted; fewer than
        // 14 are ever pending.
        accumulator = (accumulator << 6) | static_cast<uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<uint8_t>((accumulator >> bits) & 0xffu));
        }
    }
    return true;
}

bool inflateExact(const std::vector<uint8_t>& in, bool gzip, size_t expected, std::vector<uint8_t>& out,
                  std::string& error) {
    // zlib counts in uInt, so both sizes must fit it, including the extra output byte added below.
    if (in.size() > UINT_MAX || expected > UINT_MAX - 1) {
        error = "compressed data too large";
        return false;
    }
    z_stream stream{};
    // Adding 16 to the window bits makes zlib expect a gzip header instead of a zlib one.
    if (inflateInit2(&stream, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK) {
        error = "cannot start inflating";
        return false;
    }
    // One byte of room past the expected size tells a too-long stream from an exact one.
    out.assign(expected + 1, 0);
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&stream, Z_FINISH);
    const size_t produced = out.size() - stream.avail_out;
    inflateEnd(&stream);
    // With Z_FINISH, anything but Z_STREAM_END means the stream did not complete in the given
    // room. If the spare byte was filled too, the data is longer than expected; otherwise it is
    // damaged or cut short.
    if (result != Z_STREAM_END) {
        error = produced > expected ? "layer data larger than the layer" : "bad compressed data";
        return false;
    }
    // A stream can also end properly at the wrong length: too short, or exactly one byte over,
    // which still fits the buffer.
    if (produced != expected) {
        error = "layer data does not match the layer size";
        return false;
    }
    out.resize(expected);
    return true;
}

bool gidsFromBytes(const std::vector<uint8_t>& bytes, size_t expected, std::vector<uint32_t>& gids,
                   std::string& error) {
    if (bytes.size() != expected * 4) {
        error = "layer data does not match the layer size";
        return false;
    }
    gids.resize(expected);
    for (size_t i = 0; i < expected; ++i) {
        const uint8_t* p = bytes.data() + i * 4;
        // Gids are little-endian: bytes 01 00 00 80 give 0x80000001. Widening before the shift
        // keeps a high top byte out of the sign bit of an int.
        gids[i] = static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                  static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
    }
    return true;
}

bool gidsFromCsv(const std::string& text, size_t expected, std::vector<uint32_t>& gids, std::string& error) {
    gids.clear();
    gids.reserve(expected);
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Commas and whitespace separate alike, so line breaks and a trailing comma add no entry.
        if (std::isspace(c) || c == ',') {
            ++i;
            continue;
        }
        if (!std::isdigit(c)) {
            error = "bad CSV layer data";
            return false;
        }
        uint64_t value = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            value = value * 10 + static_cast<uint64_t>(text[i] - '0');
            // Checked after each digit, so the 64-bit value stays far from wrapping however long
            // the number is.
            if (value > UINT32_MAX) {
                error = "gid out of range";
                return false;
            }
            ++i;
        }
        // Refusing the surplus entry here keeps the list from growing past the expected size on
        // long input.
        if (gids.size() == expected) {
            error = "layer data does not match the layer size";
            return false;
        }
        gids.push_back(static_cast<uint32_t>(value));
    }
    if (gids.size() != expected) {
        error = "layer data does not match the layer size";
        return false;
    }
    return true;
}

bool decodeLayerData(const std::string& text, const std::string& encoding, const std::string& compression,
                     size_t expected, std::vector<uint32_t>& gids, std::string& error) {
    if (encoding == "csv") {
        if (!compression.empty()) {
            error = "compressed CSV data";
            return false;
        }
        return gidsFromCsv(text, expected, gids, error);
    }
    if (encoding != "base64") {
        error = "unknown layer encoding \"" + encoding + "\"";
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!decodeBase64(text, bytes, error)) {
        return false;
    }
    if (compression.empty()) {
        return gidsFromBytes(bytes, expected, gids, error);
    }
    if (compression != "zlib" && compression != "gzip") {
        error = "unsupported layer compression \"" + compression + "\"";
        return false;
    }
    std::vector<uint8_t> inflated;
    // Each gid takes four bytes, so a 10 by 10 layer must inflate to exactly 400.
    if (!inflateExact(bytes, compression == "gzip", expected * 4, inflated, error)) {
        return false;
    }
    return gidsFromBytes(inflated, expected, gids, error);
}

} // namespace engine::tmx
