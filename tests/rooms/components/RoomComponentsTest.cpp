// The room components' set-up, attributes and taps, one table row per component.
#include "ComponentTestScene.h"

#include "bridge/channel/HostSender.h"
#include "common/StatusBar.h"
#include "rooms/components/Achievement.h"
#include "rooms/components/Album.h"
#include "rooms/components/Balloon.h"
#include "rooms/components/Bed.h"
#include "rooms/components/BedsideTable.h"
#include "rooms/components/Carpet.h"
#include "rooms/components/ChairLeft.h"
#include "rooms/components/ChairRight.h"
#include "rooms/components/Chat.h"
#include "rooms/components/Diary.h"
#include "rooms/components/Floor.h"
#include "rooms/components/Game.h"
#include "rooms/components/GiftBox.h"
#include "rooms/components/InAppPurchase.h"
#include "rooms/components/Map.h"
#include "rooms/components/Memorial.h"
#include "rooms/components/Menu.h"
#include "rooms/components/MissYouCommunity.h"
#include "rooms/components/Potal.h"
#include "rooms/components/Quilt.h"
#include "rooms/components/SignWob.h"
#include "rooms/components/Table.h"
#include "rooms/components/Task.h"
#include "rooms/components/Television.h"
#include "rooms/components/Wall.h"
#include "ui/UiAssets.h"

#include <engine/armature/Armature.h>
#include <engine/ui/Button.h>

#include <rapidjson/document.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using roomstest::ComponentTestScene;
using tivoro::ComponentButton;

using Factory = std::function<engine::Node*()>;

// Wraps the create function of a component so that different types fit into one table. Nothing is
// created until the row is run. The cast to Node is needed because each create returns its own
// type.
template <typename T> Factory make() {
    return [] { return static_cast<engine::Node*>(T::create()); };
}

// A component is both a node and a ComponentButton, and the dynamic cast crosses from one base to
// the other. It gives null for a node that is no component.
ComponentButton* componentOf(engine::Node* node) {
    return dynamic_cast<ComponentButton*>(node);
}

// The world point of a button's anchor.
engine::Vec2 anchorOf(const engine::ui::Button* button) {
    // World coordinates make the rows comparable whatever the button hangs under. The album's
    // button sits inside a holder, for example, while the left chair is its own button.
    return button->convertToWorldSpaceAR(engine::Vec2(0, 0));
}

// Whether the button is enabled right after creation. With OFF_UNTIL_LISTENER it starts disabled,
// and the tap test below shows for some of these components that taps arrive once a listener is
// set.
enum class Touch { ENGINE, OFF_UNTIL_LISTENER };

// The state expected of a component straight after creation, before its room has set any
// attribute.
struct SetupCase {
    const char* id;
    Factory create;
    std::string name;
    std::string defaultPicture;
    // True when the button already shows the default picture. False when the component only knows
    // the path and the button shows something else until a picture is set.
    bool loaded;
    // Where the anchor lies in the world. For the door that is the middle of its lower edge and
    // not its centre.
    engine::Vec2 position;
    Touch touch;
    // Empty means that the component leaves the engine's default zoom alone. That is not the same
    // as 0, which is a value set on purpose.
    std::optional<float> zoom;
};

class RoomComponentsTest : public ComponentTestScene {};

