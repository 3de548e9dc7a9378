// "houseDress" through "loadModule" and its host texts: the owned lists and used counts, placing through
// the panel, the save message as the host receives it, the save prompt that keeps every edit, the tabs,
// the back chain and the failure reasons.
#include "HouseDressTestScene.h"

#include "common/MUI.h"
#include "house/HouseDressMap.h"
#include "house/RoofDressMap.h"
#include "house/dress/HouseDress.h"
#include "ui/AsyncPageView.h"

#include <engine/ui/Text.h>

namespace {

using housedresstest::HouseDressTestScene;
using tivoro::MUI;

// Fixture that adds one fixed set of owned items and two lookups to the shared scene. The tests
// below address cells by index, so they depend on the order these dates produce.
class HouseDressModuleTest : public HouseDressTestScene {
protected:
    // Dates decide the indexes used by the tests: the Birch bed (2026-03) comes before the Birch
    // chair (2026-02) and the Tessaroc bed (2025-01), so "house_functional_1" holds them at 0, 1
    // and 2. Changing a date here moves the cells that other tests tap.
    HouseDress* loadOwned() {
        return loadDress({owned("Tessaroc", "bed", "1", "20250101000000000"),
                          owned("Birch", "bed", "2", "20260301000000000"),
                          owned("Birch", "chair", "1", "20260201000000000"), owned("Cedar", "plant", "3"),
                          owned("Maple", "swing", "1")});
    }
    // Both lookups use at(), so a missing list or a short one throws and fails the test instead of
    // reading past the end.
    static const HouseDress::Item& item(HouseDress* dress, const std::string& list, size_t index) {
        return dress->getLists().at(list).at(index);
    }
    // Each copy in the layout adds one, so taking the count before and after a tap shows exactly
    // how many pieces were placed.
    static size_t countOf(const std::vector<HouseItem::PosKey>& layout, const std::string& id,
                          const std::string& type) {
        size_t n = 0;
        for (const HouseItem::PosKey& key : layout) {
            // The condition binds as (id matches && type matches) ? 1 : 0, so a chair of the same
            // id is not counted as a bed.
            n += key.id == id && key.type == type ? 1 : 0;
        }
        return n;
    }
};

TEST_F(HouseDressModuleTest, LoadsWithTheOwnedListsAndCountsFromTheLayouts) {
    HouseDress* dress = loadOwned();
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(dress->getCurrentScene(), HouseDressCategories::HOUSE);
    EXPECT_EQ(dress->getCurrentListName(), "house_functional_1");
    // Newest first; the default layout's bed counts as placed.
    const auto& beds = dress->getLists().at("bed");
    ASSERT_EQ(beds.size(), 2U);
    EXPECT_EQ(beds[0].key.id, "Birch");
    EXPECT_EQ(beds[0].usedNum, 0);
    EXPECT_EQ(beds[1].usedNum, 1);
    EXPECT_EQ(dress->getLists().count("house_functional_1"), 1U);
    // Only the swing belongs here. The beds and the chair stay in the house's functional list.
    EXPECT_EQ(dress->getLists().at("roof_functional_1").size(), 1U);
    EXPECT_FALSE(dress->getHouseMap()->mIsDressChanged);
    // Three items of the functional list give one page; the used count shows on the second bed's cell.
    AsyncPageView* view = dress->getPageView("house_functional_1");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getPages().size(), 1U);
    // Cell names count from 0, so "BUTTON2" on page 0 is the third item, the Tessaroc bed, which
    // is the one already placed.
    engine::Node* cell = findNamed(view->getCreatedPage(0), "BUTTON2");
    ASSERT_NE(cell, nullptr);
    // The cast gives null both for an absent child and for one that is not a Text, so the single
    // assertion after it covers both.
    auto* used = dynamic_cast<engine::ui::Text*>(cell->getChildByName(HouseDress::USEDNUM));
    ASSERT_NE(used, nullptr);
    EXPECT_TRUE(used->isVisible());
    std::string expected = MUI::getString_MUI(MUI::HOUSE_USED_PREFIX);
    expected += "1";
    expected += MUI::getString_MUI(MUI::HOUSE_USED_SUFFIX);
    EXPECT_EQ(used->getString(), expected);
}

