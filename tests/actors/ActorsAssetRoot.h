#pragma once

#include "support/TempDir.h"

#include <string>

namespace actorstest {

// A temporary asset root for the actor tests: packaged assets go under it, a second folder stands for the
// downloaded resources. Resets the file utilities, the resource manager and the pet species on both ends.
class ActorsAssetRoot {
public:
    ActorsAssetRoot();
    ~ActorsAssetRoot();
    ActorsAssetRoot(const ActorsAssetRoot&) = delete;
    ActorsAssetRoot& operator=(const ActorsAssetRoot&) = delete;

    // Writes a file under the asset root (relative name), creating its folders.
    void writeAsset(const std::string& relative, const std::string& contents = "x") const;
    // Writes a file under the downloaded folder.
    void writeDownload(const std::string& relative, const std::string& contents = "x") const;
    // The downloaded folder, absolute, ending in "/".
    const std::string& downloadDir() const { return mDownloads.path(); }

private:
    stagetest::TempDir mAssets;
    stagetest::TempDir mDownloads;
};

} // namespace actorstest
