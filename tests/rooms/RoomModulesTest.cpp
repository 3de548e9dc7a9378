/*
 * Drives the living room, the bedroom and the balcony through platform messages, taps and
 * furniture changes, and checks what they answer, show and send. A test opens a room with load(),
 * passes it message texts through handle() and compares the reason that comes back, then looks at
 * the room's children, its record of messages and the host's traffic. A room is either in ground
 * mode, with a floor, or in chat mode, with a chat view, and many checks follow what survives the
 * switch between them. Persons, guide and furniture selection live outside the room, so tests set
 * them before the step that reads them.
 */
#include "GroundTestScene.h"

#include "actors/FurnitureKey.h"
#include "actors/PersonManager.h"
#include "common/JsonUtils.h"
#include "rooms/Balcony.h"
#include "rooms/BalconyGround.h"
#include "rooms/BedRoom.h"
#include "rooms/BedRoomGround.h"
#include "rooms/GuideManager.h"
#include "rooms/LivingRoom.h"
#include "rooms/LivingRoomGround.h"
#include "rooms/RoomChat.h"
#include "rooms/components/Chat.h"
#include "rooms/components/Memorial.h"
#include "rooms/components/Television.h"
#include "support/TouchDriver.h"
#include "ui/ComponentButton.h"

#include <engine/Log.h>
#include <engine/Scene.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using roomstest::GroundTestScene;

// The reason for a message that was carried out. A repeated chat mode switch, which changes
// nothing, is answered with it too.
constexpr const char* SUCCESS = "handlePlatformMessage success";

// The attributes go in unquoted, so they must be JSON themselves: attrs("sofa", "{}") gives
// {"OPERATION":"setComponentAttrs","COMPONENT":"sofa","ATTRS":{}}.
std::string attrs(const std::string& component, const std::string& attributes) {
    return R"({"OPERATION":"setComponentAttrs","COMPONENT":")" + component + R"(","ATTRS":)" + attributes +
           "}";
}

std::string operation(const std::string& name) {
    return R"({"OPERATION":")" + name + R"("})";
}

// The three rooms over the demo asset pack, with both persons standing and the pet free in the room.
class RoomModulesTest : public GroundTestScene {
protected:
    // Opens the room by its module name and runs one frame.
    RoomModule* load(const std::string& name) {
        // Scene and statuses are reported before the room is created, because the tests expect my
        // person on its floor as soon as it is loaded.
        report(name, PersonStatus::STAND, PersonStatus::STAND);
        // The branches of a conditional need a common type, hence the casts to the base. A name
        // that is neither of the first two opens the balcony.
        RoomModule* room = name == LivingRoom::MODULE_NAME ? static_cast<RoomModule*>(LivingRoom::create())
                           : name == BedRoom::MODULE_NAME  ? static_cast<RoomModule*>(BedRoom::create())
                                                           : static_cast<RoomModule*>(Balcony::create());
        mScene->addChild(room);
        step();
        // Forgets what opening the room has sent, so a test sees only the messages its own steps
        // cause.
        mSpy.clear();
        return room;
    }

    // Handles one CONTENT as the room's channel entry would and gives its reason.
    static std::string handle(RoomModule* room, const std::string& content) {
        // The document lives only until this function returns, so the room must not keep
        // references into it. Its record holds strings for that reason.
        rapidjson::Document document;
        document.Parse(content.c_str());
        return room->handlePlatformMessage(static_cast<const rapidjson::Value&>(document));
    }

    // Keeps the order in which the node holds its children. A child without a name gives an empty
    // string, so it still takes its place in the list.
    static std::vector<std::string> childNames(const engine::Node* node) {
        std::vector<std::string> names;
        for (const engine::Node* child : node->getChildren()) {
            names.push_back(child->getName());
        }
        return names;
    }

