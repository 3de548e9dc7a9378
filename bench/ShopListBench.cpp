#include "shops/CategoryGrid.h"
#include "shops/ShopRecords.h"
#include "ui/AsyncPageView.h"

#include "common/JsonReader.h"

#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/Layer.h>
#include <engine/RefPtr.h>
#include <engine/ReleasePool.h>
#include <engine/Scene.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int OWNED_ITEMS = 2000;

// An owned list as the host sends it, dates in a scrambled order.
std::string ownedList(int count) {
    std::string text = R"({"OPERATION":"setMyOwnedFigure","FIGURES":[)";
    for (int i = 0; i < count; ++i) {
        const int day = (i * 7919) % 3650;
        char date[32];
        std::snprintf(date, sizeof(date), "2015%04d%09d", day % 10000, i);
        text +=
            std::string(i > 0 ? "," : "") + R"({"SEX":"boy","TYPE":"shirt","NAME":")" +
            std::to_string(1000 + i) + R"(","SOURCE":"mine","DATE":")" + date +
            R"(","NUMBER":"2","RECYCLE_RATE":"0.3","PRICE":"30","PRICE_TYPE":"candy","SALE_STATE":"normal"})";
    }
    return text + "]}";
}

// The wardrobe's reading: the text parsed, every member read with its type check and the owned list
// sorted newest first.
void OwnedListParseSort(benchmark::State& state) {
    const std::string text = ownedList(OWNED_ITEMS);
    for (auto _ : state) {
        rapidjson::Document document;
        JsonReader::parse(document, text);
        std::vector<OwnedItem> items = ShopRecords::readOwned(document, "FIGURES", ShopRecords::CLOTHES);
        ShopRecords::sortOwned(items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(OwnedListParseSort);

// The baseline: the same text parsed by RapidJSON, the same fields read unchecked, std::stable_sort alone.
void RapidjsonParseStableSort(benchmark::State& state) {
    const std::string text = ownedList(OWNED_ITEMS);
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse(text.c_str(), text.size());
        std::vector<OwnedItem> items;
        for (const auto& figure : document["FIGURES"].GetArray()) {
            OwnedItem item;
            item.key =
                FigureKey(figure["SEX"].GetString(), figure["TYPE"].GetString(), figure["NAME"].GetString());
            item.date = figure["DATE"].GetString();
            item.number = std::atoi(figure["NUMBER"].GetString());
            item.recycleRate = std::strtof(figure["RECYCLE_RATE"].GetString(), nullptr);
            item.price = std::atoi(figure["PRICE"].GetString());
            item.isDiamond = std::string_view(figure["PRICE_TYPE"].GetString()) == "diamond";
            item.recyclable = std::string_view(figure["SALE_STATE"].GetString()) != "sys";
            items.push_back(std::move(item));
        }
        std::stable_sort(items.begin(), items.end(),
                         [](const OwnedItem& a, const OwnedItem& b) { return b < a; });
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(RapidjsonParseStableSort);

engine::Scene* designScene() {
    static engine::Scene* scene = [] {
        engine::FileUtils::getInstance()->addSearchPath(STAGE_DEMO_ASSET_DIR, true);
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(1080, 1920);
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
        engine::Scene* made = engine::Scene::create();
        director->runWithScene(made);
        director->step(0);
        return made;
    }();
    return scene;
}

// With the list ready (the empty pages of one category made and shown), the time to build the first page
// with its neighbour and to scroll one page on; lazy pages keep it flat as the list grows.
void ShopFirstPageAndScroll(benchmark::State& state) {
    engine::Scene* scene = designScene();
    engine::RefPtr<engine::Layer> owner(engine::Layer::create());
    scene->addChild(owner.get());
    CategoryGrid::Style style;
    style.large = {false};
    style.emptyPicture = [](int) { return std::string(CategoryGrid::SMALL_PAGE_PICTURE); };
    CategoryGrid grid(owner.get(), style);
    grid.setHandlers(
        [](int, int i) {
            return std::string(i % 2 == 0 ? "stage/person/figure/boy/2201/shirt/preview.png" : "");
        },
        nullptr, nullptr);
    const size_t count = static_cast<size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        grid.rebuild({count});
        AsyncPageView* view = grid.getPageView(0);
        // Shown as choosing the category shows it, its pages not yet built.
        owner->removeChildByName(CategoryGrid::PAGE_VIEW);
        owner->addChild(view);
        engine::ReleasePool::getInstance().drain();
        state.ResumeTiming();
        view->loadCurPage();
        view->scrollToItem(1);
    }
    owner->removeFromParent();
    engine::ReleasePool::getInstance().drain();
}
// A fixed count: making the pages of 20,000 items between the timed parts takes far longer than they do.
BENCHMARK(ShopFirstPageAndScroll)->Arg(200)->Arg(2000)->Arg(20000)->Iterations(100);

} // namespace
