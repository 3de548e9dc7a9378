// The three wardrobes through "loadModule" and their host texts: the owned lists, try-on, save, the
// mall badge, the back chain and what the recycle layer is offered.
#include "ShopTestScene.h"

#include "actors/Cat.h"
#include "shops/CloakRoom.h"
#include "shops/Estate.h"
#include "shops/EstatePicture.h"
#include "shops/PetCloakRoom.h"
#include "shops/PetRules.h"
#include "shops/RecycleLayer.h"
#include "ui/AsyncPageView.h"

#include <engine/Node.h>
#include <engine/ui/Text.h>

namespace {

using shopstest::ShopTestScene;

// Cell centres on the screen: the pages stand at y 158 above a 14 point scroll bar.
const engine::Vec2 LARGE_CELL_0{180, 158 + 14 + 292};
// Small cells stand in two rows where a large cell takes the full height: with the large centre at
// 292 of 584, the upper row's centre is at 438. Screen y is 158 + 14 + 438 = 610.
const engine::Vec2 SMALL_CELL_0{180, 158 + 14 + 438};
const engine::Vec2 SMALL_CELL_1{540, 158 + 14 + 438};

// Always a boy's piece, matching the login of the scene. With price 30 and rate 0.3 one unit pays
// 9 candies, which the recycle total further down relies on.
std::string clothes(const std::string& type, const std::string& id, const std::string& date,
                    const std::string& saleState = "normal", const std::string& source = "mine") {
    return ShopTestScene::element({{"SEX", "boy"},
                                   {"TYPE", type},
                                   {"NAME", id},
                                   {"SOURCE", source},
                                   {"DATE", date},
                                   {"NUMBER", "2"},
                                   {"RECYCLE_RATE", "0.3"},
                                   {"PRICE", "30"},
                                   {"PRICE_TYPE", "candy"},
                                   {"SALE_STATE", saleState}});
}

// The name and description are derived from the id, so "7101" is named "N7101". The species is
// free, to make items that belong to another pet.
std::string pet(const std::string& species, const std::string& type, const std::string& id,
                const std::string& date) {
    return ShopTestScene::element({{"SPECIES", species},
                                   {"TYPE", type},
                                   {"ID", id},
                                   {"DATE", date},
                                   {"NAME", "N" + id},
                                   {"DESCRIPTION", "About " + id},
                                   {"NUMBER", "1"},
                                   {"RECYCLE_RATE", "0.5"},
                                   {"PRICE", "10"},
                                   {"PRICE_TYPE", "candy"},
                                   {"SALE_STATE", "normal"}});
}

std::string estate(const std::string& type, const std::string& id, const std::string& date) {
    return ShopTestScene::element({{"TYPE", type},
                                   {"ID", id},
                                   {"DATE", date},
                                   {"NUMBER", "1"},
                                   {"RECYCLE_RATE", "0.5"},
                                   {"PRICE", "100"},
                                   {"PRICE_TYPE", "diamond"},
                                   {"SALE_STATE", "normal"}});
}

// Elements are joined as raw JSON, so one string may itself hold many elements separated by
// commas, as the test with ten thousand items does.
std::string list(const std::string& operation, const std::string& member,
                 const std::vector<std::string>& elements) {
    std::string text = R"({"OPERATION":")" + operation + R"(",")" + member + R"(":[)";
    for (size_t i = 0; i < elements.size(); ++i) {
        text += (i > 0 ? "," : "") + elements[i];
    }
    return text + "]}";
}

// The INIT_DATA array of one such list.
std::string initData(const std::string& operation, const std::string& member,
                     const std::vector<std::string>& elements) {
    std::string text = "[";
    text += list(operation, member, elements);
    text += "]";
    return text;
}

class WardrobeTest : public ShopTestScene {
protected:
    CloakRoom* loadCloakRoom(const std::vector<std::string>& figures) {
        // EXPECT, not ASSERT, because ASSERT can't be used in a function that returns a value.
        // Callers check the pointer where it matters; it is null when no room of that type was
        // loaded.
        EXPECT_EQ(load("cloakRoom", initData("setMyOwnedFigure", "FIGURES", figures)),
                  "handlePlatformMessage success");
        return module<CloakRoom>("cloakRoom");
    }
    void setPetLevel(int level) {
        // The level belongs to the "pet" module, not to the pet's cloak room, so the tests set it
        // before they load the room.
        request("pet", R"({"OPERATION":"setLevel","LEVEL":")" + std::to_string(level) + R"("})");
    }
};

TEST_F(WardrobeTest, TheOwnedClothesAreListedNewestFirstInPagedCategories) {
    std::vector<std::string> figures;
    for (int i = 1; i <= 7; ++i) {
        // The host's order is oldest first, ids 2201 to 2207, so finding 2207 at the front shows
        // that the room sorted the list.
        figures.push_back(
            clothes("shirt", "220" + std::to_string(i), "2015010" + std::to_string(i) + "000000000"));
    }
    for (const char* id : {"1001", "1002", "1003", "1004"}) {
        figures.push_back(clothes("suit", id, std::string("2016") + id + "0000000"));
    }
    // This and the next two elements must leave no trace: a type that none of the room's
    // categories takes, an id "..", and a name that is a number. The counts below stay at 7 shirts
    // and no hair.
    figures.push_back(clothes("wings", "9", "20170101000000000"));
    figures.push_back(clothes("shirt", "..", "20170101000000000"));
    figures.push_back(R"({"SEX":"boy","TYPE":"hair","NAME":7})");
    CloakRoom* room = loadCloakRoom(figures);
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->getItems(CloakRoom::SHIRT).size(), 7U);
    EXPECT_EQ(room->getItems(CloakRoom::SHIRT).front().key.getId(), "2207");
    EXPECT_EQ(room->getItems(CloakRoom::SUIT).size(), 4U);
    EXPECT_EQ(room->getItems(CloakRoom::HAIR).size(), 0U);
    // Six small cells fit on a page, so 7 shirts need two pages; the 4 suits need two because
    // their cells are larger.
    EXPECT_EQ(room->getGrid().getPageView(CloakRoom::SHIRT)->getPages().size(), 2U);
    EXPECT_EQ(room->getGrid().getPageView(CloakRoom::SUIT)->getPages().size(), 2U);
    EXPECT_FALSE(room->isOwned(FigureKey("boy", "wings", "9")));
    EXPECT_EQ(room->getFrameRate(), SceneModule::FrameRate::LOW);
    // A new list replaces the old one.
    request("cloakRoom", list("setMyOwnedFigure", "FIGURES", {clothes("hair", "2001", "1")}));
    EXPECT_TRUE(room->getItems(CloakRoom::SHIRT).empty());
    EXPECT_EQ(room->getItems(CloakRoom::HAIR).size(), 1U);
}