    // The assertion needs a void function and leaves only this helper: after a component without a
    // button, the calling test goes on and fails at its own checks. The tap goes to the button's
    // centre in world coordinates, so a 40 by 20 button is hit at its local point (20, 10).
    static void tapComponent(tivoro::ComponentButton* component) {
        const engine::ui::Button* button = component->getButton();
        ASSERT_NE(button, nullptr);
        const engine::Size size = button->getContentSize();
        const engine::Vec2 point = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        stagetest::TouchDriver::tap(point.x, point.y);
    }
};

// Each room adds its fixed components, then its ground-mode row and its floor (the balcony then its pots),
// in the family's order, and writes itself as my scene.
TEST_F(RoomModulesTest, EachRoomShowsItsFixedComponentsThenItsGroundMode) {
    struct Case {
        std::string room;
        std::vector<std::string> children;
        // A type test, since getGround() returns the base class and an unnamed floor cannot be
        // told by its name.
        std::function<bool(engine::Node*)> isGround;
        int groundZ;
    };
    // The empty strings at the end stand for unnamed children: one in the living room and the
    // bedroom, four in the balcony. The balcony's floor is also expected at a far higher z-order
    // than the floors of the other two.
    const std::vector<Case> cases = {
        {"livingRoom",
         {"wallpaper", "floor", "weather", "window", "chat", "menu", "balloon", "album", "task", "map",
          "calendar", ""},
         [](engine::Node* node) { return dynamic_cast<LivingRoomGround*>(node) != nullptr; },
         0},
        {"bedRoom",
         {"wallpaper", "floor", "weather", "window", "chat", "menu", "balloon", "achievement", "giftbox",
          "signWob", ""},
         [](engine::Node* node) { return dynamic_cast<BedRoomGround*>(node) != nullptr; },
         0},
        {"balcony",
         {"weather", "handrail", "floor", "chat", "menu", "balloon", "", "", "", ""},
         [](engine::Node* node) { return dynamic_cast<BalconyGround*>(node) != nullptr; },
         100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        RoomModule* room = load(c.room);
        EXPECT_EQ(room->getModuleName(), c.room);
        EXPECT_EQ(mPersons->mMeScene, c.room);
        std::vector<std::string> names = childNames(room);
        // The guide's arrow may follow; it is not part of the order.
        names.resize(c.children.size());
        EXPECT_EQ(names, c.children);
        ASSERT_NE(room->getGround(), nullptr);
        EXPECT_TRUE(c.isGround(room->getGround()));
        EXPECT_EQ(room->getGround()->getLocalZOrder(), c.groundZ);
        // A room that has just been loaded is in ground mode: it has no chat view, and my person
        // hangs under the floor.
        EXPECT_EQ(room->getChat(), nullptr);
        EXPECT_FALSE(room->isChatMode());
        EXPECT_EQ(mMe->getParent(), room->getGround());
        // The room leaves the scene before the next one opens, so two rooms never compete for my
        // person or for a tap.
        room->removeFromParent();
    }
}

// Every reason of "setComponentAttrs", and what the record keeps: everything with both members, before
// the lookup, except the living room's "wobbo".
TEST_F(RoomModulesTest, ComponentAttributesAnswerEveryReasonAndAreRecordedBeforeTheLookup) {
    struct Case {
        const char* id;
        std::string room;
        std::string content;
        std::string reason;
        bool recorded;
    };
    // The "refused" and "sofa" rows fail and are still recorded, because both members are present.
    // In "not-a-number" the refused time is the JSON number 7, whereas accepted numbers in these
    // tests are strings such as "2". "wobbo" gets the same answer in all three rooms, so only the
    // record tells them apart. The removals sent to a room that does not own the piece are
    // answered like any unknown operation, and nothing is recorded.
    const std::vector<Case> cases = {
        {"fixed", "livingRoom", attrs("weather", R"({"backgroundPicture":"stage/default/transparent.png"})"),
         SUCCESS, true},
        {"ground-mode", "livingRoom", attrs("chat", R"({"newMessageNum":"2"})"), SUCCESS, true},
        {"on-the-floor", "livingRoom", attrs("television", R"({"newMessageNum":"0"})"), SUCCESS, true},
        {"refused", "livingRoom", attrs("task", R"({"backgroundPicture":"x.png"})"),
         "setComponentAttrs failed", true},
        {"not-a-number", "bedRoom", attrs("weather", R"({"time":7})"), "setComponentAttrs failed", true},
        {"unknown", "bedRoom", attrs("sofa", "{}"), "invalid COMPONENT: sofa", true},
        {"wobbo-living-room", "livingRoom", attrs("wobbo", "{}"), "invalid COMPONENT: wobbo", false},
        {"wobbo-bedroom", "bedRoom", attrs("wobbo", "{}"), "invalid COMPONENT: wobbo", true},
        {"wobbo-balcony", "balcony", attrs("wobbo", "{}"), "invalid COMPONENT: wobbo", true},
        {"no-attrs", "balcony", R"({"OPERATION":"setComponentAttrs","COMPONENT":"floor"})",
         "missing COMPONENT or ATTRS", false},
        {"no-component", "balcony", R"({"OPERATION":"setComponentAttrs","ATTRS":{}})",
         "missing COMPONENT or ATTRS", false},
        {"removeTv-elsewhere", "bedRoom", operation("removeTv"), "invalid OPERATION: removeTv", false},
        {"removeGame-elsewhere", "balcony", operation("removeGame"), "invalid OPERATION: removeGame", false},
        {"other", "balcony", operation("dance"), "invalid OPERATION: dance", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A new room for each case: its record then holds this one message or nothing, which also
        // shows that loading adds no entry.
        RoomModule* room = load(c.room);
        EXPECT_EQ(handle(room, c.content), c.reason);
        // Asserted instead of expected, because front() below needs an entry to be there.
        ASSERT_EQ(room->getComponentsAttrs().size(), c.recorded ? 1U : 0U);
        if (c.recorded) {
            // The whole message is recorded, not just its attributes. Passing the expected text
            // through the same writer keeps differences in spacing out of the comparison.
            rapidjson::Document expected;
            expected.Parse(c.content.c_str());
            EXPECT_EQ(room->getComponentsAttrs().front(), tivoro::jsonValueToString(expected));
        }
        room->removeFromParent();
    }
}

// "loadModule" applies its INIT_DATA in order and succeeds whatever they answer.
TEST_F(RoomModulesTest, LoadingAppliesTheInitialDataWhateverTheyAnswer) {
    RoomModule* room = load("livingRoom");
    // The first entry names a component the room does not have, the second a valid one. Both end
    // up in the record, so the failure of the first has not stopped the second.
    EXPECT_EQ(handle(room, R"({"OPERATION":"loadModule","INIT_DATA":[)" + attrs("sofa", "{}") + "," +
                               attrs("calendar", R"({"togetherDay":"520"})") + "]}"),
              SUCCESS);
    EXPECT_EQ(room->getComponentsAttrs().size(), 2U);
    // A message without INIT_DATA is accepted as well.
    EXPECT_EQ(handle(room, R"({"OPERATION":"loadModule"})"), SUCCESS);
}

// Chat mode takes the floor and its row of buttons away and shows the chat view; the way back builds
// them anew. Each switch replays the record and repaints the furniture; a repeated switch changes nothing.
TEST_F(RoomModulesTest, ChatModeAndBackReplayTheRecordAndRepeatedSwitchesChangeNothing) {
    RoomModule* room = load("livingRoom");
    // The record now gets one entry: the chat message goes in, and "wobbo" after it does not,
    // since this is the living room.
    ASSERT_EQ(handle(room, attrs("chat", R"({"newMessageNum":"2"})")), SUCCESS);
    ASSERT_EQ(handle(room, attrs("wobbo", R"({"backgroundPicture":"a.png"})")), "invalid COMPONENT: wobbo");
    // Copied before the switches and compared after both. A replay that recorded its messages
    // again would make the list longer than this copy.
    const std::vector<std::string> record = room->getComponentsAttrs();

    EXPECT_EQ(handle(room, operation("enterChatMode")), SUCCESS);
    RoomChat* chat = room->getChat();
    ASSERT_NE(chat, nullptr);
    EXPECT_TRUE(room->isChatMode());
    EXPECT_EQ(room->getGround(), nullptr);
    // The row's chat button goes away with the floor, while the wallpaper, a fixed component,
    // stays.
    EXPECT_EQ(room->getChildByName("chat"), nullptr);
    EXPECT_NE(room->getChildByName("wallpaper"), nullptr);
    // My person is moved, not rebuilt: the same node hangs under the chat view now and under the
    // new floor after the way back.
    EXPECT_EQ(mMe->getParent(), chat);
    // Painted again: the chat view's chair shows the living room's chair.
    auto* chair = dynamic_cast<tivoro::ComponentButton*>(chat->getChildByName("leftchair"));
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->getCurBackgroundPicture(), "stage/person/figure/keting/0/chair/leftchair.png");

    engine::LogCapture log;
    EXPECT_EQ(handle(room, operation("enterChatMode")), SUCCESS);
    // The same pointer as before shows that the second switch has not built a new view.
    EXPECT_EQ(room->getChat(), chat);
    EXPECT_TRUE(log.contains("changes nothing"));

    EXPECT_EQ(handle(room, operation("exitChatMode")), SUCCESS);
    EXPECT_EQ(room->getChat(), nullptr);
    ASSERT_NE(room->getGround(), nullptr);
    EXPECT_EQ(mMe->getParent(), room->getGround());
    auto* chatButton = room->getChildByName<tivoro::Chat*>("chat");
    ASSERT_NE(chatButton, nullptr);
    // This button was built after the message arrived, so its red dot can only come from replaying
    // the recorded "newMessageNum" of "2".
    EXPECT_TRUE(chatButton->getRedDot()->isVisible());
    EXPECT_EQ(room->getComponentsAttrs(), record);

    RoomGround* ground = room->getGround();
    // Without this, the text logged by the repeated enterChatMode would satisfy the check on the
    // repeated exit.
    log.clear();
    EXPECT_EQ(handle(room, operation("exitChatMode")), SUCCESS);
    EXPECT_EQ(room->getGround(), ground);
    EXPECT_TRUE(log.contains("changes nothing"));
}

// "removeTv" is not recorded, so the television comes back with the floor; "removeGame" is, so the game
// stays away. Neither finds anything in chat mode.
TEST_F(RoomModulesTest, TheTelevisionComesBackAfterChatModeAndTheGameDoesNot) {
    RoomModule* living = load("livingRoom");
    EXPECT_EQ(handle(living, operation("removeTv")), SUCCESS);
    EXPECT_EQ(living->getGround()->getChildByName("television"), nullptr);
    EXPECT_EQ(handle(living, operation("removeTv")), "removeTv can not find television");
    EXPECT_TRUE(living->getComponentsAttrs().empty());
    // The answers to the switches are ignored here; the test above covers them.
    handle(living, operation("enterChatMode"));
    EXPECT_EQ(handle(living, operation("removeTv")), "removeTv can not find television");
    handle(living, operation("exitChatMode"));
    EXPECT_NE(living->getGround()->getChildByName<tivoro::Television*>("television"), nullptr);
    living->removeFromParent();

    RoomModule* bedRoom = load("bedRoom");
    EXPECT_EQ(handle(bedRoom, operation("removeGame")), SUCCESS);
    EXPECT_EQ(bedRoom->getGround()->getChildByName("game"), nullptr);
    EXPECT_EQ(handle(bedRoom, operation("removeGame")), "removeGame failed");
    // Two entries, because the second removal is recorded although it fails.
    EXPECT_EQ(bedRoom->getComponentsAttrs().size(), 2U);
    handle(bedRoom, operation("enterChatMode"));
    // In chat mode the missing floor is reported and nothing is recorded, so the count stays at
    // two.
    EXPECT_EQ(handle(bedRoom, operation("removeGame")), "mBedRoomGround == nullptr");
    EXPECT_EQ(bedRoom->getComponentsAttrs().size(), 2U);
    handle(bedRoom, operation("exitChatMode"));
    // The new floor would have its game again; replaying the recorded removal takes it away.
    EXPECT_EQ(bedRoom->getGround()->getChildByName("game"), nullptr);
    // The game's cells are free to walk on again.
    EXPECT_EQ(bedRoom->getGround()->getGridMap()->getGridStatus({5, 2}), GridMap::FREE);
}

// The furniture subject repaints the room's pieces with the selected furniture; a key of another room is
// left alone, and a suit paints every slot of the room, the default pieces where it has none.
TEST_F(RoomModulesTest, FurnitureIsRepaintedWhenTheSelectionChanges) {
    // A key leads to a folder made of room, set and type: ("keting", "desk", "7") is looked up
    // under "stage/person/figure/keting/7/desk/". One key can paint several components, here the
    // desk and the diary.
    const std::string desk = "stage/person/figure/keting/7/desk/desk.png";
    mAssets.picture(desk, 40, 40, engine::Color4B(10, 20, 30, 255));
    mAssets.picture("stage/person/figure/keting/7/desk/diary.png", 20, 20, engine::Color4B(10, 20, 30, 255));
    mAssets.picture("stage/person/figure/keting/8/wallpaper/calendar.png", 30, 30,
                    engine::Color4B(9, 9, 9, 255));
    // The configuration of set 8 gives the colour of the calendar's digits as strings; it is
    // expected as Color3B(1, 2, 3) further down.
    mAssets.text("stage/person/figure/keting/8/wallpaper/config.json",
                 R"({"CALENDAR_DIGIT_COLOR":{"RED":"1","GREEN":"2","BLUE":"3"}})");
    // Suit 9 names a single piece, desk 7, and leaves the other slots of the room open.
    mAssets.text("stage/person/figure/keting/9/suit/config.json",
                 R"({"COMPONENTS":[{"ROOM":"keting","TYPE":"desk","ID":"7"}]})");
    RoomModule* room = load("livingRoom");
    const auto component = [room](const std::string& name) {
        return dynamic_cast<tivoro::ComponentButton*>(room->getComponentByName(name));
    };
    // Selecting only fills the calculator; the one notify() afterwards makes the room repaint. The
    // bed is the key of another room.
    mPersons->mFurnitureCalculator.selectKey(Furniture::Key("keting", "desk", "7"));
    mPersons->mFurnitureCalculator.selectKey(Furniture::Key("keting", "wallpaper", "8"));
    mPersons->mFurnitureCalculator.selectKey(Furniture::Key("woshi", "bed", "7"));
    mPersons->mFurnitureSubject.notify();
    EXPECT_EQ(component("desk")->getCurBackgroundPicture(), desk);
    EXPECT_EQ(component("diary")->getCurBackgroundPicture(), "stage/person/figure/keting/7/desk/diary.png");
    auto* calendar = dynamic_cast<tivoro::Memorial*>(component("calendar"));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->getCurBackgroundPicture(), "stage/person/figure/keting/8/wallpaper/calendar.png");
    EXPECT_EQ(calendar->getDigit(0)->getColor(), engine::Color3B(1, 2, 3));
    // The wallpaper of set 8 has no picture of its own: the wall's default shows.
    EXPECT_EQ(component("wallpaper")->getCurBackgroundPicture(),
              component("wallpaper")->getDefaultBackgroundPicture());

    // The pictures written above include none for chair set 7, so the chair falls back to its
    // default.
    room->updateFurnitureForKey(Furniture::Key("keting", "chair", "7"));
    EXPECT_EQ(component("leftchair")->getCurBackgroundPicture(),
              component("leftchair")->getDefaultBackgroundPicture());
    // Clears the earlier selections, so that the suit alone decides: desk 7 because it lists it,
    // and set 0 for the chair it does not mention.
    mPersons->mFurnitureCalculator.reset();
    room->updateFurnitureForKey(Furniture::Key("keting", "suit", "9"));
    EXPECT_EQ(component("desk")->getCurBackgroundPicture(), desk);
    EXPECT_EQ(component("leftchair")->getCurBackgroundPicture(),
              "stage/person/figure/keting/0/chair/leftchair.png");
}

