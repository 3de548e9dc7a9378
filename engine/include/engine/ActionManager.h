#pragma once

#include <engine/RefPtr.h>

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs the actions of every node, target by target in the order targets first got an action. The target
// and the action are kept alive while the action steps, so an action may remove either. Frame thread only.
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

private:
    struct Entry;
    Entry* find(const Node* target) const;
    void removeEntryIfEmpty(Entry* entry);
    void removeAt(Entry* entry, size_t index);
    void retire(Entry* entry, RefPtr<Action> action);
    void prefetchAhead(size_t index, size_t count) const;
    void stepEntry(Entry* entry, float dt, std::vector<Action*>& spill);
    static size_t indexOf(const Entry* entry, const Action* action, size_t hint);

    static constexpr size_t NOT_LISTED = static_cast<size_t>(-1);
    static constexpr size_t INLINE_SNAPSHOT = 8;
    // How many entries ahead of the one stepping its pieces are fetched.
    static constexpr size_t PREFETCH_ENTRY = 6;
    static constexpr size_t PREFETCH_LIST = 4;
    static constexpr size_t PREFETCH_ACTIONS = 2;
    void compactEntries();

    std::vector<std::shared_ptr<Entry>> mEntries;
    std::unordered_map<const Node*, std::shared_ptr<Entry>> mByTarget;
    size_t mRemovedEntries = 0;
    bool mUpdating = false;
};

} // namespace engine
