#include <engine/Action.h>
#include <engine/ActionManager.h>
#include <engine/Log.h>
#include <engine/Node.h>

#include "ActionKernel.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

struct ActionManager::Entry {
    RefPtr<Action> action;
    // The piece of a kernel shape that holds its changing state (the action itself, or a repeat's inner
    // action), found once: trees never change shape.
    Action* inner = nullptr;
    ActionKernel::Id kernel = ActionKernel::OBJECT;
    // A sequence's running child as its kernel last saw it.
    Action* lead = nullptr;
};

// A track's actions in their order. The first few sit in the track itself, so the walk reads them with
// the track instead of through a block of their own; past that, all of them move to the heap.
class ActionManager::EntryList {
public:
    EntryList() = default;
    EntryList(EntryList&& other) noexcept { takeFrom(other); }
    EntryList& operator=(EntryList&& other) noexcept {
        if (this != &other) {
            clear();
            takeFrom(other);
        }
        return *this;
    }
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;
    ~EntryList() { clear(); }

    size_t size() const { return mSize; }
    bool empty() const { return mSize == 0; }
    Entry* data() { return mData; }
    const Entry* data() const { return mData; }
    Entry& operator[](size_t index) { return mData[index]; }
    const Entry& operator[](size_t index) const { return mData[index]; }
    Entry* begin() { return mData; }
    Entry* end() { return mData + mSize; }
    const Entry* begin() const { return mData; }
    const Entry* end() const { return mData + mSize; }

    void push_back(Entry entry) {
        if (mSize == mCapacity) {
            grow();
        }
        mData[mSize++] = std::move(entry);
    }
    // Keeps the order of the rest, as a vector's erase does.
    void erase(size_t index) {
        std::move(mData + index + 1, mData + mSize, mData + index);
        mData[--mSize] = Entry{};
    }
    void clear() {
        if (mData != mInline) {
            delete[] mData;
            mData = mInline;
        }
        for (Entry& entry : mInline) {
            entry = Entry{};
        }
        mSize = 0;
        mCapacity = INLINE_ENTRIES;
    }

private:
    void grow() {
        const uint32_t capacity = mCapacity * 2;
        auto* bigger = new Entry[capacity];
        std::move(mData, mData + mSize, bigger);
        if (mData != mInline) {
            delete[] mData;
        }
        mData = bigger;
        mCapacity = capacity;
    }
    // Leaves `other` empty; this list is empty before.
    void takeFrom(EntryList& other) {
        if (other.mData == other.mInline) {
            std::move(other.mInline, other.mInline + other.mSize, mInline);
        } else {
            mData = std::exchange(other.mData, other.mInline);
        }
        mSize = std::exchange(other.mSize, 0);
        mCapacity = std::exchange(other.mCapacity, INLINE_ENTRIES);
    }

    Entry* mData = mInline;
    uint32_t mSize = 0;
    uint32_t mCapacity = INLINE_ENTRIES;
    Entry mInline[INLINE_ENTRIES];
};

struct ActionManager::Snapshot {
    Action* action;
    Action* inner;
    ActionKernel::Id kernel;
};

struct ActionManager::Track {
    // What every pass reads comes first.
    Node* target = nullptr;
    // What turns the straight-line loop away from this track, tested as one word.
    struct Gate {
        // How many of `actions` run on the objects: while none does, stepping the track calls nothing out.
        uint32_t objectActions = 0;
        bool paused = false;
        bool removed = false;
        // Leaves no padding, so the word is zero exactly when the fields above are.
        uint16_t unused = 0;
        bool open() const { return std::bit_cast<uint64_t>(*this) == 0; }
    } gate;
    EntryList actions;
    // Whether the target's class moves and turns through Node's own setters, so kernels may run on it.
    bool plainTarget = false;
    int passes = 0;
    // Bumped by every removal from `actions`: while it stands still, a pass's snapshot matches the list's
    // front one for one.
    uint32_t removals = 0;
    // Actions removed while a pass steps this target stay alive until the pass moves on, so the pass's
    // plain-pointer snapshot never meets a freed action or a new one at the same address.
    // Made on the first retirement: most tracks never have one, and the walk reads past this.
    std::unique_ptr<std::vector<RefPtr<Action>>> retired;
};

ActionManager::ActionManager() {
    static_assert(std::is_nothrow_move_constructible_v<Track>,
                  "tracks move, not copy, when the vector grows");
}

