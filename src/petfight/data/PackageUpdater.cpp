/*
 * Brings the resource folder up to date by running a list of packages through download, unpacking
 * and version writing on one worker. Folders and the installed id are read before the worker
 * starts, and progress and the result go back through post. The first failure ends the run, while
 * packages installed before it stay in place.
 */
#include "petfight/data/PackageUpdater.h"

#include "petfight/data/BackgroundJobs.h"
#include "petfight/data/HttpFetch.h"
#include "petfight/data/ZipUnpacker.h"

#include <engine/FileUtils.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

namespace game {
namespace {

// Written to a temporary file and renamed, so a failed write leaves the old version file
// untouched. The inner block closes the stream before the rename.
bool writeVersion(const std::string& folder, int id) {
    const std::string path = folder + GameResManager::VERSION_FILE;
    const std::string temp = path + ".temp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << id;
        if (!out.good()) {
            return false;
        }
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

} // namespace

void PackageUpdater::update(std::vector<GameResManager::PackageInfo> packages,
                            GameResManager::UpdateProgress progress,
                            GameResManager::UpdateFinished finished) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string downloadFolder = files->getWritablePath() + DOWNLOAD_DIR;
    const std::string resourceFolder = GameResManager::getDownloadDir();
    const std::string stagingFolder = files->getWritablePath() + STAGING_DIR;
    files->createDirectory(downloadFolder);
    files->createDirectory(resourceFolder);
    const int installed = GameResManager::getResourceVersionId();
    // Ascending ids matter because older packages are skipped: with 4 installed, taking 7 before 5
    // would leave 5 out.
    std::stable_sort(packages.begin(), packages.end(),
                     [](const auto& a, const auto& b) { return a.resourceVersionId < b.resourceVersionId; });
    HttpFetch::globalInit();
    auto shared = std::make_shared<GameResManager::UpdateProgress>(std::move(progress));
    BackgroundJobs::start([packages = std::move(packages), downloadFolder, resourceFolder, stagingFolder,
                           installed, shared,
                           finished = std::move(finished)](const BackgroundJobs::Post& post) {
        const size_t count = packages.size();
        int lastPercent = -1;
        // Posts whole percents only when they change. Halfway through the second of two packages,
        // done is 1.5 and the percent 75. An empty list never gets here, so count is not 0.
        auto report = [&](double done) {
            const int percent = static_cast<int>(100.0 * done / static_cast<double>(count));
            if (percent != lastPercent) {
                lastPercent = percent;
                post([shared, percent] {
                    if (*shared) {
                        (*shared)(static_cast<float>(percent));
                    }
                });
            }
        };
        bool ok = true;
        int installedNow = installed;
        for (size_t i = 0; i < count && ok; ++i) {
            const GameResManager::PackageInfo& package = packages[i];
            // A package not newer than the installed resources is already in place.
            if (package.resourceVersionId > installedNow) {
                const std::string zip = downloadFolder + std::to_string(package.resourceVersionId) + ".zip";
                // The version is written last, so a failed download or unpacking keeps the old id
                // and the next update tries this package again.
                ok = HttpFetch::fetchToFile(
                         package.address, zip, MAX_PACKAGE_BYTES,
                         [&](double fraction) { report(static_cast<double>(i) + fraction); }) &&
                     ZipUnpacker::unpackWhole(zip, resourceFolder, stagingFolder, MAX_UNPACKED_BYTES) &&
                     writeVersion(resourceFolder, package.resourceVersionId);
                std::remove(zip.c_str());
                if (ok) {
                    // A second package with the same id is then skipped.
                    installedNow = package.resourceVersionId;
                }
            }
            if (ok) {
                report(static_cast<double>(i + 1));
            }
        }
        // An empty list also ends here, with ok still true.
        post([ok, finished] {
            if (finished) {
                finished(ok);
            }
        });
    });
}

} // namespace game
