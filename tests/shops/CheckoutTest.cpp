// The three checkouts: baskets with suits, totals in 64 bits, the balance check candy first, deleting
// rows, the return at zero and the purchases the host gets.
#include "ShopTestScene.h"

#include "shops/BuyLayer.h"
#include "shops/CloakRoomMall.h"
#include "shops/EstateBuyLayer.h"
#include "shops/EstateFittingLayer.h"
#include "shops/EstateMall.h"
#include "shops/FittingLayer.h"
#include "shops/PetBuyLayer.h"
#include "shops/PetCloakRoomMall.h"
#include "shops/PetFittingLayer.h"

#include <climits>

namespace {

using shopstest::ShopTestScene;

// One record serves all three malls: owner fills both SEX and SPECIES, and id fills both NAME and
// ID. The price is text, so a test can also pass "-50" or a number near the limit of int.
std::string sale(const std::string& owner, const std::string& type, const std::string& id,
                 const std::string& price, const std::string& priceType = "candy") {
    return ShopTestScene::element({{"SEX", owner},
                                   {"SPECIES", owner},
                                   {"TYPE", type},
                                   {"NAME", id},
                                   {"ID", id},
                                   {"PRIORITY", "1"},
                                   {"PRICE", price},
                                   {"PRICE_TYPE", priceType},
                                   {"IS_OWNED", "false"}});
}

// The comma goes before each element but the first, which is known by the text still being empty.
// No elements give "[]".
std::string join(const std::vector<std::string>& elements) {
    std::string text;
    for (const std::string& element : elements) {
        text += (text.empty() ? "" : ",") + element;
    }
    return "[" + text + "]";
}

// Each test loads a sale list, clicks items in the fitting layer, shows the checkout and pays by a
// tap; what the host would receive is then read from sent().
class CheckoutTest : public ShopTestScene {
protected:
    // The clothes mall with my sale list, the keys chosen in the fitting layer and the checkout shown.
    CloakRoomMall* clothesCheckout(const std::vector<std::string>& items,
                                   const std::vector<FigureKey>& chosen) {
        load("cloakRoomMall",
             R"([{"OPERATION":"setSaleFigure","ME_FIGURES":)" + join(items) + R"(,"SPOUSE_FIGURES":[]}])");
        CloakRoomMall* mall = module<CloakRoomMall>("cloakRoomMall");
        // The choice has to be made before the checkout is shown, since a checkout with nothing to
        // pay goes straight back to the fitting layer.
        choose(*mall->getFitting(), chosen);
        mall->showLayer(ShopMall::CHECKOUT);
        return mall;
    }
    // itemClicked wants a category and an index, so each key is looked up in the list of its
    // category. A key that is not on sale clicks nothing and raises no failure here; it shows up
    // later as a missing row.
    static void choose(ShopFittingLayer& fitting, const std::vector<FigureKey>& keys) {
        for (const FigureKey& key : keys) {
            const int category = fitting.typeToCategory(key.getType());
            const auto& items = fitting.getItems(category);
            for (size_t i = 0; i < items.size(); ++i) {
                if (items[i].key == key) {
                    fitting.itemClicked(category, static_cast<int>(i));
                }
            }
        }
    }
    // The amounts travel as quoted text through the account module, the way the host sends them.
    // Tests may change them while the checkout is open.
    void balance(int candy, int diamond) {
        request("account", R"({"OPERATION":"setBalance","CANDY":")" + std::to_string(candy) +
                               R"(","DIAMOND":")" + std::to_string(diamond) + "\"}");
    }
    // Taps the point (880, 108), so the checkout must be on screen. Going through the button runs
    // the balance check as well as the sending.
    void pay() { tap({1080 - 200, 108}); }
};

const FigureKey SUIT("boy", "suit", "1001");
// The suit costs 250 while its three parts, which share its id, cost 3 x 100 = 300, so a total
// tells which price was used. The hair is no part of the suit and is the one item priced in
// diamonds.
const std::vector<std::string> SUIT_SALE = {
    sale("boy", "suit", "1001", "250"), sale("boy", "shirt", "1001", "100"),
    sale("boy", "trouser", "1001", "100"), sale("boy", "shoes", "1001", "100"),
    sale("boy", "hair", "2001", "40", "diamond")};