TEST_F(RoomComponentsTest, EachComponentStartsWithItsPictureAtItsPlace) {
    const float zoom = ComponentButton::ZOOM_SCALE;
    // The folder shared by many of the default pictures below, to which each row adds its own
    // part.
    const std::string keting = "person/figure/keting/0/";
    // In this table the rows with OFF_UNTIL_LISTENER also leave the zoom empty, while the ENGINE
    // rows set one, except for the balloon and the television. Those two keep the engine's
    // default, and missYouCommunity asks for 0. A new component needs a row here with the values
    // its create function sets.
    const std::vector<SetupCase> cases = {
        {"wall",
         make<tivoro::Wall>(),
         "wallpaper",
         asset(keting + "wallpaper/wallpaper.png"),
         false,
         {540, 1243},
         Touch::OFF_UNTIL_LISTENER,
         {}},
        {"floor",
         make<tivoro::Floor>(),
         "floor",
         asset(keting + "carpet/floor.png"),
         false,
         {540, 440},
         Touch::OFF_UNTIL_LISTENER,
         {}},
        {"carpet",
         make<tivoro::Carpet>(),
         "carpet",
         asset("default/livingRoom/carpet_transparent.png"),
         false,
         {540, 200},
         Touch::OFF_UNTIL_LISTENER,
         {}},
        {"desk",
         make<tivoro::Table>(),
         "desk",
         asset(keting + "desk/desk.png"),
         false,
         {540, 769},
         Touch::OFF_UNTIL_LISTENER,
         {}},
        {"leftchair",
         make<tivoro::ChairLeft>(),
         "leftchair",
         asset(keting + "chair/leftchair.png"),
         false,
         {204, 625},
         Touch::OFF_UNTIL_LISTENER,
         {}},
        {"rightchair",
         make<tivoro::ChairRight>(),
         "rightchair",
         asset(keting + "chair/rightchair.png"),
         false,
         {876, 625},
         Touch::OFF_UNTIL_LISTENER,
         {}},
        {"diary",
         make<tivoro::Diary>(),
         "diary",
         asset(keting + "desk/diary.png"),
         false,
         {530, 795},
         Touch::ENGINE,
         zoom},
        {"chat",
         make<tivoro::Chat>(),
         "chat",
         asset(keting + "wallpaper/chat.png"),
         true,
         {927, 1790},
         Touch::ENGINE,
         zoom},
        {"menu",
         make<tivoro::Menu>(),
         "menu",
         asset(keting + "wallpaper/menu.png"),
         true,
         {161, 1790},
         Touch::ENGINE,
         zoom},
        {"balloon",
         make<tivoro::Balloon>(),
         "balloon",
         asset("default/transparent.png"),
         true,
         {370, 1785},
         Touch::ENGINE,
         {}},
        {"album",
         make<tivoro::Album>(),
         "album",
         asset(keting + "wallpaper/album.png"),
         false,
         {945, 1360},
         Touch::ENGINE,
         zoom},
        {"task",
         make<tivoro::Task>(),
         "task",
         asset("default/livingRoom/house_task_flag.png"),
         true,
         {674, 1180},
         Touch::ENGINE,
         zoom},
        {"map",
         make<tivoro::Map>(),
         "map",
         asset(keting + "wallpaper/map.png"),
         false,
         {946, 1054},
         Touch::ENGINE,
         zoom},
        {"calendar",
         make<tivoro::Memorial>(),
         "calendar",
         asset(keting + "wallpaper/calendar.png"),
         false,
         {675, 1464},
         Touch::ENGINE,
         zoom},
        {"television",
         make<tivoro::Television>(),
         "television",
         asset("default/livingRoom/TVAnimation.png"),
         false,
         {420, 1030},
         Touch::ENGINE,
         {}},
        {"missYouCommunity",
         make<tivoro::MissYouCommunity>(),
         "missYouCommunity",
         asset("default/transparent.png"),
         true,
         {706, 910},
         Touch::ENGINE,
         0.0f},
        {"world",
         make<tivoro::Potal>(),
         "world",
         asset("default/world/potal.png"),
         true,
         {983, 33},
         Touch::ENGINE,
         zoom},
        {"bed",
         make<tivoro::Bed>(),
         "bed",
         asset("person/figure/woshi/0/bed/bed.png"),
         false,
         {490, 790},
         Touch::OFF_UNTIL_LISTENER,
         {}},
        {"quilt",
         make<tivoro::Quilt>(),
         "quilt",
         asset("person/figure/woshi/0/bed/quilt.png"),
         false,
         {430, 770},
         Touch::OFF_UNTIL_LISTENER,
         {}},
        {"bedtable",
         make<tivoro::BedsideTable>(),
         "bedtable",
         asset("person/figure/woshi/0/bedtable/bedtable.png"),
         false,
         {860, 690},
         Touch::OFF_UNTIL_LISTENER,
         {}},
        {"achievement",
         make<tivoro::Achievement>(),
         "achievement",
         asset("default/bedRoom/achievement.png"),
         true,
         {700, 1360},
         Touch::OFF_UNTIL_LISTENER,
         {}},
        {"giftbox",
         make<tivoro::GiftBox>(),
         "giftbox",
         asset("default/bedRoom/giftbox.png"),
         true,
         {370, 1120},
         Touch::ENGINE,
         zoom},
        {"signWob",
         make<tivoro::SignWob>(),
         "signWob",
         asset("default/bedRoom/signWob.png"),
         true,
         {870, 1300},
         Touch::ENGINE,
         zoom},
        {"game",
         make<tivoro::Game>(),
         "game",
         asset("default/bedRoom/game_w250h190.png"),
         true,
         {183, 351},
         Touch::OFF_UNTIL_LISTENER,
         {}},
        {"inAppPurchase",
         make<tivoro::InAppPurchase>(),
         "inAppPurchase",
         asset("default/bedRoom/inAppPurchase.png"),
         true,
         {860, 770},
         Touch::ENGINE,
         zoom},
    };
    // The components stay in the scene together for the rest of this test, which does no harm
    // because nothing is tapped here.
    for (const SetupCase& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Node* node = add(c.create());
        ComponentButton* component = componentOf(node);
        // Fatal, because the checks that follow go through this pointer.
        ASSERT_NE(component, nullptr);
        engine::ui::Button* button = component->getButton();
        ASSERT_NE(button, nullptr);
        // The path is checked for each row, even where the picture is not loaded yet, since the
        // tap test uses it to paint such components.
        EXPECT_EQ(component->getDefaultBackgroundPicture(), c.defaultPicture);
        const std::string shown = button->getNormalFile();
        if (c.loaded) {
            EXPECT_EQ(shown, c.defaultPicture);
        } else {
            // Only says that the default is not shown. What the button holds instead is left open.
            EXPECT_NE(shown, c.defaultPicture);
        }
        EXPECT_EQ(anchorOf(button), c.position);
        EXPECT_EQ(button->isEnabled(), c.touch == Touch::ENGINE);
        // Touch stays on even for a disabled button. The two flags are separate, and only the
        // enabled one differs between the rows.
        EXPECT_TRUE(button->isTouchEnabled());
        // An empty zoom is compared with the engine's default. The 0 of missYouCommunity is a
        // present value and is compared as 0.
        EXPECT_EQ(button->getZoomScale(), c.zoom.value_or(engine::ui::Button::DEFAULT_ZOOM_SCALE));
    }
    // The names the rooms give them.
    EXPECT_EQ(std::string(tivoro::Memorial::NAME), "calendar");
    EXPECT_EQ(std::string(tivoro::Potal::NAME), "world");
    EXPECT_EQ(std::string(tivoro::BedsideTable::NAME), "bedtable");
    EXPECT_EQ(std::string(tivoro::Table::NAME), "desk");
}

