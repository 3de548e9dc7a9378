/*
 * Checks how props are picked for the three fight slots, first the pure selection by price and
 * then the picker built on it. The fixture fills the shared mall data, and refreshProps makes the
 * picker read it, so a change in the mall shows only after a refresh. Clicks then change the
 * slots, and the tests compare the slots, the selection marks and the nodes in the list. A counter
 * in the callback given to the picker tells whether a click asked for the mall.
 */
#include "petfight/lobby/PropSlotPicker.h"
#include "petfight/data/GameManager.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/UserDefault.h>
#include <engine/ui/ScrollView.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::GameMallItem;
using game::PropSlotPicker;

// The id doubles as the name, so a test names a prop once and can compare results by id alone.
GameMallItem item(const std::string& id, int price, GameMallItem::PriceType type, int own,
                  bool onSale = true) {
    GameMallItem record;
    record.id = id;
    record.name = id;
    record.price = price;
    record.priceType = type;
    record.ownNum = own;
    record.isOnSale = onSale;
    return record;
}

std::vector<std::string> ids(const std::vector<GameMallItem>& records) {
    std::vector<std::string> out;
    for (const GameMallItem& record : records) {
        out.push_back(record.id);
    }
    return out;
}

constexpr auto CANDY = GameMallItem::CANDY;
constexpr auto DIAMOND = GameMallItem::DIAMOND;

TEST(PropSlotPickerChoiceTest, TheMostExpensiveComeFirstDiamondAboveCandy) {
    struct Case {
        const char* id;
        std::vector<GameMallItem> records;
        size_t n;
        std::vector<std::string> expected;
    };
    // Currency is compared before price: diamond props at 5 and 3 both come before candy at 20.
    // When all records fit, they keep their given order, so "a" stays ahead of the diamond prop
    // "b". Among equal prices the later record wins, which gives "b", "a".
    const Case cases[] = {
        {"mixed currencies",
         {item("a", 10, CANDY, 1), item("b", 5, DIAMOND, 1), item("c", 20, CANDY, 1),
          item("d", 3, DIAMOND, 1)},
         3,
         {"b", "d", "c"}},
        {"no more than there are", {item("a", 10, CANDY, 1), item("b", 5, DIAMOND, 1)}, 3, {"a", "b"}},
        {"equals: the later first",
         {item("a", 7, CANDY, 1), item("b", 7, CANDY, 1), item("c", 1, CANDY, 1)},
         2,
         {"b", "a"}},
        {"none asked", {item("a", 7, CANDY, 1)}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ids(PropSlotPicker::selectExpensiveProps(c.records, c.n)), c.expected);
    }
}

// Keeps one picker alive per test, together with a temporary writable directory and a count of the
// calls that open the mall.
class PropSlotPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(mDir.path());
        stagetest::FrameDriver::runDesignScene();
        mPicker = PropSlotPicker::create(engine::Size(950.0f, 130.0f), [this] { ++mMallOpened; });
        // The picker is not added to a parent here, so the fixture holds its own reference;
        // TearDown gives it back.
        mPicker->retain();
    }
    void TearDown() override {
        mPicker->release();
        // Draining after the release lets the picker go while the manager and the stored defaults
        // still exist. Destroying those two afterwards gives the next test fresh ones.
        engine::ReleasePool::getInstance().drain();
        game::GameManager::destroyInstance();
        engine::UserDefault::destroyInstance();
    }
    static void setMall(const std::vector<GameMallItem>& records) {
        game::GameMallSubject& mall = game::GameManager::getInstance()->getMall();
        // Cleared first, so a second call in the same test replaces the stock instead of adding to
        // it.
        mall.clearAllItem();
        for (const GameMallItem& record : records) {
            mall.addItem(record);
        }
    }
    // Whether the prop's list entry carries a node of that name.
    bool shows(const std::string& id, const char* name) const {
        return holds(mPicker->getItemButton(id), name);
    }
    // Searches all levels below the node but does not compare the node's own name. A null node
    // counts as holding nothing, so a prop without a list entry simply shows no marker.
    static bool holds(const engine::Node* node, const char* name) {
        if (!node) {
            return false;
        }
        for (const engine::Node* child : node->getChildren()) {
            if (child->getName() == name || holds(child, name)) {
                return true;
            }
        }
        return false;
    }

    stagetest::TempDir mDir;
    PropSlotPicker* mPicker = nullptr;
    int mMallOpened = 0;
};

