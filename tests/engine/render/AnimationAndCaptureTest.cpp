/*
 * Steps the director by hand, one call per frame, and checks what sprite animation and screen
 * capture leave behind. The animation test follows the sprite's texture rect and reads no pixels.
 * The capture tests share a scene that is half red and half empty: they request a capture, step
 * the director so that the request is served, then look at the callback results and the written
 * file. A request has to come before the step that is expected to answer it.
 */
#include "RenderFixture.h"

#include <engine/Animation.h>
#include <engine/Capture.h>
#include <engine/Image.h>
#include <engine/LayerColor.h>
#include <engine/Log.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrame.h>

using engine::Animate;
using engine::Animation;
using engine::AnimationCache;
using engine::Color4B;
using engine::Director;
using engine::Image;
using engine::Rect;
using engine::Sprite;
using engine::SpriteFrame;
using stagetest::Picture;

using namespace stagetest::colors;

class AnimationTest : public stagetest::RenderFixture {};

// Frames change with the director's clock; the first frame may last longer by its delay units.
TEST_F(AnimationTest, AnimateShowsFramesByTimeAndRestoresTheOriginal) {
    Picture strip(3, 1);
    strip.set(0, 0, kRed);
    strip.set(1, 0, kGreen);
    strip.set(2, 0, kBlue);
    std::string path = png("strip.png", strip);
    Animation* animation = Animation::create();
    // The frames have 2, 1 and 1 delay units. At 0.25 s a unit they last 0.5, 0.25 and 0.25 s,
    // which adds up to the 1.0 s checked below.
    animation->addFrame(engine::AnimationFrame::create(SpriteFrame::create(path, Rect(0, 0, 1, 1)), 2.0f));
    animation->addSpriteFrame(SpriteFrame::create(path, Rect(1, 0, 1, 1)));
    animation->addSpriteFrame(SpriteFrame::create(path, Rect(2, 0, 1, 1)));
    animation->setDelayPerUnit(0.25f);
    animation->setRestoreOriginalFrame(true);
    EXPECT_FLOAT_EQ(animation->getDuration(), 1.0f);
    AnimationCache::getInstance()->addAnimation(animation, "walk");
    // The cache hands back the very object that was added, not a copy.
    ASSERT_EQ(AnimationCache::getInstance()->getAnimation("walk"), animation);

    Director* director = Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    Sprite* sprite = Sprite::create(png("white.png", Picture(2, 2, Color4B(255, 255, 255, 255))));
    scene->addChild(sprite);
    Animate* animate = Animate::create(AnimationCache::getInstance()->getAnimation("walk"));
    sprite->runAction(animate);

    struct Step {
        float dt;
        Rect rect;
    };
    // After these steps the clock stands at 0.1, 0.4, 0.6 and 0.9 s. The frames end at 0.5, 0.75
    // and 1.0 s, so the first one is seen twice. The times keep clear of the frame borders so that
    // float rounding cannot change the result.
    const Step steps[] = {{0.1f, Rect(0, 0, 1, 1)},
                          {0.3f, Rect(0, 0, 1, 1)},
                          {0.2f, Rect(1, 0, 1, 1)},
                          {0.3f, Rect(2, 0, 1, 1)}};
    for (const Step& s : steps) {
        director->step(s.dt);
        EXPECT_EQ(sprite->getTextureRect(), s.rect);
    }
    // The clock reaches 1.1 s, past the duration, so the action is gone and the white picture's
    // own 2 x 2 rect and size are back.
    director->step(0.2f);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 2, 2));
    EXPECT_EQ(sprite->getContentSize(), engine::Size(2, 2));

    AnimationCache::getInstance()->removeAnimation("walk");
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("walk"), nullptr);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

class CaptureTest : public stagetest::RenderFixture {
protected:
    // The base SetUp runs first, as the director is configured on top of it. Frame and design size
    // are equal, so one design unit is one pixel: red covers columns 0 to 3, and columns 4 to 7
    // stay bare.
    void SetUp() override {
        RenderFixture::SetUp();
        Director* director = Director::getInstance();
        director->setFrameSize(8, 4);
        director->setDesignResolutionSize(8, 4, engine::ResolutionPolicy::EXACT_FIT);
        engine::Scene* scene = engine::Scene::create();
        engine::LayerColor* left = engine::LayerColor::create(kRed, 4, 4);
        scene->addChild(left);
        director->runWithScene(scene);
    }
};

