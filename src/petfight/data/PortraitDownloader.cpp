/*
 * Fetches a head photo into the portrait folder on a worker, or answers at once when the name is
 * refused or the file is there.
 */
#include "petfight/data/PortraitDownloader.h"

#include "petfight/data/BackgroundJobs.h"
#include "petfight/data/HttpFetch.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>

namespace game {

void PortraitDownloader::download(const std::string& host, const std::string& name,
                                  GameResManager::PortraitCallback callback) {
    const std::string fileName = GameResManager::toPortraitFileName(name);
    if (fileName.empty()) {
        engine::log(LOG_REFUSED, name.c_str());
        // Here and for a stored photo the callback runs before download returns, so callers must
        // be ready for it by then.
        if (callback) {
            callback(false, "");
        }
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath() + GameResManager::PORTRAIT_DIR;
    const std::string path = folder + fileName;
    // The file name alone decides: a photo changed on the host under the same name is not fetched
    // again.
    if (files->isFileExist(path)) {
        if (callback) {
            callback(true, path);
        }
        return;
    }
    files->createDirectory(folder);
    HttpFetch::globalInit();
    BackgroundJobs::start(
        [url = host + name, path, callback = std::move(callback)](const BackgroundJobs::Post& post) {
            const bool ok = HttpFetch::fetchToFile(url, path, MAX_BYTES);
            post([ok, path, callback] {
                if (callback) {
                    // The path is empty on failure.
                    callback(ok, ok ? path : std::string());
                }
            });
        });
}

} // namespace game
