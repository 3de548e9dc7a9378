/*
 * Gives house tests a fresh engine, a running 1080 x 1920 scene and real asset files to load.
 * SetUp resets the shared singletons and points them at two temporary folders, then writes the
 * background picture and the sample carpet whose path createMapWithCarpet later hands to a map.
 * The writers put item, armature and map files under those folders, so a test has to write its
 * assets before the code that reads them runs. TearDown drops the singletons again, so nothing
 * passes through them from one test to the next.
 */
#include "HouseTestScene.h"

#include "actors/FigureResourceManager.h"
#include "support/ArmatureFixtureBuilder.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>

#include <sstream>

namespace housetest {

TestHouseMap* TestHouseMap::create() {
    return engine::create<TestHouseMap>();
}

// EXPECT_GE records the failure but lets the test go on, so a missing tag still returns nullptr
// here instead of turning -1 into a huge index; callers that go on must allow for null.
HouseObject* TestHouseMap::objectTagged(const std::string& tag) const {
    const int32_t index = getIndexOfObjectTag(tag);
    EXPECT_GE(index, 0) << "no item tagged " << tag;
    return index < 0 ? nullptr : object(static_cast<size_t>(index));
}

void HouseTestScene::SetUp() {
    // Both singletons are dropped before their paths are set, so the paths land on new instances
    // that hold nothing from an earlier test.
    engine::FileUtils::destroyInstance();
    FigureResourceManager::destroyInstance();
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(mAssetDir.path());
    FigureResourceManager::getInstance()->setFigureResourceDir(mDownloadDir.path());
    auto* director = engine::Director::getInstance();
    // Frame and design size are equal, so EXACT_FIT scales by 1 on both axes and a scene point
    // matches a frame pixel.
    director->setFrameSize(1080, 1920);
    director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
    director->setAnimationInterval(1.0 / 60.0);
    mScene = engine::Scene::create();
    director->runWithScene(mScene);
    // 108 x 192 is a tenth of the design size on each axis, which keeps the screen's proportions
    // with a small file.
    mAssets.picture(std::string("stage/") + HouseMap::BACKGROUND_PICTURE, 108, 192,
                    engine::Color4B(200, 220, 255, 255));
    mCarpet = writeCarpet("stage/test/carpet.tmx", CARPET_CELLS, CARPET_CELLS);
}

void HouseTestScene::TearDown() {
    // The director was set up last and goes first, while the file and figure singletons still
    // exist. mScene must not be used after this.
    engine::Director::destroyInstance();
    engine::FileUtils::destroyInstance();
    FigureResourceManager::destroyInstance();
}

// The map names its picture without a folder, so the picture has to lie beside the map file. For
// "stage/test/carpet.tmx" the last slash is at 10 and the folder becomes "stage/test/"; a name
// without a slash gives the root itself. Maps in one folder share the picture's name, so maps with
// different tile sizes need different folders.
std::string HouseTestScene::writeCarpet(const std::string& relative, int columns, int rows, int tileWidth,
                                        int tileHeight) const {
    const std::string picture = "carpet_tile.png";
    const size_t slash = relative.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : relative.substr(0, slash + 1);
    mAssets.picture(folder + picture, tileWidth, tileHeight, engine::Color4B(180, 140, 100, 255));
    std::ostringstream xml;
    // The picture is exactly one tile in size, so the tileset holds a single tile, numbered 1 by
    // firstgid.
    xml << R"(<?xml version="1.0" encoding="UTF-8"?>)"
        << "\n"
        << R"(<map version="1.0" orientation="isometric" renderorder="right-down" width=")" << columns
        << R"(" height=")" << rows << R"(" tilewidth=")" << tileWidth << R"(" tileheight=")" << tileHeight
        << R"(">)"
        << "\n"
        << R"( <tileset firstgid="1" name="floor" tilewidth=")" << tileWidth << R"(" tileheight=")"
        << tileHeight << R"(">)"
        << "\n"
        << R"(  <image source=")" << picture << R"(" width=")" << tileWidth << R"(" height=")" << tileHeight
        << R"("/>)"
        << "\n"
        << " </tileset>\n"
        << R"( <layer name="floor" width=")" << columns << R"(" height=")" << rows << R"(">)"
        << "\n"
        << R"(  <data encoding="csv">)";
    // A cell value of 0 would mean no tile, so each cell gets 1. The comma goes before every value
    // but the first: 2 x 2 cells give 1,1,1,1.
    for (int i = 0; i < columns * rows; ++i) {
        xml << (i == 0 ? "" : ",") << 1;
    }
    xml << "</data>\n </layer>\n</map>\n";
    return mAssets.text(relative, xml.str());
}

