// One frame of a random-match fight at 1920 x 1080 while my shell is in the air, over the demo pack:
// the frame step (the shell's flight, the pets, countdown and bars) and its software rendering
// ("FightThrowFrame"), against the same frame's Cairo calls recorded once and replayed with raw Cairo
// onto a frame of their own ("FightThrowFrameCairo"). Ratio: the first over the second, time per frame.
// The fight runs offline: its requests wait unsent, the fight data and the rounds are handed to it.
#include "FrameReplay.h"

#include "petfight/battle/Fight_1Pvs1P.h"
#include "petfight/data/GameManager.h"
#include "petfight/net/GameMessageManager.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int64_t START_MILLIS = 1772712000000LL;
// The bar is held this many frames before the release: a throw across the net.
constexpr int HOLD_FRAMES = 70;
// Frames into the flight before measuring starts.
constexpr int FLIGHT_WARM_UP = 10;

std::string fightData() {
    return R"({"result":"succ","fight_field":"beach","my_pet_fight_data":{"left_blood":"100","grid":{"x":"5","y":"2"},)"
           R"("skill":["poison","dizzy"],"prop":["shotgun"]},"opponent_pet_fight_data":{"left_blood":"100",)"
           R"("grid":{"x":"5","y":"2"},"skill":[],"prop":[]},"opponent_pet_base_data":{"base_blood":"100",)"
           R"("name":"Rival","level":"7","species":"dog","figure":[],"skill":[]},"opponent_owner_data":)"
           R"({"sex":"2","name":"Ann","headphoto":{"host":"","name":""}}})";
}

std::string startRound(int round) {
    std::string push =
        R"({"pck_id":"0","module":"fight_1Pvs1P","content":{"operation":"startRound","cur_round_id":")";
    push += std::to_string(round);
    push +=
        R"(","is_my_round":"true","remain_second":"12","wind_level":"3","my_pet":{"grid":{"x":"5","y":"2"},)"
        R"("left_blood":"100","passive_skill":[],"status":[],"using_prop":"shotgun"},"opponent_pet":)"
        R"({"grid":{"x":"5","y":"2"},"left_blood":"100","passive_skill":[],"status":[],"using_prop":""}}})";
    return push;
}

// The fight on a running scene at the frame size, offline, its fight data taken.
class FightScene {
public:
    FightScene() {
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(STAGE_DEMO_ASSET_DIR), std::string(STAGE_DEMO_ASSET_DIR) + "stage/"});
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(WIDTH, HEIGHT);
        director->setDesignResolutionSize(WIDTH, HEIGHT, engine::ResolutionPolicy::EXACT_FIT);
        engine::installRendering();
        engine::Scene* scene = engine::Scene::create();
        director->runWithScene(scene);
        game::PetDataSubject& pet = game::GameManager::getInstance()->getPetData();
        pet.mSpecies = "cat";
        pet.mLevel = 5;
        pet.mName = "Tom";
        pet.mBaseBlood = 100;
        // The fight's first request takes the number after this one.
        rapidjson::Value probe(rapidjson::kObjectType);
        int pckId = 0;
        game::GameMessageManager::getInstance()->constructSendMessage(pckId, "fight_1Pvs1P", probe);
        mFight = game::Fight_1Pvs1P::create();
        scene->addChild(mFight);
        std::string reply = R"({"pck_id":")";
        reply += std::to_string(pckId + 1);
        reply += R"(","module":"fight_1Pvs1P","content":)";
        reply += fightData();
        reply += "}";
        game::GameMessageManager::getInstance()->recvMessage(reply);
        // The loading time, then the first round.
        for (int i = 0; i < 200; ++i) {
            frame();
        }
        startThrow();
    }

    ~FightScene() {
        engine::Director::getInstance()->getRunningScene()->removeAllChildren();
        engine::ReleasePool::getInstance().drain();
        game::GameMessageManager::destroyInstance();
        game::GameManager::destroyInstance();
        engine::Director::destroyInstance();
    }

    FightScene(const FightScene&) = delete;
    FightScene& operator=(const FightScene&) = delete;

    void frame() { mFrames.step(); }
    bool throwing() const {
        return mFight->getState() == game::Fight_1Pvs1P_base::SHELL_FLYING &&
               mFight->isAttackAnimationRunning();
    }

    // A new round of mine, the bar held and let go, and a few frames into the flight.
    void startThrow() {
        mFight->handleGameMessage(startRound(++mRound));
        mFight->forceOnTouchBeganCallback(nullptr);
        for (int i = 0; i < HOLD_FRAMES; ++i) {
            frame();
        }
        mFight->forceOnTouchEndedCallback(nullptr);
        for (int i = 0; i < FLIGHT_WARM_UP; ++i) {
            frame();
        }
    }

private:
    ClockedFrames mFrames{START_MILLIS};
    game::Fight_1Pvs1P* mFight = nullptr;
    int mRound = 0;
};

void FightThrowFrame(benchmark::State& state) {
    FightScene scene;
    for (auto _ : state) {
        if (!scene.throwing()) {
            state.PauseTiming();
            scene.startThrow();
            state.ResumeTiming();
        }
        scene.frame();
    }
}

void FightThrowFrameCairo(benchmark::State& state) {
    FightScene scene;
    replayRecordedFrame(
        state, [&scene] { scene.frame(); }, WIDTH, HEIGHT);
}

} // namespace

BENCHMARK(FightThrowFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(FightThrowFrameCairo)->Unit(benchmark::kMillisecond);
