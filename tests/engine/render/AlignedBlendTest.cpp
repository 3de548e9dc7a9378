// Unscaled pictures on whole pixels are blended by the renderer itself, in batches: the frame must hold
// the very bytes cairo gives for the same pictures painted at the same offsets, in drawing order.
#include "RenderFixture.h"

#include <engine/Create.h>
#include <engine/LayerColor.h>
#include <engine/RenderTexture.h>
#include <engine/Sprite.h>

#include <cairo.h>

#include <cstring>

using engine::Color3B;
using engine::Color4B;
using engine::LayerColor;
using engine::Node;
using engine::Rect;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;
using stagetest::Picture;

using namespace stagetest::colors;

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;

// Every alpha from clear to opaque and colours that differ pixel to pixel, so any rounding slip shows.
Picture sweep(int width, int height, int seed) {
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int i = y * width + x + seed * 7;
            picture.set(x, y,
                        Color4B(static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 91 + seed),
                                static_cast<uint8_t>(255 - i * 13), static_cast<uint8_t>((i * 29) % 256)));
        }
    }
    return picture;
}

std::vector<uint8_t> bytesOf(engine::Texture2D* texture) {
    cairo_surface_t* surface = texture->getSurface();
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    size_t size = static_cast<size_t>(cairo_image_surface_get_stride(surface)) *
                  static_cast<size_t>(cairo_image_surface_get_height(surface));
    return std::vector<uint8_t>(data, data + size);
}

// Draws a node into a canvas while the frame is drawn, leaving the canvas open.
class OpensCanvas : public Node {
public:
    static OpensCanvas* create(RenderTexture* canvas, Node* content) {
        auto* node = engine::create<OpensCanvas>();
        node->mCanvas = canvas;
        node->mContent = content;
        return node;
    }
    void draw(engine::Renderer&, const engine::AffineTransform&, float) override {
        mCanvas->begin();
        mCanvas->drawNode(mContent);
    }

private:
    RenderTexture* mCanvas = nullptr;
    Node* mContent = nullptr;
};

} // namespace

class AlignedBlendTest : public stagetest::RenderFixture {};

TEST_F(AlignedBlendTest, FrameHoldsTheBytesCairoPaints) {
    // The third has a clear row and an opaque row wide enough to be passed over or copied whole.
    Picture banded = sweep(20, 6, 3);
    for (int x = 0; x < 20; ++x) {
        banded.set(x, 1, Color4B(0, 0, 0, 0));
        banded.set(x, 2, Color4B(static_cast<uint8_t>(x * 11), 40, 200, 255));
    }
    const Picture pictures[] = {sweep(9, 7, 1), sweep(12, 10, 2), banded};
    struct Draw {
        const char* id;
        int picture;
        // Lower-left corner on the frame, counted from its lower left; the region of the picture shown,
        // rows from the top (an empty one shows the whole picture); a tint.
        int x, y;
        Rect region;
        Color3B tint;
    };
    const Draw draws[] = {
        {"first", 0, 3, 4, Rect(), Color3B::WHITE},
        {"overlapping", 1, 6, 6, Rect(), Color3B::WHITE},
        {"over-both", 0, 8, 8, Rect(), Color3B::WHITE},
        {"off-left-bottom", 1, -5, -4, Rect(), Color3B::WHITE},
        {"off-right-top", 1, kWidth - 6, kHeight - 3, Rect(), Color3B::WHITE},
        {"atlas-region", 1, 20, 2, Rect(3, 2, 5, 6), Color3B::WHITE},
        {"tinted", 0, 22, 12, Rect(), Color3B(200, 90, 255)},
        {"tinted-again", 0, 25, 14, Rect(), Color3B(200, 90, 255)},
        {"banded", 2, 4, 20, Rect(), Color3B::WHITE},
        {"banded-over-the-edge", 2, 27, 1, Rect(), Color3B::WHITE},
    };
    std::vector<engine::Texture2D*> textures;
    for (size_t i = 0; i < std::size(pictures); ++i) {
        Sprite* probe = Sprite::create(png("sweep-" + std::to_string(i) + ".png", pictures[i]));
        textures.push_back(probe->getTexture());
    }

    Node* root = Node::create();
    root->addChild(LayerColor::create(Color4B(30, 60, 90, 255)));
    render(root, kWidth, kHeight);
    std::vector<uint8_t> expected = bytesOf(mRenderer.getFrame());

    cairo_surface_t* reference =
        cairo_image_surface_create_for_data(expected.data(), CAIRO_FORMAT_ARGB32, kWidth, kHeight,
                                            cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, kWidth));
    cairo_t* cr = cairo_create(reference);
    for (const Draw& d : draws) {
        engine::Texture2D* texture = textures[static_cast<size_t>(d.picture)];
        Sprite* sprite = d.region.size.width > 0 ? Sprite::createWithTexture(texture, d.region)
                                                 : Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(static_cast<float>(d.x), static_cast<float>(d.y));
        sprite->setColor(d.tint);
        root->addChild(sprite);

        Rect shown = d.region.size.width > 0 ? d.region : Rect(Vec2::ZERO, texture->getContentSize());
        double left = d.x;
        double top = kHeight - d.y - shown.size.height;
        cairo_save(cr);
        cairo_rectangle(cr, left, top, shown.size.width, shown.size.height);
        cairo_clip(cr);
        cairo_set_source_surface(cr, texture->getTintedSurface(d.tint), left - shown.origin.x,
                                 top - shown.origin.y);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(reference);
    cairo_surface_destroy(reference);

    // Blended by the renderer, and drawn through cairo alone as a recorded frame is: the same bytes.
    for (bool blends : {true, false}) {
        SCOPED_TRACE(blends ? "blended" : "through cairo");
        engine::Renderer::setBlendsAlignedPictures(blends);
        render(root, kWidth, kHeight);
        engine::Renderer::setBlendsAlignedPictures(true);
        std::vector<uint8_t> frame = bytesOf(mRenderer.getFrame());
        ASSERT_EQ(frame.size(), expected.size());
        for (size_t i = 0; i < frame.size(); i += 4) {
            uint32_t got = 0;
            uint32_t want = 0;
            std::memcpy(&got, &frame[i], 4);
            std::memcpy(&want, &expected[i], 4);
            ASSERT_EQ(got, want) << "pixel " << i / 4 % kWidth << ", " << i / 4 / kWidth << " from the top";
        }
    }
}