TEST_F(HouseDressModuleTest, TenThousandItemsBuildOnlyThePagesNearTheShownOne) {
    std::vector<std::string> items;
    for (int i = 0; i < 10000; ++i) {
        std::string id = "P";
        id += std::to_string(i);
        std::string date = "2026";
        // Adding 100000 gives every date the same length, from 2026100000 to 2026109999, so text
        // order and number order agree and P9999 is the newest. With bare numbers, "9" would sort
        // after "10" as text.
        date += std::to_string(100000 + i);
        items.push_back(owned(id, "plant", "1", date));
    }
    HouseDress* dress = loadDress(items);
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(dress->getLists().at("plant").size(), 10000U);
    // A plant is also listed among the roof's decorative items, with the newest first there too.
    EXPECT_EQ(dress->getLists().at("roof_decorative_1").front().key.id, "P9999");
    dress->switchToPageView("plant");
    AsyncPageView* view = dress->getPageView("plant");
    ASSERT_NE(view, nullptr);
    // Pages hold three cells: 10000 / 3 is 3333 with one item left over, which makes 3334 pages,
    // the last at index 3333.
    EXPECT_EQ(view->getPages().size(), 3334U);
    EXPECT_NE(view->getCreatedPage(0), nullptr);
    // getPages counts every page, built or not, while getCreatedPage gives null for one that has
    // not been built. Far pages must stay null, or a large collection would build thousands of
    // cells at once.
    EXPECT_EQ(view->getCreatedPage(3333), nullptr);
}

TEST_F(HouseDressModuleTest, TappingACellPlacesOnePieceUntilAllAreUsed) {
    HouseDress* dress = loadOwned();
    // The panel slides in; cell 0 of the functional list is the newest bed.
    tap({1000, 82});
    // The next tap aims at a fixed point on the screen, so the panel needs this time to slide in
    // before the cell can be hit.
    seconds(0.2);
    ASSERT_TRUE(dress->isExpanded());
    // The count is taken from the current layout rather than assumed, so the check holds whatever
    // pieces the default layout contains.
    const size_t before = countOf(dress->getHouseMap()->getAllItemsInfo(), "Birch", "bed");
    tap({180, 405});
    frames(1);
    EXPECT_FALSE(dress->isExpanded());
    EXPECT_EQ(countOf(dress->getHouseMap()->getAllItemsInfo(), "Birch", "bed"), before + 1);
    EXPECT_EQ(item(dress, "bed", 0).usedNum, 1);
    // The same bed appears in "bed" and in the functional list, and both entries must show the new
    // count.
    EXPECT_EQ(item(dress, "house_functional_1", 0).usedNum, 1);
    EXPECT_TRUE(dress->getHouseMap()->mIsDressChanged);

    // The Tessaroc bed is owned once and stands on the layout: its tap places nothing and tips.
    dress->cellTapped("house_functional_1", 2);
    frames(1);
    // One owned and one used leaves nothing to place, so the count stays at 1 instead of going to
    // 2.
    EXPECT_EQ(item(dress, "house_functional_1", 2).usedNum, 1);
    EXPECT_EQ(countOf(dress->getHouseMap()->getAllItemsInfo(), "Tessaroc", "bed"), 1U);
    EXPECT_NE(dress->getHouseMap()->getChildByName(HouseMap::MESSAGE_BOX_NODE_NAME), nullptr);
}

