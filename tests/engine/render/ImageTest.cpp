/*
 * Checks pictures on their way between files, memory and textures. Known pixels are written with
 * the fixture's own encoders and loaded with the engine's Image, or saved by Image and loaded
 * back, and then compared pixel by pixel. Failed loads are judged by the log as well as by the
 * result. The texture test covers the loss that comes with storing colours multiplied by their
 * alpha.
 */
#include "RenderFixture.h"

#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/Texture2D.h>

#include <gtest/gtest.h>

using engine::Color4B;
using engine::Image;
using stagetest::Picture;

namespace {

// The top row is red, red, green, green and the bottom row blue, blue, red, red. The blue is half
// clear, so lost alpha and swapped rows or columns all show up.
Picture quadrants() {
    Picture p(4, 2, Color4B(255, 0, 0, 255));
    p.fillRect(2, 0, 2, 1, Color4B(0, 255, 0, 255));
    p.fillRect(0, 1, 2, 1, Color4B(0, 0, 255, 128));
    return p;
}

// Takes four bytes per pixel with row 0 at the top. Coordinates are not checked, so they must lie
// inside the image.
Color4B pixelOf(const Image& image, int x, int y) {
    const uint8_t* p = image.getData() + (static_cast<size_t>(y) * image.getWidth() + x) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

} // namespace

// Pictures load by their content whatever their suffix says.
TEST(Image, DecodesByContentNotSuffix) {
    stagetest::TempDir dir;
    Picture picture = quadrants();
    // JPEG is lossy. A single flat colour keeps the error small enough for the tolerance of 4 used
    // below, which the sharp edges of the other picture would not.
    Picture solid(8, 8, Color4B(200, 40, 90, 255));
    struct Case {
        const char* id;
        std::string file;
        bool jpeg;
        bool alpha;
    };
    const Case cases[] = {
        {"png", "a.png", false, true},         {"png-as-jpg", "b.jpg", false, true},
        {"png-rgb", "c.png", false, false},    {"jpeg", "d.jpg", true, false},
        {"jpeg-as-png", "e.png", true, false}, {"no-suffix", "f", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::string path = dir.file(c.file);
        ASSERT_TRUE(c.jpeg ? solid.writeJpeg(path) : picture.writePng(path, c.alpha));
        Image image;
        // Created anew for each case after the file is written, so it sees only what the load
        // logs.
        engine::LogCapture logs;
        ASSERT_TRUE(image.initWithImageFile(path));
        EXPECT_TRUE(logs.lines().empty());
        EXPECT_EQ(image.getFileType(), c.jpeg ? Image::Format::JPEG : Image::Format::PNG);
        EXPECT_EQ(image.hasAlpha(), c.alpha);
        const Picture& expected = c.jpeg ? solid : picture;
        ASSERT_EQ(image.getWidth(), expected.width);
        ASSERT_EQ(image.getHeight(), expected.height);
        ASSERT_EQ(image.getDataLen(), expected.rgba.size());
        for (int y = 0; y < expected.height; ++y) {
            for (int x = 0; x < expected.width; ++x) {
                Color4B want = expected.at(x, y);
                // A file without alpha still decodes to four bytes per pixel, with alpha 255. The
                // colour is not blended: half-clear blue comes back as (0, 0, 255, 255).
                if (!c.alpha) {
                    want.a = 255;
                }
                EXPECT_TRUE(stagetest::near(pixelOf(image, x, y), want, c.jpeg ? 4 : 0)) << x << "," << y;
            }
        }
    }
}

// A broken or missing picture fails with exactly one log line and leaves the image empty.
TEST(Image, BrokenPicturesFailWithOneLogLine) {
    stagetest::TempDir dir;
    std::vector<uint8_t> png = quadrants().pngBytes();
    std::vector<uint8_t> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    std::vector<uint8_t> badHeader = png;
    // In a PNG, byte 20 is the first byte of the height in the header chunk. Flipping it gives an
    // enormous height and also breaks the chunk's checksum.
    badHeader[20] ^= 0xFF;
    // A valid file that is one pixel wider than allowed, so only the size limit can reject it.
    ASSERT_TRUE(Picture(Image::MAX_DIMENSION + 1, 1).writePng(dir.file("wide.png")));
    std::vector<uint8_t> jpegStart = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F'};
    struct Case {
        const char* id;
        std::vector<uint8_t> bytes;
        // Null means that no file is made, an empty string that bytes are written under the case's
        // id, and a name that this file already exists.
        const char* existing;
    };
    const Case cases[] = {
        {"missing", {}, nullptr},
        {"empty", {}, ""},
        {"truncated-png", truncated, ""},
        {"corrupt-png-header", badHeader, ""},
        {"garbage", {'h', 'e', 'l', 'l', 'o'}, ""},
        {"truncated-jpeg", jpegStart, ""},
        {"too-wide", {}, "wide.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        std::string path = dir.file(std::string(c.id) + ".png");
        if (c.existing && *c.existing) {
            path = dir.file(c.existing);
        } else if (c.existing) {
            stagetest::writeBytes(path, c.bytes);
        }
        Image image;
        engine::LogCapture logs;
        EXPECT_FALSE(image.initWithImageFile(path));
        EXPECT_EQ(logs.lines().size(), 1u);
        EXPECT_TRUE(logs.contains(path));
        EXPECT_TRUE(image.isEmpty());
        EXPECT_EQ(image.getWidth(), 0);

        // The same content must fail in the same way from memory. The missing case has no content
        // to pass. For an empty file the size is 0 and the data pointer may be null.
        if (c.existing) {
            std::vector<uint8_t> bytes = stagetest::readBytes(path);
            Image fromData;
            engine::LogCapture dataLogs;
            EXPECT_FALSE(fromData.initWithImageData(bytes.data(), bytes.size()));
            EXPECT_EQ(dataLogs.lines().size(), 1u);
        }
    }
}

TEST(Image, SavesPngAndJpegAndReportsUnwritablePaths) {
    stagetest::TempDir dir;
    Image image;
    Picture picture = quadrants();
    ASSERT_TRUE(
        image.initWithRawData(picture.rgba.data(), picture.rgba.size(), picture.width, picture.height));

    // With false the alpha is kept, and PNG is lossless, so the bytes must match exactly.
    ASSERT_TRUE(image.saveToFile(dir.file("alpha.png"), false));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(dir.file("alpha.png")));
    EXPECT_EQ(back.getPixels(), picture.rgba);

    // With true the alpha is dropped and the colour left as it is: (0, 0, 255, 128) comes back as
    // (0, 0, 255, 255).
    ASSERT_TRUE(image.saveToFile(dir.file("opaque.png"), true));
    Image opaque;
    ASSERT_TRUE(opaque.initWithImageFile(dir.file("opaque.png")));
    EXPECT_FALSE(opaque.hasAlpha());
    EXPECT_EQ(pixelOf(opaque, 0, 1), Color4B(0, 0, 255, 255));

    // Saving picks the format by the suffix, in upper case too, whereas loading goes by the
    // content.
    ASSERT_TRUE(image.saveToFile(dir.file("photo.JPG")));
    Image photo;
    ASSERT_TRUE(photo.initWithImageFile(dir.file("photo.JPG")));
    EXPECT_EQ(photo.getFileType(), Image::Format::JPEG);
    EXPECT_EQ(photo.getWidth(), 4);

    // Saving reports false for a folder that does not exist and for an image without pixels.
    EXPECT_FALSE(image.saveToFile(dir.file("no-such-folder/x.png")));
    EXPECT_FALSE(Image().saveToFile(dir.file("empty.png")));
}

// The texture keeps pixels premultiplied; reading back gives the straight colour again.
TEST(Texture2D, PremultipliedStorageReadsBackStraight) {
    Picture picture(3, 1);
    // Green 128 at alpha 128 is stored as 128 * 128 / 255, about 64, and reads back as 64 * 255 /
    // 128 = 127.5. Hence the tolerance of 1 for this pixel.
    picture.set(0, 0, Color4B(255, 128, 0, 128));
    picture.set(1, 0, Color4B(10, 20, 30, 255));
    // At alpha 0 the stored colour is zero, so the 90s cannot be recovered and the pixel reads as
    // clear black.
    picture.set(2, 0, Color4B(90, 90, 90, 0));
    Image image;
    ASSERT_TRUE(image.initWithRawData(picture.rgba.data(), picture.rgba.size(), 3, 1));
    engine::Texture2D texture;
    ASSERT_TRUE(texture.initWithImage(&image));
    EXPECT_EQ(texture.getPixelsWide(), 3);
    EXPECT_TRUE(stagetest::near(texture.readPixel(0, 0), Color4B(255, 128, 0, 128), 1));
    EXPECT_EQ(texture.readPixel(1, 0), Color4B(10, 20, 30, 255));
    EXPECT_EQ(texture.readPixel(2, 0), Color4B(0, 0, 0, 0));
    // Reads beyond either side return clear black and do not wrap to another pixel.
    EXPECT_EQ(texture.readPixel(3, 0), Color4B(0, 0, 0, 0));
    EXPECT_EQ(texture.readPixel(-1, 0), Color4B(0, 0, 0, 0));

    Image* copy = texture.newImage();
    EXPECT_TRUE(stagetest::near(pixelOf(*copy, 0, 0), Color4B(255, 128, 0, 128), 1));
    // The caller owns the image from newImage and has to release it.
    copy->release();
    EXPECT_FALSE(engine::Texture2D().initWithImage(nullptr));
}
