// A frame of 2,000 still 64 x 64 sprites with alpha (four pictures) at 1080 x 1920, drawn by the engine
// (a director frame with rendering) and by Cairo directly from the same list of world transforms, in three
// cases: aligned (whole-pixel positions, no scale or rotation), scaled by 1.5 and rotated.
// Cairo draws each case in the idioms that give the engine's pixels: a pixel-centre fill of the quad under
// the sprite's matrix with padded edges ("Fill", the way the engine drew before and the baseline kept from
// then), a pixel-centre clip and a paint ("ClipPaint"), and for aligned sprites a paint of the picture at
// its whole-pixel offset ("Paint"). The best idiom of a case is the quickest of these in the same run.
// Ratios: Sprites<Case> over a baseline, time per frame.
#include "DiscPictures.h"

#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int COUNT = 2000;
constexpr int PICTURES = 4;
constexpr int SIDE = 64;
constexpr float FRAME = 1.0f / 60.0f;
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr float SCALE = 1.5f;

enum class Case { ALIGNED, SCALED, ROTATED };

// Sprite i of a case: whole-pixel centre positions spread over the frame.
struct Placement {
    float x, y, scale, rotation;
};

Placement placement(Case c, int i) {
    Placement p{static_cast<float>(40 + (i * 37) % (WIDTH - 80)),
                static_cast<float>(40 + (i * 53) % (HEIGHT - 80)), 1.0f, 0.0f};
    if (c == Case::SCALED) {
        p.scale = SCALE;
    } else if (c == Case::ROTATED) {
        p.rotation = static_cast<float>((i * 7) % 360) + 0.25f;
    }
    return p;
}

std::vector<engine::Sprite*> buildScene(Case c) {
    std::vector<engine::Texture2D*> textures = benchpictures::discTextures(PICTURES, SIDE, WIDTH, HEIGHT);
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    std::vector<engine::Sprite*> sprites;
    for (int i = 0; i < COUNT; ++i) {
        Placement p = placement(c, i);
        engine::Sprite* sprite =
            engine::Sprite::createWithTexture(textures[static_cast<size_t>(i % PICTURES)]);
        sprite->setPosition(p.x, p.y);
        sprite->setScale(p.scale);
        sprite->setRotation(p.rotation);
        scene->addChild(sprite);
        sprites.push_back(sprite);
    }
    director->requestRender();
    director->step(FRAME);
    return sprites;
}

void engineFrame(benchmark::State& state, Case c) {
    buildScene(c);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        director->requestRender();
        director->step(FRAME);
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
    engine::Director::destroyInstance();
}

// Cairo on its own: the frame, the pictures, and each sprite's device matrix (picture pixels to frame
// pixels, rows down) taken once from the engine's tree.
class CairoFrame {
public:
    explicit CairoFrame(Case c) {
        std::vector<engine::Sprite*> sprites = buildScene(c);
        for (int i = 0; i < PICTURES; ++i) {
            mPictures.push_back(benchpictures::discSurface(i, SIDE));
        }
        for (size_t i = 0; i < sprites.size(); ++i) {
            engine::AffineTransform t = sprites[i]->getNodeToWorldTransform();
            engine::AffineTransform device =
                engine::AffineTransform::make(1, 0, 0, -1, 0, SIDE)
                    .concat(t)
                    .concat(engine::AffineTransform::make(1, 0, 0, -1, 0, HEIGHT));
            Draw draw;
            draw.picture = mPictures[i % PICTURES];
            cairo_matrix_init(&draw.matrix, device.a, device.b, device.c, device.d, device.tx, device.ty);
            mDraws.push_back(draw);
        }
        engine::Director::destroyInstance();
        mFrame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
        mCr = cairo_create(mFrame);
    }
    ~CairoFrame() {
        cairo_destroy(mCr);
        cairo_surface_destroy(mFrame);
        for (cairo_surface_t* surface : mPictures) {
            cairo_surface_destroy(surface);
        }
    }
    CairoFrame(const CairoFrame&) = delete;
    CairoFrame& operator=(const CairoFrame&) = delete;

    void clear() {
        cairo_identity_matrix(mCr);
        cairo_set_operator(mCr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(mCr, 0, 0, 0);
        cairo_paint(mCr);
        cairo_set_operator(mCr, CAIRO_OPERATOR_OVER);
    }
    void finish() {
        cairo_surface_flush(mFrame);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(mFrame));
    }

