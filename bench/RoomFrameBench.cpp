// One frame of the living room at 1080 x 1920 over the demo asset pack, with the couple, the pet and
// every component showing news (the television's advertisement, the attention animations, the calendar's
// digits): the director's frame, update and software render ("LivingRoomFrame"), against the same frame's
// Cairo calls recorded once and replayed with raw Cairo onto a frame of their own
// ("LivingRoomFrameCairoReplay"). Ratio: the first over the second, time per frame.
#include "FrameReplay.h"

#include "bridge/catalog/StageCatalog.h"
#include "bridge/catalog/StageCore.h"
#include "bridge/channel/StageMessageManager.h"
#include "bridge/host/StageDelegate.h"

#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
// Frames run before measuring, so that the walks, entrances and attention animations have begun.
constexpr int WARM_UP_FRAMES = 90;
// 2026-03-05 10:00 UTC: a morning in the living room, the same for every run.
constexpr int64_t MORNING_MILLIS = 1772704800000LL;

// The host's side of the channel: every text the core sends is taken and dropped.
class DroppingHost : public StageMessageManager::PlatformMessageHandler {
public:
    bool stageSendMessageToPlatform(const std::string&) override { return true; }
};

std::string request(int seq, const std::string& module, const std::string& level,
                    const std::string& content) {
    return R"({"SEQ_ID":")" + std::to_string(seq) + R"(","MODULE":")" + module + R"(","LEVEL":")" + level +
           R"(","CONTENT":)" + content + "}";
}

std::string attrs(const std::string& component, const std::string& attributes) {
    return R"({"OPERATION":"setComponentAttrs","COMPONENT":")" + component + R"(","ATTRS":)" + attributes +
           "}";
}

// The core started, the couple logged in with their pet, and the living room loaded and running.
class LivingRoomScene {
public:
    LivingRoomScene() {
        std::filesystem::create_directories(mSettings);
        auto* files = engine::FileUtils::getInstance();
        files->addSearchPath(STAGE_DEMO_ASSET_DIR);
        files->setWritablePath(mSettings.string());
        StageMessageManager::getInstance()->setPlatformMessageHandler(&mHost);
        engine::Director::getInstance()->setFrameSize(WIDTH, HEIGHT);
        StageCatalog::install();
        mDelegate.run();
        const std::vector<std::string> news = {
            attrs("chat", R"({"newMessageNum":"2"})"),
            attrs("menu", R"({"newMessageNum":"1"})"),
            attrs("album", R"({"newMessageNum":"1"})"),
            attrs("task", R"({"newMessageNum":"1"})"),
            attrs("calendar", R"({"togetherDay":"520","newMessageNum":"1"})"),
            attrs("diary", R"({"newMessageNum":"1"})"),
            attrs("television", R"({"newMessageNum":"1"})"),
            attrs("missYouCommunity", R"({"newMessageNum":"1"})"),
            attrs("weather", R"({"weather":{"TIME":"day","TYPE":"fine"}})"),
        };
        std::string initData;
        for (const std::string& item : news) {
            initData += (initData.empty() ? "" : ",") + item;
        }
        const std::vector<std::string> texts = {
            request(
                1, "communication", "manager",
                R"({"OPERATION":"login","ME_INFO":{"SEX":"boy","NAME":"Ming"},"SPOUSE_INFO":{"SEX":"girl","NAME":"Hong"},"IS_GUEST":"false"})"),
            request(2, "pet", "scene", R"({"OPERATION":"setAdoptionStatus","STATUS":"keeping"})"),
            request(3, "person", "scene", R"({"OPERATION":"setSpouseLoginInfo","IS_NEVER_LOGINED":"false"})"),
            request(4, "person", "scene", R"({"OPERATION":"updateSpouseScene","SCENE":"livingRoom"})"),
            request(5, "pet", "scene", R"({"OPERATION":"setCatScene","SCENE":"livingRoom"})"),
            request(6, "communication", "manager",
                    R"({"OPERATION":"loadModule","MODULE":"livingRoom","INIT_DATA":[)" + initData + "]}"),
        };
        for (const std::string& text : texts) {
            StageMessageManager::getInstance()->platformSendMessageToStage(text);
            frame();
        }
        for (int i = 0; i < WARM_UP_FRAMES; ++i) {
            frame();
        }
    }
    ~LivingRoomScene() {
        StageCore::reset();
        std::filesystem::remove_all(mSettings);
    }
    LivingRoomScene(const LivingRoomScene&) = delete;
    LivingRoomScene& operator=(const LivingRoomScene&) = delete;

    void frame() { mFrames.step(); }

private:
    std::filesystem::path mSettings =
        std::filesystem::temp_directory_path() / ("stage-room-bench-" + std::to_string(::getpid()));
    ClockedFrames mFrames{MORNING_MILLIS};
    DroppingHost mHost;
    StageDelegate mDelegate;
};

void LivingRoomFrame(benchmark::State& state) {
    LivingRoomScene scene;
    for (auto _ : state) {
        scene.frame();
    }
}

void LivingRoomFrameCairoReplay(benchmark::State& state) {
    LivingRoomScene scene;
    replayRecordedFrame(
        state, [&scene] { scene.frame(); }, WIDTH, HEIGHT);
}

BENCHMARK(LivingRoomFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(LivingRoomFrameCairoReplay)->Unit(benchmark::kMillisecond);

} // namespace