// The capture is taken after the next frame has stepped, so changes made during that frame show.
TEST_F(CaptureTest, CapturesTheRunningSceneAfterTheFrame) {
    Director* director = Director::getInstance();
    std::vector<std::pair<bool, std::string>> results;
    // The request only queues the work, so results is still empty on return. The callback holds
    // results by reference, which must therefore outlive the step that runs it.
    engine::captureScreen([&](bool ok, const std::string& path) { results.emplace_back(ok, path); },
                          mDir.file("cap.png"));
    EXPECT_TRUE(results.empty());
    // With no delay this runs within the next step. Blue pixels in the file then prove that the
    // picture was taken after the update and not when it was requested.
    director->getRunningScene()->scheduleOnce(
        [director](float) { director->getRunningScene()->addChild(engine::LayerColor::create(kBlue, 2, 2)); },
        0.0f, "late");
    director->step(0.016f);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].first);
    EXPECT_EQ(results[0].second, mDir.file("cap.png"));

    Image image;
    ASSERT_TRUE(image.initWithImageFile(mDir.file("cap.png")));
    ASSERT_EQ(image.getWidth(), 8);
    ASSERT_EQ(image.getHeight(), 4);
    // Image rows run down from the top while scene y runs up, so the scene's bottom row is image
    // row 3. A pixel takes 4 bytes: at(0, 3) starts at (3 * 8 + 0) * 4 = 96.
    auto at = [&](int x, int yFromTop) {
        const uint8_t* p = image.getData() + (static_cast<size_t>(yFromTop) * 8 + x) * 4;
        return Color4B(p[0], p[1], p[2], p[3]);
    };
    EXPECT_EQ(at(0, 3), kBlue);
    EXPECT_EQ(at(3, 0), kRed);
    // Where no node draws, the file holds opaque black.
    EXPECT_EQ(at(6, 0), Color4B(0, 0, 0, 255));

    // A request is answered once; a further frame must not call back again.
    director->step(0.016f);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(CaptureTest, ReportsFailures) {
    Director* director = Director::getInstance();
    std::vector<bool> results;
    // Has to exist before the first request, so that the log lines of both failures are counted.
    engine::LogCapture logs;
    engine::captureScreen([&](bool ok, const std::string&) { results.push_back(ok); },
                          mDir.file("none/cap.png"));
    director->step(0.016f);
    // The second request is made after the director has ended. Results are checked only after the
    // last step, so the test leaves open whether that callback comes at once or during the step.
    director->end();
    engine::captureScreen([&](bool ok, const std::string&) { results.push_back(ok); },
                          mDir.file("empty.png"));
    director->step(0.016f);
    EXPECT_EQ(results, std::vector<bool>({false, false}));
    EXPECT_EQ(logs.lines().size(), 2u);
}

// The design resolution is scaled into the frame, and the director renders when asked.
TEST_F(CaptureTest, DirectorRendersTheSceneIntoTheFrameWhenAsked) {
    Director* director = Director::getInstance();
    // The design size stays 8 x 4, so this frame doubles the scene: the red layer's 4 units cover
    // columns 0 to 7, and column 9 is background.
    director->setFrameSize(16, 8);
    engine::Renderer* renderer = engine::installRendering();
    EXPECT_EQ(renderer, director->getRenderer());
    // A step without a request draws nothing, so there is no frame yet.
    director->step(0.016f);
    EXPECT_EQ(renderer->getFrame(), nullptr);

    director->requestRender();
    director->step(0.016f);
    engine::Texture2D* frame = renderer->getFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getPixelsWide(), 16);
    EXPECT_EQ(frame->readPixel(7, 7), kRed);
    EXPECT_EQ(frame->readPixel(9, 7), Color4B(0, 0, 0, 255));
}

// The capture writes straight from the frame, row by row; the file has the very bytes that a whole copy
// of the frame saved as a picture has, for PNG and JPEG alike, soft edges and all.
TEST_F(CaptureTest, WritesTheSameFileAsTheFrameSavedWhole) {
    Director* director = Director::getInstance();
    // An 8 x 4 design in this frame scales by 4.625 and 5.75, so the red layer ends in the middle
    // of a pixel, at 18.5.
    director->setFrameSize(37, 23);
    Picture soft(9, 7);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            // Alpha runs from 40 to 40 + 160 + 6 = 206, so no pixel of the sprite is fully clear
            // or fully opaque, and the colour values stay within a byte.
            soft.set(x, y,
                     Color4B(static_cast<uint8_t>(x * 28), static_cast<uint8_t>(y * 36), 90,
                             static_cast<uint8_t>(40 + x * 20 + y)));
        }
    }
    Sprite* sprite = Sprite::create(png("soft.png", soft));
    sprite->setPosition(15, 11);
    sprite->setScale(2.5f);
    sprite->setRotation(20);
    director->getRunningScene()->addChild(sprite);
    for (const char* name : {"cap.png", "cap.jpg"}) {
        SCOPED_TRACE(name);
        bool captured = false;
        engine::captureScreen([&](bool ok, const std::string&) { captured = ok; }, mDir.file(name));
        director->step(0.016f);
        ASSERT_TRUE(captured);
        // newImage gives the caller a reference of its own; adoptRef takes it over, so the picture
        // is released at the end of the pass.
        engine::RefPtr<Image> whole = engine::adoptRef(engine::installRendering()->getFrame()->newImage());
        std::string wholeName = std::string("whole-") + name;
        // The true flag saves without alpha. The capture has to do the same for the PNG bytes to
        // match.
        ASSERT_TRUE(whole->saveToFile(mDir.file(wholeName), true));
        EXPECT_EQ(stagetest::readBytes(mDir.file(name)), stagetest::readBytes(mDir.file(wholeName)));
    }
}
