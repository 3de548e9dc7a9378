/*
 * Drives the balcony's prop manager with scripted random numbers, a clock the tests set and a
 * stored budget, then reads the result from the buttons on the ground and the messages sent to the
 * host. A roll takes one number for the chance and, when a prop is due, further numbers for its
 * cell, so numbers must be queued before the roll in the order they are drawn. The budget is a day
 * and a count in the user defaults, written before a roll and checked after a tap. One open ground
 * is shared by all cases of a test, so leftover props are removed between cases.
 */
#include "GroundTestScene.h"

#include "actors/Person.h"
#include "rooms/BalconyGround.h"
#include "rooms/BalconyPropManager.h"
#include "support/TouchDriver.h"

#include <engine/UserDefault.h>
#include <engine/ui/Button.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using roomstest::GroundTestScene;
using Prop = BalconyPropManager::Prop;

// A roll that places no prop.
constexpr long NO_PROP = 99;
// 5 March 2024, as the props store it.
constexpr int TODAY = 20240305;

// The balcony opened without props at 10:00 on 5 March 2024, the couple standing out of the way.
class BalconyPropManagerTest : public GroundTestScene {
protected:
    // The two rolls are queued before the ground opens because opening draws them; 99 is above
    // both chances, so the floor starts empty. The couple's actions are stopped before they are
    // moved, otherwise a running action could carry them off their cells again. Messages sent
    // while opening are dropped at the end.
    BalconyPropManagerTest() {
        report("balcony", PersonStatus::STAND, PersonStatus::STAND, CatStatus::FREE, nullptr, "house");
        script({NO_PROP, NO_PROP});
        mGround = open<BalconyGround>();
        step();
        for (Person* person : {mMe, mSpouse}) {
            person->stopAllActions();
        }
        mMe->setPosition(cellPoint(7, 6));
        mSpouse->setPosition(cellPoint(8, 5));
        step();
        mSpy.clear();
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

    // The day is normally year, month and day in one number, but a test may also store a bare day
    // of the month such as 5.
    static void storeBudget(const Prop& prop, int day, int count) {
        store()->setIntegerForKey(*prop.lastDayKey, day);
        store()->setIntegerForKey(*prop.countTodayKey, count);
    }

    // The props lying on the floor, by picture.
    std::vector<engine::ui::Button*> props(const Prop& prop) const {
        // Other children of the ground fail the cast and are skipped; the picture tells the two
        // kinds of prop apart.
        std::vector<engine::ui::Button*> found;
        for (engine::Node* child : mGround->getChildren()) {
            auto* button = dynamic_cast<engine::ui::Button*>(child);
            if (button != nullptr && button->getNormalFile() == *prop.picture) {
                found.push_back(button);
            }
        }
        return found;
    }

    // The number the ground's free-cell draw needs to give this cell.
    long drawFor(const GridMap::Grid& cell) const {
        // The number is an index into the free cells as they are now, so it must be worked out
        // just before the roll it is meant for. A cell that is not free gives the size of the
        // list, one past the last index.
        const std::vector<GridMap::Grid> cells = mGround->getAcceptableFreeGrids();
        return std::find(cells.begin(), cells.end(), cell) - cells.begin();
    }

    // The kind is recognised by the address of its constant, so pass the manager's own object and
    // not a copy. The date is read at the moment of the roll.
    void roll(const Prop& prop) {
        BalconyPropManager* manager = mGround->getPropManager();
        const BalconyPropManager::Date today = BalconyPropManager::getDate();
        if (&prop == &BalconyPropManager::PET_SHIT) {
            manager->timeForPetShit(today);
        } else {
            manager->timeForFallenLeaves(today);
        }
    }

    // The centre is computed in the node's own coordinates and then converted, so the tap lands
    // inside the node wherever it lies. It is a touch, not a direct call, so the button's own
    // handling is tested too.
    static void tapCentre(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 point = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        stagetest::TouchDriver::tap(point.x, point.y);
    }

    // For petShit this gives balcony {"OPERATION":"pickupTreasure","TREASURE":"petShit"}, compared
    // with the sent text character by character.
    static std::string pickup(const std::string& treasure) {
        return R"(balcony {"OPERATION":"pickupTreasure","TREASURE":")" + treasure + "\"}";
    }

    BalconyGround* mGround = nullptr;
};

