/*
 * Implements a button that stacks three pictures and an optional title as protected children and
 * shows one picture at a time. Loading a picture records whether it yielded a texture, and the
 * choice of face and the button's natural size both depend on those flags. Changes of picture or
 * zoom pass through refreshFaces, which picks a state, and showOnly, which applies it. Changes of
 * size pass through layoutRenderers, which centres everything. The renderers are created in init,
 * so the loading and cap inset setters need init to have run.
 */
#include <engine/ui/Button.h>

#include <engine/Create.h>
#include <engine/Label.h>

#include "ui/WidgetPictures.h"

namespace engine::ui {

Button* Button::create() {
    return engine::create<Button>();
}

Button* Button::create(const std::string& normalImage, const std::string& selectedImage,
                       const std::string& disableImage, PictureSource source) {
    return engine::create<Button>(normalImage, selectedImage, disableImage, source);
}

Button::Button() : mTitleFontName(Label::DEFAULT_FONT_NAME) {
    // The button starts out sized by its content; setScale9Enabled later switches this through
    // ignoreContentAdaptWithSize.
    mIgnoreSize = true;
}

bool Button::init() {
    return init("", "", "", PictureSource::FILE_PATH);
}

bool Button::init(const std::string& normalImage, const std::string& selectedImage,
                  const std::string& disableImage, PictureSource source) {
    if (!Widget::init()) {
        return false;
    }
    mButtonNormalRenderer = Scale9Sprite::create();
    mButtonClickedRenderer = Scale9Sprite::create();
    mButtonDisabledRenderer = Scale9Sprite::create();
    // All three renderers must exist before loadTextures below, which uses them without a null
    // check.
    for (Scale9Sprite* renderer : {mButtonNormalRenderer, mButtonClickedRenderer, mButtonDisabledRenderer}) {
        renderer->setScale9Enabled(false);
        addProtectedChild(renderer, RENDERER_Z);
    }
    setTouchEnabled(true);
    loadTextures(normalImage, selectedImage, disableImage, source);
    refreshFaces();
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& selected, const std::string& disabled,
                          PictureSource source) {
    loadTextureNormal(normal, source);
    loadTexturePressed(selected, source);
    loadTextureDisabled(disabled, source);
}

// The insets are applied after the picture, so those stored for a face carry over to every picture
// loaded into it.
void Button::loadInto(Scale9Sprite* renderer, const std::string& file, PictureSource source,
                      const Rect& capInsets) {
    loadPicture(renderer, file, source == PictureSource::SPRITE_FRAME);
    renderer->setCapInsets(capInsets);
}

void Button::loadTextureNormal(const std::string& normal, PictureSource source) {
    mNormalFileName = normal;
    loadInto(mButtonNormalRenderer, normal, source, mCapInsetsNormal);
    // The texture decides, not the file name: a name that produces no texture counts as not
    // loaded, and the face is then passed over.
    mNormalLoaded = mButtonNormalRenderer->getTexture() != nullptr;
    // Of the three pictures, only the normal one feeds getVirtualRendererSize, so only this loader
    // updates the button's own size. The pressed and disabled loaders just lay the renderers out
    // again.
    updateContentSizeWithRenderer();
    refreshFaces();
}

void Button::loadTexturePressed(const std::string& selected, PictureSource source) {
    mClickedFileName = selected;
    loadInto(mButtonClickedRenderer, selected, source, mCapInsetsPressed);
    mClickedLoaded = mButtonClickedRenderer->getTexture() != nullptr;
    layoutRenderers();
    refreshFaces();
}

void Button::loadTextureDisabled(const std::string& disabled, PictureSource source) {
    mDisabledFileName = disabled;
    loadInto(mButtonDisabledRenderer, disabled, source, mCapInsetsDisabled);
    mDisabledLoaded = mButtonDisabledRenderer->getTexture() != nullptr;
    layoutRenderers();
    refreshFaces();
}

void Button::setScale9Enabled(bool enabled) {
    // Setting the same value again returns early, so it leaves a size mode chosen separately
    // untouched.
    if (mScale9Enabled == enabled) {
        return;
    }
    mScale9Enabled = enabled;
    for (Scale9Sprite* renderer : {mButtonNormalRenderer, mButtonClickedRenderer, mButtonDisabledRenderer}) {
        renderer->setScale9Enabled(enabled);
    }
    // A nine-slice face takes the size the button is given.
    ignoreContentAdaptWithSize(!enabled);
}

void Button::setCapInsets(const Rect& capInsets) {
    setCapInsetsNormalRenderer(capInsets);
    setCapInsetsPressedRenderer(capInsets);
    setCapInsetsDisabledRenderer(capInsets);
}

void Button::setCapInsetsNormalRenderer(const Rect& capInsets) {
    mCapInsetsNormal = capInsets;
    mButtonNormalRenderer->setCapInsets(capInsets);
}

void Button::setCapInsetsPressedRenderer(const Rect& capInsets) {
    mCapInsetsPressed = capInsets;
    mButtonClickedRenderer->setCapInsets(capInsets);
}

void Button::setCapInsetsDisabledRenderer(const Rect& capInsets) {
    mCapInsetsDisabled = capInsets;
    mButtonDisabledRenderer->setCapInsets(capInsets);
}

void Button::setPressedActionEnabled(bool enabled) {
    mPressedActionEnabled = enabled;
    refreshFaces();
}

void Button::setZoomScale(float scale) {
    mZoomScale = scale;
    refreshFaces();
}

// Creates the label on first need and does nothing afterwards. The font name, size and colour come
// from the fields, so values set before there was a title take effect here.
void Button::createTitleRenderer() {
    if (mTitleRenderer) {
        return;
    }
    mTitleRenderer = Label::createWithSystemFont("", mTitleFontName, mTitleFontSize);
    mTitleRenderer->setTextColor(Color4B(mTitleColor));
    addProtectedChild(mTitleRenderer, TITLE_Z);
    layoutRenderers();
}

void Button::setTitleText(const std::string& text) {
    // Empty text does not create a label, but it does clear one that exists.
    if (text.empty() && !mTitleRenderer) {
        return;
    }
    createTitleRenderer();
    mTitleRenderer->setString(text);
    updateContentSizeWithRenderer();
}

std::string Button::getTitleText() const {
    return mTitleRenderer ? mTitleRenderer->getString() : std::string();
}

void Button::setTitleColor(const Color3B& color) {
    // Stored even without a label, for createTitleRenderer to pick up.
    mTitleColor = color;
    if (mTitleRenderer) {
        mTitleRenderer->setTextColor(Color4B(color));
    }
}

Color3B Button::getTitleColor() const {
    return mTitleColor;
}

void Button::setTitleFontSize(float size) {
    mTitleFontSize = size;
    if (mTitleRenderer) {
        mTitleRenderer->setSystemFontSize(size);
        // Without a normal picture the title sets the button's natural size, so a new font size
        // can change it.
        updateContentSizeWithRenderer();
    }
}

float Button::getTitleFontSize() const {
    return mTitleFontSize;
}

void Button::setTitleFontName(const std::string& fontName) {
    mTitleFontName = fontName;
    if (mTitleRenderer) {
        mTitleRenderer->setSystemFontName(fontName);
        updateContentSizeWithRenderer();
    }
}

std::string Button::getTitleFontName() const {
    return mTitleFontName;
}

// The normal picture takes precedence, then the title, then zero. A button with a 100 by 40
// picture therefore stays 100 by 40 however long its title is.
Size Button::getVirtualRendererSize() const {
    if (mNormalLoaded) {
        return mButtonNormalRenderer->getOriginalSize();
    }
    if (mTitleRenderer) {
        return mTitleRenderer->getContentSize();
    }
    return Size::ZERO;
}

void Button::onSizeChanged() {
    layoutRenderers();
}

void Button::layoutRenderers() {
    const Size size = getContentSize();
    const Vec2 centre(size.width / 2.0f, size.height / 2.0f);
    for (Scale9Sprite* renderer : {mButtonNormalRenderer, mButtonClickedRenderer, mButtonDisabledRenderer}) {
        // Renderers are null until init creates them, so a size change before that point skips
        // them.
        if (!renderer) {
            continue;
        }
        renderer->setPosition(centre);
        // Ignoring its own size, the button shows each picture at the picture's size.
        renderer->setContentSize(mIgnoreSize ? renderer->getOriginalSize() : size);
    }
    if (mTitleRenderer) {
        mTitleRenderer->setPosition(centre);
    }
}

// Hidden faces go back to scale 1, so a zoom from an earlier press does not linger on them. The
// title takes the same zoom as the visible face and so grows and shrinks with it.
void Button::showOnly(Scale9Sprite* shown, float zoom) {
    for (Scale9Sprite* renderer : {mButtonNormalRenderer, mButtonClickedRenderer, mButtonDisabledRenderer}) {
        if (renderer) {
            renderer->setVisible(renderer == shown);
            renderer->setScale(renderer == shown ? zoom : 1.0f);
        }
    }
    if (mTitleRenderer) {
        mTitleRenderer->setScale(zoom);
    }
}

// Not being bright outranks the highlight: a disabled button shows its disabled face even while
// highlighted.
void Button::refreshFaces() {
    if (!mBright) {
        onPressStateChangedToDisabled();
    } else if (mHighlight) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

void Button::onPressStateChangedToNormal() {
    showOnly(mButtonNormalRenderer, 1.0f);
}

// With a pressed picture, the zoom applies only if the pressed action is enabled. Without one, the
// normal picture is zoomed regardless, since nothing else would mark the press. A zoom scale of
// 0.1 gives a scale of 1.1.
void Button::onPressStateChangedToPressed() {
    if (mClickedLoaded) {
        showOnly(mButtonClickedRenderer, mPressedActionEnabled ? 1.0f + mZoomScale : 1.0f);
    } else {
        showOnly(mButtonNormalRenderer, 1.0f + mZoomScale);
    }
}

void Button::onPressStateChangedToDisabled() {
    // Without a disabled picture the normal one stays visible, so the button does not vanish when
    // disabled.
    showOnly(mDisabledLoaded ? mButtonDisabledRenderer : mButtonNormalRenderer, 1.0f);
}

} // namespace engine::ui
