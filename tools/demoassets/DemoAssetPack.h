#pragma once

#include "DemoAsset.h"

#include <string>
#include <vector>

namespace demoassets {

// Writes the demo asset pack: every area's files under root + "stage/", the same bytes on every run.
// Needs the director (placeholders are drawn with its renderer); frame thread only.
class DemoAssetPack {
public:
    // The packaged asset folder inside the root.
    static constexpr const char* ASSET_FOLDER = "stage/";
    // The list of written files (relative to the root, one a line) that the build keeps beside them.
    static constexpr const char* MANIFEST = "demo-assets.list";

    // Writes every file of `assets` and returns their paths relative to the root, in the order
    // written; `errors` gets one line per file that could not be written.
    static std::vector<std::string> write(const std::string& root, const AreaAssets& assets,
                                          std::vector<std::string>& errors);

    // The relative paths the three files of an armature are written to.
    static std::vector<std::string> armatureFiles(const Armature& armature);
};

} // namespace demoassets
