/*
 * Checks the local z order that the house map gives the avatars and the pet. An actor's order is
 * worked out again in each frame from the cell it stands on: below the items in front of it, or
 * above the top item if there are none. zAt() is the common path for the avatars: it places one,
 * runs a frame and reads the result.
 */
#include "LiveMapTestScene.h"

#include "actors/Cat.h"
#include "actors/CatManager.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

namespace housetest {
namespace {

// A 2 x 2 table at (6, 6) with a 1 x 1 vase in front of it at (8, 8), and a wall picture.
class LiveMapDepthTest : public LiveMapTestScene {
protected:
    void SetUp() override {
        LiveMapTestScene::SetUp();
        writeFurniture("table", 2, 2);
        writeFurniture("vase", 1, 1);
        writeItem("t", "picture", itemConfig("picture", HouseItem::LAND_WALL, 1, 1));
        // The vase comes before the table in the list, so the table's lower order cannot come from
        // the list order.
        setHouseLayout({item("vase1", "vase", 8, 8), item("table1", "table", 6, 6),
                        record("wall1", "t", "picture", -1, 4, 3)});
        mMap = createHouse();
        mTable = mMap->findObjectByTag("table1");
        mVase = mMap->findObjectByTag("vase1");
        // The avatars stand still where the tests put them.
        mPersons->mMe->stopAllActions();
        mPersons->mSpouse->stopAllActions();
    }

    // The order is refreshed by a frame, so a step must pass between setPosition() and the
    // reading. Actions are stopped each time, because one begun in an earlier frame would move the
    // avatar off the cell.
    int32_t zAt(Person* person, const GridMap::Grid& cell) {
        person->stopAllActions();
        person->setPosition(mMap->gridToPoint(cell));
        stagetest::FrameDriver::step();
        return person->getLocalZOrder();
    }

    TestHouseMainMap* mMap = nullptr;
    HouseObject* mTable = nullptr;
    HouseObject* mVase = nullptr;
};

TEST_F(LiveMapDepthTest, AnActorIsDrawnBehindTheItemsInFrontOfItsCell) {
    ASSERT_LT(mTable->getZOrder(), mVase->getZOrder());
    const int32_t top = mMap->mTopObjectZOrder;
    // For the vase the distance is 8 + 8 + 1 + 1 - 2 - (8 + 7) = 1. With no item in front, the
    // order is the top order plus x + y: 12 + 12 = 24 and 9 + 6 = 15. The sum alone does not
    // decide, for (9, 6) adds up to less than the vase's (8, 8) and still ranks above the top
    // item.
    const struct {
        const char* id;
        GridMap::Grid cell;
        int32_t z;
    } cases[] = {
        // Behind both: the table, furthest back, decides: 6 + 6 + 2 + 2 - 2 - (5 + 5) = 4.
        {"behind-table-and-vase", {5, 5}, mTable->getZOrder() - 2 - 4},
        {"on-the-table-column", {6, 4}, mTable->getZOrder() - 2 - 4},
        {"between-table-and-vase", {8, 7}, mVase->getZOrder() - 2 - 1},
        {"in-front-of-everything", {12, 12}, top + 24},
        {"beside-the-table", {9, 6}, top + 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(zAt(mPersons->mMe, c.cell), c.z);
    }
    EXPECT_LT(zAt(mPersons->mMe, {5, 5}), mTable->getZOrder());
    EXPECT_GT(zAt(mPersons->mMe, {8, 7}), mTable->getZOrder());
    EXPECT_LT(zAt(mPersons->mMe, {8, 7}), mVase->getZOrder());
}

TEST_F(LiveMapDepthTest, EachFrameFollowsTheWalkAndABlockedCellKeepsTheLastOrder) {
    Person* partner = mPersons->mSpouse;
    const int32_t behind = zAt(partner, {5, 5});
    const int32_t front = zAt(partner, {12, 12});
    EXPECT_LT(behind, front);
    // Standing on the table's own cell (blocked) the order of the frame before stays.
    EXPECT_EQ(zAt(partner, {6, 6}), front);
    EXPECT_EQ(zAt(partner, {5, 5}), behind);
}

TEST_F(LiveMapDepthTest, ACarriedPetIsDrawnOverItsCarrier) {
    setCatStatus(CatStatus::CARRIED_BY_ME);
    notifyRoles();
    stagetest::FrameDriver::seconds(5.0);
    Cat* cat = mPets->getCat();
    Person* mine = mPersons->mMe;
    // The + 1 below means little unless the pet has reached its carrier, so the shared cell is
    // asserted first.
    ASSERT_EQ(mMap->pointToGrid(cat->getPosition()), mMap->pointToGrid(mine->getPosition()));
    EXPECT_EQ(cat->getLocalZOrder(), mine->getLocalZOrder() + 1);
}

} // namespace
} // namespace housetest
