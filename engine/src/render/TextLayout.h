#pragma once

#include "render/FontLibrary.h"

#include <string>
#include <vector>

struct _cairo;

namespace engine::text {

// A stretch of one line drawn with one face.
struct TextRun {
    const FontFace* face = nullptr;
    std::string utf8;
    double width = 0.0;
};

struct TextLine {
    std::vector<TextRun> runs;
    double width = 0.0;
};

struct TextStyle {
    const FontFace* face = nullptr;
    float size = 12.0f;
    // Lines wrap at this width in pixels; 0 for no wrapping.
    float maxWidth = 0.0f;
    // Wrap between any two characters instead of only at spaces and CJK characters.
    bool breakWithoutSpace = false;
};

struct TextLayout {
    std::vector<TextLine> lines;
    double lineHeight = 0.0;
    double ascent = 0.0;
    double width = 0.0;

    double height() const { return lineHeight * static_cast<double>(lines.size()); }
};

// Splits UTF-8 into code points; a malformed byte becomes U+FFFD.
std::vector<char32_t> decodeUtf8(const std::string& text);
void appendUtf8(std::string& out, char32_t codepoint);

// Lays text out into lines with real advances; characters the face lacks come from the CJK fallback.
// An empty text gives no lines.
TextLayout layoutText(const std::string& text, const TextStyle& style);

// Sets the context up for drawing or measuring with a face at a size.
void selectFont(_cairo* cr, const FontFace* face, float size);

} // namespace engine::text
