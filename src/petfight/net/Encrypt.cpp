#include "petfight/net/Encrypt.h"

#include "petfight/net/NetSettings.h"

#include <array>
#include <cstring>

namespace game {
namespace {

struct ByteMaps {
    std::array<uint8_t, 256> encode{};
    std::array<uint8_t, 256> decode{};
};

ByteMaps buildMaps(const ScramblerTables& tables) {
    ByteMaps maps;
    for (int value = 0; value < 256; ++value) {
        uint8_t forward = static_cast<uint8_t>(value);
        for (int round = 0; round < Encrypt::ROUNDS; ++round) {
            forward = tables.sBox[forward];
            forward ^= tables.key[round];
        }
        maps.encode[value] = forward;

        uint8_t backward = static_cast<uint8_t>(value);
        for (int round = Encrypt::ROUNDS - 1; round >= 0; --round) {
            backward ^= tables.key[round];
            backward = tables.sBox[backward];
        }
        maps.decode[value] = backward;
    }
    return maps;
}

ByteMaps& maps() {
    static ByteMaps current = buildMaps(NetSettings::get().scrambler);
    return current;
}

// Eight bytes are loaded and stored as one word: the byte-at-a-time loop spent half its loads and all its
// stores on the data rather than the map. Extraction and insertion use the same shifts, so the result is
// the same on either byte order.
// from and to may be the same buffer: each word is read whole before it is written.
void apply(const std::array<uint8_t, 256>& map, const uint8_t* from, uint8_t* to, size_t length) {
    const uint8_t* table = map.data();
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= length; i += sizeof(uint64_t)) {
        uint64_t word;
        std::memcpy(&word, from + i, sizeof(word));
        uint64_t mapped = 0;
        for (unsigned shift = 0; shift < 64; shift += 8) {
            mapped |= static_cast<uint64_t>(table[(word >> shift) & 0xffu]) << shift;
        }
        std::memcpy(to + i, &mapped, sizeof(mapped));
    }
    for (; i < length; ++i) {
        to[i] = table[from[i]];
    }
}

} // namespace

void Encrypt::encode(uint8_t* bytes, size_t length) {
    apply(maps().encode, bytes, bytes, length);
}

void Encrypt::decode(uint8_t* bytes, size_t length) {
    apply(maps().decode, bytes, bytes, length);
}

void Encrypt::encode(const uint8_t* from, uint8_t* to, size_t length) {
    apply(maps().encode, from, to, length);
}

void Encrypt::decode(const uint8_t* from, uint8_t* to, size_t length) {
    apply(maps().decode, from, to, length);
}

void Encrypt::useTables(const ScramblerTables& tables) {
    maps() = buildMaps(tables);
}

} // namespace game
