/*
 * Opens a furnished live house with chosen statuses for the two persons and the pet and checks
 * what the map makes of them: position, facing, drawing order, occupied action points, and the
 * fallback when an item cannot be used. The fixture writes the furniture and the layout before a
 * map is created. Statuses are set either before the house opens or later, followed by
 * notifyRoles(), and the frame driver then lets time pass so that movement can finish. The last
 * tests cover the border cells, the walking grid and the choice of carpet.
 */
#include "LiveMapTestScene.h"

#include "actors/Cat.h"
#include "actors/CatFreeStatus.h"
#include "actors/CatLeaveStatus.h"
#include "actors/CatManager.h"
#include "actors/CatSleepStatus.h"
#include "actors/FurnitureStatus.h"
#include "actors/MeStandStatus.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "actors/SpouseStandStatus.h"
#include "house/DiyPersonLeaveStatus.h"
#include "support/FrameDriver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace housetest {
namespace {

using engine::Vec2;

// One person's status at an item, and which way that person is expected to face there.
struct SeatCase {
    const char* id;
    // True puts the case on mMe and false on mSpouse; the other person is left standing.
    bool mine;
    PersonStatus::Status status;
    const char* tag;
    // Zero-based position in the item's list of action points. The fallback cases go out of range
    // on purpose, with 2 and -1.
    int index;
    // Read only by the seating test; the cases that end up standing leave it false.
    bool facesLeft;
};

// The house furnished with two chairs (one mirrored), a bed, a bathtub, a table without action points
// and the pet's nest.
class HouseMainMapStatusesTest : public LiveMapTestScene {
protected:
    void SetUp() override {
        LiveMapTestScene::SetUp();
        // The two numbers are the cells covered along x and y, and the list holds the action
        // points. The bed, 2 x 2 at (6, 10), therefore reaches to (7, 11). The table gets no list,
        // which leaves it without a point to sit at.
        writeFurniture("chair", 1, 1, {{10, 20}, {30, 20}});
        writeFurniture("bed", 2, 2, {{12, 22}, {28, 22}});
        writeFurniture("bathtub", 2, 1, {{12, 18}, {28, 18}});
        writeFurniture("table", 2, 2);
        writeFurniture("petNest", 1, 1, {{20, 15}});
        // The record tagged "lost" refers to "missing", for which no furniture was written above.
        // It stays in the layout but no object is placed for it, and the pet test relies on that.
        setHouseLayout({item("chair1", "chair", 3, 8), item("chair2", "chair", 8, 3, true),
                        item("bed1", "bed", 6, 10), item("tub1", "bathtub", 10, 6),
                        item("table1", "table", 2, 2), item("nest1", "petNest", 12, 12),
                        item("lost", "petNest", 13, 2, false, "missing")});
    }

    // Where the status puts a person seated at the item's action point.
    static Vec2 seat(const HouseObject* object, int index) {
        // The action point and the base point are both relative to the item, so their difference
        // is added to the sprite's position. With a sprite at (500, 300), a point (10, 20) and a
        // base point (20, 0), the seat is (490, 320). The index must be valid, because the cast
        // would turn a negative one into a huge number.
        auto* held = const_cast<HouseObject*>(object);
        return object->getMainSprite()->getPosition() + held->getActionPoints()[static_cast<size_t>(index)] -
               object->getBasePoint();
    }

    // The house, one frame old, with the case's person in the case's status and the other one standing.
    TestHouseMainMap* createWith(const SeatCase& c) {
        // Both persons are reset first, since the cases of a loop share one fixture and the
        // previous case's status would otherwise remain. All of this has to happen before the
        // house is created, as it opens with the statuses found then.
        setMyStatus(PersonStatus::STAND);
        setSpouseStatus(PersonStatus::STAND);
        (c.mine ? setMyStatus(c.status, c.tag, c.index) : setSpouseStatus(c.status, c.tag, c.index));
        return createHouse();
    }

