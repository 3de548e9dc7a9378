#pragma once

#include "HouseTestScene.h"

#include "actors/CatStatus.h"
#include "actors/PersonStatus.h"
#include "house/HouseMainMap.h"
#include "house/RoofMainMap.h"
#include "support/HostSpy.h"
#include "support/TempDir.h"

#include <engine/Clock.h>

#include <string>
#include <vector>

class CatManager;
class PersonManager;

namespace housetest {

// The live maps with the fields their tests look at.
class TestHouseMainMap : public HouseMainMap {
public:
    static TestHouseMainMap* create();
    using HouseMainMap::mHouseObjects;
    using HouseMainMap::mSavedMePos;
    using HouseMainMap::mTileSize;
    using HouseMainMap::mTopObjectZOrder;
    using HouseMainMap::mTransitRemaining;
};

class TestRoofMainMap : public RoofMainMap {
public:
    static TestRoofMainMap* create();
    using RoofMainMap::mHouseObjects;
    using RoofMainMap::mMapLayer;
};

// The house scene of the live maps: the asset root with a default carpet for the house (16 x 16) and the
// roof (8 x 8) of 64 x 32 tiles, so that the whole floor lies inside the 1080-wide design; the channel with
// a spy for the host; the person and pet managers as login makes them, the couple and the pet at home and
// the pet kept; the guide manager; a manual clock on 17 May 2024, 10:00; a settings store of its own.
class LiveMapTestScene : public HouseTestScene {
protected:
    static constexpr int TILE = 64;
    static const std::string TODAY_TEXT;

    void SetUp() override;
    void TearDown() override;

    // A downloaded item of id "t" with an opaque picture of width x height, the base point (20, 5) and
    // the action points given as "X,Y" pairs in picture pixels.
    void writeFurniture(const std::string& type, int xLength, int yLength,
                        const std::vector<engine::Vec2>& actionPoints = {}, int width = 40,
                        int height = 30) const;
    // The same item in the default theme ("Tessaroc"), where the components find their pictures.
    void writeThemeItem(const std::string& type, int xLength, int yLength,
                        const std::string& extra = "") const;
    static HouseItem::PosKey item(const std::string& tag, const std::string& type, float x, float y,
                                  bool flipped = false, const std::string& id = "t");

    void setHouseLayout(const std::vector<HouseItem::PosKey>& records);
    void setRoofLayout(const std::vector<HouseItem::PosKey>& records);
    void setMyStatus(PersonStatus::Status status, const std::string& tag = "", int index = 0);
    void setSpouseStatus(PersonStatus::Status status, const std::string& tag = "", int index = 0);
    void setCatStatus(CatStatus::Status status, const std::string& tag = "");
    // Tells the role reconciliation's observers.
    static void notifyRoles();
    // Every random draw of the engine's seam answers the value.
    static void setRandom(long value);

    TestHouseMainMap* createHouse();
    TestRoofMainMap* createRoof();
    // The world point at the centre of an item's picture.
    static engine::Vec2 screenPointOf(const HouseObject* object);
    // The requests sent since the spy was last cleared, each as its module, a space and its CONTENT.
    std::vector<std::string> requests() const { return mSpy.requests(); }

    stagetest::HostSpy mSpy;
    stagetest::TempDir mWritable;
    engine::ManualClock mClock;
    PersonManager* mPersons = nullptr;
    CatManager* mPets = nullptr;
};

} // namespace housetest
