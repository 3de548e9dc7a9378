// The furniture room through "loadModule" and its host texts: the owned list per room, try-on across
// room switches, suits, saving, the room picker, the selection bar, the mall badge and button, and the
// back chain with the recycle layer.
#include "FurnitureTestSupport.h"

#include "shops/FurnitureDropDownList.h"
#include "shops/FurnitureRoom.h"
#include "shops/FurnitureRoomView.h"
#include "ui/AsyncPageView.h"
#include "ui/ComponentButton.h"

#include <engine/ui/Button.h>

namespace {

using furnituretest::owned;
using furnituretest::Points;

// The suit's key keeps its own room, keting, even when the suit is chosen in another room, since
// suits are listed in all of them.
const Furniture::Key SUIT_ALL("keting", "suit", "901");

// The tests drive the room by host requests, by taps on screen points and by direct calls on the
// current view. A room switch builds a new view, so they ask getCurrentView again after it.
class FurnitureRoomTest : public shopstest::ShopTestScene {
protected:
    // Loads the room with the owned list and, if given, one more request that runs after it in the
    // same start data.
    FurnitureRoom* loadRoom(const std::vector<std::string>& items, const std::string& more = "") {
        std::string data = furnituretest::initData("setOwnedItems", items);
        if (!more.empty()) {
            // The data ends in the bracket that closes the array, so the text goes in just before
            // it: [A] becomes [A,more].
            data.insert(data.size() - 1, "," + more);
        }
        // This cannot be an ASSERT, because GoogleTest's fatal checks work only in functions that
        // return void.
        EXPECT_EQ(load("furniture", data), "handlePlatformMessage success");
        return module<FurnitureRoom>("furniture");
    }
    // Gives the category's items as room/id texts in the order of the view, so that one comparison
    // checks content and sorting. The type is left out, as the category fixes it.
    static std::vector<std::string> ids(const FurnitureRoomView& view, int category) {
        std::vector<std::string> out;
        for (const SaleItem& item : view.getItems(category)) {
            out.push_back(item.key.getOwner() + "/" + item.key.getId());
        }
        return out;
    }
    // Tells which picture a preview component shows, without the stage/ prefix:
    // stage/person/figure/keting/0/desk/desk.png gives person/figure/keting/0/desk/desk.png. A
    // picture without the prefix comes back whole.
    static std::string painted(FurnitureRoomView& view, const std::string& component) {
        auto* button =
            dynamic_cast<tivoro::ComponentButton*>(view.getPreviewLayer()->getChildByName(component));
        const std::string prefix = "stage/";
        const std::string picture = button != nullptr ? button->getCurBackgroundPicture() : "<none>";
        return picture.compare(0, prefix.size(), prefix) == 0 ? picture.substr(prefix.size()) : picture;
    }
};

// Besides good records the list holds some that must be dropped without failing the load: an
// unknown type, a chair for the balcony, an ID of dots, an ID that is a number and an element that
// is plain text.
TEST_F(FurnitureRoomTest, EachRoomListsItsOwnFurnitureAndEverySuitNewestFirst) {
    FurnitureRoom* room =
        loadRoom({owned("keting", "wallpaper", "101", "20150101000000000"),
                  owned("keting", "wallpaper", "102", "20160101000000000"),
                  owned("woshi", "wallpaper", "101", "20170101000000000"),
                  owned("woshi", "suit", "902", "20140101000000000"),
                  owned("keting", "desk", "121", "20130101000000000"),
                  owned("keting", "desk", "121", "20120101000000000"),
                  owned("keting", "kitchen", "1", "20180101000000000"),
                  owned("keting", "chair", "131", "11", "1", "sys"), owned("keting", "chair", "132", "12"),
                  owned("keting", "chair", "133", "13"), owned("keting", "chair", "134", "14"),
                  owned("balcony", "chair", "131", "20180101000000000"),
                  owned("keting", "desk", "..", "20180101000000000"),
                  R"({"LOCATION":"keting","TYPE":"desk","ID":7})", R"("text")"});
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->getFrameRate(), SceneModule::FrameRate::LOW);
    FurnitureRoomView* living = room->getCurrentView();
    ASSERT_NE(living, nullptr);
    // The bedroom's suit is listed in the living room, since category 0 holds the suits of all
    // rooms.
    EXPECT_EQ(ids(*living, 0), (std::vector<std::string>{"woshi/902"}));
    // 102 is dated 2016 and comes before 101 of 2015. The bedroom's own 101 is newer than both but
    // does not appear here.
    EXPECT_EQ(ids(*living, 1), (std::vector<std::string>{"keting/102", "keting/101"}));
    // A key listed twice has two cells; the first one follows the selection.
    EXPECT_EQ(ids(*living, 3), (std::vector<std::string>{"keting/121", "keting/121"}));
    // A page holds three cells, so the two desk cells fit on one.
    EXPECT_EQ(living->getGrid().getPageView(3)->getPages().size(), 1U);
    // Four chairs make two pages (a furniture record that is not recyclable is listed all the same).
    EXPECT_EQ(living->getGrid().getPageView(4)->getPages().size(), 2U);
    // Chair 131 has the lowest date, 11, and so comes last behind 14, 13 and 12.
    EXPECT_EQ(ids(*living, 4).back(), "keting/131");
    // A category without items has no page at all, not one empty page.
    EXPECT_EQ(living->getGrid().getPageView(2)->getPages().size(), 0U);
    room->switchToBedRoom();
    FurnitureRoomView* bedroom = room->getCurrentView();
    ASSERT_NE(bedroom, nullptr);
    EXPECT_EQ(ids(*bedroom, 0), (std::vector<std::string>{"woshi/902"}));
    EXPECT_EQ(ids(*bedroom, 1), (std::vector<std::string>{"woshi/101"}));
    room->switchToBalcony();
    // The loop starts at 1 because category 0 still holds the suit.
    for (int c = 1; c < room->getCurrentView()->getCategoryCount(); ++c) {
        EXPECT_TRUE(room->getCurrentView()->getItems(c).empty()) << c;
    }
    // An empty list empties every category.
    request("furniture", furnituretest::itemsRequest("setOwnedItems", {}));
    EXPECT_TRUE(room->getCurrentView()->getItems(0).empty());
    EXPECT_TRUE(room->getItems().empty());
    // ITEMS that is not an array is tolerated: the request is still answered with success.
    EXPECT_EQ(request("furniture", R"({"OPERATION":"setOwnedItems","ITEMS":"none"})"),
              "handlePlatformMessage success");
}

