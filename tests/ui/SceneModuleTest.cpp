/*
 * Sends JSON requests through the message manager and handler to a small SceneModule and checks
 * the answers, the record of attribute requests and the replay of that record. TestRoom supplies
 * the operation table, the views to search and a rebuild of its view; TextComponent keeps the
 * texts it receives, so the tests can see what arrived and in which order. The fixture links the
 * singletons to the room, and send() expects one answer per request. A rebuilt view starts with
 * blank components, which makes the effect of a replay visible.
 */
#include "ui/SceneModule.h"

#include "UiTestScene.h"
#include "bridge/channel/StageMessageHandler.h"
#include "bridge/channel/StageMessageManager.h"
#include "support/HostSpy.h"
#include "ui/ComponentButton.h"

#include <engine/Create.h>
#include <engine/Log.h>
#include <engine/Node.h>

#include <array>
#include <string>
#include <vector>

namespace {

using stagetest::HostSpy;

// A component that takes only "text" and keeps every text it was given.
class TextComponent : public engine::Node, public tivoro::ComponentButton {
public:
    static TextComponent* create(const std::string& name) {
        auto* component = engine::create<TextComponent>();
        // Components are looked up by node name, so the COMPONENT member of a request has to match
        // this.
        component->setName(name);
        return component;
    }
    using tivoro::ComponentButton::setAttr;
    // Overriding one overload hides the inherited ones for calls on this type; the using
    // declaration above keeps the object overload visible. Refusing a name here is what makes a
    // request end in "setComponentAttrs failed".
    bool setAttr(const std::string& name, const std::string& value) override {
        if (name != "text") {
            return false;
        }
        texts.push_back(value);
        return true;
    }
    std::vector<std::string> texts;
};

// A small room: the component "wall" of its own, a plain node "plain", and a view that holds "lamp"
// and, once switched, also "fan". "switchView" builds the view anew and replays the record; requests for
// "wobbo" are not recorded.
class TestRoom : public SceneModule {
public:
    static constexpr const char* MODULE_NAME = "testRoom";

    static TestRoom* create(FrameRate frameRate) { return engine::create<TestRoom>(frameRate); }

    bool init() override {
        SceneModule::init();
        addChild(TextComponent::create("wall"));
        auto* plain = engine::Node::create();
        plain->setName("plain");
        addChild(plain);
        buildView(false);
        return true;
    }

    // Gives null when the lookup finds nothing of this type. After a view switch it has to be
    // called again, since "lamp" is then another object.
    TextComponent* component(const std::string& name) const {
        return dynamic_cast<TextComponent*>(getComponentByName(name));
    }

protected:
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override {
        // runOperation searches this table by the OPERATION text, and a name without a row is
        // answered with "invalid OPERATION". The array size has to follow the rows: a larger one
        // would leave an empty entry at the end.
        static const std::array<Operation<TestRoom>, 2> operations{{
            {OPERATION_SET_COMPONENT_ATTRS, &TestRoom::setComponentAttrs},
            {"switchView", &TestRoom::switchView},
        }};
        return runOperation(*this, operations, operation, content);
    }
    bool shouldRecord(const std::string& component) const override { return component != "wobbo"; }
    // Reads mView at the time of the call, so a lookup after buildView searches the new view and
    // not the removed one.
    std::vector<engine::Node*> componentViews() const override { return {mView}; }

private:
    // The constructor is private, so engine::create needs this to build a room.
    friend class engine::Creation;
    explicit TestRoom(FrameRate frameRate) : SceneModule(MODULE_NAME, frameRate) {}

    // Takes the old view out before its pointer is overwritten. The first call, from init, finds
    // none. The new components carry over no texts from the old ones.
    void buildView(bool withFan) {
        if (mView != nullptr) {
            mView->removeFromParent();
        }
        mView = engine::Node::create();
        mView->addChild(TextComponent::create("lamp"));
        if (withFan) {
            mView->addChild(TextComponent::create("fan"));
        }
        addChild(mView);
    }

    std::string switchView(const rapidjson::Value&) {
        buildView(true);
        // Must follow buildView: the replay looks components up by name, and "fan" does not exist
        // until the new view is in place.
        loadComponentsAttrs();
        return StageMessageHandler::HANDLE_SUCCESS;
    }