ActionManager::~ActionManager() {
    removeAllActions();
}

size_t ActionManager::find(const Node* target) const {
    auto found = mByTarget.find(target);
    return found == mByTarget.end() ? NOT_LISTED : found->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        log("[ActionManager] refused an action without a target");
        return;
    }
    if (action->getTarget() != nullptr) {
        log("[ActionManager] refused an action that is already running");
        return;
    }
    size_t track = find(target);
    if (track == NOT_LISTED) {
        track = mTracks.size();
        Track& created = mTracks.emplace_back();
        created.target = target;
        created.gate.paused = paused;
        // No engine class whose type is taken as plain runs actions while it is being made, so the type
        // seen here is the node's own.
        created.plainTarget = ActionKernel::isPlainTarget(target);
        mByTarget.emplace(target, track);
    }
    Track& to = mTracks[track];
    const ActionKernel::Id kernel = to.plainTarget ? ActionKernel::classify(action) : ActionKernel::OBJECT;
    to.actions.push_back({action, ActionKernel::innerOf(kernel, action), kernel});
    if (kernel == ActionKernel::OBJECT) {
        ++to.gate.objectActions;
    }
    action->startWithTarget(target);
}

void ActionManager::removeAt(size_t track, size_t index) {
    Track& from = mTracks[track];
    RefPtr<Action> action = std::move(from.actions[index].action);
    if (from.actions[index].kernel == ActionKernel::OBJECT) {
        --from.gate.objectActions;
    }
    from.actions.erase(index);
    ++from.removals;
    action->stop();
    // Only a pass keeps actions, and while one runs the track's index holds.
    if (mUpdating) {
        retire(track, std::move(action));
    }
}

void ActionManager::retire(size_t track, RefPtr<Action> action) {
    if (mTracks[track].passes > 0) {
        auto& retired = mTracks[track].retired;
        if (!retired) {
            retired = std::make_unique<std::vector<RefPtr<Action>>>();
        }
        retired->push_back(std::move(action));
    }
}

void ActionManager::dropTrackIfEmpty(size_t track) {
    Track& dropped = mTracks[track];
    if (!dropped.actions.empty() || dropped.gate.removed) {
        return;
    }
    dropped.gate.removed = true;
    mByTarget.erase(dropped.target);
    ++mRemovedTracks;
    // Dropped tracks are compacted away in bulk, so clearing many targets stays linear.
    if (!mUpdating && mHoldCompaction == 0 && mRemovedTracks * 2 > mTracks.size()) {
        compactTracks();
    }
}

void ActionManager::compactTracks() {
    size_t kept = 0;
    for (size_t i = 0; i < mTracks.size(); ++i) {
        if (mTracks[i].gate.removed) {
            continue;
        }
        if (kept != i) {
            mTracks[kept] = std::move(mTracks[i]);
            mByTarget[mTracks[kept].target] = kept;
        }
        ++kept;
    }
    mTracks.resize(kept);
    mRemovedTracks = 0;
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr || action->getOriginalTarget() == nullptr) {
        return;
    }
    Node* target = action->getOriginalTarget();
    const size_t track = find(target);
    if (track == NOT_LISTED) {
        return;
    }
    // The stop may remove other actions; the track keeps its place until this removal is through.
    ++mHoldCompaction;
    const auto& actions = mTracks[track].actions;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].action.get() == action) {
            removeAt(track, i);
            break;
        }
    }
    --mHoldCompaction;
    dropTrackIfEmpty(track);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    const size_t track = find(target);
    if (track == NOT_LISTED) {
        return;
    }
    EntryList actions = std::move(mTracks[track].actions);
    mTracks[track].gate.objectActions = 0;
    ++mTracks[track].removals;
    dropTrackIfEmpty(track);
    for (auto& entry : actions) {
        entry.action->stop();
    }
    for (auto& entry : actions) {
        if (mUpdating) {
            retire(track, std::move(entry.action));
        } else {
            entry.action.reset();
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    const size_t track = find(target);
    if (track == NOT_LISTED) {
        return;
    }
    // The stop may remove other actions; the track keeps its place until this removal is through.
    ++mHoldCompaction;
    const auto& actions = mTracks[track].actions;
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i].action->getTag() == tag) {
            removeAt(track, i);
            break;
        }
    }
    --mHoldCompaction;
    dropTrackIfEmpty(track);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    size_t track = find(target);
    if (track == NOT_LISTED) {
        return;
    }
    // The track keeps its place until every match is gone.
    ++mHoldCompaction;
    for (size_t i = mTracks[track].actions.size(); i-- > 0;) {
        if (i < mTracks[track].actions.size() && mTracks[track].actions[i].action->getTag() == tag) {
            removeAt(track, i);
        }
    }
    --mHoldCompaction;
    dropTrackIfEmpty(track);
}

