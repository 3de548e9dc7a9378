/*
 * Checks that a picture path is well formed, present and small enough to show, and creates
 * armatures from their three files.
 */
#include "community/CommunityFiles.h"

#include "common/AssetPath.h"

#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureDataManager.h>

bool CommunityFiles::isShowablePicture(const std::string& path, int maxSide) {
    const bool safe = engine::FileUtils::isAbsolutePath(path)
                          ? engine::FileUtils::isNormalizedAbsolutePath(path) && path.back() != '/'
                          : AssetPath::checkRelativePath(path);
    if (!safe || !engine::FileUtils::getInstance()->isFileExist(path)) {
        return false;
    }
    // Width and height are known only after decoding, so the path and existence checks come first
    // and spare that work. A side of exactly maxSide still passes.
    engine::Image image;
    return image.initWithImageFile(path) && image.getWidth() <= maxSide && image.getHeight() <= maxSide;
}

engine::armature::Armature* CommunityFiles::loadArmature(const std::string& atlas, const std::string& plist,
                                                         const std::string& file, const std::string& name) {
    // The armature is created by name from the data registered here, so this call must come first.
    engine::armature::ArmatureDataManager::getInstance()->addArmatureFileInfo(atlas, plist, file);
    return engine::armature::Armature::create(name);
}