// Covers the settings that only single components have and that the table above has no column for.
TEST_F(RoomComponentsTest, ComponentsThatNeedAPositionOrScaleOfTheirOwnHaveIt) {
    auto* desk = add(tivoro::Table::create());
    // The desk and the diary share this order although the diary lies on the desk, so the order
    // value alone does not put the diary in front.
    EXPECT_EQ(desk->getButton()->getLocalZOrder(), 2);
    auto* diary = add(tivoro::Diary::create());
    EXPECT_EQ(diary->getButton()->getLocalZOrder(), 2);
    auto* chair = add(tivoro::ChairLeft::create());
    // This chair has no separate button child: the component is the button. Its drawing order is
    // therefore set on the component itself.
    EXPECT_EQ(chair->getButton(), chair);
    EXPECT_EQ(chair->getLocalZOrder(), 5);
    auto* sign = add(tivoro::SignWob::create());
    EXPECT_FLOAT_EQ(sign->getButton()->getScaleX(), 1.21519f);
    auto* door = add(tivoro::Potal::create());
    // Anchored in the middle of its lower edge, so the door's position (983, 33) is its foot.
    EXPECT_EQ(door->getButton()->getAnchorPoint(), engine::Vec2(0.5f, 0));
    // Transparent tap areas are scaled to their size.
    auto* balloon = add(tivoro::Balloon::create());
    // The bounding box includes the scale, whereas the content size would give only the size of
    // the small transparent picture.
    EXPECT_EQ(balloon->getButton()->getBoundingBox().size, engine::Size(180, 180));
    auto* tv = add(tivoro::Television::create());
    EXPECT_EQ(tv->getButton()->getBoundingBox().size, engine::Size(300, 200));
    // Keeps the tap area in front of the screen, whether that is the still or the animation.
    EXPECT_EQ(tv->getButton()->getLocalZOrder(), 1);
}

