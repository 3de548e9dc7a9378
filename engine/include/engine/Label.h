#pragma once

#include <engine/Node.h>
#include <engine/ObjectPool.h>
#include <engine/RefPtr.h>
#include <engine/Texture2D.h>

#include <string>

namespace engine {

class Renderer;
namespace text {
struct FontFace;
}

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

// Text drawn with real fonts: every system font name gives the default sans font, a font file gives
// itself; characters the font lacks come from the CJK fallback. The content size is the text's size
// (or the dimensions when set), plus room for an outline or a shadow. Anchor (0.5, 0.5).
class Label : public Node, public PooledAllocation<Label> {
public:
    using PooledAllocation<Label>::operator new;
    using PooledAllocation<Label>::operator delete;

    static Label* create();
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                       const Size& dimensions = Size::ZERO,
                                       TextHAlignment hAlignment = TextHAlignment::LEFT,
                                       TextVAlignment vAlignment = TextVAlignment::TOP);
    // A font file that cannot be loaded gives the default font and one log line.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size::ZERO,
                                TextHAlignment hAlignment = TextHAlignment::LEFT,
                                TextVAlignment vAlignment = TextVAlignment::TOP);

    void setString(const std::string& text);
    const std::string& getString() const { return mText; }
    // Number of characters (code points).
    int getStringLength() const;
    int getStringNumLines() const { return mLineCount; }

    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return mTextColor; }
    void setSystemFontName(const std::string& font);
    const std::string& getSystemFontName() const { return mFontName; }
    void setSystemFontSize(float size);
    float getSystemFontSize() const { return mFontSize; }

    // A box of fixed size; a width of 0 means no wrapping and a height of 0 fits the lines.
    void setDimensions(float width, float height);
    Size getDimensions() const { return Size(mWidth, mHeight); }
    void setWidth(float width) { setDimensions(width, mHeight); }
    void setHeight(float height) { setDimensions(mWidth, height); }
    float getWidth() const { return mWidth; }
    float getHeight() const { return mHeight; }
    void setMaxLineWidth(float width) { setWidth(width); }
    void setAlignment(TextHAlignment hAlignment);
    void setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment);
    void setHorizontalAlignment(TextHAlignment alignment) { setAlignment(alignment, mVAlignment); }
    void setVerticalAlignment(TextVAlignment alignment) { setAlignment(mHAlignment, alignment); }
    TextHAlignment getHorizontalAlignment() const { return mHAlignment; }
    TextVAlignment getVerticalAlignment() const { return mVAlignment; }
    // Wrap between any two characters rather than at spaces only.
    void setLineBreakWithoutSpace(bool breakWithoutSpace);

    // An outline `size` pixels wide around the glyphs.
    void enableOutline(const Color4B& color, int size = 1);
    // A copy of the glyphs in the shadow colour, moved by the offset (y up); blur is not drawn.
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2),
                      int blur = 0);
    void disableEffect();

    // The rendered text (null for an empty text).
    Texture2D* getTexture() const { return mTexture.get(); }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

    static constexpr const char* DEFAULT_FONT_NAME = "Arial";

protected:
    friend class engine::Creation;
    Label();

private:
    void refresh();

    std::string mText;
    std::string mFontName = DEFAULT_FONT_NAME;
    // Null for the default font.
    const text::FontFace* mFace = nullptr;
    float mFontSize = 12.0f;
    Color4B mTextColor = Color4B(255, 255, 255, 255);
    float mWidth = 0.0f;
    float mHeight = 0.0f;
    TextHAlignment mHAlignment = TextHAlignment::LEFT;
    TextVAlignment mVAlignment = TextVAlignment::TOP;
    bool mBreakWithoutSpace = false;
    bool mOutline = false;
    Color4B mOutlineColor;
    int mOutlineSize = 0;
    bool mShadow = false;
    Color4B mShadowColor;
    Size mShadowOffset;
    int mLineCount = 0;
    RefPtr<Texture2D> mTexture;
};

} // namespace engine
