// The recycle layer family: choosing units, the payout totals, the in-use rule, the reminder shown once,
// the request it sends, and a layer that is closing.
#include "ShopTestScene.h"

#include "shops/CloakRoom.h"
#include "shops/Estate.h"
#include "shops/FigureRecycle.h"

#include <engine/UserDefault.h>
#include <engine/ui/Text.h>

#include <climits>

namespace {

using shopstest::ShopTestScene;

// The id doubles as the date, so of two items the one with the higher id is newer and is listed
// first.
std::string owned(const std::string& type, const std::string& id, const std::string& number,
                  const std::string& price, const std::string& rate, const std::string& priceType = "candy") {
    return ShopTestScene::element({{"SEX", "boy"},
                                   {"TYPE", type},
                                   {"NAME", id},
                                   {"SOURCE", "mine"},
                                   {"DATE", id},
                                   {"NUMBER", number},
                                   {"RECYCLE_RATE", rate},
                                   {"PRICE", price},
                                   {"PRICE_TYPE", priceType},
                                   {"SALE_STATE", "normal"}});
}

class RecycleLayerTest : public ShopTestScene {
protected:
    // Loads the cloak room with the given elements and opens its recycle layer. The wait lets the
    // opening finish before tests touch the layer. The room is used without a null check, so a
    // failed load ends the run here.
    RecycleLayer* open(const std::vector<std::string>& figures) {
        std::string list;
        for (const std::string& figure : figures) {
            list += (list.empty() ? "" : ",") + figure;
        }
        load("cloakRoom", R"([{"OPERATION":"setMyOwnedFigure","FIGURES":[)" + list + "]}]");
        CloakRoom* room = module<CloakRoom>("cloakRoom");
        room->openRecycleLayer();
        seconds(0.3);
        return room->getRecycleLayer();
    }
    static std::string text(RecycleLayer* layer, const char* name) {
        auto* label = dynamic_cast<engine::ui::Text*>(
            layer->getChildByName(RecycleLayer::BOTTOM_LAYER)->getChildByName(name));
        // A missing label gives a text no total can equal, so a test fails with a readable message
        // instead of a crash.
        return label == nullptr ? "<none>" : label->getString();
    }
};

// Index of the shirts among the recycle categories. It differs from the fitting layers of the
// mall, where shirts are category 3. Here 0 is hair, 3 trousers and 4 shoes.
constexpr int SHIRTS = 2;

TEST_F(RecycleLayerTest, UnitsAddTheirPayoutToTheirCurrencyAndTakingBackNeverGoesBelowZero) {
    RecycleLayer* layer = open(
        {owned("shirt", "2201", "3", "10", "0.25"), owned("shirt", "2202", "2", "100", "0.3", "diamond")});
    ASSERT_NE(layer, nullptr);
    // Newest first: 2202 (diamonds) then 2201.
    layer->selectFigureItem(SHIRTS, 1);
    layer->selectFigureItem(SHIRTS, 1);
    // A unit pays 10 * 0.25 = 2.5, which becomes 3 before it is added. Two units give 6, where
    // rounding the sum would give 5.
    EXPECT_EQ(layer->getCandyTotal(), 6);
    layer->unSelectFigureItem(SHIRTS, 1);
    EXPECT_EQ(layer->getCandyTotal(), 3);
    layer->selectFigureItem(SHIRTS, 0);
    // 31 and not 30: 0.3 has no exact binary form, and a product just above 30 goes up to the next
    // whole number. The total depends on the number type and rounding in use.
    EXPECT_EQ(layer->getDiamondTotal(), 31);
    EXPECT_EQ(text(layer, RecycleLayer::RECYCLE_CANDY_TEXT), "3");
    EXPECT_EQ(text(layer, RecycleLayer::RECYCLE_DIAMOND_TEXT), "31");
    // One unit is still chosen, so the first call takes it back and the other three must change
    // nothing.
    for (int i = 0; i < 4; ++i) {
        layer->unSelectFigureItem(SHIRTS, 1);
    }
    EXPECT_EQ(layer->getCandyTotal(), 0);
    EXPECT_EQ(layer->getSelectedCount(SHIRTS, 1), 0);
    // Out of range is ignored.
    layer->selectFigureItem(SHIRTS, 5);
    // The recycle layer has no category 9, and the next call tries a negative one; neither may
    // disturb the totals.
    layer->selectFigureItem(9, 0);
    layer->selectFigureItem(-1, 0);
    EXPECT_EQ(layer->getCandyTotal(), 0);
}

// One unit is worth about 1.93 billion, so the second already passes INT_MAX. The total stays at
// the cap while the count goes on to 5.
TEST_F(RecycleLayerTest, HugeCountsAndPricesGiveACappedTotal) {
    RecycleLayer* layer = open({owned("shirt", "2201", "1000", std::to_string(INT_MAX), "0.9")});
    for (int i = 0; i < 5; ++i) {
        layer->selectFigureItem(SHIRTS, 0);
    }
    EXPECT_EQ(layer->getSelectedCount(SHIRTS, 0), 5);
    EXPECT_EQ(layer->getCandyTotal(), INT_MAX);
}

TEST_F(RecycleLayerTest, AllUnitsChosenOrTheLastUnitInUseCannotBeChosen) {
    // The outfit is set before the layer opens. One unit of a worn item is held back: of one shirt
    // none can go, of three trousers two can.
    request(
        "person",
        R"({"OPERATION":"dressFigure","WHO":"me","FIGURES":[{"SEX":"boy","TYPE":"shirt","NAME":"2201"},{"SEX":"boy","TYPE":"trouser","NAME":"2301"}]})");
    RecycleLayer* layer =
        open({owned("shirt", "2201", "1", "10", "1"), owned("trouser", "2301", "3", "10", "1"),
              owned("shoes", "2401", "1", "10", "1")});
    layer->selectFigureItem(SHIRTS, 0);
    EXPECT_EQ(layer->getSelectedCount(SHIRTS, 0), 0);
    for (int i = 0; i < 3; ++i) {
        layer->selectFigureItem(3, 0);
    }
    EXPECT_EQ(layer->getSelectedCount(3, 0), 2);
    layer->selectFigureItem(4, 0);
    // The shoes are not worn, so their single unit can be chosen; the second click finds none
    // left.
    layer->selectFigureItem(4, 0);
    EXPECT_EQ(layer->getSelectedCount(4, 0), 1);
    // Two trousers and one pair of shoes at 10 each.
    EXPECT_EQ(layer->getCandyTotal(), 30);
}

TEST_F(RecycleLayerTest, TheSelectMoreReminderIsShownOncePerInstallation) {
    RecycleLayer* layer =
        open({owned("shirt", "2201", "3", "10", "1"), owned("shirt", "2202", "3", "10", "1")});
    // The test needs a store without the flag, since the reminder is tied to this key and not to
    // the layer.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("RECYCLE_REMIND_KEY", false));
    layer->selectFigureItem(SHIRTS, 0);
    EXPECT_NE(layer->getChildByName(ShopWidgets::MESSAGE_BOX_NODE_NAME), nullptr);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("RECYCLE_REMIND_KEY", false));
    // Lets the first box go away, so a box found afterwards could come just from the second
    // choice.
    seconds(4);
    layer->selectFigureItem(SHIRTS, 1);
    EXPECT_EQ(layer->getChildByName(ShopWidgets::MESSAGE_BOX_NODE_NAME), nullptr);
}

