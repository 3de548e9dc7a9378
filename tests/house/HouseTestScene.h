#pragma once

#include "house/HouseMap.h"
#include "support/FixtureBuilder.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

#include <engine/Scene.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace housetest {

// The base map as its subclasses see it: constructed and initialised, fields open to the tests.
class TestHouseMap : public HouseMap {
public:
    static TestHouseMap* create();

    using HouseMap::mFloorOffsetY;
    using HouseMap::mFloorOriginX;
    using HouseMap::mFloorOriginY;
    using HouseMap::mHouseObjects;
    using HouseMap::mLevelHeight;
    using HouseMap::mMapBackground;
    using HouseMap::mMapLayer;
    using HouseMap::mMapLayerScale;
    using HouseMap::mMapOrigin;
    using HouseMap::mMapScale;
    using HouseMap::mMapSize;
    using HouseMap::mMapSizeInPoints;
    using HouseMap::mMaxMapScale;
    using HouseMap::mTileSideLength;
    using HouseMap::mTileSize;
    using HouseMap::mTopObjectZOrder;

    HouseObject* object(size_t index) const { return mHouseObjects[index].get(); }
    // The item with the tag; fails the test when there is none.
    HouseObject* objectTagged(const std::string& tag) const;
};

// A running 1080 x 1920 scene over a temporary asset root (packaged assets under "stage/") and a second
// folder standing for the downloaded resources, with writers for the house's assets. Frames are driven
// by hand.
class HouseTestScene : public ::testing::Test {
protected:
    // The sample carpet: 16 x 16 tiles of 200 x 100 points.
    static constexpr int CARPET_CELLS = 16;
    static constexpr int TILE_WIDTH = 200;
    static constexpr int TILE_HEIGHT = 100;

    void SetUp() override;
    void TearDown() override;

    // Writes an isometric tile map of columns x rows tiles; returns its full path.
    std::string writeCarpet(const std::string& relative, int columns, int rows, int tileWidth = TILE_WIDTH,
                            int tileHeight = TILE_HEIGHT) const;
    // A downloaded item: folder "house/" + id + "/" + type + "/" with config (JSON text) and, unless the
    // size is zero, the picture type + ".png" of that size.
    void writeItem(const std::string& id, const std::string& type, const std::string& config, int width = 40,
                   int height = 30) const;
    // The same in the packaged default theme.
    void writeDefaultItem(const std::string& id, const std::string& type, const std::string& config,
                          int width = 40, int height = 30) const;
    // An armature named name with the given movements (a one-bone block of width x height), written as
    // prefix + "0.png", "0.plist" and ".ExportJson" into the folder (relative to root).
    void writeArmature(const stagetest::FixtureBuilder& root, const std::string& folder,
                       const std::string& prefix, const std::string& name,
                       const std::vector<std::string>& movements, int width = 20, int height = 10) const;

    // A config in the items' format: every value a string.
    static std::string itemConfig(const std::string& type, const std::string& landType, int xLength,
                                  int yLength, const std::string& extra = "");

    // A map with the sample carpet, on the running scene.
    TestHouseMap* createMapWithCarpet();

    static HouseItem::PosKey record(const std::string& tag, const std::string& id, const std::string& type,
                                    float x, float y, float z, bool flippingX = false);

    stagetest::TempDir mAssetDir;
    stagetest::TempDir mDownloadDir;
    stagetest::FixtureBuilder mAssets{mAssetDir.path()};
    stagetest::FixtureBuilder mDownloads{mDownloadDir.path()};
    engine::Scene* mScene = nullptr;
    std::string mCarpet;
};

} // namespace housetest
