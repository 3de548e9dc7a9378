/*
 * Sets up and clears away the world the live map tests run in, and offers the helpers that fill
 * it. A test writes item files, stores a layout and statuses in the managers, and then calls
 * createHouse() or createRoof(), which puts the map on the scene and runs one frame. Later changes
 * to those fields reach a standing map through a notification such as notifyRoles(). The clock and
 * the random source are shared by the process, so TearDown gives them back.
 */
#include "LiveMapTestScene.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "actors/RoleManager.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "house/MapExclamation.h"
#include "rooms/BalconyPropManager.h"
#include "rooms/GuideManager.h"
#include "support/FrameDriver.h"

#include <engine/Create.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>
#include <engine/UserDefault.h>

#include <sstream>

namespace housetest {

// The text form of the date that SetUp puts on the manual clock; the two must change together.
const std::string LiveMapTestScene::TODAY_TEXT = "2024-05-17";

TestHouseMainMap* TestHouseMainMap::create() {
    return engine::create<TestHouseMainMap>();
}

TestRoofMainMap* TestRoofMainMap::create() {
    return engine::create<TestRoofMainMap>();
}

void LiveMapTestScene::SetUp() {
    HouseTestScene::SetUp();
    mClock.setLocal(2024, 5, 17, 10, 0, 0);
    engine::Clock::set(&mClock);
    // The writable path is set before the settings store is destroyed, so that the next store to
    // be created opens its file in this test's own directory.
    engine::FileUtils::getInstance()->setWritablePath(mWritable.path());
    engine::UserDefault::destroyInstance();
    StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());

    const std::string theme = "stage/default/house/defaultTheme/Tessaroc/carpet/";
    writeCarpet(theme + "carpet16x16.tmx", CARPET_CELLS, CARPET_CELLS, TILE, TILE / 2);
    writeCarpet(theme + "carpet8x8.tmx", CARPET_CELLS / 2, CARPET_CELLS / 2, TILE, TILE / 2);
    mAssets.picture(std::string("stage/") + MapExclamation::PICTURE, 20, 40, engine::Color4B(255, 0, 0, 255));
    mAssets.picture(BalconyPropManager::PET_SHIT_PICTURE, 60, 40, engine::Color4B(120, 80, 20, 255));
    mAssets.picture(BalconyPropManager::FALLEN_LEAVES_PICTURE, 60, 40, engine::Color4B(200, 120, 20, 255));

    mPersons = PersonManager::getInstance();
    mPets = CatManager::getInstance();
    GuideManager::getInstance();
    mPersons->mSpouseScene = HouseMainMap::SCENE;
    mPets->mScene = HouseMainMap::SCENE;
    mPets->mCatAdoption.mState = CatAdoption::KEEPING;
    // One frame lets the start-up work run; the spy is cleared after it, so that nothing sent
    // during the setup counts in requests().
    stagetest::FrameDriver::step();
    mSpy.clear();
}

// The scene is emptied and the pool drained before StageCore is reset, so the nodes go while what
// they were built on is still there. The clock must be unset because it points at mClock, a member
// that dies with the fixture.
void LiveMapTestScene::TearDown() {
    mScene->removeAllChildren();
    engine::ReleasePool::getInstance().drain();
    StageCore::reset();
    engine::Random::setSource({});
    engine::Clock::set(nullptr);
    HouseTestScene::TearDown();
}

namespace {

// Gives a bare member for itemConfig() to take in, with the numbers as texts: the point (20, 15)
// becomes "ACTION_POINTS": [{"X": "20", "Y": "15"}]. No points give an empty array, and the comma
// is written before each entry but the first.
std::string actionPointsJson(const std::vector<engine::Vec2>& points) {
    std::ostringstream json;
    json << R"("ACTION_POINTS": [)";
    for (size_t i = 0; i < points.size(); ++i) {
        json << (i == 0 ? "" : ", ") << R"({"X": ")" << points[i].x << R"(", "Y": ")" << points[i].y
             << R"("})";
    }
    json << "]";
    return json.str();
}

} // namespace

void LiveMapTestScene::writeFurniture(const std::string& type, int xLength, int yLength,
                                      const std::vector<engine::Vec2>& actionPoints, int width,
                                      int height) const {
    writeItem("t", type,
              itemConfig(type, HouseItem::LAND_FLOOR, xLength, yLength, actionPointsJson(actionPoints)),
              width, height);
}

void LiveMapTestScene::writeThemeItem(const std::string& type, int xLength, int yLength,
                                      const std::string& extra) const {
    writeDefaultItem(HouseItem::DEFAULT_THEME_ID, type,
                     itemConfig(type, HouseItem::LAND_FLOOR, xLength, yLength, extra));
}

// The order of type and id differs from that of record(), and both are strings, so a swap would
// compile unnoticed.
HouseItem::PosKey LiveMapTestScene::item(const std::string& tag, const std::string& type, float x, float y,
                                         bool flipped, const std::string& id) {
    return record(tag, id, type, x, y, -1.0f, flipped);
}

void LiveMapTestScene::setHouseLayout(const std::vector<HouseItem::PosKey>& records) {
    mPersons->mHouseObjectSubject.mPosKeys = records;
}

void LiveMapTestScene::setRoofLayout(const std::vector<HouseItem::PosKey>& records) {
    mPersons->mRoofObjectSubject.mPosKeys = records;
}

void LiveMapTestScene::setMyStatus(PersonStatus::Status status, const std::string& tag, int index) {
    mPersons->mMeStatus = PersonStatus(status, tag, index);
}

void LiveMapTestScene::setSpouseStatus(PersonStatus::Status status, const std::string& tag, int index) {
    mPersons->mSpouseStatus = PersonStatus(status, tag, index);
}

void LiveMapTestScene::setCatStatus(CatStatus::Status status, const std::string& tag) {
    mPets->mStatus = CatStatus(status, tag, 0);
}

void LiveMapTestScene::notifyRoles() {
    RoleManager::getInstance()->notify();
}

void LiveMapTestScene::setRandom(long value) {
    engine::Random::setSource([value] { return value; });
}

TestHouseMainMap* LiveMapTestScene::createHouse() {
    TestHouseMainMap* map = TestHouseMainMap::create();
    if (map != nullptr) {
        mScene->addChild(map);
    }
    stagetest::FrameDriver::step();
    return map;
}

// The partner and the pet are moved to the roof before the map is created, as SetUp left them in
// the house.
TestRoofMainMap* LiveMapTestScene::createRoof() {
    mPersons->mSpouseScene = RoofMainMap::SCENE;
    mPets->mScene = RoofMainMap::SCENE;
    TestRoofMainMap* map = TestRoofMainMap::create();
    if (map != nullptr) {
        mScene->addChild(map);
    }
    stagetest::FrameDriver::step();
    return map;
}

// The conversion goes through the picture's own transform, so scale, flip and parents are included
// and the point can be handed to handleClick().
engine::Vec2 LiveMapTestScene::screenPointOf(const HouseObject* object) {
    const engine::Node* picture = object->getMainSprite();
    const engine::Size size = picture->getContentSize();
    return picture->convertToWorldSpace(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
}

} // namespace housetest
