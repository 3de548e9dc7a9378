// The furniture mall and its checkout through "loadModule": the sale list per room, the badge and the
// buy refusal, merged wallpaper and carpet rows, suits at their own price, deleting rows, the balance
// check, totals near the 32-bit limit and the back chain.
#include "FurnitureTestSupport.h"

#include "shops/FurniturePayLayer.h"
#include "shops/FurnitureRoomMall.h"
#include "shops/FurnitureRoomView.h"
#include "shops/ShopWidgets.h"
#include "ui/AsyncPageView.h"

#include <engine/ui/Text.h>

#include <climits>

namespace {

using furnituretest::Points;
using furnituretest::sale;

// Listed under keting, yet choosing it also ends the choice of a bed in woshi, as the badge test
// shows.
const Furniture::Key SUIT_ALL("keting", "suit", "901");

// loadMall has to come first in each test: the other helpers use mMall without checking it. From
// there a test chooses keys, opens the checkout and compares its rows, its totals and the messages
// sent.
class FurnitureMallTest : public shopstest::ShopTestScene {
protected:
    FurnitureRoomMall* loadMall(const std::vector<std::string>& items) {
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so
        // cannot stand in a function that returns one.
        EXPECT_EQ(load("furnitureMall", furnituretest::initData("setSaleItems", items)),
                  "handlePlatformMessage success");
        mMall = module<FurnitureRoomMall>("furnitureMall");
        return mMall;
    }
    // Chooses the keys in their rooms' views, as taps would.
    void choose(const std::vector<Furniture::Key>& keys) {
        for (const Furniture::Key& key : keys) {
            // A view lists the furniture of its own room, so the mall has to be in the key's room
            // first. Suits are listed in whichever room is open, so they need no switch.
            if (!key.isSuit()) {
                mMall->switchToRoom(FurnitureShapes::roomOfCode(key.getRoom()));
            }
            // Fetched anew for each key, as the switch above may have changed the current view.
            FurnitureRoomView* view = mMall->getCurrentView();
            const int category = view->typeToCategory(key.getType());
            const auto& items = view->getItems(category);
            for (size_t i = 0; i < items.size(); ++i) {
                // The view holds its keys in the form the shops share, so each is converted before
                // comparing. A key that is not listed clicks nothing and reports nothing.
                if (FurnitureShapes::toFurniture(items[i].key) == key) {
                    view->itemClicked(category, static_cast<int>(i));
                }
            }
        }
    }
    // Goes through the buy button's handler, which refuses an empty choice; the result is then
    // null, which is why callers check it before use.
    FurniturePayLayer* checkout() {
        mMall->onBuyButtonClicked();
        return mMall->getPayLayer();
    }
    // Gives the word "hidden" for an invisible tag, so a stale number left in its text cannot pass
    // for a count.
    std::string badge() const {
        engine::Node* buy = mMall->getChildByName(FurnitureRoomMall::BUY_BUTTON);
        auto* tag = dynamic_cast<engine::ui::Text*>(buy->getChildByName(FurnitureRoomMall::CHOOSE_NUM_TAG));
        return tag->isVisible() ? tag->getString() : "hidden";
    }
    // Writes each row as name:price, for example "desk121:7", in basket order, so one comparison
    // covers names, prices, order and the number of rows.
    static std::vector<std::string> rows(FurniturePayLayer& layer) {
        std::vector<std::string> out;
        for (const SaleItem& row : layer.getBasket()) {
            out.push_back(row.name + ":" + std::to_string(row.price));
        }
        return out;
    }
    void balance(int candy, int diamond) {
        request("account", R"({"OPERATION":"setBalance","CANDY":")" + std::to_string(candy) +
                               R"(","DIAMOND":")" + std::to_string(diamond) + "\"}");
    }
    // Null until loadMall has run, and not deleted here.
    FurnitureRoomMall* mMall = nullptr;
};

