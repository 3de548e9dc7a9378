/*
 * Folds the scrambler's rounds into two lookup tables, one per direction, so that scrambling costs
 * one lookup per byte. The tables are built from NetSettings on first use and shared by all
 * callers until useTables replaces them.
 */
#include "petfight/net/Encrypt.h"

#include "petfight/net/ByteMap.h"
#include "petfight/net/NetSettings.h"

namespace game {
namespace {

struct ByteMaps {
    ByteMap::Table encode{};
    ByteMap::Table decode{};
};

// Runs each of the 256 byte values through all rounds. Both directions look up the same sBox, so
// decode undoes encode provided that sBox[sBox[b]] == b for every b.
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

} // namespace

void Encrypt::encode(uint8_t* bytes, size_t length) {
    ByteMap::apply(maps().encode, bytes, bytes, length);
}

void Encrypt::decode(uint8_t* bytes, size_t length) {
    ByteMap::apply(maps().decode, bytes, bytes, length);
}

void Encrypt::encode(const uint8_t* from, uint8_t* to, size_t length) {
    ByteMap::apply(maps().encode, from, to, length);
}

void Encrypt::decode(const uint8_t* from, uint8_t* to, size_t length) {
    ByteMap::apply(maps().decode, from, to, length);
}

// Overwrites the shared maps without a lock, hence the rule to call it before connections exist.
void Encrypt::useTables(const ScramblerTables& tables) {
    maps() = buildMaps(tables);
}

} // namespace game
