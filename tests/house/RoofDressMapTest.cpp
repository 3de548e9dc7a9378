/*
 * Checks the roof's decorating map: how it is built from a saved layout, which handrail it draws,
 * how objects are dragged, added and dropped, and what it returns for saving. The fixture writes
 * asset files first, then a test builds a map with createRoof and inspects its members, child
 * nodes and floor table. Objects are found by tag, and the floor table holds those same tags.
 * Handrail pieces already exist when createRoof returns, so their files have to be written before
 * it is called.
 */
#include "DressMapTestScene.h"

#include <engine/Log.h>
#include <engine/ui/Button.h>

#include <cmath>
#include <string>
#include <vector>

namespace housetest {
namespace {

using engine::Vec2;

// Handrail "h1" whose config names only its first two pieces, and the default theme's full handrail.
class RoofDressMapTest : public DressMapTestScene {
protected:
    void SetUp() override {
        DressMapTestScene::SetUp();
        mAssets.text("house/h1/handrail/config.json", R"({"1": "a.png", "2": "b.png"})");
        mAssets.picture("house/h1/handrail/a.png", 60, 40, engine::Color4B(250, 0, 0, 255));
        mAssets.picture("house/h1/handrail/b.png", 60, 40, engine::Color4B(0, 250, 0, 255));
        // File names are appended directly to this path, so the folder constant has to end in a
        // slash.
        const std::string theme = std::string("stage/") + RoofDressMap::DEFAULT_HANDRAIL_FOLDER;
        mAssets.text(theme + "config.json",
                     R"({"1": "p.png", "2": "p.png", "3": "p.png", "4": "missing.png"})");
        mAssets.picture(theme + "p.png", 60, 40, engine::Color4B(0, 0, 250, 255));
        writeItem("w9", "wallpaper", config("wallpaper", HouseItem::LAND_FLOOR, 1, 1, 1));
    }

    // The tag is empty and the cell is 0, 0, 0: a handrail is identified by id and type and takes
    // no place on the floor.
    static HouseItem::PosKey handrail(const std::string& id) {
        return record("", id, HouseItem::HANDRAIL_TYPE, 0, 0, 0);
    }
};

TEST_F(RoofDressMapTest, TheRoofHasItsOwnCarpetWeatherAndStartView) {
    OpenRoofMap* map = createRoof({item("chair", "chair", 1, 1, -1)});
    EXPECT_EQ(map->mMapSize.width, 8.0f);
    EXPECT_FLOAT_EQ(map->mMaxMapScale, 1.6666666f);
    EXPECT_FLOAT_EQ(map->mMapScale, 1.6666666f);
    engine::Node* weather = map->mMapLayer->getChildByName(RoofDressMap::WEATHER_LAYER);
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->getLocalZOrder(), RoofDressMap::WEATHER_Z_ORDER);
    EXPECT_EQ(weather->getPosition(), Vec2(map->mFloorOriginX + map->mMapSizeInPoints.width / 2,
                                           map->mFloorOriginY + map->mMapSizeInPoints.height));
    // The roof is 8 cells wide with indexes 0 to 7, so x = 7 is the last column that accepts the
    // chair and x = 8 is already outside.
    EXPECT_TRUE(map->canMoveObjectToFloorHeightPoint(map->tagged("chair"), Vec2(7, 7), 0, "chair", false));
    EXPECT_FALSE(map->canMoveObjectToFloorHeightPoint(map->tagged("chair"), Vec2(8, 7), 0, "chair", false));
    EXPECT_FALSE(map->mIsDressChanged);
}

// Piece i stands 4 * i + 2 half tiles from the left, so the pieces sit at 2, 6, 10 and 14. The
// back corner is at 8: up to there the height grows with x, and beyond it the height is 16 minus
// x, which puts the third piece at 10 across and 6 up.
TEST_F(RoofDressMapTest, TheHandrailFollowsTheBackEdgesAndFallsBackToTheDefaultTheme) {
    OpenRoofMap* map = createRoof({item("chair", "chair", 1, 1, -1), handrail("h1")});
    EXPECT_EQ(map->mHandrailKey, HouseItem::Key("h1", HouseItem::HANDRAIL_TYPE));
    engine::Node* layer = map->mMapLayer->getChildByName(RoofDressMap::HANDRAIL_LAYER);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), RoofDressMap::HANDRAIL_Z_ORDER);
    EXPECT_EQ(layer->getPosition(),
              Vec2(map->mFloorOriginX, map->mFloorOriginY + map->mMapSizeInPoints.height / 2));
    // Two pieces rising towards the back corner.
    ASSERT_EQ(layer->getChildren().size(), 2u);
    const float halfWidth = map->mTileSize.width / 2;
    const float halfHeight = map->mTileSize.height / 2;
    const float base = 2 * map->mTileSideLength - 38;
    EXPECT_EQ(layer->getChildren()[0]->getPosition(), Vec2(2 * halfWidth, base + 2 * halfHeight));
    EXPECT_EQ(layer->getChildren()[1]->getPosition(), Vec2(6 * halfWidth, base + 6 * halfHeight));
    // Applying the saved layout must not count as an edit; the flag is expected only after
    // setHandrail below.
    EXPECT_FALSE(map->mIsDressChanged);

    // No config exists for this id, which brings in the default theme. A config that merely names
    // fewer pieces, like that of h1, is used as it is and not topped up from the theme.
    map->setHandrail(HouseItem::Key("gone", HouseItem::HANDRAIL_TYPE));
    EXPECT_TRUE(map->mIsDressChanged);
    layer = map->mMapLayer->getChildByName(RoofDressMap::HANDRAIL_LAYER);
    // The default theme's fourth picture is missing: a gap.
    ASSERT_EQ(layer->getChildren().size(), 3u);
    EXPECT_EQ(layer->getChildren()[2]->getPosition(), Vec2(10 * halfWidth, base + 6 * halfHeight));
}

