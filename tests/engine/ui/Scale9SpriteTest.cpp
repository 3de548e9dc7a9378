/*
 * Checks nine-slice sprites in two ways: by the geometry that computeSlices returns and by pixels
 * read back from a rendered scene. The fixture paints the pictures to order, so exact sizes and
 * colours are known. The table-driven test compares just the first and last slice, which pin the
 * upper left and lower right corners. The last test covers a picture that cannot be loaded.
 */
#include "engine/ui/UiFixture.h"

#include <engine/Log.h>
#include <engine/Scale9Sprite.h>

#include <vector>

using engine::Color4B;
using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;

namespace {

class Scale9SpriteTest : public stagetest::UiFixture {};

TEST_F(Scale9SpriteTest, SlicesKeepCornersAndStretchTheRest) {
    // The insets rectangle is the stretched middle, not four margins. In "uneven" {5, 2, 20, 10}
    // on a 40 x 20 picture leaves a right cap of 40 - 25 = 15 and a bottom cap of 20 - 12 = 8.
    // Source rectangles count y down from the picture's top, dest rectangles count y up from the
    // sprite's bottom, so the 2-point top cap lands at 50 - 2 = 48.
    struct Case {
        const char* id;
        Size picture;
        Rect insets;
        bool scale9;
        Size content;
        size_t count;
        Scale9Sprite::Slice first;
        Scale9Sprite::Slice last;
    };
    const std::vector<Case> cases = {
        {"grow",
         {30, 30},
         {10, 10, 10, 10},
         true,
         {90, 60},
         9,
         {{0, 0, 10, 10}, {0, 50, 10, 10}},
         {{20, 20, 10, 10}, {80, 0, 10, 10}}},
        {"uneven",
         {40, 20},
         {5, 2, 20, 10},
         true,
         {100, 50},
         9,
         {{0, 0, 5, 2}, {0, 48, 5, 2}},
         {{25, 12, 15, 8}, {85, 0, 15, 8}}},
        // Narrower than both caps: they shrink in proportion and the stretched column goes.
        {"shrink",
         {30, 30},
         {10, 10, 10, 10},
         true,
         {10, 30},
         6,
         {{0, 0, 10, 10}, {0, 20, 5, 10}},
         {{20, 20, 10, 10}, {5, 0, 5, 10}}},
        {"default-thirds",
         {30, 30},
         {0, 0, 0, 0},
         true,
         {60, 60},
         9,
         {{0, 0, 10, 10}, {0, 50, 10, 10}},
         {{20, 20, 10, 10}, {50, 0, 10, 10}}},
        {"off",
         {30, 30},
         {10, 10, 10, 10},
         false,
         {90, 60},
         1,
         {{0, 0, 30, 30}, {0, 0, 90, 60}},
         {{0, 0, 30, 30}, {0, 0, 90, 60}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string file = picture(std::string(c.id) + ".png", static_cast<int>(c.picture.width),
                                         static_cast<int>(c.picture.height), Color4B::WHITE);
        Scale9Sprite* sprite = Scale9Sprite::create(file, Rect::ZERO, c.insets);
        sprite->setScale9Enabled(c.scale9);
        // The size is the picture's own until a preferred size is set, with slicing on or off.
        EXPECT_EQ(sprite->getContentSize(), c.picture);
        sprite->setPreferredSize(c.content);
        const std::vector<Scale9Sprite::Slice> slices = sprite->computeSlices();
        // Must stop here on a mismatch, since front() and back() on an empty vector are undefined.
        ASSERT_EQ(slices.size(), c.count);
        EXPECT_EQ(slices.front().source, c.first.source);
        EXPECT_EQ(slices.front().dest, c.first.dest);
        EXPECT_EQ(slices.back().source, c.last.source);
        EXPECT_EQ(slices.back().dest, c.last.dest);
    }
}

TEST_F(Scale9SpriteTest, DrawnCornerKeepsItsSizeWhileAPlainStretchDoesNot) {
    // A red 10 x 10 corner at the upper left of a blue picture.
    const std::string file = picture("corner.png", 30, 30, [](int x, int y) {
        return x < 10 && y < 10 ? Color4B(255, 0, 0, 255) : Color4B(0, 0, 255, 255);
    });
    Scale9Sprite* sprite = Scale9Sprite::create(file, Rect::ZERO, Rect(10, 10, 10, 10));
    sprite->setAnchorPoint(engine::Vec2::ZERO);
    sprite->setPreferredSize(Size(90, 60));
    mScene->addChild(sprite);

    // Sliced to 90 x 60, the red corner covers x 0 to 10 and y 50 to 60. The points right of it
    // and below it must already be blue.
    EXPECT_EQ(pixelAt(5, 55), Color4B(255, 0, 0, 255));
    EXPECT_EQ(pixelAt(15, 55), Color4B(0, 0, 255, 255));
    EXPECT_EQ(pixelAt(5, 45), Color4B(0, 0, 255, 255));

    sprite->setScale9Enabled(false);
    // Stretched whole, the picture grows 3 times across and 2 times up, so red now covers x 0 to
    // 30 and y 40 to 60.
    EXPECT_EQ(pixelAt(25, 45), Color4B(255, 0, 0, 255));
}

TEST_F(Scale9SpriteTest, MissingPictureGivesAnEmptyNodeAndOneLogLine) {
    // Has to exist before create, which is where the load fails and the line is logged.
    engine::LogCapture capture;
    Scale9Sprite* sprite = Scale9Sprite::create(mDir.file("missing.png"), Rect::ZERO, Rect(1, 1, 1, 1));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    EXPECT_TRUE(sprite->computeSlices().empty());
    EXPECT_EQ(capture.count("missing.png"), 1u);
    mScene->addChild(sprite);
    // The colour is of no interest; the call makes the renderer go through a node that has no
    // slices.
    pixelAt(0, 0);
}

} // namespace
