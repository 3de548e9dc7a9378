// One frame step with software rendering at 1080 x 1920 of 2,000 sprites (four 48 x 48 pictures with
// alpha) in a two-level tree, each running a back-and-forth move and a rotation forever, against Cairo
// compositing the same pictures at the same world transforms directly (with the same edge padding, filter
// and pixel-centre coverage as the engine), in the same run. The ratio is
// FrameStepAndRender / CairoComposite time per frame.
#include "DiscPictures.h"

#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/Image.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>
#include <vector>

namespace {

constexpr int GROUPS = 40;
constexpr int PER_GROUP = 50;
constexpr int PICTURES = 4;
constexpr int SIDE = 48;
constexpr float FRAME = 1.0f / 60.0f;
constexpr float WIDTH = 1080.0f;
constexpr float HEIGHT = 1920.0f;

struct Tree {
    std::vector<engine::Sprite*> sprites;
};

Tree buildScene() {
    std::vector<engine::Texture2D*> textures = benchpictures::discTextures(PICTURES, SIDE, WIDTH, HEIGHT);
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    Tree tree;
    for (int g = 0; g < GROUPS; ++g) {
        engine::Node* group = engine::Node::create();
        group->setPosition(static_cast<float>(g * 26 + 20), 100);
        scene->addChild(group);
        for (int i = 0; i < PER_GROUP; ++i) {
            engine::Sprite* sprite =
                engine::Sprite::createWithTexture(textures[static_cast<size_t>((g + i) % PICTURES)]);
            sprite->setPosition(0, static_cast<float>(i * 35));
            group->addChild(sprite);
            sprite->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::MoveBy::create(1.0f, engine::Vec2(30, 0)),
                                         engine::MoveBy::create(1.0f, engine::Vec2(-30, 0)), nullptr)));
            sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360.0f)));
            tree.sprites.push_back(sprite);
        }
    }
    director->requestRender();
    director->step(FRAME);
    return tree;
}

void FrameStepAndRender(benchmark::State& state) {
    buildScene();
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        director->requestRender();
        director->step(FRAME);
    }
    state.SetItemsProcessed(state.iterations() * GROUPS * PER_GROUP);
    engine::Director::destroyInstance();
}

// The same pictures at the same transforms (taken once from the tree), composited by Cairo directly.
void CairoComposite(benchmark::State& state) {
    Tree tree = buildScene();
    struct Draw {
        cairo_surface_t* picture;
        cairo_matrix_t matrix;
    };
    std::vector<cairo_surface_t*> pictures;
    for (int i = 0; i < PICTURES; ++i) {
        pictures.push_back(benchpictures::discSurface(i, SIDE));
    }
    std::vector<Draw> draws;
    for (size_t i = 0; i < tree.sprites.size(); ++i) {
        engine::AffineTransform t = tree.sprites[i]->getNodeToWorldTransform();
        // World is y up; the surface is y down, and the picture's rows go down from the quad's top.
        engine::AffineTransform device = engine::AffineTransform::make(1, 0, 0, -1, 0, SIDE)
                                             .concat(t)
                                             .concat(engine::AffineTransform::make(1, 0, 0, -1, 0, HEIGHT));
        Draw draw;
        draw.picture = pictures[i % PICTURES];
        cairo_matrix_init(&draw.matrix, device.a, device.b, device.c, device.d, device.tx, device.ty);
        draws.push_back(draw);
    }
    cairo_surface_t* frame =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(WIDTH), static_cast<int>(HEIGHT));
    cairo_t* cr = cairo_create(frame);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (auto _ : state) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const Draw& draw : draws) {
            cairo_set_matrix(cr, &draw.matrix);
            cairo_set_source_surface(cr, draw.picture, 0, 0);
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_rectangle(cr, 0, 0, SIDE, SIDE);
            cairo_fill(cr);
        }
        cairo_surface_flush(frame);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
    }
    state.SetItemsProcessed(state.iterations() * GROUPS * PER_GROUP);
    cairo_destroy(cr);
    cairo_surface_destroy(frame);
    for (cairo_surface_t* surface : pictures) {
        cairo_surface_destroy(surface);
    }
    engine::Director::destroyInstance();
}

} // namespace

BENCHMARK(FrameStepAndRender)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoComposite)->Unit(benchmark::kMillisecond);
