/*
 * Reads and writes PNG and JPEG pictures as 8-bit RGBA, using libpng and libjpeg. Decoding checks
 * the declared size against a limit before pixel memory is requested. Pictures can be written
 * whole or pulled row by row through a RowSource. Both ways go through writeAtomically, which owns
 * the output file. Library errors in the raw functions arrive by longjmp, so their wrappers own
 * the buffers and turn the result into a bool.
 */
#include "render/ImageCodec.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <jpeglib.h>

namespace engine::codec {

bool readFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    if (path.empty()) {
        error = "empty path";
        return false;
    }
    // Opened at the end, so tellg gives the size before anything is read.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "file not found";
        return false;
    }
    std::streamoff size = in.tellg();
    if (size < 0) {
        error = "cannot read file";
        return false;
    }
    // Checked before the resize, so an oversized file costs no memory.
    if (static_cast<unsigned long long>(size) > maxBytes) {
        error = "file too large";
        return false;
    }
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    // An empty file skips the read and succeeds with an empty vector.
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        out.clear();
        error = "cannot read file";
        return false;
    }
    return true;
}

// Decodes into memory that the caller supplies. target is called once the size is known and must
// return room for width * height * 4 bytes, or null to give up. When it is called the pixels are
// not decoded yet, so a later failure can still follow.
bool decodePngTo(const uint8_t* data, size_t length, int maxDimension, const PngTarget& target,
                 std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof(image));
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) {
        error = std::string("broken PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(maxDimension) ||
        image.height > static_cast<png_uint_32>(maxDimension)) {
        error = "picture dimensions out of bounds";
        png_image_free(&image);
        return false;
    }
    // Must be read before the next line overwrites the format with the one wanted for output.
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Makes libpng convert every kind of PNG, such as grey or palette, to 8-bit RGBA.
    image.format = PNG_FORMAT_RGBA;
    uint8_t* rows = target(static_cast<int>(image.width), static_cast<int>(image.height), hasAlpha);
    if (!rows) {
        error = "no room for the picture";
        png_image_free(&image);
        return false;
    }
    // A row stride of 0 means tightly packed rows. On success libpng releases its own state here,
    // so no png_image_free follows.
    if (!png_image_finish_read(&image, nullptr, rows, 0, nullptr)) {
        error = std::string("broken PNG: ") + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

bool decodePng(const uint8_t* data, size_t length, int maxDimension, Decoded& out, std::string& error) {
    bool ok = decodePngTo(
        data, length, maxDimension,
        [&out](int width, int height, bool hasAlpha) {
            out.width = width;
            out.height = height;
            out.hasAlpha = hasAlpha;
            out.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
            return out.rgba.data();
        },
        error);
    if (!ok) {
        // The callback may already have set the size and buffer when decoding failed, so all of it
        // is reset.
        out = Decoded();
    }
    return ok;
}

namespace {

// Leaves room for the longest libjpeg message plus the "broken JPEG: " prefix, which is 13
// characters.
constexpr size_t kMessageSize = JMSG_LENGTH_MAX + 32;

// manager must stay the first member: libjpeg hands back a pointer to it, and jpegErrorExit casts
// that to the whole struct.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which ends the process. libjpeg requires that this function
// does not return, so it saves the text and jumps back to the setjmp of the running function.
extern "C" void jpegErrorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// Drops warnings that libjpeg would print to stderr; decoding carries on after them.
extern "C" void jpegQuietMessage(j_common_ptr) {}

// Kept free of objects with destructors: a libjpeg error leaves it through longjmp.
bool decodeJpegRaw(const uint8_t* data, size_t length, int maxDimension, Decoded* out, char* message) {
    jpeg_decompress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = jpegErrorExit;
    err.manager.output_message = jpegQuietMessage;
    err.message[0] = '\0';
    // Set before the first libjpeg call that can fail, since an error handler needs a valid place
    // to jump to.
    if (setjmp(err.jump)) {
        std::snprintf(message, kMessageSize, "broken JPEG: %s", err.message);
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    jpeg_read_header(&info, TRUE);
    // The header is enough for this check; no pixels have been decoded yet.
    if (info.image_width == 0 || info.image_height == 0 ||
        info.image_width > static_cast<JDIMENSION>(maxDimension) ||
        info.image_height > static_cast<JDIMENSION>(maxDimension)) {
        std::snprintf(message, kMessageSize, "picture dimensions out of bounds");
        jpeg_destroy_decompress(&info);
        return false;
    }
    // A libjpeg-turbo colour space that writes four bytes per pixel with alpha at 255, matching
    // the layout of the PNG path.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    size_t stride = static_cast<size_t>(info.output_width) * 4;
    // A 100 by 50 picture has a stride of 400 and takes 20000 bytes.
    out->rgba.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->rgba.data() + stride * info.output_scanline;
        // Advances output_scanline, which moves the row pointer and ends the loop.
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Set after the last row, so an earlier error leaves the size fields untouched.
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    out->hasAlpha = false;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

// Pulls rows from the source and compresses them into an open file, which the caller closes. The
// buffers come in as plain pointers because an error leaves through longjmp and would skip
// destructors here.
bool writeJpegRaw(std::FILE* file, const RowSource* rows, uint8_t* scratch, int width, int height,
                  int quality, char* message) {
    jpeg_compress_struct info;
    JpegError err;
    info.err = jpeg_std_error(&err.manager);
    err.manager.error_exit = jpegErrorExit;
    err.manager.output_message = jpegQuietMessage;
    if (setjmp(err.jump)) {
        std::snprintf(message, kMessageSize, "%s", err.message);
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // Needs in_color_space to be set already, and must precede the quality call because it resets
    // the quality tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // A source may fill scratch or return its own memory. The cast only satisfies libjpeg's
        // non-const row type; the pixels are read, not changed.
        JSAMPROW row = const_cast<uint8_t*>((*rows)(static_cast<int>(info.next_scanline), scratch));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

// The settings libpng's simplified writer uses for 8-bit pictures (no interlace, an sRGB chunk, default
// compression and filters), so a picture written row by row has the same bytes as one written whole.
bool writePngRaw(std::FILE* file, const RowSource* rows, uint8_t* scratch, uint8_t* packed, int width,
                 int height, bool keepAlpha) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp is reached only with a valid info. Later libpng errors land here again, and the
    // destroy call accepts a null info as well.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 keepAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    // Has to come before png_write_info, which writes the chunks that precede the pixels.
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = (*rows)(y, scratch);
        if (!keepAlpha) {
            for (int x = 0; x < width; ++x) {
                // Copies three of every four bytes: pixel 2 goes from offset 8 to offset 6. Using
                // packed leaves the source's own row unchanged.
                std::memcpy(packed + static_cast<size_t>(x) * 3, row + static_cast<size_t>(x) * 4, 3);
            }
            row = packed;
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::string lowerSuffix(const std::string& path) {
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    // A dot before the last slash belongs to a folder: "shots.d/image" has no suffix, while
    // "a/B.JPG" gives ".jpg".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    std::string suffix = path.substr(dot);
    for (char& c : suffix) {
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return suffix;
}

// Writes through a temporary file beside the target and a rename, so a failed write leaves no half file.
template <typename Writer> bool writeAtomically(const std::string& path, Writer&& writer) {
    if (path.empty()) {
        return false;
    }
    // Being in the same folder keeps the rename within one file system.
    std::string temp = path + ".part";
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) {
        return false;
    }
    bool ok = writer(file);
    // fclose stands first so it runs even after a failed writer. Its result matters because
    // buffered data may meet a full disk only at this point.
    ok = (std::fclose(file) == 0) && ok;
    if (ok && std::rename(temp.c_str(), path.c_str()) == 0) {
        return true;
    }
    // Reached when writing, closing or renaming failed; a file already at path keeps its old
    // content.
    std::remove(temp.c_str());
    return false;
}

} // namespace

bool decodeJpeg(const uint8_t* data, size_t length, int maxDimension, Decoded& out, std::string& error) {
    char message[kMessageSize] = {};
    if (!decodeJpegRaw(data, length, maxDimension, &out, message)) {
        // An error partway through can leave the buffer sized and partly filled.
        out.rgba.clear();
        error = message;
        return false;
    }
    return true;
}

bool hasJpegSuffix(const std::string& path) {
    std::string suffix = lowerSuffix(path);
    return suffix == ".jpg" || suffix == ".jpeg";
}

bool writePng(const std::string& path, const uint8_t* rgba, int width, int height, bool keepAlpha) {
    if (!rgba || width <= 0 || height <= 0) {
        return false;
    }
    std::vector<uint8_t> rgb;
    const uint8_t* pixels = rgba;
    if (!keepAlpha) {
        size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
        rgb.resize(count * 3);
        for (size_t i = 0; i < count; ++i) {
            // Packs RGBA to RGB: pixel 1 moves from bytes 4 to 6 into bytes 3 to 5.
            std::memcpy(&rgb[i * 3], &rgba[i * 4], 3);
        }
        pixels = rgb.data();
    }
    return writeAtomically(path, [&](std::FILE* file) {
        png_image image;
        std::memset(&image, 0, sizeof(image));
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width);
        image.height = static_cast<png_uint_32>(height);
        image.format = keepAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
        // The first 0 asks for no conversion to 8 bits, as the input already has that depth; the
        // second means tightly packed rows.
        bool ok = png_image_write_to_stdio(&image, file, 0, pixels, 0, nullptr) != 0;
        png_image_free(&image);
        return ok;
    });
}

bool writeJpeg(const std::string& path, const uint8_t* rgba, int width, int height, int quality) {
    if (!rgba || width <= 0 || height <= 0) {
        return false;
    }
    size_t stride = static_cast<size_t>(width) * 4;
    // Rows point straight into the caller's picture, which is why the scratch buffer can be null
    // below.
    RowSource rows = [&](int y, uint8_t*) { return rgba + stride * static_cast<size_t>(y); };
    return writeAtomically(path, [&](std::FILE* file) {
        char message[kMessageSize] = {};
        return writeJpegRaw(file, &rows, nullptr, width, height, quality, message);
    });
}

// Writes a picture without holding it whole: rows is asked for one line at a time, from 0 to
// height - 1, and may use the scratch line it is given. The suffix of path picks the format, and
// keepAlpha matters for PNG only.
bool writeRows(const std::string& path, int width, int height, bool keepAlpha, const RowSource& rows) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    // Both line buffers live out here, beyond the reach of a longjmp inside the raw writers, so
    // they are freed normally.
    std::vector<uint8_t> scratch(static_cast<size_t>(width) * 4);
    std::vector<uint8_t> packed(static_cast<size_t>(width) * 3);
    bool jpeg = hasJpegSuffix(path);
    return writeAtomically(path, [&](std::FILE* file) {
        if (jpeg) {
            char message[kMessageSize] = {};
            return writeJpegRaw(file, &rows, scratch.data(), width, height, 90, message);
        }
        return writePngRaw(file, &rows, scratch.data(), packed.data(), width, height, keepAlpha);
    });
}

} // namespace engine::codec
