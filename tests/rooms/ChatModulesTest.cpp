/*
 * Puts each chat module into the scene and checks the room it builds, the answers it gives to host
 * messages and how the couple is taken over and handed back. The two people belong to the base
 * scene and are moved under the module while it is shown. Timed behaviour, the partner's entrance
 * and a chat action, is checked by running frames for its length. Actions pass from the person
 * manager to a shared controller, which is gone once the module leaves the scene.
 */
#include "GroundTestScene.h"

#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "rooms/ChatAvatars.h"
#include "rooms/ChatOnBedRoom.h"
#include "rooms/ChatOnLivingRoom.h"
#include "rooms/ChatPersonController.h"
#include "rooms/components/Bed.h"
#include "rooms/components/BedRoomWeather.h"
#include "rooms/components/BedRoomWindow.h"
#include "rooms/components/BedsideTable.h"
#include "rooms/components/Carpet.h"
#include "rooms/components/ChairLeft.h"
#include "rooms/components/ChairRight.h"
#include "rooms/components/Floor.h"
#include "rooms/components/Quilt.h"
#include "rooms/components/Table.h"
#include "rooms/components/Wall.h"
#include "rooms/components/Weather.h"
#include "rooms/components/Window.h"
#include "support/FrameDriver.h"

#include <engine/Scene.h>

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using roomstest::GroundTestScene;

// About 213.3, the height at which both people stand, at the partner's start as well as at the end
// of the walk.
constexpr float HOME_Y = 1920.0f / 9;

// A subclass of the component passes too, and a null node fails. Each instance has the same
// signature, so it can be stored in the table of expected children.
template <typename Component> bool isA(engine::Node* node) {
    return dynamic_cast<Component*>(node) != nullptr;
}

class ChatModulesTest : public GroundTestScene {
protected:
    // Hands the bare content to the module, without the envelope of SEQ_ID, MODULE and LEVEL that
    // the person manager gets. Parse errors are not checked, so the text must be valid JSON.
    static std::string handle(ChatModule* module, const std::string& content) {
        rapidjson::Document document;
        document.Parse(content.c_str());
        return module->handlePlatformMessage(static_cast<const rapidjson::Value&>(document));
    }
};

