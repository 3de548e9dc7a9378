// The house recycle layer opened by "houseDress": what may be chosen beside the placed pieces, counts shared
// by every list of an item, 64-bit totals, the request sent once per item, and the layer's end.
#include "HouseDressTestScene.h"

#include "common/MUI.h"
#include "house/HouseDressMap.h"
#include "house/dress/HouseDress.h"
#include "house/dress/HouseRecycle.h"
#include "shops/RecycleLayer.h"
#include "shops/ShopWidgets.h"

#include <algorithm>

namespace {

using housedresstest::HouseDressTestScene;
using tivoro::MUI;

class HouseRecycleTest : public HouseDressTestScene {
protected:
    // Uses the operation that follows a save, which opens the layer directly instead of going
    // through the recycle button and its check for edits. Gives null when the layer did not open.
    HouseRecycle* open(HouseDress* dress) {
        request(HouseDress::MODULE_NAME, R"({"OPERATION":"showAfterSaveView","VIEW":"recycle"})");
        frames(1);
        return dynamic_cast<HouseRecycle*>(dress->getChildByName(HouseDress::RECYCLE_LAYER));
    }
};

TEST_F(HouseRecycleTest, PlacedPiecesAreNeverChosenAndCountsAreSharedByEveryList) {
    // Three beds, one on the layout; a sold-out chair; a roof swing.
    setLayout(false, {placed("house_carpet", "Tessaroc", "carpet", 0, 0), placed("b", "Birch", "bed", 2, 2)});
    // Of the three beds one is placed, so 3 - 1 = 2 can be chosen. The chair is owned zero times
    // and must stay at 0.
    HouseDress* dress =
        loadDress({owned("Birch", "bed", "3"), owned("Birch", "chair", "0", "20250101000000000"),
                   owned("Maple", "swing", "1")});
    HouseRecycle* layer = open(dress);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getCurrentTableName(), "house_functional_1");
    layer->selectFigureItem("bed", 0);
    // The second bed is chosen through another list. Both lists must then report 2, which fails if
    // each keeps its own count.
    layer->selectFigureItem("house_functional_1", 0);
    EXPECT_EQ(layer->getSelectedCount("bed", 0), 2);
    EXPECT_EQ(layer->getSelectedCount("house_functional_1", 0), 2);
    // A third choice would sell the placed bed, so it is refused with a message and the count
    // stays at 2.
    layer->selectFigureItem("bed", 0);
    EXPECT_EQ(layer->getSelectedCount("bed", 0), 2);
    EXPECT_NE(layer->getChildByName(ShopWidgets::MESSAGE_BOX_NODE_NAME), nullptr);
    layer->selectFigureItem("chair", 0);
    EXPECT_EQ(layer->getSelectedCount("chair", 0), 0);
    // Roof lists are not the house scene's.
    layer->selectFigureItem("swing", 0);
    EXPECT_EQ(layer->getSelectedCount("swing", 0), 0);
    // Only the two beds count; the refused chair and swing add nothing to the total.
    EXPECT_EQ(layer->getCandyTotal(), 2 * RecycleLayer::unitPayout(100, 0.5f));
    // Taking one back through the functional list lowers the count in "bed" as well, from 2 to 1.
    layer->unSelectFigureItem("house_functional_1", 0);
    EXPECT_EQ(layer->getSelectedCount("bed", 0), 1);
    EXPECT_EQ(layer->getCandyTotal(), RecycleLayer::unitPayout(100, 0.5f));

    clearSent();
    // The remaining bed is listed twice on the screen but must be sent once, with NUMBER 1, or the
    // host would remove two.
    layer->popupLayCallback(nullptr);
    EXPECT_EQ(dressSent(),
              std::vector<std::string>{
                  R"({"ITEMS":[{"TYPE":"bed","ID":"Birch","NUMBER":"1"}],"OPERATION":"recycleItems"})"});
    request(HouseDress::MODULE_NAME, R"({"OPERATION":"recycleItemsResult","IS_SUCC":"true"})");
    EXPECT_EQ(dress->getChildByName(HouseDress::RECYCLE_LAYER), nullptr);
}