// The selection belongs to the room module and not to a view, so it outlives the views that room
// switches replace.
TEST_F(FurnitureRoomTest, TheSelectionSurvivesRoomSwitchesAndSavingSendsEverySlot) {
    FurnitureRoom* room =
        loadRoom({owned("woshi", "wallpaper", "201", "2"), owned("keting", "suit", "901", "1")});
    room->switchToBedRoom();
    // Cells are tapped by screen point, so the wallpaper tab must be in front first; a view opens
    // on category 0, the suits.
    room->getCurrentView()->chooseCategory(1);
    frames(1);
    tap(Points::cell(0));
    EXPECT_TRUE(room->getCurrentView()->isKeyMarkedSelected(Furniture::Key("woshi", "wallpaper", "201")));
    room->switchToBalcony();
    room->switchToBedRoom();
    EXPECT_TRUE(room->getCurrentView()->isKeyMarkedSelected(Furniture::Key("woshi", "wallpaper", "201")));
    // The new view starts on the suits again; the mark on the wallpaper comes back from the kept
    // selection, not from the old view.
    EXPECT_EQ(room->getCurrentView()->getCurCategory(), 0);
    clearSent();
    tap(Points::middleButton());
    ASSERT_EQ(sent().size(), 1U);
    std::string expected = R"(furniture {"ITEMS":[)";
    // Eleven slots are sent, four for each of the first two rooms and three for the balcony. An
    // empty slot goes out with the ID 0, and the order counts because the whole text is compared.
    for (const char* slot :
         {R"("keting","TYPE":"wallpaper","ID":"0")", R"("keting","TYPE":"carpet","ID":"0")",
          R"("keting","TYPE":"desk","ID":"0")", R"("keting","TYPE":"chair","ID":"0")",
          R"("woshi","TYPE":"wallpaper","ID":"201")", R"("woshi","TYPE":"carpet","ID":"0")",
          R"("woshi","TYPE":"bed","ID":"0")", R"("woshi","TYPE":"bedtable","ID":"0")",
          R"("balcony","TYPE":"carpet","ID":"0")", R"("balcony","TYPE":"handrail","ID":"0")",
          R"("balcony","TYPE":"swing","ID":"0")"}) {
        // No comma follows the opening bracket, so the first element is joined without one.
        expected += expected.back() == '[' ? "" : ",";
        expected += R"({"LOCATION":)";
        expected += slot;
        expected += "}";
    }
    expected += R"(],"OPERATION":"saveItems"})";
    EXPECT_EQ(sent()[0], expected);
    // A selected suit is saved as its parts.
    room->getCurrentView()->itemClicked(0, 0);
    // The suit is chosen from the bedroom's view, yet it fills the slots of all three rooms.
    ASSERT_EQ(room->getCalculator().getSuit(), SUIT_ALL);
    clearSent();
    room->save();
    ASSERT_EQ(sent().size(), 1U);
    // The host gets no suit entry. The swing carries the suit's ID 901, and no slot is left at 0.
    EXPECT_EQ(sent()[0].find(R"("TYPE":"suit")"), std::string::npos) << sent()[0];
    EXPECT_NE(sent()[0].find(R"({"LOCATION":"balcony","TYPE":"swing","ID":"901"})"), std::string::npos);
    EXPECT_EQ(sent()[0].find(R"("ID":"0")"), std::string::npos) << sent()[0];
}

