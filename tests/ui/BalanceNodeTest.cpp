/*
 * Checks the bar that shows the diamond and candy amounts, its single-currency variant and the
 * price summary. Layout tests derive the expected positions from the measured text widths, since
 * the parts move when an amount gets wider or narrower. Tap tests send a touch through the scene
 * and read the resulting recharge message from the spy. The message singletons are destroyed after
 * a test, ahead of the scene's own teardown.
 */
#include "ui/BalanceNode.h"

#include "UiTestScene.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "support/HostSpy.h"

#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include <string>
#include <vector>

namespace {

// Picture sizes of the fixtures: diamond 40 x 30, candy 50 x 36, separator 4 x 60.
constexpr float DIAMOND_WIDTH = 40;
constexpr float CANDY_WIDTH = 50;
constexpr float GAP_WIDTH = 4;

// The sequence number is part of the compared text, so a test using both strings has to trigger
// the diamond recharge first and the candy one second.
const std::string RECHARGE_DIAMOND =
    R"({"SEQ_ID":"1","MODULE":"account","LEVEL":"scene","CONTENT":{"OPERATION":"recharge","CURRENCY":"diamond"}})";
const std::string RECHARGE_CANDY =
    R"({"SEQ_ID":"2","MODULE":"account","LEVEL":"scene","CONTENT":{"OPERATION":"recharge","CURRENCY":"candy"}})";

class BalanceNodeTest : public uitest::UiTestScene {
protected:
    void TearDown() override {
        StageMessageHandler::destroyInstance();
        StageMessageManager::destroyInstance();
        uitest::UiTestScene::TearDown();
    }

    // The parts are children of the background, not of the bar itself, so the lookup takes two
    // steps. A part of another type than T comes back as null.
    template <typename T = engine::Node> static T* part(BalanceNode* bar, const std::string& name) {
        return dynamic_cast<T*>(bar->getChildByName(BalanceNode::BALANCE_BACKGROUND)->getChildByName(name));
    }
    static float width(const engine::Node* node) { return node->getContentSize().width; }

