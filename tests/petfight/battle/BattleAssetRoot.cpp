/*
 * Gives each test built on the fixture fresh engine singletons that point at its own temporary
 * folders.
 */
#include "BattleAssetRoot.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>

namespace battletest {

namespace {

void resetShared() {
    engine::ReleasePool::getInstance().drain();
    engine::Director::destroyInstance();
    engine::FileUtils::destroyInstance();
}

} // namespace

BattleAssetRoot::BattleAssetRoot() : mFiles(mDir.path()), mDownloads(mWritable.path() + DOWNLOADED) {
    // The reset has to come first, since paths set on the old FileUtils instance would be lost
    // with it.
    resetShared();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(mDir.path());
    engine::FileUtils::getInstance()->setWritablePath(mWritable.path());
}

BattleAssetRoot::~BattleAssetRoot() {
    // Runs before the members are destroyed, so the temporary folders outlive the engine's shared
    // state.
    resetShared();
}

void BattleAssetRoot::writeProp(const std::string& id, const std::string& json) const {
    EXPECT_FALSE(mFiles.text(std::string(BUILT_IN) + "prop/" + id + "/config.json", json).empty());
}

void BattleAssetRoot::writeStatus(const std::string& id, const std::string& json) const {
    EXPECT_FALSE(mFiles.text(std::string(BUILT_IN) + "status/" + id + "/config.json", json).empty());
}

} // namespace battletest
