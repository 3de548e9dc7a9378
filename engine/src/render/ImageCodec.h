#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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
// Gives room for a decoded picture once its size is known: height rows of width RGBA pixels, packed; null
// when there is none.
using PngTarget = std::function<uint8_t*(int width, int height, bool hasAlpha)>;
// Decodes a PNG into the room its target gives, straight RGBA rows from the top.
bool decodePngTo(const uint8_t* data, size_t length, int maxDimension, const PngTarget& target,
                 std::string& error);
bool decodeJpeg(const uint8_t* data, size_t length, int maxDimension, Decoded& out, std::string& error);

bool hasJpegSuffix(const std::string& path);
// Writers take RGBA8 straight-alpha rows from the top.
bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, bool keepAlpha);
bool writeJpeg(const std::string& path, const uint8_t* rgba, int width, int height, int quality = 90);

// Hands out row y (from the top) of a picture as width straight RGBA pixels: its own bytes, or `scratch`
// (room for one row) filled in. Lets a writer go row by row without a copy of the whole picture.
using RowSource = std::function<const uint8_t*(int y, uint8_t* scratch)>;
// PNG or JPEG by the path's suffix, as Image::saveToFile writes them; PNG keeps alpha if asked.
bool writeRows(const std::string& path, int width, int height, bool keepAlpha, const RowSource& rows);

} // namespace engine::codec