TEST_F(FurnitureMallTest, OnlyFurnitureNotOwnedIsListedHighestPriorityFirst) {
    FurnitureRoomMall* mall = loadMall(
        {sale("keting", "desk", "121", "10", "candy", "1"), sale("keting", "desk", "122", "10", "candy", "9"),
         sale("keting", "chair", "131", "10", "candy", "1", "true"),
         sale("woshi", "suit", "902", "50", "diamond", "1", "false", "new"),
         sale("keting", "wallpaper", "101", "10", "gold", "1", "false", "gift"),
         sale("keting", "desk", "/etc", "10")});
    ASSERT_NE(mall, nullptr);
    FurnitureRoomView* view = mall->getCurrentView();
    // Category 3 is the desks. Of the three sent, the one with the id "/etc" is turned away, and
    // 122 with priority 9 comes before 121 with priority 1.
    ASSERT_EQ(view->getItems(3).size(), 2U);
    EXPECT_EQ(view->getItems(3)[0].key.getId(), "122");
    EXPECT_TRUE(view->getItems(4).empty());
    // Every price type but "candy" is diamonds.
    EXPECT_TRUE(view->getItems(1)[0].isDiamond);
    EXPECT_EQ(view->getItems(1)[0].saleState, ShopRecords::SALE_STATE_GIFT);
    // The suit belongs to woshi but is found in category 0 of the view that lists the keting
    // desks.
    EXPECT_EQ(view->getItems(0)[0].saleState, ShopRecords::SALE_STATE_NEW);
    // A category whose items are all owned shows the sold-out picture and no page.
    EXPECT_EQ(view->getGrid().getPageView(4)->getPages().size(), 0U);
    // Six records were sent and five are kept. The owned chair is among them although no view
    // offers it; the mall still needs owned items to show them as parts of a suit.
    EXPECT_EQ(mall->getItems().size(), 5U);
    // A second list replaces the first.
    request("furnitureMall",
            furnituretest::itemsRequest("setSaleItems", {sale("keting", "chair", "132", "5")}));
    EXPECT_TRUE(mall->getCurrentView()->getItems(3).empty());
    EXPECT_EQ(mall->getCurrentView()->getItems(4).size(), 1U);
    // These operations are not taken by this module: each is answered with an error text that
    // names it.
    for (const char* operation : {"setMallNewMessageNum", "recycleItemsResult", "setOwnedItems"}) {
        EXPECT_EQ(request("furnitureMall", std::string(R"({"OPERATION":")") + operation + "\"}"),
                  std::string("invalid OPERATION: ") + operation);
    }
}

TEST_F(FurnitureMallTest, TheBadgeCountsWhatCanBeBoughtAndAnEmptyChoiceIsRefused) {
    // The desk already stands in the room and is owned, so it must not count as something to buy:
    // the badge stays hidden.
    request("person",
            R"({"OPERATION":"setFurniture","ITEMS":[{"LOCATION":"keting","TYPE":"desk","ID":"121"}]})");
    FurnitureRoomMall* mall = loadMall(
        {sale("keting", "desk", "121", "10", "candy", "1", "true"), sale("keting", "chair", "131", "10"),
         sale("woshi", "bed", "221", "10"), sale("keting", "suit", "901", "100")});
    EXPECT_EQ(badge(), "hidden");
    clearSent();
    // The second tap comes while the first message is still showing and must not put another on
    // top of it.
    for (int i = 0; i < 2; ++i) {
        tap(Points::middleButton());
    }
    int toasts = 0;
    for (engine::Node* child : mall->getChildren()) {
        toasts += child->getName() == ShopWidgets::MESSAGE_BOX_NODE_NAME ? 1 : 0;
    }
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(mall->getPayLayer(), nullptr);
    // The view has to show the chairs, category 4, before cell 0 can be tapped as chair 131. The
    // frame in between lets the change take effect.
    mall->getCurrentView()->chooseCategory(4);
    frames(1);
    tap(Points::cell(0));
    EXPECT_EQ(badge(), "1");
    choose({Furniture::Key("woshi", "bed", "221")});
    EXPECT_EQ(badge(), "2");
    // A suit counts once, its parts not at all.
    choose({SUIT_ALL});
    // Down from 2 to 1: the suit takes the place of the chair and the bed, which are no longer
    // counted beside it.
    EXPECT_EQ(badge(), "1");
    // By now the message has removed itself. The host was told nothing of the refused taps, as the
    // empty list below shows.
    seconds(3);
    EXPECT_EQ(mall->getChildByName(ShopWidgets::MESSAGE_BOX_NODE_NAME), nullptr);
    EXPECT_TRUE(sent().empty());
}