    stagetest::HostSpy spy;
};

TEST_F(BalanceNodeTest, BarLaysItsPartsOutFromTheAmounts) {
    BalanceNode* bar = BalanceNode::create();
    auto* diamondText = part<engine::ui::Text>(bar, BalanceNode::DIAMOND_TEXT);
    auto* candyText = part<engine::ui::Text>(bar, BalanceNode::CANDY_TEXT);
    EXPECT_EQ(diamondText->getString(), "1000");
    EXPECT_EQ(candyText->getString(), "1000");
    EXPECT_EQ(diamondText->getFontSize(), 45);
    EXPECT_EQ(candyText->getTextColor(), engine::Color4B(249, 98, 130, 255));

    // Recomputes the layout from the current text widths, so it can run again after an amount
    // changes. From the left: margin 30, diamond, 8, text, 30, separator, 30, candy, 8, text, 30.
    // The y of 50 is half the bar's height of 100.
    auto checkLayout = [&] {
        const float diamondTextX = 30 + DIAMOND_WIDTH + 8;
        EXPECT_EQ(part(bar, BalanceNode::DIAMOND_VIEW)->getPosition(), engine::Vec2(30, 50));
        EXPECT_EQ(diamondText->getPosition(), engine::Vec2(diamondTextX, 50));
        const float gapX = diamondTextX + width(diamondText) + 30;
        EXPECT_EQ(part(bar, BalanceNode::GAP_VIEW)->getPosition(), engine::Vec2(gapX, 50));
        const float candyX = gapX + GAP_WIDTH + 30;
        EXPECT_EQ(part(bar, BalanceNode::CANDY_VIEW)->getPosition(), engine::Vec2(candyX, 50));
        EXPECT_EQ(candyText->getPosition(), engine::Vec2(candyX + CANDY_WIDTH + 8, 50));
        // The 136 is the sum of the spaces: 30 + 8 + 30 + 30 + 8 + 30. With texts 100 and 90 wide
        // the bar measures 40 + 100 + 4 + 50 + 90 + 136 = 420.
        const float barWidth =
            DIAMOND_WIDTH + width(diamondText) + GAP_WIDTH + CANDY_WIDTH + width(candyText) + 136;
        EXPECT_EQ(bar->getContentSize(), engine::Size(barWidth, 100));

        auto* diamondButton = part(bar, BalanceNode::DIAMOND_BUTTON);
        auto* candyButton = part(bar, BalanceNode::CANDY_BUTTON);
        EXPECT_EQ(diamondButton->getLocalZOrder(), 10);
        EXPECT_EQ(diamondButton->getPosition(), engine::Vec2(0, 50));
        EXPECT_EQ(candyButton->getPosition(), engine::Vec2(gapX, 50));
        // The 68 is margin 30, space 8 and margin 30. For the diamond, 40 + 68 + text equals gapX,
        // so its button is as wide as the stretch from the bar's left end to the separator, where
        // the candy button is placed.
        EXPECT_NEAR(diamondButton->getBoundingBox().size.width, DIAMOND_WIDTH + 68 + width(diamondText),
                    1e-3);
        EXPECT_NEAR(candyButton->getBoundingBox().size.width, CANDY_WIDTH + 68 + width(candyText), 1e-3);
        EXPECT_NEAR(candyButton->getBoundingBox().size.height, 100, 1e-3);
    };
    checkLayout();

    const float narrowWidth = bar->getContentSize().width;
    const float narrowText = width(diamondText);
    // Amounts above 999999 are shown as 999999. The bar must grow by exactly as much as the text
    // did, and the parts to the right of the text must move along.
    bar->setDiamond(1234567);
    EXPECT_EQ(diamondText->getString(), "999999");
    EXPECT_GT(width(diamondText), narrowText);
    EXPECT_NEAR(bar->getContentSize().width - narrowWidth, width(diamondText) - narrowText, 1e-3);
    checkLayout();
    bar->setCandy(7);
    EXPECT_EQ(candyText->getString(), "7");
    checkLayout();
}

TEST_F(BalanceNodeTest, SeenAsAPlainNodeTheBarIsAsLargeAsItsBackgroundAndCoversIt) {
    BalanceNode* bar = BalanceNode::create();
    bar->setPosition(100, 500);
    mScene->addChild(bar);
    // Reading through the base type shows what code that knows just a Node gets, so the size has
    // to be the node's real one.
    const engine::Node* plain = bar;
    const engine::Node* background = bar->getChildByName(BalanceNode::BALANCE_BACKGROUND);
    // The amounts make the bar grow and then shrink below its first width, so a size left over
    // from an earlier amount would show up.
    for (int diamonds : {1000, 1234567, 7}) {
        SCOPED_TRACE(diamonds);
        bar->setDiamond(diamonds);
        const engine::Size size = background->getContentSize();
        EXPECT_EQ(plain->getContentSize(), size);
        // The bar's position is its left middle; the box is where the background is drawn.
        const engine::Rect box = plain->getBoundingBox();
        // The bar is 100 high and anchored at its left middle, so its lower edge is at 500 - 50 =
        // 450.
        EXPECT_EQ(box.origin, engine::Vec2(100, 450));
        EXPECT_EQ(box.size, size);
        EXPECT_EQ(background->convertToWorldSpace({0, 0}), box.origin);
        EXPECT_EQ(background->convertToWorldSpace({size.width, size.height}),
                  engine::Vec2(box.getMaxX(), box.getMaxY()));
    }
}

TEST_F(BalanceNodeTest, TappingEitherHalfAsksForItsRecharge) {
    BalanceNode* bar = BalanceNode::create();
    bar->setPosition(100, 500);
    mScene->addChild(bar);
    // The background is anchored at its left middle on the bar's position.
    tap({110, 500});
    EXPECT_EQ(spy.texts(), std::vector<std::string>{RECHARGE_DIAMOND});
    const engine::Vec2 candy = part(bar, BalanceNode::CANDY_VIEW)->getPosition();
    // The candy position is relative to the background, whose left edge is at the bar's x of 100.
    // The extra 10 puts the tap inside the picture.
    tap({100 + candy.x + 10, 500});
    EXPECT_EQ(spy.texts(), (std::vector<std::string>{RECHARGE_DIAMOND, RECHARGE_CANDY}));

    auto* background =
        dynamic_cast<engine::ui::ImageView*>(bar->getChildByName(BalanceNode::BALANCE_BACKGROUND));
    EXPECT_EQ(background->getFileName(), BalanceNode::WHITE_BACKGROUND_PICTURE);
    const engine::Size size = bar->getContentSize();
    // Switching the picture must leave the size alone, because the size follows from the amounts.
    bar->setPinkBackground(true);
    EXPECT_EQ(background->getFileName(), BalanceNode::PINK_BACKGROUND_PICTURE);
    EXPECT_EQ(bar->getContentSize(), size);
}

TEST_F(BalanceNodeTest, SingleBalanceNodeShowsTheCappedAmountAndAsksForItsCurrency) {
    struct Case {
        const char* id;
        int amount;
        bool candy;
        bool white;
        const char* shown;
        const char* picture;
        engine::Vec2 icon;
        const std::string& message;
    };
    // The first case goes over the cap and the second stays below it. The candy icon sits 5 higher
    // than the diamond one.
    const Case cases[] = {
        {"diamondPink",
         1234567,
         false,
         false,
         "999999",
         "stage/default/cloakRoomMall/balance_background_pink.png",
         {-120, 0},
         RECHARGE_DIAMOND},
        {"candyWhite",
         42,
         true,
         true,
         "42",
         "stage/default/cloakRoomMall/balance_background_white.png",
         {-120, 5},
         RECHARGE_CANDY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Node* node = tivoro::createBalanceNode(c.amount, c.candy, c.white);
        node->setPosition(540, 960);
        mScene->addChild(node);
        auto* background = node->getChildByName<engine::ui::Button*>(BalanceNode::BALANCE_BACKGROUND);
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getNormalFile(), c.picture);
        auto* text = node->getChildByName<engine::ui::Text*>("BALANCE_TEXT");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.shown);
        // The text is anchored at its right middle, so a longer number grows to the left and its
        // right end stays at x 70.
        EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(1, 0.5f));
        EXPECT_EQ(text->getPosition(), engine::Vec2(70, 0));
        ASSERT_EQ(node->getChildrenCount(), 4u);
        // Icon and last child are reached by index, so the order in which the node adds its
        // children matters here.
        EXPECT_EQ(node->getChildren()[2]->getPosition(), c.icon);
        EXPECT_EQ(node->getChildren()[3]->getPosition(), engine::Vec2(123, 0));
        tap({540, 960});
        // Operation and currency are checked separately here, without comparing the whole message.
        // The quotes in the search string make it match the complete JSON value.
        EXPECT_EQ(stagetest::HostSpy::parse(spy.last()).operation, "recharge");
        EXPECT_NE(spy.last().find(c.candy ? "\"candy\"" : "\"diamond\""), std::string::npos);
        // The next case puts its node on the same spot, and the tap there has to reach that one.
        node->removeFromParent();
    }
}

