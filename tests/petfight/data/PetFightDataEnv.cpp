#include "petfight/data/PetFightDataEnv.h"

#include "petfight/data/GameManager.h"

#include <engine/AudioEngine.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/UserDefault.h>

namespace stagetest {

void PetFightDataTest::SetUp() {
    game::GameManager::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->createDirectory(writableRoot());
    files->createDirectory(assetRoot());
    files->setWritablePath(writableRoot());
    files->setSearchPaths({assetRoot()});
    engine::AudioEngine::getInstance()->clearCalls();
}

void PetFightDataTest::TearDown() {
    game::GameManager::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::Director::destroyInstance();
    engine::FileUtils::destroyInstance();
}

} // namespace stagetest
