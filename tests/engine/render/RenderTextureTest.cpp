/*
 * Exercises drawing into an off-screen canvas and getting the pixels out again: by single reads,
 * as an image, as a saved file and as a node in a tree. Content reaches the canvas either through
 * a lone clear or drawNode, or through several calls between beginWithClear and end. Reads count
 * rows from the lower left, while the exported image starts with the top row. The fixture supplies
 * the director whose renderer does the drawing and the temporary folder that takes the saved
 * files.
 */
#include "RenderFixture.h"

#include <engine/Image.h>
#include <engine/LayerColor.h>
#include <engine/Log.h>
#include <engine/RefPtr.h>
#include <engine/RenderTexture.h>
#include <engine/Sprite.h>

using engine::Color4B;
using engine::Image;
using engine::LayerColor;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;
using stagetest::near;
using stagetest::Picture;

using namespace stagetest::colors;

namespace {

// What a pixel reads as when nothing was painted on it, and also when it lies outside the canvas.
const Color4B kClear(0, 0, 0, 0);

} // namespace

class RenderTextureTest : public stagetest::RenderFixture {};

TEST_F(RenderTextureTest, ClearDrawAndReadBack) {
    RenderTexture* canvas = RenderTexture::create(4, 3);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->getContentSize(), engine::Size(4, 3));
    EXPECT_EQ(canvas->readPixel(0, 0), kClear);

    canvas->clear(0, 0, 1, 0.5f);
    // The read gives straight alpha: blue stays 255 under half alpha instead of dropping to 128.
    // 0.5 * 255 is 127.5, so the tolerance of 1 accepts either rounding.
    EXPECT_TRUE(near(canvas->readPixel(3, 2), Color4B(0, 0, 255, 128), 1));

    // A subtree drawn with its own transform: the layer's lower-left at (1, 1), 2 x 1 in size.
    canvas->clear(0, 0, 0, 0);
    LayerColor* layer = LayerColor::create(kRed, 2, 1);
    layer->setPosition(1, 1);
    LayerColor* child = LayerColor::create(kGreen, 1, 1);
    // The child's position counts from the layer's corner, so (1, 0) lands on canvas pixel (2, 1)
    // and hides the layer's right half.
    child->setPosition(1, 0);
    layer->addChild(child);
    canvas->drawNode(layer);
    EXPECT_EQ(canvas->readPixel(1, 1), kRed);
    EXPECT_EQ(canvas->readPixel(2, 1), kGreen);
    EXPECT_EQ(canvas->readPixel(0, 1), kClear);
    EXPECT_EQ(canvas->readPixel(1, 0), kClear);
    EXPECT_EQ(canvas->readPixel(1, 2), kClear);
    // Outside the 4 x 3 canvas; the read must answer with clear instead of failing.
    EXPECT_EQ(canvas->readPixel(9, 9), kClear);

    // The image is upright: its first row is the canvas's top.
    RenderTexture* strip = RenderTexture::create(1, 2);
    LayerColor* top = LayerColor::create(kRed, 1, 1);
    top->setPosition(0, 1);
    strip->beginWithClear(0, 1, 0, 1);
    // Visiting by hand takes the director's renderer, whose output goes to the strip only between
    // beginWithClear and end.
    top->visit(*engine::Director::getInstance()->getRenderer(), engine::AffineTransform::IDENTITY, 1.0f);
    strip->end();
    engine::RefPtr<Image> image(strip->newImage());
    // newImage hands over a reference and the RefPtr adds its own, so this gives the first one
    // back and leaves the RefPtr as sole owner.
    image->release();
    // 1 x 2 pixels of 4 bytes each.
    ASSERT_EQ(image->getDataLen(), 8u);
    EXPECT_EQ(Color4B(image->getData()[0], image->getData()[1], image->getData()[2], image->getData()[3]),
              kRed);
    // Byte 5 is 4 + 1, the green channel of the second row, which is the canvas's bottom.
    EXPECT_EQ(image->getData()[5], 255);

    engine::LogCapture logs;
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
    EXPECT_EQ(RenderTexture::create(1, Image::MAX_DIMENSION + 1), nullptr);
    // One line for the zero width and one for the height just past the limit.
    EXPECT_EQ(logs.lines().size(), 2u);
}