TEST_F(RoomComponentsTest, TheTopRowMovesDownUnderAStatusBarInsideTheView) {
    // A global flag that must be set before the components are created, since they take their
    // position from it at that time.
    tivoro::isStatusbarIncludedInView = true;
    auto* chat = add(tivoro::Chat::create());
    auto* menu = add(tivoro::Menu::create());
    auto* balloon = add(tivoro::Balloon::create());
    // Put back before the checks, so the flag cannot leak into other tests whatever the checks
    // find.
    tivoro::isStatusbarIncludedInView = false;
    // Each component of the top row moves down by 50: 1790 becomes 1740, and the balloon's 1785
    // becomes 1735.
    EXPECT_EQ(chat->getButton()->getPosition(), engine::Vec2(927, 1740));
    EXPECT_EQ(menu->getButton()->getPosition(), engine::Vec2(161, 1740));
    EXPECT_EQ(balloon->getButton()->getPosition(), engine::Vec2(370, 1735));
    // The balloon's animation is a node apart from its tap area and has to move by the same
    // amount.
    EXPECT_EQ(balloon->getArmature()->getPosition(), engine::Vec2(370, 1735));
}

// A set of attributes as JSON text, and whether setAttrs is to accept it.
struct AttrCase {
    const char* id;
    Factory create;
    std::string attrs;
    bool taken;
};

