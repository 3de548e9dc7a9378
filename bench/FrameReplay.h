#pragma once

#include "CairoRecorder.h"

#include <engine/Clock.h>
#include <engine/Director.h>
#include <engine/FileUtils.h>
#include <engine/ReleasePool.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>

// A running scene of width x height with rendering on, over the asset root (the demo pack's folder).
inline engine::Scene* runFrameScene(const std::string& assets, int width, int height) {
    engine::FileUtils::getInstance()->addSearchPath(assets, true);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(width, height);
    director->setDesignResolutionSize(width, height, engine::ResolutionPolicy::EXACT_FIT);
    engine::installRendering();
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    return scene;
}

// Empties the running scene and lets everything it held go; the director goes last, after the managers
// the benchmark made (destroyManagers).
inline void endFrameScene(const std::function<void()>& destroyManagers) {
    engine::Director::getInstance()->getRunningScene()->removeAllChildren();
    engine::ReleasePool::getInstance().drain();
    destroyManagers();
    engine::Director::destroyInstance();
}

// The frame loop of the frame benchmarks, on a clock of their own so that every run plays alike: each
// frame moves the clock on by the frame's length, then the director updates and renders.
class ClockedFrames {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    explicit ClockedFrames(int64_t startMillis) : mClock(startMillis), mScope(mClock) {}

    void step() {
        mClock.advance(static_cast<int64_t>(FRAME * 1000));
        engine::Director* director = engine::Director::getInstance();
        director->requestRender();
        director->step(FRAME);
    }

private:
    engine::ManualClock mClock;
    engine::ScopedClock mScope;
};

// The baseline of the frame benchmarks: one frame's Cairo calls, made by `frame`, recorded once and
// replayed raw onto a frame of width x height for every iteration; reports the count of calls.
inline void replayRecordedFrame(benchmark::State& state, const std::function<void()>& frame, int width,
                                int height) {
    CairoRecorder recorder;
    // Recorded through Cairo alone, so that the record holds every picture of the frame.
    engine::Renderer::setBlendsAlignedPictures(false);
    recorder.start();
    frame();
    recorder.stop();
    engine::Renderer::setBlendsAlignedPictures(true);
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    for (auto _ : state) {
        recorder.replay(target);
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
    }
    state.counters["calls"] = static_cast<double>(recorder.size());
    cairo_surface_destroy(target);
}
