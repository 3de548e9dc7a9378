#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

struct _cairo_font_face;
struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine::text {

// One loaded font file (its first face), usable by Cairo.
struct FontFace {
    std::string path;
    FT_FaceRec_* ft = nullptr;
    _cairo_font_face* cairo = nullptr;

    bool hasGlyph(char32_t codepoint) const;
};

// Finds and keeps the fonts: the default sans font for every system font name, a CJK fallback, and
// font files asked for by path. Faces live as long as the process.
class FontLibrary {
public:
    static constexpr const char* DEFAULT_FONT_FILE = "DejaVuSans.ttf";
    static constexpr const char* FALLBACK_FONT_FILE = "wqy-microhei.ttc";

    static FontLibrary& get();

    // Null when the font folders hold no such font (logged once).
    const FontFace* defaultFace();
    const FontFace* fallbackFace();
    // A font file by full path; null with one log line when it does not load.
    const FontFace* faceForFile(const std::string& path);

    // True for names that look like a font file rather than a system font name.
    static bool isFontFileName(const std::string& name);
    // The first existing file of the name in the font folders, or "".
    static std::string findInFontDirs(const std::string& fileName);

private:
    FontLibrary();
    const FontFace* load(const std::string& path);
    const FontFace* bundled(const char* fileName, bool& searched, const FontFace*& face);

    std::mutex mMutex;
    FT_LibraryRec_* mLibrary = nullptr;
    std::unordered_map<std::string, std::unique_ptr<FontFace>> mFaces;
    bool mDefaultSearched = false;
    bool mFallbackSearched = false;
    const FontFace* mDefault = nullptr;
    const FontFace* mFallback = nullptr;
};

} // namespace engine::text
