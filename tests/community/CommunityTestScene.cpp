/*
 * Puts the town module on the running scene and drives it with JSON requests and taps on cells.
 * Both go to the module that loadTown leaves in mTown, so loadTown has to come first.
 */
#include "CommunityTestScene.h"

#include "community/Community.h"
#include "community/CommunityMap.h"
#include "support/FrameDriver.h"

#include <engine/FileUtils.h>
#include <engine/Scene.h>
#include <engine/TMXTiledMap.h>

#include <rapidjson/document.h>

namespace communitytest {

CommunityTestScene::CommunityTestScene() {
    engine::FileUtils::getInstance()->addSearchPath(STAGE_DEMO_ASSET_DIR, true);
    mClock.setLocal(2026, 6, 1, 10);
    engine::Random::seed(17);
    CommunityMap::gForceSpouseUsingLastPosition = false;
}

CommunityTestScene::~CommunityTestScene() {
    // The source is static, so one set by a test would otherwise outlive this scene.
    engine::Random::setSource({});
}

Community* CommunityTestScene::loadTown() {
    mTown = Community::create();
    if (mTown != nullptr) {
        mScene->addChild(mTown);
    }
    stagetest::FrameDriver::step();
    mSpy.clear();
    return mTown;
}

std::string CommunityTestScene::request(const std::string& content) const {
    rapidjson::Document json;
    json.Parse(content.c_str());
    return mTown->handlePlatformMessage(static_cast<const rapidjson::Value&>(json));
}

void CommunityTestScene::tapCell(int x, int y) const {
    CommunityMap* map = mTown->getCommunityMap();
    const engine::Vec2 point = map->gridToPoint(GridMap::Grid(x, y));
    // The cell's point is in unscaled map units, so it is scaled before the map's position is
    // added.
    map->handleClick(map->getTileMap()->getPosition() + point * map->getMapScale());
}

} // namespace communitytest
