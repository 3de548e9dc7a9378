/*
 * Builds the stage the room tests run on, takes it down again, and gives them taps and a readable
 * list of the requests sent. The constructor prepares files, message handler, director and scene
 * in that order before it hands out the managers.
 */
#include "RoomTestScene.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Node.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>
#include <engine/armature/ArmatureDataManager.h>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace roomstest {

RoomTestScene::RoomTestScene() {
    // A new instance starts without the search state of an earlier test and is then pointed at
    // this test's root.
    engine::FileUtils::destroyInstance();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(mRoot.path());
    StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());

    auto* director = engine::Director::getInstance();
    // Equal frame and design sizes keep the scale at 1, so world coordinates serve directly as
    // touch points.
    director->setFrameSize(1080, 1920);
    director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
    director->setAnimationInterval(1.0 / 60.0);
    mScene = engine::Scene::create();
    director->runWithScene(mScene);
    stagetest::FrameDriver::step();

    mPersons = PersonManager::getInstance();
    mPets = CatManager::getInstance();
    mSpy.clear();
}

RoomTestScene::~RoomTestScene() {
    // Nodes go first and the pool is drained next, so they are released while the core still
    // exists.
    mScene->removeAllChildren();
    engine::ReleasePool::getInstance().drain();
    StageCore::reset();
}

void RoomTestScene::tapCentreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 point = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    stagetest::TouchDriver::tap(point.x, point.y);
}

void RoomTestScene::tap(float x, float y) {
    stagetest::TouchDriver::tap(x, y);
}

std::vector<std::string> RoomTestScene::sentRequests(const std::string& module) const {
    std::vector<std::string> requests;
    for (const std::string& text : mSpy.texts()) {
        rapidjson::Document envelope;
        envelope.Parse(text.c_str());
        if (envelope.HasParseError() || !envelope.IsObject() || !envelope.HasMember("MODULE") ||
            !envelope["MODULE"].IsString() || module != envelope["MODULE"].GetString() ||
            !envelope.HasMember("CONTENT")) {
            continue;
        }
        const rapidjson::Value& content = envelope["CONTENT"];
        // A content with a RESULT is an answer, not a request.
        if (!content.IsObject() || content.HasMember("RESULT")) {
            continue;
        }
        // Writing the content again drops spacing but keeps the member order, so tests can compare
        // plain text.
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        content.Accept(writer);
        requests.emplace_back(buffer.GetString());
    }
    return requests;
}

} // namespace roomstest