    // Three seconds of frames give the actors time to finish walking or leaving before a test
    // reads their final state.
    TestHouseMainMap* createSettled() {
        TestHouseMainMap* map = createHouse();
        stagetest::FrameDriver::seconds(3.0);
        return map;
    }
};

TEST_F(HouseMainMapStatusesTest, ItemStatusesSeatThePersonAtTheActionPoint) {
    const SeatCase cases[] = {
        {"eat", true, PersonStatus::EAT, "chair1", 1, true},
        {"read-mirrored-chair", true, PersonStatus::READ, "chair2", 0, false},
        {"work", true, PersonStatus::WORK, "chair1", 0, true},
        {"entertainment-partner", false, PersonStatus::ENTERTAINMENT, "chair1", 1, true},
        {"sleep-boy", true, PersonStatus::SLEEP, "bed1", 0, false},
        {"sleep-girl", false, PersonStatus::SLEEP, "bed1", 1, true},
        {"shower-boy-first-point", true, PersonStatus::SHOWER, "tub1", 0, true},
        {"shower-boy-second-point", true, PersonStatus::SHOWER, "tub1", 1, false},
        {"shower-girl-second-point", false, PersonStatus::SHOWER, "tub1", 1, true},
    };
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.id);
        TestHouseMainMap* map = createWith(c);
        ASSERT_NE(map, nullptr);
        Person* person = c.mine ? mPersons->mMe : mPersons->mSpouse;
        const HouseObject* object = map->findObjectByTag(c.tag);
        ASSERT_NE(object, nullptr);
        // A person who is at an item when the house opens starts there, seated at once.
        EXPECT_EQ(person->getPosition(), seat(object, c.index));
        // The position is checked again after this time to show that the person stays seated and
        // does not drift or walk away.
        stagetest::FrameDriver::seconds(3.0);

        EXPECT_NE(
            dynamic_cast<tivoro::FurnitureStatus*>(c.mine ? map->getMeStatus() : map->getSpouseStatus()),
            nullptr);
        EXPECT_EQ(person->getPosition(), seat(object, c.index));
        EXPECT_EQ(person->isFacingLeft(), c.facesLeft);
        // The action point's index is part of the order, so two persons at one item do not share a
        // value. With an item at 100, point 0 gives 101 and point 1 gives 102.
        EXPECT_EQ(person->getLocalZOrder(), object->getLowSpriteZOrder() + 1 + c.index);
        // The automatic order has to be off while seated, otherwise the frame update would replace
        // the value checked above.
        EXPECT_FALSE(c.mine ? map->isMeAutoZOrder() : map->isSpouseAutoZOrder());
        EXPECT_TRUE(map->findObjectByTag(c.tag)->isActionPointIndexOccupy(c.index));

        // Standing up frees the point and gives the drawing order back to the frame update.
        (c.mine ? setMyStatus(PersonStatus::STAND) : setSpouseStatus(PersonStatus::STAND));
        // No frame runs between this call and the checks, so the point must be free and the
        // automatic order restored by the time it returns.
        notifyRoles();
        EXPECT_FALSE(map->findObjectByTag(c.tag)->isActionPointIndexOccupy(c.index));
        EXPECT_TRUE(c.mine ? map->isMeAutoZOrder() : map->isSpouseAutoZOrder());
        // Each case opens a house of its own, so the old one is taken out before the next is
        // created.
        map->removeFromParent();
    }
}

