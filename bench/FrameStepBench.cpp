// One frame step (update only, no rendering) of 2,000 sprites in a two-level tree, each running a
// back-and-forth move and a rotation forever, against a flat loop applying the same position and
// rotation changes to plain structs, in the same run. The ratio is FrameStep / FlatLoop time per frame.
// FrameStepActionsPerNode/N runs the same 4,096 actions spread N to a node: a step linear in the actions
// per node keeps the time of /256 close to the time of /1.
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int GROUPS = 40;
constexpr int PER_GROUP = 50;
constexpr float FRAME = 1.0f / 60.0f;
constexpr float MOVE_SECONDS = 1.0f;
constexpr float MOVE_DISTANCE = 30.0f;
constexpr float TURN_SECONDS = 2.0f;
constexpr float TURN_DEGREES = 360.0f;

engine::ActionInterval* backAndForth() {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(MOVE_SECONDS, engine::Vec2(MOVE_DISTANCE, 0)),
        engine::MoveBy::create(MOVE_SECONDS, engine::Vec2(-MOVE_DISTANCE, 0)), nullptr));
}

void FrameStep(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(1080, 1920);
    director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::EXACT_FIT);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    for (int g = 0; g < GROUPS; ++g) {
        engine::Node* group = engine::Node::create();
        group->setPosition(static_cast<float>(g * 25), 100);
        scene->addChild(group);
        for (int i = 0; i < PER_GROUP; ++i) {
            engine::Sprite* sprite = engine::Sprite::create();
            sprite->setPosition(0, static_cast<float>(i * 30));
            group->addChild(sprite);
            sprite->runAction(backAndForth());
            sprite->runAction(
                engine::RepeatForever::create(engine::RotateBy::create(TURN_SECONDS, TURN_DEGREES)));
        }
    }
    director->step(FRAME);
    for (auto _ : state) {
        director->step(FRAME);
    }
    state.SetItemsProcessed(state.iterations() * GROUPS * PER_GROUP);
    engine::Director::destroyInstance();
}

void FrameStepActionsPerNode(benchmark::State& state) {
    constexpr int ACTIONS = 4096;
    const int perNode = static_cast<int>(state.range(0));
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    for (int n = 0; n < ACTIONS / perNode; ++n) {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        for (int i = 0; i < perNode; ++i) {
            node->runAction(backAndForth());
        }
    }
    director->step(FRAME);
    for (auto _ : state) {
        director->step(FRAME);
    }
    state.SetItemsProcessed(state.iterations() * ACTIONS);
    engine::Director::destroyInstance();
}

// The same motion on plain data: a forward and back move of one second each, and a steady turn.
struct Flat {
    float x = 0, y = 0;
    float startX = 0;
    float rotation = 0;
    float moveElapsed = 0;
    float turnElapsed = 0;
    float turnStart = 0;
};

void FlatLoop(benchmark::State& state) {
    std::vector<Flat> items(GROUPS * PER_GROUP);
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].y = static_cast<float>((i % PER_GROUP) * 30);
    }
    for (auto _ : state) {
        for (Flat& f : items) {
            f.moveElapsed += FRAME;
            if (f.moveElapsed >= 2 * MOVE_SECONDS) {
                f.moveElapsed -= 2 * MOVE_SECONDS;
            }
            float t = f.moveElapsed / MOVE_SECONDS;
            f.x = f.startX + (t < 1 ? t : 2 - t) * MOVE_DISTANCE;
            f.turnElapsed += FRAME;
            if (f.turnElapsed >= TURN_SECONDS) {
                f.turnElapsed -= TURN_SECONDS;
                f.turnStart += TURN_DEGREES;
            }
            f.rotation = f.turnStart + TURN_DEGREES * f.turnElapsed / TURN_SECONDS;
        }
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * GROUPS * PER_GROUP);
}

BENCHMARK(FrameStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlatLoop)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameStepActionsPerNode)->Arg(1)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

} // namespace
