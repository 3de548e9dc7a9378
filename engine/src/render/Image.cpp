/*
 * Holds a decoded picture as RGBA bytes, four per pixel, with its size, alpha flag and source
 * format. The loading methods for files and encoded data meet in decode, which recognises the
 * format from the content and leaves the pixel work to the codec. Loading replaces the earlier
 * picture, and a failed load leaves the image empty. Saving hands the stored bytes back to the
 * codec.
 */
#include <engine/Image.h>

#include <engine/FileUtils.h>
#include <engine/Log.h>

#include "render/ImageCodec.h"

#include <cstring>

namespace engine {

namespace {

constexpr const char* kLogLoadFailed = "Image: cannot load \"%s\": %s";
constexpr const char* kLogDataFailed = "Image: cannot decode picture data: %s";

} // namespace

void Image::clear() {
    mData.clear();
    // clear alone keeps the vector's capacity; this asks for the memory back.
    mData.shrink_to_fit();
    mWidth = 0;
    mHeight = 0;
    mHasAlpha = false;
    mFormat = Format::UNKNOWN;
}

// Goes by the leading bytes and ignores file names, so a PNG named "a.jpg" is still read as PNG.
// Null or too short data gives UNKNOWN.
Image::Format Image::detectFormat(const uint8_t* data, size_t length) {
    static const uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (data && length >= sizeof(kPng) && std::memcmp(data, kPng, sizeof(kPng)) == 0) {
        return Format::PNG;
    }
    if (data && length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) {
        return Format::JPEG;
    }
    return Format::UNKNOWN;
}

bool Image::decode(const uint8_t* data, size_t length, std::string& error) {
    // Clearing first means that every failure below leaves an empty image, not the previous
    // picture.
    clear();
    if (!data || length == 0) {
        error = "no data";
        return false;
    }
    if (length > MAX_FILE_BYTES) {
        error = "file too large";
        return false;
    }
    codec::Decoded decoded;
    Format format = detectFormat(data, length);
    bool ok = false;
    switch (format) {
    case Format::PNG:
        // The codec checks the size limit before it makes room for pixels, so a small file that
        // declares a huge picture is refused early.
        ok = codec::decodePng(data, length, MAX_DIMENSION, decoded, error);
        break;
    case Format::JPEG:
        ok = codec::decodeJpeg(data, length, MAX_DIMENSION, decoded, error);
        break;
    case Format::UNKNOWN:
        error = "not a PNG or JPEG picture";
        break;
    }
    if (!ok) {
        return false;
    }
    // Members are filled after success only, so a half-decoded picture is not visible to callers.
    mData = std::move(decoded.rgba);
    mWidth = decoded.width;
    mHeight = decoded.height;
    mHasAlpha = decoded.hasAlpha;
    mFormat = format;
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    std::string error;
    std::vector<uint8_t> bytes;
    std::string full =
        FileUtils::isAbsolutePath(path) ? path : FileUtils::getInstance()->fullPathForFilename(path);
    bool ok = false;
    if (full.empty()) {
        error = "file not found";
    } else {
        // The && keeps decode from running on bytes that were not read.
        ok = codec::readFile(full, MAX_FILE_BYTES, bytes, error) && decode(bytes.data(), bytes.size(), error);
    }
    if (!ok) {
        // A file that is not found or not readable does not reach decode, so the old picture must
        // be cleared here.
        clear();
        log(kLogLoadFailed, path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool Image::initWithFileData(const uint8_t* data, size_t length, const std::string& path) {
    std::string error;
    // The path serves the log message alone; nothing is read from it.
    if (!decode(data, length, error)) {
        clear();
        log(kLogLoadFailed, path.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const uint8_t* data, size_t length) {
    std::string error;
    if (!decode(data, length, error)) {
        log(kLogDataFailed, error.c_str());
        return false;
    }
    return true;
}

// Takes pixels that are already RGBA and tightly packed. The format stays UNKNOWN, and failures
// are not logged.
bool Image::initWithRawData(const uint8_t* rgba, size_t length, int width, int height, bool hasAlpha) {
    clear();
    if (!rgba || width <= 0 || height <= 0 || width > MAX_DIMENSION || height > MAX_DIMENSION) {
        return false;
    }
    // Widened before multiplying so the product is not computed in int. A 2 by 3 picture needs 24
    // bytes; extra input is ignored.
    size_t needed = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (length < needed) {
        return false;
    }
    mData.assign(rgba, rgba + needed);
    mWidth = width;
    mHeight = height;
    mHasAlpha = hasAlpha;
    return true;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    // Anything but a .jpg or .jpeg suffix is saved as PNG.
    return saveAs(path, codec::hasJpegSuffix(path) ? Format::JPEG : Format::PNG, !isToRGB);
}

bool Image::saveAs(const std::string& path, Format format, bool keepAlpha) const {
    if (mData.empty()) {
        return false;
    }
    if (format == Format::JPEG) {
        // keepAlpha has no effect on JPEG, which stores no alpha.
        return codec::writeJpeg(path, mData.data(), mWidth, mHeight);
    }
    return codec::writePng(path, mData.data(), mWidth, mHeight, keepAlpha);
}

} // namespace engine
