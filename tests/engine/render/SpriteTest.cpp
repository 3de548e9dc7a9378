/*
 * Checks which pixels a sprite shows and where, for whole pictures, regions of them and frames cut
 * from an atlas. Pictures are painted in memory, written to the temporary folder and found again
 * by name through the search path that the fixture adds. Regions and atlas frames count rows from
 * the top of the picture, while the canvas is read from the bottom, so the expected colours flip
 * between the two. Failing input is checked as well: it has to yield an empty sprite and a fixed
 * number of log lines.
 */
#include "RenderFixture.h"

#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/Sprite.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

#include "support/Fixtures.h"

#include <fstream>

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using stagetest::Picture;

using namespace stagetest::colors;

namespace {

// 4 x 2: red | green on the top row, blue | white on the bottom row (2 x 1 blocks).
Picture blocks() {
    // The four blocks differ in colour, so a flip or a wrong row origin changes at least one
    // probed pixel. Row 0 here is the top and appears as canvas row 1.
    Picture p(4, 2);
    p.fillRect(0, 0, 2, 1, kRed);
    p.fillRect(2, 0, 2, 1, kGreen);
    p.fillRect(0, 1, 2, 1, kBlue);
    p.fillRect(2, 1, 2, 1, kWhite);
    return p;
}

} // namespace

class SpriteTest : public stagetest::RenderFixture {};

