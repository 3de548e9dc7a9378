// Decoding a 512 x 512 picture held in memory: the engine's Image (format detection, bounds checks,
// straight RGBA output) against libpng's and libjpeg's own decoders to RGBA, in the same run. The ratios
// are EnginePng / LibpngAlone and EngineJpeg / LibjpegAlone time per picture.
// PictureToTexture is the whole way a scene load takes, from the PNG file to a texture ready to draw (read,
// decode, premultiply), against libpng alone reading the same file to RGBA: PictureToTexture / LibpngFile.
#include <engine/Director.h>
#include <engine/Image.h>
#include <engine/TextureCache.h>

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int SIDE = 512;

std::vector<uint8_t> sourcePixels() {
    std::vector<uint8_t> rgba(static_cast<size_t>(SIDE * SIDE) * 4);
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            uint8_t* p = &rgba[static_cast<size_t>(y * SIDE + x) * 4];
            p[0] = static_cast<uint8_t>(x);
            p[1] = static_cast<uint8_t>(y);
            // The cast keeps the low 8 bits: at x = y = 511 the shifted product is 8160, stored as
            // 224.
            p[2] = static_cast<uint8_t>((x * y) >> 5);
            // Alpha runs from 255 down to 128 and starts over every 128 steps of x + y, so no
            // pixel is fully transparent, while most need real work when premultiplied.
            p[3] = static_cast<uint8_t>(255 - ((x + y) & 0x7F));
        }
    }
    return rgba;
}

const std::vector<uint8_t>& pngBytes() {
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> rgba = sourcePixels();
        png_image image;
        // libpng's simplified API expects a zeroed struct with the version set before its first
        // call.
        std::memset(&image, 0, sizeof(image));
        image.version = PNG_IMAGE_VERSION;
        image.width = SIDE;
        image.height = SIDE;
        image.format = PNG_FORMAT_RGBA;
        png_alloc_size_t size = 0;
        // With a null buffer the call only reports the size needed. The second call then writes
        // into a buffer of that size and sets size to the bytes written, to which the vector is
        // trimmed. The row stride of 0 means tightly packed rows.
        png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
        std::vector<uint8_t> out(size);
        png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr);
        out.resize(size);
        return out;
    }();
    return bytes;
}

const std::vector<uint8_t>& jpegBytes() {
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> rgba = sourcePixels();
        jpeg_compress_struct info;
        jpeg_error_mgr err;
        info.err = jpeg_std_error(&err);
        jpeg_create_compress(&info);
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
        // Given a null buffer and a size of 0, libjpeg allocates the output itself and enlarges it
        // as needed. The caller owns that memory, and jpeg_destroy_compress does not release it,
        // hence the free below.
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = SIDE;
        info.image_height = SIDE;
        info.input_components = 4;
        // A libjpeg-turbo extension that takes four bytes per pixel and ignores the fourth, as
        // JPEG stores no alpha.
        info.in_color_space = JCS_EXT_RGBA;
        // The defaults depend on in_color_space, so they come after it; they also set a quality of
        // their own, so jpeg_set_quality has to follow them.
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, 90, TRUE);
        jpeg_start_compress(&info, TRUE);
        // jpeg_write_scanlines advances next_scanline, which ends the loop. Rows are 2048 bytes
        // apart, so row 3 starts at byte 6144.
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = &rgba[static_cast<size_t>(info.next_scanline) * SIDE * 4];
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        // buffer and size are final only once jpeg_finish_compress has flushed the output, so the
        // copy is made after it and before the free.
        std::vector<uint8_t> out(buffer, buffer + size);
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return out;
    }();
    return bytes;
}

// The PNG written once to a file of its own for the run, removed at exit.
struct PngFile {
    // The process id keeps runs going on at the same time from sharing, and deleting, each other's
    // file.
    std::string path = "/tmp/stage-bench-picture-" + std::to_string(getpid()) + ".png";
    PngFile() {
        std::ofstream out(path, std::ios::binary);
        const std::vector<uint8_t>& bytes = pngBytes();
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    ~PngFile() { std::remove(path.c_str()); }
    // A copy would hold the same path, and its destructor would remove the file while the other
    // still needs it.
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;
};

const std::string& pngFile() {
    // As a static, the file is written on the first call and removed when statics are destroyed at
    // normal exit. Callers fetch the path before their loop, so writing it is not timed.
    static const PngFile file;
    return file.path;
}

void PictureToTexture(benchmark::State& state) {
    const std::string& path = pngFile();
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (auto _ : state) {
        engine::Texture2D* texture = cache->addImage(path);
        benchmark::DoNotOptimize(texture);
        // Taking the texture out again keeps the next addImage of the same path from being
        // answered by the cache, which would leave reading and decoding out of the measurement.
        cache->removeTexture(texture);
    }
    engine::Director::destroyInstance();
}

void LibpngFile(benchmark::State& state) {
    const std::string& path = pngFile();
    for (auto _ : state) {
        png_image image;
        std::memset(&image, 0, sizeof(image));
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_file(&image, path.c_str());
        // Reading the header has set format to the file's own. Overwriting it here asks libpng to
        // convert to RGBA, and it must happen before PNG_IMAGE_SIZE, which computes the buffer
        // from it: 512 * 512 * 4 = 1,048,576 bytes.
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    }
}

void EnginePng(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = pngBytes();
    for (auto _ : state) {
        // A new Image for each iteration, so its construction, pixel storage and destruction are
        // timed, as the pixel vector is in LibpngAlone.
        engine::Image image;
        benchmark::DoNotOptimize(image.initWithImageData(bytes.data(), bytes.size()));
        benchmark::DoNotOptimize(image.getData());
    }
}

void LibpngAlone(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = pngBytes();
    for (auto _ : state) {
        png_image image;
        std::memset(&image, 0, sizeof(image));
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_memory(&image, bytes.data(), bytes.size());
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        benchmark::DoNotOptimize(pixels.data());
    }
}

void EngineJpeg(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = jpegBytes();
    for (auto _ : state) {
        engine::Image image;
        benchmark::DoNotOptimize(image.initWithImageData(bytes.data(), bytes.size()));
        benchmark::DoNotOptimize(image.getData());
    }
}

void LibjpegAlone(benchmark::State& state) {
    const std::vector<uint8_t>& bytes = jpegBytes();
    for (auto _ : state) {
        jpeg_decompress_struct info;
        jpeg_error_mgr err;
        info.err = jpeg_std_error(&err);
        jpeg_create_decompress(&info);
        jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&info, TRUE);
        // Set between the two calls because jpeg_read_header puts its own default here and
        // jpeg_start_decompress fixes the choice. The alpha byte comes out as 255.
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        // output_width and output_height are valid only after jpeg_start_decompress, so the buffer
        // cannot be sized earlier.
        std::vector<uint8_t> pixels(static_cast<size_t>(info.output_width) * info.output_height * 4);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = &pixels[static_cast<size_t>(info.output_scanline) * info.output_width * 4];
            jpeg_read_scanlines(&info, &row, 1);
        }
        // jpeg_finish_decompress expects all scanlines to have been read, which the loop above
        // ensures.
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        benchmark::DoNotOptimize(pixels.data());
    }
}

} // namespace

BENCHMARK(EnginePng)->Unit(benchmark::kMicrosecond);
BENCHMARK(LibpngAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineJpeg)->Unit(benchmark::kMicrosecond);
BENCHMARK(LibjpegAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(PictureToTexture)->Unit(benchmark::kMicrosecond);
BENCHMARK(LibpngFile)->Unit(benchmark::kMicrosecond);
