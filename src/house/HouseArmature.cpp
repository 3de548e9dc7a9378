/*
 * Builds an armature from three files, registering them with the shared data manager only for as
 * long as the creation takes.
 */
#include "house/HouseArmature.h"

#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>

engine::armature::Armature* HouseArmature::create(const std::string& picture, const std::string& plist,
                                                  const std::string& armatureFile, const std::string& name) {
    if (picture.empty() || plist.empty() || armatureFile.empty()) {
        return nullptr;
    }
    auto* data = engine::armature::ArmatureDataManager::getInstance();
    if (!data->addArmatureFileInfo(picture, plist, armatureFile)) {
        return nullptr;
    }
    engine::armature::Armature* armature = engine::armature::Armature::create(name);
    // Runs even when create() returned null, so a failed creation does not leave the armature file
    // registered.
    data->removeArmatureFileInfo(armatureFile);
    return armature;
}