// A missing or broken picture gives a sprite of size 0 x 0 (never null) and exactly one log line.
TEST_F(SpriteTest, BrokenPictureGivesEmptySpriteAndOneLogLine) {
    // Starts with the PNG signature but breaks off after eleven bytes, so the file is found and
    // then fails to decode.
    stagetest::writeBytes(mDir.file("broken.png"), {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 1, 2, 3});
    struct Case {
        const char* id;
        std::string file;
    };
    const Case cases[] = {{"missing", "nowhere.png"}, {"broken", "broken.png"}, {"empty-name", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh capture per case keeps the count to the lines of this one create call.
        engine::LogCapture logs;
        Sprite* sprite = Sprite::create(c.file);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
        EXPECT_EQ(sprite->getTexture(), nullptr);
        EXPECT_EQ(logs.lines().size(), 1u);
        // A sprite without a texture stays a valid node: it can be rendered and leaves the canvas
        // black.
        render(sprite, 4, 4);
        EXPECT_EQ(pixel(0, 0), kBlack);
    }
}

// Each file carries the other format's suffix. Both must load without a log line, so the suffix
// may not even cause a warning.
TEST_F(SpriteTest, MisleadingSuffixLoadsByContent) {
    blocks().writePng(mDir.file("really-png.jpg"));
    Picture(6, 5, kGreen).writeJpeg(mDir.file("really-jpeg.png"));
    engine::LogCapture logs;
    // The two pictures differ in size, so the content size also proves that the right file was
    // read.
    EXPECT_EQ(Sprite::create("really-png.jpg")->getContentSize(), Size(4, 2));
    EXPECT_EQ(Sprite::create("really-jpeg.png")->getContentSize(), Size(6, 5));
    engine::Image image;
    EXPECT_TRUE(image.initWithImageFile("really-jpeg.png"));
    // The file type reported comes from the bytes, whatever the name says.
    EXPECT_EQ(image.getFileType(), engine::Image::Format::JPEG);
    EXPECT_TRUE(logs.lines().empty());
}

// The sprite's centre sits on its position; rect, flips and scale place the picture's pixels.
TEST_F(SpriteTest, AnchorRectAndFlipsPlacePixels) {
    std::string path = png("blocks.png", blocks());
    struct Case {
        const char* id;
        bool flipX;
        bool flipY;
        // Expected colours of the four blocks at canvas (0,1) (2,1) (0,0) (2,0): top-left first.
        Color4B topLeft, topRight, bottomLeft, bottomRight;
    };
    const Case cases[] = {
        {"plain", false, false, kRed, kGreen, kBlue, kWhite},
        {"flip-x", true, false, kGreen, kRed, kWhite, kBlue},
        {"flip-y", false, true, kBlue, kWhite, kRed, kGreen},
        {"flip-both", true, true, kWhite, kBlue, kGreen, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Sprite* sprite = Sprite::create(path);
        EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
        // With the centre anchor, the 4 x 2 picture at (2, 1) fills the canvas exactly: 2 - 4 / 2
        // = 0 and 1 - 2 / 2 = 0. The flips turn the picture about that centre, so the covered area
        // stays the same.
        sprite->setPosition(2, 1);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        EXPECT_EQ(sprite->isFlippedX(), c.flipX);
        render(sprite, 4, 2);
        // The four probes fall in four different blocks. For flip-x, the left probe on the top row
        // reads the block that was on the right, green.
        EXPECT_EQ(pixel(0, 1), c.topLeft);
        EXPECT_EQ(pixel(3, 1), c.topRight);
        EXPECT_EQ(pixel(1, 0), c.bottomLeft);
        EXPECT_EQ(pixel(2, 0), c.bottomRight);
    }

    // The region starts at column 2, row 1 from the top, which is the white block at the lower
    // right.
    Sprite* part = Sprite::create(path, Rect(2, 1, 2, 1));
    EXPECT_EQ(part->getContentSize(), Size(2, 1));
    part->setAnchorPoint(Vec2(0, 0));
    render(part, 3, 1);
    EXPECT_EQ(pixel(0, 0), kWhite);
    EXPECT_EQ(pixel(1, 0), kWhite);
    EXPECT_EQ(pixel(2, 0), kBlack);

    // Changing the region resizes the sprite with it, while the anchor set above is kept.
    part->setTextureRect(Rect(0, 0, 1, 1));
    EXPECT_EQ(part->getContentSize(), Size(1, 1));
    part->setScale(3.0f);
    render(part, 4, 4);
    // One pixel scaled by 3 from the origin covers 0 to 3 on both axes, so pixel 2 is the last red
    // one and pixel 3 is black.
    EXPECT_EQ(pixel(1, 1), kRed);
    EXPECT_EQ(pixel(2, 2), kRed);
    EXPECT_EQ(pixel(3, 3), kBlack);

    // A region reaching past the picture shows the part inside it and nothing beyond.
    part->setScale(1.0f);
    // Columns 3 and 4 of a picture 4 wide: column 3 is green, and column 4 does not exist, so it
    // must not repeat the edge or wrap round.
    part->setTextureRect(Rect(3, 0, 2, 1));
    render(part, 2, 1);
    EXPECT_EQ(pixel(0, 0), kGreen);
    EXPECT_EQ(pixel(1, 0), kBlack);

    // A new texture given by path discards the region, so the sprite shows the whole picture again
    // at its full size.
    part->setTexture(path);
    EXPECT_EQ(part->getContentSize(), Size(4, 2));
    EXPECT_EQ(part->getTextureRect(), Rect(0, 0, 4, 2));
}

// Atlas frames from a property list: plain, rotated and trimmed frames show the right pixels.
TEST_F(SpriteTest, AtlasFramesFromPropertyList) {
    // Atlas 4 x 3: row 0 = red red green green; a 1 x 2 rotated frame stored as 2 x 1 at (0, 2).
    Picture atlas(4, 3);
    // Row 1 is left transparent, so a frame read from the wrong row would show black on the
    // canvas.
    atlas.fillRect(0, 0, 2, 1, kRed);
    atlas.fillRect(2, 0, 2, 1, kGreen);
    atlas.set(0, 2, kBlue);
    atlas.set(1, 2, kWhite);
    png("atlas.png", atlas);
    // The stream is a temporary that is closed at the end of this statement, so the list is
    // complete on disk before it is loaded. The rotated frame gives its upright size, {1,2},
    // although it occupies 2 x 1 in the atlas.
    std::ofstream(mDir.file("atlas.plist")) << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
 <key>frames</key><dict>
  <key>red.png</key><dict>
   <key>frame</key><string>{{0,0},{2,1}}</string><key>offset</key><string>{0,0}</string>
   <key>rotated</key><false/><key>sourceSize</key><string>{2,1}</string></dict>
  <key>trimmed.png</key><dict>
   <key>frame</key><string>{{2,0},{2,1}}</string><key>offset</key><string>{1,0}</string>
   <key>rotated</key><false/><key>sourceSize</key><string>{4,1}</string></dict>
  <key>turned.png</key><dict>
   <key>frame</key><string>{{0,2},{1,2}}</string><key>offset</key><string>{0,0}</string>
   <key>rotated</key><true/><key>sourceSize</key><string>{1,2}</string></dict>
 </dict>
 <key>metadata</key><dict><key>format</key><integer>2</integer>
  <key>textureFileName</key><string>atlas.png</string></dict>
</dict></plist>)";
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The list names its picture as atlas.png, so that file has to be written before this call.
    ASSERT_TRUE(frames->addSpriteFramesWithFile("atlas.plist"));
    EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("atlas.plist"));
    // Stops here if the name is unknown, since the next line uses the frame.
    ASSERT_NE(frames->getSpriteFrameByName("turned.png"), nullptr);
    EXPECT_TRUE(frames->getSpriteFrameByName("turned.png")->isRotated());

    Sprite* red = Sprite::createWithSpriteFrameName("red.png");
    EXPECT_EQ(red->getContentSize(), Size(2, 1));
    red->setAnchorPoint(Vec2::ZERO);
    render(red, 3, 1);
    EXPECT_EQ(pixel(1, 0), kRed);
    EXPECT_EQ(pixel(2, 0), kBlack);

    // Trimmed: 2 pixels of a 4-wide picture, centred one pixel to the right, so they cover x 2..3.
    Sprite* trimmed = Sprite::createWithSpriteFrameName("trimmed.png");
    // The size is that of the untrimmed picture, so layout does not depend on the trimming. The
    // visible part starts at (4 - 2) / 2 + 1 = 2.
    EXPECT_EQ(trimmed->getContentSize(), Size(4, 1));
    trimmed->setAnchorPoint(Vec2::ZERO);
    render(trimmed, 4, 1);
    EXPECT_EQ(pixel(1, 0), kBlack);
    EXPECT_EQ(pixel(2, 0), kGreen);
    EXPECT_EQ(pixel(3, 0), kGreen);

    // Stored turned clockwise, so the stored right pixel (white) is the upright top.
    Sprite* turned = Sprite::createWithSpriteFrameName("turned.png");
    // Reports the upright size, although the atlas holds the frame lying down.
    EXPECT_EQ(turned->getContentSize(), Size(1, 2));
    turned->setAnchorPoint(Vec2::ZERO);
    render(turned, 1, 2);
    EXPECT_EQ(pixel(0, 1), kWhite);
    EXPECT_EQ(pixel(0, 0), kBlue);

    turned->setSpriteFrame("red.png");
    // Only the name was given, so this checks that the lookup led to the frame held by the cache.
    EXPECT_TRUE(turned->isFrameDisplayed(frames->getSpriteFrameByName("red.png")));

    engine::LogCapture logs;
    Sprite* none = Sprite::createWithSpriteFrameName("nope.png");
    EXPECT_EQ(none->getContentSize(), Size(0, 0));
    EXPECT_FALSE(frames->addSpriteFramesWithFile("absent.plist"));
    // One line for the unknown frame name, which still gives a sprite, and one for the list that
    // cannot be found.
    EXPECT_EQ(logs.lines().size(), 2u);

    // Removing by the list's name takes out the frames that came from it, so the lookup by frame
    // name then finds nothing.
    frames->removeSpriteFramesFromFile("atlas.plist");
    EXPECT_EQ(frames->getSpriteFrameByName("red.png"), nullptr);
}