TEST_F(FurnitureMallTest, WallpapersAndCarpetsOfOneIdMergeIntoOneRowAndAreAllBought) {
    struct Case {
        const char* id;
        std::vector<Furniture::Key> chosen;
        std::vector<std::string> rows;
        int64_t candy;
    };
    // Wallpapers of one id merge when both rooms have it, and the row costs the sum, 10 + 20 = 30.
    // Carpets merge when all three rooms share the id; two of them stay separate rows with the
    // room added to the name, as wallpapers of different ids do. In the third case the merged
    // carpet comes after the desk although it was chosen first.
    const std::vector<Case> cases = {
        {"twoWallpapersOneId",
         {{"keting", "wallpaper", "101"}, {"woshi", "wallpaper", "101"}},
         {"wallpaper101:30"},
         30},
        {"twoWallpapersTwoIds",
         {{"keting", "wallpaper", "102"}, {"woshi", "wallpaper", "101"}},
         {"wallpaper102-Living:15", "wallpaper101-Bedroom:20"},
         35},
        {"threeCarpetsAndADesk",
         {{"keting", "carpet", "111"},
          {"woshi", "carpet", "111"},
          {"balcony", "carpet", "111"},
          {"keting", "desk", "121"}},
         {"desk121:7", "carpet111:3"},
         10},
        {"twoCarpetsOneId",
         {{"keting", "carpet", "111"}, {"balcony", "carpet", "111"}},
         {"carpet111-Living:1", "carpet111-Balcony:1"},
         2},
    };
    FurnitureRoomMall* mall =
        loadMall({sale("keting", "wallpaper", "101", "10"), sale("woshi", "wallpaper", "101", "20"),
                  sale("keting", "wallpaper", "102", "15"), sale("keting", "carpet", "111", "1"),
                  sale("woshi", "carpet", "111", "1"), sale("balcony", "carpet", "111", "1"),
                  sale("keting", "desk", "121", "7")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Clears the choice of the case before. Together with the back key at the end of the loop,
        // which closes the checkout, this gives each case a fresh start.
        mall->calculator().reset();
        choose(c.chosen);
        FurniturePayLayer* layer = checkout();
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(rows(*layer), c.rows);
        EXPECT_EQ(layer->getCandyToPay(), c.candy);
        balance(1000, 1000);
        clearSent();
        tap({1080 - 200, 108});
        ASSERT_EQ(sent().size(), 1U);
        // Merging is for display only: the purchase has to name each chosen key with its own room,
        // so a row for three carpets still sends three objects.
        for (const Furniture::Key& key : c.chosen) {
            const std::string object = R"({"LOCATION":")" + key.getRoom() + R"(","TYPE":")" + key.getType() +
                                       R"(","ID":")" + key.getId() + "\"}";
            EXPECT_NE(sent()[0].find(object), std::string::npos) << sent()[0];
        }
        EXPECT_EQ(sent()[0].find(R"(furnitureMall {"OPERATION":"buyItems","ITEMS":[)"), 0U) << sent()[0];
        // Holds for the carpet cases too, where no wallpaper was chosen: the list covers the
        // furniture in use after the purchase and not just the items bought.
        EXPECT_NE(sent()[0].find(R"("USING_ITEMS_AFTER_BUY":[{"LOCATION":"keting","TYPE":"wallpaper")"),
                  std::string::npos);
        request("furnitureMall", R"({"OPERATION":"androidBackPressed"})");
        EXPECT_EQ(mall->getPayLayer(), nullptr);
    }
}

