#pragma once

#include "petfight/data/GameResManager.h"

#include <string>
#include <vector>

namespace game {

// Installs resource packages: each is downloaded, unpacked into a staging folder and moved into the
// downloaded resource folder only when whole, and its id written as the installed version, in id
// order, on one worker thread. Main thread only.
class PackageUpdater {
public:
    static constexpr long long MAX_PACKAGE_BYTES = 64LL * 1024 * 1024;
    static constexpr long long MAX_UNPACKED_BYTES = 256LL * 1024 * 1024;
    // Below the writable path: where packages wait while they download.
    static constexpr const char* DOWNLOAD_DIR = "petfight/download/";
    // Below the writable path, beside the downloaded resource folder: where a package is unpacked
    // before its files move into the resources.
    static constexpr const char* STAGING_DIR = "petfight/staging/";

    static void update(std::vector<GameResManager::PackageInfo> packages,
                       GameResManager::UpdateProgress progress, GameResManager::UpdateFinished finished);
};

} // namespace game