// Batched pictures land in drawing order around other drawing, and before their target is read or
// cleared.
TEST_F(AlignedBlendTest, BatchesKeepOrderAroundOtherDrawingReadsAndClears) {
    std::string red = png("red.png", Picture(4, 4, kRed));
    std::string blue = png("blue.png", Picture(4, 4, kBlue));
    Node* root = Node::create();
    auto place = [&](const std::string& path, int x, int y) {
        Sprite* sprite = Sprite::create(path);
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(static_cast<float>(x), static_cast<float>(y));
        root->addChild(sprite);
    };
    place(red, 0, 0);
    LayerColor* green = LayerColor::create(kGreen, 2, 2);
    green->setPosition(2, 0);
    root->addChild(green);
    place(blue, 3, 1);
    render(root, 8, 6);
    EXPECT_EQ(pixel(1, 1), kRed);
    EXPECT_EQ(pixel(2, 0), kGreen);
    EXPECT_EQ(pixel(3, 1), kBlue);
    EXPECT_EQ(pixel(3, 0), kGreen);
    EXPECT_EQ(pixel(7, 5), kBlack);

    RenderTexture* canvas = RenderTexture::create(6, 6);
    Sprite* sprite = Sprite::create(red);
    sprite->setAnchorPoint(Vec2::ZERO);
    canvas->begin();
    canvas->drawNode(sprite);
    EXPECT_EQ(canvas->readPixel(1, 1), kRed);
    canvas->clear(0, 0, 0, 0);
    EXPECT_EQ(canvas->readPixel(1, 1), Color4B(0, 0, 0, 0));
    sprite->setPosition(2, 2);
    canvas->drawNode(sprite);
    // The canvas shown tinted on itself: the tinted copy holds what was drawn into the canvas before.
    Sprite* tinted = Sprite::createWithTexture(canvas->getTexture());
    tinted->setAnchorPoint(Vec2::ZERO);
    tinted->setColor(Color3B(128, 255, 255));
    tinted->setPosition(-2, -2);
    canvas->drawNode(tinted);
    canvas->end();
    EXPECT_EQ(canvas->readPixel(1, 1), Color4B(128, 0, 0, 255));
    EXPECT_EQ(canvas->readPixel(5, 5), kRed);

    // A canvas opened and drawn into in the middle of another renderer's frame, then shown by it: what
    // the canvas's batch holds lands first.
    canvas->clear(0, 0, 0, 0);
    Node* frame = Node::create();
    frame->addChild(OpensCanvas::create(canvas, sprite));
    Sprite* shown = Sprite::createWithTexture(canvas->getTexture());
    shown->setAnchorPoint(Vec2::ZERO);
    shown->setOpacity(128);
    frame->addChild(shown);
    render(frame, 6, 6);
    canvas->end();
    EXPECT_EQ(pixel(5, 5), Color4B(128, 0, 0, 255));
}
