/*
 * Turns text into a Cairo-painted texture and draws that texture as a single quad. The state that
 * shapes the picture is held in members, and refresh() rebuilds everything from them: it lays the
 * text out, sets the node's content size and paints shadow, outline and fill into a new texture.
 * Setters that end in refresh() therefore cost a full repaint, while draw() only places the
 * finished picture. When no texture could be made, the label keeps its size but draw() does
 * nothing.
 */
#include <engine/Label.h>

#include <engine/Create.h>
#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/Renderer.h>

#include "render/FontLibrary.h"
#include "render/TextLayout.h"

#include <cairo.h>

#include <cmath>

namespace engine {

namespace {

enum class Pass { SHADOW, OUTLINE, FILL };

void setSourceColor(cairo_t* cr, const Color4B& c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

} // namespace

Label::Label() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

Label* Label::create() {
    return engine::create<Label>();
}

// Writes the members directly and refreshes once at the end; going through the setters would
// repaint the label several times over.
Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float fontSize,
                                   const Size& dimensions, TextHAlignment hAlignment,
                                   TextVAlignment vAlignment) {
    auto* label = engine::create<Label>();
    label->mFontName = font;
    label->mFontSize = fontSize;
    label->mWidth = dimensions.width;
    label->mHeight = dimensions.height;
    label->mHAlignment = hAlignment;
    label->mVAlignment = vAlignment;
    label->mText = text;
    label->refresh();
    return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    // The lookup goes from the resource search to the font directories, and the name as given is
    // the last resort.
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (path.empty()) {
        path = text::FontLibrary::findInFontDirs(fontFile);
    }
    const text::FontFace* face = text::FontLibrary::get().faceForFile(path.empty() ? fontFile : path);
    // Created with empty text so that nothing is painted before mFace is set. setString() then
    // does the real layout; for an empty text it changes nothing and the first refresh stands.
    Label* label = createWithSystemFont("", fontFile, fontSize, dimensions, hAlignment, vAlignment);
    label->mFace = face;
    label->setString(text);
    return label;
}

// Counts decoded characters, not bytes, so a two-byte UTF-8 sequence such as é adds one.
int Label::getStringLength() const {
    return static_cast<int>(text::decodeUtf8(mText).size());
}

void Label::setString(const std::string& text) {
    if (text != mText) {
        mText = text;
        refresh();
    }
}

// The text colour is painted into the texture, so a change needs a repaint; the node's own colour
// is applied later, as a tint in draw().
void Label::setTextColor(const Color4B& color) {
    if (color != mTextColor) {
        mTextColor = color;
        refresh();
    }
}

void Label::setSystemFontName(const std::string& font) {
    mFontName = font;
}

void Label::setSystemFontSize(float size) {
    if (size != mFontSize) {
        mFontSize = size;
        refresh();
    }
}

// Zero means automatic: that side of the box then follows the laid-out text. Negative values are
// clamped to zero and so mean the same. A positive width is also the limit at which lines are
// broken.
void Label::setDimensions(float width, float height) {
    mWidth = std::max(0.0f, width);
    mHeight = std::max(0.0f, height);
    refresh();
}

void Label::setAlignment(TextHAlignment hAlignment) {
    setAlignment(hAlignment, mVAlignment);
}

void Label::setAlignment(TextHAlignment hAlignment, TextVAlignment vAlignment) {
    mHAlignment = hAlignment;
    mVAlignment = vAlignment;
    refresh();
}

void Label::setLineBreakWithoutSpace(bool breakWithoutSpace) {
    mBreakWithoutSpace = breakWithoutSpace;
    refresh();
}

// A size of zero or less switches the outline off.
void Label::enableOutline(const Color4B& color, int size) {
    mOutline = size > 0;
    mOutlineColor = color;
    mOutlineSize = std::max(0, size);
    refresh();
}

// The last argument is ignored: the shadow is a plain shifted copy of the glyphs.
void Label::enableShadow(const Color4B& color, const Size& offset, int) {
    mShadow = true;
    mShadowColor = color;
    mShadowOffset = offset;
    refresh();
}

void Label::disableEffect() {
    mOutline = false;
    mOutlineSize = 0;
    mShadow = false;
    refresh();
}

// Rebuilds line count, content size and texture from the current members. The content size is set
// even when nothing can be painted.
void Label::refresh() {
    text::TextStyle style;
    style.face = mFace ? mFace : text::FontLibrary::get().defaultFace();
    style.size = mFontSize;
    style.maxWidth = mWidth;
    style.breakWithoutSpace = mBreakWithoutSpace;
    text::TextLayout layout = text::layoutText(mText, style);
    mLineCount = static_cast<int>(layout.lines.size());

    float boxW = mWidth > 0.0f ? mWidth : static_cast<float>(std::ceil(layout.width));
    float boxH = mHeight > 0.0f ? mHeight : static_cast<float>(std::ceil(layout.height()));
    float outline = mOutline ? static_cast<float>(mOutlineSize) : 0.0f;
    float shadowX = mShadow ? std::abs(mShadowOffset.width) : 0.0f;
    float shadowY = mShadow ? std::abs(mShadowOffset.height) : 0.0f;
    // The outline needs room on both sides, the shadow only on the side it falls to. A 100 by 20
    // box with outline 2 and shadow offset (3, -4) becomes 107 by 28.
    Size content(boxW + 2.0f * outline + shadowX, boxH + 2.0f * outline + shadowY);
    if (mText.empty()) {
        content = Size(mWidth, mHeight);
    }
    setContentSize(content);

    // Dropped before the checks below, so that an early return cannot leave the previous text on
    // show.
    mTexture = nullptr;
    // Text larger than a picture may be keeps its size but draws nothing.
    const float limit = static_cast<float>(Image::MAX_DIMENSION);
    // Written as negated range checks so that a NaN size is refused as well.
    if (mText.empty() || !(content.width > 0.0f && content.width <= limit) ||
        !(content.height > 0.0f && content.height <= limit)) {
        return;
    }
    int texW = static_cast<int>(std::ceil(content.width));
    int texH = static_cast<int>(std::ceil(content.height));
    RefPtr<Texture2D> texture(new Texture2D());
    // The RefPtr holds a reference of its own, so the one that came with new is given back and the
    // pointer is left as sole owner.
    texture->release();
    if (!texture->initWithSize(texW, texH)) {
        return;
    }
    cairo_t* cr = cairo_create(texture->getSurface());
    // The text box's upper left in picture pixels (y down); the shadow side gets the extra room.
    double left = outline + (mShadow && mShadowOffset.width < 0 ? shadowX : 0.0f);
    double top = outline + (mShadow && mShadowOffset.height > 0 ? shadowY : 0.0f);
    // Text taller than a fixed box makes the difference below negative: centred text then runs out
    // at top and bottom, bottom-aligned text at the top.
    double blockTop = top;
    if (mVAlignment == TextVAlignment::CENTER) {
        blockTop += (boxH - layout.height()) * 0.5;
    } else if (mVAlignment == TextVAlignment::BOTTOM) {
        blockTop += boxH - layout.height();
    }
    // The order is the stacking: the outline covers the shadow, and the fill covers the half of
    // the outline stroke that lies inside the glyphs.
    const Pass passes[] = {Pass::SHADOW, Pass::OUTLINE, Pass::FILL};
    for (Pass pass : passes) {
        if ((pass == Pass::SHADOW && !mShadow) || (pass == Pass::OUTLINE && !mOutline)) {
            continue;
        }
        double dx = pass == Pass::SHADOW ? mShadowOffset.width : 0.0;
        // The offset counts y upwards and Cairo counts it downwards, hence the sign; an offset
        // height of -4 moves the shadow 4 pixels down.
        double dy = pass == Pass::SHADOW ? -mShadowOffset.height : 0.0;
        // All lines go into one path that is painted once per pass, so overlapping glyphs do not
        // darken a translucent colour twice.
        cairo_new_path(cr);
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            const text::TextLine& line = layout.lines[i];
            double x = left;
            if (mHAlignment == TextHAlignment::CENTER) {
                x += (boxW - line.width) * 0.5;
            } else if (mHAlignment == TextHAlignment::RIGHT) {
                x += boxW - line.width;
            }
            double baseline = blockTop + layout.lineHeight * static_cast<double>(i) + layout.ascent;
            for (const text::TextRun& run : line.runs) {
                // Runs of one line may use different faces, and cairo_text_path takes whichever
                // font is selected at that moment.
                text::selectFont(cr, run.face, mFontSize);
                cairo_move_to(cr, x + dx, baseline + dy);
                cairo_text_path(cr, run.utf8.c_str());
                x += run.width;
            }
        }
        if (pass == Pass::OUTLINE) {
            setSourceColor(cr, mOutlineColor);
            // A stroke is centred on the glyph edge, so twice the size is needed to show the full
            // size outside it.
            cairo_set_line_width(cr, outline * 2.0);
            // Round joins keep sharp corners from growing spikes beyond the room reserved for the
            // outline.
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        } else {
            setSourceColor(cr, pass == Pass::SHADOW ? mShadowColor : mTextColor);
            cairo_fill(cr);
        }
    }
    cairo_destroy(cr);
    // Cairo must finish its pending drawing before the pixels are used as a texture.
    cairo_surface_flush(texture->getSurface());
    texture->markDirty();
    mTexture = texture;
}

void Label::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    if (!mTexture) {
        return;
    }
    TextureQuad quad;
    quad.source = Rect(Vec2::ZERO, mTexture->getContentSize());
    float texH = static_cast<float>(mTexture->getPixelsHigh());
    // The texture is rounded up to whole pixels while the content size may be fractional. Aligning
    // the top edges keeps the text in place: a height of 20.5 with a 21 pixel texture starts at y
    // -0.5.
    quad.dest =
        Rect(0.0f, getContentSize().height - texH, static_cast<float>(mTexture->getPixelsWide()), texH);
    renderer.drawTexture(mTexture.get(), quad, toWorld, opacity, getDisplayedColor());
}

} // namespace engine