TEST_F(HouseDressModuleTest, SaveSendsTheChangedLayoutAsTheHostStoresIt) {
    HouseDress* dress = loadOwned();
    // The flag alone marks the roof as edited, without moving a piece. The house flag stays false,
    // which is why the message may not contain HOUSE_ITEMS.
    dress->getRoofMap()->mIsDressChanged = true;
    dress->saveButtonTapped();
    const auto messages = dressSent();
    ASSERT_EQ(messages.size(), 1U);
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the roof items and not merely that it contains them.
    EXPECT_EQ(messages[0].rfind(R"({"ROOF_ITEMS":[{"TAG":")", 0), 0U) << messages[0];
    EXPECT_EQ(messages[0].find("HOUSE_ITEMS"), std::string::npos);
    const std::string tail = R"("OPERATION":"saveItems","AFTER_SAVE":"back"})";
    EXPECT_EQ(messages[0].substr(messages[0].size() - tail.size()), tail);
    // The flags stay until the host answers with a view; nothing unchanged leaves without a save.
    EXPECT_TRUE(dress->getRoofMap()->mIsDressChanged);
    // Without this the first save would still be in the list and the exact comparison below would
    // see two messages.
    clearSent();
    dress->getRoofMap()->mIsDressChanged = false;
    dress->saveButtonTapped();
    EXPECT_EQ(dressSent(), std::vector<std::string>{R"({"OPERATION":"transitionBack"})"});
}

TEST_F(HouseDressModuleTest, ARefusedSaveKeepsTheEditsBehindThePrompt) {
    // Beds over the whole floor but the last column, chairs in that column: no free cell is left.
    std::vector<std::string> crowded = {placed("house_carpet", "Tessaroc", "carpet", 0, 0),
                                        placed("house_wallpaper", "Tessaroc", "wallpaper", 0, 0)};
    // Each bed is laid out as three cells wide and two deep: x takes 0, 3, 6, 9, 12 and y takes 0
    // to 14 in steps of 2, so 5 * 8 = 40 beds fill columns 0 to 14 of the 16 by 16 floor.
    for (int x = 0; x < 15; x += 3) {
        for (int y = 0; y < 16; y += 2) {
            crowded.push_back(
                placed(std::string("b").append(std::to_string(x)).append("_").append(std::to_string(y)),
                       "Tessaroc", "bed", x, y));
        }
    }
    for (int y = 0; y < 16; ++y) {
        crowded.push_back(placed(std::string("c").append(std::to_string(y)), "Tessaroc", "chair", 15, y));
    }
    // The layout has to be set before the module loads, because loading is what brings the saved
    // layout into the map.
    setLayout(false, crowded);
    HouseDress* dress = loadOwned();
    // Makes sure the crowded floor is really refused; otherwise the prompt would save and the
    // checks below would test nothing.
    ASSERT_FALSE(dress->getHouseMap()->isFloorOccupyValidToSave());
    dress->getHouseMap()->mIsDressChanged = true;
    // The roof on its own could be saved. Marking it too shows that a refused house holds back the
    // whole message, so no half of the edits goes out alone.
    dress->getRoofMap()->mIsDressChanged = true;

    request(HouseDress::MODULE_NAME, R"({"OPERATION":"androidBackPressed"})");
    ASSERT_EQ(dialogs(), 1);
    // A back press while the box is shown does nothing.
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(dialogs(), 1);
    ASSERT_TRUE(pressBoxButton(MUI::getString_MUI(MUI::HOUSEDRESS_SAVE)));
    // Nothing is sent, not even the roof, and the edits still count as unsaved.
    EXPECT_TRUE(dressSent().empty());
    EXPECT_TRUE(toastShows(MUI::getString_MUI(MUI::HOUSEDRESS_TOO_CROWDED)));
    EXPECT_TRUE(dress->getHouseMap()->mIsDressChanged);
    EXPECT_TRUE(dress->getRoofMap()->mIsDressChanged);
    // Both flags survived the refusal, so leaving asks again. The count of 1 also shows that the
    // first box was closed by its button.
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(dialogs(), 1);
    ASSERT_TRUE(pressBoxButton(MUI::getString_MUI(MUI::HOUSEDRESS_NOT_SAVE)));
    // Nothing was cleared since loading, so this one message is all that was sent: no save was
    // slipped in before leaving.
    EXPECT_EQ(dressSent(), std::vector<std::string>{R"({"OPERATION":"transitionBack"})"});
}

// Saving through the prompt differs from the save button: the button keeps the flags until the
// host answers, while the prompt clears them as soon as the message is sent.
TEST_F(HouseDressModuleTest, PromptSaveClearsTheFlagsOnceSent) {
    HouseDress* dress = loadOwned();
    dress->getHouseMap()->mIsDressChanged = true;
    dress->mallButtonTapped();
    ASSERT_TRUE(pressBoxButton(MUI::getString_MUI(MUI::HOUSEDRESS_SAVE)));
    const auto messages = dressSent();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_NE(messages[0].find(R"("AFTER_SAVE":"mall_house")"), std::string::npos);
    EXPECT_FALSE(dress->getHouseMap()->mIsDressChanged);
    clearSent();
    // With the flag cleared, the same button goes straight to the mall without a box, which shows
    // that the saved edits are not asked about twice.
    dress->mallButtonTapped();
    EXPECT_EQ(dressSent(), std::vector<std::string>{
                               R"({"OPERATION":"transition","TO_VIEW":"houseMall","LOCATION":"house"})"});
}

TEST_F(HouseDressModuleTest, TabsAskBeforeAnyEditIsDropped) {
    HouseDress* dress = loadOwned();
    // The scene is the one expected while the box is still open, not the one reached after
    // answering it.
    struct Case {
        const char* id;
        bool houseChanged;
        bool roofChanged;
        void (HouseDress::*tab)();
        bool prompts;
        int scene;
    };
    // The cases share one module and their order matters: "roofTabClean" ends on the roof, and
    // "houseTabRoofEdits" needs to start there to have roof edits at risk.
    const Case cases[] = {
        {"currentTabWithEdits", true, false, &HouseDress::houseTabTapped, true, HouseDressCategories::HOUSE},
        {"otherTabWithEdits", true, false, &HouseDress::roofTabTapped, true, HouseDressCategories::HOUSE},
        {"roofTabClean", false, false, &HouseDress::roofTabTapped, false, HouseDressCategories::ROOF},
        {"houseTabRoofEdits", false, true, &HouseDress::houseTabTapped, true, HouseDressCategories::ROOF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        dress->getHouseMap()->mIsDressChanged = c.houseChanged;
        dress->getRoofMap()->mIsDressChanged = c.roofChanged;
        (dress->*c.tab)();
        EXPECT_EQ(dialogs(), c.prompts ? 1 : 0);
        // Checked before the box is answered, since the prompt by itself must not switch scenes.
        EXPECT_EQ(dress->getCurrentScene(), c.scene);
        if (c.prompts) {
            // Closing the box here also resets the dialog count, so that the next case can expect
            // exactly 0 or 1.
            ASSERT_TRUE(pressBoxButton(MUI::getString_MUI(MUI::HOUSEDRESS_NOT_SAVE)));
        }
    }
    // Not saving switched to the house, reloading it.
    EXPECT_EQ(dress->getCurrentScene(), HouseDressCategories::HOUSE);
    EXPECT_FALSE(dress->getHouseMap()->mIsDressChanged);
    EXPECT_EQ(dress->getCurrentListName(), "house_functional_1");
}

TEST_F(HouseDressModuleTest, HostOperationsAndTheirFailureReasons) {
    HouseDress* dress = loadOwned();
    struct Case {
        const char* id;
        const char* content;
        const char* reason;
    };
    // A reason comes back on success as well, so each case compares the full text. The cases run
    // in order on one module: "roof" moves to the roof, and only then can the last case show that
    // a numeric LOCATION leads back to the house.
    const Case cases[] = {
        {"unknown", R"({"OPERATION":"noSuch"})", "invalid OPERATION: noSuch"},
        {"ownedWithoutItems", R"({"OPERATION":"setOwnedItems","ITEMS":"x"})", "missing ITEMS"},
        {"archivesWithoutItems", R"({"OPERATION":"setArchives","LOCATION":"house"})",
         "missing ARCHIVE_ITEMS"},
        {"roof", R"({"OPERATION":"showLocation","LOCATION":"roof"})", "handlePlatformMessage success"},
        {"afterSaveBack", R"({"OPERATION":"showAfterSaveView","VIEW":"back"})",
         "handlePlatformMessage success"},
        {"recycleFailed", R"({"OPERATION":"recycleItemsResult","IS_SUCC":"false"})",
         "handlePlatformMessage success"},
        {"untypedLocation", R"({"OPERATION":"showLocation","LOCATION":5})", "handlePlatformMessage success"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(request(HouseDress::MODULE_NAME, c.content), c.reason);
    }
    // An untyped LOCATION means the house.
    EXPECT_EQ(dress->getCurrentScene(), HouseDressCategories::HOUSE);
    // The rejected "setOwnedItems" left the earlier lists in place; bad ITEMS do not empty them.
    EXPECT_EQ(dress->getLists().at("bed").size(), 2U);
}

// Each back press closes one view, and only when none is left does it reach the host. The order is
// recycle layer, replace view, archive management view, panel, and then leaving.
TEST_F(HouseDressModuleTest, BackClosesTheTopmostViewFirst) {
    HouseDress* dress = loadOwned();
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"showAfterSaveView","VIEW":"recycle"})");
    ASSERT_NE(dress->getChildByName(HouseDress::RECYCLE_LAYER), nullptr);
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(dress->getChildByName(HouseDress::RECYCLE_LAYER), nullptr);
    // Only the replace view is asked for, yet the management view is expected beneath it, so two
    // presses are needed to get rid of both.
    dress->showReplaceArchiveView();
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(dress->getChildByName(HouseDress::REPLACE_ARCHIVE_VIEW), nullptr);
    EXPECT_NE(dress->getChildByName(HouseDress::MANAGE_ARCHIVE_VIEW), nullptr);
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(dress->getChildByName(HouseDress::MANAGE_ARCHIVE_VIEW), nullptr);
    dress->expandSelectionView();
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"androidBackPressed"})");
    EXPECT_FALSE(dress->isExpanded());
    // Four presses so far have closed views inside the module, and none of them may tell the host
    // to go back.
    EXPECT_TRUE(dressSent().empty());
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(dressSent(), std::vector<std::string>{R"({"OPERATION":"transitionBack"})"});
}

