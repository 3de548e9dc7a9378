#include "house/HouseMap.h"
#include "house/HousePainterOrder.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Sprite.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int32_t CELLS = HouseMap::CELLS;

// The map with a layout set straight into its list, as setHouseItems leaves it, without any files.
class BenchHouseMap : public HouseMap {
public:
    using HouseMap::mHouseObjects;
    using HouseMap::mMapSize;
};

struct Placed {
    float x;
    float y;
    float z;
    int32_t xLength;
    int32_t yLength;
    const char* landType;
};

// A layout of count items in the shares of a furnished house: about half on the floor (footprints of
// 1 x 1 to 3 x 2, packed without overlap while the 20 x 20 table has room), a fifth on the walls and the
// rest standing on the floor items, at the level their tops open. The same for every run.
std::vector<Placed> layoutOf(int count) {
    std::mt19937 random(2024);
    std::vector<Placed> items;
    std::array<bool, CELLS * CELLS> used{};
    const auto cell = [&](int32_t x, int32_t y) -> bool& { return used[static_cast<size_t>(x * CELLS + y)]; };
    std::vector<Placed> floor;
    const int floorCount = count / 2;
    const int wallCount = count / 5;
    for (int i = 0; i < floorCount; ++i) {
        const int32_t w = 1 + static_cast<int32_t>(random() % 3);
        const int32_t h = 1 + static_cast<int32_t>(random() % 2);
        for (int attempt = 0; attempt < 50; ++attempt) {
            const int32_t x = static_cast<int32_t>(random() % static_cast<unsigned>(CELLS - w + 1));
            const int32_t y = static_cast<int32_t>(random() % static_cast<unsigned>(CELLS - h + 1));
            bool free = true;
            for (int32_t a = 0; a < w && free; ++a) {
                for (int32_t b = 0; b < h && free; ++b) {
                    free = !cell(x + a, y + b);
                }
            }
            if (!free) {
                continue;
            }
            for (int32_t a = 0; a < w; ++a) {
                for (int32_t b = 0; b < h; ++b) {
                    cell(x + a, y + b) = true;
                }
            }
            floor.push_back({static_cast<float>(x), static_cast<float>(y), -1, w, h, "landFloor"});
            break;
        }
    }
    items = floor;
    for (int i = 0; i < wallCount; ++i) {
        const float column = static_cast<float>(random() % 16);
        const float row = static_cast<float>(random() % 6);
        items.push_back(i % 2 == 0 ? Placed{-1, column, row, 1, 2, "landWall"}
                                   : Placed{column, -1, row, 2, 1, "landWall"});
    }
    while (items.size() < static_cast<size_t>(count)) {
        const Placed& base = floor[random() % floor.size()];
        const float x = base.x + static_cast<float>(random() % static_cast<unsigned>(base.xLength));
        const float y = base.y + static_cast<float>(random() % static_cast<unsigned>(base.yLength));
        items.push_back({x, y, 2, 1, 1, "landFloor"});
    }
    std::shuffle(items.begin(), items.end(), random);
    return items;
}

BenchHouseMap* mapOf(const std::vector<Placed>& layout) {
    engine::Director::getInstance()->setFrameSize(1080, 1920);
    engine::Director::getInstance()->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
    BenchHouseMap* map = engine::create<BenchHouseMap>();
    map->retain();
    map->mMapSize = engine::Size(16, 16);
    for (size_t i = 0; i < layout.size(); ++i) {
        const Placed& item = layout[i];
        engine::Sprite* node = engine::Sprite::create();
        map->addChild(node, HouseMap::ITEM_Z_ORDER);
        HouseObject* object = HouseObject::create(node, "desk", item.landType, engine::Vec2::ZERO,
                                                  item.xLength, item.yLength, 1);
        object->setGridPosition({item.x, item.y, item.z});
        object->setCanPlace(true);
        // Tags are 17-digit time stamps.
        object->setObjectTag(std::to_string(20240101120000000LL + static_cast<long long>(i)));
        map->mHouseObjects.emplace_back(object);
    }
    return map;
}

