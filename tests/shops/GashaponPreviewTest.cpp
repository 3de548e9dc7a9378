// The capsule machine page: its price tags and prize grid, the draw with its balance check, blocker,
// machine and 30-second wait, the back key, the prize display with its again button, and the prize
// detail view.
#include "GashaponTestScene.h"

#include "actors/Cat.h"
#include "actors/Person.h"
#include "shops/Gashapon.h"
#include "shops/GashaponPreviewDetail.h"
#include "shops/GashaponPreviewLayer.h"
#include "shops/GashaponPriceTag.h"

#include <engine/Director.h>
#include <engine/ui/Button.h>
#include <engine/ui/Text.h>

#include <climits>

namespace {

using shopstest::GashaponTestScene;

// Sent messages are recorded as the module's name, a space and the JSON text, so this is the whole
// record of one single draw.
const char* const TWIST_ONCE = R"(gashapon {"OPERATION":"twistEgg","EGG_ID":"E01"})";

std::string textOf(engine::Node* tag, const char* name) {
    const auto* text = dynamic_cast<engine::ui::Text*>(tag->getChildByName(name));
    return text == nullptr ? "<none>" : (text->isVisible() ? text->getString() : "<hidden>");
}

// Most tests open the first machine, whose prices are 300 for the first draw, 250 for another,
// 2800 for ten and 2500 for ten more, against a list price of 400 a draw.
class GashaponPreviewTest : public GashaponTestScene {
protected:
    // Opens the first machine and taps its single draw with 1000 candy, enough for the first price
    // of 300. The draw has begun on return, but its request leaves about 0.8 s later, so callers
    // let time run before they answer it.
    GashaponPreviewLayer* drawOnce() {
        GashaponPreviewLayer* page = openFirstMachine();
        if (page != nullptr) {
            setBalance(1000, 0);
            // Clearing comes after the balance is set and before the tap, so that the record holds
            // just what the draw sends.
            clearSent();
            tapNode(page->getChildByName(GashaponPreviewLayer::ONCE_BUTTON));
        }
        return page;
    }
    // Gives the layer that shows the gained prizes, or null while none is shown. It is looked up
    // anew at each call, because taps remove it.
    engine::Node* display(GashaponPreviewLayer* page) const {
        return page->getChildByName(GashaponPreviewLayer::AWARD_LAYER_NODE_NAME);
    }
};

TEST_F(GashaponPreviewTest, PriceTagsShowTheMachinesPrices) {
    struct Case {
        const char* id;
        int64_t price;
        int64_t listPrice;
        const char* shownPrice;
        const char* shownList;
    };
    // A list price is struck through only if it is above the price; 0 or an equal one is hidden.
    // Both numbers stop at 999999 on these tags. The last list price is ten times the largest
    // 32-bit int and so needs 64 bits.
    const Case cases[] = {
        {"struck list price", 300, 400, "300", "400"},
        {"list price 0", 300, 0, "300", "<hidden>"},
        {"list price equal", 300, 300, "300", "<hidden>"},
        {"capped", 1234567, 21474836470, "999999", "999999"},
    };
    GashaponPreviewLayer* page = openFirstMachine();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::ui::Button* tag =
            page->setBalanceButton(GashaponPreviewLayer::GASHAPON_ONCE_BALANCE, true, c.price, c.listPrice);
        EXPECT_EQ(textOf(tag, GashaponPriceTag::GASHAPON_BALANCE_CUR), c.shownPrice);
        EXPECT_EQ(textOf(tag, GashaponPriceTag::GASHAPON_BALANCE_DISCARD), c.shownList);
        // The strike line must come and go with the list price, or it would cross out nothing.
        EXPECT_EQ(tag->getChildByName(GashaponPriceTag::GASHAPON_BALANCE_DISCARDLINE)->isVisible(),
                  std::string(c.shownList) != "<hidden>");
    }
    // The machine's own prices: the first price before any draw, ten draws strike ten list prices.
    page->setEgg(page->getEgg());
    engine::Node* once = page->getChildByName(GashaponPreviewLayer::GASHAPON_ONCE_BALANCE);
    engine::Node* ten = page->getChildByName(GashaponPreviewLayer::GASHAPON_TEN_BALANCE);
    EXPECT_EQ(textOf(once, GashaponPriceTag::GASHAPON_BALANCE_CUR), "300");
    EXPECT_EQ(textOf(ten, GashaponPriceTag::GASHAPON_BALANCE_CUR), "2800");
    EXPECT_EQ(textOf(ten, GashaponPriceTag::GASHAPON_BALANCE_DISCARD), "4000");
}

