/*
 * Implements a widget that shows one picture through a protected Scale9Sprite child. Loading a
 * picture or changing its region updates the widget's size from the renderer, and onSizeChanged
 * then fits the renderer to the widget. The loading and setter methods need the renderer that init
 * creates.
 */
#include <engine/ui/ImageView.h>

#include <engine/Create.h>

#include "ui/WidgetPictures.h"

namespace engine::ui {

ImageView* ImageView::create() {
    return engine::create<ImageView>();
}

ImageView* ImageView::create(const std::string& imageFileName, PictureSource source) {
    return engine::create<ImageView>(imageFileName, source);
}

ImageView::ImageView() {
    mIgnoreSize = true;
}

bool ImageView::init() {
    return init("", PictureSource::FILE_PATH);
}

bool ImageView::init(const std::string& imageFileName, PictureSource source) {
    if (!Widget::init()) {
        return false;
    }
    mImageRenderer = Scale9Sprite::create();
    mImageRenderer->setScale9Enabled(false);
    addProtectedChild(mImageRenderer, RENDERER_Z);
    // Runs after the renderer is created, because loadTexture uses it unchecked.
    loadTexture(imageFileName, source);
    return true;
}

void ImageView::loadTexture(const std::string& fileName, PictureSource source) {
    mTextureFile = fileName;
    loadPicture(mImageRenderer, fileName, source == PictureSource::SPRITE_FRAME);
    mImageRenderer->setCapInsets(mCapInsets);
    updateContentSizeWithRenderer();
}

void ImageView::setTextureRect(const Rect& rect) {
    // Keeps the current texture and changes just the region shown, which can alter the natural
    // size.
    mImageRenderer->setTexture(mImageRenderer->getTexture(), rect);
    updateContentSizeWithRenderer();
}

void ImageView::setScale9Enabled(bool enabled) {
    if (mScale9Enabled == enabled) {
        return;
    }
    mScale9Enabled = enabled;
    mImageRenderer->setScale9Enabled(enabled);
    // Nine-slice mode stops the widget from following the picture's size.
    ignoreContentAdaptWithSize(!enabled);
}

void ImageView::setCapInsets(const Rect& capInsets) {
    mCapInsets = capInsets;
    mImageRenderer->setCapInsets(capInsets);
}

Size ImageView::getVirtualRendererSize() const {
    return mImageRenderer ? mImageRenderer->getOriginalSize() : Size::ZERO;
}

void ImageView::onSizeChanged() {
    // A size change may come before init has made the renderer.
    if (!mImageRenderer) {
        return;
    }
    const Size size = getContentSize();
    mImageRenderer->setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
    // The picture is stretched to the widget's size in either mode.
    mImageRenderer->setContentSize(size);
}

} // namespace engine::ui
