/*
 * Furnishes a house map and a roof map with their default layouts over the demo asset pack and
 * checks that every furniture record becomes an object with a visible size. Each test filters the
 * records, lays the carpet that gives the map its size, places the items and then looks them up by
 * tag. The house test also examines the wall, the items standing on the desk and the animated
 * components.
 */
#include "HouseTestScene.h"

#include "house/Calendar.h"
#include "house/MissYouCommunity.h"
#include "house/Television.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>
#include <engine/armature/Armature.h>

#include <algorithm>
#include <vector>

namespace housetest {
namespace {

// The house map over the demo asset pack, which comes before the test's empty asset root.
class HouseDemoAssetsTest : public HouseTestScene {
protected:
    // The pack is added after the base set-up and at the front of the search order, so it is
    // searched ahead of the paths already registered by then.
    void SetUp() override {
        HouseTestScene::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(STAGE_DEMO_ASSET_DIR, true);
    }

    // The default layout without its carpet, wallpaper and handrail records, which the live maps take out.
    static std::vector<HouseItem::PosKey> furnitureOf(std::vector<HouseItem::PosKey> records) {
        // The list is taken by value, so the caller's records stay untouched. The remaining ones
        // keep their relative order.
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [](const HouseItem::PosKey& r) {
                                         return r.type == HouseItem::CARPET_TYPE ||
                                                r.type == HouseItem::WALLPAPER_TYPE ||
                                                r.type == HouseItem::HANDRAIL_TYPE;
                                     }),
                      records.end());
        return records;
    }

    static void expectEveryItemPlaced(const TestHouseMap* map,
                                      const std::vector<HouseItem::PosKey>& records) {
        // Equal counts together with every tag found mean that nothing was left out and nothing
        // extra was placed, as long as no two records share a tag.
        ASSERT_EQ(map->mHouseObjects.size(), records.size());
        for (const HouseItem::PosKey& record : records) {
            SCOPED_TRACE(record.tag);
            HouseObject* object = map->objectTagged(record.tag);
            ASSERT_NE(object, nullptr);
            // An animated item shows its armature inside an empty holder.
            const engine::Node* shown = object->getMainSprite();
            if (object->isArmature()) {
                ASSERT_EQ(shown->getChildrenCount(), 1u);
                shown = shown->getChildren()[0];
            }
            // Being placed does not by itself show that the item has a picture, so the size of the
            // shown node is checked as well.
            EXPECT_GT(shown->getContentSize().width, 0.0f);
        }
    }
};

TEST_F(HouseDemoAssetsTest, TheDefaultHouseShowsEveryItem) {
    const std::vector<HouseItem::PosKey> records = furnitureOf(HouseItem::getHouseDefaultDress());
    // A lower bound keeps the test from passing on a layout that has shrunk to a few items or
    // none.
    ASSERT_GE(records.size(), 12u);
    TestHouseMap* map = TestHouseMap::create();
    mScene->addChild(map);
    // The carpet goes first because the map takes its size in cells from it, and the items are
    // then placed by cell.
    map->setCarpet("stage/default/house/defaultTheme/Tessaroc/carpet/carpet16x16.tmx");
    EXPECT_EQ(map->mMapSize, engine::Size(16, 16));
    map->setWallpaper("stage/default/house/defaultTheme/Tessaroc/wallpaper/");
    EXPECT_EQ(map->mMapLayer->getChildByName(HouseMap::WALL_LAYER)->getChildrenCount(), 8u);
    // Capturing starts only after the carpet and the wallpaper, so the two checks below concern
    // the messages logged while the items are placed.
    engine::LogCapture log;
    map->setHouseItems(records, false);
    EXPECT_FALSE(log.contains("[HouseMap]"));
    EXPECT_FALSE(log.contains("[HouseItemConfig]"));
    expectEveryItemPlaced(map, records);

    // The items standing on the desk are its place-children, drawn within its band.
    HouseObject* desk = map->objectTagged("house_desk");
    // The list is compared in order, so the diary has to come before the moneybox.
    EXPECT_EQ(desk->getPlaceChildrenList(), (std::vector<std::string>{"house_diary", "house_moneybox"}));
    EXPECT_GT(map->objectTagged("house_diary")->getLowSpriteZOrder(), desk->getLowSpriteZOrder());
    // The components come with their animations.
    auto* television =
        dynamic_cast<HouseComponent::Television*>(map->objectTagged("house_tv")->getMainSprite());
    // The cast gives null when the main sprite is not the component class. It is asserted because
    // the next line calls through the pointer; the entrance and the calendar below follow the same
    // pattern.
    ASSERT_NE(television, nullptr);
    auto* screen = dynamic_cast<engine::armature::Armature*>(television->getChildByName("TVAnimation"));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getAnimation()->hasMovement(HouseComponent::Television::AD_MOVEMENT));
    auto* entrance =
        dynamic_cast<HouseComponent::MissYouCommunity*>(map->objectTagged("house_entrance")->getMainSprite());
    ASSERT_NE(entrance, nullptr);
    ASSERT_NE(entrance->getEntrance(), nullptr);
    EXPECT_TRUE(entrance->getEntrance()->getAnimation()->hasMovement(
        HouseComponent::MissYouCommunity::NEWS_MOVEMENT));
    auto* calendar =
        dynamic_cast<HouseComponent::Calendar*>(map->objectTagged("house_calendar")->getMainSprite());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->getDigit(0)->getColor(), engine::Color3B(255, 120, 140));
    EXPECT_TRUE(calendar->setAttr(HouseComponent::Calendar::ATTR_TOGETHER_DAY, "520"));
    EXPECT_TRUE(map->objectTagged("house_lamp")->isArmature());
    EXPECT_NE(map->objectTagged("house_bookshelf")->getSprite2(), nullptr);
}

TEST_F(HouseDemoAssetsTest, TheDefaultRoofShowsEveryItem) {
    const std::vector<HouseItem::PosKey> records = furnitureOf(HouseItem::getRoofDefaultDress());
    ASSERT_FALSE(records.empty());
    TestHouseMap* map = TestHouseMap::create();
    mScene->addChild(map);
    map->setCarpet("stage/default/house/defaultTheme/Tessaroc/carpet/carpet8x8.tmx");
    EXPECT_EQ(map->mMapSize, engine::Size(8, 8));
    // Eight cells each way over 2048 x 1024 points correspond to tiles of 256 x 128, since (8 + 8)
    // * 128 = 2048 and (8 + 8) * 64 = 1024.
    EXPECT_EQ(map->mMapSizeInPoints, engine::Size(2048, 1024));
    map->setHouseItems(records, false);
    expectEveryItemPlaced(map, records);
}

} // namespace
} // namespace housetest
