#pragma once

#include <cstddef>
#include <cstdint>

namespace game {

struct ScramblerTables;

// The symmetric byte scrambler of the pet-fight wire. encode runs 15 rounds r = 0..14, each replacing
// every byte b by sBox[b] and then XOR-ing it with key[r]; decode runs the rounds backwards (XOR with
// key[r], then sBox[b]). Every byte is scrambled alone, so a buffer may be scrambled in any split.
// The tables come from NetSettings; the rounds are folded into one 256-entry map per direction.
class Encrypt {
public:
    static constexpr int ROUNDS = 15;

    // Scramble or unscramble in place; any length, 0 included. Thread-safe.
    static void encode(uint8_t* bytes, size_t length);
    static void decode(uint8_t* bytes, size_t length);
    static void encode(char* bytes, size_t length) { encode(reinterpret_cast<uint8_t*>(bytes), length); }
    // The same from one buffer into another of at least length bytes, in one pass: a frame's bytes are
    // scrambled on their way into the frame and unscrambled on their way out of the read buffer.
    static void encode(const uint8_t* from, uint8_t* to, size_t length);
    static void decode(const uint8_t* from, uint8_t* to, size_t length);
    static void decode(char* bytes, size_t length) { decode(reinterpret_cast<uint8_t*>(bytes), length); }

    // Rebuilds the maps from new tables; call before any connection is opened.
    static void useTables(const ScramblerTables& tables);
};

} // namespace game
