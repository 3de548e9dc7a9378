/*
 * Sets up and takes down the running scene the component tests share, and drives its frames and
 * taps by hand. SetUp has the asset path, the host spy and the message handler in place before the
 * scene runs. TearDown drains the release pool while the spy still exists, then drops the spy and
 * resets the core.
 */
#include "ComponentTestScene.h"

#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>

namespace roomstest {

void ComponentTestScene::SetUp() {
    engine::FileUtils::getInstance()->addSearchPath(STAGE_DEMO_ASSET_DIR, true);
    mSpy.emplace();
    StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());

    mScene = stagetest::FrameDriver::runDesignScene();
    step(0);
}

void ComponentTestScene::TearDown() {
    engine::ReleasePool::getInstance().drain();
    mSpy.reset();
    StageCore::reset();
}

std::string ComponentTestScene::transition(const std::string& module, const std::string& view) {
    // For example, "livingRoom" and "chat" give livingRoom
    // {"OPERATION":"transition","TO_VIEW":"chat"}.
    return module + R"( {"OPERATION":"transition","TO_VIEW":")" + view + "\"}";
}

void ComponentTestScene::tap(const engine::Vec2& point) {
    stagetest::TouchDriver::tap(point.x, point.y);
}

void ComponentTestScene::step(float seconds) {
    engine::Director::getInstance()->step(seconds);
}

void ComponentTestScene::stepFor(double seconds) {
    stagetest::FrameDriver::seconds(seconds);
}

std::string ComponentTestScene::asset(const std::string& path) {
    return "stage/" + path;
}

} // namespace roomstest
