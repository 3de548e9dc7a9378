/*
 * Runs each job on its own thread and carries its results to the main thread through the
 * scheduler. A generation number ties a posted call to the period between two cancellations in
 * which its job was started.
 */
#include "petfight/data/BackgroundJobs.h"

#include <engine/Director.h>
#include <engine/Scheduler.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace game {
namespace {

struct Jobs {
    std::mutex mutex;
    std::vector<std::thread> threads;
    std::atomic<bool> cancelled{false};
    // Raised by cancelAll; read on the main thread only.
    int generation = 0;
};

// Never destroyed, so a thread still registered at process exit cannot end the process.
Jobs& jobs() {
    static Jobs* state = new Jobs();
    return *state;
}

} // namespace

void BackgroundJobs::start(Work work) {
    Jobs& state = jobs();
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // Copied on the main thread now, so the worker never reads the shared counter.
    const int generation = state.generation;
    Post post = [scheduler, generation](MainThreadCall call) {
        scheduler->performFunctionInMainThread([generation, call = std::move(call)] {
            // A call queued before cancelAll but run after it finds a higher number and is
            // dropped.
            if (generation == jobs().generation && call) {
                call();
            }
        });
    };
    std::lock_guard<std::mutex> lock(state.mutex);
    state.threads.emplace_back([work = std::move(work), post = std::move(post)] { work(post); });
}

void BackgroundJobs::cancelAll() {
    Jobs& state = jobs();
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        // Taking the threads out under the lock lets the joins run without holding it.
        threads.swap(state.threads);
        ++state.generation;
        state.cancelled = true;
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Lowered only after the joins; earlier, a worker could miss the request and run on.
    state.cancelled = false;
}

bool BackgroundJobs::isCancelled() {
    return jobs().cancelled.load();
}

} // namespace game
