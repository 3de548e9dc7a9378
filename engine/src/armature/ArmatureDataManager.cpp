/*
 * Keeps the armature data loaded from files, by armature name, for Armature to fetch when it is
 * created. Loading also records which names came from which file, so that a file's armatures can
 * be removed together.
 */
#include <engine/armature/ArmatureDataManager.h>

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

#include "armature/ArmatureFileReader.h"
#include "tilemap/BoundedFile.h"

#include <memory>

namespace engine::armature {

namespace {

std::unique_ptr<ArmatureDataManager>& instance() {
    static std::unique_ptr<ArmatureDataManager> manager;
    return manager;
}

} // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    std::unique_ptr<ArmatureDataManager>& manager = instance();
    if (!manager) {
        manager.reset(new ArmatureDataManager());
        // Ties the manager's life to the Director's. A getInstance() after that builds a new,
        // empty manager and registers the callback again.
        Director::getInstance()->addDestroyCallback([] { ArmatureDataManager::destroyInstance(); });
    }
    return manager.get();
}

void ArmatureDataManager::destroyInstance() {
    instance().reset();
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& imagePath, const std::string& plistPath,
                                              const std::string& configFilePath) {
    Texture2D* texture = TextureCache::getInstance()->addImage(imagePath);
    // Without a texture just the sprite frames are skipped; the result depends on the
    // configuration file alone.
    if (texture != nullptr) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plistPath, texture);
    }
    return addFile(configFilePath);
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFilePath) {
    return addFile(configFilePath);
}

bool ArmatureDataManager::addFile(const std::string& configFilePath) {
    std::string text;
    std::string fullPath;
    std::string error;
    std::vector<RefPtr<ArmatureData>> armatures;
    if (readBoundedFile(configFilePath, MAX_FILE_SIZE, text, fullPath, error)) {
        readArmatureFile(text, armatures, error);
    }
    // Covers both a failed read and a failed parse, since readArmatureFile() leaves the list empty
    // on failure.
    if (armatures.empty()) {
        log(LOG_LOAD_FAILED, configFilePath.c_str(), error.c_str());
        return false;
    }
    std::vector<std::string>& names = mNamesByFile[configFilePath];
    for (const auto& data : armatures) {
        // An armature of the same name loaded earlier is replaced.
        mArmatures[data->name] = data;
        names.push_back(data->name);
    }
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath) {
    const auto file = mNamesByFile.find(configFilePath);
    if (file == mNamesByFile.end()) {
        return;
    }
    for (const std::string& name : file->second) {
        // Drops just the manager's reference; an Armature already built keeps its data through its
        // own.
        mArmatures.erase(name);
    }
    mNamesByFile.erase(file);
}

ArmatureData* ArmatureDataManager::getArmatureData(const std::string& name) const {
    const auto found = mArmatures.find(name);
    return found == mArmatures.end() ? nullptr : found->second.get();
}

} // namespace engine::armature
