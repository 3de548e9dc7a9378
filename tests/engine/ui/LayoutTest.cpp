/*
 * Puts one layout into the fixture's scene and reads back single pixels to see what it paints and
 * what it cuts off. SetUp runs before each test and leaves the box covering x 20 to 120 and y 20
 * to 70, and the probe points are chosen against those bounds. Within a test the steps build on
 * one another, so a later check depends on the state set before it.
 */
#include "engine/ui/UiFixture.h"

#include <engine/LayerColor.h>
#include <engine/ui/Layout.h>

using engine::Color3B;
using engine::Color4B;
using engine::Size;
using engine::Vec2;
using engine::ui::Layout;

namespace {

class LayoutTest : public stagetest::UiFixture {
protected:
    // A 100 x 50 layout at (20, 20).
    void SetUp() override {
        UiFixture::SetUp();
        mLayout = Layout::create();
        mLayout->setContentSize(Size(100, 50));
        mLayout->setPosition(Vec2(20, 20));
        // mScene comes from the base fixture, so the base SetUp has to run before this line.
        mScene->addChild(mLayout);
    }
    Layout* mLayout = nullptr;
};

TEST_F(LayoutTest, PlacedByItsCornerWithColourUnderItsPicture) {
    EXPECT_EQ(mLayout->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(pixelAt(60, 40).a, 255) << "the frame's clear colour shows";
    // Kept as the reference for an unpainted pixel, so the check outside the layout needs no fixed
    // background colour.
    const Color4B clear = pixelAt(60, 40);

    mLayout->setBackGroundColorType(Layout::BackGroundColorType::SOLID);
    mLayout->setBackGroundColor(Color3B(0, 255, 0));
    EXPECT_EQ(pixelAt(25, 25), Color4B(0, 255, 0, 255));
    EXPECT_EQ(pixelAt(125, 25), clear);

    mLayout->setBackGroundColorType(Layout::BackGroundColorType::GRADIENT);
    mLayout->setBackGroundColor(Color3B(255, 0, 0), Color3B(0, 0, 255));
    EXPECT_GT(pixelAt(60, 68).r, 200) << "the start colour at the top";
    EXPECT_GT(pixelAt(60, 21).b, 200) << "the end colour at the bottom";

    // A background picture stretched over the whole layout lies above the colour.
    mLayout->setBackGroundImage(picture("bg.png", 10, 10, Color4B(255, 255, 0, 255)));
    mLayout->setBackGroundImageScale9Enabled(true);
    mLayout->setBackGroundImageCapInsets(engine::Rect(2, 2, 6, 6));
    EXPECT_EQ(mLayout->getBackGroundImage()->getContentSize(), Size(100, 50));
    EXPECT_EQ(pixelAt(25, 65), Color4B(255, 255, 0, 255));
    EXPECT_TRUE(mLayout->getChildren().empty());

    // Not stretched, it keeps its size at the centre.
    mLayout->setBackGroundImageScale9Enabled(false);
    // The picture is 10 x 10 and the layout's centre is (70, 45), so it now covers x 65 to 75 and
    // y 40 to 50, and (25, 65) shows the gradient again.
    EXPECT_EQ(pixelAt(70, 45), Color4B(255, 255, 0, 255));
    EXPECT_NE(pixelAt(25, 65), Color4B(255, 255, 0, 255));
    mLayout->removeBackGroundImage();
    EXPECT_EQ(mLayout->getBackGroundImage(), nullptr);
}

TEST_F(LayoutTest, ClippingKeepsChildrenInsideTheLayout) {
    engine::LayerColor* child = engine::LayerColor::create(Color4B(255, 0, 255, 255), 200, 200);
    mLayout->addChild(child);
    // The child starts at the layout's corner and reaches (220, 220). That puts (200, 100) on the
    // child but outside the layout, while (110, 60) lies on both and must survive the clipping.
    EXPECT_EQ(pixelAt(200, 100), Color4B(255, 0, 255, 255));
    mLayout->setClippingEnabled(true);
    EXPECT_NE(pixelAt(200, 100), Color4B(255, 0, 255, 255));
    EXPECT_EQ(pixelAt(110, 60), Color4B(255, 0, 255, 255));
}

} // namespace
