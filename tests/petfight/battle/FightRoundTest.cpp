// The fight scene offline: its requests wait unsent, the fight data and the pushes are handed to it, and
// the clock and the frames move by hand.
#include "petfight/battle/Ballistics.h"
#include "petfight/battle/Fight_1Pvs1P.h"
#include "petfight/data/GameManager.h"
#include "petfight/net/GameMessageManager.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using game::Fight_1Pvs1P;
using game::Fight_1Pvs1P_base;

// Both pets report grid (6, 2), each counted from its own side, so the opponent has to appear at
// (-6, 2). Blood starts at 100, unlike the 90 and 80 that startRound sends, so a test can tell
// which message was applied last.
constexpr const char* FIGHT_DATA =
    R"({"result":"succ","fight_field":"beach","my_pet_fight_data":{"left_blood":"100","grid":{"x":"6","y":"2"},)"
    R"("skill":[],"prop":[]},"opponent_pet_fight_data":{"left_blood":"100","grid":{"x":"6","y":"2"},"skill":[],)"
    R"("prop":[]},"opponent_pet_base_data":{"base_blood":"100","name":"Rival","level":"7","species":"dog",)"
    R"("skill":[{"id":"a","name":"A"},{"id":"b","name":"B"},{"id":"c","name":"C"}]},"opponent_owner_data":{}})";

// Each test begins with the fight data taken in and a round asked for, so a startRound push is
// what the scene waits for next. The fight data pass through the message manager, while push hands
// its text straight to the scene.
class FightRoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance()->setWritablePath(mDir.path());
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(1920, 1080);
        director->setDesignResolutionSize(1920, 1080, engine::ResolutionPolicy::EXACT_FIT);
        director->setAnimationInterval(1.0 / 60.0);
        engine::Scene* scene = engine::Scene::create();
        director->runWithScene(scene);
        game::GameManager::getInstance()->getPetData().mSpecies = "cat";
        // Message ids go up by one, so the id given to this probe shows that the scene's own
        // request gets pckId + 1. The reply must carry that id to be matched to the request.
        // Constructing another message between the probe and that request would break the match.
        rapidjson::Value probe(rapidjson::kObjectType);
        int pckId = 0;
        game::GameMessageManager::getInstance()->constructSendMessage(pckId, "fight_1Pvs1P", probe);
        mFight = Fight_1Pvs1P::create();
        scene->addChild(mFight);
        std::string reply = R"({"pck_id":")";
        reply += std::to_string(pckId + 1);
        reply += R"(","module":"fight_1Pvs1P","content":)";
        reply += FIGHT_DATA;
        reply += "}";
        game::GameMessageManager::getInstance()->recvMessage(reply);
        // The round is asked for only after the loading time, so the extra 0.1 s makes sure that
        // point is passed.
        advance(game::TIME_FOR_LOADING_FIGHT_UI + 0.1f);
    }
    void TearDown() override {
        // The scene goes first, while the managers it works with still exist. Draining the pool
        // then frees what was left to it before those singletons are destroyed.
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        engine::ReleasePool::getInstance().drain();
        game::GameMessageManager::destroyInstance();
        game::GameManager::destroyInstance();
        engine::Director::destroyInstance();
    }

    void advance(float seconds) {
        // The clock jumps by the whole span before the first frame runs. Fractions of a
        // millisecond are cut off.
        mClock.advance(static_cast<int64_t>(seconds * 1000));
        stagetest::FrameDriver::seconds(seconds);
    }
    void push(const std::string& content) {
        // The content is pasted in unescaped, so it must be a complete JSON object.
        std::string text = R"({"pck_id":"0","module":"fight_1Pvs1P","content":)";
        text += content;
        text += "}";
        mFight->handleGameMessage(text);
    }
    void startRound(int id, bool mine, int seconds, int wind) {
        // Numbers and flags travel as strings. The id must be higher than the current one for the
        // round to take effect, because repeated and older rounds are dropped.
        std::string content = R"({"operation":"startRound","cur_round_id":")";
        content += std::to_string(id);
        content += R"(","is_my_round":")";
        content += mine ? "true" : "false";
        content += R"(","remain_second":")";
        content += std::to_string(seconds);
        content += R"(","wind_level":")";
        content += std::to_string(wind);
        content += R"(","my_pet":{"grid":{"x":"6","y":"2"},"left_blood":"90"},)"
                   R"("opponent_pet":{"grid":{"x":"6","y":"2"},"left_blood":"80"}})";
        push(content);
    }
    // The x of every picture the countdown shows.
    std::vector<float> countdown() const {
        std::vector<float> xs;
        for (const engine::Node* child : mFight->getCountdownNode()->getChildren()) {
            xs.push_back(child->getPositionX());
        }
        return xs;
    }
    int shownArrows(int list) const {
        int shown = 0;
        for (const engine::Sprite* arrow : mFight->getWindArrows(list)) {
            shown += arrow->isVisible() ? 1 : 0;
        }
        return shown;
    }

    stagetest::TempDir mDir;
    engine::ManualClock mClock{1772712000000LL};
    // Built from mClock, so it must stay declared after it. That order also destroys it before the
    // clock.
    engine::ScopedClock mScope{mClock};
    Fight_1Pvs1P* mFight = nullptr;
};

