// One frame of the live house module at 1080 x 1920, with 60 placed items of the demo pack's default
// theme and the couple walking about: the frame step (timers, actions, the actors' drawing order among
// the items, the bar) and its software rendering, against the same frame's draw list (every picture, tile,
// text and colour the renderer draws, taken once from the tree) replayed with Cairo directly, with the same
// patterns, filters, edges and pixel coverage as the renderer. The ratio is HouseFrame / HouseFrameCairo.
// The list leaves out the few drawn shapes (the floor's edges), which the baseline so does not pay for.
#include "actors/PersonManager.h"
#include "house/House.h"
#include "rooms/GuideManager.h"

#include <engine/Director.h>
#include <engine/DrawNode.h>
#include <engine/FileUtils.h>
#include <engine/Label.h>
#include <engine/LayerColor.h>
#include <engine/ReleasePool.h>
#include <engine/Renderer.h>
#include <engine/Scale9Sprite.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>
#include <engine/TMXLayer.h>
#include <engine/TMXMapInfo.h>
#include <engine/TextureCache.h>
#include <engine/ui/Widget.h>

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr int ITEMS = 60;
// Items stand every other cell, so that none overlaps another and the couple can walk between them.
constexpr int SPACING = 2;
constexpr const char* THEME = "Tessaroc";
const char* const TYPES[] = {"plant", "chair", "lamp", "petNest", "giftbox", "moneybox", "diary"};

HouseItem::PosKey record(const std::string& tag, const std::string& type, float x, float y)
{
    HouseItem::PosKey key;
    key.tag = tag;
    key.id = THEME;
    key.type = type;
    key.x = x;
    key.y = y;
    key.z = -1.0f;
    return key;
}

std::vector<HouseItem::PosKey> layout()
{
    std::vector<HouseItem::PosKey> records = {record("carpet", HouseItem::CARPET_TYPE, 0, 0),
                                              record("wallpaper", HouseItem::WALLPAPER_TYPE, 0, 0)};
    for (int i = 0; i < ITEMS; ++i) {
        const int column = i % 8;
        const int row = i / 8;
        records.push_back(record("item" + std::to_string(i), TYPES[i % std::size(TYPES)],
                                 static_cast<float>(column * SPACING), static_cast<float>(row * SPACING)));
    }
    return records;
}

// The live house on a running scene at the frame size, the couple at home, a few frames in.
void showHouse()
{
    engine::FileUtils::getInstance()->addSearchPath(STAGE_DEMO_ASSET_DIR, true);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(WIDTH, HEIGHT);
    director->setDesignResolutionSize(WIDTH, HEIGHT, engine::ResolutionPolicy::EXACT_FIT);
    engine::installRendering();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    PersonManager* persons = PersonManager::getInstance();
    persons->mSpouseScene = House::MODULE_NAME;
    persons->mHouseObjectSubject.mPosKeys = layout();
    GuideManager::getInstance();
    scene->addChild(House::create());
    for (int i = 0; i < 10; ++i) {
        director->requestRender();
        director->step(FRAME);
    }
}

void closeHouse()
{
    engine::Director::getInstance()->getRunningScene()->removeAllChildren();
    engine::ReleasePool::getInstance().drain();
    GuideManager::destroyInstance();
    PersonManager::destroyInstance();
    engine::Director::destroyInstance();
}

void HouseFrame(benchmark::State& state)
{
    showHouse();
    engine::Director* director = engine::Director::getInstance();
    engine::Renderer* renderer = engine::installRendering();
    for (auto _ : state) {
        renderer->resetDrawCount();
        director->requestRender();
        director->step(FRAME);
    }
    state.counters["draws"] = static_cast<double>(renderer->getDrawCount());
    closeHouse();
}

// One draw of the list: a picture region on a quad, or a colour over a rectangle.
struct Draw {
    engine::Texture2D* texture = nullptr;
    engine::TextureQuad quad;
    engine::AffineTransform toWorld;
    float opacity = 1.0f;
    engine::Color3B tint;
    engine::Color4F fill;
};

// The tree walked as the renderer walks it, each drawing node's draws taken as it makes them.
class DrawListRecorder {
public:
    std::vector<Draw> draws;

    void visit(engine::Node* node, const engine::AffineTransform& parentToWorld, float parentOpacity)
    {
        if (!node->isVisible()) {
            return;
        }
        const engine::AffineTransform toWorld = node->getNodeToParentTransform().concat(parentToWorld);
        const float opacity = parentOpacity * static_cast<float>(node->getOpacity()) / 255.0f;
        const float childOpacity = node->isCascadeOpacityEnabled() ? opacity : 1.0f;
        if (auto* widget = dynamic_cast<engine::ui::Widget*>(node)) {
            for (engine::Node* own : widget->getProtectedChildren()) {
                visit(own, toWorld, opacity);
            }
        }
        const std::vector<engine::Node*>& children = node->getChildren();
        size_t i = 0;
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
            visit(children[i], toWorld, childOpacity);
        }
        record(node, toWorld, opacity);
        for (; i < children.size(); ++i) {
            visit(children[i], toWorld, childOpacity);
        }
    }

