#pragma once

#include "CairoRecorder.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <functional>

// The baseline of the frame benchmarks: one frame's Cairo calls, made by `frame`, recorded once and
// replayed raw onto a frame of width x height for every iteration; reports the count of calls.
inline void replayRecordedFrame(benchmark::State& state, const std::function<void()>& frame, int width, int height) {
    CairoRecorder recorder;
    recorder.start();
    frame();
    recorder.stop();
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    for (auto _ : state) {
        recorder.replay(target);
        cairo_surface_flush(target);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target));
    }
    state.counters["calls"] = static_cast<double>(recorder.size());
    cairo_surface_destroy(target);
}
