#pragma once

#include <engine/Node.h>
#include <engine/ObjectPool.h>
#include <engine/RefPtr.h>
#include <engine/SpriteFrame.h>
#include <engine/Texture2D.h>

#include <string>

namespace engine {

class Renderer;

// A picture, a region of one, or an atlas frame on a quad the size of its content. Anchor (0.5, 0.5).
// A missing or broken picture gives a sprite of size 0 x 0 that draws nothing (the loader logs one line).
class Sprite : public Node, public PooledAllocation<Sprite> {
public:
    using PooledAllocation<Sprite>::operator new;
    using PooledAllocation<Sprite>::operator delete;

    static Sprite* create();
    // Never null.
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // An empty sprite with one log line when no frame has the name.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& filename);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows the whole of another picture; the content size follows. A missing picture empties the sprite.
    void setTexture(const std::string& filename);
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return mTexture.get(); }

    // The region of the texture shown, in texture pixels from its upper left; the content size becomes
    // the untrimmed size (the rect's size by default).
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return mRect; }
    bool isTextureRectRotated() const { return mRectRotated; }
    // Where the region sits in the content, from the lower left.
    const Vec2& getOffsetPosition() const { return mOffsetPosition; }

    void setSpriteFrame(SpriteFrame* frame);
    // Logs one line and keeps the current picture when no frame has the name.
    void setSpriteFrame(const std::string& name);
    // A new frame describing what the sprite shows.
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // Mirrors the picture inside the content box (the transform is untouched).
    void setFlippedX(bool flipped) { mFlippedX = flipped; }
    void setFlippedY(bool flipped) { mFlippedY = flipped; }
    bool isFlippedX() const { return mFlippedX; }
    bool isFlippedY() const { return mFlippedY; }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

    static constexpr const char* LOG_NO_FRAME = "Sprite: no sprite frame named \"%s\"";

protected:
    friend class engine::Creation;
    Sprite();

private:
    RefPtr<Texture2D> mTexture;
    Rect mRect;
    bool mRectRotated = false;
    Vec2 mOffsetPosition;
    Vec2 mFrameOffset;
    bool mFlippedX = false;
    bool mFlippedY = false;
};

} // namespace engine