// An atlas frame of infinite height draws nothing, and the sprites drawn after it still show.
TEST_F(SpriteTest, AtlasFrameOutOfRangeDrawsNothing) {
    engine::Texture2D* texture =
        engine::TextureCache::getInstance()->addImage(png("red.png", Picture(2, 2, kRed)));
    ASSERT_NE(texture, nullptr);
    auto* frames = engine::SpriteFrameCache::getInstance();
    const std::string atlas = stagetest::fixturePath("fuzz/atlas_infinite_frame.plist");
    // The texture is passed in along with the list. Loading must succeed in spite of the frame's
    // size, so the drawing is what has to cope with it.
    ASSERT_TRUE(frames->addSpriteFramesWithFile(atlas, texture));
    engine::Node* root = engine::Node::create();
    Sprite* tall = Sprite::createWithSpriteFrameName("tall.png");
    tall->setPosition(2, 2);
    // Added first and thus drawn first, so any state it spoiled would affect the plain sprite that
    // follows.
    root->addChild(tall);
    Sprite* plain = Sprite::createWithTexture(texture);
    plain->setAnchorPoint(Vec2::ZERO);
    root->addChild(plain);
    render(root, 4, 4);
    EXPECT_EQ(pixel(1, 1), kRed);
    // Outside the 2 x 2 plain sprite, so red here could come only from the tall frame.
    EXPECT_EQ(pixel(3, 3), kBlack);
    // Uses the same path as the add call, which is the name the frames were registered under.
    frames->removeSpriteFramesFromFile(atlas);
}
