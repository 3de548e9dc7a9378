/*
 * Converts pixels between straight RGBA bytes and Cairo's premultiplied words, and makes tinted
 * copies of surfaces. The row functions do the arithmetic; the surface functions walk the rows,
 * because a surface's stride may be wider than its pixels while straight buffers are packed.
 * Around direct pixel access Cairo has to be kept informed: a surface is flushed before its memory
 * is touched and marked dirty after it was written.
 */
#include "render/PixelConvert.h"

#include <cairo.h>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::pixels {

namespace {

// The same rounding as straightToPremultiplied, (c * a + 127) / 255, in shifts and adds.
uint32_t premultiplied(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    r = r * a + 127;
    g = g * a + 127;
    b = b * a + 127;
    // With t = c * a + 127, (t + (t >> 8) + 1) >> 8 equals t / 255 over the whole range of byte
    // products. For c 200 and a 128, t is 25727 and both give 100.
    r = (r + (r >> 8) + 1) >> 8;
    g = (g + (g >> 8) + 1) >> 8;
    b = (b + (b >> 8) + 1) >> 8;
    return (a << 24) | (r << 16) | (g << 8) | b;
}

#if defined(__SSE2__)
// Two pixels in 16-bit lanes (r, g, b, a each): premultiplied and reordered to b, g, r, a.
__m128i premultipliedLanes(__m128i rgba) {
    // Selects lanes 3 and 7, the two alphas.
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba, 0xFF), 0xFF);
    // At most 255 * 255 + 127 = 65152, which still fits an unsigned 16-bit lane, also after the
    // additions in the next step.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(rgba, alpha), _mm_set1_epi16(127));
    t = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), _mm_set1_epi16(1)), 8);
    // The multiplication also hit alpha with itself, so the original alpha is put back.
    t = _mm_or_si128(_mm_andnot_si128(alphaLanes, t), _mm_and_si128(alphaLanes, rgba));
    // Lanes r, g, b, a to b, g, r, a.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(t, 0xC6), 0xC6);
}
#endif

} // namespace

void premultiplyRow(const uint8_t* rgba, uint32_t* out, size_t count) {
    // Each group of four pixels is read whole before it is written, so `out` may be `rgba` itself.
    size_t x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= count; x += 4) {
        __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba + x * 4));
        __m128i lo = premultipliedLanes(_mm_unpacklo_epi8(in, zero));
        __m128i hi = premultipliedLanes(_mm_unpackhi_epi8(in, zero));
        // Packed as bytes b, g, r, a, which a little-endian processor reads as the same ARGB word
        // the scalar loop builds with shifts.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < count; ++x) {
        const uint8_t* p = rgba + x * 4;
        // The four bytes are passed by value before the word is stored, so the tail works in place
        // too.
        out[x] = premultiplied(p[0], p[1], p[2], p[3]);
    }
}

// Not an exact inverse of premultiplyRow: 200 at alpha 128 is stored as 100 and comes back as 199,
// and a fully transparent pixel loses its colour and becomes all zeros.
void unpremultiplyRow(const uint32_t* argb, uint8_t* rgba, size_t count) {
    for (size_t x = 0; x < count; ++x) {
        premultipliedToStraight(argb[x], rgba + x * 4);
    }
}

// The size is taken from the surface, so `rgba` must hold width * height * 4 bytes.
void straightToSurface(const uint8_t* rgba, _cairo_surface* surface) {
    cairo_surface_flush(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    uint8_t* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride));
        premultiplyRow(rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4, row,
                       static_cast<size_t>(width));
    }
    // Tells Cairo that the pixels changed behind its back, so that it drops anything it derived
    // from the old ones.
    cairo_surface_mark_dirty(surface);
}

std::vector<uint8_t> surfaceToStraight(_cairo_surface* surface) {
    cairo_surface_flush(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        unpremultiplyRow(
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * static_cast<size_t>(stride)),
            rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
            static_cast<size_t>(width));
    }
    return rgba;
}

// The source keeps its pixels; the caller owns the returned surface and has to destroy it.
_cairo_surface* tintedCopy(_cairo_surface* surface, uint8_t r, uint8_t g, uint8_t b) {
    cairo_surface_flush(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    int srcStride = cairo_image_surface_get_stride(surface);
    int dstStride = cairo_image_surface_get_stride(copy);
    const uint8_t* src = cairo_image_surface_get_data(surface);
    uint8_t* dst = cairo_image_surface_get_data(copy);
    // Without pixel memory on either side the new surface is returned as created, so callers get a
    // surface object even on failure.
    if (!src || !dst) {
        return copy;
    }
    // Scaling can only lower a channel, so no colour rises above its alpha and the pixels stay
    // validly premultiplied. A factor of 255 returns the value unchanged.
    auto scale = [](uint32_t c, uint32_t f) { return (c * f + 127) / 255; };
    for (int y = 0; y < height; ++y) {
        auto* in =
            reinterpret_cast<const uint32_t*>(src + static_cast<size_t>(y) * static_cast<size_t>(srcStride));
        auto* out =
            reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * static_cast<size_t>(dstStride));
        for (int x = 0; x < width; ++x) {
            uint32_t p = in[x];
            out[x] = (p & 0xFF000000u) | (scale((p >> 16) & 0xFF, r) << 16) |
                     (scale((p >> 8) & 0xFF, g) << 8) | scale(p & 0xFF, b);
        }
    }
    cairo_surface_mark_dirty(copy);
    return copy;
}

} // namespace engine::pixels