TEST_F(CheckoutTest, ASuitIsPaidAtItsOwnPriceAndBoughtAsOneKey) {
    balance(1000, 100);
    BuyLayer* checkout = clothesCheckout(SUIT_SALE, {SUIT})->getCheckout();
    // The basket holds the three parts as rows, not the suit. The amount to pay is the suit's own
    // 250; the full price is the sum of the rows, 300.
    ASSERT_EQ(checkout->getBasket().size(), 3U);
    EXPECT_EQ(checkout->getCandyToPay(), 250);
    EXPECT_EQ(checkout->getFullCandy(), 300);
    clearSent();
    pay();
    ASSERT_EQ(sent().size(), 1U);
    // Position 0 makes this a prefix check: the message has to begin so, while the rest of the
    // dressed list is left open. The bracket closing FIGURES shows that nothing but the suit is
    // bought.
    EXPECT_EQ(
        sent()[0].find(
            R"(cloakRoomMall {"OPERATION":"buyFigureForMe","FIGURES":[{"SEX":"boy","TYPE":"suit","NAME":"1001"}],"DRESSED_FIGURES_AFTER_BUY":[)"),
        0U)
        << sent()[0];
    // FIGURES was closed after the suit above, so this trouser stands in the list of what is worn
    // afterwards, where the suit appears as its parts.
    EXPECT_NE(sent()[0].find(R"({"SEX":"boy","TYPE":"trouser","NAME":"1001"})"), std::string::npos);
}

TEST_F(CheckoutTest, DeletingAPartDissolvesTheSuitAndDeletingAboveItKeepsIt) {
    balance(1000, 100);
    CloakRoomMall* mall = clothesCheckout(SUIT_SALE, {SUIT});
    BuyLayer* checkout = mall->getCheckout();
    // A row that is no part of the suit, before the suit's rows.
    std::vector<SaleItem> chosen;
    for (const FigureKey& key : {FigureKey("boy", "hair", "2001"), SUIT}) {
        for (const SaleItem& item : mall->getBoyItems()) {
            if (item.key == key) {
                chosen.push_back(item);
            }
        }
    }
    // The list is handed over directly to fix its order: the hair becomes row 0 and the suit's
    // parts follow from row 1.
    checkout->setSelectedFigure(true, chosen);
    // Two chosen items make four rows, as the suit is spread into its three parts.
    ASSERT_EQ(checkout->getBasket().size(), 4U);
    EXPECT_EQ(checkout->getFirstSuitRow(), 1);
    EXPECT_EQ(checkout->getDiamondToPay(), 40);
    // Removing the hair moves the suit's rows from 1..3 to 0..2. The end row is one past the last,
    // hence 3, and both bounds have to move together for the suit to stay whole.
    checkout->deleteRow(0);
    EXPECT_TRUE(checkout->getSuit().key.isValid());
    EXPECT_EQ(checkout->getFirstSuitRow(), 0);
    EXPECT_EQ(checkout->getEndSuitRow(), 3);
    EXPECT_EQ(checkout->getCandyToPay(), 250);
    // Row 1 is the shoes, as the purchase below shows by naming the shirt and the trouser: the
    // rows do not follow the order of the sale list. With a part gone the suit's price no longer
    // holds, and the two parts left cost 2 x 100 = 200.
    checkout->deleteRow(1);
    EXPECT_FALSE(checkout->getSuit().key.isValid());
    EXPECT_EQ(checkout->getCandyToPay(), 200);
    EXPECT_EQ(checkout->getFullCandy(), 200);
    clearSent();
    pay();
    ASSERT_EQ(sent().size(), 1U);
    EXPECT_NE(
        sent()[0].find(
            R"("FIGURES":[{"SEX":"boy","TYPE":"shirt","NAME":"1001"},{"SEX":"boy","TYPE":"trouser","NAME":"1001"}])"),
        std::string::npos)
        << sent()[0];
}

TEST_F(CheckoutTest, TheFirstShortCurrencyIsReportedCandyFirstAndAnEqualBalanceIsEnough) {
    // The basket costs 100 candy and 40 diamonds. With 10 and 0 both are short but only candy is
    // reported; with 100 and 39 a single diamond is missing; 100 and 40 cover it exactly, so the
    // purchase goes out.
    const struct {
        const char* id;
        int candy;
        int diamond;
        const char* sent;
    } cases[] = {
        {"bothShort", 10, 0, R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"candy"})"},
        {"diamondShort", 100, 39, R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"diamond"})"},
        {"equal", 100, 40, "cloakRoomMall {\"OPERATION\":\"buyFigureForMe\""},
    };
    CloakRoomMall* mall =
        clothesCheckout(SUIT_SALE, {FigureKey("boy", "shirt", "1001"), FigureKey("boy", "hair", "2001")});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        balance(c.candy, c.diamond);
        clearSent();
        pay();
        ASSERT_EQ(sent().size(), 1U);
        EXPECT_EQ(sent()[0].find(c.sent), 0U) << sent()[0];
        // Neither a refusal nor a sent purchase empties the basket. The cases rely on this, as
        // they all pay from the same checkout.
        EXPECT_EQ(mall->getCheckout()->getBasket().size(), 2U);
    }
}

