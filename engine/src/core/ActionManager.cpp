#include <engine/Action.h>
#include <engine/ActionManager.h>
#include <engine/Log.h>
#include <engine/Node.h>

#include "ActionKernel.h"

#include <algorithm>

namespace engine {

struct ActionManager::Entry {
    RefPtr<Action> action;
    // The piece of a kernel shape that holds its changing state (the action itself, or a repeat's inner
    // action), found once: trees never change shape.
    Action* inner = nullptr;
    ActionKernel::Id kernel = ActionKernel::OBJECT;
};

struct ActionManager::Snapshot {
    Action* action;
    Action* inner;
    ActionKernel::Id kernel;
};

struct ActionManager::Track {
    // What every pass reads comes first.
    Node* target = nullptr;
    std::vector<Entry> actions;
    // How many of `actions` run on the objects: while none does, stepping the track calls nothing out.
    size_t objectActions = 0;
    bool paused = false;
    bool removed = false;
    // Whether the target's class moves and turns through Node's own setters, so kernels may run on it.
    bool plainTarget = false;
    int passes = 0;
    // Bumped by every removal from `actions`: while it stands still, a pass's snapshot matches the list's
    // front one for one.
    unsigned long removals = 0;
    // Actions removed while a pass steps this target stay alive until the pass moves on, so the pass's
    // plain-pointer snapshot never meets a freed action or a new one at the same address.
    std::vector<RefPtr<Action>> retired;
};

ActionManager::ActionManager() = default;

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
        created.paused = paused;
        // No engine class whose type is taken as plain runs actions while it is being made, so the type
        // seen here is the node's own.
        created.plainTarget = ActionKernel::isPlainTarget(target);
        mByTarget.emplace(target, track);
    }
    Track& to = mTracks[track];
    const ActionKernel::Id kernel = to.plainTarget ? ActionKernel::classify(action) : ActionKernel::OBJECT;
    to.actions.push_back({action, ActionKernel::innerOf(kernel, action), kernel});
    if (kernel == ActionKernel::OBJECT) {
        ++to.objectActions;
    }
    action->startWithTarget(target);
}

void ActionManager::removeAt(size_t track, size_t index) {
    Track& from = mTracks[track];
    RefPtr<Action> action = std::move(from.actions[index].action);
    if (from.actions[index].kernel == ActionKernel::OBJECT) {
        --from.objectActions;
    }
    from.actions.erase(from.actions.begin() + static_cast<std::ptrdiff_t>(index));
    ++from.removals;
    action->stop();
    // Only a pass keeps actions, and while one runs the track's index holds.
    if (mUpdating) {
        retire(track, std::move(action));
    }
}

void ActionManager::retire(size_t track, RefPtr<Action> action) {
    if (mTracks[track].passes > 0) {
        mTracks[track].retired.push_back(std::move(action));
    }
}

void ActionManager::dropTrackIfEmpty(size_t track) {
    Track& dropped = mTracks[track];
    if (!dropped.actions.empty() || dropped.removed) {
        return;
    }
    dropped.removed = true;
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
        if (mTracks[i].removed) {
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
    std::vector<Entry> actions;
    actions.swap(mTracks[track].actions);
    mTracks[track].objectActions = 0;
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
        if (mTracks[i].removed) {
            continue;
        }
        mTracks[i].removed = true;
        ++mRemovedTracks;
        std::vector<Entry> actions;
        actions.swap(mTracks[i].actions);
        mTracks[i].objectActions = 0;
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
        mTracks[track].paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (size_t track = find(target); track != NOT_LISTED) {
        mTracks[track].paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    size_t track = find(target);
    return track != NOT_LISTED && mTracks[track].paused;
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

size_t ActionManager::stepKernels(size_t track, float dt) {
    // Nothing here calls out: the kernels touch only their own objects and the node, and stopping or
    // releasing a finished one runs no user code. So no snapshot, no count on the target.
    Track& at = mTracks[track];
    Node* node = at.target;
    for (size_t k = 0; k < at.actions.size();) {
        const Entry& entry = at.actions[k];
        switch (ActionKernel::step(entry.kernel, entry.action.get(), entry.inner, node, dt)) {
        case ActionKernel::RUNNING:
            ++k;
            break;
        case ActionKernel::DONE:
            removeAt(track, k);
            break;
        case ActionKernel::DECLINED:
            return k;
        }
    }
    return NOT_LISTED;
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
    const unsigned long removals = mTracks[track].removals;
    for (size_t k = 0; k < count; ++k) {
        // Each call out may add a target and move the tracks, so the track is looked up again after it.
        const Track& at = mTracks[track];
        if (at.removed || at.paused) {
            break;
        }
        Action* action = snapshot[k].action;
        const size_t slot = begin + k;
        // A removal since the snapshot may have taken this action out or moved it forwards.
        if (at.removals != removals && indexOf(at, action, slot) == NOT_LISTED) {
            continue;
        }
        bool done = false;
        ActionKernel::Result result = ActionKernel::DECLINED;
        if (snapshot[k].kernel != ActionKernel::OBJECT) {
            result = ActionKernel::step(snapshot[k].kernel, action, snapshot[k].inner, at.target, dt);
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

void ActionManager::prefetchAhead(size_t index, size_t count) const {
    // Stepping is a chain of dependent loads (the track's list, each action, its target); asking for the
    // next targets' pieces a few tracks early lets their fetches overlap the current work.
    if (index + PREFETCH_LIST < count) {
        __builtin_prefetch(mTracks[index + PREFETCH_LIST].actions.data());
    }
    if (index + PREFETCH_ACTIONS < count) {
        const Track& next = mTracks[index + PREFETCH_ACTIONS];
        __builtin_prefetch(next.target);
        for (const auto& entry : next.actions) {
            __builtin_prefetch(entry.action.get());
            __builtin_prefetch(entry.inner);
        }
    }
    // Then a sequence's current child, found through the sequence fetched before.
    if (index + PREFETCH_CHILD < count) {
        for (const auto& entry : mTracks[index + PREFETCH_CHILD].actions) {
            ActionKernel::prefetchChild(entry.kernel, entry.inner);
        }
    }
}

void ActionManager::update(float dt) {
    bool outer = !mUpdating;
    mUpdating = true;
    // Targets that get their first action during this pass wait for the next frame.
    const size_t count = mTracks.size();
    std::vector<Snapshot> spill;
    for (size_t i = 0; i < count; ++i) {
        prefetchAhead(i, count);
        if (mTracks[i].removed || mTracks[i].paused) {
            continue;
        }
        size_t begin = 0;
        if (mKernels && mTracks[i].objectActions == 0) {
            begin = stepKernels(i, dt);
            if (begin == NOT_LISTED) {
                if (mTracks[i].actions.empty()) {
                    dropTrackIfEmpty(i);
                }
                continue;
            }
        }
        {
            RefPtr<Node> keepTarget(mTracks[i].target);
            stepTrack(i, begin, dt, spill);
            dropTrackIfEmpty(i);
        }
        // The target goes before the actions its pass retired, as it would after a counted snapshot. They
        // leave the track first: a destructor may add a target and move the tracks.
        if (mTracks[i].passes == 0 && !mTracks[i].retired.empty()) {
            std::vector<RefPtr<Action>> retired;
            retired.swap(mTracks[i].retired);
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