// The comparison is strict: 29 places the first prop and 30 does not, 49 places the leaves and 50
// does not.
TEST_F(BalconyPropManagerTest, EachRollBelowItsChancePlacesThePropOnTheDrawnCell) {
    struct Case {
        const char* id;
        long petRoll;
        long leavesRoll;
        bool pet;
        bool leaves;
    };
    const std::vector<Case> cases = {
        {"bothJustBelow", 29, 49, true, true},
        {"bothAtTheirChance", 30, 50, false, false},
        {"petOnly", 0, 99, true, false},
        {"leavesOnly", 31, 0, false, true},
    };
    // Opening the balcony rolled for both props once.
    EXPECT_EQ(scriptedDraws(), 2);
    const GridMap::Grid petCell{2, 5};
    const GridMap::Grid leavesCell{6, 6};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (const Prop* prop : {&BalconyPropManager::PET_SHIT, &BalconyPropManager::FALLEN_LEAVES}) {
            for (engine::ui::Button* button : props(*prop)) {
                button->removeFromParent();
            }
        }
        // A cell number is queued only when a prop is expected. After a failed roll it would stay
        // unused and be taken as the chance of the next roll.
        script({c.petRoll});
        if (c.pet) {
            script({drawFor(petCell)});
        }
        roll(BalconyPropManager::PET_SHIT);
        script({c.leavesRoll});
        if (c.leaves) {
            // Worked out after the first prop was rolled, so the index fits the floor as it is by
            // then.
            script({drawFor(leavesCell)});
        }
        roll(BalconyPropManager::FALLEN_LEAVES);
        const auto pets = props(BalconyPropManager::PET_SHIT);
        const auto leaves = props(BalconyPropManager::FALLEN_LEAVES);
        ASSERT_EQ(pets.size(), c.pet ? 1U : 0U);
        ASSERT_EQ(leaves.size(), c.leaves ? 1U : 0U);
        if (c.pet) {
            EXPECT_EQ(pets[0]->getPosition(), cellPoint(petCell));
            // The drawing order is the sum of the cell's coordinates: 2 + 5 = 7 here and 6 + 6 =
            // 12 for the leaves.
            EXPECT_EQ(pets[0]->getLocalZOrder(), petCell.x + petCell.y);
        }
        if (c.leaves) {
            EXPECT_EQ(leaves[0]->getPosition(), cellPoint(leavesCell));
            EXPECT_EQ(leaves[0]->getLocalZOrder(), leavesCell.x + leavesCell.y);
        }
    }
}

