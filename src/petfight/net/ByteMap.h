#pragma once

#include "petfight/net/CpuKernel.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

// Replaces every byte b of a buffer by table[b]. Besides the plain loop there is a vector kernel that looks
// the table up sixteen rows at a time; the quickest that the running processor has is taken unless one is
// asked for by name.
class ByteMap {
public:
    using Table = std::array<uint8_t, 256>;

    // from and to may be the same buffer; otherwise they must not overlap. Thread-safe.
    static void apply(const Table& table, const uint8_t* from, uint8_t* to, size_t length);
    // The same with a given kernel, which must be available.
    static void apply(CpuKernel kernel, const Table& table, const uint8_t* from, uint8_t* to, size_t length);
};

} // namespace game
