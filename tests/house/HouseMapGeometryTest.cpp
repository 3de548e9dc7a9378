/*
 * Checks the conversions between floor cells, wall cells, map-layer points and screen points
 * against positions worked out by hand for one 16 x 16 carpet of 200 x 100 tiles. Loading a carpet
 * sets the tile size, map size and floor origin that the conversions rest on, so most tests start
 * from createMapWithCarpet. Points are compared with a small tolerance, cells exactly. The last
 * tests cover a carpet that cannot be loaded, one of another size and a map that never had one.
 */
#include "HouseTestScene.h"

#include <engine/TMXTiledMap.h>

#include <cmath>
#include <vector>

namespace housetest {
namespace {

// The sample carpet on the 1080 x 1920 map layer: its centre at (540, 960 - 190), so the floor's
// bounding box starts at X0 = -1060, Y0 = -30 and is 3200 x 1600; the back corner is (540, 1570), the
// left corner (-1060, 770). One cell along x is (+100, -50), along y (-100, -50).
constexpr float X0 = -1060.0f;
constexpr float Y0 = -30.0f;
// The length of one cell edge, half the long way across a tile: sqrt(50000) / 2, about 111.8,
// which equals the length of the step (100, -50). Wall rows are this high.
const float SIDE = std::sqrt(200.0f * 200.0f + 100.0f * 100.0f) / 2.0f;

// The back vertex of a floor cell, worked out independently of the map. For (2, 3): x = 540 + 100
// * (2 - 3) = 440 and y = 1570 - 50 * 5 = 1320.
engine::Vec2 topVertex(float x, float y) {
    return engine::Vec2(540.0f + 100.0f * (x - y), 1570.0f - 50.0f * (x + y));
}

// In these positions a negative z means the floor, x = -1 the left wall and y = -1 the right wall,
// where z counts the wall rows from 0.
HouseObject::GridPosition at(float x, float y, float z) {
    HouseObject::GridPosition position;
    position.x = x;
    position.y = y;
    position.z = z;
    return position;
}

void expectPoint(const engine::Vec2& actual, const engine::Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

using HouseMapGeometryTest = HouseTestScene;

TEST_F(HouseMapGeometryTest, CarpetSetsTheGeometry) {
    TestHouseMap* map = createMapWithCarpet();
    ASSERT_NE(map->mMapLayer->getChildByName(HouseMap::FLOOR_LAYER), nullptr);
    EXPECT_EQ(map->mTileSize, engine::Size(200, 100));
    EXPECT_EQ(map->mMapSize, engine::Size(16, 16));
    EXPECT_EQ(map->mMapSizeInPoints, engine::Size(3200, 1600));
    EXPECT_FLOAT_EQ(map->mTileSideLength, SIDE);
    // A level for raised items is half a wall row, about 55.9, so two levels are as high as one
    // row.
    EXPECT_FLOAT_EQ(map->mLevelHeight, SIDE / 2.0f);
    EXPECT_FLOAT_EQ(map->mFloorOriginX, X0);
    EXPECT_FLOAT_EQ(map->mFloorOriginY, Y0);
}

TEST_F(HouseMapGeometryTest, Grid3DPositions) {
    TestHouseMap* map = createMapWithCarpet();
    struct Case {
        const char* id;
        HouseObject::GridPosition position;
        engine::Vec2 point;
    };
    // The right wall runs down to the right from the back corner: (5, -1, 0) is 540 + 500 and 1570
    // - 250. Positions that are neither floor nor wall, such as (0, 0, 0), give the zero point.
    const std::vector<Case> cases = {
        {"floor-back-corner", at(0, 0, -1), {540, 1570}},
        {"floor-cell", at(2, 3, -1), {440, 1320}},
        {"floor-front-corner", at(16, 16, -1), {540, -30}},
        {"floor-any-negative-level", at(2, 3, -7), {440, 1320}},
        // Two wall rows above the left edge point of column 3, the floor point of (0, 3).
        {"left-wall", at(-1, 3, 2), {240, 1420 + 2 * SIDE}},
        {"left-wall-corner", at(-1, 16, 0), {-1060, 770}},
        {"right-wall-foot", at(5, -1, 0), {1040, 1320}},
        {"right-wall-top", at(16, -1, 8), {2140, 770 + 8 * SIDE}},
        {"no-place", at(0, 0, 0), {0, 0}},
        {"raised-is-no-grid-point", at(2, 3, 2), {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        expectPoint(map->getMapLayerPosFromGrid3D(c.position), c.point);
    }
    // Raised items stand half a tile side per level above their floor cell.
    expectPoint(map->getMapLayerPosFromXYH(2, 3, 2), {440, 1320 + SIDE});
    // A negative height means the floor itself here too, and must not lower the point by a level.
    expectPoint(map->getMapLayerPosFromXYH(2, 3, -1), {440, 1320});
    // Wall coordinates name the same points as wall positions.
    expectPoint(map->getMapLayerPosFromWallCoord({-3, 2}), map->getMapLayerPosFromGrid3D(at(-1, 3, 2)));
    // One signed column covers both walls: -3 is column 3 of the left wall, 5 is column 5 of the
    // right wall, and 0 is the corner where they meet.
    expectPoint(map->getMapLayerPosFromWallCoord({5, 0}), map->getMapLayerPosFromGrid3D(at(5, -1, 0)));
    expectPoint(map->getMapLayerPosFromWallCoord({0, 4}), {540, 1570 + 4 * SIDE});
}

TEST_F(HouseMapGeometryTest, FloorCellsRoundTrip) {
    TestHouseMap* map = createMapWithCarpet();
    const engine::Vec2 alongX(100.0f, -50.0f);
    struct Case {
        const char* id;
        engine::Vec2 point;
        engine::Vec2 cell;
    };
    // The first point lies 0.6 of a cell along x and 0.1 along y, so it stays in (3, 5). At 0.96 a
    // point already counts as the next column, at 0.94 not yet. Points outside the floor are not
    // clamped: 100 above the back corner gives (-1, -1).
    std::vector<Case> cases = {
        {"a-bit-past-the-vertex", topVertex(3, 5) + alongX * 0.5f + engine::Vec2(0, -10), {3, 5}},
        {"nearly-the-next-column", topVertex(3, 5) + alongX * 0.96f, {4, 5}},
        {"not-quite-nearly", topVertex(3, 5) + alongX * 0.94f, {3, 5}},
        {"behind-the-back-corner", topVertex(0, 0) + engine::Vec2(0, 100), {-1, -1}},
        {"past-the-front-corner", topVertex(16, 16) + engine::Vec2(0, -100), {17, 17}},
    };
    const int cells[][2] = {{0, 0}, {15, 15}, {3, 5}, {15, 0}, {0, 15}, {7, 9}};
    for (const auto& cell : cells) {
        cases.push_back({"vertex",
                         topVertex(static_cast<float>(cell[0]), static_cast<float>(cell[1])),
                         {static_cast<float>(cell[0]), static_cast<float>(cell[1])}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.cell.x) + "," + std::to_string(c.cell.y));
        const engine::Vec2 cell = map->getFloorCoordFromMapLayerPos(c.point);
        EXPECT_EQ(cell, c.cell);
        // Only a vertex can be converted back to the very same point; a point inside a cell would
        // come back as that cell's vertex.
        if (c.cell.x >= 0 && c.cell.y >= 0 && c.cell.x < 16 && c.cell.y < 16 &&
            std::string(c.id) == "vertex") {
            expectPoint(map->getMapLayerPosFromGrid3D(at(cell.x, cell.y, -1)), c.point);
        }
    }
}

TEST_F(HouseMapGeometryTest, WallCellsRoundTrip) {
    TestHouseMap* map = createMapWithCarpet();
    struct Case {
        const char* id;
        HouseObject::GridPosition position;
        engine::Vec2 wall;
    };
    std::vector<Case> cases;
    // Four columns by three rows on both walls make 24 cases. The left wall is expected with its
    // column negated.
    for (int column : {0, 1, 4, 15}) {
        for (int row : {0, 3, 7}) {
            const float c = static_cast<float>(column);
            const float r = static_cast<float>(row);
            cases.push_back({"left", at(-1, c, r), {-c, r}});
            cases.push_back({"right", at(c, -1, r), {c, r}});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.wall.x) + "," + std::to_string(c.wall.y));
        const engine::Vec2 point = map->getMapLayerPosFromGrid3D(c.position);
        const engine::Vec2 wall = map->getWallCoordFromMapLayerPos(point);
        EXPECT_EQ(wall, c.wall);
        // The expected value for the left wall is -0.0f here, and since -0.0f == 0.0f the
        // comparison above cannot tell the signs apart. Only signbit shows a negative zero.
        if (c.wall.x == 0.0f) {
            EXPECT_FALSE(std::signbit(wall.x)) << "column 0 reads as a plain 0 on both walls";
        }
        expectPoint(map->getMapLayerPosFromWallCoord(wall), point);
        // A little into the cell still reads as that cell.
        EXPECT_EQ(map->getWallCoordFromMapLayerPos(point + engine::Vec2(0, SIDE * 0.5f)), c.wall);
    }
}

TEST_F(HouseMapGeometryTest, ScreenPointsFollowPanAndZoom) {
    TestHouseMap* map = createMapWithCarpet();
    // The map layer is centred at half scale.
    expectPoint(map->screenPosToMapLayerPos({540, 960}), {540, 960});
    // At half scale around (540, 960) the screen corner lies 540 / 0.5 = 1080 to the left and 960
    // / 0.5 = 1920 below that centre, which gives (-540, -960).
    expectPoint(map->screenPosToMapLayerPos({0, 0}), {-540, -960});
    map->setMapScale(2.0f);
    // The slip is in screen points. Undoing the zoom of 2 and then the layer's scale of 0.5
    // cancels out, so the corner moves by (100, 200) on the map layer.
    map->handleSlip({-100, -200});
    // Screen (0, 0) is now (100, 200) of the doubled background, (50, 100) of the unscaled one.
    expectPoint(map->screenPosToMapLayerPos({0, 0}), {-540 + 100, -960 + 200});
}

TEST_F(HouseMapGeometryTest, MissingCarpetKeepsTheGeometry) {
    TestHouseMap* map = createMapWithCarpet();
    // No such carpet was written. The floor layer goes away, but the size and origin of the last
    // good carpet stay in use.
    map->setCarpet("stage/test/none.tmx");
    EXPECT_EQ(map->mMapLayer->getChildByName(HouseMap::FLOOR_LAYER), nullptr);
    EXPECT_EQ(map->mMapSize, engine::Size(16, 16));
    EXPECT_FLOAT_EQ(map->mFloorOriginX, X0);
    // A new carpet of another size moves the floor; the boundary stays one layer.
    map->setCarpet(writeCarpet("stage/test/roof.tmx", 8, 8));
    EXPECT_EQ(map->mMapSize, engine::Size(8, 8));
    // Eight by eight tiles make the floor 1600 wide, so its left edge lies 800 left of the centre,
    // at -260.
    EXPECT_FLOAT_EQ(map->mFloorOriginX, 540.0f - 800.0f);
    // The children are counted because a lookup by name would find one boundary layer and hide a
    // second one left from the earlier carpet.
    size_t boundaries = 0;
    for (engine::Node* child : map->mMapLayer->getChildren()) {
        boundaries += child->getName() == HouseMap::BOUNDARY_LAYER ? 1 : 0;
    }
    EXPECT_EQ(boundaries, 1u);
}

// Before a carpet is set both conversions answer zero. That is also a valid cell, so a caller
// cannot tell the two apart from the result alone.
TEST_F(HouseMapGeometryTest, NoCarpetHasNoCells) {
    TestHouseMap* map = TestHouseMap::create();
    mScene->addChild(map);
    EXPECT_EQ(map->getFloorCoordFromMapLayerPos({100, 100}), engine::Vec2::ZERO);
    EXPECT_EQ(map->getWallCoordFromMapLayerPos({100, 100}), engine::Vec2::ZERO);
}

} // namespace
} // namespace housetest
