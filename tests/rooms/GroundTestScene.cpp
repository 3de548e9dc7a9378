/*
 * Sets up the managers, pictures, clock and random numbers that tests of the room grounds start
 * from, and offers helpers to drive them. A test typically sets who is where with report(), queues
 * random numbers with script(), opens a room and advances time with step() or stepFor(). Much of
 * this state is static or held in singletons, so it is reset on the way in and again on the way
 * out.
 */
#include "GroundTestScene.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "actors/RoleManager.h"
#include "rooms/BalconyGround.h"
#include "rooms/BedRoomGround.h"
#include "rooms/GuideManager.h"
#include "rooms/LivingRoomGround.h"
#include "rooms/RoomGround.h"
#include "support/FrameDriver.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/UserDefault.h>

#include <cstdlib>

namespace roomstest {

namespace {

// Opaque (alpha 255) in the upper half, clear in the lower half.
engine::Color4B halfOpaque(int /*x*/, int y, int height) {
    // Picture rows count from the top: with a height of 260, rows 0 to 129 are opaque.
    return y < height / 2 ? engine::Color4B(180, 120, 60, 255) : engine::Color4B(0, 0, 0, 0);
}

} // namespace

GroundTestScene::GroundTestScene() {
    engine::UserDefault::destroyInstance();
    engine::FileUtils::getInstance()->setWritablePath(mWritable.path());
    // The test's own pictures first, then the pack.
    engine::FileUtils::getInstance()->setSearchPaths({mRoot.path(), STAGE_DEMO_ASSET_DIR});
    // The avatars and the pet load their armatures when made: made again, they find the pack's.
    CatManager::destroyInstance();
    PersonManager::destroyInstance();
    mPersons = PersonManager::getInstance();
    mPets = CatManager::getInstance();
    mClock.setLocal(2024, 3, 5, 10, 0, 0);
    engine::Random::seed(11);
    // Scripted numbers are used up first, in order, and only these are counted in mDraws. With an
    // empty script the draws come from lrand48(). The lambda captures this, so the destructor
    // removes it.
    engine::Random::setSource([this]() -> long {
        if (mScript.empty()) {
            return lrand48();
        }
        ++mDraws;
        const long next = mScript.front();
        mScript.pop_front();
        return next;
    });
    const auto furniture = [this](const std::string& path, int width, int height) {
        return mAssets.picture(path, width, height,
                               [height](int x, int y) { return halfOpaque(x, y, height); });
    };
    mLeftChairPicture = furniture("stage/person/figure/keting/0/chair/leftchair.png", 200, 260);
    mRightChairPicture = furniture("stage/person/figure/keting/0/chair/rightchair.png", 200, 260);
    mBedPicture = furniture("stage/person/figure/woshi/0/bed/bed.png", 500, 380);
    // A static that outlives the test, so it is set here and again in the destructor.
    LivingRoomGround::sIsBoyOnLeftChair = true;
    GuideManager::getInstance();
    mPets->mCatAdoption.mState = CatAdoption::KEEPING;
    mMe = mPersons->mMe;
    mSpouse = mPersons->mSpouse;
    mCat = mPets->getCat();
    // Done last, so that nothing recorded during the setup is left for the tests.
    mSpy.clear();
}

GroundTestScene::~GroundTestScene() {
    mScene->removeAllChildren();
    GuideManager::destroyInstance();
    engine::Random::setSource(nullptr);
    engine::UserDefault::destroyInstance();
    LivingRoomGround::sIsBoyOnLeftChair = true;
}

RoomGround* GroundTestScene::openRoom(const std::string& room) {
    if (room == LivingRoomGround::TRAITS.scene) {
        return open<LivingRoomGround>();
    }
    if (room == BedRoomGround::TRAITS.scene) {
        return open<BedRoomGround>();
    }
    // Any other name opens the balcony, a misspelt one too.
    return open<BalconyGround>();
}

// A null spouseScene or catScene means the same room as mine. The values are only written to the
// managers; notifyRoles() is a separate call.
void GroundTestScene::report(const std::string& room, PersonStatus::Status me, PersonStatus::Status spouse,
                             CatStatus::Status cat, const char* spouseScene, const char* catScene) {
    mPersons->mMeScene = room;
    mPersons->mMeStatus = PersonStatus(me, PersonStatus::PersonDefaultTagLoc, 0);
    mPersons->mSpouseStatus = PersonStatus(spouse, PersonStatus::PersonDefaultTagLoc, 0);
    mPersons->mSpouseScene = spouseScene != nullptr ? spouseScene : room;
    mPets->mStatus = CatStatus(cat, CatStatus::CatDefaultTagLoc, 0);
    mPets->mScene = catScene != nullptr ? catScene : room;
}

void GroundTestScene::notifyRoles() {
    RoleManager::getInstance()->notify();
}

void GroundTestScene::script(std::initializer_list<long> numbers) {
    // Appends, so numbers from an earlier call are drawn first.
    mScript.insert(mScript.end(), numbers.begin(), numbers.end());
}

// Cell (0, 0) lies at (540, 810.6). A step in x leads down and left, to (432, 748.2), and a step
// in y down and right, to (648, 748.2).
engine::Vec2 GroundTestScene::cellPoint(int x, int y) {
    return {540.0f + static_cast<float>(y - x) * 108.0f, 810.5998f - static_cast<float>(x + y) * 62.35383f};
}

// Also searches the ring of cells just outside the grid. Neighbouring cells are about 125 units
// apart, so at most one lies within the tolerance of 1. The node's position counts relative to its
// parent.
GridMap::Grid GroundTestScene::cellOf(const engine::Node* node) {
    const engine::Vec2 at = node->getPosition();
    for (int x = -1; x <= RoomGround::GRID_SIZE; ++x) {
        for (int y = -1; y <= RoomGround::GRID_SIZE; ++y) {
            if ((cellPoint(x, y) - at).length() < 1.0f) {
                return {x, y};
            }
        }
    }
    // Lies outside the searched range, so it cannot be mistaken for a cell.
    return {-100, -100};
}

// Passes the whole time to the director as one single step, while stepFor() leaves it to
// FrameDriver.
void GroundTestScene::step(float seconds) {
    engine::Director::getInstance()->step(seconds);
}

void GroundTestScene::stepFor(double seconds) {
    stagetest::FrameDriver::seconds(seconds);
}

// Node coordinates count from the bottom, so 0.75 of the height falls into the opaque upper half
// of the furniture: 195 of 260 for a chair.
engine::Vec2 GroundTestScene::opaquePointOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height * 0.75f));
}

engine::Vec2 GroundTestScene::clearPointOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height * 0.25f));
}

// The module name and a space come before the JSON; the status is inserted without escaping.
std::string GroundTestScene::myStatusRequest(const std::string& status) {
    return R"(person {"OPERATION":"setPersonStatus","WHO":"me","STATUS":")" + status +
           R"(","TAG_LOC":"","ACTION_POINT_INDEX":"0"})";
}

std::string GroundTestScene::transition(const std::string& module, const std::string& view) {
    return module + R"( {"OPERATION":"transition","TO_VIEW":")" + view + "\"}";
}

} // namespace roomstest