// With a limit of two, a stored count of 1 for today still allows a prop and 2 does not. The same
// 2 under 20240304, 20240205 or 20230305 is ignored, since the whole date is compared.
TEST_F(BalconyPropManagerTest, OnlyTodaysPickupsCountAgainstTheDailyLimit) {
    struct Case {
        const char* id;
        int storedDay;
        int storedCount;
        bool petPlaced;
    };
    const std::vector<Case> cases = {
        {"nothingStored", BalconyPropManager::Budget::NO_DAY, 0, true},
        {"oneToday", TODAY, 1, true},
        {"limitToday", TODAY, 2, false},
        {"limitYesterday", 20240304, 2, true},
        {"limitSameDayLastMonth", 20240205, 2, true},
        {"limitSameDayLastYear", 20230305, 2, true},
        // A day of the month alone, as earlier versions stored it, still stands for today on that day.
        {"storedDayOfMonthToday", 5, 2, false},
        {"storedDayOfMonthOtherDay", 4, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        for (engine::ui::Button* button : props(BalconyPropManager::PET_SHIT)) {
            button->removeFromParent();
        }
        storeBudget(BalconyPropManager::PET_SHIT, c.storedDay, c.storedCount);
        // A roll of 0 is below the chance, so the budget alone decides whether a prop appears.
        script({0, drawFor({2, 5})});
        roll(BalconyPropManager::PET_SHIT);
        EXPECT_EQ(props(BalconyPropManager::PET_SHIT).size(), c.petPlaced ? 1U : 0U);
    }
    // The leaves have a budget of their own, and a larger one.
    storeBudget(BalconyPropManager::FALLEN_LEAVES, TODAY, 7);
    // Seven pickups today still let the leaves down, while two are enough to stop the other kind.
    script({0, drawFor({6, 6})});
    roll(BalconyPropManager::FALLEN_LEAVES);
    EXPECT_EQ(props(BalconyPropManager::FALLEN_LEAVES).size(), 1U);
}

// The count goes up only if the stored day is the day of the tap, otherwise it starts again at 1.
// So 1 today becomes 2, and 2 from yesterday becomes 1. Leaves placed on 5 March and tapped 24
// hours later are written as 20240306 with 1, not as a fourth pickup of the day before.
TEST_F(BalconyPropManagerTest, APickupIsCountedOnTheDayItHappensAndToldToTheHost) {
    struct Case {
        const char* id;
        const Prop* prop;
        int storedDay;
        int storedCount;
        // Milliseconds between the placing and the pickup.
        int64_t later;
        int dayWritten;
        int countWritten;
        const char* treasure;
    };
    const std::vector<Case> cases = {
        {"secondToday", &BalconyPropManager::PET_SHIT, TODAY, 1, 1000, TODAY, 2, "petShit"},
        {"firstToday", &BalconyPropManager::FALLEN_LEAVES, BalconyPropManager::Budget::NO_DAY, 0, 1000, TODAY,
         1, "fallenLeaves"},
        // Yesterday's count belongs to yesterday.
        {"afterADayAtTheLimit", &BalconyPropManager::PET_SHIT, 20240304, 2, 1000, TODAY, 1, "petShit"},
        {"pickedUpTheNextDay", &BalconyPropManager::FALLEN_LEAVES, TODAY, 3, 24LL * 3600 * 1000, 20240306, 1,
         "fallenLeaves"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        storeBudget(*c.prop, c.storedDay, c.storedCount);
        script({0, drawFor({2, 5})});
        roll(*c.prop);
        const auto placed = props(*c.prop);
        ASSERT_EQ(placed.size(), 1U);
        mClock.advance(c.later);
        // Cleared just before the tap, so the list compared below can hold nothing but the
        // pickup's message.
        mSpy.clear();
        tapCentre(placed[0]);
        EXPECT_EQ(sent(), std::vector<std::string>{pickup(c.treasure)});
        EXPECT_TRUE(props(*c.prop).empty());
        EXPECT_EQ(store()->getIntegerForKey(*c.prop->lastDayKey), c.dayWritten);
        EXPECT_EQ(store()->getIntegerForKey(*c.prop->countTodayKey), c.countWritten);
        // Puts the clock back, so a following case is placed on 5 March again.
        mClock.setLocal(2024, 3, 5, 10, 0, 0);
    }
}

TEST_F(BalconyPropManagerTest, APropNeverLiesOnTheThreeCellsBesideTheNest) {
    const std::vector<GridMap::Grid> forbidden = {{4, 2}, {4, 3}, {5, 2}};
    for (const GridMap::Grid& cell : forbidden) {
        SCOPED_TRACE(testing::Message() << cell.x << "," << cell.y);
        for (engine::ui::Button* button : props(BalconyPropManager::PET_SHIT)) {
            button->removeFromParent();
        }
        // Every draw of the ground lands on the forbidden cell; the prop takes an allowed cell instead.
        script({0});
        for (int draw = 0; draw <= BalconyPropManager::MAX_FREE_GRID_DRAWS; ++draw) {
            script({drawFor(cell)});
        }
        const long before = scriptedDraws();
        roll(BalconyPropManager::PET_SHIT);
        // One number goes to the chance and MAX_FREE_GRID_DRAWS + 1 to finding a cell. Repeated
        // bad draws therefore end after a fixed count, and the last number yields an allowed cell.
        EXPECT_EQ(scriptedDraws() - before, BalconyPropManager::MAX_FREE_GRID_DRAWS + 2);
        const auto placed = props(BalconyPropManager::PET_SHIT);
        ASSERT_EQ(placed.size(), 1U);
        const GridMap::Grid at = mGround->pointToGrid(placed[0]->getPosition());
        EXPECT_EQ(std::count(forbidden.begin(), forbidden.end(), at), 0);
        // The cell still reads as free with the prop on it, so placing one does not mark the grid
        // map.
        EXPECT_EQ(mGround->getGridMap()->getGridStatus(at), GridMap::FREE);
    }
    // A floor whose only free cells are forbidden gets no prop, and the balcony goes on.
    for (const GridMap::Grid& cell : mGround->getAcceptableFreeGrids()) {
        if (std::count(forbidden.begin(), forbidden.end(), cell) == 0) {
            mGround->getGridMap()->setGridStatus(cell, GridMap::BLOCKED);
        }
    }
    // The prop of the last round still lies there and would spoil the check for an empty floor.
    for (engine::ui::Button* button : props(BalconyPropManager::PET_SHIT)) {
        button->removeFromParent();
    }
    // The roll succeeds, so the empty floor below comes from the lack of an allowed cell and not
    // from chance.
    script({0});
    roll(BalconyPropManager::PET_SHIT);
    EXPECT_TRUE(props(BalconyPropManager::PET_SHIT).empty());
}

} // namespace
