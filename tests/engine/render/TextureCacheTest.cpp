#include "RenderFixture.h"

#include <engine/Log.h>
#include <engine/RefPtr.h>
#include <engine/Scheduler.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

using engine::Color4B;
using engine::Director;
using engine::Texture2D;
using engine::TextureCache;
using stagetest::Picture;

class TextureCacheTest : public stagetest::RenderFixture {};

TEST_F(TextureCacheTest, SharesTexturesByPathAndLogsMissingOnce) {
    std::string path = png("a.png", Picture(3, 2, Color4B(1, 2, 3, 255)));
    TextureCache* cache = TextureCache::getInstance();
    ASSERT_EQ(cache, Director::getInstance()->getTextureCache());

    Texture2D* byName = cache->addImage("a.png");
    ASSERT_NE(byName, nullptr);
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
    EXPECT_EQ(cache->getTextureCount(), 1u);

    cache->removeTextureForKey("a.png");
    EXPECT_EQ(cache->getTextureForKey(path), nullptr);
}

TEST_F(TextureCacheTest, RemoveUnusedDropsOnlyTexturesNobodyRetains) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* kept = cache->addImage(png("kept.png", Picture(1, 1, Color4B(9, 9, 9, 255))));
    Texture2D* dropped = cache->addImage(png("dropped.png", Picture(1, 1)));
    ASSERT_TRUE(kept && dropped);
    engine::RefPtr<Texture2D> holder(kept);

    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey("kept.png"), kept);
    EXPECT_EQ(cache->getTextureForKey("dropped.png"), nullptr);
    EXPECT_EQ(cache->getTextureCount(), 1u);
    EXPECT_EQ(kept->getReferenceCount(), 2u);

    cache->removeAllTextures();
    EXPECT_EQ(cache->getTextureCount(), 0u);
    EXPECT_EQ(holder->readPixel(0, 0), Color4B(9, 9, 9, 255));
}

// Asynchronous loads complete on a later frame, never inside the call or the frame that asked.
TEST_F(TextureCacheTest, AsyncLoadsCompleteOnALaterFrame) {
    png("b.png", Picture(2, 2, Color4B(0, 255, 0, 255)));
    TextureCache* cache = TextureCache::getInstance();
    Director* director = Director::getInstance();

    std::vector<std::pair<std::string, unsigned long>> done;
    auto record = [&](const std::string& id) {
        return [&done, id, director](Texture2D* texture) {
            done.emplace_back(id + (texture ? "" : "=null"), director->getTotalFrames());
        };
    };
    cache->addImageAsync("b.png", record("outside"));
    engine::LogCapture logs;
    cache->addImageAsync("none.png", record("missing"));
    EXPECT_TRUE(done.empty());

    // A request made inside a frame waits for the next one.
    director->getScheduler()->scheduleOnce([&](float) { cache->addImageAsync("b.png", record("inside")); },
                                           this, 0.0f, "ask");
    director->step(0.016f);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_EQ(done[0], std::make_pair(std::string("outside"), 0ul));
    EXPECT_EQ(done[1], std::make_pair(std::string("missing=null"), 0ul));
    EXPECT_EQ(logs.lines().size(), 1u);

    director->step(0.016f);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[2], std::make_pair(std::string("inside"), 1ul));
    EXPECT_EQ(cache->getTextureCount(), 1u);

    cache->addImageAsync("b.png", record("unbound"));
    cache->unbindImageAsync("b.png");
    director->step(0.016f);
    EXPECT_EQ(done.size(), 3u);
}

// A new director starts with empty caches.
TEST_F(TextureCacheTest, DirectorResetEmptiesTheCaches) {
    TextureCache::getInstance()->addImage(png("c.png", Picture(1, 1)));
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::create("c.png", engine::Rect::ZERO), "frame");
    ASSERT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("frame"), nullptr);
    Director::destroyInstance();
    EXPECT_EQ(Director::getInstance()->getTextureCache()->getTextureCount(), 0u);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("frame"), nullptr);
}
