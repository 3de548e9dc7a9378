#include "community/CommunityFiles.h"

#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>

engine::armature::Armature* CommunityFiles::loadArmature(const std::string& atlas, const std::string& plist,
                                                         const std::string& file, const std::string& name) {
    engine::armature::ArmatureDataManager::getInstance()->addArmatureFileInfo(atlas, plist, file);
    return engine::armature::Armature::create(name);
}
