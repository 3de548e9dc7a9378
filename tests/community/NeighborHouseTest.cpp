/*
 * Tests the whole visit module, which owns the house or roof map, through message envelopes and
 * real touches. load puts the module on the scene, send wraps a CONTENT in an envelope with a new
 * sequence id, and answerTo collects the replies with that id from the spy. Replies stay in the
 * spy until it is cleared, so the ids must not repeat within a test.
 */
#include "NeighborTestScene.h"

#include "actors/CatManager.h"
#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "community/NeighborHouse.h"
#include "community/NeighborRoofMap.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"

#include <engine/ReleasePool.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace communitytest {
namespace {

using Requests = std::vector<std::string>;
using Touch = stagetest::TouchDriver;

const std::string SUCCESS = "handlePlatformMessage success";

// The INIT_DATA of a visit: the neighbour, the boy's name and the support state.
const std::string LOAD_VISIT =
    R"({"OPERATION":"loadModule","INIT_DATA":[)"
    R"({"OPERATION":"setNeighborId","NEIGHBOR_ID":"n1"},)"
    R"({"OPERATION":"setName","WHO":"boy","NAME":"Ming"},)"
    R"({"OPERATION":"setHasSupported","HAS_SUPPORTED":"false","NEIGHBOR_ID":"n1"}]})";

class NeighborHouseTest : public NeighborTestScene {
protected:
    // The module is removed and the release pool drained before the base fixture is taken down, so
    // that references waiting in the pool are dropped while the fixture is still whole.
    void TearDown() override {
        if (mModule != nullptr) {
            mModule->removeFromParent();
            mModule = nullptr;
            engine::ReleasePool::getInstance().drain();
        }
        NeighborTestScene::TearDown();
    }

    // Clears the spy after the first frame, so messages sent while the module is created are lost
    // to the caller. A test that wants to see them has to create the module itself.
    NeighborHouse* load() {
        mModule = NeighborHouse::create();
        if (mModule != nullptr) {
            mScene->addChild(mModule);
        }
        stagetest::FrameDriver::step();
        mSpy.clear();
        return mModule;
    }

    // Sends the CONTENT in an envelope of module "neighborHouse"; the answer's RESULT and REASON.
    std::string send(const std::string& content) {
        // Incremented before use, so the first envelope has id "1". The CONTENT is inserted as raw
        // JSON: a plain string has to bring its own quotes.
        const std::string seq = std::to_string(++mSeq);
        // The qualified name calls the base handler's version, which takes the whole envelope as
        // text, without virtual dispatch.
        mModule->StageMessageHandler::Handler::handlePlatformMessage(
            R"({"SEQ_ID":")" + seq + R"(","MODULE":"neighborHouse","LEVEL":"scene","CONTENT":)" + content +
            "}");
        return answerTo(seq);
    }

    // Entries without a result are not answers and are skipped. Several answers to one id are
    // joined with " | ", so a request answered twice fails the comparison, and one never answered
    // gives an empty text.
    std::string answerTo(const std::string& seq) const {
        std::string answer;
        for (size_t i = 0; i < mSpy.count(); ++i) {
            const auto message = mSpy.message(i);
            if (message.seqId == seq && !message.result.empty()) {
                answer += (answer.empty() ? "" : " | ") + message.result + " " + message.reason;
            }
        }
        return answer;
    }

    static std::string boyName(const NeighborHouseMap* map) {
        const auto* label = dynamic_cast<engine::ui::Text*>(
            map->getBoy()->getChildByName(NeighborHouseMap::PERSON_NAME_NODE));
        return label == nullptr ? std::string() : label->getString();
    }

