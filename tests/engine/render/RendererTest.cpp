/*
 * Renders small node trees onto a black canvas and compares single pixels with colours worked out
 * by hand. The cases cover transforms, opacity and tint, drawing order, colour layers and vector
 * shapes. Pictures are written to the temporary folder first and loaded back as sprites, so these
 * tests also pass through file loading. Pixel (x, y) counts from the lower left and has its centre
 * at (x + 0.5, y + 0.5), which settles the expected values at the edges. Exact comparison is used
 * for pure colours, and a tolerance of 1 where blending has to round.
 */
#include "RenderFixture.h"

#include <engine/DrawNode.h>
#include <engine/LayerColor.h>
#include <engine/Sprite.h>

using engine::Color3B;
using engine::Color4B;
using engine::Color4F;
using engine::DrawNode;
using engine::LayerColor;
using engine::Node;
using engine::Sprite;
using engine::Vec2;
using stagetest::near;
using stagetest::Picture;

using namespace stagetest::colors;

// Adds a sprite helper to the shared fixture, so that expected pixels can be worked out without
// the default centre anchor.
class RendererTest : public stagetest::RenderFixture {
protected:
    // A sprite of a picture with its lower-left corner at the parent's origin.
    Sprite* cornerSprite(const std::string& name, const Picture& picture) {
        // The file is written anew on each call; the tests that repeat a name also repeat the same
        // pixels.
        Sprite* sprite = Sprite::create(png(name, picture));
        sprite->setAnchorPoint(Vec2::ZERO);
        return sprite;
    }
};

