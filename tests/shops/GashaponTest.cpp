// The capsule-toy module through "loadModule": the machine list under its two tabs, the cells, opening
// a machine, the draw outcomes it records and hands on, the back key and its failure answers.
#include "GashaponTestScene.h"

#include "shops/Gashapon.h"
#include "shops/GashaponPreviewLayer.h"

#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include "support/TouchDriver.h"

namespace {

using shopstest::GashaponTestScene;

// Reduces a list to its ids in order, so that one comparison checks both which machines are
// present and how they are sorted.
std::vector<std::string> ids(const std::vector<GashaponEgg>& eggs) {
    std::vector<std::string> found;
    for (const GashaponEgg& egg : eggs) {
        found.push_back(egg.eggId);
    }
    return found;
}

class GashaponTest : public GashaponTestScene {};

TEST_F(GashaponTest, TheHotTabComesFirstAndTheTabsSwitchTheList) {
    Gashapon* module = loadMachines(demoMachines());
    ASSERT_NE(module, nullptr);
    EXPECT_FALSE(module->isShowAll());
    EXPECT_EQ(ids(module->getEggList()), (std::vector<std::string>{"E01", "E02", "E03"}));
    // Hot machines only, highest HOT_PRIORITY first.
    EXPECT_EQ(ids(module->getShownEggList()), (std::vector<std::string>{"E02", "E01"}));
    // The table has to follow the filtered list, not the full one: 2 cells here, 3 after the
    // switch.
    EXPECT_EQ(module->getTableView()->getCellsInViewCount(), 2U);

    // The tap at the right selects the tab with all machines; the one at x 210 further down
    // returns to the hot tab.
    tap({870, 1640});
    EXPECT_TRUE(module->isShowAll());
    EXPECT_EQ(ids(module->getShownEggList()), (std::vector<std::string>{"E01", "E02", "E03"}));
    EXPECT_EQ(module->getTableView()->getCellsInViewCount(), 3U);
    // A later list keeps the tab.
    EXPECT_EQ(request("gashapon", R"({"OPERATION":"setEggList","EGG_LIST":[]})"),
              "handlePlatformMessage success");
    EXPECT_TRUE(module->isShowAll());
    // The shown list is derived from the full one and must be rebuilt when a new list arrives, or
    // the old three machines would remain here.
    EXPECT_TRUE(module->getShownEggList().empty());
    tap({210, 1640});
    EXPECT_FALSE(module->isShowAll());
}

// Every machine gets the same four prizes with 0, 2, 1 and 0 copies, so 2 of 4 kinds are owned and
// each badge must read 50%. Only the tag differs between the rows.
TEST_F(GashaponTest, CellsShowTheCollectedShareAndTheTag) {
    struct Case {
        const char* id;
        const char* tag;
        bool shown;
    };
    const Case cases[] = {{"new", "new", true},       {"offline", "offline", true},
                          {"timed", "timed", true},   {"activity", "activity", true},
                          {"unknown", "sale", false}, {"empty", "", false}};
    std::string list = "[";
    for (const Case& c : cases) {
        // The text already holds "[", so a size above 1 means a machine was written before and a
        // comma is due.
        if (list.size() > 1) {
            list += ",";
        }
        // IS_HOT is set because the module starts on the hot tab; otherwise the machines would not
        // be in the shown list that the loop below walks.
        list += machine(
            {{"EGG_ID", c.id}, {"EGG_TAG", c.tag}, {"IS_HOT", "true"}},
            {prize("1", "p1", "0", "", "furniture", "{}"), prize("2", "p2", "2", "", "furniture", "{}"),
             prize("3", "p3", "1", "", "furniture", "{}"), prize("4", "p4", "0", "", "furniture", "{}")});
    }
    Gashapon* module = loadMachines(list + "]");
    ASSERT_NE(module, nullptr);
    for (size_t i = 0; i < module->getShownEggList().size(); ++i) {
        const GashaponEgg& egg = module->getShownEggList()[i];
        SCOPED_TRACE(egg.eggId);
        engine::ui::TableViewCell* cell =
            module->tableCellAtIndex(module->getTableView(), static_cast<ssize_t>(i));
        const auto* badge = cell->getChildByName(Gashapon::PAGE_PERCENTAGE_VIEW);
        ASSERT_NE(badge, nullptr);
        const auto* text =
            dynamic_cast<engine::ui::Text*>(badge->getChildByName(Gashapon::PAGE_PERCENTAGE_TEXT));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), "Collected 50%");
        bool shown = false;
        // The expected value is looked up by id, so the test does not depend on how machines of
        // equal priority are ordered.
        for (const Case& c : cases) {
            if (egg.eggId == c.id) {
                shown = c.shown;
            }
        }
        // A tag that is unknown or empty hides the view but does not remove it, so the lookup by
        // name still finds it.
        EXPECT_EQ(cell->getChildByName(Gashapon::EGG_TAG_VIEW)->isVisible(), shown);
    }
}