TEST_F(CheckoutTest, PricesNearTheThirtyTwoBitLimitAreSummedWithoutWrapping) {
    // Two items at 2147483646 make 4294967292. Kept in 32 bits the sum would wrap to -4, which any
    // balance covers, and the purchase would go through.
    const std::string big = std::to_string(INT_MAX - 1);
    balance(INT_MAX, INT_MAX);
    BuyLayer* checkout = clothesCheckout({sale("boy", "shirt", "2201", big), sale("boy", "hair", "2001", big),
                                          sale("boy", "shoes", "2401", "-50")},
                                         {FigureKey("boy", "shirt", "2201"), FigureKey("boy", "hair", "2001"),
                                          FigureKey("boy", "shoes", "2401")})
                             ->getCheckout();
    // The braces widen the price before it is doubled; in plain int the expected value itself
    // would overflow. The shoes at -50 take nothing off the total.
    EXPECT_EQ(checkout->getCandyToPay(), int64_t{INT_MAX - 1} * 2);
    clearSent();
    pay();
    EXPECT_EQ(sent(),
              std::vector<std::string>{R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"candy"})"});
}

TEST_F(CheckoutTest, TotalsFallingToZeroReturnToTheFittingLayer) {
    CloakRoomMall* mall =
        clothesCheckout({sale("boy", "shirt", "2201", "10"), sale("boy", "hair", "2001", "0")},
                        {FigureKey("boy", "shirt", "2201")});
    ASSERT_FALSE(mall->isFittingShown());
    // Takes the total from 10 to 0, and the mall switches back by itself without a call to
    // showLayer.
    mall->getCheckout()->deleteRow(0);
    EXPECT_TRUE(mall->isFittingShown());
    // A free item alone bounces back at once.
    mall->getFitting()->itemClicked(1, 0);
    mall->getFitting()->itemClicked(3, 0);
    // The return hangs on the total and not on the number of rows: the hair costs 0, so there is
    // nothing to pay for it.
    mall->showLayer(ShopMall::CHECKOUT);
    EXPECT_TRUE(mall->isFittingShown());
}

TEST_F(CheckoutTest, APresentCarriesTheStoredMessage) {
    balance(1000, 1000);
    load("cloakRoomMall", R"([{"OPERATION":"setSaleFigure","ME_FIGURES":[],"SPOUSE_FIGURES":)" +
                              join({sale("girl", "hair", "6001", "10")}) + "}]");
    CloakRoomMall* mall = module<CloakRoomMall>("cloakRoomMall");
    // The hair is listed under SPOUSE_FIGURES, so the fitting layer has to turn to the other
    // person before the item can be clicked.
    mall->getFitting()->switchPerson(false, false);
    mall->getFitting()->itemClicked(1, 0);
    mall->showLayer(ShopMall::CHECKOUT);
    BuyLayer* checkout = mall->getCheckout();
    ASSERT_FALSE(checkout->isForMe());
    clearSent();
    pay();
    // This only asks the host to edit the text and sends along the one stored so far, still empty.
    // The stored message changes when the host answers with setPresentMessage, which the second
    // payment then carries.
    checkout->sendModifyPresentMessage();
    request("cloakRoomMall", R"({"OPERATION":"setPresentMessage","PRESENT_MESSAGE":"For you"})");
    pay();
    EXPECT_EQ(
        sent(),
        (std::vector<std::string>{
            R"(cloakRoomMall {"OPERATION":"buyFigureForSpouse","FIGURES":[{"SEX":"girl","TYPE":"hair","NAME":"6001"}],"PRESENT_MESSAGE":""})",
            R"(cloakRoomMall {"OPERATION":"modifyPresentMessage","PRESENT_MESSAGE":""})",
            R"(cloakRoomMall {"OPERATION":"buyFigureForSpouse","FIGURES":[{"SEX":"girl","TYPE":"hair","NAME":"6001"}],"PRESENT_MESSAGE":"For you"})"}));
}

