#pragma once

#include <string>

// Turns a relative asset name into the name of a file that exists: among the packaged assets first, then in
// the folder of downloaded resources the host names. Frame thread only.
class FigureResourceManager {
public:
    // Every packaged asset name starts with this.
    static constexpr const char* ASSET_PREFIX = "stage/";
    // The packaged figure folder under the asset prefix.
    static constexpr const char* FIGURE_FOLDER = "person/figure/";
    // The variant form of an asset, opened like the plain file.
    static constexpr const char* VARIANT_SUFFIX = ".tivoro";

    static FigureResourceManager* getInstance();
    // Tests only: the next getInstance starts again from the packaged folder.
    static void destroyInstance();

    // Tries rel, rel + ".tivoro", the packaged figure folder + rel, then the downloaded folder + rel (and
    // + ".tivoro"); the first that exists, else "". An absolute name is tested unchanged; a name with a ".."
    // segment is refused. A name ending in "/" names a folder and is found when that folder exists.
    std::string constructPath(const std::string& rel) const;

    // The host's downloaded folder, used as given (it ends in "/"). A folder holding "\\" or a ".."
    // segment is refused with a log line and the old one kept; returns whether it was taken.
    bool setFigureResourceDir(const std::string& directory);
    const std::string& getFigureResourceDir() const { return mResourceDir; }

private:
    FigureResourceManager();

    std::string mResourceDir;
};
