#pragma once

#include <initializer_list>
#include <string>

// Checks on texts from outside (host ids, types, owners, downloaded file names and folders) before they
// become parts of asset paths, so that no path leaves the asset root or the downloaded folder.
class AssetPath {
public:
    static constexpr const char* REFUSED_PART_LOG = "[AssetPath] refused path part: \"%s\"\n";
    static constexpr const char* REFUSED_PATH_LOG = "[AssetPath] refused path: \"%s\"\n";

    // A part is one folder or file name: not empty, no "/", "\\" or NUL, and not "..".
    static bool isSafePart(const std::string& part);
    // Every part safe; the first refused one is logged.
    static bool checkParts(std::initializer_list<const std::string*> parts);
    // A relative name whose "/"-separated segments are all safe parts (a trailing "/" is allowed);
    // a refused one is logged.
    static bool checkRelativePath(const std::string& path);
    // A folder prefix (absolute or relative) without "\\", NUL or a ".." segment; a refused one is logged.
    static bool checkFolder(const std::string& folder);
};
