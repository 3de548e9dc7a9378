/*
 * Checks which cell, level or wall place a dragged object snaps to, and what is stored once it is
 * let go. The two table tests call the snapping methods directly and look at the returned place
 * and the node. The other two run a full drag through dragTo() and look at the stored position,
 * the occupancy tables and the objects carried along. Two z values are in play: a snap returns
 * level 0 for the floor, while a stored position has -1 there.
 */
#include "DressMapTestScene.h"

#include <string>

namespace housetest {
namespace {

using engine::Vec2;

struct Grid {
    float x;
    float y;
    float z;
};

// Cells and levels are whole numbers, so the floats can be compared exactly.
void expectPosition(const HouseObject::GridPosition& actual, const Grid& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// A house with a desk whose top, two levels up, takes the objects that may leave the floor; a vase and a
// larger vase that may, a chair that may not, and a clock on the right wall.
class DressMapSnapTest : public DressMapTestScene {
protected:
    void SetUp() override {
        DressMapTestScene::SetUp();
        // On the right wall y is -1, x is the column and z the row, so the clock hangs at column
        // 3, row 2.
        mMap = createHouse({item("desk", "desk", 5, 5, -1), item("vase", "vase", 12, 12, -1),
                            item("vase2", "vase2", 0, 10, -1), item("chair", "chair", 1, 1, -1),
                            item("clock", "clock", 3, -1, 2)});
        ASSERT_EQ(mMap->mHouseObjects.size(), 5u);
    }

    // Selects the object and drags it from its own foot to the screen point, then lets it go.
    void dragTo(const std::string& tag, const Vec2& screenPoint) {
        HouseObject* object = mMap->tagged(tag);
        ASSERT_NE(object, nullptr);
        mMap->selectObjectAtPos(mMap->objectOnScreen(*object));
        ASSERT_EQ(mMap->getSelectedObject(), object);
        mMap->beginMoveSelectObjectAtPos(mMap->toScreen(object->getMainSprite()->getPosition()));
        mMap->moveSelectedObjectToPos(screenPoint);
        mMap->comfirmSelectedObjectInBound(screenPoint);
        // Results are read only after this call, since a drop on taken cells is not undone before
        // it.
        mMap->deselectObject();
    }

    OpenHouseMap* mMap = nullptr;
};

TEST_F(DressMapSnapTest, FloorSnappingTable) {
    struct Case {
        const char* id;
        const char* object;
        Grid point;
        Vec2 nudge;
        Grid expected;
    };
    // One level up looks the same on screen as one cell back along the diagonal, so (6, 6, 2) is
    // also the floor point (6 - 2, 6 - 2) = (4, 4), which the chair gets. The larger vase covers
    // two cells each way: from (5, 5) it fits the desk's cells 5 to 7, from (7, 7) it would reach
    // 8, so it lands on floor cell (5, 5). A cell off the map is returned as it is, not pulled
    // back inside.
    const Case cases[] = {
        {"a cell's top vertex", "chair", {8, 3, 0}, {0, 0}, {8, 3, 0}},
        {"inside a cell", "chair", {8, 3, 0}, {10, -30}, {8, 3, 0}},
        {"off the map", "chair", {20, 3, 0}, {0, 0}, {20, 3, 0}},
        {"the desk's top, not for a chair", "chair", {6, 6, 2}, {0, 0}, {4, 4, 0}},
        {"the desk's top", "vase", {6, 6, 2}, {0, 0}, {6, 6, 2}},
        {"inside the desk's top", "vase2", {5, 5, 2}, {0, 0}, {5, 5, 2}},
        {"past the desk's top", "vase2", {7, 7, 2}, {0, 0}, {5, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HouseObject* object = mMap->tagged(c.object);
        const HouseObject::GridPosition stored = object->getGridPosition();
        // The nudge moves the point within the cell; the snap must still give the cell's top
        // corner.
        const Vec2 point = mMap->getMapLayerPosFromXYH(c.point.x, c.point.y, c.point.z) + c.nudge;
        expectPosition(mMap->moveObjectToFloorOptionCoord(object, point), c.expected);
        EXPECT_EQ(object->getMainSprite()->getPosition(),
                  mMap->getMapLayerPosFromXYH(c.expected.x, c.expected.y, c.expected.z));
        // Snapping moves only the node.
        expectPosition(object->getGridPosition(), {stored.x, stored.y, stored.z});
    }
    // The occupancy stays as loaded too, since nothing was dropped.
    EXPECT_EQ(mMap->floor(0, 12, 12), "vase");
}

TEST_F(DressMapSnapTest, ADropOnTheDeskRaisesTheVaseAndTheDeskCarriesItAway) {
    dragTo("vase", mMap->cellOnScreen(6, 7, 2));
    expectPosition(mMap->tagged("vase")->getGridPosition(), {6, 7, 2});
    EXPECT_EQ(mMap->floor(2, 6, 7), "vase");
    EXPECT_EQ(mMap->floor(0, 12, 12), "-1");
    EXPECT_EQ(mMap->tagged("desk")->getPlaceChildrenList(), std::vector<std::string>{"vase"});
    // Saved records keep the stored form of z: 2 on the desk's top, -1 on the floor.
    for (const HouseItem::PosKey& saved : mMap->getAllItemsInfo()) {
        if (saved.tag == "vase") {
            EXPECT_EQ(saved.z, 2.0f);
        } else if (saved.tag == "chair" || saved.tag == "desk") {
            EXPECT_EQ(saved.z, -1.0f);
        }
    }

    dragTo("desk", mMap->cellOnScreen(9, 9));
    expectPosition(mMap->tagged("desk")->getGridPosition(), {9, 9, -1});
    // The vase keeps its distance from the desk's foot: (6, 7) - (5, 5) = (1, 2), and (9, 9) + (1,
    // 2) = (10, 11).
    expectPosition(mMap->tagged("vase")->getGridPosition(), {10, 11, 2});
    EXPECT_EQ(mMap->tagged("vase")->getMainSprite()->getPosition(), mMap->getMapLayerPosFromXYH(10, 11, 2));
    EXPECT_EQ(mMap->floor(2, 10, 11), "vase");
    // On a raised level -1 is a free cell of a surface and -2 a cell with no surface, which is
    // what remains where the desk stood.
    EXPECT_EQ(mMap->floor(2, 9, 9), "-1");
    EXPECT_EQ(mMap->floor(2, 6, 7), "-2");
    EXPECT_EQ(mMap->floor(0, 5, 5), "-1");

    // The desk goes; what stood on it drops to the floor where it was, without a test.
    mMap->removeHouseObject(mMap->tagged("desk"));
    ASSERT_EQ(mMap->tagged("desk"), nullptr);
    expectPosition(mMap->tagged("vase")->getGridPosition(), {10, 11, -1});
    EXPECT_EQ(mMap->tagged("vase")->getMainSprite()->getPosition(), mMap->getMapLayerPosFromXYH(10, 11, 0));
    EXPECT_EQ(mMap->floor(0, 10, 11), "vase");
}

TEST_F(DressMapSnapTest, WallSnappingMirrorsAtTheBackCorner) {
    struct Case {
        const char* id;
        bool mirroredBefore;
        Vec2 wall;
        Grid expected;
        bool mirroredAfter;
    };
    // The sign of a wall point's x picks the wall: 3 is stored as (3, -1) on the right, -4 as (-1,
    // 4) on the left. Column 0 belongs to both, so the state before the move decides: mirrored
    // stays left, unmirrored right.
    const Case cases[] = {
        {"right wall", false, {3, 2}, {3, -1, 2}, false},
        {"right wall, mirrored", true, {3, 2}, {3, -1, 2}, false},
        {"left wall", false, {-4, 1}, {-1, 4, 1}, true},
        {"left wall, mirrored", true, {-4, 1}, {-1, 4, 1}, true},
        {"back corner", false, {0, 5}, {0, -1, 5}, false},
        {"back corner, mirrored", true, {0, 5}, {-1, 0, 5}, true},
    };
    HouseObject* clock = mMap->tagged("clock");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Set for each row, because the snap itself changes it.
        clock->setFlippingX(c.mirroredBefore);
        const Vec2 point = mMap->getMapLayerPosFromWallCoord(c.wall);
        expectPosition(mMap->moveObjectToWallOptionCoord(clock, point), c.expected);
        EXPECT_EQ(clock->getFlippingX(), c.mirroredAfter);
        EXPECT_EQ(clock->getMainSprite()->getPosition(), point);
    }
}

TEST_F(DressMapSnapTest, AWallObjectDraggedAcrossTheCornerHangsMirroredOnTheLeftWall) {
    dragTo("clock", mMap->toScreen(mMap->getMapLayerPosFromWallCoord(Vec2(-6, 3))));
    HouseObject* clock = mMap->tagged("clock");
    expectPosition(clock->getGridPosition(), {-1, 6, 3});
    EXPECT_TRUE(clock->getFlippingX());
    EXPECT_EQ(mMap->mLeftWallOccupy[6][3], "clock");
    EXPECT_EQ(mMap->mRightWallOccupy[3][2], "-1");

    // Back across and onto a row the wall does not have: it returns, mirrored again, to the left wall.
    dragTo("clock", mMap->toScreen(mMap->getMapLayerPosFromWallCoord(Vec2(4, 9))));
    // Crossing to the right wall takes the mirroring off, so the way back has to restore it along
    // with the place.
    expectPosition(clock->getGridPosition(), {-1, 6, 3});
    EXPECT_TRUE(clock->getFlippingX());
    EXPECT_EQ(clock->getMainSprite()->getPosition(), mMap->getMapLayerPosFromWallCoord(Vec2(-6, 3)));
}

} // namespace
} // namespace housetest