TEST_F(GashaponPreviewTest, TheGridHasARowPerThreePrizesAndTheModelCellLast) {
    GashaponPreviewLayer* page = openFirstMachine();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->getModelPath().empty());
    // Seven prizes need three rows of three, and the model adds one cell: 3 + 1 = 4.
    EXPECT_EQ(page->numberOfCellsInTableView(page->getTableView()), 4);
    // Index 2 is the last prize row, which holds the seventh prize alone; the model cell follows
    // at index 3.
    engine::ui::TableViewCell* last = page->tableCellAtIndex(page->getTableView(), 2);
    struct Column {
        bool shown;
        bool owned;
        bool rare;
    };
    // The two columns without a prize still have their nodes and are just hidden.
    const Column columns[] = {{true, false, false}, {false, false, false}, {false, false, false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Child names carry their column number at the end, both for the item and for the parts
        // inside it.
        engine::Node* item = last->getChildByName(GashaponPreviewLayer::ITEM + std::to_string(i));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->isVisible(), columns[i].shown);
    }
    engine::ui::TableViewCell* first = page->tableCellAtIndex(page->getTableView(), 0);
    // Prize 1 is super rare and not owned, prize 2 rare and owned, prize 3 ordinary and owned.
    const Column firstRow[] = {{true, false, true}, {true, true, true}, {true, true, false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        engine::Node* item = first->getChildByName(GashaponPreviewLayer::ITEM + std::to_string(i));
        const std::string column = std::to_string(i);
        EXPECT_EQ(item->getChildByName(GashaponPreviewLayer::CIRCLE + column)->isVisible(),
                  firstRow[i].owned);
        EXPECT_EQ(item->getChildByName(GashaponPreviewLayer::OWN_TEXT + column)->isVisible(),
                  firstRow[i].owned);
        EXPECT_EQ(item->getChildByName(GashaponPreviewLayer::RARE_TEXT + column)->isVisible(),
                  firstRow[i].rare);
        EXPECT_EQ(item->getChildByName(GashaponPreviewLayer::RARE_TEXT_BG + column)->isVisible(),
                  firstRow[i].rare);
        // The bounding box includes the scale, so this is the size on screen: the longer side is
        // fitted to 240 whatever the picture's shape.
        const engine::Size size =
            item->getChildByName(GashaponPreviewLayer::IMAGE_BUTTON + column)->getBoundingBox().size;
        EXPECT_FLOAT_EQ(std::max(size.width, size.height), 240.0f);
    }
    // A machine without a model has no model cell.
    gashapon()->openEgg(1);
    EXPECT_TRUE(preview()->getModelPath().empty());
    // The single cell left is the row of prizes.
    EXPECT_EQ(preview()->numberOfCellsInTableView(preview()->getTableView()), 1);
}

TEST_F(GashaponPreviewTest, TheBackgroundCoversTheScreenOnce) {
    GashaponPreviewLayer* page = openFirstMachine();
    ASSERT_NE(page, nullptr);
    const engine::Node* cover = page->getChildByName(GashaponPreviewLayer::BACKGROUNDBUTTON);
    // The box is measured with its scale, so a picture of another size passes as long as it is
    // stretched to the full 1080 by 1920.
    const engine::Size size = cover->getBoundingBox().size;
    EXPECT_FLOAT_EQ(size.width, 1080.0f);
    EXPECT_FLOAT_EQ(size.height, 1920.0f);
}

