#pragma once

#include "petfight/data/GameResManager.h"

#include <string>
#include <vector>

namespace game {

// Installs resource packages: each is downloaded, unpacked into the downloaded resource folder, and
// its id written as the installed version, in id order, on one worker thread. Main thread only.
class PackageUpdater {
public:
    static constexpr long long MAX_PACKAGE_BYTES = 64LL * 1024 * 1024;
    static constexpr long long MAX_UNPACKED_BYTES = 256LL * 1024 * 1024;
    // Below the writable path: where packages wait while they download.
    static constexpr const char* DOWNLOAD_DIR = "petfight/download/";

    static void update(std::vector<GameResManager::PackageInfo> packages, GameResManager::UpdateProgress progress,
                       GameResManager::UpdateFinished finished);
};

} // namespace game
