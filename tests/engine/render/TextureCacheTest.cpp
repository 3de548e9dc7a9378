/*
 * Checks how pictures become shared textures: the exact pixel words stored, the lookup by name or
 * path, the lifetime of entries and the timing of asynchronous loads. The cache belongs to the
 * director, so each test starts with an empty one and counts entries from zero. A texture stays
 * alive as long as something holds a reference, be it the cache or a RefPtr, and several tests
 * rest on that count. Asynchronous results arrive only when the director steps a frame, which the
 * tests do by hand.
 */
#include "RenderFixture.h"

#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/RefPtr.h>
#include <engine/Scheduler.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

#include <cairo.h>

#include <fstream>

using engine::Color4B;
using engine::Director;
using engine::RefPtr;
using engine::Texture2D;
using engine::TextureCache;
using stagetest::Picture;

class TextureCacheTest : public stagetest::RenderFixture {};

// Every colour value under every alpha, loaded from files through the cache and from images: each texture
// holds the straight pixels premultiplied with rounding, (c * a + 127) / 255, in native ARGB words; files
// that do not decode are logged once as before.
TEST_F(TextureCacheTest, LoadedPicturesHoldRoundedPremultipliedPixels) {
    // Column c is the colour value and row a the alpha, so 256 x 256 pixels hold every pairing.
    // The three channels of a pixel always differ from one another, so swapped channels cannot
    // pass unnoticed.
    Picture sweep(256, 256);
    for (int a = 0; a < 256; ++a) {
        for (int c = 0; c < 256; ++c) {
            sweep.set(c, a,
                      Color4B(static_cast<uint8_t>(c), static_cast<uint8_t>(255 - c),
                              static_cast<uint8_t>(c ^ 0x5A), static_cast<uint8_t>(a)));
        }
    }
    std::string withAlpha = png("sweep.png", sweep);
    std::string opaque = mDir.file("opaque.png");
    // The same colours without their alpha, so the loaded texture must hold them unscaled.
    ASSERT_TRUE(sweep.writePng(opaque, false));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(withAlpha));
    RefPtr<Texture2D> fromImage(new Texture2D());
    // The RefPtr has taken its own reference, so this drops the one from new and leaves the RefPtr
    // as sole owner.
    fromImage->release();
    ASSERT_TRUE(fromImage->initWithImage(&image));
    struct Case {
        const char* id;
        Texture2D* texture;
        bool alpha;
    };
    const Case cases[] = {
        {"png-file", TextureCache::getInstance()->addImage(withAlpha), true},
        {"png-file-without-alpha", TextureCache::getInstance()->addImage(opaque), false},
        {"image", fromImage.get(), true},
    };
    // Adding 127 before the division rounds to nearest. Colour 3 under alpha 128 gives (384 + 127)
    // / 255 = 2, where dividing 384 alone would give 1.
    auto premultiply = [](int c, int a) { return static_cast<uint32_t>((c * a + 127) / 255); };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        ASSERT_NE(k.texture, nullptr);
        EXPECT_EQ(k.texture->hasAlpha(), k.alpha);
        cairo_surface_t* surface = k.texture->getSurface();
        const uint8_t* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < 256; ++y) {
            // Cairo may pad its rows, so each one is found by the stride in bytes. Reading whole
            // 32-bit words keeps the comparison independent of the machine's byte order.
            const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            // For the file without alpha this is 255 in each row, and the formula then returns the
            // colour unchanged.
            const int a = k.alpha ? y : 255;
            for (int c = 0; c < 256; ++c) {
                const uint32_t want = (static_cast<uint32_t>(a) << 24) | (premultiply(c, a) << 16) |
                                      (premultiply(255 - c, a) << 8) | premultiply(c ^ 0x5A, a);
                // An assertion that ends the test, since one wrong formula could otherwise print
                // up to 65536 failures for each texture.
                ASSERT_EQ(row[c], want) << "colour " << c << ", alpha " << a;
            }
        }
    }

    std::string cut = mDir.file("cut.png");
    std::vector<uint8_t> bytes = sweep.pngBytes();
    // Half of a valid PNG: the header is good and the data runs out. The temporary stream closes
    // at the end of the statement, so the file is complete before the load.
    std::ofstream(cut, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size() / 2));
    std::string text = mDir.file("text.png");
    std::ofstream(text) << "not a picture";
    for (const std::string& path : {cut, text}) {
        SCOPED_TRACE(path);
        engine::LogCapture logs;
        EXPECT_EQ(TextureCache::getInstance()->addImage(path), nullptr);
        // Has to hold before the next line reads the first entry.
        ASSERT_EQ(logs.lines().size(), 1u);
        EXPECT_NE(logs.lines()[0].find("Image: cannot load \"" + path + "\""), std::string::npos);
    }
}

