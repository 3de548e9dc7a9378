#include <engine/Action.h>
#include <engine/ActionManager.h>
#include <engine/Log.h>
#include <engine/Node.h>

#include <algorithm>

namespace engine {

struct ActionManager::Entry {
    Node* target = nullptr;
    std::vector<RefPtr<Action>> actions;
    // Bumped by every removal from `actions`: while it stands still, a pass's snapshot matches the list's
    // front one for one.
    unsigned long removals = 0;
    // Actions removed while a pass steps this target stay alive until the pass moves on, so the pass's
    // plain-pointer snapshot never meets a freed action or a new one at the same address.
    std::vector<RefPtr<Action>> retired;
    int passes = 0;
    bool paused = false;
    bool removed = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    auto found = mByTarget.find(target);
    return found == mByTarget.end() ? nullptr : found->second.get();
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
    Entry* entry = find(target);
    if (entry == nullptr) {
        auto created = std::make_shared<Entry>();
        created->target = target;
        created->paused = paused;
        mEntries.push_back(created);
        mByTarget.emplace(target, created);
        entry = created.get();
    }
    entry->actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAt(Entry* entry, size_t index) {
    RefPtr<Action> action = std::move(entry->actions[index]);
    entry->actions.erase(entry->actions.begin() + static_cast<std::ptrdiff_t>(index));
    ++entry->removals;
    action->stop();
    retire(entry, std::move(action));
}

void ActionManager::retire(Entry* entry, RefPtr<Action> action) {
    if (entry->passes > 0) {
        entry->retired.push_back(std::move(action));
    }
}

void ActionManager::removeEntryIfEmpty(Entry* entry) {
    if (!entry->actions.empty() || entry->removed) {
        return;
    }
    entry->removed = true;
    mByTarget.erase(entry->target);
    ++mRemovedEntries;
    // Dropped entries are compacted away in bulk, so clearing many targets stays linear.
    if (!mUpdating && mRemovedEntries * 2 > mEntries.size()) {
        compactEntries();
    }
}

void ActionManager::compactEntries() {
    mEntries.erase(std::remove_if(mEntries.begin(), mEntries.end(), [](const auto& e) { return e->removed; }),
                   mEntries.end());
    mRemovedEntries = 0;
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) {
        return;
    }
    Entry* entry = action->getOriginalTarget() ? find(action->getOriginalTarget()) : nullptr;
    if (entry == nullptr) {
        return;
    }
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i].get() == action) {
            removeAt(entry, i);
            break;
        }
    }
    removeEntryIfEmpty(entry);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto found = mByTarget.find(target);
    if (found == mByTarget.end()) {
        return;
    }
    std::shared_ptr<Entry> entry = found->second;
    std::vector<RefPtr<Action>> actions;
    actions.swap(entry->actions);
    ++entry->removals;
    removeEntryIfEmpty(entry.get());
    for (auto& action : actions) {
        action->stop();
    }
    for (auto& action : actions) {
        retire(entry.get(), std::move(action));
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (entry == nullptr) {
        return;
    }
    for (size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i]->getTag() == tag) {
            removeAt(entry, i);
            break;
        }
    }
    removeEntryIfEmpty(entry);
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (entry == nullptr) {
        return;
    }
    for (size_t i = entry->actions.size(); i-- > 0;) {
        if (i < entry->actions.size() && entry->actions[i]->getTag() == tag) {
            removeAt(entry, i);
        }
    }
    removeEntryIfEmpty(entry);
}