void ActionManager::removeAllActions() {
    // Tracks stay in place until the end of an update pass, which may be walking them, or until every one
    // present now is cleared.
    const size_t count = mTracks.size();
    mByTarget.clear();
    ++mHoldCompaction;
    for (size_t i = 0; i < count; ++i) {
        if (mTracks[i].gate.removed) {
            continue;
        }
        mTracks[i].gate.removed = true;
        ++mRemovedTracks;
        EntryList actions = std::move(mTracks[i].actions);
        mTracks[i].gate.objectActions = 0;
        ++mTracks[i].removals;
        for (auto& entry : actions) {
            entry.action->stop();
        }
        for (auto& entry : actions) {
            if (mUpdating) {
                retire(i, std::move(entry.action));
            } else {
                entry.action.reset();
            }
        }
    }
    --mHoldCompaction;
    if (!mUpdating && mHoldCompaction == 0) {
        compactTracks();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (size_t track = find(target); track != NOT_LISTED) {
        for (const auto& entry : mTracks[track].actions) {
            if (entry.action->getTag() == tag) {
                return entry.action.get();
            }
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t track = find(target);
    return track != NOT_LISTED ? mTracks[track].actions.size() : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const Track& track : mTracks) {
        count += track.actions.size();
    }
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (size_t track = find(target); track != NOT_LISTED) {
        mTracks[track].gate.paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (size_t track = find(target); track != NOT_LISTED) {
        mTracks[track].gate.paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    size_t track = find(target);
    return track != NOT_LISTED && mTracks[track].gate.paused;
}

size_t ActionManager::indexOf(const Track& track, const Action* action, size_t hint) {
    // Only removals happened since the snapshot, so a listed action sits at or before its snapshot slot.
    for (size_t i = std::min(hint + 1, track.actions.size()); i-- > 0;) {
        if (track.actions[i].action.get() == action) {
            return i;
        }
    }
    return NOT_LISTED;
}

inline size_t ActionManager::stepKernels(size_t track, float dt) {
    // Nothing here calls out: the kernels touch only their own objects and the node, and stopping or
    // releasing a finished one runs no user code. So no snapshot, no count on the target.
    Track& at = mTracks[track];
    Node* node = at.target;
    // Only a removal changes the list here; the kernels' stores would otherwise make every pass of the
    // loop read it again.
    Entry* entry = at.actions.begin();
    Entry* end = at.actions.end();
    while (entry != end) {
        switch (ActionKernel::step(entry->kernel, entry->action.get(), entry->inner, entry->lead, node, dt)) {
        case ActionKernel::RUNNING:
            ++entry;
            break;
        case ActionKernel::DONE: {
            const size_t k = static_cast<size_t>(entry - at.actions.begin());
            removeAt(track, k);
            entry = at.actions.begin() + k;
            end = at.actions.end();
            break;
        }
        case ActionKernel::DECLINED:
            return static_cast<size_t>(entry - at.actions.begin());
        }
    }
    return NOT_LISTED;
}

namespace {
constexpr size_t FETCH_AHEAD = 4;
}

// Always inlined: a function of nothing but prefetches counts as pure, and its calls are dropped.
[[gnu::always_inline]] inline void ActionManager::fetchAhead(const Track& track) {
    __builtin_prefetch(track.target);
    // The list always holds room for two entries, so both are read without a test of its size.
    const Entry* entries = track.actions.data();
    __builtin_prefetch(entries[0].inner);
    __builtin_prefetch(entries[0].lead);
    __builtin_prefetch(entries[1].inner);
    __builtin_prefetch(entries[1].lead);
}

[[gnu::always_inline]] inline bool ActionManager::stepKernelTrack(size_t track, float dt, size_t& begin) {
    Track& at = mTracks[track];
    if (!at.gate.open()) [[unlikely]] {
        if (at.gate.removed || at.gate.paused) {
            return true;
        }
        begin = 0;
        return false;
    }
    // Set only on the way out, so the common frame stores nothing through it.
    if (const size_t declined = stepKernels(track, dt); declined != NOT_LISTED) [[unlikely]] {
        begin = declined;
        return false;
    }
    if (at.actions.empty()) [[unlikely]] {
        dropTrackIfEmpty(track);
    }
    return true;
}

size_t ActionManager::stepKernelTracks(size_t from, size_t count, float dt, size_t& begin) {
    // One loop over the run of all-kernel tracks, so the common frame makes no call per track; the tracks
    // near the end have none ahead to fetch.
    const size_t fetching = count > FETCH_AHEAD ? count - FETCH_AHEAD : 0;
    size_t i = from;
    for (; i < fetching; ++i) {
        fetchAhead(mTracks[i + FETCH_AHEAD]);
        if (!stepKernelTrack(i, dt, begin)) {
            return i;
        }
    }
    for (; i < count; ++i) {
        if (!stepKernelTrack(i, dt, begin)) {
            return i;
        }
    }
    return count;
}

void ActionManager::stepTrack(size_t track, size_t begin, float dt, std::vector<Snapshot>& spill) {
    // Most targets run a few actions: their snapshot lives on the stack.
    const size_t count = mTracks[track].actions.size() - begin;
    Snapshot onStack[INLINE_SNAPSHOT];
    Snapshot* snapshot = onStack;
    if (count > INLINE_SNAPSHOT) {
        spill.resize(count);
        snapshot = spill.data();
    }
    const Entry* listed = mTracks[track].actions.data() + begin;
    for (size_t k = 0; k < count; ++k) {
        snapshot[k] = {listed[k].action.get(), listed[k].inner,
                       mKernels ? listed[k].kernel : ActionKernel::OBJECT};
    }
    ++mTracks[track].passes;
    const uint32_t removals = mTracks[track].removals;
    for (size_t k = 0; k < count; ++k) {
        // Each call out may add a target and move the tracks, so the track is looked up again after it.
        Track& at = mTracks[track];
        if (at.gate.removed || at.gate.paused) {
            break;
        }
        Action* action = snapshot[k].action;
        const size_t slot = begin + k;
        // A removal since the snapshot may have taken this action out or moved it forwards.
        const size_t listedAt = at.removals == removals ? slot : indexOf(at, action, slot);
        if (listedAt == NOT_LISTED) {
            continue;
        }
        bool done = false;
        ActionKernel::Result result = ActionKernel::DECLINED;
        if (snapshot[k].kernel != ActionKernel::OBJECT) {
            // The kernel calls nothing out, so its entry stays put while it runs.
            result = ActionKernel::step(snapshot[k].kernel, action, snapshot[k].inner,
                                        at.actions[listedAt].lead, at.target, dt);
            done = result == ActionKernel::DONE;
        }
        if (result == ActionKernel::DECLINED) {
            action->step(dt);
            done = action->isDone();
        }
        if (done) {
            const Track& after = mTracks[track];
            size_t index = after.removals == removals ? slot : indexOf(after, action, slot);
            if (index != NOT_LISTED) {
                removeAt(track, index);
            }
        }
    }
    --mTracks[track].passes;
}

void ActionManager::update(float dt) {
    bool outer = !mUpdating;
    mUpdating = true;
    // Targets that get their first action during this pass wait for the next frame.
    const size_t count = mTracks.size();
    std::vector<Snapshot> spill;
    for (size_t i = 0; i < count; ++i) {
        size_t begin = 0;
        if (mKernels) {
            // Stops at the next track with any action to step on the objects.
            i = stepKernelTracks(i, count, dt, begin);
            if (i == count) {
                break;
            }
        } else if (mTracks[i].gate.removed || mTracks[i].gate.paused) {
            continue;
        }
        {
            RefPtr<Node> keepTarget(mTracks[i].target);
            stepTrack(i, begin, dt, spill);
            dropTrackIfEmpty(i);
        }
        // The target goes before the actions its pass retired, as it would after a counted snapshot. They
        // leave the track first: a destructor may add a target and move the tracks.
        if (mTracks[i].passes == 0 && mTracks[i].retired) {
            std::unique_ptr<std::vector<RefPtr<Action>>> retired = std::move(mTracks[i].retired);
        }
    }
    if (outer) {
        mUpdating = false;
        if (mRemovedTracks > 0 && mHoldCompaction == 0) {
            compactTracks();
        }
    }
}

} // namespace engine
