#pragma once

#include <engine/Geometry.h>
#include <engine/Ref.h>
#include <engine/RefPtr.h>
#include <engine/Texture2D.h>

#include <string>

namespace engine {

// A region of a texture shown by a sprite: the rectangle in texture pixels (origin at the upper left,
// sized as shown even when the region is stored rotated), the offset of a trimmed region's centre from
// the centre of the untrimmed picture (y up), and the untrimmed size.
class SpriteFrame : public Ref {
public:
    // The whole texture when rect is Rect::ZERO. Null when the picture cannot be loaded.
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                          const Vec2& offset, const Size& originalSize);

    Texture2D* getTexture() const { return mTexture.get(); }
    void setTexture(Texture2D* texture) { mTexture = texture; }
    const Rect& getRect() const { return mRect; }
    void setRect(const Rect& rect) { mRect = rect; }
    bool isRotated() const { return mRotated; }
    void setRotated(bool rotated) { mRotated = rotated; }
    const Vec2& getOffset() const { return mOffset; }
    void setOffset(const Vec2& offset) { mOffset = offset; }
    const Size& getOriginalSize() const { return mOriginalSize; }
    void setOriginalSize(const Size& size) { mOriginalSize = size; }

protected:
    friend class engine::Creation;
    SpriteFrame() = default;

private:
    RefPtr<Texture2D> mTexture;
    Rect mRect;
    bool mRotated = false;
    Vec2 mOffset;
    Size mOriginalSize;
};

} // namespace engine
