/*
 * Breaks UTF-8 text into lines of same-face runs, measured with Cairo. layoutText decodes the
 * text, picks the primary or fallback face for each character and collects measured glyphs up to a
 * newline; wrapParagraph then chooses the break points and buildLine turns each range of glyphs
 * into runs. Advances come from one shared measurer whose context and cache are guarded by a
 * mutex. selectFont is what the measurer uses to set its context up, so drawing has to go through
 * it as well for widths to match.
 */
#include "render/TextLayout.h"

#include <engine/Utf8.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace engine::text {

namespace {

constexpr float kMaxFontSize = 2048.0f;

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

bool isSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

// Measures single characters on a scratch context; advances are cached per (face, size, character).
class Measurer {
public:
    static Measurer& get() {
        // The measurer is never deleted, so it can still be used by destructors that run at exit.
        static Measurer* measurer = new Measurer();
        return *measurer;
    }

    double advance(const FontFace* face, float size, char32_t c) {
        std::lock_guard<std::mutex> lock(mMutex);
        Key key{face, size, c};
        auto found = mCache.find(key);
        if (found != mCache.end()) {
            return found->second;
        }
        // A Cairo context that has met an error keeps it and ignores later calls, so a fresh one
        // is made on the same surface.
        if (cairo_status(mContext) != CAIRO_STATUS_SUCCESS) {
            cairo_destroy(mContext);
            mContext = cairo_create(mSurface);
        }
        selectFont(mContext, face, size);
        std::string utf8;
        appendUtf8(utf8, c);
        cairo_text_extents_t extents;
        cairo_text_extents(mContext, utf8.c_str(), &extents);
        // A non-finite advance would spoil each width summed from it, so it is cached as 0.
        double value = std::isfinite(extents.x_advance) ? extents.x_advance : 0.0;
        mCache.emplace(key, value);
        return value;
    }

    void extents(const FontFace* face, float size, double& ascent, double& height) {
        std::lock_guard<std::mutex> lock(mMutex);
        selectFont(mContext, face, size);
        cairo_font_extents_t fe;
        cairo_font_extents(mContext, &fe);
        ascent = fe.ascent;
        // The height is ascent plus descent, without the extra line spacing that fe.height may
        // include.
        height = fe.ascent + fe.descent;
    }

private:
    struct Key {
        const FontFace* face;
        float size;
        char32_t c;
        bool operator==(const Key& o) const { return face == o.face && size == o.size && c == o.c; }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.face) ^ (std::hash<float>()(k.size) * 31u) ^
                   (std::hash<char32_t>()(k.c) * 1000003u);
        }
    };

    Measurer() {
        // One pixel is enough, because the surface only backs a context for metrics and nothing is
        // drawn on it.
        mSurface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        mContext = cairo_create(mSurface);
    }

    std::mutex mMutex;
    cairo_surface_t* mSurface = nullptr;
    cairo_t* mContext = nullptr;
    std::unordered_map<Key, double, KeyHash> mCache;
};

struct Glyph {
    char32_t c;
    const FontFace* face;
    double advance;
};

TextLine buildLine(const std::vector<Glyph>& glyphs, size_t from, size_t to) {
    TextLine line;
    // Trailing spaces count neither in the runs nor in the width; a range of spaces alone gives a
    // line with no runs.
    while (to > from && isSpace(glyphs[to - 1].c)) {
        --to;
    }
    for (size_t i = from; i < to; ++i) {
        const Glyph& g = glyphs[i];
        // A run ends wherever the face changes. Spaces keep the primary face, so a space between
        // two fallback characters splits them into separate runs.
        if (line.runs.empty() || line.runs.back().face != g.face) {
            line.runs.push_back(TextRun{g.face, {}, 0.0});
        }
        appendUtf8(line.runs.back().utf8, g.c);
        line.runs.back().width += g.advance;
        line.width += g.advance;
    }
    return line;
}