// Each chat module is the whole room in the host's names, in drawing order, with the couple in front:
// me at home facing left, the partner walking in from the left; both keep their anchors and facing sign.
TEST_F(ChatModulesTest, EachModuleShowsItsRoomWithTheCoupleInFront) {
    // The backdrop is listed from back to front: entry i must match child i in both name and type.
    struct Case {
        std::string module;
        std::function<ChatModule*()> create;
        std::vector<std::pair<std::string, std::function<bool(engine::Node*)>>> backdrop;
    };
    const std::vector<Case> cases = {
        {"livingRoomChat",
         [] { return ChatOnLivingRoom::create(); },
         {{"wallpaper", isA<tivoro::Wall>},
          {"floor", isA<tivoro::Floor>},
          {"carpet", isA<tivoro::Carpet>},
          {"weather", isA<tivoro::Weather>},
          {"window", isA<tivoro::Window>},
          {"desk", isA<tivoro::Table>},
          {"leftChair", isA<tivoro::ChairLeft>},
          {"rightChair", isA<tivoro::ChairRight>}}},
        {"bedRoomChat",
         [] { return ChatOnBedRoom::create(); },
         {{"wallpaper", isA<tivoro::Wall>},
          {"floor", isA<tivoro::Floor>},
          {"carpet", isA<tivoro::Carpet>},
          {"weather", isA<tivoro::BedRoomWeather>},
          {"window", isA<tivoro::BedRoomWindow>},
          {"bed", isA<tivoro::Bed>},
          {"quilt", isA<tivoro::Quilt>},
          {"bedsideTable", isA<tivoro::BedsideTable>}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        // A mirrored scale and an unusual anchor are set before the module takes the person over,
        // to show that both survive: -1 becomes -AVATAR_SCALE, not +AVATAR_SCALE, and the anchor
        // stays at (0.25, 0.75).
        mMe->setScaleX(-1.0f);
        mMe->setAnchorPoint(Vec2(0.25f, 0.75f));
        ChatModule* module = c.create();
        mScene->addChild(module);
        EXPECT_EQ(module->getModuleName(), c.module);
        EXPECT_EQ(mPersons->mMeScene, c.module);
        const auto& children = module->getChildren();
        // Eight backdrop parts and two people make ten children. This has to stop the test on
        // failure, because the loop below indexes the list.
        ASSERT_EQ(children.size(), c.backdrop.size() + 2);
        for (size_t i = 0; i < c.backdrop.size(); ++i) {
            SCOPED_TRACE(c.backdrop[i].first);
            EXPECT_EQ(children[i]->getName(), c.backdrop[i].first);
            EXPECT_TRUE(c.backdrop[i].second(children[i]));
            // The backdrop parts share order 0, so their place in the list decides which covers
            // which.
            EXPECT_EQ(children[i]->getLocalZOrder(), 0);
        }
        for (Person* person : {mMe, mSpouse}) {
            EXPECT_EQ(person->getParent(), module);
            EXPECT_EQ(person->getLocalZOrder(), ChatModule::AVATAR_Z_ORDER);
            EXPECT_FLOAT_EQ(person->getScaleY(), ChatPersonController::AVATAR_SCALE);
        }
        EXPECT_FLOAT_EQ(mMe->getScaleX(), -ChatPersonController::AVATAR_SCALE);
        EXPECT_EQ(mMe->getAnchorPoint(), Vec2(0.25f, 0.75f));
        EXPECT_EQ(mMe->getPosition(), Vec2(900, HOME_Y));
        EXPECT_TRUE(mMe->isFacingLeft());
        EXPECT_FALSE(mSpouse->isFacingLeft());
        // The partner starts left of x = 0 by its own width and 100 more; a width of 200 would
        // give -300.
        EXPECT_EQ(mSpouse->getPosition(), Vec2(-mSpouse->getContentSize().width - 100, HOME_Y));
        // The extra 0.05 seconds let the walk finish, so the end position can be compared exactly.
        stagetest::FrameDriver::seconds(ChatAvatars::ENTRANCE_SECONDS + 0.05);
        EXPECT_EQ(mSpouse->getPosition(), Vec2(180, HOME_Y));

        // Removing the module must release the people rather than take them along: they have no
        // parent and their normal scale again, ready for the next room.
        module->removeFromParent();
        for (Person* person : {mMe, mSpouse}) {
            EXPECT_EQ(person->getParent(), nullptr);
            EXPECT_FLOAT_EQ(person->getScaleY(), 1.0f);
        }
        EXPECT_EQ(ChatPersonController::peekInstance(), nullptr);
        mMe->setAnchorPoint(Vec2(0.5f, 0.0f));
    }
}

// The module's own "setComponentAttrs": a direct child that is a component takes the attributes, and
// what it makes of them does not change the answer.
TEST_F(ChatModulesTest, ComponentAttributesAnswerByTheBackdropsNames) {
    // The messages go to one module in turn, so what an earlier case changes is still there for
    // the later ones. Names are case sensitive: leftChair is found and leftchair is not. Leaving
    // ATTRS out is an error, but a string in its place is still answered with success, and so is
    // loadModule with an unknown operation inside.
    struct Case {
        const char* id;
        std::string content;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"refused-still-succeeds",
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"leftChair","ATTRS":{"colour":"red"}})",
         "handlePlatformMessage success"},
        {"applied",
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"desk","ATTRS":{"backgroundPicture":"stage/person/figure/keting/0/desk/desk.png"}})",
         "handlePlatformMessage success"},
        {"rooms-name", R"({"OPERATION":"setComponentAttrs","COMPONENT":"leftchair","ATTRS":{}})",
         "invalid COMPONENT: leftchair"},
        {"no-component-node", R"({"OPERATION":"setComponentAttrs","COMPONENT":"","ATTRS":{}})",
         "invalid COMPONENT: "},
        {"no-attrs", R"({"OPERATION":"setComponentAttrs","COMPONENT":"desk"})", "missing COMPONENT or ATTRS"},
        {"attrs-not-object", R"({"OPERATION":"setComponentAttrs","COMPONENT":"desk","ATTRS":"x"})",
         "handlePlatformMessage success"},
        {"no-chat-mode-here", R"({"OPERATION":"enterChatMode"})", "invalid OPERATION: enterChatMode"},
        {"load", R"({"OPERATION":"loadModule","INIT_DATA":[{"OPERATION":"dance"}]})",
         "handlePlatformMessage success"},
    };
    ChatModule* module = ChatOnLivingRoom::create();
    mScene->addChild(module);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(handle(module, c.content), c.reason);
    }
    auto* desk = dynamic_cast<tivoro::ComponentButton*>(module->getChildByName("desk"));
    // The picture set by the "applied" case is still shown, so the later messages to the desk did
    // not disturb it.
    EXPECT_EQ(desk->getCurBackgroundPicture(), "stage/person/figure/keting/0/desk/desk.png");
    // Attributes set this way go to the component and are not recorded in the module's own list.
    EXPECT_TRUE(module->getComponentsAttrs().empty());
}

// The person manager's chat actions are acted out by the shared controller.
TEST_F(ChatModulesTest, ChatActionsFromTheHostAreActedOut) {
    ChatModule* module = ChatOnBedRoom::create();
    mScene->addChild(module);
    // Waits until the partner has arrived, so the entrance is over before the action begins.
    stagetest::FrameDriver::seconds(ChatAvatars::ENTRANCE_SECONDS + 0.05);
    // This goes to the person manager, not to the module, so it needs the full envelope.
    mPersons->handlePlatformMessage(
        R"({"SEQ_ID":"7","MODULE":"person","LEVEL":"scene","CONTENT":{"OPERATION":"chatAction","TYPE":"smile","WHO":"me"}})");
    // The action shows at once, before another frame runs, and the person counts as busy until
    // SINGLE_ACTION_SECONDS have passed.
    EXPECT_EQ(mMe->getAction(), Person::SMILE);
    EXPECT_FALSE(ChatPersonController::getInstance()->isFree(mMe));
    stagetest::FrameDriver::seconds(ChatPersonController::SINGLE_ACTION_SECONDS + 0.05);
    EXPECT_TRUE(ChatPersonController::getInstance()->isFree(mMe));
}

} // namespace
