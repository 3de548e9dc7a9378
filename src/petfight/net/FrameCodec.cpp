/*
 * Builds and reads the length-prefixed frames of the wire. Header and body are scrambled by
 * separate calls, so a receiver can decode the four header bytes first and learn how long the body
 * is.
 */
#include "petfight/net/FrameCodec.h"

#include "petfight/net/Encrypt.h"

#include <algorithm>

namespace game {

// The shifts fix the byte order whatever the processor's own is: a length of 300 (0x12c) gives 2c
// 01 00 00 before scrambling.
FrameCodec::Header FrameCodec::encodeHeader(uint32_t length) {
    Header header = {static_cast<uint8_t>(length & 0xff), static_cast<uint8_t>((length >> 8) & 0xff),
                     static_cast<uint8_t>((length >> 16) & 0xff),
                     static_cast<uint8_t>((length >> 24) & 0xff)};
    Encrypt::encode(header.data(), header.size());
    return header;
}

// Unscrambles a copy, so the caller's buffer stays as received. The bytes 2c 01 00 00 give 0x2c +
// (1 << 8) = 300.
uint32_t FrameCodec::decodeHeader(const uint8_t* scrambledHeader) {
    Header header;
    for (size_t i = 0; i < HEADER_SIZE; ++i) {
        header[i] = scrambledHeader[i];
    }
    Encrypt::decode(header.data(), header.size());
    return uint32_t(header[0]) | (uint32_t(header[1]) << 8) | (uint32_t(header[2]) << 16) |
           (uint32_t(header[3]) << 24);
}

std::string FrameCodec::encodeFrame(std::string_view message) {
    Header header = encodeHeader(static_cast<uint32_t>(message.size()));
    std::string frame(HEADER_SIZE + message.size(), '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(frame.data());
    std::copy(header.begin(), header.end(), bytes);
    Encrypt::encode(reinterpret_cast<const uint8_t*>(message.data()), bytes + HEADER_SIZE, message.size());
    return frame;
}

// message must not point into frame, since the resize may move that storage and the header
// overwrites its start.
void FrameCodec::encodeFrame(std::string_view message, std::vector<uint8_t>& frame) {
    Header header = encodeHeader(static_cast<uint32_t>(message.size()));
    // Only bytes beyond the old size are filled before they are overwritten.
    frame.resize(HEADER_SIZE + message.size());
    std::copy(header.begin(), header.end(), frame.begin());
    Encrypt::encode(reinterpret_cast<const uint8_t*>(message.data()), frame.data() + HEADER_SIZE,
                    message.size());
}

} // namespace game