private:
    void picture(engine::Texture2D* texture, const engine::TextureQuad& quad, const engine::AffineTransform& toWorld,
                 float opacity, const engine::Color3B& tint)
    {
        if (texture == nullptr || opacity <= 0.0f) {
            return;
        }
        Draw draw;
        draw.texture = texture;
        draw.quad = quad;
        draw.toWorld = toWorld;
        draw.opacity = opacity;
        draw.tint = tint;
        draws.push_back(draw);
    }

    void record(engine::Node* node, const engine::AffineTransform& toWorld, float opacity)
    {
        const engine::Color3B tint = node->getDisplayedColor();
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            engine::Texture2D* texture = label->getTexture();
            if (texture != nullptr) {
                engine::TextureQuad quad;
                quad.source = engine::Rect(engine::Vec2::ZERO, texture->getContentSize());
                const float high = static_cast<float>(texture->getPixelsHigh());
                quad.dest = engine::Rect(0.0f, label->getContentSize().height - high,
                                         static_cast<float>(texture->getPixelsWide()), high);
                picture(texture, quad, toWorld, opacity, tint);
            }
        } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
            recordSprite(sprite, toWorld, opacity, tint);
        } else if (auto* slices = dynamic_cast<engine::Scale9Sprite*>(node)) {
            engine::AffineTransform transform = toWorld;
            const engine::Size size = slices->getContentSize();
            if (slices->isFlippedX() || slices->isFlippedY()) {
                transform = engine::AffineTransform::make(slices->isFlippedX() ? -1.0f : 1.0f, 0, 0,
                                                          slices->isFlippedY() ? -1.0f : 1.0f,
                                                          slices->isFlippedX() ? size.width : 0.0f,
                                                          slices->isFlippedY() ? size.height : 0.0f)
                                .concat(toWorld);
            }
            for (const engine::Scale9Sprite::Slice& slice : slices->computeSlices()) {
                engine::TextureQuad quad;
                quad.source = slice.source;
                quad.dest = slice.dest;
                picture(slices->getTexture(), quad, transform, opacity, tint);
            }
        } else if (auto* layer = dynamic_cast<engine::TMXLayer*>(node)) {
            recordTiles(layer, toWorld, opacity, tint);
        } else if (auto* colour = dynamic_cast<engine::LayerColor*>(node)) {
            Draw draw;
            draw.quad.dest = engine::Rect(engine::Vec2::ZERO, colour->getContentSize());
            draw.toWorld = toWorld;
            draw.opacity = opacity;
            draw.fill = engine::Color4F(tint);
            draws.push_back(draw);
        }
    }

    void recordSprite(engine::Sprite* sprite, const engine::AffineTransform& toWorld, float opacity,
                      const engine::Color3B& tint)
    {
        const engine::Rect& rect = sprite->getTextureRect();
        if (rect.size.width <= 0.0f || rect.size.height <= 0.0f) {
            return;
        }
        const engine::Size& content = sprite->getContentSize();
        engine::TextureQuad quad;
        quad.source = rect;
        quad.rotated = sprite->isTextureRectRotated();
        quad.flipX = sprite->isFlippedX();
        quad.flipY = sprite->isFlippedY();
        engine::Vec2 origin = sprite->getOffsetPosition();
        if (quad.flipX) {
            origin.x = content.width - origin.x - rect.size.width;
        }
        if (quad.flipY) {
            origin.y = content.height - origin.y - rect.size.height;
        }
        quad.dest = engine::Rect(origin, rect.size);
        picture(sprite->getTexture(), quad, toWorld, opacity, tint);
    }

    void recordTiles(engine::TMXLayer* layer, const engine::AffineTransform& toWorld, float opacity,
                     const engine::Color3B& tint)
    {
        const engine::Size& size = layer->getLayerSize();
        const engine::Rect visible(0, 0, static_cast<float>(WIDTH), static_cast<float>(HEIGHT));
        for (int row = 0; row < static_cast<int>(size.height); ++row) {
            for (int column = 0; column < static_cast<int>(size.width); ++column) {
                const engine::Vec2 at(static_cast<float>(column), static_cast<float>(row));
                const uint32_t gid = layer->getTileGIDAt(at);
                engine::TMXTilesetInfo* tileset = gid == 0 ? nullptr : layer->getTileSet(gid);
                if (tileset == nullptr) {
                    continue;
                }
                const engine::Vec2 cell = layer->getPositionAt(at);
                engine::TextureQuad quad;
                quad.source = tileset->getRectForGID(gid);
                quad.dest = engine::Rect(cell.x + tileset->tileOffset.x, cell.y - tileset->tileOffset.y,
                                         tileset->tileSize.width, tileset->tileSize.height);
                if (!toWorld.applyToRect(quad.dest).intersectsRect(visible)) {
                    continue;
                }
                picture(engine::TextureCache::getInstance()->addImage(tileset->imagePath), quad, toWorld, opacity,
                        tint);
            }
        }
    }
};

// A draw made ready for Cairo: the source pattern, the quad's path and the world-to-device matrix.
struct Prepared {
    cairo_pattern_t* pattern = nullptr;
    cairo_matrix_t device;
    engine::Rect rect;
    double alpha = 1.0;
};

