#pragma once

// The pictures the drawing benchmarks composite: discs of one colour each on transparent squares, as
// engine textures and as Cairo surfaces of the same premultiplied pixels.
#include <engine/Director.h>
#include <engine/Image.h>
#include <engine/TextureCache.h>

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace benchpictures {

// Straight RGBA rows of disc `index`.
inline std::vector<uint8_t> discPixels(int index, int side) {
    std::vector<uint8_t> rgba(static_cast<size_t>(side * side) * 4, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float dx = static_cast<float>(x) - static_cast<float>(side) / 2.0f;
            float dy = static_cast<float>(y) - static_cast<float>(side) / 2.0f;
            if (dx * dx + dy * dy < static_cast<float>(side * side) / 4.0f) {
                uint8_t* p = &rgba[static_cast<size_t>(y * side + x) * 4];
                p[0] = static_cast<uint8_t>(60 * index);
                p[1] = static_cast<uint8_t>(200 - 40 * index);
                p[2] = 128;
                p[3] = 220;
            }
        }
    }
    return rgba;
}

// A full-screen director frame and `count` disc textures in its cache.
inline std::vector<engine::Texture2D*> discTextures(int count, int side, float width, float height) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(width, height);
    director->setDesignResolutionSize(width, height, engine::ResolutionPolicy::EXACT_FIT);
    std::vector<engine::Texture2D*> textures;
    for (int i = 0; i < count; ++i) {
        std::vector<uint8_t> rgba = discPixels(i, side);
        engine::Image image;
        image.initWithRawData(rgba.data(), rgba.size(), side, side);
        textures.push_back(
            engine::TextureCache::getInstance()->addImage(&image, "disc-" + std::to_string(i)));
    }
    return textures;
}

// Disc `index` as a Cairo surface, premultiplied as the engine stores it.
inline cairo_surface_t* discSurface(int index, int side) {
    std::vector<uint8_t> rgba = discPixels(index, side);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    uint8_t* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < side; ++x) {
            const uint8_t* p = &rgba[static_cast<size_t>(y * side + x) * 4];
            uint32_t a = p[3];
            auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[x] = (a << 24) | (mul(p[0]) << 16) | (mul(p[1]) << 8) | mul(p[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

} // namespace benchpictures