// The check is made before anything is sent: a refused draw reports the missing currency to the
// account and never starts.
TEST_F(GashaponPreviewTest, ADrawNeedsTheBalanceOfTheMachinesCurrency) {
    struct Case {
        const char* id;
        const char* operation;
        int candy;
        int diamond;
        bool started;
        const char* refusal;
    };
    // The balances lie at the edges: 299 is one short of the first price and 300 is just enough.
    // 2499 is one short of ten more, and the 9999 diamonds beside it do not help on a candy
    // machine. An operation without a price passes with a balance of 0.
    const Case cases[] = {
        {"first price short", "twistEgg", 299, 0, false,
         R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"candy"})"},
        {"first price exact", "twistEgg", 300, 0, true, ""},
        {"again short", "twistEggAgain", 249, 0, false,
         R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"candy"})"},
        {"ten", "twistEggTenTimes", 2800, 0, true, ""},
        {"ten again short", "twistEggTenTimesAgain", 2499, 9999, false,
         R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"candy"})"},
        {"unpriced operation", "twistSomething", 0, 0, true, ""},
    };
    GashaponPreviewLayer* page = openFirstMachine();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Ends the draw that the case before may have started, so that each case begins with an
        // idle page.
        page->endTwistWait();
        setBalance(c.candy, c.diamond);
        clearSent();
        EXPECT_EQ(page->sendMessageTwistEgg(c.operation, "E01"), c.started);
        EXPECT_EQ(page->isTwisting(), c.started);
        // An accepted draw sends its request only after about 0.8 s, so the record is read after
        // 0.9 s.
        seconds(0.9);
        if (c.started) {
            EXPECT_EQ(sent(), std::vector<std::string>{std::string(R"(gashapon {"OPERATION":")") +
                                                       c.operation + R"(","EGG_ID":"E01"})"});
        } else {
            EXPECT_EQ(sent(), std::vector<std::string>{c.refusal});
        }
    }
    // A diamond machine checks the diamonds.
    gashapon()->openEgg(1);
    // Plenty of candy and 19 diamonds must still be refused, as the second machine takes diamonds
    // and costs more than that.
    setBalance(100000, 19);
    clearSent();
    EXPECT_FALSE(preview()->sendMessageTwistEgg("twistEgg", "E02"));
    EXPECT_EQ(sent(),
              std::vector<std::string>{R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"diamond"})"});
}

