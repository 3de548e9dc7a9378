/*
 * Loads the default house and roof from the demo asset pack and checks that nothing in them is
 * refused or lacks pictures. The fixture puts the pack in front of the search paths and empties
 * the host's layouts, which makes a newly created map take the default one. Each test first
 * compares the loaded map with the default records, then hands it to a shared walk that selects
 * and deselects one object after another. The walk reads the selection's pictures while the object
 * is selected and the occupancy table after it is put back.
 */
#include "DressMapTestScene.h"
#include "PictureFiles.h"

#include "actors/PersonManager.h"

#include <engine/FileUtils.h>
#include <engine/Log.h>

#include <string>
#include <vector>

namespace housetest {
namespace {

// The decorating maps over the demo asset pack, which comes before the test's own asset root, with the
// default layouts (the host sent none).
class DressMapDemoAssetsTest : public DressMapTestScene {
protected:
    void SetUp() override {
        DressMapTestScene::SetUp();
        // The second argument puts the pack at the front; at the back, a file of the same name
        // under the test's own root would be found first.
        engine::FileUtils::getInstance()->addSearchPath(STAGE_DEMO_ASSET_DIR, true);
        mPersons->mHouseObjectSubject.mPosKeys.clear();
        mPersons->mRoofObjectSubject.mPosKeys.clear();
    }

    // Carpet, wallpaper and handrail records dress surfaces and do not become entries of
    // mHouseObjects. A layout of two chairs, a carpet and a wallpaper therefore counts as 2.
    static size_t objectsOf(const std::vector<HouseItem::PosKey>& layout) {
        size_t count = 0;
        for (const HouseItem::PosKey& record : layout) {
            count += record.type != HouseItem::CARPET_TYPE && record.type != HouseItem::WALLPAPER_TYPE &&
                             record.type != HouseItem::HANDRAIL_TYPE
                         ? 1
                         : 0;
        }
        return count;
    }

    // Selects every object in turn: each shows its circle with pictures that the pack holds, and is back in
    // its cells after the deselection.
    template <typename Map> void expectEverySelectionInThePack(Map* map) {
        // The tags are copied first, so the loop that selects does not run over the list the map
        // itself works on meanwhile.
        std::vector<std::string> tags;
        for (const auto& object : map->mHouseObjects) {
            tags.push_back(object->getObjectTag());
        }
        for (const std::string& tag : tags) {
            SCOPED_TRACE(tag);
            HouseObject* object = map->tagged(tag);
            // The index is looked up anew for each tag, since an index taken before an earlier
            // selection might no longer point at the same object.
            map->selectIndex(map->getIndexOfObjectTag(tag));
            ASSERT_EQ(map->getSelectedObject(), object);
            engine::Node* control = object->getMainSprite()->getChildByName(HouseObject::CONTROL_LAYER);
            if (object->isArmature()) {
                // An animation's circle stands on its foot, half the circle's size up and right.
                engine::Size size = object->getSelectedCircleSize();
                // A size of zero by zero means the object has no circle size of its own, and the
                // sprite's size takes its place. With a size of 100 x 60 and a base point of (10,
                // 5), the circle belongs at (60, 35).
                if (size.width == 0 && size.height == 0) {
                    size = object->getMainSprite()->getContentSize();
                }
                const engine::Vec2 place =
                    engine::Vec2(size.width / 2, size.height / 2) + object->getBasePoint();
                EXPECT_EQ(control->getPosition(), place);
                EXPECT_EQ(object->getMainSprite()->getChildByName(HouseObject::CIRCLE_VIEW)->getPosition(),
                          place);
            }
            std::vector<std::string> files;
            collectPictures(control, files);
            // Without this lower bound an empty list would pass the loop below without checking a
            // single file.
            EXPECT_GE(files.size(), 3u);
            for (const std::string& file : files) {
                EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(file)) << file;
            }
            map->deselectObject();
            const HouseObject::GridPosition& p = object->getGridPosition();
            // Only floor objects with a footprint can be looked up here: blankets and wall objects
            // are kept in other tables, and an object of length zero fills no cell.
            if (object->getLandType() == HouseItem::LAND_FLOOR && object->getItemType() != "blanket" &&
                object->getXLength() > 0 && object->getYLength() > 0) {
                // A z of -1 means standing on the floor, which is level 0 of the table; a raised
                // object's z is the level itself, so 2 stays 2.
                EXPECT_EQ(map->floor(p.z < 0 ? 0 : static_cast<int>(p.z), static_cast<int>(p.x),
                                     static_cast<int>(p.y)),
                          tag);
            }
        }
    }
};

TEST_F(DressMapDemoAssetsTest, TheDefaultHouseLoadsWholeAndEveryObjectCanBeSelected) {
    // The capture has to exist before the map is created, because the layout is loaded, and
    // refusals are logged, during creation.
    engine::LogCapture log;
    OpenHouseMap* map = OpenHouseMap::create();
    mScene->addChild(map);
    EXPECT_FALSE(log.contains("refused"));
    EXPECT_FALSE(log.contains("not placed"));
    // A record that was dropped while loading would make the first number smaller than the second.
    EXPECT_EQ(map->mHouseObjects.size(), objectsOf(HouseItem::getHouseDefaultDress()));
    EXPECT_EQ(map->mCarpetKey, HouseItem::Key(HouseItem::DEFAULT_THEME_ID, HouseItem::CARPET_TYPE));
    EXPECT_EQ(map->mWallpaperKey, HouseItem::Key(HouseItem::DEFAULT_THEME_ID, HouseItem::WALLPAPER_TYPE));
    EXPECT_EQ(map->mMapSize, engine::Size(16, 16));
    EXPECT_TRUE(map->isFloorOccupyValidToSave());
    expectEverySelectionInThePack(map);
}

TEST_F(DressMapDemoAssetsTest, TheDefaultRoofLoadsAndTakesTheDefaultHandrail) {
    OpenRoofMap* map = OpenRoofMap::create();
    mScene->addChild(map);
    EXPECT_EQ(map->mHouseObjects.size(), objectsOf(HouseItem::getRoofDefaultDress()));
    EXPECT_EQ(map->mMapSize, engine::Size(8, 8));
    // The handrail is set before the selection walk, so the walk also shows that objects can still
    // be selected with it in place.
    map->setHandrail(HouseItem::Key(HouseItem::DEFAULT_THEME_ID, HouseItem::HANDRAIL_TYPE));
    EXPECT_EQ(map->mMapLayer->getChildByName(RoofDressMap::HANDRAIL_LAYER)->getChildrenCount(), 4u);
    EXPECT_TRUE(map->isFloorOccupyValidToSave());
    expectEverySelectionInThePack(map);
}

} // namespace
} // namespace housetest