// The bare name and the full path must lead to one entry, because the cache files a texture under
// the path it resolved.
TEST_F(TextureCacheTest, SharesTexturesByPathAndLogsMissingOnce) {
    std::string path = png("a.png", Picture(3, 2, Color4B(1, 2, 3, 255)));
    TextureCache* cache = TextureCache::getInstance();
    ASSERT_EQ(cache, Director::getInstance()->getTextureCache());

    Texture2D* byName = cache->addImage("a.png");
    ASSERT_NE(byName, nullptr);
    // The same pointer means that the second request did not create another texture.
    EXPECT_EQ(cache->addImage(path), byName);
    EXPECT_EQ(cache->getTextureForKey("a.png"), byName);
    EXPECT_EQ(cache->getTextureFilePath(byName), path);
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(byName->getPixelsWide(), 3);
    EXPECT_NE(cache->getCachedTextureInfo().find(path), std::string::npos);

    engine::LogCapture logs;
    EXPECT_EQ(cache->addImage("missing.png"), nullptr);
    EXPECT_EQ(cache->addImage(""), nullptr);
    EXPECT_EQ(logs.lines().size(), 2u);
    // Failed loads leave no entry behind, neither for the missing file nor for the empty name.
    EXPECT_EQ(cache->getTextureCount(), 1u);

    cache->removeTextureForKey("a.png");
    // Removal by the short name also takes away what the full path would find.
    EXPECT_EQ(cache->getTextureForKey(path), nullptr);
}

TEST_F(TextureCacheTest, RemoveUnusedDropsOnlyTexturesNobodyRetains) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* kept = cache->addImage(png("kept.png", Picture(1, 1, Color4B(9, 9, 9, 255))));
    // A raw pointer holds no reference, so the cache is the only owner of this texture. The
    // pointer must not be followed once unused textures are removed.
    Texture2D* dropped = cache->addImage(png("dropped.png", Picture(1, 1)));
    ASSERT_TRUE(kept && dropped);
    // This extra reference is what marks the texture as used.
    engine::RefPtr<Texture2D> holder(kept);

    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("kept.png"), kept);
    EXPECT_EQ(cache->getTextureForKey("dropped.png"), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 1u);
    // One reference from the cache and one from the holder.
    EXPECT_EQ(kept->getReferenceCount(), 2u);

    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
    // The cache has let go, but the holder's reference keeps the texture and its pixels alive.
    EXPECT_EQ(holder->readPixel(0, 0), Color4B(9, 9, 9, 255));
}

// Asynchronous loads complete on a later frame, never inside the call or the frame that asked.
TEST_F(TextureCacheTest, AsyncLoadsCompleteOnALaterFrame) {
    png("b.png", Picture(2, 2, Color4B(0, 255, 0, 255)));
    TextureCache* cache = TextureCache::getInstance();
    Director* director = Director::getInstance();

    // Each entry pairs a label with the frame number at the moment the callback ran.
    std::vector<std::pair<std::string, unsigned long>> done;
    auto record = [&](const std::string& id) {
        // The label is captured by value, because the callback runs long after record has
        // returned. The list is captured by reference and has to outlive the frames stepped below.
        return [&done, id, director](Texture2D* texture) {
            done.emplace_back(id + (texture ? "" : "=null"), director->getTotalFrames());
        };
    };
    cache->addImageAsync("b.png", record("outside"));
    engine::LogCapture logs;
    cache->addImageAsync("none.png", record("missing"));
    // Nothing has run yet, not even the callback for the missing file, so callers can finish their
    // own setup first.
    EXPECT_TRUE(done.empty());

    // A request made inside a frame waits for the next one.
    director->getScheduler()->scheduleOnce([&](float) { cache->addImageAsync("b.png", record("inside")); },
                                           this, 0.0f, "ask");
    // Serves the two requests made before it, in the order they were made, and runs the scheduled
    // task that makes the third.
    director->step(0.016f);
    ASSERT_EQ(done.size(), 2u);
    // The frame counter still reads 0 while the first frame's callbacks run, and 1 during the
    // second.
    EXPECT_EQ(done[0], std::make_pair(std::string("outside"), 0ul));
    EXPECT_EQ(done[1], std::make_pair(std::string("missing=null"), 0ul));
    EXPECT_EQ(logs.lines().size(), 1u);

    director->step(0.016f);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[2], std::make_pair(std::string("inside"), 1ul));
    // Both requests for b.png share one entry, and the missing file added none.
    EXPECT_EQ(cache->getTextureCount(), 1u);

    cache->addImageAsync("b.png", record("unbound"));
    // Cancels the waiting callback, even though the picture is already in the cache; the step
    // below must leave the list at three entries.
    cache->unbindImageAsync("b.png");
    director->step(0.016f);
    EXPECT_EQ(done.size(), 3u);
}

// A new director starts with empty caches.
TEST_F(TextureCacheTest, DirectorResetEmptiesTheCaches) {
    TextureCache::getInstance()->addImage(png("c.png", Picture(1, 1)));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("c.png", engine::Rect::ZERO), "frame");
    // Confirms that the frame was there, so that the null after the reset really shows a change.
    ASSERT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("frame"), nullptr);
    Director::destroyInstance();
    EXPECT_EQ(Director::getInstance()->getTextureCache()->getTextureCount(), 0u);
    // The frame cache is reached through its own instance, yet it has to be emptied together with
    // the director.
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("frame"), nullptr);
}
