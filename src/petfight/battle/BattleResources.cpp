#include "petfight/battle/BattleResources.h"

#include "actors/AssetPath.h"

#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>

namespace game {

namespace {

BattleResources::PathLookup& pathLookup()
{
    static BattleResources::PathLookup lookup;
    return lookup;
}

BattleResources::ArmatureFactory& armatureFactory()
{
    static BattleResources::ArmatureFactory factory;
    return factory;
}

} // namespace

std::string BattleResources::resolve(const std::string& relativePath)
{
    const PathLookup& lookup = pathLookup();
    return lookup ? lookup(relativePath) : relativePath;
}

std::string BattleResources::configPath(const char* folder, const std::string& id)
{
    if (!AssetPath::checkParts({&id})) {
        return "";
    }
    return resolve(folder + id + CONFIG_FILE);
}

std::string BattleResources::getPropConfigPath(const std::string& propId)
{
    return configPath(PROP_DIR, propId);
}

std::string BattleResources::getStatusConfigPath(const std::string& statusId)
{
    return configPath(STATUS_DIR, statusId);
}

std::string BattleResources::getShellPath(const std::string& fileName)
{
    return resolve(SHELL_DIR + fileName);
}

engine::Node* BattleResources::createArmature(const std::string& name)
{
    if (const ArmatureFactory& factory = armatureFactory()) {
        return factory(name);
    }
    auto* cache = engine::armature::ArmatureDataManager::getInstance();
    if (AssetPath::checkParts({&name}) && cache->getArmatureData(name) == nullptr) {
        const std::string prefix = ARMATURE_DIR + name;
        cache->addArmatureFileInfo(resolve(prefix + "0.png"), resolve(prefix + "0.plist"),
                                   resolve(prefix + ".ExportJson"));
    }
    return engine::armature::Armature::create(name);
}

void BattleResources::setPathLookup(PathLookup lookup)
{
    pathLookup() = std::move(lookup);
}

void BattleResources::setArmatureFactory(ArmatureFactory factory)
{
    armatureFactory() = std::move(factory);
}

} // namespace game
