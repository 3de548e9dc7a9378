#include "petfight/net/ByteMap.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define STAGE_BYTE_MAP_X86 1
#endif

namespace game {
namespace {

// Eight bytes are loaded and stored as one word: the byte-at-a-time loop spent half its loads and all its
// stores on the data rather than the table. Extraction and insertion use the same shifts, so the result is
// the same on either byte order. Each word is read whole before it is written, so in place is fine.
void applyScalar(const ByteMap::Table& map, const uint8_t* from, uint8_t* to, size_t length) {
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

#ifdef STAGE_BYTE_MAP_X86

// The vector kernel sees the table as sixteen rows of sixteen bytes, row r holding the values of the bytes
// whose high nibble is r. A byte shuffle looks bytes up in one row by their low nibbles and gives zero where
// an index has its top bit set. So rows 0 to 7 are looked up with the bytes as they are and rows 8 to 15
// with their top bit flipped, and OR-ing row r with row r + 8 picks the right one of each such pair. Three
// rounds of blends on bits 4, 5 and 6 of each byte then pick the pair; a blend looks at the top bit of each
// byte, and adding a byte to itself n times moves bit 7 - n there.
//
// The sixteen shuffles are the bound, and they share two of the four vector ports with shifts: the masks
// are made by additions, which any port runs, and each quarter of the tree is blended as soon as its pairs
// exist, which keeps fewer values alive than there are registers for.

// Row r for the bytes below 128, OR row r + 8 for the others.
__attribute__((target("avx2"))) inline __m256i rowPair(const __m256i* rows, int r, __m256i bytes,
                                                       __m256i flipped) {
    return _mm256_or_si256(_mm256_shuffle_epi8(rows[r], bytes), _mm256_shuffle_epi8(rows[r + 8], flipped));
}

__attribute__((target("avx2"))) void applyAvx2(const ByteMap::Table& map, const uint8_t* from, uint8_t* to,
                                               size_t length) {
    if (length < sizeof(__m256i)) {
        applyScalar(map, from, to, length);
        return;
    }
    const auto* rowData = reinterpret_cast<const __m128i*>(map.data());
    // Each row in both 128-bit lanes, since the shuffle works lane by lane.
    __m256i rows[16];
    for (int r = 0; r < 16; ++r) {
        rows[r] = _mm256_broadcastsi128_si256(_mm_loadu_si128(rowData + r));
    }
    const __m256i topBit = _mm256_set1_epi8(static_cast<char>(0x80));
    size_t i = 0;
    for (; i + sizeof(__m256i) <= length; i += sizeof(__m256i)) {
        const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i));
        const __m256i flipped = _mm256_xor_si256(bytes, topBit);
        const __m256i bit6 = _mm256_add_epi8(bytes, bytes);
        const __m256i bit5 = _mm256_add_epi8(bit6, bit6);
        const __m256i bit4 = _mm256_add_epi8(bit5, bit5);
        const __m256i q0 =
            _mm256_blendv_epi8(rowPair(rows, 0, bytes, flipped), rowPair(rows, 1, bytes, flipped), bit4);
        const __m256i q1 =
            _mm256_blendv_epi8(rowPair(rows, 2, bytes, flipped), rowPair(rows, 3, bytes, flipped), bit4);
        const __m256i h0 = _mm256_blendv_epi8(q0, q1, bit5);
        const __m256i q2 =
            _mm256_blendv_epi8(rowPair(rows, 4, bytes, flipped), rowPair(rows, 5, bytes, flipped), bit4);
        const __m256i q3 =
            _mm256_blendv_epi8(rowPair(rows, 6, bytes, flipped), rowPair(rows, 7, bytes, flipped), bit4);
        const __m256i h1 = _mm256_blendv_epi8(q2, q3, bit5);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i), _mm256_blendv_epi8(h0, h1, bit6));
    }
    applyScalar(map, from + i, to + i, length - i);
}

#endif

} // namespace

void ByteMap::apply(const Table& table, const uint8_t* from, uint8_t* to, size_t length) {
    apply(fastestKernel(), table, from, to, length);
}

void ByteMap::apply(CpuKernel kernel, const Table& table, const uint8_t* from, uint8_t* to, size_t length) {
    switch (kernel) {
#ifdef STAGE_BYTE_MAP_X86
    case CpuKernel::Avx2:
        applyAvx2(table, from, to, length);
        return;
#endif
    default:
        applyScalar(table, from, to, length);
        return;
    }
}

} // namespace game