TEST_F(FurnitureMallTest, DeletingAMergedCarpetRowUnselectsAllThreeAndTheLastRowClosesTheCheckout) {
    FurnitureRoomMall* mall =
        loadMall({sale("keting", "carpet", "111", "1"), sale("woshi", "carpet", "111", "1"),
                  sale("balcony", "carpet", "111", "1"), sale("keting", "desk", "121", "7")});
    choose({{"keting", "carpet", "111"},
            {"woshi", "carpet", "111"},
            {"balcony", "carpet", "111"},
            {"keting", "desk", "121"}});
    FurniturePayLayer* layer = checkout();
    ASSERT_NE(layer, nullptr);
    // Row 1 is the merged carpet, since the desk comes first. One delete has to clear the key in
    // each room behind the row; a key left over would still be bought without being seen.
    layer->deleteRow(1);
    // The id "0" is what the calculator gives for a place once its choice has been deleted.
    EXPECT_EQ(mall->getCalculator().getKey("woshi", "carpet").getId(), "0");
    EXPECT_EQ(mall->getCalculator().getKey("balcony", "carpet").getId(), "0");
    EXPECT_EQ(rows(*layer), std::vector<std::string>{"desk121:7"});
    // The last row: the checkout closes from inside its own refresh.
    layer->deleteRow(0);
    // The checkout has removed itself, so layer must not be used from here on; the checks go
    // through the mall.
    frames(1);
    EXPECT_EQ(mall->getPayLayer(), nullptr);
    EXPECT_EQ(mall->getCalculator().getKey("keting", "desk").getId(), "0");
    // The calculator and the marks in the room's view are kept apart, so closing has to bring the
    // view up to date as well.
    EXPECT_FALSE(mall->getCurrentView()->isKeyMarkedSelected(Furniture::Key("keting", "desk", "121")));
}

TEST_F(FurnitureMallTest, ASuitShowsItsPartsButIsPaidAndBoughtAloneAndADeleteDissolvesIt) {
    FurnitureRoomMall* mall =
        loadMall({sale("woshi", "suit", "902", "30", "diamond"), sale("woshi", "bed", "902", "20"),
                  sale("woshi", "bedtable", "902", "15", "candy", "1", "true")});
    choose({{"woshi", "suit", "902"}});
    FurniturePayLayer* layer = checkout();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isPerviewContainSuit());
    // The bedtable is owned and still gets a row, because the rows show all the parts of the suit.
    EXPECT_EQ(rows(*layer), (std::vector<std::string>{"bed902:20", "bedtable902:15"}));
    // What is paid is the suit's own price, 30 diamonds and no candy. The full price is what the
    // rows add up to, 20 + 15 = 35 candy.
    EXPECT_EQ(layer->getCandyToPay(), 0);
    EXPECT_EQ(layer->getDiamondToPay(), 30);
    EXPECT_EQ(layer->getFullCandy(), 35);
    // Exactly the suit's price and no candy at all: the candy prices of the rows must not enter
    // the balance check.
    balance(0, 30);
    clearSent();
    tap({1080 - 200, 108});
    ASSERT_EQ(sent().size(), 1U);
    EXPECT_EQ(
        sent()[0].find(
            R"(furnitureMall {"OPERATION":"buyItems","ITEMS":[{"LOCATION":"woshi","TYPE":"suit","ID":"902"}],)"),
        0U)
        << sent()[0];
    EXPECT_NE(sent()[0].find(R"({"LOCATION":"woshi","TYPE":"bed","ID":"902"})"), std::string::npos);
    // Removing the bed alone ends the whole suit, since a suit is sold only complete.
    layer->deleteRow(0);
    EXPECT_FALSE(mall->getCalculator().getSuit().isValid());
    EXPECT_EQ(mall->getCalculator().getKey("woshi", "bed").getId(), "0");
    // The owned table is no longer bought once the suit is gone: nothing is left to pay.
    frames(1);
    EXPECT_EQ(mall->getPayLayer(), nullptr);
}

TEST_F(FurnitureMallTest, ASuitTheMallDoesNotSellClosesTheCheckoutAtOnce) {
    FurnitureRoomMall* mall = loadMall({sale("woshi", "bed", "902", "20")});
    // Set in the calculator directly: choose() clicks items found in a view, and this suit is not
    // on the sale list.
    mall->calculator().selectKey(Furniture::Key("woshi", "suit", "902"));
    mall->showPayLayer();
    frames(1);
    EXPECT_EQ(mall->getPayLayer(), nullptr);
    // The suit belongs to woshi, but opening and closing its checkout leaves the mall in room 0.
    EXPECT_EQ(mall->getCurrentRoom(), 0);
}

