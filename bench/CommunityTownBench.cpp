// The seaside town at 1080 x 1920 over the demo asset pack, with ten neighbours' houses, the seven
// townsfolk (the four who may walk kept strolling) and the couple:
// - "TownFrame": one frame stepped (timers, walks, the actors' drawing order, the camera) and rendered,
//   against "TownFrameCairo", the same frame's Cairo calls recorded once and replayed raw;
// - "TownPath": the map's own path search across the whole town, from its upper left corner to the far
//   end of the beach, against "TownFlatBfs", a breadth-first search over the same neighbour lists laid
//   out as flat index arrays. Both report the time per expanded cell.
#include "FrameReplay.h"
#include "PathSearchRun.h"

#include "actors/PersonManager.h"
#include "community/Community.h"
#include "community/CommunityGridMap.h"
#include "community/CommunityMap.h"
#include "community/NpcKinds.h"
#include "rooms/GuideManager.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>

#include <rapidjson/document.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 1080;
constexpr int HEIGHT = 1920;
// Long enough for the townsfolk to have come and the couple to stand about.
constexpr int WARM_UP_FRAMES = 30;
// 2026-03-05 12:00 UTC, the same for every run.
constexpr int64_t NOON_MILLIS = 1772712000000LL;
const GridMap::Grid PATH_START(1, 2);
const GridMap::Grid PATH_GOAL(30, 96);

std::string tenNeighbours() {
    std::string content = R"({"OPERATION":"setNeighborInfo","NEIGHBORS":[)";
    for (int slot = 1; slot <= 10; ++slot) {
        content += slot == 1 ? "" : ",";
        content += R"({"SERIAL_NUM":")";
        content += std::to_string(slot);
        content += R"(","NEIGHBOR_ID":")";
        content += std::to_string(100 + slot);
        content += R"(","BOY":{"SCENE":"house","NAME":"N"},"GIRL":{"SCENE":"house","NAME":"M"}})";
    }
    return content + "]}";
}

class TownScene {
public:
    TownScene() {
        engine::Scene* scene = runFrameScene(STAGE_DEMO_ASSET_DIR, WIDTH, HEIGHT);
        PersonManager::getInstance()->mSpouseScene = Community::MODULE_NAME;
        GuideManager::getInstance();
        mTown = Community::create();
        scene->addChild(mTown);
        rapidjson::Document neighbours;
        neighbours.Parse(tenNeighbours().c_str());
        mTown->handlePlatformMessage(static_cast<const rapidjson::Value&>(neighbours));
        for (int i = 0; i < WARM_UP_FRAMES; ++i) {
            frame();
        }
    }

    ~TownScene() {
        endFrameScene([] {
            GuideManager::destroyInstance();
            PersonManager::destroyInstance();
        });
    }

    TownScene(const TownScene&) = delete;
    TownScene& operator=(const TownScene&) = delete;

    void frame() {
        keepStrolling();
        mFrames.step();
    }
    CommunityMap* map() const { return mTown->getCommunityMap(); }
    // The townsfolk under way at the end of the frames measured.
    size_t walkingTownsfolk() const {
        size_t walking = 0;
        for (Npc* npc : map()->getNpcs()) {
            walking += npc->getNumberOfRunningActions() > 0 ? 1 : 0;
        }
        return walking;
    }

private:
    // The four townsfolk who may walk set off again whenever they stand idle, so that every measured
    // frame moves them; the shop assistants keep their places.
    void keepStrolling() const {
        for (Npc* npc : map()->getNpcs()) {
            const bool strolls =
                dynamic_cast<OldLady*>(npc) != nullptr || dynamic_cast<OldMan*>(npc) != nullptr ||
                dynamic_cast<Bachelor*>(npc) != nullptr || dynamic_cast<TrafficPolice*>(npc) != nullptr;
            if (strolls && npc->getNumberOfRunningActions() == 0) {
                npc->timeToDoRandomAction();
            }
        }
    }

    ClockedFrames mFrames{NOON_MILLIS};
    Community* mTown = nullptr;
};

void TownFrame(benchmark::State& state) {
    TownScene scene;
    for (auto _ : state) {
        scene.frame();
    }
    state.counters["walking"] = static_cast<double>(scene.walkingTownsfolk());
}

void TownFrameCairo(benchmark::State& state) {
    TownScene scene;
    replayRecordedFrame(
        state, [&scene] { scene.frame(); }, WIDTH, HEIGHT);
}

// The town's grid as the baseline reads it: passable cells and every list as cell indices in a row.
struct FlatTown {
    int width = 0;
    std::vector<uint8_t> open;
    std::vector<int> first;
    std::vector<int> cells;
};

FlatTown flatTown(const CommunityGridMap& grid) {
    FlatTown town;
    town.width = grid.getWidth();
    for (int y = 0; y < grid.getHeight(); ++y) {
        for (int x = 0; x < grid.getWidth(); ++x) {
            town.open.push_back(grid.getGridStatus(GridMap::Grid(x, y)) != GridMap::BLOCKED ? 1 : 0);
            town.first.push_back(static_cast<int>(town.cells.size()));
            for (const GridMap::Grid& next : grid.getNeighborOfGrid(GridMap::Grid(x, y))) {
                if (grid.validGrid(next)) {
                    town.cells.push_back(next.y * town.width + next.x);
                }
            }
        }
    }
    town.first.push_back(static_cast<int>(town.cells.size()));
    return town;
}

std::vector<GridMap::Grid> flatSearch(const FlatTown& town, size_t* expanded = nullptr) {
    const auto forEachNext = [&town](int at, const auto& visit) {
        for (int i = town.first[at]; i < town.first[at + 1]; ++i) {
            visit(town.cells[i]);
        }
    };
    return benchpath::flatSearch(town.width, town.open, PATH_START.y * town.width + PATH_START.x,
                                 PATH_GOAL.y * town.width + PATH_GOAL.x, forEachNext, expanded);
}

void TownPath(benchmark::State& state) {
    TownScene scene;
    auto* grid = static_cast<CommunityGridMap*>(scene.map()->getGridMap());
    size_t expanded = 0;
    flatSearch(flatTown(*grid), &expanded);
    benchpath::runSearch(state, expanded, [grid] { return grid->searchPath(PATH_START, PATH_GOAL); });
}

void TownFlatBfs(benchmark::State& state) {
    TownScene scene;
    const FlatTown town = flatTown(*static_cast<CommunityGridMap*>(scene.map()->getGridMap()));
    size_t expanded = 0;
    flatSearch(town, &expanded);
    benchpath::runSearch(state, expanded, [&town] { return flatSearch(town); });
}

} // namespace

BENCHMARK(TownFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(TownFrameCairo)->Unit(benchmark::kMillisecond);
BENCHMARK(TownPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(TownFlatBfs)->Unit(benchmark::kMicrosecond);
