#pragma once

#include <engine/Label.h>
#include <engine/ui/Widget.h>

#include <string>

namespace engine::ui {

// A text widget over a label. Its size follows the text unless ignoreContentAdaptWithSize(false) is
// asked, in which case the text is laid out in the widget's size (wrapping at its width).
class Text : public Widget {
public:
    static constexpr float DEFAULT_FONT_SIZE = 10.0f;

    static Text* create();
    static Text* create(const std::string& textContent, const std::string& fontName, float fontSize);

    bool init() override;
    virtual bool init(const std::string& textContent, const std::string& fontName, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return mLabelRenderer->getString(); }
    // Number of characters (code points).
    int getStringLength() const { return mLabelRenderer->getStringLength(); }
    void setFontSize(float size);
    float getFontSize() const { return mLabelRenderer->getSystemFontSize(); }
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return mLabelRenderer->getSystemFontName(); }
    void setTextColor(const Color4B& color) { mLabelRenderer->setTextColor(color); }
    const Color4B& getTextColor() const { return mLabelRenderer->getTextColor(); }
    // A fixed box for the text; zero width means no wrapping.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return mTextAreaSize; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return mLabelRenderer->getHorizontalAlignment(); }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return mLabelRenderer->getVerticalAlignment(); }
    void enableOutline(const Color4B& color, int size = 1);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2),
                      int blur = 0);
    void disableEffect();

    Size getVirtualRendererSize() const override;
    Label* getVirtualRenderer() const { return mLabelRenderer; }

protected:
    friend class engine::Creation;
    Text();
    void onSizeChanged() override;

private:
    // A protected child, owned through the widget.
    Label* mLabelRenderer = nullptr;
    Size mTextAreaSize;
};

} // namespace engine::ui