void HouseTestScene::writeItem(const std::string& id, const std::string& type, const std::string& config,
                               int width, int height) const {
    const std::string folder = "house/" + id + "/" + type + "/";
    mDownloads.text(folder + "config.json", config);
    // A zero or negative width or height leaves an item that has a config but no picture.
    if (width > 0 && height > 0) {
        mDownloads.picture(folder + type + ".png", width, height, engine::Color4B(90, 60, 30, 255));
    }
}

// Goes to the asset root instead of the download folder, and in another colour than writeItem
// uses, so the same id and type can exist in both places and still be told apart.
void HouseTestScene::writeDefaultItem(const std::string& id, const std::string& type,
                                      const std::string& config, int width, int height) const {
    const std::string folder = "stage/default/house/defaultTheme/" + id + "/" + type + "/";
    mAssets.text(folder + "config.json", config);
    if (width > 0 && height > 0) {
        mAssets.picture(folder + type + ".png", width, height, engine::Color4B(30, 60, 90, 255));
    }
}

void HouseTestScene::writeArmature(const stagetest::FixtureBuilder& root, const std::string& folder,
                                   const std::string& prefix, const std::string& name,
                                   const std::vector<std::string>& movements, int width, int height) const {
    stagetest::ArmatureFixture fixture;
    fixture.name = name;
    // The bone refers to its frame by file name, so both lines must build the same prefix +
    // "_block.png".
    fixture.frames = {{prefix + "_block.png", width, height, engine::Color4B(0, 160, 0, 255)}};
    fixture.bones = {{"block", "", 0, 0, 0, 1, 1, 0, 0, {prefix + "_block.png"}}};
    for (const std::string& movement : movements) {
        fixture.movements.push_back({movement, 4, true, 0, {}, {}});
    }
    // ASSERT_TRUE returns from this helper alone: the test is marked failed, but its body runs on.
    ASSERT_TRUE(fixture.write(root.path(folder), prefix));
}

// The extra text is pasted in as bare JSON members, without braces or a leading comma, and nothing
// is escaped. The separating comma is added only when there is extra text, since a comma before
// the closing brace would be invalid JSON.
std::string HouseTestScene::itemConfig(const std::string& type, const std::string& landType, int xLength,
                                       int yLength, const std::string& extra) {
    std::ostringstream json;
    json << R"({"TYPE": ")" << type << R"(", "LAND_TYPE": ")" << landType
         << R"(", "BASE_POINT": {"X": "20", "Y": "5"}, "X_SHADOW_LEN": ")" << xLength
         << R"(", "Y_SHADOW_LEN": ")" << yLength << R"(", "Z_SHADOW_LEN": "2")" << (extra.empty() ? "" : ", ")
         << extra << "}";
    return json.str();
}

TestHouseMap* HouseTestScene::createMapWithCarpet() {
    // The map joins the running scene before it gets its carpet, and the scene then holds it; the
    // returned pointer is for use while the map stays there.
    TestHouseMap* map = TestHouseMap::create();
    mScene->addChild(map);
    map->setCarpet(mCarpet);
    return map;
}

HouseItem::PosKey HouseTestScene::record(const std::string& tag, const std::string& id,
                                         const std::string& type, float x, float y, float z, bool flippingX) {
    HouseItem::PosKey key;
    key.tag = tag;
    key.id = id;
    key.type = type;
    key.x = x;
    key.y = y;
    key.z = z;
    key.flippingX = flippingX;
    return key;
}

} // namespace housetest