// The whole painter's order of a layout: who stands on whom, then the sort and the z orders.
void HouseZOrder(benchmark::State& state) {
    BenchHouseMap* map = mapOf(layoutOf(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        map->initHouseObjectChildren();
        map->initAllHouseObjectZOrder();
        benchmark::DoNotOptimize(map->mHouseObjects.data());
    }
    map->release();
}

// The same work on plain data: every item's depth key sorted with std::sort, in the order the map holds
// the items, and the occupancy of their footprints filled into a flat table of 16 levels of 20 x 20
// cells, at level 0 for floor items and at their level for raised ones.
void HouseZOrderBaseline(benchmark::State& state) {
    constexpr int32_t LEVELS = 16;
    BenchHouseMap* map = mapOf(layoutOf(static_cast<int>(state.range(0))));
    map->initAllHouseObjectZOrder();
    struct Item {
        HousePainterOrder::Footprint footprint;
        int32_t level;
    };
    std::vector<Item> items;
    for (const auto& object : map->mHouseObjects) {
        const HouseObject::GridPosition& position = object->getGridPosition();
        const bool onWall = object->getLandType() == HouseItem::LAND_WALL;
        items.push_back({{static_cast<int32_t>(position.x), static_cast<int32_t>(position.y),
                          object->getXLength(), object->getYLength()},
                         onWall ? -1 : std::max(0, static_cast<int32_t>(position.z))});
    }
    std::vector<std::pair<int32_t, int32_t>> keys;
    std::vector<int16_t> table(static_cast<size_t>(LEVELS * CELLS * CELLS));
    for (auto _ : state) {
        keys.clear();
        for (size_t i = 0; i < items.size(); ++i) {
            keys.emplace_back(HousePainterOrder::depthKey(items[i].footprint), static_cast<int32_t>(i));
        }
        std::sort(keys.begin(), keys.end());
        std::fill(table.begin(), table.end(), static_cast<int16_t>(-1));
        for (const auto& [key, index] : keys) {
            const Item& item = items[static_cast<size_t>(index)];
            const HousePainterOrder::Footprint& f = item.footprint;
            if (item.level < 0) {
                continue;
            }
            for (int32_t a = 0; a < f.xLength && f.x + a < CELLS; ++a) {
                for (int32_t b = 0; b < f.yLength && f.y + b < CELLS; ++b) {
                    table[static_cast<size_t>((item.level * CELLS + f.x + a) * CELLS + f.y + b)] =
                        static_cast<int16_t>(index);
                }
            }
        }
        benchmark::DoNotOptimize(table.data());
        benchmark::DoNotOptimize(keys.data());
    }
    map->release();
}

// The painter's order alone on the floor items' footprints: the sort by key and the walk over the table,
// without the items' lists, tags and nodes.
void HousePainterOrderAlone(benchmark::State& state) {
    BenchHouseMap* map = mapOf(layoutOf(static_cast<int>(state.range(0))));
    map->initAllHouseObjectZOrder();
    std::vector<HousePainterOrder::Footprint> footprints;
    for (const auto& object : map->mHouseObjects) {
        const HouseObject::GridPosition& position = object->getGridPosition();
        if (object->getLandType() == HouseItem::LAND_FLOOR && position.z < 0.0f) {
            footprints.push_back({static_cast<int32_t>(position.x), static_cast<int32_t>(position.y),
                                  object->getXLength(), object->getYLength()});
        }
    }
    HousePainterOrder painterOrder;
    for (auto _ : state) {
        benchmark::DoNotOptimize(painterOrder.order(footprints).data());
    }
    state.counters["floorItems"] = static_cast<double>(footprints.size());
    map->release();
}

BENCHMARK(HouseZOrder)->Arg(200)->Arg(400)->Arg(800)->Arg(1600);
BENCHMARK(HousePainterOrderAlone)->Arg(200)->Arg(1600);
BENCHMARK(HouseZOrderBaseline)->Arg(200)->Arg(400)->Arg(800)->Arg(1600);

} // namespace
