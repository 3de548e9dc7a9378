/*
 * Builds the small world the pet tests run in and moves it by hand. The constructor writes an
 * armature file, joins the message channel to its handler and starts a scene; after that, time
 * passes only through step() and advance(). Taps enter through the engine's event dispatcher, and
 * what the core sends is read back from the spy as parsed JSON.
 */
#include "CatTestScene.h"

#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "common/JsonReader.h"
#include "support/ArmatureFixtureBuilder.h"

#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/Node.h>
#include <engine/ReleasePool.h>
#include <engine/armature/ArmatureDataManager.h>

namespace actorstest {

const std::vector<std::string>& CatTestScene::movementBases() {
    static const std::vector<std::string> bases = {"stand", "walk",  "feed", "jumpback",
                                                   "touch", "carry", "play", "sleep"};
    return bases;
}

const std::vector<std::string>& CatTestScene::boneNames() {
    static const std::vector<std::string> bones = {"body", "ear",  "face",   "leg1",
                                                   "tail", "feed", "cattop", "catdress"};
    return bones;
}

CatTestScene::CatTestScene() {
    stagetest::ArmatureFixture armature;
    armature.name = "catcatcat";
    for (const std::string& bone : boneNames()) {
        armature.bones.push_back({bone, "", 0, 0, 0, 1, 1, 0, -1, {}});
    }
    // Four prefixes times eight base names give 32 movements, from "0stand" to "lsleep".
    for (const char* prefix : {"0", "s", "m", "l"}) {
        for (const std::string& base : movementBases()) {
            armature.movements.push_back({prefix + base, 4, true, 0, {}, {}});
        }
    }
    mAssets.writeAsset("stage/person/livingRoom/catcatcat/catcatcat.ExportJson", armature.json());

    StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());

    auto* director = engine::Director::getInstance();
    director->setFrameSize(1080, 1920);
    // Frame and design have the same size, so one design unit is one pixel and touch points need
    // no scaling.
    director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
    director->setAnimationInterval(1.0 / 60.0);
    mScene = engine::Scene::create();
    director->runWithScene(mScene);
    step();
}

CatTestScene::~CatTestScene() {
    // Drained before the reset, so that nodes awaiting release go while the core is still up.
    engine::ReleasePool::getInstance().drain();
    StageCore::reset();
}

void CatTestScene::step(float seconds) {
    engine::Director::getInstance()->step(seconds);
}

void CatTestScene::advance(int seconds) {
    for (int quarter = 0; quarter < seconds * 4; ++quarter) {
        // The clock moves before the frame, so callbacks in that frame see the new time. Four
        // steps of 250 ms and 0.25 s make one second on both sides, and 0.25 has no rounding error
        // as a float.
        mClock.advance(250);
        step(0.25f);
    }
}

void CatTestScene::tapCentreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    // The centre is taken in the node's own space and then converted, so the node's position,
    // anchor and scale are accounted for.
    const engine::Vec2 point = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    auto* touches = engine::Director::getInstance()->getEventDispatcher();
    touches->touchBegan(1, point);
    touches->touchEnded(1, point);
}

std::vector<rapidjson::Document> CatTestScene::sentContents(const std::string& module) const {
    std::vector<rapidjson::Document> contents;
    for (const std::string& text : mSpy.texts()) {
        rapidjson::Document envelope;
        JsonReader::parse(envelope, text);
        if (!envelope.IsObject() || JsonReader::stringOr(envelope, StageMessageHandler::MODULE) != module) {
            continue;
        }
        const rapidjson::Value* content = JsonReader::find(envelope, StageMessageHandler::CONTENT);
        // A RESULT member marks an answer to the host, which is not a request.
        if (content == nullptr || JsonReader::has(*content, StageMessageHandler::RESULT)) {
            continue;
        }
        rapidjson::Document copy;
        // A deep copy with its own allocator, because the content belongs to the envelope, which
        // is destroyed at the end of this turn of the loop.
        copy.CopyFrom(*content, copy.GetAllocator());
        contents.push_back(std::move(copy));
    }
    return contents;
}

// The content is pasted in unquoted, so it has to be valid JSON text itself.
std::string hostRequest(const std::string& module, const std::string& content) {
    return R"({"SEQ_ID":"7","MODULE":")" + module + R"(","LEVEL":"scene","CONTENT":)" + content + "}";
}

} // namespace actorstest
