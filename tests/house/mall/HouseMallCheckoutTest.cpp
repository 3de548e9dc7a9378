// The checkouts of single items and of samples: counts, removal, totals, the balance check and the
// purchase sent once per answer.
#include "HouseMallTestScene.h"

#include "house/mall/HouseMallPayLayer.h"
#include "house/mall/HouseMallPayLayer_sample.h"

#include <engine/ui/TableView.h>
#include <engine/ui/Text.h>

#include <climits>

namespace {

using housemalltest::HouseMallTestScene;

// The count goes into ownNum, the field the checkout reads as the number to buy, not as the number
// already owned. The two flags choose between candy and diamonds, so one list can mix both
// currencies.
HouseMall::Item row(const std::string& id, const std::string& type, int price, bool candy, int count) {
    return HouseMall::Item(HouseItem::Key(id, type), housemalltest::cat("N", id), 1, HouseMallItem::SALE_NONE,
                           price, candy ? HouseMallItem::CANDY : HouseMallItem::DIAMOND, count, 3, false, 0,
                           HouseMallItem::NEVER_BOUGHT);
}

class HouseMallCheckoutTest : public HouseMallTestScene {
protected:
    // Puts the checkout into the mall by hand instead of through a selection, so the rows may
    // carry prices and counts that demoGoods() doesn't have. Each call loads a mall anew with the
    // balances given.
    HouseMallPayLayer* open(const std::vector<HouseMall::Item>& rows, int candy = 100000,
                            int diamond = 1000) {
        HouseMall* houseMall = loadMall(demoGoods(), candy, diamond);
        HouseMallPayLayer* layer = HouseMallPayLayer::create();
        layer->setName(HouseMall::PAY_LAYER_NODE_NAME);
        houseMall->addChild(layer, HouseMall::PAY_LAYER_Z_ORDER);
        layer->setData(rows);
        frames(1);
        return layer;
    }
    // Takes the mall's own way to the checkout: find the sample by id, switch to its scene, select
    // it, open. An id in neither list changes nothing, and the checkout then opens for whichever
    // sample is current.
    HouseMallPayLayer_sample* openSample(const std::string& id, int candy = 100000, int diamond = 1000,
                                         std::vector<Sale> goods = demoGoods()) {
        HouseMall* houseMall = loadMall(goods, candy, diamond);
        for (const std::vector<HouseMall::Item>* samples :
             {&houseMall->getHouseSamples(), &houseMall->getRoofSamples()}) {
            for (const HouseMall::Item& sample : *samples) {
                if (sample.key.id == id) {
                    // The address of the list tells the scene. The switch has to come before the
                    // next loop, because curSamples() gives the samples of the current scene.
                    houseMall->switchToScene(samples == &houseMall->getHouseSamples() ? HouseMall::HOUSE
                                                                                      : HouseMall::ROOF);
                    // selectSampleItem takes an index into the current list, so the id is looked
                    // up once more there.
                    for (size_t i = 0; i < houseMall->curSamples().size(); ++i) {
                        if (houseMall->curSamples()[i].key.id == id) {
                            houseMall->selectSampleItem(i);
                        }
                    }
                }
            }
        }
        houseMall->openSampleCheckout();
        frames(1);
        // Drops whatever loading and opening sent, so a test can compare the whole of sent() with
        // what its own taps cause.
        clearSent();
        return checkout<HouseMallPayLayer_sample>();
    }
    // True means the button took the tap, not that anything was bought: a tap on a checkout that
    // has nothing to sell or is waiting for an answer returns true as well.
    static bool pay(engine::Node* layer) { return tapNode(layer->getChildByName(HousePayLayer::PAY_BUTTON)); }
    static std::vector<int> counts(const HousePayLayer* layer) {
        std::vector<int> out;
        for (const HouseMall::Item& item : layer->getRows()) {
            out.push_back(item.ownNum);
        }
        return out;
    }
};

TEST_F(HouseMallCheckoutTest, CountsStayBetweenOneAnd999) {
    // Both rows start one step from their limit: 998 below 999, and 2 above 1.
    HouseMallPayLayer* layer =
        open({row("hm101", "bed", 300, true, 998), row("hm111", "chair", 120, true, 2)});
    layer->raiseCount(HouseItem::Key("hm101", "bed"));
    // The first raise reaches 999 and this one must change nothing.
    layer->raiseCount(HouseItem::Key("hm101", "bed"));
    layer->lowerCount(HouseItem::Key("hm111", "chair"));
    EXPECT_EQ(counts(layer), (std::vector<int>{999, 1}));
    // 299700 for the beds plus 120 for the chair, so the total follows the clamped counts and not
    // the number of taps.
    EXPECT_EQ(layer->getCandyCost(), 999 * 300 + 120);
    // At 1 the player is asked; cancelling keeps the row at 1.
    layer->lowerCount(HouseItem::Key("hm111", "chair"));
    // The key remembers which row the question is about, because the removal itself is a later,
    // separate call.
    EXPECT_EQ(layer->getRemovalKey(), HouseItem::Key("hm111", "chair"));
    // The question was added last, so it is the last child. Its button 0 cancels and button 1
    // confirms.
    engine::Node* popup = layer->getChildren().back();
    ASSERT_TRUE(pressTitledButton(popup, 0));
    EXPECT_EQ(counts(layer), (std::vector<int>{999, 1}));
}

TEST_F(HouseMallCheckoutTest, RemovingRowsKeepsTheTotalsOrClosesTheLayer) {
    HouseMallPayLayer* layer = open({row("hm101", "bed", 300, true, 1), row("hm182", "plant", 5, false, 3)});
    // The bed is already at 1, so this asks at once instead of lowering.
    layer->lowerCount(HouseItem::Key("hm101", "bed"));
    ASSERT_TRUE(pressTitledButton(layer->getChildren().back(), 1));
    EXPECT_EQ(counts(layer), (std::vector<int>{3}));
    EXPECT_EQ(layer->getCandyCost(), 0);
    EXPECT_EQ(layer->getDiamondCost(), 15);
    // The key is emptied once its row is gone. Otherwise the next removal call would still carry
    // the key of an old question.
    EXPECT_EQ(layer->getRemovalKey(), HouseItem::Key());
    EXPECT_NE(checkout<HouseMallPayLayer>(), nullptr);
    // Without a removal key nothing goes.
    layer->removeCellAndRefreshTableView(nullptr);
    EXPECT_EQ(counts(layer), (std::vector<int>{3}));
    layer->lowerCount(HouseItem::Key("hm182", "plant"));
    layer->lowerCount(HouseItem::Key("hm182", "plant"));
    // The calls go 3 to 2, 2 to 1, and this third one asks, which sets the removal key. The next
    // line then removes the row directly, without pressing the popup's button.
    layer->lowerCount(HouseItem::Key("hm182", "plant"));
    layer->removeCellAndRefreshTableView(nullptr);
    EXPECT_EQ(checkout<HouseMallPayLayer>(), nullptr);
}

TEST_F(HouseMallCheckoutTest, BuysEveryRowAtItsCount) {
    HouseMallPayLayer* layer =
        open({row("hm111", "chair", 120, true, 2), row("hm182", "plant", 5, false, 3)});
    EXPECT_EQ(layer->getCandyCost(), 240);
    EXPECT_EQ(layer->getDiamondCost(), 15);
    ASSERT_TRUE(pay(layer));
    // One message carries both currencies, with the rows in the order given and the counts as
    // strings.
    EXPECT_EQ(sent(),
              (std::vector<std::string>{
                  R"(houseMall {"OPERATION":"buyItems","ITEMS":[{"TYPE":"chair","ID":"hm111","NUMBER":"2"},)"
                  R"({"TYPE":"plant","ID":"hm182","NUMBER":"3"}]})"}));
}

TEST_F(HouseMallCheckoutTest, ReportsTheShortCurrencyCandyFirst) {
    // The rows cost 240 candy and 15 diamonds. The balances sit one below or exactly at these
    // sums, so the cases also show that an exact balance is enough: 240 candy passes and the 14
    // diamonds are reported.
    const struct {
        const char* id;
        int candy;
        int diamond;
        const char* sent;
    } cases[] = {
        {"bothShort", 100, 10, R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"candy"})"},
        {"candyShort", 239, 15, R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"candy"})"},
        {"diamondShort", 240, 14, R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"diamond"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        HouseMallPayLayer* layer = open(
            {row("hm111", "chair", 120, true, 2), row("hm182", "plant", 5, false, 3)}, c.candy, c.diamond);
        ASSERT_TRUE(pay(layer));
        EXPECT_EQ(sent(), (std::vector<std::string>{c.sent}));
        // Refused for money, the pay button takes the next tap.
        clearSent();
        // Unlike a purchase that was sent, a refusal doesn't block the button while it waits for
        // the host.
        ASSERT_TRUE(pay(layer));
        EXPECT_EQ(sent().size(), 1U);
    }
}

