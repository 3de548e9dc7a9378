#pragma once

#include <engine/RefPtr.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node, target by target in the order targets first got an action. The target
// and the action are kept alive while an action that may call out steps, so it may remove either; the
// common plain trees on plain nodes, which call nothing out, step in straight-line code on their own
// fields with the same results. Frame thread only.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts the action on the target. An action runs on one target at a time: running one that has not
    // ended yet is logged and refused. `paused` applies when
    // the target has no other action; otherwise the target keeps its paused state.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

    // Whether the common shapes of plain actions step in straight-line code rather than through their
    // virtual calls; the results are the same either way, which the tests compare. On by default.
    void setStraightLineSteps(bool enabled) { mKernels = enabled; }

private:
    struct Entry;
    class EntryList;
    struct Snapshot;
    struct Track;
    size_t find(const Node* target) const;
    void dropTrackIfEmpty(size_t track);
    void removeAt(size_t track, size_t index);
    void retire(size_t track, RefPtr<Action> action);
    // Steps an all-kernel track; returns where an action declined, or NOT_LISTED once every one stepped.
    size_t stepKernels(size_t track, float dt);
    // Steps the tracks from `from` on while all their actions have kernels; returns the first track with
    // actions left to step on the objects, from its action `begin`, or `count`.
    size_t stepKernelTracks(size_t from, size_t count, float dt, size_t& begin);
    // One track of that run: false where the run stops, with `begin` set.
    bool stepKernelTrack(size_t track, float dt, size_t& begin);
    // Steps the track's actions from `begin` on, as they stand now, calling out where they do.
    void stepTrack(size_t track, size_t begin, float dt, std::vector<Snapshot>& spill);
    static void fetchAhead(const Track& track);
    static size_t indexOf(const Track& track, const Action* action, size_t hint);
    void compactTracks();

    static constexpr size_t NOT_LISTED = static_cast<size_t>(-1);
    static constexpr size_t INLINE_SNAPSHOT = 8;
    static constexpr uint32_t INLINE_ENTRIES = 2;

    // One track per target in the order targets first got an action, walked in place. Tracks move when the
    // vector grows, so nothing holds one across a call out; indices hold while a pass runs, because
    // dropped tracks are compacted away only between passes.
    std::vector<Track> mTracks;
    std::unordered_map<const Node*, size_t> mByTarget;
    size_t mRemovedTracks = 0;
    // Holds compaction back while a removal walks the tracks by index outside a pass.
    int mHoldCompaction = 0;
    bool mUpdating = false;
    bool mKernels = true;
};

} // namespace engine
