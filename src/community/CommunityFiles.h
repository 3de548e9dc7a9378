#pragma once

#include "ui/UiAssets.h"

#include <string>

// The town's files lie under the packaged asset folder.
class CommunityFiles {
public:
    static constexpr const char* TRANSPARENT = "default/transparent.png";

    static std::string asset(const std::string& relative) {
        std::string path = tivoro::UiAssets::ASSET_FOLDER;
        path += relative;
        return path;
    }
};