TEST_F(CheckoutTest, ALoneSuperfoodIsBoughtAsGroceriesAndAnythingElseWithWhatThePetWillWear) {
    request("pet", R"({"OPERATION":"setLevel","LEVEL":"8"})");
    balance(1000, 1000);
    load("petCloakRoomMall",
         R"([{"OPERATION":"setSaleItems","ITEMS":)" +
             join({sale("pet", "superfood", "7401", "5"), sale("cat", "suit", "7001", "50"),
                   sale("cat", "dress", "7001", "30"), sale("cat", "top_decorate", "7001", "30")}) +
             "}]");
    PetCloakRoomMall* mall = module<PetCloakRoomMall>("petCloakRoomMall");
    // A superfood alone goes out as buyGrocery, without the list of items in use that buyItems
    // carries.
    mall->getFitting()->itemClicked(PetFittingLayer::SUPERFOOD, 0);
    mall->showLayer(ShopMall::CHECKOUT);
    clearSent();
    pay();
    EXPECT_EQ(
        sent(),
        std::vector<std::string>{
            R"(petCloakRoomMall {"OPERATION":"buyGrocery","ITEMS":[{"SPECIES":"pet","TYPE":"superfood","ID":"7401"}]})"});
    mall->showLayer(ShopMall::FITTING);
    mall->getFitting()->itemClicked(PetFittingLayer::SUIT, 0);
    mall->showLayer(ShopMall::CHECKOUT);
    // 50 is the suit's own price: its two parts would come to 60, and the superfood chosen earlier
    // for 5 no longer counts.
    EXPECT_EQ(mall->getCheckout()->getCandyToPay(), 50);
    clearSent();
    pay();
    ASSERT_EQ(sent().size(), 1U);
    EXPECT_EQ(
        sent()[0].find(
            R"(petCloakRoomMall {"OPERATION":"buyItems","ITEMS":[{"SPECIES":"cat","TYPE":"suit","ID":"7001"}],"USING_ITEMS_AFTER_BUY":[)"),
        0U)
        << sent()[0];
    EXPECT_NE(sent()[0].find(R"({"SPECIES":"cat","TYPE":"dress","ID":"7001"})"), std::string::npos);
    // No house is on sale or chosen here, so the list also carries what the pet had before, not
    // just what is being bought.
    EXPECT_NE(sent()[0].find(R"("TYPE":"house")"), std::string::npos);
}

TEST_F(CheckoutTest, TheEstateBasketIsTheChoiceAsItIsWithTheEstateAfterwards) {
    // No candy is needed, so a candy balance of 0 is enough and does not block the purchase.
    balance(0, 1000);
    load("estateMall", R"([{"OPERATION":"setSaleItems","ITEMS":)" +
                           join({sale("estate", "house", "8002", "300", "diamond")}) + "}]");
    EstateMall* mall = module<EstateMall>("estateMall");
    mall->getFitting()->itemClicked(EstateFittingLayer::HOUSE, 0);
    mall->showLayer(ShopMall::CHECKOUT);
    EXPECT_EQ(mall->getCheckout()->getDiamondToPay(), 300);
    clearSent();
    pay();
    // The garden was not chosen and still goes along, with id "0": the second list describes the
    // whole estate after the purchase, while ITEMS holds just the house.
    EXPECT_EQ(
        sent(),
        std::vector<std::string>{
            R"(estateMall {"OPERATION":"buyItems","ITEMS":[{"TYPE":"house","ID":"8002"}],"USING_ITEMS_AFTER_BUY":[{"TYPE":"garden","ID":"0"},{"TYPE":"house","ID":"8002"}]})"});
}

} // namespace

namespace {

// The delete button of the only row empties the basket inside its own tap: the checkout leaves the
// screen from within that callback and the table drops the row's cell.
TEST_F(CheckoutTest, TappingTheLastRowsDeleteButtonReturnsToTheFittingLayer) {
    CloakRoomMall* mall =
        clothesCheckout({sale("boy", "shirt", "2201", "10")}, {FigureKey("boy", "shirt", "2201")});
    ASSERT_FALSE(mall->isFittingShown());
    // The tap that follows lands at (908, 1515). From the top, 1920 - 160 - 80 = 1680 is the upper
    // edge of the table, 330 further down is 1350, and adding half of that again gives the middle
    // of the row.
    frames(2);
    // Row 0's delete button: the table's top is 80 below the navigation bar.
    tap({70 + 838, 1920 - 160 - 80 - 330 + 165});
    // The scene has to keep running after the cell was dropped during its own button's callback,
    // so frames are drawn before anything is checked.
    frames(2);
    EXPECT_TRUE(mall->isFittingShown());
    EXPECT_TRUE(mall->getCheckout()->getBasket().empty());
}

} // namespace
