// The furniture recycle layer opened by the furniture room: records sorted by room and category, the
// room picker, what may be sold of furniture in use, the one request for all rooms and the back chain.
#include "FurnitureTestSupport.h"

#include "shops/FurnitureDropDownList.h"
#include "shops/FurnitureRecycle.h"
#include "shops/FurnitureRoom.h"

#include <engine/ui/Button.h>

namespace {

using furnituretest::owned;
using furnituretest::Points;

// Each test gives openRecycle a list of owned records and works on the layer it returns. Rooms are
// numbered 0 for keting, 1 for woshi and 2 for balcony.
class FurnitureRecycleTest : public shopstest::ShopTestScene {
protected:
    // Opens the layer by a tap, as a player would, and lets 0.3 s pass before reading it from the
    // room. The result is null if no layer opened.
    FurnitureRecycle* openRecycle(const std::vector<std::string>& items) {
        load("furniture", furnituretest::initData("setOwnedItems", items));
        mRoom = module<FurnitureRoom>("furniture");
        tap(Points::recycleButton());
        seconds(0.3);
        return mRoom->getRecycleLayer();
    }
    // The layer's category number of a room's category.
    static int category(int room, int inRoom) { return FurnitureRecycle::firstCategory(room) + inRoom; }
    FurnitureRoom* mRoom = nullptr;
};

// Three of the seven records get a cell. The suit, the balcony chair and the attic desk fit no
// room category, and the sys desk may not be sold.
TEST_F(FurnitureRecycleTest, RecordsGoToTheirRoomsCategoryAndSuitsOrOtherTypesNever) {
    FurnitureRecycle* layer =
        openRecycle({owned("woshi", "wallpaper", "201", "6"), owned("keting", "wallpaper", "101", "5"),
                     owned("keting", "suit", "901", "4"), owned("balcony", "chair", "131", "3"),
                     owned("balcony", "handrail", "331", "2"),
                     owned("keting", "desk", "121", "1", "1", "sys"), owned("attic", "desk", "121", "1")});
    ASSERT_NE(layer, nullptr);
    struct Case {
        const char* id;
        int room;
        int category;
        size_t count;
    };
    // livingDeskSys expects 0 although two desk records are given: one has the sale state sys, the
    // other names a room that is none of the three.
    const Case cases[] = {
        {"livingWallpaper", 0, 0, 1}, {"livingDeskSys", 0, 2, 0},   {"bedroomWallpaper", 1, 0, 1},
        {"balconyCarpet", 2, 0, 0},   {"balconyHandrail", 2, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        layer->switchToRoom(c.room);
        layer->chooseRoomCategory(c.category);
        EXPECT_EQ(layer->getCurrentCategory(), category(c.room, c.category));
        EXPECT_EQ(layer->numberOfCellsInTableView(nullptr), static_cast<ssize_t>(c.count));
    }
    // -1 means that the room has no tab for the type. Room 3 gives it for a desk too, since the
    // rooms end at 2.
    EXPECT_EQ(FurnitureRecycle::itemToCategoryIndex(2, "chair"), -1);
    EXPECT_EQ(FurnitureRecycle::itemToCategoryIndex(0, "suit"), -1);
    EXPECT_EQ(FurnitureRecycle::itemToCategoryIndex(3, "desk"), -1);
    // The balcony has three tabs: a fourth category is ignored.
    layer->chooseRoomCategory(3);
    // The last case left the balcony on its third tab, index 2, and the refused index must not
    // move it.
    EXPECT_EQ(layer->getCurrentCategory(), category(2, 2));
    EXPECT_TRUE(layer->getCategoryButton(category(2, 2))->isVisible());
    EXPECT_FALSE(layer->getCategoryButton(category(0, 0))->isVisible());
}

// A unit in use is held back from the owned number: the chair has 1 - 1 = 0 to sell, the bed 2 - 1
// = 1, and the swing, which is not in use, its 1.
TEST_F(FurnitureRecycleTest, CountsOfAllRoomsAreSentTogetherAndTheLastUnitInUseStays) {
    // The furniture in use is held by the person module and is set before the layer is opened.
    request("person",
            R"({"OPERATION":"setFurniture","ITEMS":[{"LOCATION":"keting","TYPE":"chair","ID":"131"},)"
            R"({"LOCATION":"woshi","TYPE":"bed","ID":"221"}]})");
    FurnitureRecycle* layer =
        openRecycle({owned("keting", "chair", "131", "3", "1"), owned("woshi", "bed", "221", "2", "2"),
                     owned("balcony", "swing", "321", "1", "1")});
    ASSERT_NE(layer, nullptr);
    layer->selectFigureItem(category(0, 3), 0);
    EXPECT_EQ(layer->getSelectedCount(category(0, 3), 0), 0);
    layer->switchToRoom(1);
    layer->selectFigureItem(category(1, 2), 0);
    // The second choice finds no unit left, so the count stays at 1.
    layer->selectFigureItem(category(1, 2), 0);
    EXPECT_EQ(layer->getSelectedCount(category(1, 2), 0), 1);
    layer->switchToRoom(2);
    // In this layer the swing is the balcony's second tab, before the handrail; the room's save
    // request lists them the other way round.
    layer->selectFigureItem(category(2, 1), 0);
    layer->switchToRoom(0);
    EXPECT_EQ(layer->getSelectedCount(category(1, 2), 0), 1);
    // A unit brings 40 * 0.5 = 20 candy, so the bed and the swing make 40 although neither of
    // their rooms is shown.
    EXPECT_EQ(layer->getCandyTotal(), 40);
    clearSent();
    layer->popupLayCallback(nullptr);
    EXPECT_EQ(sent(), std::vector<std::string>{
                          R"(furniture {"ITEMS":[{"LOCATION":"woshi","TYPE":"bed","ID":"221","NUMBER":"1"},)"
                          R"({"LOCATION":"balcony","TYPE":"swing","ID":"321","NUMBER":"1"}],)"
                          R"("OPERATION":"recycleItems"})"});
}

TEST_F(FurnitureRecycleTest, TheBackKeyClosesTheLayerFirstAndOnlyASuccessfulSaleClosesIt) {
    FurnitureRecycle* layer = openRecycle({owned("keting", "desk", "121", "1")});
    ASSERT_NE(layer, nullptr);
    // The layer is already open, and a second tap on the same point must not add another. The
    // children are counted because a lookup by name would find just one.
    tap(Points::recycleButton());
    int layers = 0;
    for (engine::Node* child : mRoom->getChildren()) {
        layers += child->getName() == FurnitureRoom::RECYCLE_LAYER ? 1 : 0;
    }
    EXPECT_EQ(layers, 1);
    EXPECT_EQ(request("furniture", R"({"OPERATION":"recycleItemsResult","IS_SUCC":"false"})"),
              "handlePlatformMessage success");
    seconds(0.3);
    ASSERT_EQ(mRoom->getRecycleLayer(), layer);
    clearSent();
    // The layer uses up this back key, so the host hears nothing; the next one, with the layer
    // gone, asks the host to go back.
    request("furniture", R"({"OPERATION":"androidBackPressed"})");
    EXPECT_TRUE(sent().empty());
    seconds(0.3);
    EXPECT_EQ(mRoom->getRecycleLayer(), nullptr);
    request("furniture", R"({"OPERATION":"androidBackPressed"})");
    EXPECT_EQ(sent(), std::vector<std::string>{R"(furniture {"OPERATION":"transitionBack"})"});
    tap(Points::recycleButton());
    seconds(0.3);
    ASSERT_NE(mRoom->getRecycleLayer(), nullptr);
    request("furniture", R"({"OPERATION":"recycleItemsResult","IS_SUCC":"true"})");
    seconds(0.3);
    EXPECT_EQ(mRoom->getRecycleLayer(), nullptr);
    // The owned list changes only through the host.
    EXPECT_EQ(mRoom->getItems().size(), 1U);
}

TEST_F(FurnitureRecycleTest, ThePickerOpensDownwardsAndSwitchesTheLayersRoom) {
    FurnitureRecycle* layer = openRecycle({owned("woshi", "bed", "221", "1")});
    FurnitureDropDownList* picker = layer->getRoomPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(picker->isExpandUp());
    picker->expandList();
    seconds(0.5);
    // Option 2 lies one row of 80 below the main button, the mirror of its +80 in the room view's
    // upward list.
    EXPECT_FLOAT_EQ(picker->getOption(2)->getPositionY(), -80);
    picker->selectIndex(1);
    EXPECT_EQ(layer->getCurrentRoom(), 1);
    EXPECT_EQ(layer->getCurrentCategory(), category(1, 0));
    // Index 7 names no room and changes nothing.
    picker->selectIndex(7);
    EXPECT_EQ(layer->getCurrentRoom(), 1);
}

} // namespace