TEST_F(GashaponTest, APosterTapOpensTheMachineAndADragOpensNothing) {
    Gashapon* module = loadMachines(demoMachines());
    ASSERT_NE(module, nullptr);
    // Messages sent while loading are dropped, so that the checks below see only what the drag and
    // the tap cause.
    clearSent();
    // A drag across the first poster (E02 on the hot tab) ends on it without opening it.
    stagetest::TouchDriver::drag({{540, 1290}, {540, 1250}, {540, 1200}, {540, 1290}});
    EXPECT_EQ(module->getPreviewLayer(), nullptr);
    EXPECT_TRUE(sent().empty());

    // The same point as the start and end of the drag. Only the 90 units of movement in between
    // tell the two gestures apart.
    tap({540, 1290});
    ASSERT_NE(module->getPreviewLayer(), nullptr);
    EXPECT_EQ(module->getPreviewLayer()->getEgg().eggId, "E02");
    // Opening a page reports the view to the host exactly once, with the id of the opened machine.
    EXPECT_EQ(sent(), std::vector<std::string>{R"(gashapon {"OPERATION":"addEggPv","EGG_ID":"E02"})"});
    // Opening another machine replaces the page.
    module->openEgg(1);
    ASSERT_NE(module->getPreviewLayer(), nullptr);
    EXPECT_EQ(module->getPreviewLayer()->getEgg().eggId, "E01");
    // getPreviewLayer returns one page at most, so the children are counted by name to show that
    // the replaced page has really left the scene.
    size_t pages = 0;
    for (engine::Node* child : module->getChildren()) {
        pages += child->getName() == Gashapon::GASHAPON_PREVIEW_LAYER ? 1 : 0;
    }
    EXPECT_EQ(pages, 1U);
}

TEST_F(GashaponTest, AnOutcomeUpdatesTheRecordsAndIsPlayedOnTheOpenPage) {
    GashaponPreviewLayer* page = openFirstMachine();
    ASSERT_NE(page, nullptr);
    // The first draw costs 300. Once hasTwisted is set the price becomes 280, which the page must
    // show without being reopened.
    EXPECT_EQ(page->getEgg().oncePrice(), 300);
    // A failed draw with nothing gained still marks the machine as drawn from.
    EXPECT_EQ(gainAward("E01", "false", "[]"), "handlePlatformMessage success");
    EXPECT_TRUE(gashapon()->getEggList()[0].hasTwisted);
    EXPECT_EQ(page->getEgg().oncePrice(), 280);
    EXPECT_EQ(page->getAwardListLineNum(), 3);

    // A prize named twice is gained twice, the second copy carrying the first increment; unknown and
    // untyped ids are skipped.
    setBalance(100000, 100000);
    // Starts a draw first, so that the outcome arrives while the page is waiting for it, as in
    // real use. The balances are set high beforehand so that the price is covered.
    ASSERT_TRUE(page->sendMessageTwistEgg(GashaponPreviewLayer::OPERATION_TWIST_EGG, "E01"));
    EXPECT_EQ(gainAward("E01", "true", R"(["A101","nope",7,"A101"])"), "handlePlatformMessage success");
    // Module and page are checked separately: the gain must show in the stored record and in the
    // machine that the page displays.
    const GashaponAward& stored = gashapon()->getEggList()[0].awardList[0];
    EXPECT_EQ(stored.number, 2);
    EXPECT_EQ(page->getEgg().awardList[0].number, 2);
    // The result display is looked up only after the scene has run for 2.1 seconds, since the draw
    // is played before the prizes appear.
    seconds(2.1);
    const engine::Node* display = page->getChildByName(GashaponPreviewLayer::AWARD_LAYER_NODE_NAME);
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(page->getShownAwardIndex(), 1);
}

TEST_F(GashaponTest, AnOutcomeForAnotherMachineSwitchesThePageAndAnUnknownOneEndsItsWait) {
    GashaponPreviewLayer* page = openFirstMachine();
    ASSERT_NE(page, nullptr);
    setBalance(100000, 100000);
    ASSERT_TRUE(page->sendMessageTwistEgg(GashaponPreviewLayer::OPERATION_TWIST_EGG, "E01"));
    EXPECT_TRUE(page->isTwisting());

    // Unknown machine: no record changes, the page keeps its machine and stops waiting.
    const std::vector<GashaponEgg> before = gashapon()->getEggList();
    EXPECT_EQ(gainAward("E77", "true", R"(["A101"])"), "handlePlatformMessage success");
    EXPECT_EQ(page->getEgg().eggId, "E01");
    // Without this the page would stay in its waiting state, since the answer to its request has
    // already come.
    EXPECT_FALSE(page->isTwisting());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(gashapon()->getEggList()[i].hasTwisted, before[i].hasTwisted);
        EXPECT_EQ(gashapon()->getEggList()[i].awardList[0].number, before[i].awardList[0].number);
    }

    // Another known machine: the page shows it and plays the result there.
    EXPECT_EQ(gainAward("E02", "true", R"(["A201"])"), "handlePlatformMessage success");
    // The page changes machine through the outcome alone, with no call to openEgg. The earlier
    // answer had already ended the wait, so a result is played even when no draw is pending.
    EXPECT_EQ(page->getEgg().eggId, "E02");
    EXPECT_EQ(gashapon()->getEggList()[1].awardList[0].number, 1);
    seconds(2.1);
    EXPECT_NE(page->getChildByName(GashaponPreviewLayer::AWARD_LAYER_NODE_NAME), nullptr);
}