TEST_F(BalanceNodeTest, PaySummaryCrossesOutThePricesBeforeTheDiscount) {
    engine::Node* plain = tivoro::createPaySummary(10, 20);
    // The title comes first, then a picture and a text for candy, then the same pair for diamonds.
    // The rows at y 140 and 60 lie evenly around the title's 100.
    ASSERT_EQ(plain->getChildrenCount(), 5u);
    auto* title = dynamic_cast<engine::ui::Text*>(plain->getChildren()[0]);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "总价：");
    EXPECT_EQ(title->getPosition(), engine::Vec2(120, 100));
    EXPECT_EQ(title->getFontSize(), 50);
    EXPECT_EQ(plain->getChildren()[1]->getPosition(), engine::Vec2(240, 140));
    auto* candyTotal = dynamic_cast<engine::ui::Text*>(plain->getChildren()[2]);
    EXPECT_EQ(candyTotal->getString(), "10");
    EXPECT_EQ(candyTotal->getPosition(), engine::Vec2(290, 140));
    EXPECT_EQ(candyTotal->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(candyTotal->getFontSize(), 40);
    EXPECT_EQ(plain->getChildren()[3]->getPosition(), engine::Vec2(240, 60));
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(plain->getChildren()[4])->getString(), "20");

    // The last two arguments are the prices before the discount. They add four children behind the
    // first five: the old candy price at 5, its line at 6, and the old diamond price at 7,
    // followed by one more.
    engine::Node* discounted = tivoro::createPaySummary(10, 20, 15, 30);
    ASSERT_EQ(discounted->getChildrenCount(), 9u);
    auto* total = dynamic_cast<engine::ui::Text*>(discounted->getChildren()[2]);
    auto* before = dynamic_cast<engine::ui::Text*>(discounted->getChildren()[5]);
    engine::Node* line = discounted->getChildren()[6];
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->getString(), "15");
    EXPECT_EQ(before->getTextColor(), engine::Color4B(110, 110, 110, 255));
    // The old price starts 40 behind the end of the current one, so its x depends on how wide the
    // current price is.
    const engine::Vec2 beforePosition{290 + width(total) + 40, 140};
    EXPECT_EQ(before->getPosition(), beforePosition);
    // Line and price share position and left-middle anchor, so the line runs through the middle of
    // the digits. Its width has to match the text's.
    EXPECT_EQ(line->getPosition(), beforePosition);
    EXPECT_EQ(line->getAnchorPoint(), engine::Vec2(0, 0.5f));
    EXPECT_NEAR(line->getBoundingBox().size.width, width(before), 1e-3);
    EXPECT_EQ(dynamic_cast<engine::ui::Text*>(discounted->getChildren()[7])->getString(), "30");
}

} // namespace