    // The view currently shown, null until init has built the first one.
    engine::Node* mView = nullptr;
};

class SceneModuleTest : public uitest::UiTestScene {
protected:
    void SetUp() override {
        uitest::UiTestScene::SetUp();
        mRoom = TestRoom::create(SceneModule::FrameRate::FOLLOW_ACTORS);
        mScene->addChild(mRoom);
        StageMessageManager::getInstance()->setStageMessageHandler(StageMessageHandler::getInstance());
        // The name registered here is the one that send() writes as MODULE; with another name the
        // request would not reach this room.
        StageMessageHandler::getInstance()->registerMessageHandler(TestRoom::MODULE_NAME, mRoom);
    }
    void TearDown() override {
        // The handler has the room registered, so it goes before the base class takes down the
        // Director and the scene that holds the room.
        StageMessageHandler::destroyInstance();
        StageMessageManager::destroyInstance();
        uitest::UiTestScene::TearDown();
    }

    // Delivers one request for the room with the CONTENT and returns the answer's reason.
    std::string send(const std::string& content) {
        // Cleared first so that the count below covers this request alone. The content is pasted
        // in as raw JSON and has to be a complete value.
        spy.clear();
        StageMessageManager::getInstance()->platformSendMessageToStage(
            R"({"SEQ_ID":"7","MODULE":"testRoom","LEVEL":"scene","CONTENT":)" + content + "}");
        EXPECT_EQ(spy.count(), 1U);
        return spy.lastMessage().reason;
    }