// There are two guide steps: the first is shown by the host's request, the second when the panel
// expands after the first has been tapped away.
TEST_F(HouseDressModuleTest, TheSecondGuideViewShowsOnExpandingUntilDismissed) {
    HouseDress* dress = loadOwned();
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"showGuideView"})");
    ASSERT_NE(dress->getChildByName(HouseDress::GUIDE_VIEW), nullptr);
    tap({540, 960});
    frames(1);
    EXPECT_EQ(dress->getChildByName(HouseDress::GUIDE_VIEW), nullptr);
    dress->expandSelectionView();
    ASSERT_NE(dress->getChildByName(HouseDress::GUIDE_VIEW), nullptr);
    tap({540, 960});
    frames(1);
    // The exact comparison covers both taps: dismissing the first step sends nothing, and only the
    // second one informs the host.
    EXPECT_EQ(dressSent(), std::vector<std::string>{R"({"OPERATION":"dismissGuideView"})"});
    EXPECT_FALSE(dress->isGuideOn());
    // Expanding needs a shrunk panel first. This time no guide may appear, since dismissing the
    // second step turned the guide off.
    dress->shrinkSelectionView();
    dress->expandSelectionView();
    EXPECT_EQ(dress->getChildByName(HouseDress::GUIDE_VIEW), nullptr);
}

} // namespace
