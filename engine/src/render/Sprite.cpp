/*
 * Shows a texture, or a region of one, as a node. Loading a file, naming a frame or passing a
 * texture leads to setTextureRect, which sets the region, the content size and the offset that
 * draw turns into one textured quad. mFrameOffset must be set before that call, since the offset
 * is computed from it. A sprite without a texture is valid and draws nothing.
 */
#include <engine/Sprite.h>

#include <engine/Create.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

namespace engine {

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite* Sprite::create() {
    return engine::create<Sprite>();
}

// Whatever the picture does, the sprite itself is made: a failed load leaves it empty.
Sprite* Sprite::create(const std::string& filename) {
    return engine::createWith<Sprite>([&](Sprite& s) { s.initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    auto* sprite = engine::create<Sprite>();
    // If addImage returns null, the sprite is still returned, empty and of size zero.
    sprite->initWithTexture(TextureCache::getInstance()->addImage(filename), rect);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    auto* sprite = engine::create<Sprite>();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    auto* sprite = engine::create<Sprite>();
    sprite->initWithTexture(texture, rect, rotated);
    return sprite;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return engine::createWith<Sprite>([&](Sprite& s) { s.initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    auto* sprite = engine::create<Sprite>();
    sprite->setSpriteFrame(name);
    return sprite;
}

bool Sprite::init() {
    return Node::init();
}

bool Sprite::initWithFile(const std::string& filename) {
    init();
    setTexture(filename);
    return mTexture != nullptr;
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    mTexture = texture;
    if (!texture) {
        setTextureRect(Rect::ZERO);
        return false;
    }
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    init();
    setSpriteFrame(frame);
    return frame != nullptr;
}

void Sprite::setTexture(const std::string& filename) {
    setTexture(TextureCache::getInstance()->addImage(filename));
}

void Sprite::setTexture(Texture2D* texture) {
    mTexture = texture;
    // A new texture drops the trim offset of the frame shown before, which would shift the
    // picture.
    mFrameOffset = Vec2::ZERO;
    Rect whole = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
    setTextureRect(whole, false, whole.size);
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

// rect.size is the upright size even when rotated is set. An untrimmed size of 100 x 80, a region
// of 60 x 40 and a frame offset of (5, -3) put the region's lower left corner at (20 + 5, 20 - 3)
// = (25, 17).
void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    mRect = rect;
    mRectRotated = rotated;
    setContentSize(untrimmedSize);
    // A trimmed region sits at the frame offset from the centre of the untrimmed box.
    mOffsetPosition = Vec2((untrimmedSize.width - rect.size.width) * 0.5f + mFrameOffset.x,
                           (untrimmedSize.height - rect.size.height) * 0.5f + mFrameOffset.y);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        mTexture = nullptr;
        mFrameOffset = Vec2::ZERO;
        setTextureRect(Rect::ZERO);
        return;
    }
    mTexture = frame->getTexture();
    mFrameOffset = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    // Unlike a null frame, an unknown name leaves the current picture in place.
    if (!frame) {
        log(LOG_NO_FRAME, name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // Builds a frame from the current state on each call, so compare with isFrameDisplayed, not by
    // pointer.
    return SpriteFrame::createWithTexture(mTexture.get(), mRect, mRectRotated, mFrameOffset,
                                          getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Rotation, offset and untrimmed size are not compared: frames with the same texture and
    // region count as equal.
    return frame && frame->getTexture() == mTexture.get() && frame->getRect() == mRect;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    if (!mTexture || mRect.size.width <= 0.0f || mRect.size.height <= 0.0f) {
        return;
    }
    const Size& content = getContentSize();
    TextureQuad quad;
    quad.source = mRect;
    quad.rotated = mRectRotated;
    quad.flipX = mFlippedX;
    quad.flipY = mFlippedY;
    Vec2 origin = mOffsetPosition;
    // Flipping mirrors the region within the whole content box, margins included: content width
    // 100, region width 60 and offset 25 give 100 - 25 - 60 = 15.
    if (mFlippedX) {
        origin.x = content.width - origin.x - mRect.size.width;
    }
    if (mFlippedY) {
        origin.y = content.height - origin.y - mRect.size.height;
    }
    quad.dest = Rect(origin, mRect.size);
    renderer.drawTexture(mTexture.get(), quad, toWorld, opacity, getDisplayedColor());
}

} // namespace engine
