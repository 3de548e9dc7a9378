/*
 * Checks the tables that record which object holds which cell and the rules that read them. A cell
 * holds an object's tag, "-1" when it is free, or "-2" when nothing may stand there, as on a
 * raised level with no surface below. The floor has one table per level, while blankets and the
 * two walls have their own. createHouse fills them from a layout, the canMove checks only ask,
 * moves and removals rewrite cells, and isFloorOccupyValidToSave decides whether enough room is
 * left. The later tests load broken, oversized and very long layouts to show that the tables hold
 * up.
 */
#include "DressMapTestScene.h"

#include <engine/Log.h>

#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace housetest {
namespace {

using engine::Vec2;

// A house with a chair, a bed, a desk with a vase on it, a second vase, a blanket, a painting on the left
// wall and a clock on the right wall.
class DressMapOccupancyTest : public DressMapTestScene {
protected:
    void SetUp() override {
        DressMapTestScene::SetUp();
        // The position also says where an item belongs: z -1 is the floor, x -1 the left wall with
        // y as its column, and y -1 the right wall with x as its column. On a wall z is the row;
        // for the vase it is the level of the desk's top.
        mMap = createHouse({item("chair", "chair", 2, 3, -1), item("desk", "desk", 5, 5, -1),
                            item("vase", "vase", 6, 6, 2), item("blanket", "blanket", 0, 0, -1),
                            item("painting", "painting", -1, 4, 1), item("clock", "clock", 3, -1, 5),
                            item("bed", "bed", 10, 0, -1), item("vase2", "vase2", 12, 12, -1)});
        // gtest skips the test body after a fatal failure in SetUp, so the tests can use mMap
        // without checking it.
        ASSERT_NE(mMap, nullptr);
        ASSERT_EQ(mMap->mHouseObjects.size(), 8u);
    }

    // Objects are looked up by tag, so the tests do not depend on the order in which the map keeps
    // them.
    HouseObject* object(const std::string& tag) const { return mMap->tagged(tag); }

    OpenHouseMap* mMap = nullptr;
};

TEST_F(DressMapOccupancyTest, RebuildPutsEveryObjectInItsTable) {
    const OpenHouseMap& map = *mMap;
    EXPECT_EQ(map.floor(0, 2, 3), "chair");
    // The desk stands at (5, 5) and covers 3 x 3 cells, so it reaches from 5 to 7 in both
    // directions.
    for (int x = 5; x <= 7; ++x) {
        for (int y = 5; y <= 7; ++y) {
            EXPECT_EQ(map.floor(0, x, y), "desk") << x << "," << y;
            // The desk opens its top two levels up; only the vase fills a cell of it.
            EXPECT_EQ(map.floor(2, x, y), x == 6 && y == 6 ? "vase" : "-1") << x << "," << y;
            EXPECT_EQ(map.floor(1, x, y), "-2") << x << "," << y;
        }
    }
    EXPECT_EQ(map.floor(2, 8, 8), "-2");
    // A blanket lies in a layer of its own, leaving the floor free.
    EXPECT_EQ(map.floor(0, 0, 0), "-1");
    EXPECT_EQ(map.mBlanketOccupy[1][1], "blanket");
    EXPECT_EQ(map.mBlanketOccupy[2][2], "-1");
    // The painting starts at column 4, row 1 and is two columns wide and three rows high. Rows 0
    // and 4 next to it must stay free.
    for (int column = 4; column <= 5; ++column) {
        EXPECT_EQ(map.mLeftWallOccupy[column][0], "-1");
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(map.mLeftWallOccupy[column][row], "painting") << column << "," << row;
        }
        EXPECT_EQ(map.mLeftWallOccupy[column][4], "-1");
    }
    EXPECT_EQ(map.mRightWallOccupy[3][5], "clock");
    EXPECT_EQ(map.mRightWallOccupy[4][5], "-1");
}

