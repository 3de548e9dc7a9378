// Placing and saving a layout of 200 items on the house dress map: the occupancy tables filled from the
// map's objects, then the layout read back and written as the "saveItems" text the host receives. The
// baseline does the same placements into flat tag tables of the same size and the same save from a flat
// record array.
#include "actors/PersonManager.h"
#include "house/HouseDressMap.h"
#include "house/dress/HouseDressRecords.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

namespace {

constexpr int ITEMS = 200;
constexpr int CELLS = 16;
constexpr const char* THEME = "Tessaroc";
const char* const TYPES[] = {"plant", "chair", "petNest", "giftbox", "moneybox", "diary", "bed", "desk"};

// The map with its occupancy fill open to the benchmark.
class BenchDressMap : public HouseDressMap {
public:
    using DressMap::initOccupyArray;
    using HouseMap::mHouseObjects;

protected:
    friend class engine::Creation;
    BenchDressMap() = default;
};

// 200 items over the 16 x 16 floor, on levels 0 to 2, the same for every run.
std::vector<HouseItem::PosKey> layout() {
    std::vector<HouseItem::PosKey> records;
    for (int i = 0; i < ITEMS; ++i) {
        HouseItem::PosKey record;
        record.tag = "item";
        record.tag += std::to_string(i);
        record.id = THEME;
        record.type = TYPES[i % std::size(TYPES)];
        record.x = static_cast<float>((i * 7) % CELLS);
        record.y = static_cast<float>((i * 3 + i / CELLS) % CELLS);
        record.z = i % 3 == 0 ? -1.0f : static_cast<float>(i % 3);
        records.push_back(record);
    }
    return records;
}

std::string saveText(const std::vector<HouseItem::PosKey>& items) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(HouseItem::HOUSE_ITEMS),
                      HouseDressLedger::writeLayout(items, allocator), allocator);
    content.AddMember("OPERATION", "saveItems", allocator);
    content.AddMember("AFTER_SAVE", "back", allocator);
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    content.Accept(writer);
    return buffer.GetString();
}

class DressScene {
public:
    DressScene() {
        engine::FileUtils::getInstance()->addSearchPath(STAGE_DEMO_ASSET_DIR, true);
        PersonManager::getInstance();
        mMap = engine::create<BenchDressMap>();
        mMap->retain();
        mMap->setDressWithItemVector(layout());
    }
    ~DressScene() {
        mMap->release();
        engine::ReleasePool::getInstance().drain();
        PersonManager::destroyInstance();
        engine::Director::destroyInstance();
    }
    DressScene(const DressScene&) = delete;
    DressScene& operator=(const DressScene&) = delete;

    BenchDressMap* mMap = nullptr;
};

void HouseDressPlaceSave(benchmark::State& state) {
    DressScene scene;
    size_t bytes = 0;
    for (auto _ : state) {
        scene.mMap->initOccupyArray();
        bytes += saveText(scene.mMap->getAllItemsInfo()).size();
    }
    benchmark::DoNotOptimize(bytes);
    state.counters["items"] = static_cast<double>(scene.mMap->getAllItemsInfo().size());
}

// The same tables as the map's (16 levels of 20 x 20 cells, two walls, the blanket layer) as plain tag
// arrays, filled with each item's footprint from a flat list.
void HouseDressPlaceSaveFlat(benchmark::State& state) {
    DressScene scene;
    const std::vector<HouseItem::PosKey> records = scene.mMap->getAllItemsInfo();
    // Each object's footprint as the map knows it, in the list's order.
    struct Footprint {
        int xLength;
        int yLength;
    };
    std::vector<Footprint> footprints;
    for (const auto& object : scene.mMap->mHouseObjects) {
        footprints.push_back({object->getXLength(), object->getYLength()});
    }
    using Level = std::array<std::array<std::string, 20>, 20>;
    std::vector<Level> floor(16);
    std::array<std::array<std::string, 8>, 20> left;
    std::array<std::array<std::string, 8>, 20> right;
    Level blanket;
    const std::string empty = "-1";
    const std::string blocked = "-2";
    size_t bytes = 0;
    for (auto _ : state) {
        for (size_t level = 0; level < floor.size(); ++level) {
            for (auto& column : floor[level]) {
                column.fill(level == 0 ? empty : blocked);
            }
        }
        for (auto* wall : {&left, &right}) {
            for (auto& column : *wall) {
                column.fill(empty);
            }
        }
        for (auto& column : blanket) {
            column.fill(empty);
        }
        for (size_t i = 0; i < footprints.size() && i < records.size(); ++i) {
            const HouseItem::PosKey& item = records[i];
            const int x = HouseDressLedger::cutCoordinate(item.x);
            const int y = HouseDressLedger::cutCoordinate(item.y);
            const int level = item.z < 0 ? 0 : HouseDressLedger::cutCoordinate(item.z);
            for (int a = 0; a < footprints[i].xLength; ++a) {
                for (int b = 0; b < footprints[i].yLength; ++b) {
                    if (x + a >= 0 && y + b >= 0 && x + a < 20 && y + b < 20 && level >= 0 && level < 16) {
                        floor[static_cast<size_t>(level)][static_cast<size_t>(x + a)]
                             [static_cast<size_t>(y + b)] = item.tag;
                    }
                }
            }
        }
        const std::vector<HouseItem::PosKey> copy = records;
        bytes += saveText(copy).size();
    }
    benchmark::DoNotOptimize(bytes);
}

} // namespace

BENCHMARK(HouseDressPlaceSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(HouseDressPlaceSaveFlat)->Unit(benchmark::kMicrosecond);
