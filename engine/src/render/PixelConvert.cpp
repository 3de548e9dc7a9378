#include "render/PixelConvert.h"

#include <cairo.h>

#include <cstring>

namespace engine::pixels {

void premultiplyRow(const uint8_t* rgba, uint32_t* out, size_t count) {
    // The same rounding as straightToPremultiplied, (c * a + 127) / 255, in shifts and adds that the
    // compiler turns into vector code.
    for (size_t x = 0; x < count; ++x) {
        const uint8_t* p = rgba + x * 4;
        uint32_t a = p[3];
        uint32_t r = p[0] * a + 127;
        uint32_t g = p[1] * a + 127;
        uint32_t b = p[2] * a + 127;
        r = (r + (r >> 8) + 1) >> 8;
        g = (g + (g >> 8) + 1) >> 8;
        b = (b + (b >> 8) + 1) >> 8;
        out[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
}

void unpremultiplyRow(const uint32_t* argb, uint8_t* rgba, size_t count) {
    for (size_t x = 0; x < count; ++x) {
        premultipliedToStraight(argb[x], rgba + x * 4);
    }
}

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

_cairo_surface* tintedCopy(_cairo_surface* surface, uint8_t r, uint8_t g, uint8_t b) {
    cairo_surface_flush(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    int srcStride = cairo_image_surface_get_stride(surface);
    int dstStride = cairo_image_surface_get_stride(copy);
    const uint8_t* src = cairo_image_surface_get_data(surface);
    uint8_t* dst = cairo_image_surface_get_data(copy);
    if (!src || !dst) {
        return copy;
    }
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