// Checks only the answer of setAttrs. What an accepted attribute does is left to the tests of the
// single components.
TEST_F(RoomComponentsTest, EachComponentTakesOnlyItsOwnAttributes) {
    // The quotes are part of the string, so it can be put into an object as a complete JSON value.
    const std::string picture = R"("stage/default/bedRoom/signWob.png")";
    const std::string missing = R"("stage/default/bedRoom/missing.png")";
    // Builds an object with the background picture as its only member.
    const auto bg = [&](const std::string& file) { return R"({"backgroundPicture":)" + file + "}"; };
    const std::string bgPicture = bg(picture);
    const std::string bgMissing = bg(missing);
    // An attribute can be refused for its name, as a count for the wall, for its value, as a
    // missing picture or an unknown status, or for its type, as the bare number 2 or an object
    // given as a home picture. An empty object has nothing to refuse and is accepted. In
    // "calendarAll" digitColor appears twice, and RapidJSON keeps both members, so the row holds
    // the colour once as a name and once as an object.
    const std::vector<AttrCase> cases = {
        {"wallPicture", make<tivoro::Wall>(), bgPicture, true},
        {"wallMissingPicture", make<tivoro::Wall>(), bgMissing, false},
        {"wallCount", make<tivoro::Wall>(), R"({"newMessageNum":"1"})", false},
        {"chairPicture", make<tivoro::ChairLeft>(), bgPicture, true},
        {"bedPicture", make<tivoro::Bed>(), bgPicture, true},
        {"chatBoth", make<tivoro::Chat>(),
         (R"({"backgroundPicture":)" + picture + R"(,"newMessageNum":"2"})"), true},
        {"chatStatus", make<tivoro::Chat>(), R"({"status":"normal"})", false},
        {"menuCount", make<tivoro::Menu>(), R"({"newMessageNum":"7"})", true},
        {"diaryCount", make<tivoro::Diary>(), R"({"newMessageNum":"0"})", true},
        {"diaryPicture", make<tivoro::Diary>(), bgPicture, true},
        {"taskCount", make<tivoro::Task>(), R"({"newMessageNum":"3"})", true},
        {"taskPicture", make<tivoro::Task>(), bgPicture, false},
        {"giftboxCount", make<tivoro::GiftBox>(), R"({"newMessageNum":"1"})", true},
        {"giftboxPicture", make<tivoro::GiftBox>(), bgPicture, false},
        {"balloonStatus", make<tivoro::Balloon>(), R"({"status":"shaking"})", true},
        {"balloonUnknownStatus", make<tivoro::Balloon>(), R"({"status":"flying"})", false},
        {"balloonPicture", make<tivoro::Balloon>(), bgPicture, false},
        {"communityCount", make<tivoro::MissYouCommunity>(), R"({"newMessageNum":"4"})", true},
        {"communityPicture", make<tivoro::MissYouCommunity>(), bgPicture, false},
        {"televisionCount", make<tivoro::Television>(), R"({"newMessageNum":"1"})", true},
        {"televisionPicture", make<tivoro::Television>(), bgPicture, true},
        {"albumHomePicture", make<tivoro::Album>(), (R"({"homePicture":)" + picture + "}"), true},
        {"albumMissingHomePicture", make<tivoro::Album>(), (R"({"homePicture":)" + missing + "}"), false},
        {"albumHomePictureObject", make<tivoro::Album>(), R"({"homePicture":{"PATH":"x"}})", false},
        {"mapCount", make<tivoro::Map>(), R"({"newMessageNum":"1"})", false},
        {"calendarAll", make<tivoro::Memorial>(),
         R"({"newMessageNum":"0","togetherDay":"365","digitColor":"blue","digitColor":{"RED":"1","GREEN":"2","BLUE":"3"}})",
         true},
        {"calendarFurnitureColour", make<tivoro::Memorial>(),
         R"({"CALENDAR_DIGIT_COLOR":{"RED":"1","GREEN":"2","BLUE":"3"}})", true},
        {"calendarOtherObject", make<tivoro::Memorial>(), R"({"newMessageNum":{"RED":"1"}})", false},
        {"doorPicture", make<tivoro::Potal>(), bgPicture, true},
        {"doorCount", make<tivoro::Potal>(), R"({"newMessageNum":"1"})", false},
        {"achievementPicture", make<tivoro::Achievement>(), bgPicture, true},
        {"signWobCount", make<tivoro::SignWob>(), R"({"newMessageNum":"1"})", false},
        {"gamePicture", make<tivoro::Game>(), bgPicture, true},
        {"purchasePicture", make<tivoro::InAppPurchase>(), bgPicture, true},
        {"numberValue", make<tivoro::Chat>(), R"({"newMessageNum":2})", false},
        {"emptyAttributes", make<tivoro::Quilt>(), "{}", true},
    };
    for (const AttrCase& c : cases) {
        SCOPED_TRACE(c.id);
        // A fresh component for each row, so an attribute taken earlier cannot influence the next
        // answer.
        ComponentButton* component = componentOf(add(c.create()));
        rapidjson::Document attrs;
        attrs.Parse(c.attrs.c_str());
        // Catches a typing mistake in the table. Text that does not parse would otherwise look
        // like a refused attribute.
        ASSERT_TRUE(attrs.IsObject());
        EXPECT_EQ(component->setAttrs(attrs), c.taken);
    }
}

