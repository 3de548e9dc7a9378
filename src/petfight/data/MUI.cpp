#include "petfight/data/MUI.h"

#include "petfight/data/GameResManager.h"

#include <engine/FileUtils.h>

namespace game {
namespace {

// The key's text in one table; false when the file or the key is missing.
bool lookUp(const std::string& path, const std::string& key, std::string& text) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        return false;
    }
    const engine::ValueMap table = files->getValueMapFromFile(path);
    auto it = table.find(key);
    if (it == table.end()) {
        return false;
    }
    text = it->second.asString();
    return true;
}

} // namespace

std::string MUI::getString_MUI(const std::string& key) {
    std::string text;
    if (lookUp(GameResManager::getAbsPath(FILE_NAME), key, text)) {
        return text;
    }
    if (lookUp(std::string(GameResManager::RES_BUILT_IN_DIR) + FILE_NAME, key, text)) {
        return text;
    }
    return {};
}

} // namespace game
