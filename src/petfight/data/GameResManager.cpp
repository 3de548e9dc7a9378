#include "petfight/data/GameResManager.h"

#include "common/StringUtils.h"
#include "petfight/data/BackgroundJobs.h"
#include "petfight/data/PackageUpdater.h"
#include "petfight/data/PortraitDownloader.h"

#include <engine/FileUtils.h>

#include <cctype>

namespace game {

std::string GameResManager::getDownloadDir() {
    return engine::FileUtils::getInstance()->getWritablePath() + RES_DOWNLOAD_DIR;
}

std::string GameResManager::getAbsPath(const std::string& relativePath) {
    const std::string downloaded = getDownloadDir() + relativePath;
    if (engine::FileUtils::getInstance()->isFileExist(downloaded)) {
        return downloaded;
    }
    return RES_BUILT_IN_DIR + relativePath;
}

std::string GameResManager::getAbsPath_gui(const std::string& relativePath) {
    return getAbsPath(GUI_DIR + relativePath);
}

std::string GameResManager::getAbsPath_audio(const std::string& relativePath) {
    return getAbsPath(AUDIO_DIR + relativePath);
}

int GameResManager::getResourceVersionId() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = getDownloadDir() + VERSION_FILE;
    if (!files->isFileExist(path)) {
        return 0;
    }
    const int id = stringToInt(files->getStringFromFile(path));
    return id > 0 ? id : 0;
}

std::string GameResManager::toPortraitFileName(const std::string& name) {
    const size_t cut = name.find_last_of("/\\");
    const std::string last = cut == std::string::npos ? name : name.substr(cut + 1);
    std::string kept;
    for (unsigned char c : last) {
        if (std::isalnum(c) || c == '.' || c == '_' || c == '-') {
            kept += static_cast<char>(c);
        }
    }
    if (kept.find_first_not_of('.') == std::string::npos) {
        return {};
    }
    return kept;
}

std::string GameResManager::getPortrait(const std::string& name, bool isMale) {
    const std::string fileName = toPortraitFileName(name);
    if (!fileName.empty()) {
        const std::string path =
            engine::FileUtils::getInstance()->getWritablePath() + PORTRAIT_DIR + fileName;
        if (engine::FileUtils::getInstance()->isFileExist(path)) {
            return path;
        }
    }
    return getAbsPath_gui(isMale ? DEFAULT_PORTRAIT_BOY : DEFAULT_PORTRAIT_GIRL);
}

void GameResManager::downloadPortrait(const std::string& host, const std::string& name,
                                      PortraitCallback callback) {
    PortraitDownloader::download(host, name, std::move(callback));
}

void GameResManager::updateResources(std::vector<PackageInfo> packages, UpdateProgress progress,
                                     UpdateFinished finished) {
    PackageUpdater::update(std::move(packages), std::move(progress), std::move(finished));
}

void GameResManager::cancelAllDownloads() {
    BackgroundJobs::cancelAll();
}

} // namespace game