TEST_F(WardrobeTest, TappingAWornPieceTakesItOffAndTappingAgainPutsItBack) {
    // The dates "2" and "1" put 2201 in the first cell and 2202 in the second.
    CloakRoom* room = loadCloakRoom({clothes("shirt", "2201", "2"), clothes("shirt", "2202", "1")});
    room->getGrid().chooseCategory(CloakRoom::SHIRT);
    // A frame runs between the change of category and the tap, so the touch meets the shirt page.
    frames(1);
    tap(SMALL_CELL_0);
    EXPECT_EQ(room->getCalculator().getFigureKeyByType("shirt"), FigureKey("boy", "shirt", "2201"));
    EXPECT_TRUE(room->isFigureKeySelected(FigureKey("boy", "shirt", "2201")));
    tap(SMALL_CELL_1);
    EXPECT_FALSE(room->isFigureKeySelected(FigureKey("boy", "shirt", "2201")));
    EXPECT_TRUE(room->isFigureKeySelected(FigureKey("boy", "shirt", "2202")));
    tap(SMALL_CELL_1);
    EXPECT_FALSE(room->isFigureKeySelected(FigureKey("boy", "shirt", "2202")));
    // Tapping the worn shirt takes it off without going back to 2201. The type still has a key,
    // whose id is TRANSPARENT_ID, so readers of the calculator find an entry for it.
    EXPECT_EQ(room->getCalculator().getFigureKeyByType("shirt").getId(), FigureKey::TRANSPARENT_ID);
}