TEST_F(HouseMainMapStatusesTest, AnItemStatusThatNoItemCanTakeStands) {
    // The chair has two points, so 2 is the first index past the end. The table does exist but has
    // no points, which makes even index 0 invalid.
    const SeatCase cases[] = {
        {"no-such-item", true, PersonStatus::EAT, "nothing", 0, false},
        {"index-past-the-points", true, PersonStatus::EAT, "chair1", 2, false},
        {"negative-index", true, PersonStatus::SLEEP, "bed1", -1, false},
        {"item-without-points", true, PersonStatus::READ, "table1", 0, false},
        {"partner-at-a-missing-item", false, PersonStatus::SHOWER, "gone", 0, false},
    };
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.id);
        TestHouseMainMap* map = createWith(c);
        ASSERT_NE(map, nullptr);
        stagetest::FrameDriver::seconds(3.0);
        if (c.mine) {
            ASSERT_NE(dynamic_cast<tivoro::MeStandStatus*>(map->getMeStatus()), nullptr);
            // The status held by the map is compared too: the requested one has been replaced by
            // STAND, not merely displayed as standing.
            EXPECT_EQ(map->getMeStatus()->getStatus().status, PersonStatus::STAND);
            EXPECT_TRUE(map->isMeAutoZOrder());
        } else {
            EXPECT_NE(dynamic_cast<tivoro::SpouseStandStatus*>(map->getSpouseStatus()), nullptr);
        }
        // A refused request must not leave a point marked as taken, or a later person would be
        // turned away from an empty seat.
        for (const char* tag : {"chair1", "bed1", "table1"}) {
            EXPECT_TRUE(map->findObjectByTag(tag)->getOccupiedActionPointIndexes().empty()) << tag;
        }
        map->removeFromParent();
    }
}

TEST_F(HouseMainMapStatusesTest, TheSecondPersonAtATakenPointStands) {
    setMyStatus(PersonStatus::EAT, "chair1", 0);
    setSpouseStatus(PersonStatus::READ, "chair1", 0);
    TestHouseMainMap* map = createSettled();
    EXPECT_NE(dynamic_cast<tivoro::FurnitureStatus*>(map->getMeStatus()), nullptr);
    EXPECT_NE(dynamic_cast<tivoro::SpouseStandStatus*>(map->getSpouseStatus()), nullptr);
    EXPECT_EQ(map->findObjectByTag("chair1")->getOccupiedActionPointIndexes(), std::vector<int32_t>{0});

    // Once I get up the point is free again for the partner.
    setMyStatus(PersonStatus::STAND);
    // My getting up is notified on its own, so the map has dealt with it before the partner's new
    // status arrives.
    notifyRoles();
    setSpouseStatus(PersonStatus::READ, "chair1", 1);
    notifyRoles();
    stagetest::FrameDriver::seconds(3.0);
    EXPECT_EQ(mPersons->mSpouse->getPosition(), seat(map->findObjectByTag("chair1"), 1));
}

TEST_F(HouseMainMapStatusesTest, ThePetSleepsAtItsNestOrRunsFreeWithoutOne) {
    setCatStatus(CatStatus::SLEEP, "nest1");
    TestHouseMainMap* map = createSettled();
    const HouseObject* nest = map->findObjectByTag("nest1");
    Cat* cat = mPets->getCat();
    ASSERT_NE(dynamic_cast<tivoro::CatSleepStatus*>(map->getCatStatus()), nullptr);
    EXPECT_EQ(cat->getPosition(), seat(nest, 0));
    // The same rule as for a seated person at index 0: one above the item's low sprite.
    EXPECT_EQ(cat->getLocalZOrder(), nest->getLowSpriteZOrder() + 1);
    EXPECT_FALSE(map->isCatAutoZOrder());
    EXPECT_TRUE(map->findObjectByTag("nest1")->isActionPointIndexOccupy(0));

    setCatStatus(CatStatus::FREE);
    notifyRoles();
    EXPECT_TRUE(map->isCatAutoZOrder());
    EXPECT_FALSE(map->findObjectByTag("nest1")->isActionPointIndexOccupy(0));
    map->removeFromParent();

    // The layout names a nest that could not be placed: the reconciliation keeps the pet asleep in the
    // house, the map lets it run free.
    setCatStatus(CatStatus::SLEEP, "lost");
    // The pointer now refers to a second house. The nest found earlier belongs to the removed one
    // and must not be read from here on.
    map = createSettled();
    ASSERT_NE(dynamic_cast<tivoro::CatFreeStatus*>(map->getCatStatus()), nullptr);
    // The map's own status says FREE although SLEEP was set, so the fallback replaces the status
    // and not only the behaviour.
    EXPECT_EQ(map->getCatStatus()->getStatus().status, CatStatus::FREE);
}