    NeighborHouse* mModule = nullptr;
    int mSeq = 0;
};

// A visit keeps its first loadModule and replays it whenever a switch builds a new map. The two
// loads name the boy differently, "Ming" and then "Lei", so his label tells which load dressed the
// map.
TEST_F(NeighborHouseTest, ShowLocationRebuildsTheOtherMapFromTheFirstLoad) {
    ASSERT_NE(load(), nullptr);
    ASSERT_NE(mModule->getHouseMap(), nullptr);
    EXPECT_EQ(mModule->getRoofMap(), nullptr);
    EXPECT_EQ(send(LOAD_VISIT), "succ " + SUCCESS);
    EXPECT_EQ(
        send(R"({"OPERATION":"loadModule","INIT_DATA":[{"OPERATION":"setName","WHO":"boy","NAME":"Lei"}]})"),
        "succ " + SUCCESS);
    EXPECT_EQ(boyName(mModule->getHouseMap()), "Lei");

    const struct {
        const char* id;
        const char* location;
        bool house;
    } cases[] = {
        {"house-while-shown", R"("house")", true}, {"roof", R"("roof")", false},
        {"roof-again", R"("roof")", false},        {"any-other-is-roof", R"("garden")", false},
        {"missing-is-roof", "null", false},        {"back-home", R"("house")", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The map of the requested kind as it stood before the switch; null means that this case
        // has to build it. Asking for the place already shown must keep the same object.
        const NeighborHouseMap* before = c.house ? mModule->getHouseMap() : mModule->getRoofMap();
        EXPECT_EQ(send(std::string(R"({"OPERATION":"showLocation","LOCATION":)") + c.location + "}"),
                  "succ " + SUCCESS);
        const NeighborHouseMap* shown = c.house ? mModule->getHouseMap() : mModule->getRoofMap();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(c.house ? mModule->getRoofMap() : mModule->getHouseMap(), nullptr);
        if (before != nullptr) {
            EXPECT_EQ(shown, before);
        }
        // The roof map is also a house map by inheritance, so only the failed cast proves that the
        // plain house is shown.
        EXPECT_EQ(c.house, dynamic_cast<const NeighborRoofMap*>(shown) == nullptr);
        // The first load, not the second, dressed the new map; the replay answered nobody.
        EXPECT_EQ(boyName(shown), before != nullptr ? boyName(before) : "Ming");
        EXPECT_EQ(shown->getNeighborId(), "n1");
    }
    EXPECT_EQ(mModule->getNeighborId(), "n1");
}

// With no load to repeat, the new map keeps its initial neighbour id, and the one message in the
// spy is the answer to the switch.
TEST_F(NeighborHouseTest, ASwitchBeforeAnyLoadReplaysNothing) {
    ASSERT_NE(load(), nullptr);
    EXPECT_EQ(send(R"({"OPERATION":"showLocation","LOCATION":"roof"})"), "succ " + SUCCESS);
    ASSERT_NE(mModule->getRoofMap(), nullptr);
    EXPECT_EQ(mModule->getRoofMap()->getNeighborId(), NeighborHouseMap::INITIAL_NEIGHBOR_ID);
    EXPECT_EQ(mSpy.count(), 1U);
}

// The cases share one module and depend on their order: support is refused until setNeighborId has
// set "n1", and afterwards for any other id. Operations the module leaves to the map, such as
// setPetLevel, come back with the map's reason as a failure.
TEST_F(NeighborHouseTest, RequestsAnswerByTheVisitsRules) {
    ASSERT_NE(load(), nullptr);
    const struct {
        const char* id;
        const char* content;
        const char* answer;
    } cases[] = {
        {"no-neighbor-id", R"({"OPERATION":"setNeighborId"})", "fail missing NEIGHBOR_ID"},
        {"support-before-id", R"({"OPERATION":"setHasSupported","HAS_SUPPORTED":"true","NEIGHBOR_ID":"n1"})",
         "fail invalid NEIGHBOR_ID"},
        {"neighbor-id", R"({"OPERATION":"setNeighborId","NEIGHBOR_ID":"n1"})",
         "succ handlePlatformMessage success"},
        {"support-missing", R"({"OPERATION":"setHasSupported","NEIGHBOR_ID":"n1"})",
         "fail missing HAS_SUPPORTED or NEIGHBOR_ID"},
        {"support-other-neighbor",
         R"({"OPERATION":"setHasSupported","HAS_SUPPORTED":"true","NEIGHBOR_ID":"n2"})",
         "fail invalid NEIGHBOR_ID"},
        {"support-not-yet", R"({"OPERATION":"setHasSupported","HAS_SUPPORTED":"false","NEIGHBOR_ID":"n1"})",
         "succ handlePlatformMessage success"},
        {"to-the-map", R"({"OPERATION":"setPetLevel","LEVEL":"0"})", "fail LEVEL <= 0"},
        {"unknown", R"({"OPERATION":"dance"})", "fail invalid OPERATION: dance"},
        {"content-not-object", R"("text")", "fail Error parsing message"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(send(c.content), c.answer);
    }
    // Both requests with HAS_SUPPORTED "true" were refused, so neither may have changed the state.
    EXPECT_FALSE(mModule->hasSupported());
}

// After a tap on the button, a later request saying "false" can't take the support back. Draw 0
// places the button on the boy, which is why he is the one searched for it.
TEST_F(NeighborHouseTest, OnceSupportedAVisitStaysSupported) {
    mAssets.picture(std::string("stage/") + NeighborHouseMap::SUPPORT_BUTTON, 40, 20,
                    engine::Color4B(0, 200, 0, 255));
    setRandom(0);
    ASSERT_NE(load(), nullptr);
    ASSERT_EQ(send(LOAD_VISIT), "succ " + SUCCESS);
    auto* button = mModule->getHouseMap()->getBoy()->getChildByName(NeighborHouseMap::SUPPORT_NODE_NAME);
    ASSERT_NE(button, nullptr);
    const engine::Vec2 centre = button->convertToWorldSpace(
        engine::Vec2(button->getContentSize().width / 2.0f, button->getContentSize().height / 2.0f));
    Touch::tap(centre.x, centre.y);
    EXPECT_TRUE(mModule->hasSupported());

    EXPECT_EQ(send(R"({"OPERATION":"setHasSupported","HAS_SUPPORTED":"false","NEIGHBOR_ID":"n1"})"),
              "succ " + SUCCESS);
    // Counted as supported: the neighbours thank rather than offer the button again.
    EXPECT_EQ(mModule->getHouseMap()->getBoy()->getAction(), Person::CHEER);
    EXPECT_EQ(mModule->getHouseMap()->getBoy()->getChildByName(NeighborHouseMap::SUPPORT_NODE_NAME), nullptr);
}

// Starts with me eating on a chair and the pet following. The module is created directly because
// load would clear the very messages checked here.
TEST_F(NeighborHouseTest, TheVisitLeavesThePetAtHomeAndMeStanding) {
    mPersons->mMeStatus = PersonStatus(PersonStatus::EAT, "chair1", 0);
    mPets->mStatus = CatStatus(CatStatus::FOLLOW_ME, "", 0);
    ASSERT_NE(NeighborHouse::create(), nullptr);
    EXPECT_EQ(mPersons->mMeScene, NeighborHouse::MODULE_NAME);
    const Requests sent = requests();
    // Compares only the start of each message, since the status requests carry further members
    // after the ones of interest.
    const auto has = [&sent](const std::string& prefix) {
        return std::any_of(sent.begin(), sent.end(),
                           [&prefix](const std::string& text) { return text.rfind(prefix, 0) == 0; });
    };
    EXPECT_TRUE(has(R"(pet {"OPERATION":"setCatStatus","STATUS":"free")")) << ::testing::PrintToString(sent);
    EXPECT_TRUE(has(R"(person {"OPERATION":"setPersonStatus","WHO":"me","STATUS":"stand")"))
        << ::testing::PrintToString(sent);
}

TEST_F(NeighborHouseTest, OnlyAStillTouchTapsTheMap) {
    writeFurniture("door", 1, 1);
    ASSERT_NE(load(), nullptr);
    ASSERT_EQ(send(furniture({{"d", "door", 6, 6}})), "succ " + SUCCESS);
    // The point on the screen where the door is drawn; a tap there asks for the town.
    const engine::Vec2 tv = screenPointOf(itemTagged(mModule->getHouseMap(), "d"));
    const std::string toTv = R"(neighborHouse {"OPERATION":"transition","TO_VIEW":"seasideTown"})";
    // A move of (5, 4), about 6.4 units, still counts as a tap, while one of 30 pans the map.
    const struct {
        const char* id;
        std::vector<engine::Vec2> track;
        bool taps;
    } cases[] = {
        {"still", {tv, tv}, true},
        {"short-move", {tv, tv + engine::Vec2(5, 4)}, true},
        {"pan", {tv, tv + engine::Vec2(30, 0)}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        mSpy.clear();
        Touch::drag(c.track);
        const Requests sent = requests();
        // Searches for the request instead of comparing the whole list, because using the door
        // also sends a statistic event.
        EXPECT_EQ(std::find(sent.begin(), sent.end(), toTv) != sent.end(), c.taps)
            << ::testing::PrintToString(sent);
        EXPECT_EQ(mModule->getTouchState(), MapTouchTracker::IDLE);
    }
    mSpy.clear();
    Touch::down(tv.x, tv.y, 0);
    // A second finger lands 100 units away and moves to 150, which makes a pinch. The first finger
    // never leaves the door, yet lifting both must not count as a tap.
    Touch::down(tv.x + 100, tv.y, 1);
    Touch::move(tv.x + 150, tv.y, 1);
    EXPECT_EQ(mModule->getTouchState(), MapTouchTracker::PINCHING);
    Touch::up(tv.x + 150, tv.y, 1);
    Touch::up(tv.x, tv.y, 0);
    EXPECT_TRUE(requests().empty());
}

} // namespace
} // namespace communitytest