TEST_F(WardrobeTest, ReplacingOnePieceOfAWornSuitKeepsItsOtherPiecesAndSavingSendsThePieces) {
    CloakRoom* room = loadCloakRoom(
        {clothes("suit", "1001", "3"), clothes("shirt", "2201", "2"), clothes("trouser", "1001", "1")});
    // No category is chosen first: the room opens on the suits, which use large cells.
    tap(LARGE_CELL_0);
    ASSERT_TRUE(room->isFigureKeySelected(FigureKey("boy", "suit", "1001")));
    // The suit's owned trouser is worn as part of it, but only the suit is marked.
    room->itemClicked(CloakRoom::SHIRT, 0);
    EXPECT_FALSE(room->isFigureKeySelected(FigureKey("boy", "suit", "1001")));
    EXPECT_TRUE(room->isFigureKeySelected(FigureKey("boy", "shirt", "2201")));
    // With the suit broken up, its remaining trouser counts as a single piece and is marked,
    // because it is also in the owned list.
    EXPECT_TRUE(room->isFigureKeySelected(FigureKey("boy", "trouser", "1001")));
    const FigureCalculator& worn = room->getCalculator();
    EXPECT_EQ(worn.getFigureKeyByType("trouser"), FigureKey("boy", "trouser", "1001"));
    // The shoes are not in the owned list; they are still worn because they came with the suit.
    EXPECT_EQ(worn.getFigureKeyByType("shoes"), FigureKey("boy", "shoes", "1001"));
    // A suit worn again replaces the single pieces it covers.
    room->itemClicked(CloakRoom::SUIT, 0);
    EXPECT_FALSE(room->isFigureKeySelected(FigureKey("boy", "shirt", "2201")));
    EXPECT_FALSE(room->isFigureKeySelected(FigureKey("boy", "trouser", "1001")));
    clearSent();
    // The middle button at the bottom saves.
    tap({540, 82});
    ASSERT_EQ(sent().size(), 1U);
    const std::string save = sent()[0];
    EXPECT_EQ(save.find("cloakRoom {\"FIGURES\":["), 0U) << save;
    // A suit is sent as its pieces, here the shirt with the suit's id 1001, and never as an
    // element of type "suit".
    EXPECT_NE(save.find(R"({"SEX":"boy","TYPE":"shirt","NAME":"1001"})"), std::string::npos) << save;
    EXPECT_EQ(save.find(R"("TYPE":"suit")"), std::string::npos) << save;
    EXPECT_NE(save.find(R"("OPERATION":"saveMyFigure"})"), std::string::npos) << save;
}

TEST_F(WardrobeTest, AnOwnedListWithoutATriedPiecePutsTheRealPieceBack) {
    CloakRoom* room = loadCloakRoom({clothes("shirt", "2201", "2")});
    // Noted before anything is tried on, because itemClicked changes what the calculator returns.
    const FigureKey real = room->getCalculator().getFigureKeyByType("shirt");
    room->itemClicked(CloakRoom::SHIRT, 0);
    ASSERT_EQ(room->getCalculator().getFigureKeyByType("shirt").getId(), "2201");
    request("cloakRoom", list("setMyOwnedFigure", "FIGURES", {clothes("hair", "2001", "1")}));
    // Shirt 2201 is gone from the new list, so the preview must not keep showing it. It falls back
    // to the piece worn before the try-on, not to the transparent one.
    EXPECT_EQ(room->getCalculator().getFigureKeyByType("shirt"), real);
}