TEST_F(HouseMainMapStatusesTest, APartnerElsewhereVanishesAndComesBackAtTheFarCorner) {
    // The partner's scene differs from the one this map stands for, which is what makes the map
    // treat the partner as away.
    mPersons->mSpouseScene = "livingRoom";
    TestHouseMainMap* map = createSettled();
    Person* partner = mPersons->mSpouse;
    ASSERT_NE(dynamic_cast<tivoro::DiyPersonLeaveStatus*>(map->getSpouseStatus()), nullptr);
    // Away means shrunk to nothing and parked at cell (-1, -1), just outside the floor, while the
    // actor itself continues to exist.
    EXPECT_EQ(partner->getScale(), 0.0f);
    EXPECT_EQ(partner->getPosition(), map->gridToPoint(GridMap::Grid(-1, -1)));

    mPersons->mSpouseScene = HouseMainMap::SCENE;
    notifyRoles();
    EXPECT_EQ(partner->getScale(), 0.5f);
    // The return cell is searched from the corner (CARPET_CELLS - 1, 0) and not fixed to it, so
    // the expectation still holds if an item comes to cover that corner.
    const GridMap::Grid corner = map->getGridMap()->searchNearestFreeGrid(GridMap::Grid(CARPET_CELLS - 1, 0));
    EXPECT_NE(dynamic_cast<tivoro::SpouseStandStatus*>(map->getSpouseStatus()), nullptr);
    // The scale and the status change within the notification, but the position is read only after
    // one frame. Comparing cells instead of points leaves room for the exact place inside the
    // cell.
    stagetest::FrameDriver::step();
    EXPECT_EQ(map->pointToGrid(partner->getPosition()), corner);
}

TEST_F(HouseMainMapStatusesTest, APetThatLeftWalksOffTheBorderAndHides) {
    mPets->mScene = "balcony";
    TestHouseMainMap* map = createSettled();
    Cat* cat = mPets->getCat();
    auto* leaving = dynamic_cast<tivoro::CatLeaveStatus*>(map->getCatStatus());
    ASSERT_NE(leaving, nullptr);
    // The path is still held after the walk has ended, so its last point can be examined. The
    // assertion also protects the call to back() below, which needs a non-empty path.
    ASSERT_FALSE(leaving->mPath.empty());
    const std::vector<GridMap::Grid> border = map->getBorderGrids();
    // The path holds points on the map layer and the border holds cells, so the end point is
    // converted before the search.
    EXPECT_NE(std::find(border.begin(), border.end(), map->pointToGrid(leaving->mPath.back())), border.end());
    EXPECT_FALSE(cat->isVisible());
    EXPECT_EQ(cat->getPosition(), map->gridToPoint(GridMap::Grid(-1, -1)));
}

TEST_F(HouseMainMapStatusesTest, TheBorderRunsDownTheRightColumnThenAlongTheBottomRow) {
    TestHouseMainMap* map = createHouse();
    const std::vector<GridMap::Grid> border = map->getBorderGrids();
    // The column and the row share one corner cell, which is counted once: for a floor of 16 cells
    // a side that makes 16 + 16 - 1 = 31.
    ASSERT_EQ(border.size(), static_cast<size_t>(2 * CARPET_CELLS - 1));
    EXPECT_EQ(border.front(), GridMap::Grid(CARPET_CELLS - 1, 0));
    EXPECT_EQ(border[CARPET_CELLS - 1], GridMap::Grid(CARPET_CELLS - 1, CARPET_CELLS - 1));
    // The entry right after the corner is already one cell to the left, which shows that the
    // corner is not repeated.
    EXPECT_EQ(border[CARPET_CELLS], GridMap::Grid(CARPET_CELLS - 2, CARPET_CELLS - 1));
    EXPECT_EQ(border.back(), GridMap::Grid(0, CARPET_CELLS - 1));
}

