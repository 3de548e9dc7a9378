#include "petfight/net/Encrypt.h"

#include "petfight/net/NetSettings.h"

#include <array>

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

void apply(const std::array<uint8_t, 256>& map, uint8_t* bytes, size_t length) {
    for (size_t i = 0; i < length; ++i) {
        bytes[i] = map[bytes[i]];
    }
}

} // namespace

void Encrypt::encode(uint8_t* bytes, size_t length) {
    apply(maps().encode, bytes, length);
}

void Encrypt::decode(uint8_t* bytes, size_t length) {
    apply(maps().decode, bytes, length);
}

void Encrypt::useTables(const ScramblerTables& tables) {
    maps() = buildMaps(tables);
}

} // namespace game
