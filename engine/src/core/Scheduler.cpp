/*
 * Runs per-frame updates and keyed timers for targets identified by address. update() calls the
 * update entries in priority order and then advances the timers, skipping paused targets. Vectors
 * hold the running order while maps find entries by target or key. Callbacks may add or remove
 * work during a pass, so removal drops the map entry at once but only marks the vector entry,
 * which compact() sweeps out later. Other threads can hand in work through
 * performFunctionInMainThread(); scheduling itself takes no lock and belongs on one thread.
 */
#include <engine/Scheduler.h>

#include <algorithm>

namespace engine {

// Shared by mTimers and mTimersByKey, so update() can hold a timer after both have let go of it.
// elapsed counts towards delay first and towards interval afterwards.
struct Scheduler::Timer {
    TimerKey key;
    Callback callback;
    float interval = 0;
    unsigned repeat = 0;
    float delay = 0;
    float elapsed = 0;
    bool waitingForDelay = false;
    unsigned timesFired = 0;
    bool removed = false;
};

struct Scheduler::UpdateEntry {
    void* target = nullptr;
    int priority = 0;
    Callback callback;
    bool removed = false;
};

size_t Scheduler::TimerKeyHash::operator()(const TimerKey& k) const {
    return std::hash<void*>()(k.target) ^ (std::hash<std::string>()(k.key) * 31u);
}

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay,
                         bool paused, const std::string& key) {
    TimerKey timerKey{target, key};
    // A target has at most one timer per key, so scheduling the key again starts afresh with the
    // new settings.
    removeTimer(timerKey);
    auto timer = std::make_shared<Timer>();
    timer->key = timerKey;
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->waitingForDelay = delay > 0;
    mTimers.push_back(timer);
    mTimersByKey.emplace(timerKey, timer);
    mKeysByTarget[target].push_back(key);
    // Pausing covers the whole target, its other timers and its update included; passing false
    // leaves an existing pause in place.
    if (paused) {
        mPausedTargets.insert(target);
    }
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::scheduleOnce(Callback callback, void* target, float delay, const std::string& key) {
    // Repeat 0 means a single call, made in the first update() by which the delay has passed.
    schedule(std::move(callback), target, 0.0f, 0, delay, false, key);
}

void Scheduler::removeTimer(const TimerKey& key) {
    auto found = mTimersByKey.find(key);
    if (found == mTimersByKey.end()) {
        return;
    }
    found->second->removed = true;
    mTimersByKey.erase(found);
    auto keys = mKeysByTarget.find(key.target);
    if (keys != mKeysByTarget.end()) {
        auto& list = keys->second;
        list.erase(std::remove(list.begin(), list.end(), key.key), list.end());
        if (list.empty()) {
            mKeysByTarget.erase(keys);
        }
    }
    // With 4 timers listed, the third removal starts a sweep, since 3 * 2 > 4. During a pass the
    // sweep waits, because update() walks the vector by index.
    ++mRemovedTimers;
    // Dropped timers are compacted away in bulk, so clearing many targets stays linear.
    if (!mUpdating && mRemovedTimers * 2 > mTimers.size()) {
        compact();
    }
}

void Scheduler::compact() {
    mTimers.erase(std::remove_if(mTimers.begin(), mTimers.end(), [](const auto& t) { return t->removed; }),
                  mTimers.end());
    mUpdates.erase(std::remove_if(mUpdates.begin(), mUpdates.end(), [](const auto& e) { return e->removed; }),
                   mUpdates.end());
    mRemovedTimers = 0;
    mRemovedUpdates = 0;
}

void Scheduler::unschedule(const std::string& key, void* target) {
    removeTimer({target, key});
}

void Scheduler::unscheduleAllForTarget(void* target) {
    auto keys = mKeysByTarget.find(target);
    if (keys != mKeysByTarget.end()) {
        // A copy is needed because removeTimer() edits the stored list and erases it once empty.
        std::vector<std::string> list = keys->second;
        for (const auto& key : list) {
            removeTimer({target, key});
        }
    }
    unscheduleUpdate(target);
    mPausedTargets.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : mTimers) {
        timer->removed = true;
    }
    for (auto& entry : mUpdates) {
        entry->removed = true;
    }
    // Pending entries are marked too, or the end of the pass would insert them.
    for (auto& entry : mPendingUpdates) {
        entry->removed = true;
    }
    mTimersByKey.clear();
    mKeysByTarget.clear();
    mUpdatesByTarget.clear();
    mPausedTargets.clear();
    // A running pass still indexes these vectors up to a size it read earlier, so they are emptied
    // only outside one; otherwise update() sweeps them at its end.
    if (!mUpdating) {
        mTimers.clear();
        mUpdates.clear();
        mPendingUpdates.clear();
        mRemovedTimers = 0;
        mRemovedUpdates = 0;
    }
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return mTimersByKey.count({target, key}) > 0;
}

