#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct _cairo_surface;

// Conversions between straight-alpha RGBA8 and Cairo's premultiplied native-endian ARGB32.
namespace engine::pixels {

inline uint32_t straightToPremultiplied(const uint8_t* rgba) {
    uint32_t a = rgba[3];
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul(rgba[0]) << 16) | (mul(rgba[1]) << 8) | mul(rgba[2]);
}

inline void premultipliedToStraight(uint32_t argb, uint8_t* rgba) {
    uint32_t a = argb >> 24;
    uint32_t r = (argb >> 16) & 0xFF;
    uint32_t g = (argb >> 8) & 0xFF;
    uint32_t b = argb & 0xFF;
    if (a == 0) {
        rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
        return;
    }
    auto div = [a](uint32_t c) { return static_cast<uint8_t>(c >= a ? 255 : (c * 255 + a / 2) / a); };
    rgba[0] = div(r);
    rgba[1] = div(g);
    rgba[2] = div(b);
    rgba[3] = static_cast<uint8_t>(a);
}

// Premultiplies `count` straight RGBA pixels into ARGB32 words, exactly as straightToPremultiplied does;
// `out` may be the same memory as `rgba`.
void premultiplyRow(const uint8_t* rgba, uint32_t* out, size_t count);
// Straight RGBA pixels of `count` premultiplied ARGB32 words.
void unpremultiplyRow(const uint32_t* argb, uint8_t* rgba, size_t count);
// Fills an ARGB32 image surface of the same size from straight RGBA rows.
void straightToSurface(const uint8_t* rgba, _cairo_surface* surface);
// Straight RGBA rows of an ARGB32 image surface.
std::vector<uint8_t> surfaceToStraight(_cairo_surface* surface);
// A new surface with every pixel's colour multiplied by (r, g, b) / 255.
_cairo_surface* tintedCopy(_cairo_surface* surface, uint8_t r, uint8_t g, uint8_t b);

} // namespace engine::pixels
