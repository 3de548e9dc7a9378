#pragma once

#include <engine/Geometry.h>

#include <cstdint>
#include <string>
#include <vector>

namespace stagetest {

// A small straight-alpha RGBA picture built in memory, written with libpng or libjpeg directly.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Picture(int w, int h, engine::Color4B fill = engine::Color4B(0, 0, 0, 0));
    void set(int x, int y, engine::Color4B c);
    engine::Color4B at(int x, int y) const;
    // Paints the rectangle [x, x + w) x [y, y + h), rows counted from the top.
    void fillRect(int x, int y, int w, int h, engine::Color4B c);

    bool writePng(const std::string& path, bool withAlpha = true) const;
    bool writeJpeg(const std::string& path, int quality = 95) const;
    std::vector<uint8_t> pngBytes() const;
};

std::vector<uint8_t> readBytes(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace stagetest
