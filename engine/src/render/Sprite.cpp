#include <engine/Sprite.h>

#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

namespace engine {

namespace {

template <typename Init>
Sprite* made(Sprite* sprite, Init&& init) {
    // Whatever the picture does, the sprite itself is made: a failed load leaves it empty.
    init(sprite);
    sprite->autorelease();
    return sprite;
}

} // namespace

Sprite::Sprite() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Sprite* Sprite::create() {
    auto* sprite = new Sprite();
    sprite->init();
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& filename) {
    return made(new Sprite(), [&](Sprite* s) { s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
    return made(new Sprite(), [&](Sprite* s) {
        s->init();
        s->initWithTexture(TextureCache::getInstance()->addImage(filename), rect);
    });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return made(new Sprite(), [&](Sprite* s) {
        s->init();
        s->setTexture(texture);
    });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return made(new Sprite(), [&](Sprite* s) {
        s->init();
        s->initWithTexture(texture, rect, rotated);
    });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return made(new Sprite(), [&](Sprite* s) { s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return made(new Sprite(), [&](Sprite* s) {
        s->init();
        s->setSpriteFrame(name);
    });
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
    mFrameOffset = Vec2::ZERO;
    Rect whole = texture ? Rect(Vec2::ZERO, texture->getContentSize()) : Rect::ZERO;
    setTextureRect(whole, false, whole.size);
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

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
    if (!frame) {
        log(LOG_NO_FRAME, name.c_str());
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const {
    return SpriteFrame::createWithTexture(mTexture.get(), mRect, mRectRotated, mFrameOffset, getContentSize());
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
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