    HostSpy spy;
    TestRoom* mRoom = nullptr;
};

TEST_F(SceneModuleTest, ComponentAttributesAreAnsweredAndRecordedBeforeTheLookup) {
    struct Case {
        const char* id;
        std::string content;
        std::string reason;
        bool recorded;
    };
    // Recording does not depend on success: a refused attribute and an unknown component are both
    // recorded. It takes a textual COMPONENT, an ATTRS member and the consent of shouldRecord.
    const std::vector<Case> cases = {
        {"own", R"({"OPERATION":"setComponentAttrs","COMPONENT":"wall","ATTRS":{"text":"a"}})",
         "handlePlatformMessage success", true},
        {"in-view", R"({"OPERATION":"setComponentAttrs","COMPONENT":"lamp","ATTRS":{"text":"b"}})",
         "handlePlatformMessage success", true},
        {"refused", R"({"OPERATION":"setComponentAttrs","COMPONENT":"wall","ATTRS":{"colour":"red"}})",
         "setComponentAttrs failed", true},
        {"not-yet-there", R"({"OPERATION":"setComponentAttrs","COMPONENT":"fan","ATTRS":{"text":"c"}})",
         "invalid COMPONENT: fan", true},
        {"no-component-node", R"({"OPERATION":"setComponentAttrs","COMPONENT":"plain","ATTRS":{"text":"d"}})",
         "invalid COMPONENT: plain", true},
        {"never-recorded", R"({"OPERATION":"setComponentAttrs","COMPONENT":"wobbo","ATTRS":{"text":"e"}})",
         "invalid COMPONENT: wobbo", false},
        {"no-attrs", R"({"OPERATION":"setComponentAttrs","COMPONENT":"wall"})", "missing COMPONENT or ATTRS",
         false},
        {"name-not-text", R"({"OPERATION":"setComponentAttrs","COMPONENT":5,"ATTRS":{}})",
         "missing COMPONENT or ATTRS", false},
        {"unknown", R"({"OPERATION":"dance"})", "invalid OPERATION: dance", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The record grows from case to case, so each one is measured against the size just before
        // it.
        const size_t before = mRoom->getComponentsAttrs().size();
        EXPECT_EQ(send(c.content), c.reason);
        ASSERT_EQ(mRoom->getComponentsAttrs().size(), before + (c.recorded ? 1 : 0));
        if (c.recorded) {
            EXPECT_EQ(mRoom->getComponentsAttrs().back(), c.content);
        }
    }
    // The refused colour left nothing behind, and the texts meant for other names did not end up
    // here.
    EXPECT_EQ(mRoom->component("wall")->texts, std::vector<std::string>{"a"});
    EXPECT_EQ(mRoom->component("lamp")->texts, std::vector<std::string>{"b"});
}

TEST_F(SceneModuleTest, ANewViewGetsTheRecordReplayedOldestFirstWithoutAnswers) {
    send(R"({"OPERATION":"setComponentAttrs","COMPONENT":"lamp","ATTRS":{"text":"first"}})");
    // There is no "fan" yet, so this request fails now and takes effect only in the replay.
    send(R"({"OPERATION":"setComponentAttrs","COMPONENT":"fan","ATTRS":{"text":"early"}})");
    send(R"({"OPERATION":"setComponentAttrs","COMPONENT":"lamp","ATTRS":{"text":"latest"}})");
    send(R"({"OPERATION":"setComponentAttrs","COMPONENT":"wobbo","ATTRS":{"text":"gone"}})");
    // A copy, because the later comparison needs the state before the switch; a reference would
    // compare the record with itself.
    const std::vector<std::string> record = mRoom->getComponentsAttrs();

    // One answer, the switch's own; replayed requests are not recorded again.
    EXPECT_EQ(send(R"({"OPERATION":"switchView"})"), "handlePlatformMessage success");
    EXPECT_EQ(mRoom->getComponentsAttrs(), record);
    // The switch made a new "lamp", so both texts come from the replay and not from the requests
    // sent above.
    EXPECT_EQ(mRoom->component("lamp")->texts, (std::vector<std::string>{"first", "latest"}));
    EXPECT_EQ(mRoom->component("fan")->texts, std::vector<std::string>{"early"});
    // Nothing was recorded for the module's own component, so the replay leaves it alone.
    EXPECT_TRUE(mRoom->component("wall")->texts.empty());
}

// A host that sends attributes without end: the record keeps the latest 1,024 in arrival order, and each
// dropped one is logged; the replay gives the survivors in order.
TEST_F(SceneModuleTest, AFullRecordDropsItsOldestRequestWithALogLine) {
    const size_t extra = 3;
    // Also builds the expected texts, so the number inside tells which request sits at either end
    // of the record.
    const auto request = [](size_t i) {
        return R"({"OPERATION":"setComponentAttrs","COMPONENT":"lamp","ATTRS":{"text":")" +
               std::to_string(i) + R"("}})";
    };
    engine::LogCapture log;
    // Sends 1,027 requests, numbered 0 to 1026. The first three are pushed out, which leaves 3 to
    // 1026.
    for (size_t i = 0; i < SceneModule::MAX_RECORDED_REQUESTS + extra; ++i) {
        send(request(i));
    }
    const std::vector<std::string>& record = mRoom->getComponentsAttrs();
    ASSERT_EQ(record.size(), SceneModule::MAX_RECORDED_REQUESTS);
    EXPECT_EQ(record.front(), request(extra));
    EXPECT_EQ(record.back(), request(SceneModule::MAX_RECORDED_REQUESTS + extra - 1));
    EXPECT_EQ(log.count("more than 1024 recorded requests, the oldest one dropped"), extra);

    send(R"({"OPERATION":"switchView"})");
    // Fetched after the switch: the old lamp had received all 1,027 texts, the new one has just
    // the replayed 1,024.
    const std::vector<std::string>& texts = mRoom->component("lamp")->texts;
    ASSERT_EQ(texts.size(), SceneModule::MAX_RECORDED_REQUESTS);
    EXPECT_EQ(texts.front(), std::to_string(extra));
    EXPECT_EQ(texts.back(), std::to_string(SceneModule::MAX_RECORDED_REQUESTS + extra - 1));
}

TEST_F(SceneModuleTest, TheModuleHostReadsTheNameAndTheFrameRateClass) {
    EXPECT_EQ(mRoom->getModuleName(), "testRoom");
    EXPECT_EQ(mRoom->getFrameRate(), SceneModule::FrameRate::FOLLOW_ACTORS);
    EXPECT_EQ(TestRoom::create(SceneModule::FrameRate::LOW)->getFrameRate(), SceneModule::FrameRate::LOW);
    // Loading applies INIT_DATA through the same table, as contents of their own.
    EXPECT_EQ(
        send(
            R"({"OPERATION":"loadModule","INIT_DATA":[{"OPERATION":"setComponentAttrs","COMPONENT":"wall","ATTRS":{"text":"x"}},{"OPERATION":"dance"}]})"),
        "handlePlatformMessage success");
    EXPECT_EQ(mRoom->component("wall")->texts, std::vector<std::string>{"x"});
    EXPECT_EQ(mRoom->getComponentsAttrs().size(), 1U);
}

} // namespace