void ActionManager::removeAllActions() {
    // Entries stay in place until the end of an update pass, which may be walking them.
    std::vector<std::shared_ptr<Entry>> entries = mEntries;
    mByTarget.clear();
    for (auto& entry : entries) {
        if (entry->removed) {
            continue;
        }
        entry->removed = true;
        ++mRemovedEntries;
        std::vector<RefPtr<Action>> actions;
        actions.swap(entry->actions);
        ++entry->removals;
        for (auto& action : actions) {
            action->stop();
        }
        for (auto& action : actions) {
            retire(entry.get(), std::move(action));
        }
    }
    if (!mUpdating) {
        compactEntries();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (Entry* entry = find(target)) {
        for (const auto& action : entry->actions) {
            if (action->getTag() == tag) {
                return action.get();
            }
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    return entry ? entry->actions.size() : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& entry : mEntries) {
        count += entry->actions.size();
    }
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) {
        entry->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* entry = find(target);
    return entry != nullptr && entry->paused;
}

size_t ActionManager::indexOf(const Entry* entry, const Action* action, size_t hint) {
    // Only removals happened since the snapshot, so a listed action sits at or before its snapshot slot.
    for (size_t i = std::min(hint + 1, entry->actions.size()); i-- > 0;) {
        if (entry->actions[i].get() == action) {
            return i;
        }
    }
    return NOT_LISTED;
}

void ActionManager::stepEntry(Entry* entry, float dt, std::vector<Action*>& spill) {
    // Most targets run a few actions: their snapshot lives on the stack.
    const size_t count = entry->actions.size();
    Action* onStack[INLINE_SNAPSHOT];
    Action** snapshot = onStack;
    if (count > INLINE_SNAPSHOT) {
        spill.resize(count);
        snapshot = spill.data();
    }
    for (size_t k = 0; k < count; ++k) {
        snapshot[k] = entry->actions[k].get();
    }
    ++entry->passes;
    const unsigned long removals = entry->removals;
    for (size_t k = 0; k < count; ++k) {
        if (entry->removed || entry->paused) {
            break;
        }
        Action* action = snapshot[k];
        // A removal since the snapshot may have taken this action out or moved it forwards.
        auto position = [&] { return entry->removals == removals ? k : indexOf(entry, action, k); };
        if (position() == NOT_LISTED) {
            continue;
        }
        action->step(dt);
        if (action->isDone()) {
            size_t index = position();
            if (index != NOT_LISTED) {
                removeAt(entry, index);
            }
        }
    }
    --entry->passes;
}

void ActionManager::prefetchAhead(size_t index, size_t count) const {
    // Stepping is a chain of dependent loads (entry, its list, each action, its target); asking for the
    // next targets' pieces a few entries early lets their fetches overlap the current work.
    if (index + PREFETCH_ENTRY < count) {
        __builtin_prefetch(mEntries[index + PREFETCH_ENTRY].get());
    }
    if (index + PREFETCH_LIST < count) {
        __builtin_prefetch(mEntries[index + PREFETCH_LIST]->actions.data());
    }
    if (index + PREFETCH_ACTIONS < count) {
        const Entry* next = mEntries[index + PREFETCH_ACTIONS].get();
        __builtin_prefetch(next->target);
        for (const auto& action : next->actions) {
            __builtin_prefetch(action.get());
        }
    }
}

void ActionManager::update(float dt) {
    bool outer = !mUpdating;
    mUpdating = true;
    // Targets that get their first action during this pass wait for the next frame.
    const size_t count = mEntries.size();
    std::vector<Action*> spill;
    for (size_t i = 0; i < count; ++i) {
        // Entries are only marked while a pass runs, so the pointer stays good.
        Entry* entry = mEntries[i].get();
        prefetchAhead(i, count);
        if (entry->removed || entry->paused) {
            continue;
        }
        {
            RefPtr<Node> keepTarget(entry->target);
            stepEntry(entry, dt, spill);
            removeEntryIfEmpty(entry);
        }
        // The target goes before the actions its pass retired, as it would after a counted snapshot.
        if (entry->passes == 0) {
            entry->retired.clear();
        }
    }
    if (outer) {
        mUpdating = false;
        if (mRemovedEntries > 0) {
            compactEntries();
        }
    }
}

} // namespace engine