TEST_F(RecycleLayerTest, ConfirmingSendsTheChosenCountsAsTextsForTheOwnersModule) {
    RecycleLayer* layer = open({owned("shirt", "2201", "3", "10", "1"), owned("hair", "2001", "1", "10", "1"),
                                owned("shoes", "2401", "2", "10", "1")});
    // With nothing chosen, confirming puts up a message box.
    layer->comfirmRecycle();
    EXPECT_NE(layer->getChildByName(ShopWidgets::MESSAGE_BOX_NODE_NAME), nullptr);
    layer->selectFigureItem(SHIRTS, 0);
    layer->selectFigureItem(SHIRTS, 0);
    layer->selectFigureItem(0, 0);
    clearSent();
    // Called directly in place of a tap in the confirm popup.
    layer->popupLayCallback(nullptr);
    // Items follow the category order, so the hair comes before the shirts although it was chosen
    // last. The shoes, with no unit chosen, are left out.
    EXPECT_EQ(
        sent(),
        std::vector<std::string>{
            R"(cloakRoom {"ITEMS":[{"SEX":"boy","TYPE":"hair","NAME":"2001","NUMBER":"1"},{"SEX":"boy","TYPE":"shirt","NAME":"2201","NUMBER":"2"}],"OPERATION":"recycleItems"})"});
    // The layer keeps its selection; a second confirm sends again.
    layer->popupLayCallback(nullptr);
    // Both messages count, as the list was last cleared before the first confirm.
    EXPECT_EQ(sent().size(), 2U);
}

TEST_F(RecycleLayerTest, AClosingLayerTakesNoMoreTaps) {
    RecycleLayer* layer = open({owned("shirt", "2201", "3", "10", "1")});
    layer->selectFigureItem(SHIRTS, 0);
    // Starts the closing animation. The layer still exists until it ends, which is why the calls
    // below may use the pointer.
    layer->removeFromParentAfterArmature();
    clearSent();
    layer->selectFigureItem(SHIRTS, 0);
    layer->popupLayCallback(nullptr);
    // Closing twice must be harmless.
    layer->removeFromParentAfterArmature();
    EXPECT_EQ(layer->getSelectedCount(SHIRTS, 0), 1);
    EXPECT_TRUE(sent().empty());
    seconds(0.3);
    // The closing has ended by now and the room has let go of the layer, so the old pointer must
    // not be used any more.
    EXPECT_EQ(module<CloakRoom>("cloakRoom")->getRecycleLayer(), nullptr);
}

TEST_F(RecycleLayerTest, EstateItemsAreSoldBackByIdAndType) {
    load("estate", R"([{"OPERATION":"setOwnedItems","ITEMS":[)" +
                       element({{"TYPE", "garden"},
                                {"ID", "8101"},
                                {"NUMBER", "2"},
                                {"RECYCLE_RATE", "0.5"},
                                {"PRICE", "100"},
                                {"PRICE_TYPE", "diamond"}}) +
                       "]}]");
    Estate* estate = module<Estate>("estate");
    estate->openRecycleLayer();
    RecycleLayer* layer = estate->getRecycleLayer();
    ASSERT_NE(layer, nullptr);
    layer->selectFigureItem(Estate::GARDEN, 0);
    // One garden at 100 * 0.5, a rate with an exact binary form, gives 50.
    EXPECT_EQ(layer->getDiamondTotal(), 50);
    clearSent();
    layer->popupLayCallback(nullptr);
    // Estate items are named by ID and TYPE, where clothes use SEX, TYPE and NAME, and the message
    // goes to the estate module.
    EXPECT_EQ(
        sent(),
        std::vector<std::string>{
            R"(estate {"ITEMS":[{"ID":"8101","TYPE":"garden","NUMBER":"1"}],"OPERATION":"recycleItems"})"});
}

} // namespace