// Category 3 is sorted newest first, so its item 0 is desk 121 with date 2 and item 1 is desk 901
// with date 1.
TEST_F(FurnitureRoomTest, ChoosingOneSlotOfASuitKeepsItsOtherPartsAndTappingASelectedItemTakesItOff) {
    FurnitureRoom* room = loadRoom({owned("keting", "suit", "901", "3"), owned("keting", "desk", "121", "2"),
                                    owned("keting", "desk", "901", "1")});
    FurnitureRoomView* view = room->getCurrentView();
    view->itemClicked(0, 0);
    EXPECT_TRUE(view->isKeyMarkedSelected(SUIT_ALL));
    EXPECT_EQ(painted(*view, "desk"), "person/figure/keting/901/desk/desk.png");
    view->itemClicked(3, 0);
    const Furniture::Calculator& selection = room->getCalculator();
    // Once one part is replaced the selection no longer counts as the suit, though its remaining
    // parts stay as single pieces.
    EXPECT_FALSE(selection.getSuit().isValid());
    EXPECT_FALSE(view->isKeyMarkedSelected(SUIT_ALL));
    EXPECT_TRUE(view->isKeyMarkedSelected(Furniture::Key("keting", "desk", "121")));
    // Desk 901 was worn as part of the suit and has to lose its mark to desk 121, as both share
    // one slot.
    EXPECT_FALSE(view->isKeyMarkedSelected(Furniture::Key("keting", "desk", "901")));
    EXPECT_EQ(selection.getKey("keting", "wallpaper").getId(), "901");
    EXPECT_EQ(selection.getKey("balcony", "swing").getId(), "901");
    EXPECT_EQ(painted(*view, "desk"), "person/figure/keting/121/desk/desk.png");
    // The floor component is painted from the carpet slot, so its picture path names carpet.
    EXPECT_EQ(painted(*view, "floor"), "person/figure/keting/901/carpet/floor.png");
    // Off again: the slot shows the room's default piece, here and after a room switch.
    view->itemClicked(3, 0);
    EXPECT_EQ(selection.getKey("keting", "desk").getId(), "0");
    EXPECT_EQ(painted(*view, "desk"), "person/figure/keting/0/desk/desk.png");
    room->switchToBedRoom();
    room->switchToLivingRoom();
    // The default piece must come from the selection again, because the view painted before the
    // two switches has been replaced.
    EXPECT_EQ(painted(*room->getCurrentView(), "desk"), "person/figure/keting/0/desk/desk.png");
}

