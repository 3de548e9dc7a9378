#pragma once

#include <engine/Layer.h>

namespace engine {

class Renderer;

// A layer filled with one colour; the colour's alpha becomes the node's opacity. Placed by its lower-left
// corner; the size is the visible size unless given.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    friend class engine::Creation;
    LayerColor() = default;
};

// A layer filled with a linear blend from a start colour to an end colour along a direction
// (default (0, -1): from the top down).
class LayerGradient : public LayerColor {
public:
    static LayerGradient* create(const Color4B& start, const Color4B& end);
    static LayerGradient* create(const Color4B& start, const Color4B& end, const Vec2& direction);

    void setStartColor(const Color3B& color) { mStart = Color4B(color, mStart.a); }
    void setEndColor(const Color3B& color) { mEnd = Color4B(color, mEnd.a); }
    void setStartOpacity(uint8_t opacity) { mStart.a = opacity; }
    void setEndOpacity(uint8_t opacity) { mEnd.a = opacity; }
    void setVector(const Vec2& direction) { mDirection = direction; }
    const Color4B& getStartColor() const { return mStart; }
    const Color4B& getEndColor() const { return mEnd; }
    const Vec2& getVector() const { return mDirection; }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

private:
    friend class engine::Creation;
    LayerGradient() = default;

    Color4B mStart;
    Color4B mEnd;
    Vec2 mDirection = Vec2(0.0f, -1.0f);
};

} // namespace engine