TEST_F(PropSlotPickerTest, AnEmptyShopListsNothingAndFillsNoSlot) {
    // The only prop is neither owned nor on sale, so it is left out and the inner width stays at
    // the 950 the picker was created with.
    setMall({item("shield", 5, CANDY, 0, false)});
    mPicker->refreshProps(true);
    EXPECT_TRUE(mPicker->getItems().empty());
    EXPECT_FLOAT_EQ(mPicker->getInnerWidth(), 950.0f);
    EXPECT_TRUE(mPicker->chosenProps().empty());
}

TEST_F(PropSlotPickerTest, ChoosingReplacingAndRemovingKeepTheChosenFirst) {
    setMall({item("bomb", 10, CANDY, 2), item("power_pill", 5, DIAMOND, 1), item("shield", 20, CANDY, 3),
             item("shotgun", 3, DIAMOND, 1), item("aid_line", 1, CANDY, 100)});
    mPicker->refreshProps(true);
    // The refresh with true fills the slots by value: diamond 5, diamond 3, then candy 20. "bomb"
    // at candy 10 and "aid_line" at candy 1 are left over.
    EXPECT_EQ(mPicker->chosenProps(), (std::vector<std::string>{"power_pill", "shotgun", "shield"}));
    EXPECT_TRUE(mPicker->isPropMarkedSelected("shotgun"));
    // A fourth choice takes the third slot and clears that prop's mark.
    mPicker->itemClicked("bomb");
    EXPECT_EQ(mPicker->getSlots(), (std::vector<std::string>{"power_pill", "shotgun", "bomb"}));
    EXPECT_FALSE(mPicker->isPropMarkedSelected("shield"));
    EXPECT_TRUE(mPicker->isPropMarkedSelected("bomb"));
    // Taking the first out moves the others up.
    mPicker->itemClicked("power_pill");
    // getSlots keeps its three entries and shows a free one as an empty string, whereas
    // chosenProps above lists only the props taken.
    EXPECT_EQ(mPicker->getSlots(), (std::vector<std::string>{"shotgun", "bomb", ""}));
    EXPECT_FALSE(mPicker->isPropMarkedSelected("power_pill"));
    // An id that is not listed changes nothing.
    mPicker->itemClicked("../etc");
    mPicker->removePropFromSlot("unknown");
    EXPECT_EQ(mPicker->getSlots(), (std::vector<std::string>{"shotgun", "bomb", ""}));
    EXPECT_EQ(mMallOpened, 0);
}

TEST_F(PropSlotPickerTest, ThePropWhoseLastUnitWentIsOccupiedUntilTheNextRefresh) {
    setMall({item("shotgun", 3, DIAMOND, 1), item("aid_line", 1, CANDY, 100)});
    mPicker->refreshProps(true);
    // Both fit: taken in the mall's order.
    ASSERT_EQ(mPicker->chosenProps(), (std::vector<std::string>{"aid_line", "shotgun"}));
    EXPECT_TRUE(shows("aid_line", PropSlotPicker::COUNT_NAME));

    // The same prop now has no units left. The refresh takes it out of its slot but marks its
    // entry as occupied, and a click on it in that state must not open the mall.
    setMall({item("shotgun", 3, DIAMOND, 0), item("aid_line", 1, CANDY, 100)});
    mPicker->refreshProps(false);
    EXPECT_TRUE(shows("shotgun", PropSlotPicker::NONE_NAME));
    EXPECT_TRUE(shows("shotgun", PropSlotPicker::OCCUPIED_NAME));
    EXPECT_EQ(mPicker->getSlots(), (std::vector<std::string>{"aid_line", "", ""}));
    mPicker->itemClicked("shotgun");
    EXPECT_EQ(mMallOpened, 0);

    // The stock has not changed. The prop was no longer in a slot before this refresh, so the
    // occupied mark goes, and a click now leads to the mall.
    mPicker->refreshProps(false);
    EXPECT_TRUE(shows("shotgun", PropSlotPicker::NONE_NAME));
    EXPECT_FALSE(shows("shotgun", PropSlotPicker::OCCUPIED_NAME));
    mPicker->itemClicked("shotgun");
    EXPECT_EQ(mMallOpened, 1);
}

} // namespace