// Transforms of the tree place pictures: translation, negative scale (mirroring) and rotation.
TEST_F(RendererTest, CompositesThroughAffineTransforms) {
    Picture bar(2, 1);
    bar.set(0, 0, kRed);
    bar.set(1, 0, kGreen);
    struct Case {
        const char* id;
        Vec2 position;
        float scaleX, scaleY, rotation;
        int width, height;
        // Pixels expected on the canvas, counted from the lower left.
        std::vector<std::pair<Vec2, Color4B>> expect;
    };
    // In mirror-x the origin sits at x = 3 and x runs backwards, so the red pixel from 0 to 1
    // lands on 3 to 2, which is pixel 2, and green on pixel 1. In pixel-centres the bar spans 0.4
    // to 2.4: the centre 0.5 is inside and pixel 0 is fully red, the centre 2.5 is outside and
    // pixel 2 stays black. A scale of 0 flattens the picture to no width, and this must leave the
    // canvas untouched.
    const Case cases[] = {
        {"translate",
         Vec2(1, 1),
         1,
         1,
         0,
         4,
         2,
         {{Vec2(1, 1), kRed}, {Vec2(2, 1), kGreen}, {Vec2(1, 0), kBlack}}},
        {"mirror-x",
         Vec2(3, 0),
         -1,
         1,
         0,
         3,
         1,
         {{Vec2(2, 0), kRed}, {Vec2(1, 0), kGreen}, {Vec2(0, 0), kBlack}}},
        {"mirror-y", Vec2(0, 2), 1, -1, 0, 2, 2, {{Vec2(0, 1), kRed}, {Vec2(0, 0), kBlack}}},
        // Scaled up pictures are smoothed, so only the outer pixels keep the pure colours.
        {"scale-2",
         Vec2(0, 0),
         2,
         2,
         0,
         4,
         2,
         {{Vec2(0, 1), kRed}, {Vec2(3, 0), kGreen}, {Vec2(3, 1), kGreen}}},
        // Positive rotation turns clockwise: the bar's left end goes up.
        {"rotate-90", Vec2(0, 2), 1, 1, 90, 1, 2, {{Vec2(0, 1), kRed}, {Vec2(0, 0), kGreen}}},
        // A picture covers the pixels whose centres it holds, wholly.
        {"pixel-centres", Vec2(0.4f, 0), 1, 1, 0, 3, 1, {{Vec2(0, 0), kRed}, {Vec2(2, 0), kBlack}}},
        {"scale-0-draws-nothing", Vec2(0, 0), 0, 1, 0, 2, 1, {{Vec2(0, 0), kBlack}, {Vec2(1, 0), kBlack}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Node* root = Node::create();
        Node* parent = Node::create();
        // The transform is put on the parent and the sprite keeps its own at the default, so the
        // pixels are right only if the parent's transform reaches its child.
        parent->setPosition(c.position);
        parent->setScale(c.scaleX, c.scaleY);
        parent->setRotation(c.rotation);
        root->addChild(parent);
        parent->addChild(cornerSprite("bar.png", bar));
        render(root, c.width, c.height);
        for (const auto& [point, color] : c.expect) {
            // Streams the point as well, because the trace names the case but not which of its
            // pixels failed.
            EXPECT_EQ(pixel(static_cast<int>(point.x), static_cast<int>(point.y)), color)
                << point.x << "," << point.y;
        }
    }
}

// Opacity and colour reach children only through cascading parents; alpha blends over what is below.
TEST_F(RendererTest, OpacityAndColourCascadeAndTint) {
    struct Case {
        const char* id;
        uint8_t parentOpacity;
        bool cascadeOpacity;
        Color3B parentColor;
        bool cascadeColor;
        Color3B childColor;
        Color4B expected;
    };
    // The canvas is opaque black, so a white child at opacity 128 gives 255 * 128 / 255 = 128 in
    // each colour channel, and the result's alpha stays 255. With cascading off, the parent's 128
    // changes nothing visible, since a plain node has no picture of its own. In tint-and-fade both
    // factors apply: blue keeps only the last channel, and the opacity brings it down to 128.
    const Case cases[] = {
        {"plain", 255, false, Color3B::WHITE, false, Color3B::WHITE, kWhite},
        {"half-cascaded", 128, true, Color3B::WHITE, false, Color3B::WHITE, Color4B(128, 128, 128, 255)},
        {"half-not-cascaded", 128, false, Color3B::WHITE, false, Color3B::WHITE, kWhite},
        {"tint-child", 255, false, Color3B::WHITE, false, Color3B(255, 0, 0), kRed},
        {"tint-cascaded", 255, false, Color3B(0, 255, 0), true, Color3B::WHITE, kGreen},
        {"tint-and-fade", 128, true, Color3B(0, 0, 255), true, Color3B::WHITE, Color4B(0, 0, 128, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Node* parent = Node::create();
        parent->setOpacity(c.parentOpacity);
        parent->setCascadeOpacityEnabled(c.cascadeOpacity);
        parent->setColor(c.parentColor);
        parent->setCascadeColorEnabled(c.cascadeColor);
        // White lets the tint through unchanged, so the expected colour is simply the product of
        // the tints and the opacity.
        Sprite* child = cornerSprite("white.png", Picture(2, 2, kWhite));
        child->setColor(c.childColor);
        parent->addChild(child);
        render(parent, 2, 2);
        EXPECT_TRUE(near(pixel(1, 1), c.expected, 1)) << pixel(1, 1);
    }

    // Sprites sharing one picture keep their own tints, frame after frame.
    Node* row = Node::create();
    // The tints differ between neighbours, so a tint that leaks from one sprite to the next shows
    // at once.
    const Color3B tints[5] = {Color3B(255, 0, 0), Color3B(0, 255, 0), Color3B(0, 0, 255),
                              Color3B(255, 255, 0), Color3B(0, 255, 255)};
    for (int i = 0; i < 5; ++i) {
        Sprite* sprite = cornerSprite("shared.png", Picture(1, 1, kWhite));
        sprite->setColor(tints[i]);
        sprite->setPositionX(static_cast<float>(i));
        row->addChild(sprite);
    }
    // The second pass draws the same tree again, which would expose a tint that is left over from
    // the first frame or applied twice.
    for (int frame = 0; frame < 2; ++frame) {
        render(row, 5, 1);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(pixel(i, 0), Color4B(tints[i], 255)) << i;
        }
    }

    Sprite* halfAlpha = cornerSprite("half.png", Picture(1, 1, Color4B(255, 255, 255, 128)));
    render(halfAlpha, 1, 1);
    // Here the fading comes from the picture's own alpha and not from a node's opacity, with the
    // same arithmetic: 255 * 128 / 255 = 128.
    EXPECT_TRUE(near(pixel(0, 0), Color4B(128, 128, 128, 255), 1)) << pixel(0, 0);
}

// Children below z 0 are drawn under their parent, the others over it, in (z, arrival) order.
TEST_F(RendererTest, DrawsInTreeOrder) {
    Sprite* parent = cornerSprite("red.png", Picture(2, 1, kRed));
    // As wide as the parent, so it would show at pixel 1 if it were drawn later than the red.
    Sprite* under = cornerSprite("green.png", Picture(2, 1, kGreen));
    // Only one pixel wide, which leaves pixel 1 to tell the parent from the child below it.
    Sprite* over = cornerSprite("blue.png", Picture(1, 1, kBlue));
    parent->addChild(under, -1);
    parent->addChild(over, 1);
    render(parent, 2, 1);
    EXPECT_EQ(pixel(0, 0), kBlue);
    EXPECT_EQ(pixel(1, 0), kRed);

    // Hiding the top child has to uncover the parent's red at pixel 0, still not the green below.
    over->setVisible(false);
    render(parent, 2, 1);
    EXPECT_EQ(pixel(0, 0), kRed);
}

// A colour layer covers its size from its lower-left corner, whatever its anchor; its alpha is its opacity.
TEST_F(RendererTest, ColourLayerFromLowerLeftCorner) {
    LayerColor* layer = LayerColor::create(Color4B(0, 0, 255, 255), 2, 2);
    // Were the anchor obeyed, the 2 x 2 layer would cover 0 to 2 and paint pixel (0, 0), which is
    // checked to be black.
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setPosition(1, 1);
    Node* root = Node::create();
    root->addChild(layer);
    render(root, 4, 4);
    EXPECT_EQ(pixel(1, 1), kBlue);
    EXPECT_EQ(pixel(2, 2), kBlue);
    EXPECT_EQ(pixel(0, 0), kBlack);
    EXPECT_EQ(pixel(3, 3), kBlack);

    // The new size grows from the same corner: x 1 to 4 and y 1 to 2, so (3, 1) turns blue and (1,
    // 2) goes back to black.
    layer->changeWidthAndHeight(3, 1);
    render(root, 4, 4);
    EXPECT_EQ(pixel(3, 1), kBlue);
    EXPECT_EQ(pixel(1, 2), kBlack);

    LayerColor* faded = LayerColor::create(Color4B(255, 0, 0, 128), 1, 1);
    // The colour's alpha moves into the node's opacity, and the render below shows that it is
    // applied once: 128, not 64.
    EXPECT_EQ(faded->getOpacity(), 128);
    render(faded, 1, 1);
    EXPECT_TRUE(near(pixel(0, 0), Color4B(128, 0, 0, 255), 1)) << pixel(0, 0);

    // A layer created without a size takes the director's frame size. The change lasts only for
    // this test, as the fixture destroys the director afterwards.
    engine::Director::getInstance()->setFrameSize(30, 20);
    EXPECT_EQ(LayerColor::create(Color4B(0, 0, 0, 255))->getContentSize(), engine::Size(30, 20));
}

// The shapes lie apart from each other on one canvas, and each is checked with one pixel that it
// paints and one that it must leave black.
TEST_F(RendererTest, DrawNodeShapes) {
    DrawNode* shapes = DrawNode::create();
    shapes->drawSolidRect(Vec2(0, 0), Vec2(4, 2), Color4F(1, 0, 0, 1));
    shapes->drawDot(Vec2(15, 15), 3, Color4F(0, 1, 0, 1));
    // Pixel (5, 10) has its centre 0.5 above this line and (5, 12) has its centre 2.5 above it, on
    // either side of the 1.5 given here.
    shapes->drawSegment(Vec2(0, 10), Vec2(10, 10), 1.5f, Color4F(0, 0, 1, 1));
    // The slanted edge runs along y = x - 12. The centre (19.5, 2.5) is below it and inside;
    // (13.5, 6.5) is above it and outside.
    const Vec2 triangle[3] = {Vec2(12, 0), Vec2(20, 0), Vec2(20, 8)};
    shapes->drawPolygon(triangle, 3, Color4F(1, 1, 1, 1), 0, Color4F());
    // Corners on half coordinates put the outline through pixel centres: row 17 is painted, while
    // row 18 inside the frame stays black because drawRect does not fill.
    shapes->drawRect(Vec2(0.5f, 17.5f), Vec2(6.5f, 19.5f), Color4F(1, 1, 0, 1));
    render(shapes, 21, 21);
    EXPECT_EQ(pixel(3, 1), kRed);
    EXPECT_EQ(pixel(5, 1), kBlack);
    EXPECT_EQ(pixel(15, 15), kGreen);
    // The centre (15.5, 19.5) is about 4.5 from the middle of the dot, beyond its radius of 3.
    EXPECT_EQ(pixel(15, 19), kBlack);
    EXPECT_EQ(pixel(5, 10), kBlue);
    EXPECT_EQ(pixel(5, 12), kBlack);
    EXPECT_EQ(pixel(19, 2), kWhite);
    EXPECT_EQ(pixel(13, 6), kBlack);
    EXPECT_EQ(pixel(3, 17), Color4B(255, 255, 0, 255));
    EXPECT_EQ(pixel(3, 18), kBlack);

    // Opacity set after the shapes were added still fades them on the next render.
    shapes->setOpacity(128);
    render(shapes, 21, 21);
    EXPECT_TRUE(near(pixel(3, 1), Color4B(128, 0, 0, 255), 1)) << pixel(3, 1);

    // Emptying the node must show in the picture too, not only in the count.
    shapes->clear();
    EXPECT_EQ(shapes->getShapeCount(), 0u);
    render(shapes, 21, 21);
    EXPECT_EQ(pixel(3, 1), kBlack);
}
