/*
 * Prepares the world in which the map tests run and builds their maps. SetUp() installs a test
 * clock, a writable folder, the message handler and a spy, then writes the texts, pictures,
 * carpets and item files a map loads. A test describes its layout with item() and passes it to
 * createHouse() or createRoof(), which put the records into the person manager, create the map
 * from them and add it to the scene. TearDown() removes the nodes first and then the singletons,
 * so each test starts afresh.
 */
#include "DressMapTestScene.h"

#include "actors/CatManager.h"
#include "actors/PersonManager.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "common/MUI.h"
#include "support/TouchDriver.h"
#include "ui/Statistic.h"

#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>
#include <engine/armature/ArmatureDataManager.h>

#include <map>
#include <sstream>

namespace housetest {

const std::string DressMapTestScene::ITEM_ID = "d1";
const std::string DressMapTestScene::LEAST_ONE_TEXT = "Keep one: ";
const std::string DressMapTestScene::IN_USE_TEXT = "In use";
const std::string DressMapTestScene::BED_NAME = "Bed";

namespace {

// The lengths are written as quoted strings. The extra text is ready-made JSON members without a
// leading comma; the comma is added here, and only if something follows it, or the text would not
// parse.
std::string configText(const std::string& type, const std::string& landType, int xLength, int yLength,
                       int zLength, const std::string& extra) {
    std::ostringstream json;
    json << R"({"TYPE": ")" << type << R"(", "LAND_TYPE": ")" << landType
         << R"(", "BASE_POINT": {"X": "20", "Y": "5"}, "X_SHADOW_LEN": ")" << xLength
         << R"(", "Y_SHADOW_LEN": ")" << yLength << R"(", "Z_SHADOW_LEN": ")" << zLength << '"'
         << (extra.empty() ? "" : ", ") << extra << "}";
    return json.str();
}

struct Item {
    std::string id;
    std::string type;
    std::string config;
};

const std::map<std::string, Item>& items() {
    // Built once, at the first call. The keys are the short names that tests pass to item() and
    // need not match the id or the type: vase has the id vase1 and the type plant.
    static const std::map<std::string, Item> table = [] {
        const auto floor = [](const std::string& type, int x, int y, const std::string& extra = "") {
            return configText(type, HouseItem::LAND_FLOOR, x, y, 1, extra);
        };
        // Columns go into the y length and rows into the z length, with an x length of 1. The
        // painting, 2 columns by 3 rows, becomes 1, 2, 3.
        const auto wall = [](const std::string& type, int columns, int rows) {
            return configText(type, HouseItem::LAND_WALL, 1, columns, rows, "");
        };
        // Goes to the two vases, the items that may stand on a raised surface. The desk's place
        // height of 2 is the level the tests use for its top.
        const std::string away = R"("CAN_SET_AWAY_FLOOR": "yes")";
        return std::map<std::string, Item>{
            {"chair", {"chair1", "chair", floor("chair", 1, 1)}},
            {"bed", {"bed1", "bed", floor("bed", 2, 3)}},
            {"desk", {"desk1", "desk", floor("desk", 3, 3, R"("CAN_PLACE": "yes", "PLACE_HEIGHT": "2")")}},
            {"vase", {"vase1", "plant", floor("plant", 1, 1, away)}},
            {"vase2", {"vase2", "food", floor("food", 2, 2, away)}},
            {"blanket", {"blanket1", "blanket", floor("blanket", 2, 2)}},
            {"painting", {"painting1", "wallThings", wall("wallThings", 2, 3)}},
            {"clock", {"clock1", "wallThings", wall("wallThings", 1, 1)}},
            {"map", {"map1", "map", floor("map", 1, 1)}},
            {"game", {"game1", "game", floor("game", 1, 1)}},
            {"wallDeco", {"deco1", "decoration", wall("decoration", 1, 1)}},
        };
    }();
    return table;
}

} // namespace