TEST_F(WardrobeTest, TheMallBadgeIsOneAndNumZeroRemovesIt) {
    CloakRoom* room = loadCloakRoom({});
    for (const char* num : {"3", "3"}) {
        request("cloakRoom", std::string(R"({"OPERATION":"setMallNewMessageNum","NUM":")") + num + "\"}");
    }
    int badges = 0;
    // Counts the children instead of looking one up by name, since a lookup returns a single node
    // and would hide a second badge left by the repeated request.
    for (engine::Node* child : room->getChildren()) {
        badges += child->getName() == Wardrobe::MALL_NEW_MESSAGE_NODE_NAME ? 1 : 0;
    }
    EXPECT_EQ(badges, 1);
    // A number that isn't text and a missing NUM read as zero, and the request still succeeds. The
    // first round removes the badge; the other two show that none is added again.
    for (const char* content :
         {R"({"OPERATION":"setMallNewMessageNum","NUM":"0"})",
          R"({"OPERATION":"setMallNewMessageNum","NUM":3})", R"({"OPERATION":"setMallNewMessageNum"})"}) {
        SCOPED_TRACE(content);
        EXPECT_EQ(request("cloakRoom", content), "handlePlatformMessage success");
        EXPECT_EQ(room->getChildByName(Wardrobe::MALL_NEW_MESSAGE_NODE_NAME), nullptr);
    }
}