TEST_F(FightRoundTest, TheFightDataPlaceTheOpponentMirroredAndKeepItsSkillsOnlyForTwo) {
    EXPECT_EQ(mFight->getState(), Fight_1Pvs1P_base::ROUND_REQUESTED);
    EXPECT_EQ(mFight->pointToGrid(mFight->getMyPet().pet->getPosition()), GridMap::Grid(6, 2));
    EXPECT_EQ(mFight->pointToGrid(mFight->getOpponentPet().pet->getPosition()), GridMap::Grid(-6, 2));
    // The fight data list three skills. This rules out that all three are kept and leaves the
    // exact count open.
    EXPECT_NE(mFight->getOpponentPet().mSkills.size(), 3u);
    EXPECT_EQ(mFight->getOpponentPet().mName, "Rival");
}

TEST_F(FightRoundTest, TheCountdownShowsTenAtMostThenTheDigitThenVs) {
    startRound(1, true, 12, 0);
    struct Step {
        const char* id;
        float after;
        std::vector<float> xs;
    };
    // Each wait adds to the ones before: 12 s left, then 10, 9 and 1. Three pictures stand for the
    // two digits of 10 and one more, two for a single digit and one more, so the positions alone
    // tell the cases apart.
    const Step steps[] = {
        {"12 left shows 10", 0.0f, {-60.0f, 0.0f, 60.0f}},
        {"10 left still 10", 2.0f, {-60.0f, 0.0f, 60.0f}},
        {"9 left", 1.0f, {-30.0f, 40.0f}},
        {"1 left", 8.0f, {-30.0f, 40.0f}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.id);
        advance(step.after);
        EXPECT_EQ(countdown(), step.xs);
    }
    // A resent round changes nothing: the countdown goes on from where it was.
    startRound(1, true, 12, 0);
    // A restarted countdown would show the three pictures of 10 again.
    EXPECT_EQ(countdown(), (std::vector<float>{-30.0f, 40.0f}));
    EXPECT_EQ(mFight->getMyPet().leftBlood, 90);
    // At 0 my round times out: the next round is asked for, and "vs" shows.
    advance(1.1f);
    EXPECT_EQ(mFight->getState(), Fight_1Pvs1P_base::ROUND_REQUESTED);
    // The timeout is checked after the first 1.1 s, the single "vs" picture only after a further
    // 1.1 s.
    advance(1.1f);
    EXPECT_EQ(countdown(), (std::vector<float>{0.0f}));
}

TEST_F(FightRoundTest, WindArrowsPointByTheThrowerAndTheSign) {
    struct Case {
        const char* id;
        bool mine;
        int wind;
        int first;
        int second;
    };
    // The list depends on thrower and sign together: a tail wind in my round and a head wind in
    // theirs both light list 0, the other two pairings list 1. The count is the wind's size, held
    // to 10, so 99 lights 10 arrows.
    const Case cases[] = {
        {"my round, +4", true, 4, 4, 0},  {"their round, +4", false, 4, 0, 4},
        {"my round, -3", true, -3, 0, 3}, {"their round, -3", false, -3, 3, 0},
        {"calm", true, 0, 0, 0},          {"beyond the scale", true, 99, 10, 0},
    };
    int round = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Every case needs a new id, or its round would be dropped and the arrows of the case
        // before would stay.
        startRound(round++, c.mine, 12, c.wind);
        EXPECT_EQ(shownArrows(0), c.first);
        EXPECT_EQ(shownArrows(1), c.second);
    }
}

TEST_F(FightRoundTest, AWalkIsCutToTheTimeLeftButAlwaysTakesOneStep) {
    const std::vector<GridMap::Grid> row = {{8, 2}, {7, 2}, {6, 2}, {5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}};
    // Two grids make one step, the least a walk gets even with zero or negative time left. A path
    // of a single grid has no step to take and comes back empty.
    EXPECT_EQ(mFight->cutPathByTime(row, 0).size(), 2u);
    EXPECT_EQ(mFight->cutPathByTime(row, -5).size(), 2u);
    EXPECT_EQ(mFight->cutPathByTime(row, 100).size(), row.size());
    EXPECT_TRUE(mFight->cutPathByTime({{8, 2}}, 10).empty());
    // 1 s covers 512 points: the walk ends on the grid during whose step the second runs out.
    const std::vector<GridMap::Grid> cut = mFight->cutPathByTime(row, 1);
    float before = 0.0f;
    // Sums every step but the last. With a cut of four grids the loop adds the first two steps,
    // and the total below adds the third. The time must run out within that last step, so the sum
    // is under 512 without it and at least 512 with it.
    for (size_t i = 1; i + 1 < cut.size(); ++i) {
        before += mFight->gridToPoint(cut[i - 1]).distance(mFight->gridToPoint(cut[i]));
    }
    const float total =
        before + mFight->gridToPoint(cut[cut.size() - 2]).distance(mFight->gridToPoint(cut.back()));
    EXPECT_LT(before, 512.0f);
    EXPECT_GE(total, 512.0f);
}

