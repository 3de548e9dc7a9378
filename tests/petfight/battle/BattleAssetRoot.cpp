#include "BattleAssetRoot.h"

#include "petfight/battle/BattleResources.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>

namespace battletest {

namespace {

void resetShared()
{
    engine::ReleasePool::getInstance().drain();
    engine::Director::destroyInstance();
    engine::FileUtils::destroyInstance();
    game::BattleResources::setPathLookup(nullptr);
    game::BattleResources::setArmatureFactory(nullptr);
}

} // namespace

BattleAssetRoot::BattleAssetRoot() : mFiles(mDir.path())
{
    resetShared();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(mDir.path());
}

BattleAssetRoot::~BattleAssetRoot()
{
    resetShared();
}

void BattleAssetRoot::writeProp(const std::string& id, const std::string& json) const
{
    EXPECT_FALSE(mFiles.text("prop/" + id + "/config.json", json).empty());
}

void BattleAssetRoot::writeStatus(const std::string& id, const std::string& json) const
{
    EXPECT_FALSE(mFiles.text("status/" + id + "/config.json", json).empty());
}

} // namespace battletest
