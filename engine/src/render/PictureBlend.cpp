/*
 * Lays one row of premultiplied pixels over another, using the widest instructions available
 * first. AVX2 takes groups of eight, SSE2 groups of four, and a scalar loop the rest, all
 * advancing the same index. The three paths must round and saturate identically, or a pixel's
 * result would depend on its position in the row. Each path also has two shortcuts: all-zero
 * source pixels leave the destination alone, and opaque ones are copied.
 */
#include "render/PictureBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Eight pixels at a time where the processor has AVX2, chosen when the program runs.
#if defined(__x86_64__) && defined(__GNUC__)
#define ENGINE_BLEND_AVX2 1
#include <immintrin.h>
#endif

namespace engine::pixels {

namespace {

// Masks and constants for working on two channels at once in one 32-bit word, each channel with 16
// bits to itself.
constexpr uint32_t kRedBlue = 0x00FF00FFu;
constexpr uint32_t kHalf = 0x00800080u;
constexpr uint32_t kCarry = 0x01000100u;
constexpr uint32_t kLow = 0x00010001u;

// Two 8-bit channels held in 16-bit lanes: x * f / 255 rounded, then plus y saturated at 255.
uint32_t mulAddLanes(uint32_t x, uint32_t f, uint32_t y) {
    // The largest lane value is 255 * 255 + 128 = 65153, so nothing spills into the neighbouring
    // lane.
    uint32_t t = x * f + kHalf;
    // Adding t >> 8 before shifting divides by 255 without a division. For 200 * 128, t is 25728,
    // and (25728 + 100) >> 8 gives 100.
    t = ((t + ((t >> 8) & kRedBlue)) >> 8) & kRedBlue;
    t += y;
    // Saturates without a branch. A sum of 300 has bit 8 set, so its lane is OR-ed with 0xFF and
    // ends as 255; a sum of 200 is OR-ed with 0x100, which the final mask removes.
    t |= kCarry - ((t >> 8) & kLow);
    return t & kRedBlue;
}

// Alpha and green are shifted down to share a word as red and blue do, so alpha is composited by
// the same formula as the colours.
uint32_t over(uint32_t s, uint32_t d) {
    const uint32_t ia = 255u - (s >> 24);
    return mulAddLanes(d & kRedBlue, ia, s & kRedBlue) |
           (mulAddLanes((d >> 8) & kRedBlue, ia, (s >> 8) & kRedBlue) << 8);
}

#if defined(ENGINE_BLEND_AVX2)
// Blends whole groups of eight pixels in the same arithmetic as the SSE2 loop below and returns how many
// pixels it did.
__attribute__((target("avx2"))) size_t blendGroupsOfEight(const uint32_t* src, uint32_t* dst, size_t count) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaOnly = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i ones = _mm256_set1_epi32(-1);
    const __m256i half = _mm256_set1_epi16(0x0080);
    // The high half of t * 257 equals (t + (t >> 8)) >> 8, the division used in mulAddLanes.
    const __m256i div = _mm256_set1_epi16(0x0101);
    // Each pixel's alpha byte spread over its four 16-bit channel lanes, for the low and the high two
    // pixels of each 128-bit half.
    const __m256i alphaLo = _mm256_setr_epi8(3, -1, 3, -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1, 3, -1, 3,
                                             -1, 3, -1, 3, -1, 7, -1, 7, -1, 7, -1, 7, -1);
    const __m256i alphaHi = _mm256_setr_epi8(11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1,
                                             11, -1, 11, -1, 11, -1, 11, -1, 15, -1, 15, -1, 15, -1, 15, -1);
    size_t x = 0;
    for (; x + 8 <= count; x += 8) {
        __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + x));
        // Tests the whole words and not just alpha, as the scalar loop does; a pixel with zero
        // alpha but some colour is still blended.
        if (_mm256_testz_si256(s, s)) {
            continue;
        }
        auto* out = reinterpret_cast<__m256i*>(dst + x);
        if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(s, alphaOnly), alphaOnly)) == -1) {
            _mm256_storeu_si256(out, s);
            continue;
        }
        __m256i d = _mm256_loadu_si256(out);
        // Flipping all bits of a byte gives 255 minus its value; the shuffles below pick out just
        // the alpha bytes.
        __m256i inverse = _mm256_xor_si256(s, ones);
        __m256i lo = _mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), _mm256_shuffle_epi8(inverse, alphaLo));
        __m256i hi = _mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), _mm256_shuffle_epi8(inverse, alphaHi));
        lo = _mm256_mulhi_epu16(_mm256_adds_epu16(lo, half), div);
        hi = _mm256_mulhi_epu16(_mm256_adds_epu16(hi, half), div);
        // Unpacking and packing both work within 128-bit halves, so the pixels come back in their
        // original order.
        _mm256_storeu_si256(out, _mm256_adds_epu8(s, _mm256_packus_epi16(lo, hi)));
    }
    return x;
}
#endif

} // namespace

void blendRowOver(const uint32_t* src, uint32_t* dst, size_t count) {
    size_t x = 0;
#if defined(ENGINE_BLEND_AVX2)
    // The processor is asked once, on the first call, and the answer is kept.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        x = blendGroupsOfEight(src, dst, count);
    }
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaOnly = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i ones = _mm_set1_epi32(-1);
    const __m128i half = _mm_set1_epi16(0x0080);
    const __m128i div = _mm_set1_epi16(0x0101);
    // Picks up where the AVX2 groups ended: a row of 15 pixels is done as 8, 4 and 3.
    for (; x + 4 <= count; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(s, zero)) == 0xFFFF) {
            continue;
        }
        __m128i* out = reinterpret_cast<__m128i*>(dst + x);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaOnly), alphaOnly)) == 0xFFFF) {
            _mm_storeu_si128(out, s);
            continue;
        }
        __m128i d = _mm_loadu_si128(out);
        // 255 - alpha spread over each pixel's four 16-bit channel lanes.
        __m128i inverse = _mm_xor_si128(s, ones);
        __m128i iaLo = _mm_unpacklo_epi8(inverse, zero);
        __m128i iaHi = _mm_unpackhi_epi8(inverse, zero);
        // SSE2 has no free byte shuffle, so alpha is widened first and then lane 3 is copied
        // across each pixel.
        iaLo = _mm_shufflehi_epi16(_mm_shufflelo_epi16(iaLo, 0xFF), 0xFF);
        iaHi = _mm_shufflehi_epi16(_mm_shufflelo_epi16(iaHi, 0xFF), 0xFF);
        __m128i lo = _mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), iaLo);
        __m128i hi = _mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), iaHi);
        lo = _mm_mulhi_epu16(_mm_adds_epu16(lo, half), div);
        hi = _mm_mulhi_epu16(_mm_adds_epu16(hi, half), div);
        _mm_storeu_si128(out, _mm_adds_epu8(s, _mm_packus_epi16(lo, hi)));
    }
#endif
    for (; x < count; ++x) {
        const uint32_t s = src[x];
        if (s == 0) {
            continue;
        }
        // Copying an opaque pixel gives what over() would, since the destination's factor is zero.
        dst[x] = (s >> 24) == 255u ? s : over(s, dst[x]);
    }
}

} // namespace engine::pixels