cairo_matrix_t deviceMatrix(const engine::AffineTransform& toWorld)
{
    const engine::AffineTransform device =
        toWorld.concat(engine::AffineTransform::make(1, 0, 0, -1, 0, static_cast<float>(HEIGHT)));
    cairo_matrix_t m;
    cairo_matrix_init(&m, device.a, device.b, device.c, device.d, device.tx, device.ty);
    return m;
}

// The renderer's mapping of a picture region onto a quad (see engine::Renderer::drawTexture).
bool preparePicture(const Draw& draw, Prepared& out)
{
    const engine::TextureQuad& quad = draw.quad;
    const float sw = quad.source.size.width;
    const float sh = quad.source.size.height;
    const engine::Rect& d = quad.dest;
    if (sw <= 0.0f || sh <= 0.0f || d.size.width == 0.0f || d.size.height == 0.0f ||
        draw.texture->getSurface() == nullptr) {
        return false;
    }
    const double su = (quad.flipX ? -1.0 : 1.0) / d.size.width;
    const double ou = quad.flipX ? 1.0 + d.origin.x / d.size.width : -d.origin.x / d.size.width;
    const double sv = (quad.flipY ? -1.0 : 1.0) / d.size.height;
    const double ov = quad.flipY ? 1.0 + d.origin.y / d.size.height : -d.origin.y / d.size.height;
    const double regionW = quad.rotated ? sh : sw;
    const double regionH = quad.rotated ? sw : sh;
    cairo_surface_t* surface = draw.texture->getTintedSurface(draw.tint);
    const double rx = quad.source.origin.x;
    const double ry = quad.source.origin.y;
    const double texW = draw.texture->getPixelsWide();
    const double texH = draw.texture->getPixelsHigh();
    const bool whole = rx == 0.0 && ry == 0.0 && regionW == texW && regionH == texH;
    const bool inside = rx >= 0.0 && ry >= 0.0 && rx + regionW <= texW && ry + regionH <= texH;
    const double shiftX = inside ? 0.0 : rx;
    const double shiftY = inside ? 0.0 : ry;
    cairo_matrix_t m;
    if (quad.rotated) {
        cairo_matrix_init(&m, 0, sw * su, sh * sv, 0, sh * ov + shiftX, sw * ou + shiftY);
    } else {
        cairo_matrix_init(&m, sw * su, 0, 0, -sh * sv, sw * ou + shiftX, sh - sh * ov + shiftY);
    }
    cairo_surface_t* region = whole || !inside ? cairo_surface_reference(surface)
                                               : cairo_surface_create_for_rectangle(surface, rx, ry, regionW, regionH);
    out.pattern = cairo_pattern_create_for_surface(region);
    cairo_surface_destroy(region);
    cairo_pattern_set_matrix(out.pattern, &m);
    cairo_pattern_set_extend(out.pattern, inside ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_pattern_set_filter(out.pattern, draw.texture->isSmooth() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    out.device = deviceMatrix(draw.toWorld);
    out.rect = d;
    out.alpha = draw.opacity >= 1.0f ? 1.0 : draw.opacity;
    return true;
}

void HouseFrameCairo(benchmark::State& state)
{
    showHouse();
    engine::Director* director = engine::Director::getInstance();
    DrawListRecorder recorder;
    recorder.visit(director->getRunningScene(), engine::designToFrameTransform(), 1.0f);
    std::vector<Prepared> list;
    for (const Draw& draw : recorder.draws) {
        Prepared prepared;
        if (draw.texture == nullptr) {
            prepared.pattern = cairo_pattern_create_rgba(draw.fill.r, draw.fill.g, draw.fill.b, draw.fill.a * draw.opacity);
            prepared.device = deviceMatrix(draw.toWorld);
            prepared.rect = draw.quad.dest;
            list.push_back(prepared);
        } else if (preparePicture(draw, prepared)) {
            list.push_back(prepared);
        }
    }
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, WIDTH, HEIGHT);
    cairo_t* cr = cairo_create(frame);
    for (auto _ : state) {
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        for (const Prepared& draw : list) {
            cairo_save(cr);
            cairo_set_matrix(cr, &draw.device);
            cairo_set_source(cr, draw.pattern);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_new_path(cr);
            cairo_rectangle(cr, draw.rect.origin.x, draw.rect.origin.y, draw.rect.size.width, draw.rect.size.height);
            if (draw.alpha >= 1.0) {
                cairo_fill(cr);
            } else {
                cairo_clip(cr);
                cairo_paint_with_alpha(cr, draw.alpha);
            }
            cairo_restore(cr);
        }
        cairo_surface_flush(frame);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
    }
    state.counters["draws"] = static_cast<double>(list.size());
    cairo_destroy(cr);
    cairo_surface_destroy(frame);
    for (const Prepared& draw : list) {
        cairo_pattern_destroy(draw.pattern);
    }
    closeHouse();
}

} // namespace

BENCHMARK(HouseFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(HouseFrameCairo)->Unit(benchmark::kMillisecond);
