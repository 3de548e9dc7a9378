/*
 * Resets StageCore around each test and points the engine at the test's own folders, which are
 * created first. Fixtures that override these methods must call them too.
 */
#include "petfight/data/PetFightDataEnv.h"

#include "bridge/catalog/StageCore.h"

#include <engine/AudioEngine.h>
#include <engine/FileUtils.h>

namespace stagetest {

void PetFightDataTest::SetUp() {
    StageCore::reset();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->createDirectory(writableRoot());
    files->createDirectory(assetRoot());
    files->setWritablePath(writableRoot());
    files->setSearchPaths({assetRoot()});
    engine::AudioEngine::getInstance()->clearCalls();
}

void PetFightDataTest::TearDown() {
    StageCore::reset();
}

} // namespace stagetest
