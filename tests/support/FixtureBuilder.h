#pragma once

#include <engine/Geometry.h>
#include <engine/Value.h>

#include <functional>
#include <string>

namespace stagetest {

// Writes fixture assets under a root folder: pictures of known size and alpha, property lists, JSON
// and other texts. Every method creates the folders it needs and returns the file's full path, or ""
// when it could not be written. Used by tests and by the stage-fixtures tool.
class FixtureBuilder {
public:
    enum class Format { PNG, JPEG };

    // The root (normally a TempDir's path or an asset folder) ends up with a trailing "/".
    explicit FixtureBuilder(std::string root);

    const std::string& root() const { return mRoot; }
    std::string path(const std::string& relative) const { return mRoot + relative; }

    // A picture of one colour (straight alpha; JPEG drops it).
    std::string picture(const std::string& relative, int width, int height, engine::Color4B colour,
                        Format format = Format::PNG) const;
    // A picture whose pixel in column x and row y (row 0 at the top) is pixel(x, y).
    std::string picture(const std::string& relative, int width, int height,
                        const std::function<engine::Color4B(int x, int y)>& pixel,
                        Format format = Format::PNG) const;
    std::string text(const std::string& relative, const std::string& contents) const;
    std::string plist(const std::string& relative, const engine::ValueMap& root) const;

    // The shared tree of STANDARD_FILES: pictures of each kind, a misleading suffix, broken files, a
    // localised text list and JSON. Returns false when a file could not be written.
    bool writeStandardTree() const;

    // Relative names of the standard tree's files, in the order they are written.
    static const char* const STANDARD_FILES[];

private:
    std::string ensureFolder(const std::string& relative) const;

    std::string mRoot;
};

} // namespace stagetest
