// One frame of the live house module at 1080 x 1920, with 60 placed items of the demo pack's default
// theme and the couple about: the frame step (timers, actions, the actors' drawing order among the items,
// the bar) and its software rendering ("HouseFrame"), against the same frame's Cairo calls recorded once
// and replayed with raw Cairo onto a frame of their own ("HouseFrameCairo"). Ratio: the first over the
// second, time per frame.
#include "FrameReplay.h"

#include "actors/PersonManager.h"
#include "house/House.h"
#include "rooms/GuideManager.h"

#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
constexpr int ITEMS = 60;
// Items stand every other cell, so that none overlaps another and the couple can walk between them.
constexpr int SPACING = 2;
constexpr const char* THEME = "Tessaroc";
// Frames run before measuring, so that the couple have begun to move.
constexpr int WARM_UP_FRAMES = 10;
// 2026-03-05 12:00 UTC, the same for every run.
constexpr int64_t NOON_MILLIS = 1772712000000LL;
const char* const TYPES[] = {"plant", "chair", "lamp", "petNest", "giftbox", "moneybox", "diary"};

HouseItem::PosKey record(const std::string& tag, const std::string& type, float x, float y) {
    HouseItem::PosKey key;
    key.tag = tag;
    key.id = THEME;
    key.type = type;
    key.x = x;
    key.y = y;
    key.z = -1.0f;
    return key;
}

std::vector<HouseItem::PosKey> layout() {
    std::vector<HouseItem::PosKey> records = {record("carpet", HouseItem::CARPET_TYPE, 0, 0),
                                              record("wallpaper", HouseItem::WALLPAPER_TYPE, 0, 0)};
    for (int i = 0; i < ITEMS; ++i) {
        const int column = i % 8;
        const int row = i / 8;
        records.push_back(record("item" + std::to_string(i), TYPES[i % std::size(TYPES)],
                                 static_cast<float>(column * SPACING), static_cast<float>(row * SPACING)));
    }
    return records;
}

// The live house on a running scene at the frame size, the couple at home, a few frames in, on a clock
// of its own so that every run places the couple alike.
class HouseScene {
public:
    HouseScene() {
        engine::Scene* scene = runFrameScene(STAGE_DEMO_ASSET_DIR, WIDTH, HEIGHT);
        PersonManager* persons = PersonManager::getInstance();
        persons->mSpouseScene = House::MODULE_NAME;
        persons->mHouseObjectSubject.mPosKeys = layout();
        GuideManager::getInstance();
        scene->addChild(House::create());
        for (int i = 0; i < WARM_UP_FRAMES; ++i) {
            frame();
        }
    }

    ~HouseScene() {
        endFrameScene([] {
            GuideManager::destroyInstance();
            PersonManager::destroyInstance();
        });
    }

    HouseScene(const HouseScene&) = delete;
    HouseScene& operator=(const HouseScene&) = delete;

    void frame() { mFrames.step(); }

private:
    ClockedFrames mFrames{NOON_MILLIS};
};

void HouseFrame(benchmark::State& state) {
    HouseScene scene;
    for (auto _ : state) {
        scene.frame();
    }
}

void HouseFrameCairo(benchmark::State& state) {
    HouseScene scene;
    replayRecordedFrame(
        state, [&scene] { scene.frame(); }, WIDTH, HEIGHT);
}

} // namespace

BENCHMARK(HouseFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(HouseFrameCairo)->Unit(benchmark::kMillisecond);
