/*
 * Derives an armature's three file paths from a folder and a name, loads them through the shared
 * data manager and plays movements on the result.
 */
#include "rooms/components/ComponentArmature.h"

#include "rooms/components/RoomComponent.h"

#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>

namespace tivoro {

namespace {
constexpr const char* PICTURE_SUFFIX = "0.png";
constexpr const char* PLIST_SUFFIX = "0.plist";
constexpr const char* CONFIG_SUFFIX = ".ExportJson";
} // namespace

ComponentArmature ComponentArmature::inFolder(const std::string& folder, const std::string& name) {
    // The name serves as file stem and armature name alike: folder "a/" and name "b" give
    // a/b0.png, a/b0.plist and a/b.ExportJson under the asset folder.
    const std::string prefix = RoomComponentAssets::asset(folder + name);
    return {prefix + PICTURE_SUFFIX, prefix + PLIST_SUFFIX, prefix + CONFIG_SUFFIX, name};
}

engine::armature::Armature* ComponentArmature::create() const {
    auto* cache = engine::armature::ArmatureDataManager::getInstance();
    // The file info has to be registered before the armature is created by name, and is removed
    // only afterwards.
    cache->addArmatureFileInfo(picture, plist, config);
    engine::armature::Armature* armature = engine::armature::Armature::create(name);
    cache->removeArmatureFileInfo(config);
    return armature;
}

void ComponentArmature::play(engine::armature::Armature* armature, const std::string& movement) {
    armature->getAnimation()->play(movement);
}

} // namespace tivoro