TEST_F(WardrobeTest, TheBackChainClosesTheRecycleLayerFirstAndTheButtonsAskTheHost) {
    CloakRoom* room = loadCloakRoom({clothes("shirt", "2201", "2")});
    // The button at the bottom left opens the recycle layer. The wait after it lets the layer
    // finish sliding in before the back press.
    tap({110, 82});
    ASSERT_NE(room->getRecycleLayer(), nullptr);
    seconds(0.3);
    clearSent();
    EXPECT_EQ(request("cloakRoom", R"({"OPERATION":"androidBackPressed"})"), "handlePlatformMessage success");
    // The layer uses up the first back press, so the host hears nothing.
    EXPECT_TRUE(sent().empty());
    // A back press while it slides out leaves the module.
    request("cloakRoom", R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(sent(), std::vector<std::string>{R"(cloakRoom {"OPERATION":"transitionBack"})"});
    seconds(0.3);
    EXPECT_EQ(room->getRecycleLayer(), nullptr);
    clearSent();
    // The button at the top left asks to go back and the one at the top right asks for the mall.
    // The room only sends the wish; changing the view is up to the host.
    tap({95, 1815});
    tap({930, 1815});
    EXPECT_EQ(sent(), (std::vector<std::string>{
                          R"(cloakRoom {"OPERATION":"transitionBack"})",
                          R"(cloakRoom {"OPERATION":"transition","TO_VIEW":"cloakRoomMall"})"}));
}

TEST_F(WardrobeTest, ARecycleResultClosesTheLayerOnlyOnSuccess) {
    CloakRoom* room = loadCloakRoom({clothes("shirt", "2201", "2")});
    room->openRecycleLayer();
    seconds(0.3);
    // Only the exact text "true" counts as success. The wait in each round matters: a layer that
    // had begun to close would still exist right after the request, and the check would pass too
    // early.
    for (const char* isSucc : {"false", "TRUE", ""}) {
        request("cloakRoom",
                std::string(R"({"OPERATION":"recycleItemsResult","IS_SUCC":")") + isSucc + "\"}");
        seconds(0.3);
        EXPECT_NE(room->getRecycleLayer(), nullptr) << isSucc;
    }
    request("cloakRoom", R"({"OPERATION":"recycleItemsResult","IS_SUCC":"true"})");
    seconds(0.3);
    EXPECT_EQ(room->getRecycleLayer(), nullptr);
}

TEST_F(WardrobeTest, TheRecycleLayerIsNeverOfferedSuitsOrSystemItems) {
    CloakRoom* room = loadCloakRoom({clothes("suit", "1001", "4"), clothes("shirt", "2201", "3", "sys"),
                                     clothes("shirt", "2202", "2"), clothes("glasses", "2501", "1")});
    room->openRecycleLayer();
    RecycleLayer* layer = room->getRecycleLayer();
    ASSERT_NE(layer, nullptr);
    // Hair, eyes, shirt, trouser, shoes, ornaments.
    EXPECT_EQ(layer->getModuleName(), "cloakRoom");
    // Tries the first item of each of the six categories. Only shirt and ornaments have one, and
    // selecting in an empty category must do nothing.
    for (int c = 0; c < 6; ++c) {
        layer->selectFigureItem(c, 0);
    }
    EXPECT_EQ(layer->getSelectedCount(2, 0), 1);
    EXPECT_EQ(layer->getSelectedCount(5, 0), 1);
    // The "sys" shirt is newer and would come first if it were offered. There is no second shirt,
    // so 2202 is the only one in the list.
    EXPECT_EQ(layer->getSelectedCount(2, 1), 0);
    // Two units are selected, one shirt and one pair of glasses, at 9 candies each. NUMBER is 2
    // for both, but a click selects a single unit.
    EXPECT_EQ(layer->getCandyTotal(), 18);
}

TEST_F(WardrobeTest, APetBelowLevelFiveOnlyExplainsAndLocksShowTheLevelNeeded) {
    setPetLevel(4);
    ASSERT_EQ(
        load("petCloakRoom", initData("setOwnedItems", "ITEMS",
                                      {pet("cat", "dress", "7101", "2"), pet("dog", "dress", "7601", "3"),
                                       pet("pet", "top_decorate", "7701", "1")})),
        "handlePlatformMessage success");
    PetCloakRoom* room = module<PetCloakRoom>("petCloakRoom");
    ASSERT_NE(room, nullptr);
    // The pet here is a cat, so the dog's dress is left out, while the item with species "pet" is
    // listed.
    EXPECT_EQ(room->getItems(PetCloakRoom::DRESS).size(), 1U);
    EXPECT_EQ(room->getItems(PetCloakRoom::TOP_DECORATE).size(), 1U);
    const FigureKey before = room->getCalculator().getFigureKeyByType("dress");
    room->itemClicked(PetCloakRoom::DRESS, 0);
    // The click leaves the preview as it was and puts up the explaining bubble instead.
    EXPECT_EQ(room->getCalculator().getFigureKeyByType("dress"), before);
    EXPECT_FALSE(room->isFigureKeySelected(FigureKey("cat", "dress", "7101")));
    EXPECT_NE(room->getChildByName(PetRules::BUBBLE_DESCRIPTION), nullptr);
}

TEST_F(WardrobeTest, APetSkinWaitsForLevelSixToBeSaved) {
    for (int level : {5, 6}) {
        SCOPED_TRACE(level);
        setPetLevel(level);
        load("petCloakRoom", initData("setOwnedItems", "ITEMS", {pet("cat", "skin", "7301", "2")}));
        // Fetched again in each round, because the room is loaded anew and a pointer from the
        // round before may no longer be valid.
        PetCloakRoom* room = module<PetCloakRoom>("petCloakRoom");
        ASSERT_NE(room, nullptr);
        room->itemClicked(PetCloakRoom::SKIN, 0);
        // Trying the skin on works at both levels; only saving depends on the level.
        EXPECT_TRUE(room->isFigureKeySelected(FigureKey("cat", "skin", "7301")));
        clearSent();
        room->save();
        if (level == 5) {
            // At level 5 the save stops at a message box and nothing reaches the host.
            EXPECT_TRUE(sent().empty());
            EXPECT_NE(room->getChildByName(ShopWidgets::MESSAGE_BOX_NODE_NAME), nullptr);
        } else {
            ASSERT_EQ(sent().size(), 1U);
            EXPECT_NE(sent()[0].find(R"({"SPECIES":"cat","TYPE":"skin","ID":"7301"})"), std::string::npos)
                << sent()[0];
            // No house was in the owned list, yet the save includes one: it sends the other types
            // worn too, not just the changed skin.
            EXPECT_NE(sent()[0].find(R"("TYPE":"house")"), std::string::npos) << sent()[0];
            EXPECT_NE(sent()[0].find(R"("OPERATION":"saveItems")"), std::string::npos);
        }
    }
}

TEST_F(WardrobeTest, EstateItemsShowAsPicturesOrAnimationsAndSavingSendsBothTypes) {
    // The fence has the newest date but fits neither category, so it must not turn up in front of
    // the houses.
    ASSERT_EQ(load("estate", initData("setOwnedItems", "ITEMS",
                                      {estate("house", "8001", "3"), estate("house", "8004", "2"),
                                       estate("garden", "8101", "1"), estate("fence", "1", "4")})),
              "handlePlatformMessage success");
    Estate* room = module<Estate>("estate");
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getItems(Estate::HOUSE).size(), 2U);
    EXPECT_EQ(room->getItems(Estate::GARDEN).size(), 1U);
    // Newest first, index 0 is house 8001, shown as a still image, and index 1 is 8004, shown as
    // an animation. Each kind has its own child name in the slot.
    room->itemClicked(Estate::HOUSE, 0);
    EXPECT_NE(room->getHouseSlot()->getChildByName(EstatePicture::IMAGE_NAME), nullptr);
    room->itemClicked(Estate::HOUSE, 1);
    EXPECT_NE(room->getHouseSlot()->getChildByName(EstatePicture::ANIMATION_NAME), nullptr);
    EXPECT_FALSE(room->isFigureKeySelected(FigureKey("estate", "house", "8001")));
    // Without a configuration for id "0" the slot keeps what it shows.
    room->itemClicked(Estate::HOUSE, 1);
    EXPECT_NE(room->getHouseSlot()->getChildByName(EstatePicture::ANIMATION_NAME), nullptr);
    clearSent();
    room->itemClicked(Estate::GARDEN, 0);
    room->save();
    // The second click on house 8004 took it off, so the house goes out with id "0" although the
    // slot still shows the animation. The whole text is compared, so the order matters too: garden
    // before house, items before operation.
    EXPECT_EQ(
        sent(),
        std::vector<std::string>{
            R"(estate {"ITEMS":[{"TYPE":"garden","ID":"8101"},{"TYPE":"house","ID":"0"}],"OPERATION":"saveItems"})"});
}

} // namespace

