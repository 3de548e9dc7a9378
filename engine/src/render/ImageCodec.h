#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// PNG and JPEG encoding and decoding on libpng and libjpeg, plus bounded file reading.
namespace engine::codec {

struct Decoded {
    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
};

// Reads a whole file of at most maxBytes.
bool readFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out, std::string& error);

// Decoders refuse pictures wider or higher than maxDimension before allocating their pixels.
bool decodePng(const uint8_t* data, size_t length, int maxDimension, Decoded& out, std::string& error);
bool decodeJpeg(const uint8_t* data, size_t length, int maxDimension, Decoded& out, std::string& error);

bool hasJpegSuffix(const std::string& path);
// Writers take RGBA8 straight-alpha rows from the top.
bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, bool keepAlpha);
bool writeJpeg(const std::string& path, const uint8_t* rgba, int width, int height, int quality = 90);

} // namespace engine::codec