// Three records go in and four come out: the two objects at 0 and 1, the handrail at 2 and the
// carpet at 3. The layout names no carpet, so the default theme's is saved.
TEST_F(RoofDressMapTest, AllItemsInfoEndsWithTheHandrailThenTheCarpetAndAWallpaperIsAnObject) {
    OpenRoofMap* map = createRoof(
        {item("chair", "chair", 1, 1, -1), record("wall", "w9", "wallpaper", 3, 3, -1), handrail("h1")});
    EXPECT_NE(map->tagged("wall"), nullptr);
    EXPECT_EQ(map->floor(0, 3, 3), "wall");
    const std::vector<HouseItem::PosKey> saved = map->getAllItemsInfo();
    ASSERT_EQ(saved.size(), 4u);
    EXPECT_EQ(HouseItem::Key(saved[2].id, saved[2].type), HouseItem::Key("h1", HouseItem::HANDRAIL_TYPE));
    EXPECT_EQ(HouseItem::Key(saved[3].id, saved[3].type),
              HouseItem::Key(HouseItem::DEFAULT_THEME_ID, "carpet"));
    EXPECT_EQ(saved[2].scene, HouseItem::PosKey::HOUSE);
}

TEST_F(RoofDressMapTest, AWallItemIsAFloorObjectOnTheRoof) {
    OpenRoofMap* map = createRoof({item("deco", "wallDeco", 2, 3, -1), item("chair", "chair", 5, 5, -1)});
    HouseObject* deco = map->tagged("deco");
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(map->floor(0, 2, 3), "deco");
    // The chair holds cell (5, 5), so the wall item is refused there like any other floor object.
    EXPECT_FALSE(map->canMoveObjectToFloorHeightPoint(deco, Vec2(5, 5), 0, "deco", false));

    map->selectObjectAtPos(map->objectOnScreen(*deco));
    ASSERT_EQ(map->getSelectedObject(), deco);
    // Only the floor grid exists on the roof, and it is for floor items.
    EXPECT_EQ(map->mMapLayer->getChildByName(DressMap::FLOOR_GRID_LAYER), nullptr);
    EXPECT_EQ(map->mMapLayer->getChildByName(DressMap::WALL_GRID_LAYER), nullptr);
    EXPECT_NE(map->mMapLayer->getChildByName(DressMap::FILL_FLOOR_GRID_LAYER), nullptr);
    // The drag starts on the object's own sprite, and deselectObject ends it. Cell (6, 1) is free,
    // so the drop is kept and the floor table takes the tag at the new cell.
    map->beginMoveSelectObjectAtPos(map->toScreen(deco->getMainSprite()->getPosition()));
    map->moveSelectedObjectToPos(map->cellOnScreen(6, 1));
    map->deselectObject();
    EXPECT_EQ(deco->getGridPosition().x, 6.0f);
    EXPECT_EQ(deco->getGridPosition().y, 1.0f);
    EXPECT_EQ(deco->getGridPosition().z, -1.0f);
    EXPECT_EQ(map->floor(0, 6, 1), "deco");

    // Added, it starts on the left wall's place, off the floor, and leaves again unless dropped.
    tick();
    map->addHouseItemToLayer(HouseItem::Key("deco1", "decoration"));
    HouseObject* added = map->getSelectedObject();
    ASSERT_NE(added, nullptr);
    // Column -1 lies outside the floor's 0 to 7, so the new object has no valid place yet and its
    // confirm button starts disabled.
    EXPECT_EQ(added->getGridPosition().x, -1.0f);
    EXPECT_EQ(added->getGridPosition().y, 0.0f);
    auto* sure = added->getMainSprite()
                     ->getChildByName(HouseObject::CONTROL_LAYER)
                     ->getChildByName<engine::ui::Button*>(DressMap::CONTROL_LAYER_SURE_BUTTON);
    EXPECT_EQ(sure->getNormalFile(), std::string("stage/") + DressMap::SURE_BUTTON_DISABLE_PICTURE);
    EXPECT_FALSE(sure->isPressedActionEnabled());
    map->moveSelectedObjectToPos(map->cellOnScreen(4, 4));
    EXPECT_TRUE(sure->isPressedActionEnabled());
    // The button is judged anew on each move: (4, 4) is free and enables it, while the chair on
    // (5, 5) disables it again. Deselecting in that state discards the object.
    map->moveSelectedObjectToPos(map->cellOnScreen(5, 5));
    EXPECT_FALSE(sure->isPressedActionEnabled());
    // Counted while the added object is still in the list, so its removal shows as one less.
    const size_t count = map->mHouseObjects.size();
    map->deselectObject();
    EXPECT_EQ(map->mHouseObjects.size(), count - 1);
}

TEST_F(RoofDressMapTest, SnappingDumpsTheFloorTable) {
    OpenRoofMap* map = createRoof({item("chair", "chair", 1, 2, -1)});
    engine::LogCapture log;
    testing::internal::CaptureStdout();
    // The chair is snapped to the cell it already stands on, so the table keeps its contents. The
    // heading goes to the log and the table itself to standard output, hence the two captures.
    map->moveObjectToFloorOptionCoord(map->tagged("chair"), map->getMapLayerPosFromXYH(1, 2, 0));
    const std::string dump = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(log.contains("----------0----------"));
    std::string expected = "     0  1  2  3  4  5  6  7 \n";
    for (int x = 0; x < 8; ++x) {
        // Row numbers are padded to two characters, and each cell is followed by a space, even the
        // last. Row 1 therefore reads " 1: -1 -1 chair -1 -1 -1 -1 -1 ".
        expected += x < 10 ? " " : "";
        expected += std::to_string(x);
        expected += ": ";
        for (int y = 0; y < 8; ++y) {
            expected += (x == 1 && y == 2 ? "chair" : "-1") + std::string(" ");
        }
        expected += "\n";
    }
    EXPECT_EQ(dump, expected);
}

} // namespace
} // namespace housetest
