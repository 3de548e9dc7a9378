/*
 * Finds font files, opens them with FreeType and wraps them for Cairo. The public face lookups
 * take the mutex and then go through load, which keeps loaded faces by path. The default and
 * fallback fonts are searched for once and the outcome is remembered, even a failure. Returned
 * pointers stay valid because faces are not removed from the map.
 */
#include "render/FontLibrary.h"

#include <engine/Log.h>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <sys/stat.h>

namespace engine::text {

namespace {

constexpr const char* kLogFontMissing = "Label: font \"%s\" not found in the font folders";
constexpr const char* kLogFontBroken = "Label: cannot load font \"%s\"";

#ifndef STAGE_FONT_DIRS
#define STAGE_FONT_DIRS "/usr/share/fonts"
#endif

bool isRegularFile(const std::string& path) {
    struct stat st;
    // stat follows symbolic links, so a link to a font file counts, while a folder of that name
    // does not.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

bool FontFace::hasGlyph(char32_t codepoint) const {
    // FreeType returns glyph index 0 for a character the font lacks.
    return ft && FT_Get_Char_Index(ft, static_cast<FT_ULong>(codepoint)) != 0;
}

FontLibrary& FontLibrary::get() {
    // Never destroyed: Cairo keeps its own references to the faces until exit.
    static FontLibrary* library = new FontLibrary();
    return *library;
}

FontLibrary::FontLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) == 0) {
        // If FreeType does not start, mLibrary stays null and load returns null for every path.
        mLibrary = library;
    }
}

bool FontLibrary::isFontFileName(const std::string& name) {
    size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) {
        return false;
    }
    std::string suffix = name.substr(dot);
    for (char& c : suffix) {
        // Folds ASCII letters only, so "Arial.TTF" matches whatever the locale.
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return suffix == ".ttf" || suffix == ".otf" || suffix == ".ttc";
}

// Tries the folders of a colon-separated list in order, without going into subfolders. With
// "/a:/b/" and "f.ttf" it checks "/a/f.ttf", then "/b/f.ttf".
std::string FontLibrary::findInFontDirs(const std::string& fileName) {
    std::string dirs = STAGE_FONT_DIRS;
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) {
            end = dirs.size();
        }
        std::string dir = dirs.substr(start, end - start);
        if (!dir.empty()) {
            std::string candidate = dir + (dir.back() == '/' ? "" : "/") + fileName;
            if (isRegularFile(candidate)) {
                return candidate;
            }
        }
        // After the last folder this moves start past the end of the list, which ends the loop.
        start = end + 1;
    }
    return {};
}

// The caller must hold mMutex, which is not taken here. Failures are not stored, so a later call
// with the same path tries again.
const FontFace* FontLibrary::load(const std::string& path) {
    auto found = mFaces.find(path);
    if (found != mFaces.end()) {
        return found->second.get();
    }
    if (!mLibrary || !isRegularFile(path)) {
        return nullptr;
    }
    FT_Face ft = nullptr;
    if (FT_New_Face(mLibrary, path.c_str(), 0, &ft) != 0) {
        return nullptr;
    }
    cairo_font_face_t* cairo = cairo_ft_font_face_create_for_ft_face(ft, 0);
    if (cairo_font_face_status(cairo) != CAIRO_STATUS_SUCCESS) {
        // The Cairo face refers to the FreeType face, so it goes first.
        cairo_font_face_destroy(cairo);
        FT_Done_Face(ft);
        return nullptr;
    }
    auto face = std::make_unique<FontFace>();
    face->path = path;
    face->ft = ft;
    face->cairo = cairo;
    const FontFace* result = face.get();
    // Moving the unique_ptr leaves the face itself in place, so result stays valid, also when the
    // map grows.
    mFaces.emplace(path, std::move(face));
    return result;
}

const FontFace* FontLibrary::bundled(const char* fileName, bool& searched, const FontFace*& face) {
    std::lock_guard<std::mutex> lock(mMutex);
    if (!searched) {
        // Set before the search, so a missing font costs one search and one log line.
        searched = true;
        std::string path = findInFontDirs(fileName);
        face = path.empty() ? nullptr : load(path);
        if (!face) {
            log(kLogFontMissing, fileName);
        }
    }
    return face;
}

const FontFace* FontLibrary::defaultFace() {
    return bundled(DEFAULT_FONT_FILE, mDefaultSearched, mDefault);
}

const FontFace* FontLibrary::fallbackFace() {
    return bundled(FALLBACK_FONT_FILE, mFallbackSearched, mFallback);
}

const FontFace* FontLibrary::faceForFile(const std::string& path) {
    std::lock_guard<std::mutex> lock(mMutex);
    const FontFace* face = load(path);
    if (!face) {
        log(kLogFontBroken, path.c_str());
    }
    return face;
}

} // namespace engine::text
