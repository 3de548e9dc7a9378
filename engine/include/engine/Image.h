#pragma once

#include <engine/Ref.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: RGBA8 rows from the top, straight (not premultiplied) alpha.
// PNG and JPEG are told apart by their content, never by the file name's suffix.
class Image : public Ref {
public:
    static constexpr int MAX_DIMENSION = 8192;
    static constexpr size_t MAX_FILE_BYTES = 64u * 1024u * 1024u;

    enum class Format { UNKNOWN, PNG, JPEG };

    Image() = default;

    // Both log exactly one line on failure (missing, too large or undecodable) and leave the image empty.
    // A relative path is found through the file search paths.
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const uint8_t* data, size_t length);
    // As initWithImageFile, for the bytes already read from `path` (which the log line names).
    bool initWithFileData(const uint8_t* data, size_t length, const std::string& path);
    // Takes RGBA8 straight-alpha pixels of the given size; false for a size out of bounds or short data.
    bool initWithRawData(const uint8_t* rgba, size_t length, int width, int height, bool hasAlpha = true);

    int getWidth() const { return mWidth; }
    int getHeight() const { return mHeight; }
    const uint8_t* getData() const { return mData.empty() ? nullptr : mData.data(); }
    size_t getDataLen() const { return mData.size(); }
    const std::vector<uint8_t>& getPixels() const { return mData; }
    bool hasAlpha() const { return mHasAlpha; }
    Format getFileType() const { return mFormat; }
    bool isEmpty() const { return mData.empty(); }

    // Writes PNG or JPEG by the path's suffix (".jpg"/".jpeg" give JPEG, everything else PNG).
    // isToRGB drops the alpha channel of a PNG. False when the file cannot be written.
    bool saveToFile(const std::string& path, bool isToRGB = true) const;
    // Writes in the given format whatever the suffix; JPEG never keeps alpha.
    bool saveAs(const std::string& path, Format format, bool keepAlpha) const;

    // The format of encoded bytes judged by their signature.
    static Format detectFormat(const uint8_t* data, size_t length);

    // Decodes without logging; the reason of a failure goes to `error`.
    bool decode(const uint8_t* data, size_t length, std::string& error);

private:
    void clear();

    std::vector<uint8_t> mData;
    int mWidth = 0;
    int mHeight = 0;
    bool mHasAlpha = false;
    Format mFormat = Format::UNKNOWN;
};

} // namespace engine
