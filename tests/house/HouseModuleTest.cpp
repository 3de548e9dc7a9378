/*
 * Runs the house and the roof as whole modules on a live scene and checks their maps, their
 * touches, chat mode and the answers to platform messages. The guide's progress, set before a
 * module is created, decides between the tutorial map and the live map with its bar. Tests then
 * act from outside, by touches, by JSON requests and by letting frames pass, and look at the node
 * tree, the returned reasons and the requests caught by mSpy. One module exists at a time, so
 * loading another ends the pointers taken from the last.
 */
#include "GuideMapTestScene.h"

#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "house/ChatModeLayer.h"
#include "house/ChatTransit.h"
#include "house/House.h"
#include "house/HouseMainMap.h"
#include "house/HouseMapGuide.h"
#include "house/Roof.h"
#include "house/RoofMainMap.h"
#include "house/RoofMapGuide.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"
#include "ui/Button.h"

#include <engine/ReleasePool.h>
#include <engine/ui/ImageView.h>

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace housetest {
namespace {

using P = ProgressSubject;
using Touch = stagetest::TouchDriver;

// Owns the life of the module under test. load and removeModule keep mModule in step with the
// scene, and request and itemPoint work on whatever module was loaded last.
class HouseModuleTest : public GuideMapTestScene {
protected:
    void TearDown() override {
        // The module goes first, while the scene and the avatars it uses still stand; the base
        // class takes those down afterwards.
        removeModule();
        GuideMapTestScene::TearDown();
    }

    // The module as the module host makes it at the progress, on the running scene, after one frame.
    template <typename Module> Module* load(P::Progress progress) {
        // Removes the last module before the progress changes, so the old one does not run under
        // the new step.
        removeModule();
        setProgress(progress);
        Module* module = Module::create();
        // Kept as the base type for the helpers, while the caller gets the exact type back. Both
        // are null if creation failed, which callers check before they send requests.
        mModule = module;
        if (module != nullptr) {
            mScene->addChild(module);
        }
        stagetest::FrameDriver::step();
        // Drops what the module sent while starting, so a test sees just the requests its own
        // actions cause.
        mSpy.clear();
        return module;
    }

    void removeModule() {
        if (mModule != nullptr) {
            mModule->removeFromParent();
            mModule = nullptr;
            // Released nodes may wait in the pool until the end of a frame. Draining it here lets
            // them go now, before the next module is made or the scene is taken down.
            engine::ReleasePool::getInstance().drain();
        }
    }

    // The reason the module answers for a CONTENT.
    std::string request(const std::string& content) const {
        // The content has to be valid JSON and a module has to be loaded, as neither is checked
        // here.
        rapidjson::Document json;
        json.Parse(content.c_str());
        // The cast passes the document as the plain value it derives from, which is the type the
        // handler is called with.
        return mModule->handlePlatformMessage(static_cast<const rapidjson::Value&>(json));
    }

    // A screen point of a placed item of the live map that a tap hits.
    engine::Vec2 itemPoint(const std::string& tag) const {
        // Needs a module that shows its live map; in a tutorial getLiveMap returns null.
        const HouseObject* object = mModule->getLiveMap()->findObjectByTag(tag);
        // The fatal ASSERT macros work just in functions returning void, so this one notes the
        // failure and returns an empty point.
        EXPECT_NE(object, nullptr) << tag;
        if (object == nullptr) {
            return {};
        }
        const engine::Node* picture = object->getMainSprite();
        const engine::Size size = picture->getContentSize();
        // Walks up the picture's middle line from half its height in steps of 4 until the map's
        // own hit test names this item, since another item may cover the centre. A picture 100
        // high is tried at 50, 54 and so on up to 98.
        for (float y = size.height / 2.0f; y < size.height; y += 4.0f) {
            const engine::Vec2 point = picture->convertToWorldSpace(engine::Vec2(size.width / 2.0f, y));
            if (mModule->getLiveMap()->getObjectAtScreenPoint(point) == object) {
                return point;
            }
        }
        ADD_FAILURE() << "no point of " << tag << " is seen";
        return {};
    }

    // The scene holds the module; this pointer is null before the first load and after
    // removeModule.
    HouseModule* mModule = nullptr;
};

// The map each module shows for its life, chosen by the guide's progress, and the bar's guide arrow.
TEST_F(HouseModuleTest, TheProgressChoosesTheTutorialOrTheLiveMap) {
    struct Case {
        const char* id;
        bool roof;
        P::Progress progress;
        // True expects the tutorial map and no bar, false the live map with its bar.
        bool tutorial;
        // Not compared in the tutorial rows, where there is no bar to ask; their 0 is just a
        // filler.
        int32_t guideStatus;
    };
    // The same progress can mean different things to the two modules: after
    // INVITOR_FINISH_AT_HOUSE the house points to the roof's tab, while the roof shows no arrow.
    // INVITOR_START_AT_ROOF likewise gives the live map in the house and the tutorial on the roof.
    const std::vector<Case> cases = {
        {"house-no-guide", false, P::NONE, false, MainControlLayer::GUIDE_NONE},
        {"house-first-step", false, P::INVITOR_START_AT_HOUSE, true, 0},
        {"house-last-step", false, P::INVITOR_BACK_FROM_TASK_AHEAD, true, 0},
        {"house-finished", false, P::INVITOR_FINISH_AT_HOUSE, false, MainControlLayer::GUIDE_ROOF_TAB},
        {"house-on-the-roof", false, P::INVITOR_START_AT_ROOF, false, MainControlLayer::GUIDE_NONE},
        {"house-roof-finished", false, P::INVITOR_FINISH_AT_ROOF, false,
         MainControlLayer::GUIDE_SEASIDE_TOWN},
        {"house-invitee-steps", false, P::INVITEE_BACK_FROM_TASK_AHEAD, true, 0},
        {"house-invitee-finished", false, P::INVITEE_FINISH_AT_HOUSE, false,
         MainControlLayer::GUIDE_ROOF_TAB},
        {"roof-first-step", true, P::INVITOR_START_AT_ROOF, true, 0},
        {"roof-back-from-pet-house", true, P::INVITOR_BACK_FROM_PET_HOUSE, true, 0},
        {"roof-finished", true, P::INVITOR_FINISH_AT_ROOF, false, MainControlLayer::GUIDE_SEASIDE_TOWN},
        {"roof-house-finished", true, P::INVITOR_FINISH_AT_HOUSE, false, MainControlLayer::GUIDE_NONE},
        {"roof-invitee-steps", true, P::INVITEE_START_AT_ROOF, true, 0},
        {"roof-invitee-finished", true, P::INVITEE_FINISH_AT_ROOF, false,
         MainControlLayer::GUIDE_SEASIDE_TOWN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // House and Roof pointers have no common type of their own, so one side is cast to the
        // base for the conditional to compile.
        HouseModule* module =
            c.roof ? static_cast<HouseModule*>(load<Roof>(c.progress)) : load<House>(c.progress);
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(mPersons->mMeScene, c.roof ? "roof" : "house");
        EXPECT_EQ(module->getTutorialMap() != nullptr, c.tutorial);
        // Together with the line above this demands exactly one of the two maps.
        EXPECT_EQ(module->getLiveMap() == nullptr, c.tutorial);
        if (c.tutorial) {
            EXPECT_EQ(module->getMainControlLayer(), nullptr);
            continue;
        }
        ASSERT_NE(module->getMainControlLayer(), nullptr);
        EXPECT_EQ(module->getMainControlLayer()->getGuideStatus(), c.guideStatus);
        EXPECT_EQ(module->getMainControlLayer()->getModuleName(), c.roof ? "roof" : "house");
        EXPECT_EQ(module->getMainControlLayer()->getCurScene(),
                  c.roof ? MainControlLayer::ROOF : MainControlLayer::HOUSE);
    }
}

// The tutorial ends once: its last tap builds the live map, which takes the avatars, and the tutorial
// map goes a moment later; requests are answered by the live map from then on.
TEST_F(HouseModuleTest, TheTutorialMapGivesWayToTheLiveMapOnce) {
    House* house = load<House>(P::INVITOR_BACK_FROM_TASK_PAUSE);
    ASSERT_NE(house->getHouseMapGuide(), nullptr);
    // While the tutorial runs, requests that would change the live map are turned down with a
    // fixed reason. The same removeGame is sent again at the end and then succeeds.
    EXPECT_EQ(request(R"({"OPERATION":"setComponentAttrs","COMPONENT":"menu","ATTRS":{}})"),
              House::TUTORIAL_REASON);
    EXPECT_EQ(request(R"({"OPERATION":"removeGame"})"), House::TUTORIAL_REASON);
    // The progress has to arrive before the tap, because the tap on this step is the one that ends
    // the tutorial.
    informProgress(P::INVITOR_BACK_FROM_TASK_AHEAD);
    tap(OK_BUTTON);
    EXPECT_EQ(sentProgress(), std::vector<std::string>{"invitor_finishAtHouse"});
    // The live map is there right after the tap, before another frame has run.
    ASSERT_NE(house->getHouseMainMap(), nullptr);
    EXPECT_EQ(house->getMainControlLayer()->getGuideStatus(), MainControlLayer::GUIDE_ROOF_TAB);
    // The avatar has already moved to the new map's layer, so it does not go away with the
    // tutorial map.
    EXPECT_EQ(mPersons->mMe->getParent(), house->getHouseMainMap()->getMapLayer());
    // The tutorial map is removed later than the tap that ended it, so two frames pass before it
    // is expected to be gone.
    stagetest::FrameDriver::step();
    stagetest::FrameDriver::step();
    EXPECT_EQ(house->getHouseMapGuide(), nullptr);
    EXPECT_EQ(house->getChildrenCount(), 2u) << "the live map and the bar";
    EXPECT_EQ(request(R"({"OPERATION":"removeGame"})"), "handlePlatformMessage success");

    // The roof's tutorial ends on the seaside town's step: the live roof points there.
    Roof* roof = load<Roof>(P::INVITEE_START_AT_ROOF);
    // The house pointer is dead from here on, as loading the roof removed that module.
    tap(FIRST_OF_TWO_BUTTONS);
    tap({229.0f, 213.0f});
    informProgress(P::INVITEE_BACK_FROM_PET_HOUSE);
    // A second and a frame pass after the progress has arrived, before the last button is tapped.
    stagetest::FrameDriver::seconds(1.0);
    stagetest::FrameDriver::step();
    tap(OK_BUTTON);
    ASSERT_NE(roof->getRoofMainMap(), nullptr);
    EXPECT_EQ(roof->getMainControlLayer()->getGuideStatus(), MainControlLayer::GUIDE_SEASIDE_TOWN);
    stagetest::FrameDriver::step();
    stagetest::FrameDriver::step();
    EXPECT_EQ(roof->getRoofMapGuide(), nullptr);
}

// Every answer of "setComponentAttrs", "removeGame" and an unknown operation, in both modules and both
// states.
TEST_F(HouseModuleTest, EveryRequestGetsItsReason) {
    struct Case {
        const char* id;
        bool roof;
        P::Progress progress;
        // Sent as it stands, so a row shows the exact message; each row gets a freshly loaded
        // module and is not touched by the ones before.
        const char* content;
        const char* reason;
    };
    const char* success = "handlePlatformMessage success";
    // The two modules differ in more than their components. removeGame is known to the house
    // alone, so the roof calls it invalid. In its tutorial the house still names an unknown
    // operation and still enters chat mode, while the roof answers "guide mode" to all three
    // requests tried. A missing COMPONENT and a missing ATTRS share one reason, and an attribute
    // that cannot be applied gives "setComponentAttrs failed".
    const std::vector<Case> cases = {
        {"house-menu", false, P::NONE,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"menu","ATTRS":{"newMessageNum":"2"}})", success},
        {"house-chat", false, P::NONE,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"chat","ATTRS":{"newMessageNum":"3"}})", success},
        {"house-balloon", false, P::NONE,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"balloon","ATTRS":{"status":"shaking"}})", success},
        {"house-task", false, P::NONE,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"task","ATTRS":{"newMessageNum":"1"}})", success},
        {"house-item", false, P::NONE,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"calendar","ATTRS":{"newMessageNum":"1"}})",
         success},
        {"house-door", false, P::NONE, R"({"OPERATION":"setComponentAttrs","COMPONENT":"door","ATTRS":{}})",
         success},
        {"house-refused", false, P::NONE,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"calendar","ATTRS":{"shape":{}}})",
         "setComponentAttrs failed"},
        {"house-no-component", false, P::NONE, R"({"OPERATION":"setComponentAttrs","ATTRS":{}})",
         "missing COMPONENT or ATTRS"},
        {"house-no-attrs", false, P::NONE, R"({"OPERATION":"setComponentAttrs","COMPONENT":"menu"})",
         "missing COMPONENT or ATTRS"},
        {"house-remove-game", false, P::NONE, R"({"OPERATION":"removeGame"})", success},
        {"house-unknown", false, P::NONE, R"({"OPERATION":"fly"})", "invalid OPERATION: fly"},
        {"house-guide-attrs", false, P::INVITOR_START_AT_HOUSE,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"menu","ATTRS":{}})", "mHouseMapGuide != nullptr"},
        {"house-guide-unknown", false, P::INVITOR_START_AT_HOUSE, R"({"OPERATION":"fly"})",
         "invalid OPERATION: fly"},
        {"house-guide-chat", false, P::INVITOR_START_AT_HOUSE, R"({"OPERATION":"enterChatMode"})", success},
        {"roof-weather", true, P::NONE,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"weather","ATTRS":{"weather":{"TYPE":"sunny"}}})",
         success},
        {"roof-weather-refused", true, P::NONE,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"weather","ATTRS":{"shape":{}}})",
         "setComponentAttrs failed"},
        {"roof-door", true, P::NONE,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"door","ATTRS":{"newMessageNum":"1"}})", success},
        {"roof-menu", true, P::NONE,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"menu","ATTRS":{"newMessageNum":"0"}})", success},
        {"roof-remove-game", true, P::NONE, R"({"OPERATION":"removeGame"})", "invalid OPERATION: removeGame"},
        {"roof-guide-attrs", true, P::INVITOR_START_AT_ROOF,
         R"({"OPERATION":"setComponentAttrs","COMPONENT":"weather","ATTRS":{}})",
         "guide mode, mRoofMapGuide != nullptr"},
        {"roof-guide-unknown", true, P::INVITOR_START_AT_ROOF, R"({"OPERATION":"fly"})",
         "guide mode, mRoofMapGuide != nullptr"},
        {"roof-guide-chat", true, P::INVITOR_START_AT_ROOF, R"({"OPERATION":"enterChatMode"})",
         "guide mode, mRoofMapGuide != nullptr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Fatal, because request reads through the module pointer.
        ASSERT_NE(c.roof ? static_cast<HouseModule*>(load<Roof>(c.progress)) : load<House>(c.progress),
                  nullptr);
        EXPECT_EQ(request(c.content), c.reason);
    }
}

