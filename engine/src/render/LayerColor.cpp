/*
 * Fills a node's rectangle with one colour or with a gradient between two colours. A layer's
 * colour is split at init: red, green and blue become the node's colour and alpha its opacity, so
 * later colour and opacity changes on the node act on the fill. The gradient keeps its two colours
 * apart and uses the node's colour only as a tint.
 */
#include <engine/LayerColor.h>

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Renderer.h>

#include <algorithm>

namespace engine {

LayerColor* LayerColor::create() {
    return create(Color4B(0, 0, 0, 0));
}

LayerColor* LayerColor::create(const Color4B& color) {
    return engine::createWith<LayerColor>([&](LayerColor& layer) { return layer.initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return engine::createWith<LayerColor>(
        [&](LayerColor& layer) { return layer.initWithColor(color, width, height); });
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

// The visible size is read once here; the layer does not follow later changes of it.
bool LayerColor::initWithColor(const Color4B& color) {
    Size visible = Director::getInstance()->getVisibleSize();
    return initWithColor(color, visible.width, visible.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    Layer::init();
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::changeWidth(float width) {
    setContentSize(Size(width, getContentSize().height));
}

void LayerColor::changeHeight(float height) {
    setContentSize(Size(getContentSize().width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height) {
    setContentSize(Size(width, height));
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    // Only RGB goes into the fill colour, as the alpha was stored as the node's opacity.
    renderer.fillRect(Rect(Vec2::ZERO, getContentSize()), toWorld, Color4F(getDisplayedColor()), opacity);
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(0.0f, -1.0f));
}

LayerGradient* LayerGradient::create(const Color4B& start, const Color4B& end, const Vec2& direction) {
    // White at full opacity is the neutral tint, so both gradient colours first appear unchanged.
    auto* layer = engine::createWith<LayerGradient>(
        [](LayerGradient& made) { return made.initWithColor(Color4B(255, 255, 255, 255)); });
    layer->mStart = start;
    layer->mEnd = end;
    layer->mDirection = direction;
    return layer;
}

void LayerGradient::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    Size size = getContentSize();
    // A zero direction cannot be normalised and falls back to straight down.
    Vec2 dir = mDirection.length() > 0.0f ? mDirection.getNormalized() : Vec2(0.0f, -1.0f);
    // Each corner takes the blend at its projection on the direction, 0 at the start side, 1 at the end.
    const Vec2 corners[4] = {Vec2(-0.5f, -0.5f), Vec2(0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f)};
    // The largest projection a corner can have, used to scale the blend to 0 to 1. For direction
    // (0, -1) it is 0.5: the top corners project to -0.5 and get 0, the bottom ones to 0.5 and get
    // 1.
    float reach = std::abs(dir.x) * 0.5f + std::abs(dir.y) * 0.5f;
    Color3B tint = getDisplayedColor();
    Color4F colors[4];
    for (int i = 0; i < 4; ++i) {
        float f = reach > 0.0f ? (corners[i].dot(dir) / reach + 1.0f) * 0.5f : 0.0f;
        // The subtraction is done in int, so falling channels work: 200 to 100 at 0.5 gives 150.
        auto mix = [f](uint8_t a, uint8_t b) { return (a + (b - a) * f) / 255.0f; };
        colors[i] = Color4F(mix(mStart.r, mEnd.r) * tint.r / 255.0f, mix(mStart.g, mEnd.g) * tint.g / 255.0f,
                            mix(mStart.b, mEnd.b) * tint.b / 255.0f, mix(mStart.a, mEnd.a));
    }
    renderer.fillRectGradient(Rect(Vec2::ZERO, size), toWorld, colors, opacity);
}

} // namespace engine