TEST_F(HouseRecycleTest, PicturesShowAtTheirSizeOnTheLongerSideOnceLoaded) {
    HouseRecycle* layer = open(loadDress({owned("Birch", "bed", "1")}));
    ASSERT_NE(layer, nullptr);
    // Pictures arrive after the layer opens, so they get a few frames before being measured.
    frames(2);
    engine::Node* picture = HouseDressTestScene::findNamed(
        layer->getChildByName(layer->getCurrentTableName()), std::string(HouseRecycle::IMAGE_VIEW) + "0");
    ASSERT_NE(picture, nullptr);
    const engine::Size size = picture->getContentSize();
    ASSERT_GT(size.width, 0);
    // The longer side decides the scale: with a target of 150, a 200 by 100 picture would need
    // 0.75 and end up 150 by 75.
    EXPECT_FLOAT_EQ(std::max(size.width, size.height) * picture->getScale(), HouseRecycle::PICTURE_SIZE);
}

TEST_F(HouseRecycleTest, TotalsNearThePriceLimitDoNotWrap) {
    HouseDress* dress =
        loadDress({owned("Cedar", "plant", "999", "20260101000000000", "2147483647", "diamond")});
    HouseRecycle* layer = open(dress);
    ASSERT_NE(layer, nullptr);
    // Half of 2147483647 is about 1.07 billion, so two pieces only just reach the 32-bit limit.
    // The third takes the total to about 3.2 billion, where a 32-bit sum would wrap to a negative
    // number.
    for (int i = 0; i < 3; ++i) {
        layer->selectFigureItem("plant", 0);
    }
    EXPECT_EQ(layer->getDiamondTotal(), 3 * RecycleLayer::unitPayout(2147483647, 0.5f));
    EXPECT_GT(layer->getDiamondTotal(), int64_t{2147483647});
    EXPECT_EQ(layer->getCandyTotal(), 0);
}

TEST_F(HouseRecycleTest, AnUneditedLayoutOpensTheLayerAtOnce) {
    struct Case {
        const char* id;
        std::vector<std::string> saved;
    };
    // The default layout, and a saved one without the carpet and wallpaper that the map adds.
    const Case cases[] = {
        {"noDecorations", {placed("b", "Birch", "bed", 2, 2), placed("c", "Birch", "chair", 8, 8)}},
        {"defaultLayout", {}},
    };
    // Every pass sets the layout and then loads the module again, so neither case sees the other's
    // pieces.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        setLayout(false, c.saved);
        HouseDress* dress = loadDress({owned("Birch", "bed", "1")});
        dress->recycleButtonTapped();
        // Pieces the map adds by itself are not the user's edits, so no save prompt may appear.
        EXPECT_EQ(dialogs(), 0);
        EXPECT_NE(dress->getChildByName(HouseDress::RECYCLE_LAYER), nullptr);
    }
}

TEST_F(HouseRecycleTest, EditedLayoutsAreSavedOrReloadedBeforeSelling) {
    HouseDress* dress = loadDress({owned("Cedar", "plant", "2")});
    // Placing a plant makes the layout differ from the saved one, so the recycle button must ask
    // first and open the layer only after the answer.
    dress->cellTapped("plant", 0);
    ASSERT_EQ(dress->getLists().at("plant").front().usedNum, 1);
    dress->recycleButtonTapped();
    EXPECT_EQ(dress->getChildByName(HouseDress::RECYCLE_LAYER), nullptr);
    ASSERT_EQ(dialogs(), 1);
    ASSERT_TRUE(pressBoxButton(MUI::getString_MUI(MUI::HOUSEDRESS_NOT_SAVE)));
    // Not saving puts the saved layout back, so no placed piece is offered.
    EXPECT_EQ(dress->getLists().at("plant").front().usedNum, 0);
    EXPECT_NE(dress->getChildByName(HouseDress::RECYCLE_LAYER), nullptr);
}

} // namespace
