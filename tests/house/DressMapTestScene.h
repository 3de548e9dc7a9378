#pragma once

#include "HouseTestScene.h"
#include "house/HouseDressMap.h"
#include "house/RoofDressMap.h"
#include "support/HostSpy.h"

#include <engine/Clock.h>
#include <engine/Create.h>

#include <memory>
#include <string>
#include <vector>

class CatManager;
class PersonManager;

namespace housetest {

// A dress map with its inner state open to the tests.
template <typename Map> class OpenDressMap : public Map {
public:
    static OpenDressMap* create() { return engine::create<OpenDressMap>(); }

    using Map::canMoveObjectToFloorHeightPoint;
    using Map::canMoveObjectToWallPoint;
    using Map::comfirmSelectedObjectInBound;
    using Map::flipHouseObject;
    using Map::getSelectedObject;
    using Map::initOccupyArray;
    using Map::mBlanketOccupy;
    using Map::mFloorOccupy;
    using Map::mFloorOriginX;
    using Map::mFloorOriginY;
    using Map::mFreeColor;
    using Map::mHouseObjects;
    using Map::mLastValidFlippingX;
    using Map::mLastValidPos;
    using Map::mLeftWallOccupy;
    using Map::mLevelHeight;
    using Map::mMapLayer;
    using Map::mMapScale;
    using Map::mMapSize;
    using Map::mMapSizeInPoints;
    using Map::mMaxMapScale;
    using Map::mOccupiedColor;
    using Map::moveObjectToFloorHeightPoint;
    using Map::moveObjectToFloorOptionCoord;
    using Map::moveObjectToWallOptionCoord;
    using Map::mRaisedFreeColor;
    using Map::mRightWallOccupy;
    using Map::mSelectedIndex;
    using Map::mTileSideLength;
    using Map::mTileSize;
    using Map::printFloorOccupy;
    using Map::removeHouseObject;
    using Map::removeObjectFromFloorHeightPoint;
    using Map::selectIndex;

    HouseObject* tagged(const std::string& tag) const {
        const int32_t index = this->getIndexOfObjectTag(tag);
        return index < 0 ? nullptr : mHouseObjects[static_cast<size_t>(index)].get();
    }
    const std::string& floor(int level, int x, int y) const {
        return mFloorOccupy[static_cast<size_t>(level)][static_cast<size_t>(x)][static_cast<size_t>(y)];
    }
    // The screen point of a map-layer point.
    engine::Vec2 toScreen(const engine::Vec2& layerPoint) const {
        return mMapLayer->convertToWorldSpace(layerPoint);
    }
    // The screen point of the top vertex of a floor cell at a level.
    engine::Vec2 cellOnScreen(float x, float y, float level = 0.0f) const {
        return toScreen(this->getMapLayerPosFromXYH(x, y, level));
    }
    // A screen point on the middle of an object's picture.
    engine::Vec2 objectOnScreen(const HouseObject& object) const {
        const engine::Size size = object.getMainSprite()->getContentSize();
        return object.getMainSprite()->convertToWorldSpace(
            engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    }
};

using OpenHouseMap = OpenDressMap<HouseDressMap>;
using OpenRoofMap = OpenDressMap<RoofDressMap>;

// The house test scene with what the decorating maps read: the channel with a spy for the host, the
// person and pet managers, the localised texts, the circle's pictures, the default theme's carpets and a
// set of downloaded items of different footprints, by name:
//   chair 1 x 1, bed 2 x 3, desk 3 x 3 that others may stand on 2 levels up, vase 1 x 1 that may stand
//   above the floor, vase2 2 x 2 likewise, blanket 2 x 2, painting on a wall 2 columns x 3 rows,
//   clock on a wall 1 x 1, map 1 x 1, game 1 x 1 (the default theme's picture), wallDeco 1 x 1 that is
//   a wall item by its config.
// The clock is a manual one, so that added objects get distinct tags by moving it.
class DressMapTestScene : public HouseTestScene {
protected:
    static const std::string ITEM_ID;
    static const std::string LEAST_ONE_TEXT;
    static const std::string IN_USE_TEXT;
    static const std::string BED_NAME;

    void SetUp() override;
    void TearDown() override;

    // A config of the items' format, every value a string.
    static std::string config(const std::string& type, const std::string& landType, int xLength, int yLength,
                              int zLength, const std::string& extra = "");
    // A record of the named item below, tagged tag; an unknown name is an item "d1" of that type.
    static HouseItem::PosKey item(const std::string& tag, const std::string& name, float x, float y, float z,
                                  bool flippingX = false);
    static HouseItem::PosKey carpetRecord();

    // A house map showing the layout as the host sent it, after a record of the default carpet, on the scene.
    OpenHouseMap* createHouse(const std::vector<HouseItem::PosKey>& layout);
    OpenRoofMap* createRoof(const std::vector<HouseItem::PosKey>& layout);
    // Shows the whole floor on screen: zoom 1, no pan.
    template <typename Map> static void showWholeMap(Map* map) {
        map->setMapScale(1.0f);
        map->setMapOrigin(engine::Vec2::ZERO);
    }
    void tick() { mClock.advance(1); }
    // A tap on the middle of a node's content, through the touch dispatcher.
    static void tapCentreOf(const engine::Node* node);

    std::unique_ptr<stagetest::HostSpy> mSpy;
    PersonManager* mPersons = nullptr;
    CatManager* mPets = nullptr;
    engine::ManualClock mClock{1700000000000};
    stagetest::TempDir mWritableDir;
};

} // namespace housetest