TEST_F(FurnitureMallTest, TheBalanceCheckAsksForTheFirstShortCurrencyAndTotalsNeverWrap) {
    struct Case {
        const char* id;
        int candy;
        int diamond;
        const char* sent;
    };
    // The cases build on each other. The desk costs 2147483647 candy and the bed 5 diamonds: first
    // both are short and candy is named, then candy is just enough and one diamond is missing. The
    // last case adds a chair for 2, so that even the largest int balance falls short.
    const Case cases[] = {
        {"bothShort", 10, 0, R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"candy"})"},
        {"diamondShort", INT_MAX, 4, R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"diamond"})"},
        {"candyNearLimit", INT_MAX, 5, R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"candy"})"},
    };
    const std::string big = std::to_string(INT_MAX);
    FurnitureRoomMall* mall =
        loadMall({sale("keting", "desk", "121", big), sale("keting", "chair", "131", "2"),
                  sale("woshi", "bed", "221", "5", "diamond")});
    choose({{"keting", "desk", "121"}, {"woshi", "bed", "221"}});
    ASSERT_NE(checkout(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The open checkout is closed and opened again so that its basket includes the chair. The
        // back key keeps the earlier choice, so the desk and the bed are still in it.
        if (std::string(c.id) == "candyNearLimit") {
            request("furnitureMall", R"({"OPERATION":"androidBackPressed"})");
            choose({{"keting", "chair", "131"}});
            ASSERT_NE(checkout(), nullptr);
            // The total is 2147483649. In 32 bits it would wrap to -2147483647 and pass for
            // affordable. The cast comes before the addition so that the expected value does not
            // overflow either.
            EXPECT_EQ(mall->getPayLayer()->getCandyToPay(), static_cast<int64_t>(INT_MAX) + 2);
        }
        balance(c.candy, c.diamond);
        clearSent();
        tap({1080 - 200, 108});
        // A refusal leaves the checkout open, which lets the second case pay from the same one.
        EXPECT_EQ(sent(), std::vector<std::string>{c.sent});
    }
}

TEST_F(FurnitureMallTest, TheBackKeyClosesTheCheckoutAndRefreshesTheRoomThenLeaves) {
    FurnitureRoomMall* mall =
        loadMall({sale("keting", "desk", "121", "7"), sale("keting", "chair", "131", "3")});
    choose({{"keting", "desk", "121"}, {"keting", "chair", "131"}});
    FurniturePayLayer* layer = checkout();
    ASSERT_NE(layer, nullptr);
    // Row 0 is the desk. The room behind the checkout learns of the delete at the latest on
    // closing, which the marks and the badge below check.
    layer->deleteRow(0);
    clearSent();
    // The first press is used up by closing the checkout, so the host must hear nothing of it.
    request("furnitureMall", R"({"OPERATION":"androidBackPressed"})");
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(mall->getPayLayer(), nullptr);
    EXPECT_FALSE(mall->getCurrentView()->isKeyMarkedSelected(Furniture::Key("keting", "desk", "121")));
    EXPECT_TRUE(mall->getCurrentView()->isKeyMarkedSelected(Furniture::Key("keting", "chair", "131")));
    EXPECT_EQ(badge(), "1");
    // With no checkout open the press is passed on as a request to go back. The mall itself stays
    // in place and goes on taking messages, as the balance below shows.
    request("furnitureMall", R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(sent(), std::vector<std::string>{R"(furnitureMall {"OPERATION":"transitionBack"})"});
    // The balance bars follow the account, each replaced by its own currency only.
    balance(12, 34);
    // The bars are looked up by name after the update, as each may be a new node by then; a
    // pointer kept from before could be out of date.
    EXPECT_NE(mall->getChildByName(FurnitureRoomMall::BALANCE_CANDY), nullptr);
    EXPECT_NE(mall->getChildByName(FurnitureRoomMall::BALANCE_DIAMOND), nullptr);
}

} // namespace
