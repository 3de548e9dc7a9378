#include "LiveMapTestScene.h"
#include "house/MapExclamation.h"

#include "actors/PersonManager.h"

#include <engine/FileUtils.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

namespace housetest {
namespace {

// The live maps over the demo asset pack, which comes before the test's own asset root.
class LiveMapDemoAssetsTest : public LiveMapTestScene {
protected:
    void SetUp() override {
        LiveMapTestScene::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(STAGE_DEMO_ASSET_DIR, true);
    }
};

TEST_F(LiveMapDemoAssetsTest, TheDefaultHouseStandsWithEveryItemAndTheExclamationShows) {
    TestHouseMainMap* map = createHouse();
    ASSERT_NE(map, nullptr);
    const std::vector<HouseItem::PosKey> dress = HouseItem::getHouseDefaultDress();
    // Every record but the carpet and the wallpaper is an item on the map.
    EXPECT_EQ(map->mHouseObjects.size() + 2, dress.size());
    EXPECT_EQ(map->getGridMap()->getWidth(), CARPET_CELLS);

    setMyStatus(PersonStatus::SAD);
    notifyRoles();
    map->handleClick(map->getMapLayer()->convertToWorldSpace(map->gridToPoint(GridMap::Grid(8, 8))));
    const auto* mark =
        dynamic_cast<const engine::Sprite*>(map->getMapLayer()->getChildByName(MapExclamation::NODE_NAME));
    ASSERT_NE(mark, nullptr);
    EXPECT_GT(mark->getContentSize().width, 0.0f);
}

TEST_F(LiveMapDemoAssetsTest, TheDefaultRoofStandsWithEveryItemUnderItsSky) {
    TestRoofMainMap* map = createRoof();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getGridMap()->getWidth(), CARPET_CELLS / 2);
    // The carpet and the handrail dress the map; the rest stand on it.
    EXPECT_EQ(map->mHouseObjects.size() + 2, HouseItem::getRoofDefaultDress().size());
    EXPECT_NE(map->getMapLayer()->getChildByName(RoofMainMap::WEATHER_LAYER), nullptr);
    const engine::Node* handrail = map->getMapLayer()->getChildByName(RoofMainMap::HANDRAIL_LAYER);
    ASSERT_NE(handrail, nullptr);
    EXPECT_EQ(handrail->getChildrenCount(), 4u);
}

} // namespace
} // namespace housetest
