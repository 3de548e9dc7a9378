/*
 * Shows a piece of text through one Label, held as a protected child below the widget's ordinary
 * children. Setters pass their value to the label and, where the text's extent may change, call
 * updateContentSizeWithRenderer(), which asks getVirtualRendererSize() for the label's size and
 * comes back into onSizeChanged() to place the label. The setters need init() to have succeeded,
 * since it makes the label.
 */
#include <engine/ui/Text.h>

#include <engine/Create.h>

#include "ui/WidgetPictures.h"

namespace engine::ui {

Text* Text::create() {
    return engine::create<Text>();
}

Text* Text::create(const std::string& textContent, const std::string& fontName, float fontSize) {
    return engine::create<Text>(textContent, fontName, fontSize);
}

Text::Text() {
    // Set before init(), so that the first size update there already gives the widget the label's
    // size.
    mIgnoreSize = true;
}

bool Text::init() {
    return init("", Label::DEFAULT_FONT_NAME, DEFAULT_FONT_SIZE);
}

bool Text::init(const std::string& textContent, const std::string& fontName, float fontSize) {
    if (!Widget::init()) {
        return false;
    }
    mLabelRenderer = Label::createWithSystemFont(textContent, fontName, fontSize);
    addProtectedChild(mLabelRenderer, RENDERER_Z);
    updateContentSizeWithRenderer();
    return true;
}

void Text::setString(const std::string& text) {
    if (text == mLabelRenderer->getString()) {
        return;
    }
    mLabelRenderer->setString(text);
    updateContentSizeWithRenderer();
}

void Text::setFontSize(float size) {
    mLabelRenderer->setSystemFontSize(size);
    updateContentSizeWithRenderer();
}

void Text::setFontName(const std::string& name) {
    mLabelRenderer->setSystemFontName(name);
    updateContentSizeWithRenderer();
}

void Text::setTextAreaSize(const Size& size) {
    mTextAreaSize = size;
    mLabelRenderer->setDimensions(size.width, size.height);
    // With mIgnoreSize off, this ends in onSizeChanged() replacing the label's dimensions with the
    // widget's own box.
    updateContentSizeWithRenderer();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    mLabelRenderer->setHorizontalAlignment(alignment);
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    mLabelRenderer->setVerticalAlignment(alignment);
}

void Text::enableOutline(const Color4B& color, int size) {
    mLabelRenderer->enableOutline(color, size);
    updateContentSizeWithRenderer();
}

void Text::enableShadow(const Color4B& color, const Size& offset, int blur) {
    mLabelRenderer->enableShadow(color, offset, blur);
    updateContentSizeWithRenderer();
}

void Text::disableEffect() {
    mLabelRenderer->disableEffect();
    updateContentSizeWithRenderer();
}

Size Text::getVirtualRendererSize() const {
    // Widget::init() runs before the label exists, so a size asked for then is zero.
    return mLabelRenderer ? mLabelRenderer->getContentSize() : Size::ZERO;
}

void Text::onSizeChanged() {
    if (!mLabelRenderer) {
        return;
    }
    const Size size = getContentSize();
    if (!mIgnoreSize) {
        // The text is laid out in the widget's own box.
        mLabelRenderer->setDimensions(size.width, size.height);
    }
    // The middle of the box: 100 x 40 puts the label at (50, 20).
    mLabelRenderer->setPosition(Vec2(size.width / 2.0f, size.height / 2.0f));
}

} // namespace engine::ui