// Greedy wrapping of one paragraph (no newlines) into lines of at most maxWidth.
void wrapParagraph(const std::vector<Glyph>& glyphs, const TextStyle& style, std::vector<TextLine>& out) {
    if (style.maxWidth <= 0.0f) {
        out.push_back(buildLine(glyphs, 0, glyphs.size()));
        return;
    }
    size_t start = 0;
    size_t lastBreak = 0;
    double width = 0.0;
    size_t i = 0;
    while (i < glyphs.size()) {
        const Glyph& g = glyphs[i];
        // A space never starts a new line; it may hang past the edge and buildLine trims it.
        // Requiring i > start puts at least one glyph on each line, so a glyph wider than maxWidth
        // cannot stall the loop.
        if (width + g.advance > style.maxWidth && i > start && !isSpace(g.c)) {
            // The last allowed break wins, else the line is cut before the current glyph. With
            // maxWidth 50 and advances of 10, "abc defg" overflows at "e": the break after the
            // space gives "abc", "d" is carried over with width 10, and "defg" ends at 40.
            size_t end = lastBreak > start ? lastBreak : i;
            out.push_back(buildLine(glyphs, start, end));
            start = end;
            while (start < glyphs.size() && isSpace(glyphs[start].c)) {
                ++start;
            }
            lastBreak = start;
            width = 0.0;
            for (size_t k = start; k < i; ++k) {
                width += glyphs[k].advance;
            }
            if (start > i) {
                i = start;
            }
            // i stays put, so the same glyph is tested again against the new line.
            continue;
        }
        width += g.advance;
        // Looking one glyph ahead allows a break before a CJK character as well as after it.
        bool nextIsCjk = i + 1 < glyphs.size() && isCjk(glyphs[i + 1].c);
        if (style.breakWithoutSpace || isSpace(g.c) || isCjk(g.c) || nextIsCjk) {
            lastBreak = i + 1;
        }
        ++i;
    }
    if (start < glyphs.size() || out.empty()) {
        out.push_back(buildLine(glyphs, start, glyphs.size()));
    }
}

} // namespace

std::vector<char32_t> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    // A code point takes at least one byte, so the byte count is enough room.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        out.push_back(utf8::decode(text, i));
    }
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    utf8::append(out, c);
}

void selectFont(_cairo* cr, const FontFace* face, float size) {
    // Without a usable face the context keeps the one it already has.
    if (face && face->cairo) {
        cairo_set_font_face(cr, face->cairo);
    }
    // Sizes Cairo cannot take would leave the context unusable.
    cairo_set_font_size(cr, size >= 1.0f ? std::min(size, kMaxFontSize) : 1.0f);
    cairo_font_options_t* options = cairo_font_options_create();
    // Unhinted metrics are not rounded to whole pixels, so the fractional advances add up to the
    // width of the drawn text.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

TextLayout layoutText(const std::string& text, const TextStyle& style) {
    TextLayout layout;
    Measurer& measurer = Measurer::get();
    const FontFace* primary = style.face ? style.face : FontLibrary::get().defaultFace();
    // Line metrics come from the primary face alone, so fallback characters do not change the line
    // height. They are set before the empty check, so an empty text still reports them.
    measurer.extents(primary, style.size, layout.ascent, layout.lineHeight);
    if (text.empty()) {
        return layout;
    }
    const FontFace* fallback = nullptr;
    // This flag remembers a null result too, so the fallback is looked up at most once per call.
    bool fallbackLooked = false;
    std::vector<Glyph> paragraph;
    auto flush = [&]() {
        wrapParagraph(paragraph, style, layout.lines);
        paragraph.clear();
    };
    for (char32_t c : decodeUtf8(text)) {
        if (c == '\n') {
            flush();
            continue;
        }
        // Dropping the carriage return makes "\r\n" a single line break.
        if (c == '\r') {
            continue;
        }
        const FontFace* face = primary;
        if (!isSpace(c) && !(primary && primary->hasGlyph(c))) {
            if (!fallbackLooked) {
                fallback = FontLibrary::get().fallbackFace();
                fallbackLooked = true;
            }
            // A character that neither face has stays with the primary face.
            if (fallback && fallback->hasGlyph(c)) {
                face = fallback;
            }
        }
        paragraph.push_back(Glyph{c, face, measurer.advance(face, style.size, c)});
    }
    // The text after the last newline has no newline of its own to flush it.
    flush();
    for (const TextLine& line : layout.lines) {
        layout.width = std::max(layout.width, line.width);
    }
    return layout;
}

} // namespace engine::text
