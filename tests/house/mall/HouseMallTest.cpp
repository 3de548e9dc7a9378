// The house mall through "loadModule": its answers, the lists shown by scene and category, the
// selection, the modes, the back chain, the buy results and the guide.
#include "HouseMallTestScene.h"

#include "house/mall/HouseMallPayLayer.h"
#include "house/mall/HouseMallPayLayer_sample.h"
#include "house/mall/HouseMallScreen.h"
#include "house/mall/PreviewHouse.h"
#include "ui/PromptManager.h"

#include <engine/ui/Text.h>

namespace {

using housemalltest::HouseMallTestScene;
using Screen = HouseMallScreen;

std::vector<std::string> ids(const std::vector<HouseMall::Item>& items) {
    std::vector<std::string> out;
    for (const HouseMall::Item& item : items) {
        out.push_back(item.key.id);
    }
    return out;
}

class HouseMallTest : public HouseMallTestScene {
protected:
    HouseMall* loadDemo() { return loadMall(demoGoods()); }
    // Returns the reason text of the mall's answer, so a test can check how a message was received
    // as well as what it did.
    std::string hostSays(const std::string& content) { return request("houseMall", content); }
    // Looked up on each call, so a tap after a change of category reaches the strip now shown and
    // not one kept from before.
    engine::Node* strip() const {
        return mall()->getFirstCategoryLayer()->getChildByName(Screen::SECOND_THIRD_GATEGORY_NAME);
    }
    // Taps the tab at index of the category strip shown.
    bool tapTab(size_t index) const {
        // Tabs are named by their index from 0. The same index means another tab once the strip
        // changes, so tests tap step by step.
        return tapNode(
            find(strip(), {Screen::SCROLL_VIEW, housemalltest::cat(Screen::BUTTON, std::to_string(index))}));
    }
    // Also says "hidden" when the label can't be found, so a check for "hidden" alone doesn't
    // prove that the badge exists.
    std::string badge() const {
        auto* count = dynamic_cast<engine::ui::Text*>(
            find(mall()->getNormalLayer(), {Screen::BUY_BUTTON, Screen::CHOOSE_NUM_TAG}));
        return count != nullptr && count->isVisible() ? count->getString() : "hidden";
    }
};

TEST_F(HouseMallTest, AnswersEveryOperationOfItsTable) {
    ASSERT_NE(loadDemo(), nullptr);
    // All cases talk to one mall in this order, so the last one also shows that it still answers
    // after a back press. Messages without ITEMS or LOCATION count as handled too.
    const struct {
        const char* id;
        const char* content;
        const char* reason;
    } cases[] = {
        {"sale", R"({"OPERATION":"setSaleItems","ITEMS":[]})", "handlePlatformMessage success"},
        {"saleWithoutItems", R"({"OPERATION":"setSaleItems"})", "handlePlatformMessage success"},
        {"location", R"({"OPERATION":"showLocation","LOCATION":"roof"})", "handlePlatformMessage success"},
        {"locationMissing", R"({"OPERATION":"showLocation"})", "handlePlatformMessage success"},
        {"guide", R"({"OPERATION":"showGuideView"})", "handlePlatformMessage success"},
        {"result", R"({"OPERATION":"buyItemsResult","IS_SUCC":"true"})", "handlePlatformMessage success"},
        {"back", R"({"OPERATION":"androidBackPressed"})", "handlePlatformMessage success"},
        {"unknown", R"({"OPERATION":"setOwnedItems"})", "invalid OPERATION: setOwnedItems"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // An operation outside the table is named in the answer, which lets the host see what was
        // refused.
        EXPECT_EQ(hostSays(c.content), c.reason);
    }
}

TEST_F(HouseMallTest, ShowsTheRecommendedListOfTheSceneAndTheCategoryTapped) {
    HouseMall* houseMall = loadDemo();
    ASSERT_NE(houseMall, nullptr);
    // The mall opens in the house with the recommended functional items, before any tap.
    EXPECT_EQ(houseMall->getCurNormalList(), "house_functional_1");
    EXPECT_EQ(ids(houseMall->curNormalItems()), (std::vector<std::string>{"hm101", "hm111"}));
    // Furniture, then its beds: the highest priority first.
    ASSERT_TRUE(tapTab(1));
    // The first tap opened the strip one level deeper, and this one picks within it. Both are
    // asserted because a missed first tap would let index 0 hit a different tab.
    ASSERT_TRUE(tapTab(0));
    EXPECT_EQ(houseMall->getCurNormalList(), "bed");
    EXPECT_EQ(ids(houseMall->curNormalItems()), (std::vector<std::string>{"hm102", "hm101"}));
    // The back arrow shows the second strip again with its first list.
    ASSERT_TRUE(tapNode(strip()->getChildByName(Screen::BACK_ARROW_BUTTON)));
    EXPECT_EQ(houseMall->getCurNormalList(), "house_functional_1");
    ASSERT_TRUE(tapNode(houseMall->getFirstCategoryLayer()->getChildByName(Screen::DECO_FURN_FIRST_BUTTON)));
    // The button switches between functional and decorative items and starts with the recommended
    // list of the new side.
    EXPECT_EQ(houseMall->getCurNormalList(), "house_decorative_1");
    EXPECT_EQ(ids(houseMall->curNormalItems()), (std::vector<std::string>{"hm151"}));
    EXPECT_EQ(hostSays(R"({"OPERATION":"showLocation","LOCATION":"roof"})"), "handlePlatformMessage success");
    EXPECT_EQ(houseMall->getCurScene(), HouseMall::ROOF);
    // The new scene starts at its own functional list, although the decorative one was shown
    // before.
    EXPECT_EQ(houseMall->getCurNormalList(), "roof_functional_1");
    EXPECT_EQ(ids(houseMall->curNormalItems()), (std::vector<std::string>{"hm201"}));
    // The swing's tab shows its list directly.
    ASSERT_TRUE(tapTab(1));
    EXPECT_EQ(houseMall->getCurNormalList(), "swing");
    // The samples follow the scene as well, even while the normal items are on screen.
    EXPECT_EQ(ids(houseMall->curSamples()), (std::vector<std::string>{"rs01"}));
}

TEST_F(HouseMallTest, SelectionHoldsOneItemPerTypeAndSurvivesListChanges) {
    HouseMall* houseMall = loadDemo();
    ASSERT_NE(houseMall, nullptr);
    EXPECT_EQ(badge(), "hidden");
    // The first cell is a bed and the second a chair. Being of different types, both stay
    // selected.
    ASSERT_TRUE(tapNode(cellOf(houseMall->getNormalLayer(), 0)));
    ASSERT_TRUE(tapNode(cellOf(houseMall->getNormalLayer(), 1)));
    EXPECT_EQ(ids(houseMall->getSelection()), (std::vector<std::string>{"hm101", "hm111"}));
    EXPECT_TRUE(houseMall->isNormalHighlighted(0));
    EXPECT_EQ(badge(), "2");
    // The other bed replaces the first; the list of beds shows both choices' highlights.
    tapTab(1);
    tapTab(0);
    // Indexes count in the list shown. Among the beds hm102 comes first, so the selected hm101 has
    // moved from index 0 to index 1.
    EXPECT_FALSE(houseMall->isNormalHighlighted(0));
    EXPECT_TRUE(houseMall->isNormalHighlighted(1));
    ASSERT_TRUE(tapNode(cellOf(houseMall->getNormalLayer(), 0)));
    // The new bed is added at the end instead of taking the old bed's place, so the chair is now
    // first.
    EXPECT_EQ(ids(houseMall->getSelection()), (std::vector<std::string>{"hm111", "hm102"}));
    EXPECT_TRUE(houseMall->isNormalHighlighted(0));
    EXPECT_FALSE(houseMall->isNormalHighlighted(1));
    // One bed left and one came, so the count stays the same.
    EXPECT_EQ(badge(), "2");
    // A second tap deselects.
    ASSERT_TRUE(tapNode(cellOf(houseMall->getNormalLayer(), 0)));
    EXPECT_EQ(ids(houseMall->getSelection()), (std::vector<std::string>{"hm111"}));
    EXPECT_EQ(badge(), "1");
    // New goods keep the selection.
    hostSays(housemalltest::cat(R"({"OPERATION":"setSaleItems","ITEMS":)", items(demoGoods()), "}"));
    EXPECT_EQ(ids(houseMall->getSelection()), (std::vector<std::string>{"hm111"}));
    // Just hm111 is selected, and it stands second in the recommended list shown at the start.
    // Among the beds, index 1 would be hm101 and not highlighted.
    EXPECT_TRUE(houseMall->isNormalHighlighted(1));
}

TEST_F(HouseMallTest, ShowsTheDetailOfTheTappedItem) {
    HouseMall* houseMall = loadDemo();
    ASSERT_NE(houseMall, nullptr);
    engine::Node* panel = houseMall->getNormalLayer()->getChildByName(Screen::BUY_BUTTON)->getParent();
    ASSERT_TRUE(tapNode(cellOf(houseMall->getNormalLayer(), 0)));
    // Looks at the children of each child for the label. Three results are kept apart: its text,
    // "hidden" for a label that isn't visible and "none" for one that isn't there.
    const auto text = [panel](const char* name) -> std::string {
        for (engine::Node* child : panel->getChildren()) {
            if (auto* found = dynamic_cast<engine::ui::Text*>(child->getChildByName(name))) {
                return found->isVisible() ? found->getString() : "hidden";
            }
        }
        return "none";
    };
    EXPECT_EQ(text(Screen::DETAIL_NAME), "Nhm101");
    // The detail shows how many the player owns, which is a different number from the count a
    // checkout starts with.
    EXPECT_EQ(text(Screen::DETAIL_OWN_NUM), "2");
    // The bed lies 3 by 2 cells on the floor.
    EXPECT_EQ(text(Screen::DETAIL_SIZE_NUM), "3 X 2");
    EXPECT_NE(houseMall->getNormalLayer()->getChildByName(HouseMall::BIG_PREVIEW_VIEW), nullptr);
}

TEST_F(HouseMallTest, SwipesOverTheLargePictureMirrorIt) {
    HouseMall* houseMall = loadDemo();
    ASSERT_NE(houseMall, nullptr);
    engine::Node* big = houseMall->getNormalLayer()->getChildByName(HouseMall::BIG_PREVIEW_VIEW);
    ASSERT_NE(big, nullptr);
    // The picture may be scaled to fit, so the tests compare with its own starting scale and
    // expect just the sign to change.
    const float scale = big->getScaleX();
    // Each case starts from the state the last one left. The first mirrors and the second turns
    // back; 70 across is too short and 60 up on 100 across too steep, so both leave it unmirrored.
    // The level swipe mirrors again, and a single point must leave that as it is.
    const struct {
        const char* id;
        std::vector<engine::Vec2> track;
        float sign;
    } cases[] = {
        {"horizontal", {{700, 1400}, {500, 1410}}, -1}, {"back", {{400, 1400}, {600, 1390}}, 1},
        {"short", {{500, 1400}, {570, 1400}}, 1},       {"steep", {{500, 1400}, {600, 1460}}, 1},
        {"flatNoDy", {{500, 1400}, {400, 1400}}, -1},   {"onePoint", {{500, 1400}}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // Called with finished tracks, so the rule for a swipe is tested without touch events.
        houseMall->bigPictureSwiped(c.track);
        EXPECT_FLOAT_EQ(big->getScaleX(), c.sign * scale);
    }
}

TEST_F(HouseMallTest, ModesSwitchLayersAndSamplesAreChosenByTap) {
    HouseMall* houseMall = loadDemo();
    ASSERT_NE(houseMall, nullptr);
    // Goes through the panel's area rather than calling the mall, so the tap handling is covered
    // as well.
    ASSERT_TRUE(tapNode(find(houseMall->getSwitchLayer(), {Screen::SWITCH_PANEL, Screen::SAMPLE_MODE_AREA})));
    EXPECT_TRUE(houseMall->isSampleMode());
    EXPECT_TRUE(houseMall->getSampleLayer()->isVisible());
    EXPECT_FALSE(houseMall->getNormalLayer()->isVisible());
    // Entering the sample mode by tap reports one event, and the text is compared in full.
    EXPECT_EQ(sentWith("statisticEvent"),
              (std::vector<std::string>{
                  R"(statistic {"OPERATION":"statisticEvent","EVENT":"furnitureEvent_sampleHouseClick"})"}));
    // Never bought, the higher priority first.
    EXPECT_EQ(ids(houseMall->curSamples()), (std::vector<std::string>{"hs02", "hs01"}));
    // The first sample of the list is current without any tap.
    EXPECT_EQ(houseMall->getCurSample().key.id, "hs02");
    ASSERT_TRUE(tapNode(cellOf(houseMall->getSampleLayer(), 1)));
    EXPECT_EQ(houseMall->getCurSample().key.id, "hs01");
    EXPECT_TRUE(houseMall->isSampleHighlighted(1));
    // Unlike the normal items, where one of each type can be chosen, choosing a sample takes the
    // highlight from the one before.
    EXPECT_FALSE(houseMall->isSampleHighlighted(0));
    ASSERT_TRUE(tapNode(find(houseMall->getSwitchLayer(), {Screen::SWITCH_PANEL, Screen::NORMAL_MODE_AREA})));
    EXPECT_FALSE(houseMall->isSampleMode());
    EXPECT_TRUE(houseMall->getNormalLayer()->isVisible());
}

TEST_F(HouseMallTest, WithoutSamplesTheSampleButtonsDoNothing) {
    // The goods hold a single bed, so neither scene has a sample.
    HouseMall* houseMall = loadMall({{.id = "hm101", .type = "bed"}});
    ASSERT_NE(houseMall, nullptr);
    houseMall->switchNormalSampleLayer(true);
    // The mode can still be entered; the current sample is then the empty record, recognised by
    // its empty key.
    EXPECT_EQ(houseMall->getCurSample().key, HouseItem::Key());
    // Both buttons are there and take the tap, so the checks below show that the handlers
    // themselves stop at the empty sample.
    ASSERT_TRUE(tapNode(houseMall->getSampleLayer()->getChildByName(Screen::SAMPLE_PREVIEW_BUTTON)));
    ASSERT_TRUE(tapNode(houseMall->getSampleLayer()->getChildByName(Screen::SAMPLE_BUY_BUTTON)));
    EXPECT_FALSE(houseMall->isPreviewOpen());
    EXPECT_EQ(checkout<HousePayLayer>(), nullptr);
}

TEST_F(HouseMallTest, BackClosesTheCheckoutThenThePreviewThenLeaves) {
    HouseMall* houseMall = loadDemo();
    ASSERT_NE(houseMall, nullptr);
    houseMall->switchNormalSampleLayer(true);
    houseMall->previewButtonClicked();
    ASSERT_TRUE(houseMall->isPreviewOpen());
    // The preview hides the mode switch and the scene button, the two ways to change what lies
    // beneath it.
    EXPECT_FALSE(houseMall->getSwitchLayer()->isVisible());
    EXPECT_FALSE(houseMall->getNavigationLayer()->getChildByName(Screen::SCENE_BG)->isVisible());
    // The scene cannot change while the preview is open.
    hostSays(R"({"OPERATION":"showLocation","LOCATION":"roof"})");
    EXPECT_EQ(houseMall->getCurScene(), HouseMall::HOUSE);
    // The refused change must not bring the scene button back either.
    EXPECT_FALSE(houseMall->getNavigationLayer()->getChildByName(Screen::SCENE_BG)->isVisible());
    // Now the checkout lies over the preview, so the back key has three steps to go through.
    houseMall->openSampleCheckout();
    ASSERT_NE(checkout<HouseMallPayLayer_sample>(), nullptr);
    clearSent();
    // The first back press closes the topmost layer alone and leaves the preview open.
    hostSays(R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(checkout<HousePayLayer>(), nullptr);
    EXPECT_TRUE(houseMall->isPreviewOpen());
    hostSays(R"({"OPERATION":"androidBackPressed"})");
    EXPECT_FALSE(houseMall->isPreviewOpen());
    EXPECT_TRUE(houseMall->getSampleLayer()->isVisible());
    EXPECT_TRUE(houseMall->getSwitchLayer()->isVisible());
    EXPECT_TRUE(houseMall->getNavigationLayer()->getChildByName(Screen::SCENE_BG)->isVisible());
    // Neither of the first two presses may tell the host to leave; the third one does.
    EXPECT_TRUE(sentWith("transitionBack").empty());
    hostSays(R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(sentWith("transitionBack"),
              (std::vector<std::string>{R"(houseMall {"OPERATION":"transitionBack"})"}));
}

TEST_F(HouseMallTest, NewGoodsWhilePreviewingShowOnceThePreviewCloses) {
    HouseMall* houseMall = loadDemo();
    ASSERT_NE(houseMall, nullptr);
    houseMall->switchNormalSampleLayer(true);
    houseMall->previewButtonClicked();
    // The new goods leave out hs02, the sample that is current and being previewed.
    std::vector<Sale> fewer = {{.id = "hm112", .type = "chair"}, {.id = "hs01", .type = "sample_house"}};
    hostSays(housemalltest::cat(R"({"OPERATION":"setSaleItems","ITEMS":)", items(fewer), "}"));
    hostSays(R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(ids(houseMall->curSamples()), (std::vector<std::string>{"hs01"}));
    // With its sample gone, the mall falls back to the first of the new list, and the highlight
    // below goes with it.
    EXPECT_EQ(houseMall->getCurSample().key.id, "hs01");
    EXPECT_TRUE(houseMall->isSampleHighlighted(0));
}

TEST_F(HouseMallTest, TenThousandGoodsAreListedInLazyPages) {
    std::vector<Sale> goods;
    for (int i = 0; i < 10000; ++i) {
        // All are recommended beds, so they land in the list the mall opens with. The priorities
        // run from 0 to 6 and make large groups of ties.
        goods.push_back({.id = housemalltest::cat("b", std::to_string(i)),
                         .type = "bed",
                         .recommended = "true",
                         .recommendPriority = std::to_string(i % 7)});
    }
    HouseMall* houseMall = loadMall(goods);
    ASSERT_NE(houseMall, nullptr);
    // Checked with ASSERT because front() on an empty list would be undefined.
    ASSERT_EQ(houseMall->curNormalItems().size(), 10000U);
    EXPECT_EQ(houseMall->curNormalItems().front().recommendPriority, 6);
    // Only the pages around the current one are built.
    EXPECT_NE(cellOf(houseMall->getNormalLayer(), 0), nullptr);
    // Null means that the cell was not built, not that the item is missing: the list itself holds
    // all 10000.
    EXPECT_EQ(cellOf(houseMall->getNormalLayer(), 9999), nullptr);
    // A cell built on demand must react to taps like any other.
    ASSERT_TRUE(tapNode(cellOf(houseMall->getNormalLayer(), 2)));
    EXPECT_EQ(houseMall->getSelection().size(), 1U);
}

TEST_F(HouseMallTest, ANormalPurchaseSucceedsOnlyOnTrue) {
    HouseMall* houseMall = loadDemo();
    ASSERT_NE(houseMall, nullptr);
    tapNode(cellOf(houseMall->getNormalLayer(), 0));
    ASSERT_TRUE(tapNode(houseMall->getNormalLayer()->getChildByName(Screen::BUY_BUTTON)));
    ASSERT_NE(checkout<HouseMallPayLayer>(), nullptr);
    // Each row starts at one.
    EXPECT_EQ(checkout<HouseMallPayLayer>()->getRows().front().ownNum, 1);
    // The raw strings include their quotes, so the first two are JSON strings, while the last is
    // the bare literal true. Since it is no string, it doesn't count as success.
    for (const char* answer : {R"("false")", R"("")", "true"}) {
        SCOPED_TRACE(answer);
        hostSays(housemalltest::cat(R"({"OPERATION":"buyItemsResult","IS_SUCC":)", answer, "}"));
        EXPECT_TRUE(sent().empty());
        EXPECT_NE(checkout<HouseMallPayLayer>(), nullptr);
    }
    hostSays(R"({"OPERATION":"buyItemsResult","IS_SUCC":"true"})");
    // Success shows a notice and then asks the host to go back, in that order.
    EXPECT_EQ(sent(),
              (std::vector<std::string>{R"(person {"OPERATION":"showHud","TYPE":"succ","TEXT":"购买成功"})",
                                        R"(houseMall {"OPERATION":"transitionBack"})"}));
    // The mall leaves the closing to the host here, whereas the checkout of a sample is removed at
    // once.
    EXPECT_NE(checkout<HouseMallPayLayer>(), nullptr);
}

TEST_F(HouseMallTest, ABoughtSampleIsOfferedAndDressedAsBought) {
    HouseMall* houseMall = loadDemo();
    ASSERT_NE(houseMall, nullptr);
    houseMall->switchNormalSampleLayer(true);
    // Picks hs01, the second in the list, because hs02 would be current anyway and couldn't show
    // later that the bought sample is remembered.
    houseMall->selectSampleItem(1);
    ASSERT_EQ(houseMall->getCurSample().key.id, "hs01");
    houseMall->sampleBuyButtonClicked();
    // A frame lets the checkout belong to the mall alone, as it does when the answer comes.
    frames(1);
    ASSERT_NE(checkout<HouseMallPayLayer_sample>(), nullptr);
    clearSent();
    hostSays(R"({"OPERATION":"buyItemsResult","IS_SUCC":"true"})");
    EXPECT_EQ(checkout<HousePayLayer>(), nullptr);
    EXPECT_EQ(
        sentWith("statisticEvent"),
        (std::vector<std::string>{
            R"(statistic {"OPERATION":"statisticEvent","EVENT":"furnitureEvent_sampleBuyHouseSucc"})"}));
    // The box offering to dress the house must be open before a button of it can be pressed below.
    ASSERT_EQ(PromptManager::getInstance()->getCurDialogNum(), 1);
    // The host's new goods move the current sample to another one; the bought one is dressed all the same.
    std::vector<Sale> goods = demoGoods();
    // A purchase date moves a sample behind those never bought. The index counts into demoGoods(),
    // so it has to follow when that list changes.
    goods[12].lastBuyDate = "20261231120000000";
    hostSays(housemalltest::cat(R"({"OPERATION":"setSaleItems","ITEMS":)", items(goods), "}"));
    // The current sample is no longer the bought one, so the save below can't be built from it.
    EXPECT_EQ(houseMall->getCurSample().key.id, "hs02");
    clearSent();
    // Button 1 accepts the offer. The save goes out and a blocker covers the mall.
    ASSERT_TRUE(pressBoxButton(1));
    ASSERT_NE(houseMall->getChildByName(HouseMall::AFTER_DRESS_SAMPLE_BUTTON), nullptr);
    // All eight parts are saved, the two chairs one by one and the door too, although the door is
    // not on sale and the checkout leaves it out.
    EXPECT_EQ(
        sentWith("saveItems"),
        (std::vector<std::string>{
            R"(houseMall {"HOUSE_ITEMS":[{"TAG":"sample_0","TYPE":"bed","ID":"hm101","X":"1","Y":"1","Z":"-1","FLIPPINGX":"false"},)"
            R"({"TAG":"sample_1","TYPE":"chair","ID":"hm111","X":"8","Y":"3","Z":"-1","FLIPPINGX":"false"},)"
            R"({"TAG":"sample_2","TYPE":"chair","ID":"hm111","X":"9","Y":"3","Z":"-1","FLIPPINGX":"true"},)"
            R"({"TAG":"sample_3","TYPE":"bathtub","ID":"hm121","X":"12","Y":"1","Z":"-1","FLIPPINGX":"false"},)"
            R"({"TAG":"sample_4","TYPE":"plant","ID":"hm182","X":"14","Y":"6","Z":"-1","FLIPPINGX":"false"},)"
            R"({"TAG":"sample_5","TYPE":"blanket","ID":"hm192","X":"6","Y":"8","Z":"-1","FLIPPINGX":"false"},)"
            R"({"TAG":"sample_6","TYPE":"window","ID":"hm131","X":"-1","Y":"4","Z":"2","FLIPPINGX":"false"},)"
            R"({"TAG":"sample_7","TYPE":"door","ID":"Tessaroc","X":"5","Y":"-1","Z":"0","FLIPPINGX":"true"}],)"
            R"("AFTER_SAVE":"dress_house","OPERATION":"saveItems"})"}));
    // The blocker offers to try again or to give up, which removes it with the cancel event alone.
    clearSent();
    ASSERT_TRUE(tapNode(houseMall->getChildByName(HouseMall::AFTER_DRESS_SAMPLE_BUTTON)));
    // Button 1 tries again: the save is sent once more and the blocker stays, as the next tap on
    // it shows.
    ASSERT_TRUE(pressBoxButton(1));
    EXPECT_EQ(sentWith("saveItems").size(), 1U);
    clearSent();
    ASSERT_TRUE(tapNode(houseMall->getChildByName(HouseMall::AFTER_DRESS_SAMPLE_BUTTON)));
    ASSERT_TRUE(pressBoxButton(0));
    EXPECT_EQ(houseMall->getChildByName(HouseMall::AFTER_DRESS_SAMPLE_BUTTON), nullptr);
    // The whole of sent() is compared, so a further save after giving up would fail the test.
    EXPECT_EQ(
        sent(),
        (std::vector<std::string>{
            R"(statistic {"OPERATION":"statisticEvent","EVENT":"furnitureEvent_sampleCancelHouseQuickdress"})"}));
}

TEST_F(HouseMallTest, DecliningTheRoofSampleSendsOnlyTheCancelEvent) {
    HouseMall* houseMall = loadDemo();
    ASSERT_NE(houseMall, nullptr);
    // Nothing has to be selected afterwards: rs01 is the one sample of the roof and becomes
    // current by itself.
    hostSays(R"({"OPERATION":"showLocation","LOCATION":"roof"})");
    houseMall->switchNormalSampleLayer(true);
    houseMall->sampleBuyButtonClicked();
    frames(1);
    ASSERT_NE(checkout<HouseMallPayLayer_sample>(), nullptr);
    hostSays(R"({"OPERATION":"buyItemsResult","IS_SUCC":"true"})");
    // Drops what the successful purchase sent, so that the decline is all that is compared.
    clearSent();
    ASSERT_TRUE(pressBoxButton(0));
    // The event for the roof says Balcony where the one for the house says House, so the scene
    // must decide the name.
    EXPECT_EQ(
        sent(),
        (std::vector<std::string>{
            R"(statistic {"OPERATION":"statisticEvent","EVENT":"furnitureEvent_sampleCancelBalconyQuickdress"})"}));
    // Declining saves nothing, so there is nothing to wait for and no blocker may appear.
    EXPECT_EQ(houseMall->getChildByName(HouseMall::AFTER_DRESS_SAMPLE_BUTTON), nullptr);
}

TEST_F(HouseMallTest, TheGuideOverlayGoesAtATapAndGivesTheSwitchPanelBack) {
    HouseMall* houseMall = loadDemo();
    ASSERT_NE(houseMall, nullptr);
    hostSays(R"({"OPERATION":"showGuideView"})");
    engine::Node* guide = houseMall->getChildByName(HouseMall::GUIDE_VIEW_NODE_NAME);
    ASSERT_NE(guide, nullptr);
    // The panel is moved into the guide rather than copied, so while the guide is open the mall
    // doesn't hold it as a direct child.
    EXPECT_EQ(houseMall->getSwitchLayer()->getParent(), guide);
    clearSent();
    tap({540, 1500});
    EXPECT_EQ(houseMall->getChildByName(HouseMall::GUIDE_VIEW_NODE_NAME), nullptr);
    // The panel has to return before the guide goes, or it would leave the scene together with its
    // parent.
    EXPECT_EQ(houseMall->getSwitchLayer()->getParent(), houseMall);
    // Adding a node to a parent sets its z order anew, so the place among the mall's layers is
    // checked separately.
    EXPECT_EQ(houseMall->getSwitchLayer()->getLocalZOrder(), 2);
    EXPECT_EQ(sent(), (std::vector<std::string>{R"(houseMall {"OPERATION":"dismissGuideView"})"}));
}

} // namespace