TEST_F(HouseMallCheckoutTest, PricesNearTheLimitNeverWrapIntoACharge) {
    // The sum is 999 + 1 times INT_MAX, far beyond 32 bits. Wrapped to 32 bits it would be -1000,
    // which the balance would seem to cover.
    HouseMallPayLayer* layer =
        open({row("hm101", "bed", INT_MAX, true, 999), row("hm111", "chair", INT_MAX, true, 1)}, INT_MAX, 0);
    // One factor is widened before the multiplication, or the expected value itself would
    // overflow.
    EXPECT_EQ(layer->getCandyCost(), int64_t{INT_MAX} * 1000);
    ASSERT_TRUE(pay(layer));
    EXPECT_EQ(sent(),
              (std::vector<std::string>{R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"candy"})"}));
    // A price below 0 costs nothing rather than paying out.
    HouseMallPayLayer* negative =
        open({row("hm101", "bed", -500, true, 3), row("hm111", "chair", 10, true, 1)});
    // The three beds count 0 and the chair 10. Added as they stand, the prices would give -1490.
    EXPECT_EQ(negative->getCandyCost(), 10);
}

TEST_F(HouseMallCheckoutTest, APurchaseIsSentOnceUntilTheHostAnswers) {
    HouseMallPayLayer* layer = open({row("hm111", "chair", 120, true, 1)});
    ASSERT_TRUE(pay(layer));
    // The button takes this tap too, but no second message may go out while the first is
    // unanswered.
    ASSERT_TRUE(pay(layer));
    EXPECT_EQ(sentWith("buyItems").size(), 1U);
    // A failed purchase also counts as an answer and frees the button for another try.
    request("houseMall", R"({"OPERATION":"buyItemsResult","IS_SUCC":"false"})");
    ASSERT_TRUE(pay(layer));
    EXPECT_EQ(sentWith("buyItems").size(), 2U);
}

TEST_F(HouseMallCheckoutTest, ASampleListsItsPartsOnSaleWithTheirCounts) {
    HouseMallPayLayer_sample* layer = openSample("hs01");
    ASSERT_NE(layer, nullptr);
    std::vector<std::string> rows;
    for (const HouseMall::Item& item : layer->getRows()) {
        rows.push_back(
            housemalltest::cat(item.key.id, "|", item.key.type, " X", std::to_string(item.ownNum)));
    }
    // The default theme's door is not on sale; the rows are in the byte order of id and type.
    EXPECT_EQ(rows, (std::vector<std::string>{"hm101|bed X1", "hm111|chair X2", "hm121|bathtub X1",
                                              "hm131|window X1", "hm182|plant X1", "hm192|blanket X1"}));
    // Every part's single price once per occurrence, whatever its currency.
    EXPECT_EQ(layer->getFullPrice(), 300 + 2 * 120 + 200 + 60 + 5 + 40);
    // The charge is the sample's own price, while the full price above adds its parts up to 845.
    EXPECT_EQ(layer->getCandyCost(), 500);
    EXPECT_EQ(layer->getDiamondCost(), 0);
    ASSERT_TRUE(pay(layer));
    // The message names the sample as one item; its parts are not listed.
    EXPECT_EQ(
        sent(),
        (std::vector<std::string>{
            R"(houseMall {"OPERATION":"buyItems","ITEMS":[{"TYPE":"sample_house","ID":"hs01","NUMBER":"1"}]})"}));
}

TEST_F(HouseMallCheckoutTest, ADiamondSampleBuysWithoutCandy) {
    // No candy at all and exactly the 30 diamonds needed: a candy cost of 0 must not be reported
    // as short.
    HouseMallPayLayer_sample* layer = openSample("hs02", 0, 30);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getCandyCost(), 0);
    EXPECT_EQ(layer->getDiamondCost(), 30);
    ASSERT_TRUE(pay(layer));
    EXPECT_EQ(sentWith("buyItems").size(), 1U);
}

TEST_F(HouseMallCheckoutTest, ASampleWithNoPartOnSaleCannotBeBought) {
    // The sample is the sole record on sale, so none of its parts finds a price or a row.
    HouseMallPayLayer_sample* layer =
        openSample("hs01", 100000, 1000, {{.id = "hs01", .type = "sample_house"}});
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getRows().empty());
    EXPECT_EQ(layer->getFullPrice(), 0);
    // The tap arrives, yet neither a purchase nor a report of missing money may follow.
    ASSERT_TRUE(pay(layer));
    EXPECT_TRUE(sent().empty());
}

} // namespace
