/*
 * Looks up a decoration's numbered pictures through the config file in its folder, giving full
 * paths.
 */
#include "house/DecorationPieces.h"

#include "actors/FigureResourceManager.h"
#include "actors/HouseItem.h"
#include "common/AssetPath.h"
#include "common/ConfigFile.h"
#include "common/JsonReader.h"

#include <engine/FileUtils.h>

#include <rapidjson/document.h>

// The result is empty without a readable config, otherwise it has one entry for each number from 1
// to count. A picture that cannot be used stays as an empty string, so index 2 is always piece 3.
std::vector<std::string> DecorationPieces::find(const std::string& folder, int count)
{
    auto* files = engine::FileUtils::getInstance();
    const std::string configFile = folder + HouseItem::CONFIG_FILE;
    rapidjson::Document config;
    if (!files->isFileExist(configFile) || !ConfigFile::readObject(configFile, configFile, config)) {
        return {};
    }
    std::vector<std::string> pictures;
    for (int i = 0; i < count; ++i) {
        const std::string name = JsonReader::stringOr(config, std::to_string(i + 1).c_str());
        std::string path = folder + name;
        if (name.empty() || !AssetPath::checkParts({&name})) {
            path.clear();
        } else if (!files->isFileExist(path)) {
            // The suffix goes after the whole file name, and is tried only when the plain file is
            // absent.
            path += FigureResourceManager::VARIANT_SUFFIX;
            if (!files->isFileExist(path)) {
                path.clear();
            }
        }
        pictures.push_back(path);
    }
    return pictures;
}
