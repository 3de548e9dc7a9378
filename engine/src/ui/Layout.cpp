/*
 * Implements a container widget that can paint a colour or gradient, show a background picture and
 * clip what it draws to its own rectangle. The picture is a protected child, created on demand and
 * laid out again when the size changes. The colour is no node: visit draws it directly, between
 * setting the clip and visiting the children. Colour settings are therefore just stored and read
 * at the next draw.
 */
#include <engine/ui/Layout.h>

#include <engine/Create.h>
#include <engine/Renderer.h>

#include "ui/WidgetPictures.h"

namespace engine::ui {

Layout* Layout::create() {
    return engine::create<Layout>();
}

Layout::Layout() = default;

bool Layout::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ZERO);
    return true;
}

void Layout::setBackGroundColorType(BackGroundColorType type) {
    mColorType = type;
}

void Layout::setBackGroundColor(const Color3B& color) {
    mColor = color;
}

// The gradient colours are separate from the solid one, so switching the type keeps both settings.
void Layout::setBackGroundColor(const Color3B& startColor, const Color3B& endColor) {
    mStartColor = startColor;
    mEndColor = endColor;
}

void Layout::setBackGroundImage(const std::string& fileName, PictureSource source) {
    // An empty name means no picture, so the sprite is removed rather than left blank.
    if (fileName.empty()) {
        removeBackGroundImage();
        return;
    }
    if (!mBackGroundImage) {
        mBackGroundImage = Scale9Sprite::create();
        // The scale-9 flag and the cap insets may be set before any picture exists; the new sprite
        // takes over the stored values.
        mBackGroundImage->setScale9Enabled(mBackGroundScale9Enabled);
        addProtectedChild(mBackGroundImage, BACKGROUND_Z);
    }
    mBackGroundImageFileName = fileName;
    loadPicture(mBackGroundImage, fileName, source == PictureSource::SPRITE_FRAME);
    mBackGroundImage->setCapInsets(mBackGroundImageCapInsets);
    layoutBackGroundImage();
}

void Layout::removeBackGroundImage() {
    if (mBackGroundImage) {
        removeProtectedChild(mBackGroundImage);
        mBackGroundImage = nullptr;
    }
    mBackGroundImageFileName.clear();
}

Size Layout::getBackGroundImageTextureSize() const {
    return mBackGroundImage ? mBackGroundImage->getOriginalSize() : Size::ZERO;
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    mBackGroundScale9Enabled = enabled;
    if (mBackGroundImage) {
        mBackGroundImage->setScale9Enabled(enabled);
        layoutBackGroundImage();
    }
}

void Layout::setBackGroundImageCapInsets(const Rect& capInsets) {
    mBackGroundImageCapInsets = capInsets;
    if (mBackGroundImage) {
        mBackGroundImage->setCapInsets(capInsets);
    }
}

void Layout::onSizeChanged() {
    layoutBackGroundImage();
}

// In scale-9 mode the picture fills the layout; otherwise it is centred at its own size and may be
// smaller or larger than the layout.
void Layout::layoutBackGroundImage() {
    if (!mBackGroundImage) {
        return;
    }
    const Size size = getContentSize();
    mBackGroundImage->setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
    mBackGroundImage->setContentSize(mBackGroundScale9Enabled ? size : mBackGroundImage->getOriginalSize());
}

// The colour's own opacity goes into its alpha, while the node's opacity is passed separately. A
// colour opacity of 51 gives an alpha of 0.2. Types other than solid and gradient draw nothing.
void Layout::drawBackGroundColor(Renderer& renderer, const AffineTransform& toWorld, float opacity) const {
    const Size& size = getContentSize();
    const Rect rect(0, 0, size.width, size.height);
    const float alpha = static_cast<float>(mColorOpacity) / 255.0f;
    if (mColorType == BackGroundColorType::SOLID) {
        renderer.fillRect(rect, toWorld, Color4F(mColor, alpha), opacity);
    } else if (mColorType == BackGroundColorType::GRADIENT) {
        const Color4F top(mStartColor, alpha);
        const Color4F bottom(mEndColor, alpha);
        // The bottom pair comes first, so the gradient runs from the start colour at the top to
        // the end colour at the bottom.
        const Color4F corners[4] = {bottom, bottom, top, top};
        renderer.fillRectGradient(rect, toWorld, corners, opacity);
    }
}

void Layout::visit(Renderer& renderer, const AffineTransform& parentToWorld, float parentOpacity) {
    if (!isVisible()) {
        // Leaving before pushClip keeps pushes and pops balanced.
        return;
    }
    const AffineTransform toWorld = getNodeToParentTransform().concat(parentToWorld);
    const Size& size = getContentSize();
    if (mClippingEnabled) {
        const Vec2 corners[4] = {Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height),
                                 Vec2(0, size.height)};
        // Pushed before the colour is drawn, so the clip covers the background as well as the
        // children.
        renderer.pushClip(corners, 4, toWorld);
    }
    // The colour lies under everything, the background picture included.
    drawBackGroundColor(renderer, toWorld, parentOpacity * static_cast<float>(getOpacity()) / 255.0f);
    // Receives the parent's transform and opacity, not the combined values computed above, which
    // serve just the clip and the colour.
    Widget::visit(renderer, parentToWorld, parentOpacity);
    if (mClippingEnabled) {
        renderer.popClip();
    }
}

} // namespace engine::ui