// The furniture in use is just the starting point. After that the selection alone decides, or an
// emptied slot would fill itself again at the next room switch.
TEST_F(FurnitureRoomTest, TheRoomStartsFromTheFurnitureInUseAndAResetSlotDoesNotShowItAgain) {
    // This has to come before the room is loaded, because the room takes its first selection from
    // the person.
    request("person",
            R"({"OPERATION":"setFurniture","ITEMS":[{"LOCATION":"keting","TYPE":"desk","ID":"122"}]})");
    FurnitureRoom* room = loadRoom({owned("keting", "desk", "122", "1")});
    FurnitureRoomView* view = room->getCurrentView();
    EXPECT_TRUE(view->isKeyMarkedSelected(Furniture::Key("keting", "desk", "122")));
    EXPECT_EQ(painted(*view, "desk"), "person/figure/keting/122/desk/desk.png");
    // Tapping the selected desk takes it off here, while the person still has 122 in use.
    view->itemClicked(3, 0);
    room->switchToBalcony();
    room->switchToLivingRoom();
    EXPECT_EQ(painted(*room->getCurrentView(), "desk"), "person/figure/keting/0/desk/desk.png");
    EXPECT_FALSE(room->getCurrentView()->isKeyMarkedSelected(Furniture::Key("keting", "desk", "122")));
}