TEST_F(HouseMainMapStatusesTest, TheWalkingGridIsBlockedUnderFloorItemsOnly) {
    writeFurniture("blanket", 3, 3);
    writeFurniture("shelf", 2, 2);
    // This is a copy of the current layout, so the added items take effect only through
    // setHouseLayout(), and that has to come before the house is created.
    std::vector<HouseItem::PosKey> layout = mPersons->mHouseObjectSubject.mPosKeys;
    layout.push_back(item("rug", "blanket", 0, 12));
    layout.push_back(record("raised", "t", "shelf", 14, 14, 1));
    setHouseLayout(layout);
    TestHouseMainMap* map = createHouse();
    GridMap* grid = map->getGridMap();
    // Most items are tested by pairs of a covered cell and the first one beyond. The bathtub, 2 x
    // 1 at (10, 6), blocks (11, 6) but leaves (10, 7) free. The blanket covers (1, 13) and the
    // shelf (14, 14), yet both cells stay walkable.
    const struct {
        const char* id;
        GridMap::Grid cell;
        GridMap::GridStatus status;
    } cells[] = {
        {"chair", {3, 8}, GridMap::BLOCKED},       {"beside-chair", {4, 8}, GridMap::FREE},
        {"bed-corner", {7, 11}, GridMap::BLOCKED}, {"past-bed", {8, 11}, GridMap::FREE},
        {"bathtub", {11, 6}, GridMap::BLOCKED},    {"under-bathtub", {10, 7}, GridMap::FREE},
        {"blanket", {1, 13}, GridMap::FREE},       {"table", {3, 3}, GridMap::BLOCKED},
        {"raised", {14, 14}, GridMap::FREE},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(grid->getGridStatus(c.cell), c.status);
    }
}

TEST_F(HouseMainMapStatusesTest, TheLastCarpetOfALayoutIsLaidAndAnEmptyLayoutChangesNothing) {
    // The two carpets have equally many cells and differ only in tile size, so the map's tile size
    // tells which one was laid.
    writeCarpet("house/wide/carpet/carpet16x16.tmx", CARPET_CELLS, CARPET_CELLS, TILE, TILE / 2);
    writeCarpet("house/narrow/carpet/carpet16x16.tmx", CARPET_CELLS, CARPET_CELLS, TILE / 2, TILE / 4);
    std::vector<HouseItem::PosKey> layout = mPersons->mHouseObjectSubject.mPosKeys;
    // One carpet goes to the front of the layout and the other to the end, so the order of the
    // records decides between them.
    layout.insert(layout.begin(), record("c1", "wide", "carpet", 0, 0, -1));
    layout.push_back(record("c2", "narrow", "carpet", 0, 0, -1));
    setHouseLayout(layout);
    TestHouseMainMap* map = createHouse();
    EXPECT_EQ(map->mTileSize, engine::Size(TILE / 2, TILE / 4));
    EXPECT_EQ(map->findObjectByTag("c1"), nullptr) << "a carpet is no placed item";

    const size_t items = map->mHouseObjects.size();
    // Without at least one item, the comparison after the empty layout would hold even if that
    // layout had cleared the house.
    ASSERT_GT(items, 0u);
    map->setDressWithItemVector({});
    EXPECT_EQ(map->mHouseObjects.size(), items);
    EXPECT_EQ(map->mTileSize, engine::Size(TILE / 2, TILE / 4));
}

} // namespace
} // namespace housetest