// The one-pixel alpha probe: draw a picture shifted so the probed point lands on the only pixel.
TEST_F(RenderTextureTest, OnePixelProbeReadsAlphaAtAPoint) {
    Picture picture(4, 4, Color4B(0, 0, 0, 0));
    picture.fillRect(0, 0, 2, 4, Color4B(10, 20, 30, 200));
    Sprite* sprite = Sprite::create(png("half.png", picture));
    struct Case {
        const char* id;
        Vec2 point;
        int alpha;
    };
    const Case cases[] = {{"opaque-left", Vec2(0.5f, 2.5f), 200}, {"clear-right", Vec2(3.2f, 1.0f), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        RenderTexture* probe = RenderTexture::create(1, 1);
        // With the anchor at the corner, the position below is exactly where the picture's lower
        // left goes.
        sprite->setAnchorPoint(Vec2::ZERO);
        // The only pixel has its centre at (0.5, 0.5), hence the added halves. For the point (0.5,
        // 2.5) the sprite moves to (0, -2), so that centre falls on picture point (0.5, 2.5), in
        // the opaque left half.
        sprite->setPosition(-c.point.x + 0.5f, -c.point.y + 0.5f);
        probe->beginWithClear(0, 0, 0, 0);
        probe->drawNode(sprite);
        probe->end();
        engine::RefPtr<Image> image(probe->newImage());
        image->release();
        ASSERT_EQ(image->getDataLen(), 4u);
        EXPECT_NEAR(image->getData()[3], c.alpha, 2);
    }
}

TEST_F(RenderTextureTest, SavesPngAndJpegAndReportsTheOutcome) {
    RenderTexture* canvas = RenderTexture::create(3, 2);
    canvas->clear(1, 0, 0, 1);
    struct Case {
        const char* id;
        std::string path;
        RenderTexture::ImageFormat format;
        bool ok;
        Image::Format written;
    };
    // The format argument decides the encoding, not the suffix, as the JPEG named photo.png shows.
    // A relative path goes under the writable folder set in SetUp, and a folder that does not
    // exist makes the save fail.
    const Case cases[] = {
        {"png", mDir.file("shot.png"), RenderTexture::ImageFormat::PNG, true, Image::Format::PNG},
        {"jpeg", mDir.file("shot.jpg"), RenderTexture::ImageFormat::JPEG, true, Image::Format::JPEG},
        {"jpeg-named-png", mDir.file("photo.png"), RenderTexture::ImageFormat::JPEG, true,
         Image::Format::JPEG},
        {"relative", "relative.png", RenderTexture::ImageFormat::PNG, true, Image::Format::PNG},
        {"unwritable", mDir.file("missing-folder/shot.png"), RenderTexture::ImageFormat::PNG, false,
         Image::Format::UNKNOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        int calls = 0;
        std::string reported;
        // Starts as the opposite of the expected outcome, so a callback that does not run cannot
        // pass the check.
        bool reportedOk = !c.ok;
        engine::LogCapture logs;
        bool result =
            canvas->saveToFile(c.path, c.format, [&](RenderTexture* from, const std::string& path, bool ok) {
                EXPECT_EQ(from, canvas);
                ++calls;
                reported = path;
                reportedOk = ok;
            });
        EXPECT_EQ(result, c.ok);
        // The callback has already run, once, when saveToFile returns, on failure as well as on
        // success.
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(reportedOk, c.ok);
        EXPECT_EQ(logs.lines().size(), c.ok ? 0u : 1u);
        if (c.ok) {
            EXPECT_EQ(reported, c.path[0] == '/' ? c.path : mDir.file(c.path));
            Image back;
            ASSERT_TRUE(back.initWithImageFile(reported));
            EXPECT_EQ(back.getFileType(), c.written);
            EXPECT_EQ(back.getWidth(), 3);
            // JPEG is lossy, hence the wide tolerance. Alpha is filled in as 255, so only the
            // three colour bytes are compared.
            EXPECT_TRUE(near(Color4B(back.getData()[0], back.getData()[1], back.getData()[2], 255), kRed, 8));
        }
    }
}

// As a node, a render texture shows its picture centred on its position.
TEST_F(RenderTextureTest, ShowsItsPictureAsANode) {
    RenderTexture* canvas = RenderTexture::create(2, 2);
    canvas->clear(0, 1, 0, 1);
    canvas->setPosition(2, 2);
    render(canvas, 4, 4);
    // A 2 x 2 picture centred on (2, 2) covers 1 to 3 on both axes, which is pixels 1 and 2.
    EXPECT_EQ(pixel(1, 1), kGreen);
    EXPECT_EQ(pixel(2, 2), kGreen);
    EXPECT_EQ(pixel(0, 0), Color4B(0, 0, 0, 255));
    EXPECT_EQ(canvas->getSprite()->getContentSize(), engine::Size(2, 2));
}