TEST_F(DressMapOccupancyTest, FloorPlacementTable) {
    // The level is an index into the tables, so the floor is 0 here although a record says -1.
    // Cells that hold the given tag count as free, which lets an object be moved over its own
    // place. With skipOccupancy set only the other rules remain, such as the edges.
    struct Case {
        const char* id;
        const char* object;
        float x;
        float y;
        int level;
        const char* tag;
        bool skipOccupancy;
        bool expected;
    };
    // The bed covers 2 x 3 cells, so on the 16 x 16 floor its last place is (14, 13): 14 + 2 and
    // 13 + 3 are both 16. From x 15 or y 14 it would end at 17. Vase2 fails at (7, 7) on the desk
    // because its footprint leaves the top. The last row passes the tag "other", so that the
    // blanket's own cells count as taken.
    const Case cases[] = {
        {"free floor", "chair", 10, 10, 0, "chair", false, true},
        {"own cells", "chair", 2, 3, 0, "chair", false, true},
        {"on the desk", "chair", 5, 5, 0, "chair", false, false},
        {"occupancy skipped", "chair", 5, 5, 0, "chair", true, true},
        {"past the right edge", "bed", 15, 10, 0, "bed", true, false},
        {"past the bottom edge", "bed", 10, 14, 0, "bed", true, false},
        {"last cells", "bed", 14, 13, 0, "bed", false, true},
        {"negative", "chair", -1, 3, 0, "chair", true, false},
        {"level 16", "vase", 6, 6, 16, "vase", true, false},
        {"negative level", "vase", 6, 6, -1, "vase", true, false},
        {"raised without leave", "chair", 6, 6, 2, "chair", false, false},
        {"on the desk's top", "vase", 5, 5, 2, "vase", false, true},
        {"on the vase's cell", "vase2", 6, 6, 2, "vase2", false, false},
        {"past the desk's top", "vase2", 7, 7, 2, "vase2", false, false},
        {"above the floor, not on the desk", "vase", 8, 8, 2, "vase", false, false},
        {"blanket raised", "blanket", 10, 10, 1, "blanket", true, false},
        {"blanket under the chair", "blanket", 2, 3, 0, "blanket", false, true},
        {"blanket on a blanket", "blanket", 1, 1, 0, "other", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(mMap->canMoveObjectToFloorHeightPoint(object(c.object), Vec2(c.x, c.y), c.level, c.tag,
                                                        c.skipOccupancy),
                  c.expected);
    }
}

TEST_F(DressMapOccupancyTest, WallPlacementTable) {
    // One of x and y has to be -1 to choose the wall, and the other one is then the column. The
    // row is the lower end of the object, which extends upwards from it.
    struct Case {
        const char* id;
        const char* object;
        float x;
        float y;
        float row;
        bool skipOccupancy;
        bool expected;
    };
    // A wall has columns 0 to 15 and rows 0 to 7. The painting fits from row 5, where it takes 5,
    // 6 and 7, but not from row 6. Most refused rows skip the occupancy check, so that the
    // position alone must be the reason. Comparisons with a value that is not a number are false,
    // so the range check has to be one that such a value fails.
    const Case cases[] = {
        {"free right wall", "painting", 6, -1, 0, false, true},
        {"own place", "painting", -1, 4, 1, false, true},
        {"on the painting", "clock", -1, 5, 2, false, false},
        {"occupancy skipped", "clock", -1, 5, 2, true, true},
        {"three rows from row 5", "painting", 8, -1, 5, false, true},
        {"three rows from row 6", "painting", 8, -1, 6, true, false},
        {"row 8", "clock", 8, -1, 8, true, false},
        {"row below the floor", "clock", 8, -1, -1, true, false},
        {"the corner", "clock", -1, -1, 0, true, false},
        {"past the right wall's end", "painting", 15, -1, 0, true, false},
        {"column W", "clock", 16, -1, 0, true, false},
        {"past the left wall's end", "painting", -1, 15, 0, true, false},
        {"left wall's last column", "clock", -1, 15, 7, false, true},
        {"a floor position", "clock", 3, 3, 0, true, false},
        {"not a number", "clock", std::nanf(""), -1, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HouseObject::GridPosition position;
        position.x = c.x;
        position.y = c.y;
        position.z = c.row;
        HouseObject* o = object(c.object);
        EXPECT_EQ(mMap->canMoveObjectToWallPoint(o, position, o->getObjectTag(), c.skipOccupancy),
                  c.expected);
    }
}

TEST_F(DressMapOccupancyTest, CrowdingCheckTable) {
    using Cells = std::set<std::pair<int, int>>;
    struct Case {
        const char* id;
        Cells free;
        bool expected;
    };
    // Three cells on a diagonal are too few, and four in a line have no diagonal neighbours. Four
    // free cells that include a diagonal pair, such as (2, 5) and (3, 4), are enough wherever the
    // other two lie. The corner rows make sure the search reaches both ends of the floor.
    const Case cases[] = {
        {"nothing free", {}, false},
        {"three on a diagonal", {{2, 5}, {3, 4}, {4, 3}}, false},
        {"four in a row along x", {{0, 5}, {1, 5}, {2, 5}, {3, 5}}, false},
        {"four in a row along y", {{5, 0}, {5, 1}, {5, 2}, {5, 3}}, false},
        {"four with a diagonal pair", {{2, 5}, {3, 4}, {9, 9}, {12, 1}}, true},
        {"a pair at the far corner", {{14, 15}, {15, 14}, {0, 0}, {1, 1}}, true},
        {"a pair at the near corner", {{0, 1}, {1, 0}, {7, 7}, {9, 9}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 20; ++y) {
                // Cells past the 16 x 16 floor stay free: they do not count.
                const bool onMap = x < 16 && y < 16;
                // Of the table's 400 cells 144 lie past the floor. They are left free on purpose:
                // if they were counted, the row with nothing free would pass.
                mMap->mFloorOccupy[0][x][y] = onMap && c.free.count({x, y}) == 0 ? "x" : "-1";
            }
        }
        EXPECT_EQ(mMap->isFloorOccupyValidToSave(), c.expected);
    }
    // This clears out the marks written by hand above, and the house has room again.
    mMap->initOccupyArray();
    EXPECT_TRUE(mMap->isFloorOccupyValidToSave());
}

// Layouts from the host that no table can hold are logged and skipped; footprints that reach past the
// tables write only the cells inside them.
TEST_F(DressMapTestScene, BadLayoutsAreSkippedAndNeverWrittenOutsideTheTables) {
    // The footprints sit on both sides of the limit: 20 cells is the size of a table and is
    // accepted, 21 is refused. Likewise a place height of 15 is the highest level, while -1 is
    // none.
    writeItem("rug1", "decoration", config("decoration", HouseItem::LAND_FLOOR, 20, 20, 1));
    writeItem("tall1", "decoration", config("decoration", HouseItem::LAND_FLOOR, 21, 1, 1));
    writeItem("top1", "desk",
              config("desk", HouseItem::LAND_FLOOR, 1, 1, 1, R"("CAN_PLACE": "yes", "PLACE_HEIGHT": "15")"));
    writeItem("deep1", "desk",
              config("desk", HouseItem::LAND_FLOOR, 1, 1, 1, R"("CAN_PLACE": "yes", "PLACE_HEIGHT": "-1")"));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    engine::LogCapture log;
    // The first eleven records must be refused and the last five placed. Values such as 1e30,
    // infinity or not a number have no int counterpart, and converting them is undefined in C++,
    // so they must be turned away before they become an index. The vase at level 15 can stand only
    // because the desk "top" opens that level over (19, 0).
    OpenHouseMap* map = createHouse({
        item("nan", "chair", nan, 2, -1),
        item("infinite", "chair", 2, inf, -1),
        item("negative", "chair", -3, 2, -1),
        item("huge", "chair", 1e30f, 2, -1),
        item("level 16", "vase", 3, 3, 16),
        item("wall corner", "clock", -1, -1, 2),
        item("wall row huge", "clock", 2, -1, 1e9f),
        item("unknown type", "nosuch", 1, 1, -1),
        record("unknown id", "../up", "chair", 1, 1, -1),
        record("shadow 21", "tall1", "decoration", 1, 1, -1),
        record("place height -1", "deep1", "desk", 1, 1, -1),
        item("first", "chair", 4, 4, -1),
        item("second", "chair", 4, 4, -1),
        record("rug", "rug1", "decoration", 19, 19, -1),
        record("top", "top1", "desk", 19, 0, -1),
        item("on top", "vase", 19, 0, 15),
    });
    ASSERT_NE(map, nullptr);
    std::set<std::string> placed;
    for (const auto& object : map->mHouseObjects) {
        placed.insert(object->getObjectTag());
    }
    EXPECT_EQ(placed, (std::set<std::string>{"first", "second", "rug", "top", "on top"}));
    EXPECT_TRUE(log.contains("refused"));
    // One of two objects on one cell holds it; the rug fills only the table's last cell.
    EXPECT_TRUE(map->floor(0, 4, 4) == "first" || map->floor(0, 4, 4) == "second") << map->floor(0, 4, 4);
    EXPECT_EQ(map->floor(0, 19, 19), "rug");
    EXPECT_EQ(map->floor(15, 19, 0), "on top");
    EXPECT_EQ(map->floor(15, 0, 0), "-2");
    // Removing has to cut the footprint at the table's edge just as placing did, and it must free
    // the one cell the rug held.
    map->removeHouseObject(map->tagged("rug"));
    EXPECT_EQ(map->floor(0, 19, 19), "-1");
    // Four objects are left after the rug is gone, and the wallpaper and carpet records make it
    // six.
    EXPECT_EQ(map->getAllItemsInfo().size(), 6u);
}

// A surface at height 0 would be the object's own cells: it opens nothing and blocks nothing.
TEST_F(DressMapTestScene, APlaceHeightOfZeroLeavesTheObjectsOwnCells) {
    // The config allows placing but gives no height, which then counts as 0.
    writeItem("stool1", "desk", config("desk", HouseItem::LAND_FLOOR, 2, 2, 1, R"("CAN_PLACE": "yes")"));
    OpenHouseMap* map = createHouse({record("stool", "stool1", "desk", 3, 3, -1)});
    HouseObject* stool = map->tagged("stool");
    ASSERT_NE(stool, nullptr);
    map->removeObjectFromFloorHeightPoint(stool);
    EXPECT_EQ(map->floor(0, 3, 3), "-1");
    // If the move opened a surface at level 0, it would write the free mark over the stool's own
    // tag, and the loop below would find "-1" in the 2 x 2 cells.
    map->moveObjectToFloorHeightPoint(stool, Vec2(6, 6), 0, "stool");
    for (int x = 6; x <= 7; ++x) {
        for (int y = 6; y <= 7; ++y) {
            EXPECT_EQ(map->floor(0, x, y), "stool") << x << "," << y;
        }
    }
    EXPECT_EQ(stool->getGridPosition().x, 6.0f);
    // The floor is level 0 in the call but is stored as z -1, the form used in layout records.
    EXPECT_EQ(stool->getGridPosition().z, -1.0f);
}

TEST_F(DressMapTestScene, TenThousandItemsLoadAndEditWithoutHanging) {
    std::vector<HouseItem::PosKey> layout;
    for (int i = 0; i < 10000; ++i) {
        std::string tag = "c";
        tag += std::to_string(i);
        // The cells repeat after 16 * 16 = 256 items, so about 39 chairs share each one: c17 and
        // c273 both land on (1, 1). No cell of the floor stays free, which is why the crowding
        // check below fails.
        layout.push_back(
            item(tag, "chair", static_cast<float>(i % 16), static_cast<float>((i / 16) % 16), -1));
    }
    OpenHouseMap* map = createHouse(layout);
    ASSERT_EQ(map->mHouseObjects.size(), 10000u);
    EXPECT_FALSE(map->isFloorOccupyValidToSave());
    const Vec2 point = map->objectOnScreen(*map->tagged("c17"));
    map->selectObjectAtPos(point);
    // Dozens of chairs lie under this point, so the test asks only that one of them is selected,
    // not that it is c17.
    ASSERT_GE(map->mSelectedIndex, 0);
    // The calls follow a drag from start to end: begin at the object, move, confirm at the last
    // point, then deselect.
    map->beginMoveSelectObjectAtPos(point);
    map->moveSelectedObjectToPos(point + Vec2(40, 0));
    map->comfirmSelectedObjectInBound(point + Vec2(40, 0));
    map->deselectObject();
    EXPECT_EQ(map->mSelectedIndex, -1);
    // All 10000 chairs plus the wallpaper and carpet records: the edit neither lost nor doubled an
    // object.
    EXPECT_EQ(map->getAllItemsInfo().size(), 10002u);
}

} // namespace
} // namespace housetest
