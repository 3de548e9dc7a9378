/*
 * Renders clipping nodes and progress timers into tiny frames and probes single pixels to see
 * which parts show. The clipping tests put a stencil over a red layer, so a pixel is red where
 * children pass and black where they are cut. The progress tests probe one pixel in each quadrant
 * of a red square, then step the director to watch actions move the percentage.
 */
#include "RenderFixture.h"

#include <engine/ClippingNode.h>
#include <engine/DrawNode.h>
#include <engine/LayerColor.h>
#include <engine/ProgressTimer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

using engine::ClippingNode;
using engine::Color4B;
using engine::Color4F;
using engine::DrawNode;
using engine::LayerColor;
using engine::ProgressTimer;
using engine::Sprite;
using engine::Vec2;
using stagetest::Picture;

using namespace stagetest::colors;

class ClippingTest : public stagetest::RenderFixture {
protected:
    // A clipping node over a 4 x 4 red layer.
    ClippingNode* clipOverRed(engine::Node* stencil) {
        ClippingNode* clip = ClippingNode::create(stencil);
        clip->addChild(LayerColor::create(kRed, 4, 4));
        return clip;
    }
};

TEST_F(ClippingTest, StencilShapeLimitsChildren) {
    DrawNode* stencil = DrawNode::create();
    // The stencil covers columns 0 and 1. It is white, yet the pixel below must be red: the
    // stencil only masks and is not itself drawn.
    stencil->drawSolidRect(Vec2(0, 0), Vec2(2, 4), Color4F(1, 1, 1, 1));
    ClippingNode* clip = clipOverRed(stencil);
    EXPECT_EQ(clip->getStencil(), stencil);
    render(clip, 4, 4);
    EXPECT_EQ(pixel(1, 2), kRed);
    EXPECT_EQ(pixel(2, 2), kBlack);

    clip->setInverted(true);
    render(clip, 4, 4);
    EXPECT_EQ(pixel(1, 2), kBlack);
    EXPECT_EQ(pixel(3, 2), kRed);

    // The stencil moves with the clipping node.
    clip->setInverted(false);
    // The stencil now covers columns 1 and 2 and the red layer columns 1 to 4. Column 3 has red
    // under it but no stencil, so black there shows that the stencil moved too.
    clip->setPosition(1, 0);
    render(clip, 4, 4);
    EXPECT_EQ(pixel(0, 2), kBlack);
    EXPECT_EQ(pixel(2, 2), kRed);
    EXPECT_EQ(pixel(3, 2), kBlack);
}

