#include "petfight/data/GameResManager.h"

#include <engine/FileUtils.h>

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

} // namespace game
