#include "PersonTestScene.h"

#include "support/ArmatureFixtureBuilder.h"
#include "support/Fixtures.h"

#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/FileUtils.h>

#include <fstream>
#include <iterator>

namespace actorstest {

namespace {

stagetest::ArmatureFixture avatarArmature(const std::string& name) {
    stagetest::ArmatureFixture fixture;
    fixture.name = name;
    fixture.frames = {{"body", 4, 4, engine::Color4B{10, 20, 30, 255}}};
    fixture.bones = {{"body", "", 0, 0, 0, 1, 1, 0, 0, {"body"}},
                     {"hair1", "body", 0, 10, 0, 1, 1, 1, 0, {"body"}},
                     {"normaleyes", "body", 0, 8, 0, 1, 1, 2, 0, {"body"}}};
    for (const std::string& movement : PersonTestScene::movementNames()) {
        fixture.movements.push_back({movement, PersonTestScene::MOVEMENT_FRAMES, false, 0, {}, {}});
    }
    return fixture;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

const std::vector<std::string>& PersonTestScene::movementNames() {
    static const std::vector<std::string> names = {
        "walk",  "stand",       "stand2",    "sorry",   "boysorry", "boykiss", "girlkiss", "dog",     "cat",
        "sleep", "shakeLegSit", "pickupCat", "bigaunt", "boyHug",   "girlHug", "glad",     "wordless"};
    return names;
}

void PersonTestScene::SetUp() {
    for (const char* name : {"boyaction", "girlaction"}) {
        const std::string folder = std::string("stage/person/livingRoom/") + name + "/";
        mAssets.writeAsset(folder + "keep", "");
        const std::string absolute = engine::FileUtils::getInstance()->fullPathForFilename(folder + "keep");
        ASSERT_FALSE(absolute.empty());
        ASSERT_TRUE(avatarArmature(name).write(absolute.substr(0, absolute.size() - 4), name));
    }
    mAssets.writeAsset("stage/default/transparent.png",
                       readFile(stagetest::fixturePath("ui/stage/default/transparent.png")));
    auto* director = engine::Director::getInstance();
    director->setFrameSize(1080, 1920);
    director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
    director->setAnimationInterval(1.0 / 60.0);
    mScene = engine::Scene::create();
    director->runWithScene(mScene);
    step();
}

void PersonTestScene::TearDown() {
    engine::Director::destroyInstance();
}

void PersonTestScene::step(float seconds) {
    engine::Director::getInstance()->step(seconds);
}

void PersonTestScene::tap(float x, float y) {
    auto* touches = engine::Director::getInstance()->getEventDispatcher();
    touches->touchBegan(1, engine::Vec2{x, y});
    touches->touchEnded(1, engine::Vec2{x, y});
}

} // namespace actorstest