// A good reason alone does not show that anything happened, so this follows two requests to their
// visible effects.
TEST_F(HouseModuleTest, TheBarsAttributesReachTheBar) {
    House* house = load<House>(P::NONE);
    request(R"({"OPERATION":"setComponentAttrs","COMPONENT":"menu","ATTRS":{"newMessageNum":"2"}})");
    // A message count of "2" has to light the red dot on the menu button.
    EXPECT_TRUE(house->getMainControlLayer()
                    ->getMenuButton()
                    ->getChildByName(MainControlLayer::MENU_RED_DOT)
                    ->isVisible());
    request(R"({"OPERATION":"removeGame"})");
    const HouseObject* game = house->getHouseMainMap()->findObjectByTag("house_game");
    // The game is hidden, not taken out: its item can still be found by tag after removeGame.
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(game->getMainSprite()->isVisible());
}

// The touch state machine: short moves leave a tap, longer ones pan, a second finger pinches and a touch
// that pinched never taps; each tap here falls on the calendar, which asks for its view.
TEST_F(HouseModuleTest, TouchesTapPanAndPinchTheLiveMap) {
    House* house = load<House>(P::NONE);
    // Found once, in the view the map opens with. The point stays right for later cases because
    // each of them puts that view back first.
    const engine::Vec2 calendar = itemPoint("house_calendar");
    // The spy lists a request as the module's name, a space and the JSON text, so the whole line
    // has to match.
    const std::string tapped = R"(house {"OPERATION":"transition","TO_VIEW":"calendar"})";
    struct Case {
        const char* id;
        // The offsets are measured from the calendar and not from the previous event, so {1, 0,
        // 10, 0} after {1, 0, 5, 0} is a further move of 5.
        std::vector<std::vector<float>>
            events; // kind (0 down, 1 move, 2 up), finger, dx, dy from the calendar
        int taps;
        bool pans;
        bool pinches;
    };
    // Small moves that end 10 and 7 away from the start still tap, while a move of 20 pans. Two
    // resting fingers give one tap in total, as the second one is not over the calendar. After a
    // pinch neither finger taps, whichever lifts first.
    const std::vector<Case> cases = {
        {"tap", {{0, 0, 0, 0}, {2, 0, 0, 0}}, 1, false, false},
        {"short-moves",
         {{0, 0, 0, 0}, {1, 0, 5, 0}, {1, 0, 10, 0}, {1, 0, 10, 7}, {2, 0, 10, 7}},
         1,
         false,
         false},
        {"drag", {{0, 0, 0, 0}, {1, 0, 20, 0}, {2, 0, 20, 0}}, 0, true, false},
        {"pinch-first-finger-lifts",
         {{0, 0, 0, 0}, {0, 1, 300, -300}, {1, 1, 200, -200}, {2, 0, 0, 0}, {2, 1, 200, -200}},
         0,
         false,
         true},
        {"pinch-second-finger-lifts",
         {{0, 0, 0, 0}, {0, 1, 300, -300}, {1, 1, 400, -400}, {2, 1, 400, -400}, {2, 0, 0, 0}},
         0,
         false,
         true},
        {"two-fingers-still",
         {{0, 0, 0, 0}, {0, 1, 300, -300}, {2, 0, 0, 0}, {2, 1, 300, -300}},
         1,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Scale before origin, because the range an origin may take depends on the scale.
        house->getHouseMainMap()->setMapScale(HouseMainMap::START_SCALE);
        house->getHouseMainMap()->setMapOrigin(HouseMainMap::START_ORIGIN);
        // Read back instead of using the constant, in case the map adjusted the origin to its
        // edges.
        const engine::Vec2 origin = house->getHouseMainMap()->getMapOrigin();
        const float scale = house->getHouseMainMap()->getMapScale();
        stagetest::FrameDriver::seconds(1.0);
        // Cleared after the pause, so requests sent late by the previous case are not counted
        // here.
        mSpy.clear();
        for (const std::vector<float>& e : c.events) {
            const engine::Vec2 at = calendar + engine::Vec2(e[2], e[3]);
            const int finger = static_cast<int>(e[1]);
            if (e[0] == 0) {
                Touch::down(at.x, at.y, finger);
                // Holds for the second finger too: going down brings the state to TOUCHED again.
                EXPECT_EQ(house->getTouchState(), MapTouchTracker::TOUCHED);
            } else if (e[0] == 1) {
                Touch::move(at.x, at.y, finger);
            } else {
                Touch::up(at.x, at.y, finger);
                // The first finger to lift already returns the state to IDLE, even while the other
                // one is still down.
                EXPECT_EQ(house->getTouchState(), MapTouchTracker::IDLE);
            }
        }
        int taps = 0;
        for (const std::string& sent : mSpy.requests()) {
            // Other requests are passed over; just the calendar's own counts as a tap.
            taps += sent == tapped ? 1 : 0;
        }
        EXPECT_EQ(taps, c.taps);
        // A pinch may shift the origin as well, since it zooms around the fingers, so a changed
        // origin counts as a pan just in the cases without a pinch.
        EXPECT_EQ(house->getHouseMainMap()->getMapOrigin() != origin && !c.pinches, c.pans);
        EXPECT_EQ(house->getHouseMainMap()->getMapScale() != scale, c.pinches);
    }
}

// The two modules differ in when the dress bar closes: the house does it as soon as a finger goes
// down, the roof waits for a move, and 2 units are enough.
TEST_F(HouseModuleTest, ATouchOnTheHouseClosesTheBarsAndAMoveOnTheRoofDoes) {
    House* house = load<House>(P::NONE);
    house->getMainControlLayer()->setDressBarVisible(true);
    Touch::down(540, 900);
    EXPECT_FALSE(house->getMainControlLayer()->getDressBar()->isVisible());
    // Ends the touch before the next module is loaded, so no finger is left down.
    Touch::up(540, 900);

    Roof* roof = load<Roof>(P::NONE);
    roof->getMainControlLayer()->setDressBarVisible(true);
    Touch::down(540, 900);
    EXPECT_TRUE(roof->getMainControlLayer()->getDressBar()->isVisible());
    Touch::move(542, 900);
    EXPECT_FALSE(roof->getMainControlLayer()->getDressBar()->isVisible());
    Touch::up(542, 900);
}

// Chat mode lays the chat view over the map with the bar hidden; a repeated switch changes nothing, and
// leaving gives the avatars back to the map.
TEST_F(HouseModuleTest, ChatModeComesAndGoesOnce) {
    for (bool roof : {false, true}) {
        SCOPED_TRACE(roof ? "roof" : "house");
        HouseModule* module = roof ? static_cast<HouseModule*>(load<Roof>(P::NONE)) : load<House>(P::NONE);
        const char* success = "handlePlatformMessage success";
        // Leaving a mode that was never entered is answered with success and does nothing.
        EXPECT_EQ(request(R"({"OPERATION":"exitChatMode"})"), success);
        EXPECT_EQ(request(R"({"OPERATION":"enterChatMode"})"), success);
        EXPECT_EQ(request(R"({"OPERATION":"enterChatMode"})"), success);
        // Counts by name, since a lookup by name would return one layer and hide a second one
        // added by the repeated request.
        size_t layers = 0;
        for (const engine::Node* child : module->getChildren()) {
            layers += child->getName() == ChatModeLayer::NODE_NAME ? 1 : 0;
        }
        EXPECT_EQ(layers, 1u);
        EXPECT_TRUE(module->isChatMode());
        EXPECT_FALSE(module->getMainControlLayer()->isVisible());
        const engine::Node* chat = module->getChildByName(ChatModeLayer::NODE_NAME);
        EXPECT_EQ(chat->getLocalZOrder(), ChatModeLayer::Z_ORDER);
        // The avatars are moved and not copied: while chat mode lasts their parent is the chat
        // layer.
        EXPECT_EQ(mPersons->mMe->getParent(), chat);
        EXPECT_EQ(mPersons->mSpouse->getParent(), chat);
        EXPECT_FLOAT_EQ(mPersons->mMe->getScale(), 0.9f);

        EXPECT_EQ(request(R"({"OPERATION":"exitChatMode"})"), success);
        // The second exit must not fail or disturb the avatars, which the first one has already
        // given back.
        EXPECT_EQ(request(R"({"OPERATION":"exitChatMode"})"), success);
        EXPECT_EQ(module->getChildByName(ChatModeLayer::NODE_NAME), nullptr);
        EXPECT_TRUE(module->getMainControlLayer()->isVisible());
        EXPECT_EQ(mPersons->mMe->getParent(), module->getLiveMap()->getMapLayer());
    }

    // In the house's tutorial the guide lends its avatars and takes them back where they stood.
    House* house = load<House>(P::INVITOR_BACK_FROM_TASK_PAUSE);
    // Noted before chat mode moves the avatar, to compare with the place it gets back.
    const engine::Vec2 mine = mPersons->mMe->getPosition();
    request(R"({"OPERATION":"enterChatMode"})");
    EXPECT_EQ(mPersons->mMe->getParent(), house->getChildByName(ChatModeLayer::NODE_NAME));
    request(R"({"OPERATION":"exitChatMode"})");
    EXPECT_EQ(mPersons->mMe->getParent(), house->getHouseMapGuide()->getMapLayer());
    EXPECT_EQ(mPersons->mMe->getPosition(), mine);
}

// The chat button: the map's camera move, with every touch taken meanwhile, then the host's chat view.
TEST_F(HouseModuleTest, TheChatButtonAsksForTheChatViewAfterTheCameraMove) {
    for (bool roof : {false, true}) {
        SCOPED_TRACE(roof ? "roof" : "house");
        HouseModule* module = roof ? static_cast<HouseModule*>(load<Roof>(P::NONE)) : load<House>(P::NONE);
        const tivoro::Button* button = module->getMainControlLayer()->getChatButton();
        // A button's centre in its own coordinates is half its size; converting it gives the
        // screen point to tap.
        tap(button->convertToWorldSpace(
            engine::Vec2(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f)));
        // The cover takes the touches during the camera move, so its absence would leave the map
        // open to taps.
        ASSERT_NE(module->getChildByName(ChatTransit::COVER_NODE_NAME), nullptr);
        EXPECT_TRUE(module->getLiveMap()->isTransitingToChat());
        // Waits for the longest time the move may take, so the test does not depend on how far the
        // camera has to go.
        stagetest::FrameDriver::seconds(LiveHouseMap::CHAT_MAX_TRANSIT_SECONDS);
        stagetest::FrameDriver::step();
        const std::string view =
            std::string(roof ? "roof" : "house") + R"( {"OPERATION":"transition","TO_VIEW":"chat"})";
        // Compares the whole list: the view is asked for once, and nothing else is sent along the
        // way.
        EXPECT_EQ(mSpy.requests(), std::vector<std::string>{view});
        // The cover outlives the request by this time, so it is still in place while the chat view
        // is being opened.
        stagetest::FrameDriver::seconds(ChatTransit::LINGER_SECONDS);
        stagetest::FrameDriver::step();
        EXPECT_EQ(module->getChildByName(ChatTransit::COVER_NODE_NAME), nullptr);
    }
}

} // namespace
} // namespace housetest