// A picture stencil passes where its alpha is over the threshold; without a stencil nothing shows.
TEST_F(ClippingTest, AlphaThresholdAndMissingStencil) {
    // The left half has alpha 100, about 0.39 of full, and the right half has none.
    Picture mask(4, 4, Color4B(255, 255, 255, 0));
    mask.fillRect(0, 0, 2, 4, Color4B(255, 255, 255, 100));
    std::string path = png("mask.png", mask);
    struct Case {
        const char* id;
        float threshold;
        bool shown;
    };
    // Alpha 0.39 passes a threshold of 0.3 and fails one of 0.5. At 1.0 it passes although it is
    // not above 1.0: that value lets through whatever is not fully clear, and the clear right half
    // still stays black.
    const Case cases[] = {{"default-any-alpha", 1.0f, true}, {"below", 0.3f, true}, {"above", 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Sprite* stencil = Sprite::create(path);
        // With this anchor the 4 x 4 mask lies exactly over the red layer.
        stencil->setAnchorPoint(Vec2::ZERO);
        ClippingNode* clip = clipOverRed(stencil);
        clip->setAlphaThreshold(c.threshold);
        render(clip, 4, 4);
        EXPECT_EQ(pixel(0, 0), c.shown ? kRed : kBlack);
        EXPECT_EQ(pixel(3, 0), kBlack);
    }

    // A null stencil acts as an empty mask: nothing passes, and when inverted everything does.
    ClippingNode* bare = clipOverRed(nullptr);
    render(bare, 4, 4);
    EXPECT_EQ(pixel(1, 1), kBlack);
    bare->setInverted(true);
    render(bare, 4, 4);
    EXPECT_EQ(pixel(1, 1), kRed);
}

class ProgressTest : public stagetest::RenderFixture {};

TEST_F(ProgressTest, BarAndRadialShowTheirShare) {
    std::string path = png("red.png", Picture(8, 8, kRed));
    struct Case {
        const char* id;
        ProgressTimer::Type type;
        Vec2 midpoint;
        Vec2 rate;
        float percent;
        bool reverse;
        // Pixels probed at the centres of the four quadrants: lower-left, lower-right, upper-left,
        // upper-right.
        bool shown[4];
    };
    // For bars, the rate picks the axis that grows and the midpoint the edge it grows from: rate
    // (1, 0) from (0, 0) at 50 percent fills columns 0 to 3, and rate (0, 1) from (0, 1) fills the
    // upper four rows. Radial timers sweep clockwise from the top about the midpoint, so 25
    // percent is the upper-right quadrant, or the upper-left in reverse, and 75 percent leaves out
    // only the upper-left.
    const Case cases[] = {
        {"bar-left-half",
         ProgressTimer::Type::BAR,
         Vec2(0, 0),
         Vec2(1, 0),
         50,
         false,
         {true, false, true, false}},
        {"bar-top-half",
         ProgressTimer::Type::BAR,
         Vec2(0, 1),
         Vec2(0, 1),
         50,
         false,
         {false, false, true, true}},
        {"bar-full", ProgressTimer::Type::BAR, Vec2(0, 0), Vec2(1, 0), 100, false, {true, true, true, true}},
        {"radial-quarter",
         ProgressTimer::Type::RADIAL,
         Vec2(0.5f, 0.5f),
         Vec2(1, 1),
         25,
         false,
         {false, false, false, true}},
        {"radial-quarter-reverse",
         ProgressTimer::Type::RADIAL,
         Vec2(0.5f, 0.5f),
         Vec2(1, 1),
         25,
         true,
         {false, false, true, false}},
        {"radial-three-quarters",
         ProgressTimer::Type::RADIAL,
         Vec2(0.5f, 0.5f),
         Vec2(1, 1),
         75,
         false,
         {true, true, false, true}},
        {"radial-none",
         ProgressTimer::Type::RADIAL,
         Vec2(0.5f, 0.5f),
         Vec2(1, 1),
         0,
         false,
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new timer for each case, so that no setting carries over from the one before.
        ProgressTimer* timer = ProgressTimer::create(Sprite::create(path));
        EXPECT_EQ(timer->getContentSize(), engine::Size(8, 8));
        timer->setType(c.type);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setReverseDirection(c.reverse);
        timer->setPercentage(c.percent);
        timer->setAnchorPoint(Vec2::ZERO);
        render(timer, 8, 8);
        // Columns and rows 2 and 5 lie clear of the middle line at 4, so rounding along the border
        // of the filled part cannot decide a case.
        const Vec2 probes[4] = {Vec2(2, 2), Vec2(5, 2), Vec2(2, 5), Vec2(5, 5)};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(pixel(static_cast<int>(probes[i].x), static_cast<int>(probes[i].y)),
                      c.shown[i] ? kRed : kBlack)
                << "quadrant " << i;
        }
    }
}

TEST_F(ProgressTest, ProgressActionsMoveThePercentageOverFrames) {
    auto* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    ProgressTimer* timer = ProgressTimer::create(Sprite::create(png("red.png", Picture(2, 2, kRed))));
    scene->addChild(timer);
    timer->setPercentage(20);
    // Starts from the current value: halfway from 20 to 60 is 40.
    timer->runAction(engine::ProgressTo::create(1.0f, 60));
    director->step(0.5f);
    EXPECT_NEAR(timer->getPercentage(), 40.0f, 0.01f);
    director->step(0.5f);
    EXPECT_NEAR(timer->getPercentage(), 60.0f, 0.01f);

    // Takes its own start value and ignores the current 60. After 0.5 of 2 seconds a quarter of
    // the way from 100 to 0 is done, which gives 75.
    timer->runAction(engine::ProgressFromTo::create(2.0f, 100, 0));
    director->step(0.5f);
    EXPECT_NEAR(timer->getPercentage(), 75.0f, 0.01f);
    // Values above 100 are held at 100. The action is still running, but with no further step it
    // cannot overwrite the value set here.
    timer->setPercentage(150);
    EXPECT_EQ(timer->getPercentage(), 100.0f);
}
