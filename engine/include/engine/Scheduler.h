#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

// Timers and per-frame updates on any target (a node or any other object), keyed by (target, key).
// Everything but performFunctionInMainThread is for the frame thread only. Callbacks may schedule and
// unschedule anything, themselves included; a timer added during a frame first fires on the next one.
class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max() - 1;
    // Priority of the per-frame updates that nodes ask for with scheduleUpdate().
    static constexpr int PRIORITY_NON_SYSTEM_MIN = std::numeric_limits<int>::min() + 1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Fires after `delay` seconds, then every `interval` seconds (every frame when interval <= 0), in all
    // 1 + repeat times (REPEAT_FOREVER for no end). dt is the time since the previous firing. Scheduling
    // a key that is already scheduled on the target replaces that timer. `paused` pauses the target.
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key);
    void scheduleOnce(Callback callback, void* target, float delay, const std::string& key);
    void unschedule(const std::string& key, void* target);
    // Drops the target's timers, its update and its paused state.
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, void* target) const;

    // Calls `callback` once every frame; lower priorities first, equal ones in the order they came.
    // A target has at most one update; asking again replaces it.
    void scheduleUpdate(void* target, int priority, Callback callback);
    void unscheduleUpdate(void* target);
    bool isUpdateScheduled(void* target) const;

    // A paused target's timers and update wait without counting time.
    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Thread-safe: queues a function that runs on the frame thread in the next frame.
    void performFunctionInMainThread(std::function<void()> function);
    // Runs the queued functions in the order they came (the director does this once per frame).
    void runFunctionsFromOtherThreads();

    // Advances updates and timers by dt seconds.
    void update(float dt);

private:
    struct Timer;
    struct UpdateEntry;
    struct TimerKey {
        void* target;
        std::string key;
        bool operator==(const TimerKey& o) const { return target == o.target && key == o.key; }
    };
    struct TimerKeyHash {
        size_t operator()(const TimerKey& k) const;
    };

    void removeTimer(const TimerKey& key);
    void fire(Timer& timer, float dt);
    void compact();
    void insertUpdate(const std::shared_ptr<UpdateEntry>& entry);

    std::vector<std::shared_ptr<Timer>> mTimers;
    std::unordered_map<TimerKey, std::shared_ptr<Timer>, TimerKeyHash> mTimersByKey;
    std::unordered_map<void*, std::vector<std::string>> mKeysByTarget;
    std::vector<std::shared_ptr<UpdateEntry>> mUpdates;
    std::vector<std::shared_ptr<UpdateEntry>> mPendingUpdates;
    std::unordered_map<void*, std::shared_ptr<UpdateEntry>> mUpdatesByTarget;
    std::unordered_set<void*> mPausedTargets;
    size_t mRemovedTimers = 0;
    size_t mRemovedUpdates = 0;
    bool mUpdating = false;

    std::mutex mFunctionsMutex;
    std::vector<std::function<void()>> mFunctions;
};

} // namespace engine