void DressMapTestScene::SetUp() {
    HouseTestScene::SetUp();
    // The clock is a member of this fixture, so TearDown() has to take the pointer back before the
    // fixture is destroyed.
    engine::Clock::set(&mClock);
    engine::FileUtils::getInstance()->setWritablePath(mWritableDir.path());
    StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());
    mSpy = std::make_unique<stagetest::HostSpy>();
    mPersons = PersonManager::getInstance();
    mPets = CatManager::getInstance();

    engine::ValueMap texts;
    // Written from the same constants that the tests compare the tips with.
    texts[tivoro::MUI::HOUSEDRESS_LEFT_LEAST_ONE] = engine::Value(LEAST_ONE_TEXT);
    texts[tivoro::MUI::HOUSEDRESS_OBJECT_IN_USED] = engine::Value(IN_USE_TEXT);
    mAssets.plist("stage/config/MUI.plist", texts);
    engine::ValueMap names;
    // The bed alone gets a local name, so a tip about another type has to do without one.
    names["bed"] = engine::Value(BED_NAME);
    mAssets.plist(std::string("stage/") + HouseItem::CHINESE_TYPE_FILE, names);
    const engine::Color4B white(255, 255, 255, 255);
    mAssets.picture(std::string("stage/") + DressMap::BIG_CIRCLE_PICTURE, 100, 100, white);
    for (const char* const* button : {&DressMap::CANCEL_BUTTON_PICTURE, &DressMap::SURE_BUTTON_PICTURE,
                                      &DressMap::SURE_BUTTON_DISABLE_PICTURE, &DressMap::MOVE_BUTTON_PICTURE,
                                      &DressMap::FLIP_BUTTON_PICTURE}) {
        mAssets.picture(std::string("stage/") + *button, 80, 80, engine::Color4B(0, 120, 255, 255));
    }
    // House and roof load separate carpet files; the roof's is 8 cells a side.
    writeCarpet(std::string("stage/") + DressMap::DEFAULT_CARPET_FOLDER + HouseDressMap::CARPET_FILE,
                CARPET_CELLS, CARPET_CELLS);
    writeCarpet(std::string("stage/") + DressMap::DEFAULT_CARPET_FOLDER + RoofDressMap::CARPET_FILE, 8, 8);
    mAssets.picture("stage/default/house/defaultTheme/Tessaroc/game/game.png", 40, 30,
                    engine::Color4B(9, 9, 9, 255));
    // The files have to exist before a map is built, as an item without files is not added.
    for (const auto& [name, entry] : items()) {
        writeItem(entry.id, entry.type, entry.config);
    }
}

void DressMapTestScene::TearDown() {
    // Nodes go before managers: removed nodes may still wait in the release pool, so it is drained
    // while the singletons they may use are alive.
    mScene->removeAllChildren();
    engine::ReleasePool::getInstance().drain();
    // The next test then gets new singletons, without the statuses and layouts set in this one.
    CatManager::destroyInstance();
    PersonManager::destroyInstance();
    Statistic::destroyInstance();
    mSpy.reset();
    engine::armature::ArmatureDataManager::destroyInstance();
    StageMessageHandler::destroyInstance();
    StageMessageManager::destroyInstance();
    engine::Clock::set(nullptr);
    HouseTestScene::TearDown();
}

// Gives derived tests the config text for items of their own, in the same form as the table's.
std::string DressMapTestScene::config(const std::string& type, const std::string& landType, int xLength,
                                      int yLength, int zLength, const std::string& extra) {
    return configText(type, landType, xLength, yLength, zLength, extra);
}

HouseItem::PosKey DressMapTestScene::item(const std::string& tag, const std::string& name, float x, float y,
                                          float z, bool flippingX) {
    const auto found = items().find(name);
    // An unknown name becomes the type, under the id d1, and no files are written for it here.
    const Item entry = found == items().end() ? Item{ITEM_ID, name, ""} : found->second;
    HouseItem::PosKey key = record(tag, entry.id, entry.type, x, y, z, flippingX);
    // Items built here share one date, so records of a layout do not differ by it.
    key.date = "00000000000000000";
    return key;
}

void DressMapTestScene::tapCentreOf(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    const engine::Size size = node->getContentSize();
    // Half the content size is the middle in the node's own space. The conversion brings in the
    // node's and its parents' places and scales, so a mirrored button is hit too.
    const engine::Vec2 point = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    stagetest::TouchDriver::tap(point.x, point.y);
}

HouseItem::PosKey DressMapTestScene::carpetRecord() {
    return record("carpet", HouseItem::DEFAULT_THEME_ID, HouseItem::CARPET_TYPE, 0, 0, 0);
}

// The records are set before the map is created from them. The carpet's record does not count as
// an object: five items in a layout give five house objects. The scene holds the map, so the
// returned pointer is good only until the scene's children are removed.
OpenHouseMap* DressMapTestScene::createHouse(const std::vector<HouseItem::PosKey>& layout) {
    // The layout's own carpet records come later and win.
    std::vector<HouseItem::PosKey> records{carpetRecord()};
    records.insert(records.end(), layout.begin(), layout.end());
    mPersons->mHouseObjectSubject.mPosKeys = records;
    OpenHouseMap* map = OpenHouseMap::create();
    mScene->addChild(map);
    return map;
}

// Works as createHouse() does, but through the roof's own list, so a house layout set earlier does
// not show up here.
OpenRoofMap* DressMapTestScene::createRoof(const std::vector<HouseItem::PosKey>& layout) {
    std::vector<HouseItem::PosKey> records{carpetRecord()};
    records.insert(records.end(), layout.begin(), layout.end());
    mPersons->mRoofObjectSubject.mPosKeys = records;
    OpenRoofMap* map = OpenRoofMap::create();
    mScene->addChild(map);
    return map;
}

} // namespace housetest
