/*
 * Builds small RGBA pictures in memory and encodes them with libpng and libjpeg directly, so tests
 * get input files that do not depend on the engine's own image code. A picture is one tightly
 * packed byte array with four bytes per pixel and row 0 first; set, at and the encoders all rely
 * on that layout. Two free functions read and write whole files as raw bytes.
 */
#include "PictureFixtures.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include <jpeglib.h>

namespace stagetest {

Picture::Picture(int w, int h, engine::Color4B fill)
    : width(w), height(h), rgba(static_cast<size_t>(w * h) * 4) {
    // Fills through set, which needs the width and the sized array, so both are initialised before
    // this runs.
    fillRect(0, 0, w, h, fill);
}

// The coordinates are not checked and must lie inside the picture. In a picture 4 wide, pixel (2,
// 1) starts at byte (1 * 4 + 2) * 4 = 24.
void Picture::set(int x, int y, engine::Color4B c) {
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

engine::Color4B Picture::at(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return engine::Color4B(p[0], p[1], p[2], p[3]);
}

// The right and lower ends are exclusive, and a width or height of 0 paints nothing. The rectangle
// is not clipped, so it has to fit in the picture.
void Picture::fillRect(int x, int y, int w, int h, engine::Color4B c) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            set(col, row, c);
        }
    }
}

bool Picture::writePng(const std::string& path, bool withAlpha) const {
    // Declared outside the branch because pixels may point into it until the file is written.
    std::vector<uint8_t> rgb;
    const void* pixels = rgba.data();
    if (!withAlpha) {
        // Copies three bytes out of four; the colour is not blended with the dropped alpha.
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgb.insert(rgb.end(), rgba.begin() + static_cast<long>(i),
                       rgba.begin() + static_cast<long>(i) + 3);
        }
        pixels = rgb.data();
    }
    png_image image;
    // libpng wants the struct zeroed and its version set before use.
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows are packed without gaps, which holds for both
    // buffers.
    bool ok = png_image_write_to_file(&image, path.c_str(), 0, pixels, 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

std::vector<uint8_t> Picture::pngBytes() const {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer this call only reports the size needed. The second call writes the bytes
    // and sets the size used, to which the vector is then cut.
    png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
    std::vector<uint8_t> bytes(size);
    png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
    bytes.resize(size);
    png_image_free(&image);
    return bytes;
}

bool Picture::writeJpeg(const std::string& path, int quality) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        return false;
    }
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    // The error manager must be in place before the compressor is created, since creation can
    // already report errors. The standard one ends the process on a fatal error.
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. Quality comes after, or
    // the defaults would replace it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    // jpeg_write_scanlines moves next_scanline on, which ends the loop. The one row buffer is
    // reused, filled with the three colour bytes of each pixel.
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            std::memcpy(&row[static_cast<size_t>(x) * 3],
                        &rgba[(static_cast<size_t>(info.next_scanline) * width + x) * 4], 3);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Finishing writes the remaining data to the file, so it must come before the compressor is
    // destroyed and the file closed.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Closing flushes buffered data, so a late write error shows up here as false.
    return std::fclose(file) == 0;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces an existing file. An empty vector still creates the file, which the empty-picture case
// needs.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace stagetest