TEST_F(GashaponTest, OutcomesWithoutMachinesOrPageChangeNothingAndNeverCrash) {
    Gashapon* module = loadMachines("[]");
    ASSERT_NE(module, nullptr);
    struct Case {
        const char* id;
        const char* content;
    };
    const Case cases[] = {
        {"empty list",
         R"({"OPERATION":"gainAward","IS_TWIST_SUCC":"true","EGG_ID":"E01","AWARDID_LIST":["A1"]})"},
        {"no members", R"({"OPERATION":"gainAward"})"},
        {"untyped members",
         R"({"OPERATION":"gainAward","IS_TWIST_SUCC":true,"EGG_ID":1,"AWARDID_LIST":"A1"})"},
        {"no egg list", R"({"OPERATION":"setEggList"})"},
        {"egg list of another type", R"({"OPERATION":"setEggList","EGG_LIST":{"EGG_ID":"E01"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The answer reports that the operation is known, not that its members were usable, so
        // each of these incomplete messages still gets "success".
        EXPECT_EQ(request("gashapon", c.content), "handlePlatformMessage success");
        EXPECT_TRUE(module->getEggList().empty());
    }
    // Known machine, no page open: the records alone change.
    request("gashapon", std::string(R"({"OPERATION":"setEggList","EGG_LIST":)") + demoMachines() + "}");
    EXPECT_EQ(gainAward("E03", "true", R"(["A301"])"), "handlePlatformMessage success");
    // Gains are added to the count the host listed: this prize was already owned once, and one
    // more copy makes 2.
    EXPECT_EQ(module->getEggList()[2].awardList[0].number, 2);
    EXPECT_EQ(module->getPreviewLayer(), nullptr);
}

// The back key and the on-screen back button must both end in the same transitionBack message, and
// the module leaves the actual transition to the host.
TEST_F(GashaponTest, BackKeyAndFailureAnswers) {
    Gashapon* module = loadMachines(demoMachines());
    ASSERT_NE(module, nullptr);
    clearSent();
    EXPECT_EQ(request("gashapon", R"({"OPERATION":"androidBackPressed"})"), "handlePlatformMessage success");
    EXPECT_EQ(sent(), std::vector<std::string>{R"(gashapon {"OPERATION":"transitionBack"})"});
    clearSent();
    tap({98, 1825});
    EXPECT_EQ(sent(), std::vector<std::string>{R"(gashapon {"OPERATION":"transitionBack"})"});

    // With a page open the key goes to the page, which closes when idle.
    module->openEgg(0);
    // openEgg has sent its own view message, which would otherwise spoil the check that the key
    // press sends nothing.
    clearSent();
    EXPECT_EQ(request("gashapon", R"({"OPERATION":"androidBackPressed"})"), "handlePlatformMessage success");
    // The press is used up by closing the page. With no transitionBack sent, the player stays in
    // the machine list and needs a second press to leave.
    EXPECT_EQ(module->getPreviewLayer(), nullptr);
    EXPECT_TRUE(sent().empty());

    // An operation outside the module's set is answered with an error that repeats its name.
    EXPECT_EQ(request("gashapon", R"({"OPERATION":"twistEgg"})"), "invalid OPERATION: twistEgg");
    // A broken envelope is refused before it reaches the module.
    deliver(R"({"SEQ_ID":"900","MODULE":"gashapon","LEVEL":"scene"})");
    // The message lacks only CONTENT, but the reason is one fixed text naming all four required
    // members.
    EXPECT_EQ(mSpy->lastMessage().reason, "missing SEQ_ID or MODULE or LEVEL or CONTENT");
    EXPECT_EQ(mSpy->lastMessage().result, "fail");
}

TEST_F(GashaponTest, TheBalancesFollowTheAccount) {
    Gashapon* module = loadMachines("[]");
    ASSERT_NE(module, nullptr);
    // The balances change after the module is built, so the bars must update themselves. An empty
    // machine list is enough, as they do not depend on it.
    setBalance(1234, 56);
    for (const auto& [name, amount] :
         {std::pair{Gashapon::BALANCE_CANDY, "1234"}, std::pair{Gashapon::BALANCE_DIAMOND, "56"}}) {
        SCOPED_TRACE(name);
        engine::Node* bar = module->getChildByName(name);
        ASSERT_NE(bar, nullptr);
        const auto* text = dynamic_cast<engine::ui::Text*>(bar->getChildByName("BALANCE_TEXT"));
        // The cast gives null if the child is missing or is no text, and the test then stops here
        // instead of dereferencing it.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), amount);
        EXPECT_EQ(text->getTextColor(), engine::Color4B::WHITE);
    }
}

} // namespace
