/*
 * Builds sprite frames, each a texture plus the region of it to show; the shorter factories fill
 * in defaults and end in the five-argument one, which sets the fields.
 */
#include <engine/SpriteFrame.h>

#include <engine/Create.h>
#include <engine/TextureCache.h>

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    Rect region = rect;
    // A zero size asks for the whole texture and drops the given origin too: (5,5) with size 0x0
    // becomes (0,0) with the texture's content size.
    if (texture && region.size == Size::ZERO) {
        region = Rect(Vec2::ZERO, texture->getContentSize());
    }
    return createWithTexture(texture, region, false, Vec2::ZERO, region.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = engine::create<SpriteFrame>();
    frame->mTexture = texture;
    frame->mRect = rect;
    frame->mRotated = rotated;
    frame->mOffset = offset;
    frame->mOriginalSize = originalSize;
    return frame;
}

} // namespace engine
