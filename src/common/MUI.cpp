/*
 * Asks the file utilities for the whole map on each lookup, so reading many keys repeats that
 * work.
 */
#include "common/MUI.h"

#include <engine/FileUtils.h>

namespace tivoro {

std::string MUI::getString_MUI(const std::string& key) {
    const engine::ValueMap texts = engine::FileUtils::getInstance()->getValueMapFromFile(FILE_NAME);
    auto it = texts.find(key);
    return it == texts.end() ? std::string() : it->second.asString();
}

} // namespace tivoro