// A component and a point inside its tap area, in world coordinates.
struct TapCase {
    // Also becomes the node's name and so the view expected in the message. It is a label for this
    // test and may differ from the component's own name, as "wallpaper" and "world" differ from
    // their classes.
    const char* id;
    Factory create;
    engine::Vec2 point;
    // Components without a picture of their own are painted by their room first.
    bool paint;
};

// Each component is tapped twice at the same point, first without a listener and then with one, so
// only the listener can make the difference.
TEST_F(RoomComponentsTest, ATapOnAComponentReachesItsRoomsListener) {
    // Most rows tap the component's position. The balloon and the television are tapped well away
    // from it to test how far their transparent areas reach: (440, 1850) is 70 right of and 65
    // above the balloon's (370, 1785). The door is tapped at height 60 because its position at 33
    // is its lower edge. The rows marked true are those whose default picture is not loaded on
    // creation.
    const std::vector<TapCase> cases = {
        {"diary", make<tivoro::Diary>(), {530, 795}, true},
        {"chat", make<tivoro::Chat>(), {927, 1790}, false},
        {"menu", make<tivoro::Menu>(), {161, 1790}, false},
        {"balloon", make<tivoro::Balloon>(), {440, 1850}, false},
        {"album", make<tivoro::Album>(), {945, 1360}, true},
        {"task", make<tivoro::Task>(), {674, 1180}, false},
        {"map", make<tivoro::Map>(), {946, 1054}, true},
        {"calendar", make<tivoro::Memorial>(), {675, 1464}, true},
        {"television", make<tivoro::Television>(), {550, 1100}, false},
        {"achievement", make<tivoro::Achievement>(), {700, 1360}, false},
        {"giftbox", make<tivoro::GiftBox>(), {370, 1120}, false},
        {"signWob", make<tivoro::SignWob>(), {870, 1300}, false},
        {"game", make<tivoro::Game>(), {183, 351}, false},
        {"inAppPurchase", make<tivoro::InAppPurchase>(), {860, 770}, false},
        {"world", make<tivoro::Potal>(), {983, 60}, false},
        {"wallpaper", make<tivoro::Wall>(), {540, 1243}, true},
        {"bed", make<tivoro::Bed>(), {490, 790}, true},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.id);
        engine::Node* node = add(c.create());
        // Must come before the tap, since the listener reads the name at that moment.
        node->setName(c.id);
        ComponentButton* component = componentOf(node);
        if (c.paint) {
            // Uses the component's own default, and is fatal because a tap on an unpainted
            // component would say nothing about its listener.
            ASSERT_TRUE(component->setBackgroundPicture(component->getDefaultBackgroundPicture()));
        }
        clearSent();
        tap(c.point);
        // Without a listener a tap must stay silent, whether the button is disabled or merely has
        // nobody to tell.
        EXPECT_TRUE(sent().empty());
        // As the rooms do: the component's node name becomes the view.
        ASSERT_TRUE(component->setClickEventListener([](ComponentButton* tapped) {
            // The listener receives a ComponentButton, which has no node name of its own to offer
            // here, so the cast crosses over to the node side of the same object.
            tivoro::sendTransitionMessage("livingRoom", dynamic_cast<engine::Node*>(tapped)->getName());
        }));
        tap(c.point);
        // Exactly one message is expected, so a tap reported twice would fail as well.
        EXPECT_EQ(sent(), std::vector<std::string>{transition("livingRoom", c.id)});
        // Components of later rows lie close to earlier ones, such as the bed at (490, 790) and
        // the diary at (530, 795). One left in the scene with its listener could take the next
        // tap.
        node->removeFromParent();
    }
}

} // namespace