void Scheduler::scheduleUpdate(void* target, int priority, Callback callback) {
    unscheduleUpdate(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->callback = std::move(callback);
    mUpdatesByTarget.emplace(target, entry);
    if (mUpdating) {
        // Inserting now would shift the entries being walked; it joins them when the pass ends.
        mPendingUpdates.push_back(entry);
        return;
    }
    insertUpdate(entry);
}

void Scheduler::insertUpdate(const std::shared_ptr<UpdateEntry>& entry) {
    // Lower numbers run first and equal ones keep their order of arrival: a new 5 goes between the
    // last 5 and the 9 in 0, 5, 5, 9.
    auto at = std::upper_bound(mUpdates.begin(), mUpdates.end(), entry->priority,
                               [](int p, const auto& e) { return p < e->priority; });
    mUpdates.insert(at, entry);
}

void Scheduler::unscheduleUpdate(void* target) {
    auto found = mUpdatesByTarget.find(target);
    if (found == mUpdatesByTarget.end()) {
        return;
    }
    found->second->removed = true;
    mUpdatesByTarget.erase(found);
    ++mRemovedUpdates;
    if (!mUpdating && mRemovedUpdates * 2 > mUpdates.size()) {
        compact();
    }
}

bool Scheduler::isUpdateScheduled(void* target) const {
    return mUpdatesByTarget.count(target) > 0;
}

void Scheduler::pauseTarget(void* target) {
    mPausedTargets.insert(target);
}

void Scheduler::resumeTarget(void* target) {
    mPausedTargets.erase(target);
}

bool Scheduler::isTargetPaused(void* target) const {
    return mPausedTargets.count(target) > 0;
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(mFunctionsMutex);
    mFunctions.push_back(std::move(function));
}

void Scheduler::runFunctionsFromOtherThreads() {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard<std::mutex> lock(mFunctionsMutex);
        // The functions run after the lock is released, so they can queue more without deadlock;
        // those wait for the next call.
        functions.swap(mFunctions);
    }
    for (auto& function : functions) {
        function();
    }
}

void Scheduler::fire(Timer& timer, float dt) {
    ++timer.timesFired;
    // The first call does not count as a repeat: with repeat 2, the third call is the last.
    bool last = timer.repeat != REPEAT_FOREVER && timer.timesFired > timer.repeat;
    if (last) {
        // Removed before the call so the callback may schedule the same key again.
        removeTimer(timer.key);
    }
    timer.callback(dt);
}

void Scheduler::update(float dt) {
    // A callback may call update() itself. Only the outermost call cleans up, as its loops still
    // rely on their indexes.
    bool outer = !mUpdating;
    mUpdating = true;
    // Entries added during this pass sit past `count` and wait for the next frame; removed ones stay in
    // place, marked, until the pass ends.
    const size_t updateCount = mUpdates.size();
    for (size_t i = 0; i < updateCount; ++i) {
        std::shared_ptr<UpdateEntry> entry = mUpdates[i];
        if (!entry->removed && !isTargetPaused(entry->target)) {
            // The holder keeps the callback alive even if it unschedules or replaces itself.
            entry->callback(dt);
        }
    }

    // Read after the updates have run, so timers they scheduled already advance in this frame,
    // while timers added by timer callbacks wait.
    const size_t timerCount = mTimers.size();
    for (size_t i = 0; i < timerCount; ++i) {
        std::shared_ptr<Timer> holder = mTimers[i];
        Timer& timer = *holder;
        if (timer.removed || isTargetPaused(timer.key.target)) {
            continue;
        }
        // The holder keeps the timer (and its callback) alive even if the callback unschedules it.
        timer.elapsed += dt;
        if (timer.waitingForDelay) {
            if (timer.elapsed < timer.delay) {
                continue;
            }
            // With delay 1, interval 0.5 and elapsed 1.75, the callback receives 1.75. The
            // remaining 0.75 then fires the loop below once and leaves 0.25.
            float since = timer.elapsed;
            timer.elapsed -= timer.delay;
            timer.waitingForDelay = false;
            fire(timer, since);
            if (timer.removed) {
                continue;
            }
            // Without this exit the next branch would fire the timer a second time in the same
            // frame.
            if (timer.interval <= 0) {
                timer.elapsed = 0;
                continue;
            }
        }
        if (timer.interval <= 0) {
            float since = timer.elapsed;
            timer.elapsed = 0;
            fire(timer, since);
            continue;
        }
        // Catches up on every whole interval that passed in this frame.
        while (!timer.removed && timer.elapsed >= timer.interval) {
            // Interval 0.5 and elapsed 1.75 give three calls, each passed 0.5, and keep 0.25 for
            // the next frame.
            timer.elapsed -= timer.interval;
            fire(timer, timer.interval);
        }
    }

    if (outer) {
        mUpdating = false;
        compact();
        std::vector<std::shared_ptr<UpdateEntry>> pending;
        pending.swap(mPendingUpdates);
        for (const auto& entry : pending) {
            // An entry unscheduled or replaced during the same pass is marked by now and never
            // joins.
            if (!entry->removed) {
                insertUpdate(entry);
            }
        }
    }
}

} // namespace engine
