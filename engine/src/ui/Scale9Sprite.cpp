/*
 * Draws a picture stretched to the node's content size, either as one quad or as a three by three
 * grid whose corners keep their size while there is room. Setting a texture stores the source
 * rectangle and resets the content size to it; draw then gets its quads from computeSlices, which
 * cuts each axis with splitAxis. The slices are worked out anew on each draw, so changed insets or
 * a changed size need no further call.
 */
#include <engine/Scale9Sprite.h>

#include <engine/Create.h>
#include <engine/Renderer.h>
#include <engine/Texture2D.h>

#include "ui/WidgetPictures.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

// Splits a length into the three source spans (start cap, stretch, end cap) and their drawn lengths.
struct Spans {
    std::array<float, 3> source;
    std::array<float, 3> dest;
};

// For total 30, capStart 10 and stretch 10, a target of 50 draws 10, 30, 10. A target of 10 is
// below the 20 of both caps, so k is 0.5 and 5, 0, 5 is drawn.
Spans splitAxis(float total, float capStart, float stretch, float target) {
    Spans s;
    // The clamps keep the three source spans non-negative and their sum equal to total, even for
    // insets larger than the picture. total itself must not be negative; computeSlices checks that
    // first.
    capStart = std::clamp(capStart, 0.0f, total);
    stretch = std::clamp(stretch, 0.0f, total - capStart);
    const float capEnd = total - capStart - stretch;
    s.source = {capStart, stretch, capEnd};
    const float caps = capStart + capEnd;
    if (target >= caps) {
        s.dest = {capStart, target - caps, capEnd};
    } else if (caps > 0.0f) {
        const float k = target / caps;
        s.dest = {capStart * k, 0.0f, capEnd * k};
    } else {
        // Reached only by a negative target on an axis without caps.
        s.dest = {0.0f, 0.0f, 0.0f};
    }
    return s;
}

} // namespace

Scale9Sprite* Scale9Sprite::create() {
    return engine::create<Scale9Sprite>();
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    // The zero rectangles select the whole picture and, as insets, a division into thirds.
    return create(file, Rect::ZERO, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::create(const Rect& capInsets, const std::string& file) {
    return create(file, Rect::ZERO, capInsets);
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect, const Rect& capInsets) {
    auto* sprite = engine::create<Scale9Sprite>();
    // A picture that cannot be loaded still gives a node, of size 0 x 0.
    sprite->initWithFile(file, rect, capInsets);
    return sprite;
}

Scale9Sprite* Scale9Sprite::createWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets) {
    auto* sprite = engine::create<Scale9Sprite>();
    sprite->initWithTexture(texture, rect, capInsets);
    return sprite;
}

bool Scale9Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = file.empty() ? nullptr : ui::loadTextureFile(file);
    return initWithTexture(texture, rect, capInsets);
}

bool Scale9Sprite::initWithTexture(Texture2D* texture, const Rect& rect, const Rect& capInsets) {
    mCapInsets = capInsets;
    setTexture(texture, rect);
    return texture != nullptr;
}

// Keeps mCapInsets, while the source rectangle goes back to the whole picture.
bool Scale9Sprite::setTexture(const std::string& file) {
    Texture2D* texture = file.empty() ? nullptr : ui::loadTextureFile(file);
    setTexture(texture, Rect::ZERO);
    return texture != nullptr;
}

void Scale9Sprite::setTexture(Texture2D* texture, const Rect& rect) {
    mTexture = texture;
    if (!texture) {
        mRect = Rect::ZERO;
    } else if (rect.size.width <= 0.0f || rect.size.height <= 0.0f) {
        mRect = Rect(Vec2::ZERO, texture->getContentSize());
    } else {
        mRect = rect;
    }
    // Replaces a content size set earlier, so a stretched size has to be set after the texture.
    setContentSize(mRect.size);
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    mCapInsets = capInsets;
}

// Source rectangles are in texture coordinates and include the origin of mRect; dest rectangles
// are in node space, from the lower left corner.
std::vector<Scale9Sprite::Slice> Scale9Sprite::computeSlices() const {
    std::vector<Slice> slices;
    const Size size = getContentSize();
    if (!mTexture || mRect.size.width <= 0.0f || mRect.size.height <= 0.0f) {
        return slices;
    }
    if (!mScale9Enabled) {
        slices.push_back({mRect, Rect(Vec2::ZERO, size)});
        return slices;
    }
    Rect insets = mCapInsets;
    // One missing side puts both axes on thirds: a 90 x 60 picture gets a 30 x 20 stretch part at
    // (30, 20).
    if (insets.size.width <= 0.0f || insets.size.height <= 0.0f) {
        insets = Rect(mRect.size.width / 3.0f, mRect.size.height / 3.0f, mRect.size.width / 3.0f,
                      mRect.size.height / 3.0f);
    }
    const Spans columns = splitAxis(mRect.size.width, insets.origin.x, insets.size.width, size.width);
    // Picture rows run from the top; node space runs up.
    const Spans rows = splitAxis(mRect.size.height, insets.origin.y, insets.size.height, size.height);
    float sourceY = mRect.origin.y;
    // With drawn rows of 10, 30 and 10, destTop starts at 50 and the rows land at 40, 10 and 0,
    // which puts the first picture row at the top.
    float destTop = rows.dest[0] + rows.dest[1] + rows.dest[2];
    for (int row = 0; row < 3; ++row) {
        float sourceX = mRect.origin.x;
        float destX = 0.0f;
        const float destY = destTop - rows.dest[row];
        for (int column = 0; column < 3; ++column) {
            const Rect source(sourceX, sourceY, columns.source[column], rows.source[row]);
            const Rect dest(destX, destY, columns.dest[column], rows.dest[row]);
            // Leaves out empty parts, such as the middle column when there is room for the caps
            // alone. The offsets below still advance past them.
            if (source.size.width > 0.0f && source.size.height > 0.0f && dest.size.width > 0.0f &&
                dest.size.height > 0.0f) {
                slices.push_back({source, dest});
            }
            sourceX += columns.source[column];
            destX += columns.dest[column];
        }
        sourceY += rows.source[row];
        destTop = destY;
    }
    return slices;
}

void Scale9Sprite::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    if (!mTexture) {
        return;
    }
    const Size size = getContentSize();
    AffineTransform transform = toWorld;
    // At a width of 100, x becomes 100 - x, so 30 goes to 70. Without the shift by the size the
    // mirrored picture would land outside the node, to the left or below.
    if (mFlippedX || mFlippedY) {
        // Mirror within the content rectangle.
        const AffineTransform flip =
            AffineTransform::make(mFlippedX ? -1.0f : 1.0f, 0, 0, mFlippedY ? -1.0f : 1.0f,
                                  mFlippedX ? size.width : 0.0f, mFlippedY ? size.height : 0.0f);
        transform = flip.concat(toWorld);
    }
    for (const Slice& slice : computeSlices()) {
        TextureQuad quad;
        quad.source = slice.source;
        quad.dest = slice.dest;
        renderer.drawTexture(mTexture.get(), quad, transform, opacity, getDisplayedColor());
    }
}

} // namespace engine
