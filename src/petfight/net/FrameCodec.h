#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One frame of the pet-fight wire, the same in both directions:
//
//   offset  size    content
//   0       4       body length in bytes, unsigned 32-bit little-endian, scrambled alone
//   4       length  the message (UTF-8 JSON text, no terminating zero), scrambled alone
//
// Both parts go through Encrypt::encode before sending and Encrypt::decode after receiving (see
// Encrypt.h and the tables in NetSettings.cpp). There is no magic, version, checksum or padding.
// A receiver accepts bodies of 0 to MAX_BODY_SIZE bytes; a larger declared length is a broken stream.
class FrameCodec {
public:
    static constexpr size_t HEADER_SIZE = 4;
    static constexpr uint32_t MAX_BODY_SIZE = 16384;

    using Header = std::array<uint8_t, HEADER_SIZE>;

    // The scrambled header announcing a body of `length` bytes.
    static Header encodeHeader(uint32_t length);
    // The body length announced by a scrambled header (any value; the caller checks the cap).
    static uint32_t decodeHeader(const uint8_t* scrambledHeader);
    // Scrambled header and body of one message, ready to send.
    static std::string encodeFrame(std::string_view message);
    // The same into a buffer that keeps its storage from frame to frame; its old bytes are all replaced.
    static void encodeFrame(std::string_view message, std::vector<uint8_t>& frame);
};

} // namespace game