// The living room shows the arrow of the guide's task; a tap completes its task only while that task is
// shown: "map" and "chat" before their transition, the weather after it.
TEST_F(RoomModulesTest, TheLivingRoomShowsTheTaskArrowAndItsTapsCompleteTheirTasks) {
    struct Case {
        const char* id;
        TaskSubject::Task task;
        // Empty when the task has no arrow in this room.
        std::optional<engine::Vec2> arrow;
        float rotation;
        const char* tapped;
        bool done;
    };
    // In "map-while-weather" the map is tapped while the weather task is shown: the transition is
    // still sent, but the arrow and the task stay.
    const std::vector<Case> cases = {
        {"map", TaskSubject::UPLOAD_LOCATION, engine::Vec2(960, 1070), 0, "map", true},
        {"weather", TaskSubject::CHECK_WEATHER, engine::Vec2(250, 1320), 270, "weather", true},
        {"chat", TaskSubject::CHAT_WITH_SPOUSE, engine::Vec2(930, 1750), 0, "chat", true},
        {"map-while-weather", TaskSubject::CHECK_WEATHER, engine::Vec2(250, 1320), 270, "map", false},
        {"no-arrow", TaskSubject::ACTION_HAPPY, std::nullopt, 0, "album", false},
    };
    // The guide is a singleton whose state outlives the room, so each case sets the task anew, and
    // does so before load(), where the room reads it.
    TaskSubject& guide = GuideManager::getInstance()->mTaskSubject;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        guide.mTask = c.task;
        RoomModule* room = load("livingRoom");
        engine::Node* arrow = room->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME);
        // After this assertion a found arrow implies an expected position, so reading *c.arrow
        // below is valid.
        ASSERT_EQ(arrow != nullptr, c.arrow.has_value());
        if (arrow != nullptr) {
            EXPECT_EQ(arrow->getPosition(), *c.arrow);
            EXPECT_EQ(arrow->getLocalZOrder(), TaskSubject::GUIDE_TASK_Z_ORDER);
            ASSERT_FALSE(arrow->getChildren().empty());
            // The rotation belongs to the arrow's first child, not to the node that carries the
            // name and the position.
            EXPECT_FLOAT_EQ(arrow->getChildren().front()->getRotation(), c.rotation);
        }
        tapComponent(room->getComponentByName(c.tapped));
        EXPECT_EQ(sent(), std::vector<std::string>{transition("livingRoom", c.tapped)});
        // The arrow must be gone if the tap completed the task or if there never was one. For
        // "map-while-weather" both are false, so it must still be there.
        EXPECT_EQ(room->getChildByName(TaskSubject::GUIDE_TASK_NODE_NAME) == nullptr, c.done || !c.arrow);
        EXPECT_EQ(guide.mTask, c.done ? TaskSubject::DONE : c.task);
        // The room reports the current task itself, and this must agree with the guide's own
        // state.
        EXPECT_EQ(room->getCurTaskGuide(), c.done ? TaskSubject::DONE : c.task);
        room->removeFromParent();
    }
}

// A tap on any button of the row sends the host to the view of that name, from the room it stands in.
TEST_F(RoomModulesTest, TheRowOfButtonsSendsTheHostToTheirViews) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> rooms = {
        {"livingRoom", {"chat", "menu", "balloon", "album", "task", "map", "calendar", "weather"}},
        {"bedRoom", {"chat", "menu", "balloon", "achievement", "giftbox", "signWob"}},
        {"balcony", {"chat", "menu", "balloon"}},
    };
    for (const auto& [name, buttons] : rooms) {
        SCOPED_TRACE(name);
        RoomModule* room = load(name);
        for (const std::string& button : buttons) {
            SCOPED_TRACE(button);
            // Cleared before each tap, so the comparison demands exactly one message per button.
            // The room stays open between taps.
            mSpy.clear();
            tapComponent(room->getComponentByName(button));
            EXPECT_EQ(sent(), std::vector<std::string>{transition(name, button)});
        }
        room->removeFromParent();
    }
}

} // namespace