namespace {

TEST_F(WardrobeTest, TenThousandOwnedItemsAreListedInLazyPages) {
    std::string figures;
    for (int i = 0; i < 10000; ++i) {
        if (i > 0) {
            figures += ",";
        }
        // Ids and dates rise together, so the last element, 109999, is the newest and must come
        // first. The date needs a 64-bit literal.
        figures += clothes("shirt", std::to_string(100000 + i), std::to_string(20150101000000000LL + i));
    }
    // All the elements travel as one string already joined by commas. A cap below 10000 on the
    // owned list would fail the count that follows.
    CloakRoom* room = loadCloakRoom({figures});
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getItems(CloakRoom::SHIRT).size(), 10000U);
    EXPECT_EQ(room->getItems(CloakRoom::SHIRT).front().key.getId(), "109999");
    room->getGrid().chooseCategory(CloakRoom::SHIRT);
    AsyncPageView* view = room->getGrid().getPageView(CloakRoom::SHIRT);
    // Six cells per page: 10000 / 6 is 1666.67, so 1667 pages.
    ASSERT_EQ(view->getPages().size(), 1667U);
    EXPECT_NE(view->getCreatedPage(0), nullptr);
    EXPECT_NE(view->getCreatedPage(1), nullptr);
    // Only pages near the visible one are built. The first and its neighbour exist, while the
    // last, index 1666, stays null; code that walks the pages has to expect that.
    EXPECT_EQ(view->getCreatedPage(1666), nullptr);
    tap({540, 158 + 14 + 438});
    // The tap hits the second small cell of the first page, which holds the second newest item,
    // 109998.
    EXPECT_TRUE(room->isFigureKeySelected(FigureKey("boy", "shirt", "109998")));
}

} // namespace
