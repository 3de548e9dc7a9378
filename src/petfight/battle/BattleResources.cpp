#include "petfight/battle/BattleResources.h"

#include "common/AssetPath.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"

#include <engine/armature/Armature.h>

namespace game {

std::string BattleResources::configPath(const char* folder, const std::string& id) {
    if (!AssetPath::checkParts({&id})) {
        return "";
    }
    return GameResManager::getAbsPath(folder + id + CONFIG_FILE);
}

std::string BattleResources::getPropConfigPath(const std::string& propId) {
    return configPath(PROP_DIR, propId);
}

std::string BattleResources::getStatusConfigPath(const std::string& statusId) {
    return configPath(STATUS_DIR, statusId);
}

std::string BattleResources::getShellPath(const std::string& fileName) {
    return GameResManager::getAbsPath(SHELL_DIR + fileName);
}

engine::Node* BattleResources::createArmature(const std::string& name) {
    if (!AssetPath::checkParts({&name})) {
        return engine::armature::Armature::create(name);
    }
    return GameManager::createArmature(ARMATURE_DIR + name);
}

} // namespace game