TEST_F(FightRoundTest, PushesOfAnotherRoundResyncAndOldRoundsAreDropped) {
    startRound(3, false, 12, 0);
    push(
        R"({"operation":"opponentPetMove","cur_round_id":"2","path":[{"x":"6","y":"2"},{"x":"3","y":"2"}]})");
    // Not acted on: the pet stays, and the scene asks for the current round.
    EXPECT_FALSE(mFight->getOpponentPet().moving);
    EXPECT_EQ(mFight->getState(), Fight_1Pvs1P_base::ROUND_REQUESTED);
    // Round 2 is older than round 3, so it is dropped even though the scene is waiting for a
    // round.
    startRound(2, true, 12, 0);
    EXPECT_EQ(mFight->getRound().curRoundId, "3");
    // Untrusted grids stay on the field.
    startRound(4, false, 12, 0);
    push(
        R"({"operation":"opponentPetMove","cur_round_id":"4","path":[{"x":"6","y":"2"},{"x":"-999","y":"77"}]})");
    // Gives the pet time to walk before its place is checked. The target (-999, 77) lies far
    // outside, so the bounds hold only if the grid is brought back onto the field.
    advance(3.0f);
    const GridMap::Grid at = mFight->pointToGrid(mFight->getOpponentPet().pet->getPosition());
    EXPECT_LE(std::abs(at.x), 8);
    EXPECT_GE(at.y, 0);
    EXPECT_LE(at.y, 4);
}

TEST_F(FightRoundTest, TheGameOverPicksItsDialog) {
    struct Case {
        const char* id;
        const char* succ;
        const char* condition;
        int expectedCondition;
        const char* dialog;
    };
    // The condition is looked at before the success flag: a surrender shows the win dialog
    // although the flag is "false", and an unknown word shows the negative one although it is
    // "true". Only "normal" lets the flag decide.
    const Case cases[] = {
        {"normal win", "true", "normal", Fight_1Pvs1P_base::NORMAL, Fight_1Pvs1P::WIN_DIALOG},
        {"normal loss", "false", "normal", Fight_1Pvs1P_base::NORMAL, Fight_1Pvs1P::LOSE_DIALOG},
        {"opponent gave up", "false", "surrender", Fight_1Pvs1P_base::OPPONENT_SURRENDERED,
         Fight_1Pvs1P::WIN_DIALOG},
        {"any other word", "true", "timeout", Fight_1Pvs1P_base::OTHER, Fight_1Pvs1P::NEGATIVE_DIALOG},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A finished fight ignores further pushes, so each case needs a new one. The fixture is
        // already set up when the body starts, hence TearDown first. The last case is left for the
        // framework to tear down.
        TearDown();
        SetUp();
        startRound(1, true, 12, 0);
        std::string over = R"({"operation":"gameOver","is_my_pet_succ":")";
        over += c.succ;
        over += R"(","condition":")";
        over += c.condition;
        over += R"(","award":{"type":"candy","number":"5"},"balance":{"candy":"10"},"star_changed":"-3",)"
                R"("round_number":"4"})";
        push(over);
        EXPECT_EQ(mFight->getState(), Fight_1Pvs1P_base::OVER);
        EXPECT_EQ(mFight->getResult().condition, c.expectedCondition);
        EXPECT_EQ(mFight->getResult().starChange, -3);
        engine::Node* frame = mFight->getChildByName(Fight_1Pvs1P_base::RESULT_DIALOG_NAME);
        ASSERT_NE(frame, nullptr);
        // A std::function because the search calls itself by name, which needs the capture by
        // reference. It looks at every depth below the node, but not at the node itself.
        std::function<bool(const engine::Node*)> holds = [&](const engine::Node* node) {
            for (const engine::Node* child : node->getChildren()) {
                if (child->getName() == c.dialog || holds(child)) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(holds(frame));
        // Pushes after the end are ignored.
        startRound(2, true, 12, 0);
        // Round 2 would have been accepted in a running fight, so the id staying at 1 shows that
        // the end blocks it.
        EXPECT_EQ(mFight->getRound().curRoundId, "1");
    }
}

} // namespace