// From the tap until the result is in, the page lets nothing else through: no second draw, no
// closing button and no back key.
TEST_F(GashaponPreviewTest, RepeatedTapsDuringADrawSendOneRequestAndTheBackKeyWaits) {
    GashaponPreviewLayer* page = drawOnce();
    ASSERT_NE(page, nullptr);
    // These taps fall into the time before the request is sent, when a second draw could still
    // slip in.
    for (int i = 0; i < 3; ++i) {
        tapNode(page->getChildByName(GashaponPreviewLayer::ONCE_BUTTON));
        tapNode(page->getChildByName(GashaponPreviewLayer::TEN_BUTTON));
        tapNode(page->getChildByName(GashaponPreviewLayer::NAVIGATION_BAR)
                    ->getChildByName(GashaponPreviewLayer::CLOSE_BUTTON));
    }
    // The back key is answered with success although the page stays open; being held back is not
    // an error.
    EXPECT_EQ(request("gashapon", R"({"OPERATION":"androidBackPressed"})"), "handlePlatformMessage success");
    EXPECT_EQ(preview(), page);
    seconds(1);
    EXPECT_EQ(sent(), std::vector<std::string>{TWIST_ONCE});
    EXPECT_TRUE(page->isTwisting());
    // A result for another machine than the one shown leaves the draw running.
    page->handleTwistResult(true, "E02", {});
    EXPECT_TRUE(page->isTwisting());
    // A failed draw ends at once and shows nothing; the back key then closes the page.
    EXPECT_EQ(gainAward("E01", "false", "[]"), "handlePlatformMessage success");
    // A failed draw has nothing to play, so the page is free at once, without the two seconds a
    // gained prize takes.
    EXPECT_FALSE(page->isTwisting());
    EXPECT_EQ(display(page), nullptr);
    request("gashapon", R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(preview(), nullptr);
}

TEST_F(GashaponPreviewTest, RepeatedTapsOnCloseRemoveThePageOnce) {
    GashaponPreviewLayer* page = openFirstMachine();
    ASSERT_NE(page, nullptr);
    // The point is taken while the page exists. After the first tap the button is gone, and the
    // later taps must still land on the same spot.
    const engine::Vec2 close = centreOf(page->getChildByName(GashaponPreviewLayer::NAVIGATION_BAR)
                                            ->getChildByName(GashaponPreviewLayer::CLOSE_BUTTON));
    for (int i = 0; i < 3; ++i) {
        tap(close);
        frames(1);
    }
    EXPECT_EQ(preview(), nullptr);
    // The later taps reach the list below, where the diamond bar lies under the close button.
    const std::string recharge = R"(account {"OPERATION":"recharge","CURRENCY":"diamond"})";
    // Three taps give one close and two recharge requests, which shows that the page was removed
    // by the first tap alone.
    EXPECT_EQ(sent(), (std::vector<std::string>{recharge, recharge}));
    // The list opens the next machine.
    tap({540, 1290});
    EXPECT_NE(preview(), nullptr);
}

TEST_F(GashaponPreviewTest, AnAnswerThatNeverComesEndsTheWaitAfterThirtySeconds) {
    GashaponPreviewLayer* page = drawOnce();
    ASSERT_NE(page, nullptr);
    // The 30 s of waiting count from the sending of the request, 0.8 s after the tap. At 30.7 s
    // the page still waits, and at 30.9 s it has given up.
    seconds(0.8 + 29.9);
    EXPECT_TRUE(page->isTwisting());
    seconds(0.2);
    EXPECT_FALSE(page->isTwisting());
    // The blocker and the machine must go along with the wait, or the page would look busy and
    // swallow taps for good.
    EXPECT_FALSE(page->getBlocker()->isVisible());
    EXPECT_FALSE(page->getMachine()->isVisible());
    // Giving up sends nothing: the draw is neither repeated nor cancelled at the host.
    EXPECT_EQ(sent(), std::vector<std::string>{TWIST_ONCE});
    // The page is usable again: the prize grid opens a detail, which closes on a tap outside its disc.
    page->openAwardDetail(0);
    ASSERT_NE(page->getChildByName(GashaponPreviewLayer::PREVIEW_DETAIL_NODE_NAME), nullptr);
    // With the detail open the back key closes neither the page nor the detail.
    request("gashapon", R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(preview(), page);
    // A tap in the middle of the screen hits the disc and keeps the detail; the next one, near the
    // corner, is outside and closes it.
    tap({540, 960});
    EXPECT_NE(page->getChildByName(GashaponPreviewLayer::PREVIEW_DETAIL_NODE_NAME), nullptr);
    tap({100, 300});
    EXPECT_EQ(page->getChildByName(GashaponPreviewLayer::PREVIEW_DETAIL_NODE_NAME), nullptr);
    // A late outcome is still applied and played; while the machine receives it, it blocks as any
    // result does, so that a new draw cannot cut its prizes off.
    EXPECT_EQ(gainAward("E01", "true", R"(["A105"])"), "handlePlatformMessage success");
    // The number goes up as soon as the answer arrives, before the machine has finished playing.
    EXPECT_EQ(gashapon()->getEggList()[0].awardList[4].number, 1);
    EXPECT_TRUE(page->isTwisting());
    clearSent();
    // A draw that got through would leave a trace in any case, either its request or the message
    // about missing money, so an empty record proves that the tap was blocked.
    tap(centreOf(page->getChildByName(GashaponPreviewLayer::ONCE_BUTTON)));
    seconds(1);
    EXPECT_TRUE(sent().empty());
    // Together with the second before, 2.1 s have passed since the answer, just over the two
    // seconds for which the machine plays.
    seconds(1.1);
    EXPECT_FALSE(page->isTwisting());
    ASSERT_NE(display(page), nullptr);
    // The back key does not close the page while a prize is displayed either.
    request("gashapon", R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(preview(), page);
}

// The outcome belongs to the machine and not to the page that asked for it, so a page opened later
// for the same machine plays it.
TEST_F(GashaponPreviewTest, ALateAnswerIsPlayedOnThePageOpenedAgain) {
    ASSERT_NE(drawOnce(), nullptr);
    // 31 s are longer than the 0.8 s before sending and the 30 s of waiting together; before that
    // the back key would not close the page.
    seconds(31);
    request("gashapon", R"({"OPERATION":"androidBackPressed"})");
    ASSERT_EQ(preview(), nullptr);
    gashapon()->openEgg(0);
    // The page is fetched again because the one that started the draw was removed by the back key.
    GashaponPreviewLayer* page = preview();
    ASSERT_NE(page, nullptr);
    gainAward("E01", "true", R"(["A103"])");
    EXPECT_TRUE(page->isTwisting());
    request("gashapon", R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(preview(), page);
    seconds(2.1);
    ASSERT_NE(display(page), nullptr);
    // The third prize was owned once before, so the gain makes 2, and the page shows the updated
    // machine rather than an older state.
    EXPECT_EQ(page->getEgg().awardList[2].number, 2);
}

// The form of the again button follows the number of prizes in the answer: the draw was started as
// a single one, yet ten prizes bring the button for ten.
TEST_F(GashaponPreviewTest, TenPrizesShowOneByOneWithTheTenAgainButtonOnTheLast) {
    GashaponPreviewLayer* page = drawOnce();
    ASSERT_NE(page, nullptr);
    seconds(1);
    // The machine has seven prizes, so three come twice. Repeated prizes are shown again and not
    // merged, which gives ten displays.
    gainAward("E01", "true", R"(["A101","A102","A103","A104","A105","A106","A107","A101","A102","A103"])");
    // The machine plays for about two seconds: nothing is shown after 1.9 s, and the first prize
    // is there after 2.1 s.
    seconds(1.9);
    EXPECT_EQ(display(page), nullptr);
    seconds(0.2);
    ASSERT_NE(display(page), nullptr);
    EXPECT_FALSE(page->isTwisting());
    for (int shown = 1; shown <= 10; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_NE(display(page), nullptr);
        // The index counts from 1, so it equals the number of prizes shown so far.
        EXPECT_EQ(page->getShownAwardIndex(), shown);
        EXPECT_EQ(display(page)->getChildByName(GashaponPreviewLayer::AGAIN_BUTTON) != nullptr, shown == 10);
        // The tenth prize is not tapped, since a tap on the last one would end the display and
        // take the again button with it.
        if (shown < 10) {
            tap({540, 1700});
        }
    }
    engine::Node* again = display(page)->getChildByName(GashaponPreviewLayer::AGAIN_BUTTON);
    EXPECT_EQ(textOf(again, GashaponPriceTag::GASHAPON_BALANCE_CUR), "2500");
    EXPECT_EQ(textOf(again, GashaponPriceTag::GASHAPON_BALANCE_DISCARD), "4000");
    // The again button asks for the next draw (the balance is short here) and removes the display.
    clearSent();
    // The balance is still the 1000 of drawOnce, less than the 2500 for ten more, so the request
    // is refused. The display goes all the same, and no draw is left running.
    tapNode(again);
    EXPECT_EQ(display(page), nullptr);
    EXPECT_EQ(sent(),
              std::vector<std::string>{R"(account {"OPERATION":"moneyNotEnough","CURRENCY":"candy"})"});
    EXPECT_FALSE(page->isTwisting());
}

TEST_F(GashaponPreviewTest, OnePrizeShowsTheOnceAgainButtonAndTheNextTapEndsTheDisplay) {
    GashaponPreviewLayer* page = drawOnce();
    ASSERT_NE(page, nullptr);
    seconds(1);
    gainAward("E01", "true", R"(["A102"])");
    seconds(2.1);
    ASSERT_NE(display(page), nullptr);
    engine::Node* again = display(page)->getChildByName(GashaponPreviewLayer::AGAIN_BUTTON);
    ASSERT_NE(again, nullptr);
    // The second draw costs 250 instead of the first price of 300, because a draw has been made by
    // now.
    EXPECT_EQ(textOf(again, GashaponPriceTag::GASHAPON_BALANCE_CUR), "250");
    EXPECT_EQ(textOf(again, GashaponPriceTag::GASHAPON_BALANCE_DISCARD), "400");
    // Repeated taps after the last prize are harmless.
    tap({540, 1700});
    // This was the only prize, so the next tap ends the display instead of moving on; a further
    // tap finds nothing to remove.
    EXPECT_EQ(display(page), nullptr);
    tap({540, 1700});
    EXPECT_EQ(display(page), nullptr);
}

// Unlike the tags on the page, the again button does not stop at 999999.
TEST_F(GashaponPreviewTest, TheAgainButtonShowsItsPriceInFull) {
    GashaponPreviewLayer* page = openFirstMachine();
    ASSERT_NE(page, nullptr);
    // This is a copy, so the changed prices reach the page only through setEgg.
    GashaponEgg egg = page->getEgg();
    egg.againPrice = 1234567;
    egg.listPrice = INT_MAX;
    egg.balanceType = 7;
    page->setEgg(egg);
    struct Case {
        const char* id;
        bool once;
        const char* price;
        const char* listPrice;
    };
    // The list price for ten is 10 * 2147483647 = 21474836470, which would overflow a 32-bit int.
    // The price for ten stays at 2500, because only the price of a single further draw was
    // changed.
    const Case cases[] = {{"once", true, "1234567", "2147483647"}, {"ten", false, "2500", "21474836470"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The button is made without being added to the page, so the reference held here keeps it
        // alive for the checks.
        engine::RefPtr<engine::ui::Button> again = page->createTwistAgainButton(c.once);
        EXPECT_EQ(textOf(again.get(), GashaponPriceTag::GASHAPON_BALANCE_CUR), c.price);
        EXPECT_EQ(textOf(again.get(), GashaponPriceTag::GASHAPON_BALANCE_DISCARD), c.listPrice);
    }
}

// For clothing the tip depends on the prize and the player together: a boy's piece goes to a boy's
// own wardrobe and to the partner of a girl. For pet dress, houses and furniture the type decides.
TEST_F(GashaponPreviewTest, ThePrizeTipSaysWhereThePrizeWent) {
    struct Case {
        const char* id;
        const char* me;
        size_t award;
        const char* tip;
    };
    const Case cases[] = {
        {"boy prize, boy player", "boy", 0, "Sent to your wardrobe"},
        {"girl prize, boy player", "boy", 1, "Sent to your partner"},
        {"girl prize, girl player", "girl", 1, "Sent to your wardrobe"},
        {"boy prize, girl player", "girl", 0, "Sent to your partner"},
        {"pet dress", "boy", 2, "Sent to the pet's wardrobe"},
        {"house", "boy", 3, "Sent to the estate"},
        {"furniture", "boy", 4, "Sent to the furniture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The player is set before the page is opened, so that the layout is made for the right
        // one.
        login(c.me);
        GashaponPreviewLayer* page = openFirstMachine();
        ASSERT_NE(page, nullptr);
        // The layout is built directly for one prize, without a draw or the time the machine
        // takes.
        engine::RefPtr<engine::Node> layout = page->createOneAwardLayout(page->getEgg().awardList[c.award]);
        bool found = false;
        // The tip is searched by its words among the text children, so the test depends neither on
        // a node name nor on their order.
        for (engine::Node* child : layout->getChildren()) {
            const auto* text = dynamic_cast<engine::ui::Text*>(child);
            found = found || (text != nullptr && text->getString() == c.tip);
        }
        EXPECT_TRUE(found);
    }
}

TEST_F(GashaponPreviewTest, TheDetailViewShowsThePrizeByItsType) {
    struct Case {
        const char* id;
        size_t award;
        const char* petLevel;
        bool person;
        int catLevel;
        bool named;
    };
    // The pet's level decides how a dress is shown: at level 3, below 6, the cat appears at level
    // 10, and from 6 on at its own level. A catLevel of 0 means that no cat is expected.
    const Case cases[] = {
        {"clothing on an avatar", 0, "3", true, 0, true},
        {"pet dress at level 10 below 6", 2, "3", false, 10, true},
        {"pet dress at its own level from 6", 2, "6", false, 6, true},
        {"house picture", 3, "3", false, 0, true},
        {"furniture picture", 4, "3", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The level is set before the detail is opened, since the cat is made at that moment.
        request("pet", std::string(R"({"OPERATION":"setLevel","LEVEL":")") + c.petLevel + R"("})");
        GashaponPreviewLayer* page = openFirstMachine();
        ASSERT_NE(page, nullptr);
        page->openAwardDetail(c.award);
        auto* detail = dynamic_cast<GashaponPreviewDetail*>(
            page->getChildByName(GashaponPreviewLayer::PREVIEW_DETAIL_NODE_NAME));
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getDescription(), "GashaponPreviewDetail");
        EXPECT_EQ(detail->getAward().awardId, page->getEgg().awardList[c.award].awardId);
        engine::Node* prize = detail->getChildByName(GashaponPreviewDetail::PRIZE_NODE);
        ASSERT_NE(prize, nullptr);
        // The type of the prize node tells which way of showing was chosen: a Person for clothing,
        // a Cat for pet dress and neither of them for the two pictures.
        EXPECT_EQ(dynamic_cast<Person*>(prize) != nullptr, c.person);
        const auto* cat = dynamic_cast<Cat*>(prize);
        EXPECT_EQ(cat != nullptr ? cat->getLevel() : 0, c.catLevel);
        EXPECT_EQ(detail->getChildByName(GashaponPreviewDetail::NAME_TEXT) != nullptr, c.named);
    }
}

TEST_F(GashaponPreviewTest, AHousePrizeWithoutConfigurationShowsOnlyTheDisc) {
    std::string list = "[";
    // The first house has an ID without configuration, the second a TYPE that is not a plain name.
    // Both must leave the detail without picture, name and rarity text, but still open it.
    list += machine({{"EGG_ID", "E01"}},
                    {prize("1", "A1", "0", "superRare", "house", R"({"TYPE":"house","ID":"9999"})"),
                     prize("2", "A2", "0", "rare", "house", R"({"TYPE":"../../x","ID":"8001"})")});
    list += "]";
    ASSERT_NE(loadMachines(list), nullptr);
    gashapon()->selectEggList(true);
    gashapon()->openEgg(0);
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        preview()->openAwardDetail(k);
        engine::Node* detail = preview()->getChildByName(GashaponPreviewLayer::PREVIEW_DETAIL_NODE_NAME);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getChildByName(GashaponPreviewDetail::PRIZE_NODE), nullptr);
        EXPECT_EQ(detail->getChildByName(GashaponPreviewDetail::NAME_TEXT), nullptr);
        EXPECT_EQ(detail->getChildByName(GashaponPreviewDetail::RARE_TEXT), nullptr);
        // The detail is removed by hand, so that the next round's lookup by name finds the new one
        // and not this.
        detail->removeFromParent();
    }
}

} // namespace
