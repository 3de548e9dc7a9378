#pragma once

#include "ui/UiAssets.h"

#include <string>

namespace engine::armature {
class Armature;
}

// The town's files lie under the packaged asset folder.
class CommunityFiles {
public:
    static constexpr const char* TRANSPARENT = "default/transparent.png";

    static std::string asset(const std::string& relative) {
        std::string path = tivoro::UiAssets::ASSET_FOLDER;
        path += relative;
        return path;
    }
    // A picture the host names, by a normalised absolute path or by an asset name without "..", that is
    // there, decodes and is no larger than maxSide on either side.
    static bool isShowablePicture(const std::string& path, int maxSide);
    // Registers the armature's three files (full paths) and creates it; null when it cannot be made.
    static engine::armature::Armature* loadArmature(const std::string& atlas, const std::string& plist,
                                                    const std::string& file, const std::string& name);
};