// The cases run in order on one room and build on each other. The first moves it from 0 to 1, so
// that the ignored requests after it can show that they leave 1 in place.
TEST_F(FurnitureRoomTest, ShowLocationNamesARoomViewAndAnythingElseKeepsTheRoom) {
    FurnitureRoom* room = loadRoom({});
    struct Case {
        const char* id;
        const char* content;
        const char* reason;
        int room;
    };
    // LOCATION takes view names such as bedRoom. The record code woshi is ignored, although it
    // names the same room in the item lists. A missing LOCATION is reported, while an unknown or
    // untyped one is answered with success.
    const Case cases[] = {
        {"bedroom", R"({"OPERATION":"showLocation","LOCATION":"bedRoom"})", "handlePlatformMessage success",
         1},
        {"unknown", R"({"OPERATION":"showLocation","LOCATION":"kitchen"})", "handlePlatformMessage success",
         1},
        {"roomCode", R"({"OPERATION":"showLocation","LOCATION":"woshi"})", "handlePlatformMessage success",
         1},
        {"untyped", R"({"OPERATION":"showLocation","LOCATION":2})", "handlePlatformMessage success", 1},
        {"missing", R"({"OPERATION":"showLocation"})", "missing LOCATION", 1},
        {"balcony", R"({"OPERATION":"showLocation","LOCATION":"balcony"})", "handlePlatformMessage success",
         2},
        {"living", R"({"OPERATION":"showLocation","LOCATION":"livingRoom"})", "handlePlatformMessage success",
         0},
        {"mallOnly", R"({"OPERATION":"setSaleItems","ITEMS":[]})", "invalid OPERATION: setSaleItems", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(request("furniture", c.content), c.reason);
        EXPECT_EQ(room->getCurrentRoom(), c.room);
        ASSERT_NE(room->getCurrentView(), nullptr);
    }
}

// Shrinking moves the selection area from 0 to -500 and lowers the preview from 278 to 158.
TEST_F(FurnitureRoomTest, TheToggleSlidesTheSelectionAreaAndANewRoomStartsExpanded) {
    FurnitureRoom* room = loadRoom({});
    tap(Points::toggle());
    // The slide needs time, so the positions are read after 0.2 s.
    seconds(0.2);
    EXPECT_FALSE(room->getSelectionToggle()->isBright());
    EXPECT_FLOAT_EQ(room->getCurrentView()->getSelectionLayer()->getPositionY(), -500);
    EXPECT_FLOAT_EQ(room->getCurrentView()->getPreviewLayer()->getPositionY(), 158);
    request("furniture", R"({"OPERATION":"showLocation","LOCATION":"balcony"})");
    EXPECT_FLOAT_EQ(room->getCurrentView()->getSelectionLayer()->getPositionY(), 0);
    EXPECT_FLOAT_EQ(room->getCurrentView()->getPreviewLayer()->getPositionY(), 278);
    // The toggle keeps its dark state over the room switch although the new view is expanded. The
    // next tap therefore turns to expanded and finds the area already at 0.
    EXPECT_FALSE(room->getSelectionToggle()->isBright());
    tap(Points::toggle());
    seconds(0.2);
    EXPECT_TRUE(room->getSelectionToggle()->isBright());
    EXPECT_FLOAT_EQ(room->getCurrentView()->getSelectionLayer()->getPositionY(), 0);
}

TEST_F(FurnitureRoomTest, ThePickerSwitchesRoomsAlsoToTheRoomShownAndSlidesOptionsBothWays) {
    FurnitureRoom* room = loadRoom({owned("woshi", "bed", "221", "1")});
    FurnitureDropDownList* picker = room->getCurrentView()->getDropDownList();
    tap(Points::picker());
    EXPECT_EQ(picker->getState(), FurnitureDropDownList::EXPANDING);
    // Two frames are less than the slide takes, so the next tap meets options that are still
    // moving.
    frames(2);
    // Tapped while expanding, it collapses from where the options are; again while collapsing, it opens.
    tap(Points::picker());
    EXPECT_EQ(picker->getState(), FurnitureDropDownList::COLLAPSING);
    tap(Points::picker());
    EXPECT_EQ(picker->getState(), FurnitureDropDownList::EXPANDING);
    seconds(0.5);
    EXPECT_EQ(picker->getState(), FurnitureDropDownList::EXPANDED);
    // Option i rests at 80 * (3 - i) above the main button: 240 for 0 and 80 for 2.
    EXPECT_FLOAT_EQ(picker->getOption(0)->getPositionY(), 240);
    EXPECT_FLOAT_EQ(picker->getOption(2)->getPositionY(), 80);
    room->getCurrentView()->chooseCategory(2);
    // The option's tap rebuilds the view the picker sits in.
    tap(Points::pickerOption(1));
    frames(1);
    ASSERT_EQ(room->getCurrentRoom(), 1);
    // Beds are the bedroom's category 3, behind suits, wallpaper and carpet.
    EXPECT_EQ(room->getCurrentView()->getItems(3).size(), 1U);
    FurnitureDropDownList* bedPicker = room->getCurrentView()->getDropDownList();
    EXPECT_EQ(bedPicker->getSelectedIndex(), 1);
    EXPECT_EQ(bedPicker->getState(), FurnitureDropDownList::COLLAPSED);
    // Leaving category 0 makes the reset visible when the same room is chosen again below.
    room->getCurrentView()->chooseCategory(3);
    tap(Points::picker());
    seconds(0.5);
    tap(Points::pickerOption(1));
    frames(1);
    EXPECT_EQ(room->getCurrentRoom(), 1);
    // Choosing the room already shown builds a new view too. The old picker went with its view, so
    // its address is compared but no longer used.
    EXPECT_NE(room->getCurrentView()->getDropDownList(), bedPicker);
    EXPECT_EQ(room->getCurrentView()->getCurCategory(), 0);
    // Shrinking the selection area closes an open picker.
    tap(Points::picker());
    seconds(0.5);
    room->shrinkSelectionView();
    EXPECT_EQ(room->getCurrentView()->getDropDownList()->getState(), FurnitureDropDownList::COLLAPSING);
}

TEST_F(FurnitureRoomTest, TheMallButtonNamesTheRoomShownAndTheBadgeIsOne) {
    // The extra request runs after the owned list, so the room is in the bedroom before the first
    // tap.
    FurnitureRoom* room = loadRoom({}, R"({"OPERATION":"showLocation","LOCATION":"bedRoom"})");
    clearSent();
    tap({930, 1815});
    ASSERT_EQ(sent().size(), 1U);
    // The room is sent under its view name bedRoom, the same word that showLocation accepts, and
    // not as woshi.
    EXPECT_EQ(sent()[0],
              R"(furniture {"OPERATION":"transition","TO_VIEW":"furnitureMall","LOCATION":"bedRoom"})");
    // The same number is sent twice to show that a new badge replaces the old one. The children
    // are counted, since a lookup by name would not reveal a second.
    for (const char* num : {"3", "3"}) {
        request("furniture", std::string(R"({"OPERATION":"setMallNewMessageNum","NUM":")") + num + "\"}");
    }
    int badges = 0;
    for (engine::Node* child : room->getChildren()) {
        badges += child->getName() == FurnitureRoom::MALL_NEW_MESSAGE_NODE_NAME ? 1 : 0;
    }
    EXPECT_EQ(badges, 1);
    // A number of 0 removes the badge node instead of showing a zero.
    request("furniture", R"({"OPERATION":"setMallNewMessageNum","NUM":"0"})");
    EXPECT_EQ(room->getChildByName(FurnitureRoom::MALL_NEW_MESSAGE_NODE_NAME), nullptr);
    clearSent();
    tap({95, 1815});
    EXPECT_EQ(sent(), std::vector<std::string>{R"(furniture {"OPERATION":"transitionBack"})"});
}

} // namespace