    // The quad filled at pixel centres under the sprite's matrix.
    void drawFill() {
        cairo_set_antialias(mCr, CAIRO_ANTIALIAS_NONE);
        for (const Draw& draw : mDraws) {
            cairo_set_matrix(mCr, &draw.matrix);
            cairo_set_source_surface(mCr, draw.picture, 0, 0);
            cairo_pattern_set_extend(cairo_get_source(mCr), CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(cairo_get_source(mCr), CAIRO_FILTER_GOOD);
            cairo_new_path(mCr);
            cairo_rectangle(mCr, 0, 0, SIDE, SIDE);
            cairo_fill(mCr);
        }
    }
    // Aligned pictures painted at their whole-pixel offsets.
    void drawPaint() {
        cairo_identity_matrix(mCr);
        for (const Draw& draw : mDraws) {
            cairo_set_source_surface(mCr, draw.picture, draw.matrix.x0, draw.matrix.y0);
            cairo_paint(mCr);
        }
    }
    // Clipped to the quad at pixel centres and painted.
    void drawClipPaint() {
        cairo_set_antialias(mCr, CAIRO_ANTIALIAS_NONE);
        for (const Draw& draw : mDraws) {
            cairo_save(mCr);
            cairo_set_matrix(mCr, &draw.matrix);
            cairo_new_path(mCr);
            cairo_rectangle(mCr, 0, 0, SIDE, SIDE);
            cairo_clip(mCr);
            cairo_set_source_surface(mCr, draw.picture, 0, 0);
            cairo_pattern_set_extend(cairo_get_source(mCr), CAIRO_EXTEND_PAD);
            cairo_pattern_set_filter(cairo_get_source(mCr), CAIRO_FILTER_GOOD);
            cairo_paint(mCr);
            cairo_restore(mCr);
        }
    }

private:
    struct Draw {
        cairo_surface_t* picture;
        cairo_matrix_t matrix;
    };
    std::vector<cairo_surface_t*> mPictures;
    std::vector<Draw> mDraws;
    cairo_surface_t* mFrame = nullptr;
    cairo_t* mCr = nullptr;
};

template <typename Draw> void cairoFrame(benchmark::State& state, Case c, Draw draw) {
    CairoFrame frame(c);
    for (auto _ : state) {
        frame.clear();
        draw(frame);
        frame.finish();
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
}

void SpritesAligned(benchmark::State& state) {
    engineFrame(state, Case::ALIGNED);
}
void SpritesScaled(benchmark::State& state) {
    engineFrame(state, Case::SCALED);
}
void SpritesRotated(benchmark::State& state) {
    engineFrame(state, Case::ROTATED);
}

void CairoAlignedFill(benchmark::State& state) {
    cairoFrame(state, Case::ALIGNED, [](CairoFrame& f) { f.drawFill(); });
}
void CairoAlignedClipPaint(benchmark::State& state) {
    cairoFrame(state, Case::ALIGNED, [](CairoFrame& f) { f.drawClipPaint(); });
}
void CairoAlignedPaint(benchmark::State& state) {
    cairoFrame(state, Case::ALIGNED, [](CairoFrame& f) { f.drawPaint(); });
}
void CairoScaledFill(benchmark::State& state) {
    cairoFrame(state, Case::SCALED, [](CairoFrame& f) { f.drawFill(); });
}
void CairoScaledClipPaint(benchmark::State& state) {
    cairoFrame(state, Case::SCALED, [](CairoFrame& f) { f.drawClipPaint(); });
}
void CairoRotatedFill(benchmark::State& state) {
    cairoFrame(state, Case::ROTATED, [](CairoFrame& f) { f.drawFill(); });
}
void CairoRotatedClipPaint(benchmark::State& state) {
    cairoFrame(state, Case::ROTATED, [](CairoFrame& f) { f.drawClipPaint(); });
}

} // namespace

BENCHMARK(SpritesAligned)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoAlignedFill)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoAlignedClipPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoAlignedPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesScaled)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoScaledFill)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoScaledClipPaint)->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesRotated)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoRotatedFill)->Unit(benchmark::kMillisecond);
BENCHMARK(CairoRotatedClipPaint)->Unit(benchmark::kMillisecond);
