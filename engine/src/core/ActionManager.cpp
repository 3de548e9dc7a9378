#include <engine/Action.h>
#include <engine/ActionManager.h>
#include <engine/Log.h>
#include <engine/Node.h>

#include <algorithm>

namespace engine {

struct ActionManager::Entry {
    Node* target = nullptr;
    std::vector<RefPtr<Action>> actions;
    bool paused = false;
    bool removed = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() { removeAllActions(); }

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
    RefPtr<Action> action = entry->actions[index];
    entry->actions.erase(entry->actions.begin() + static_cast<std::ptrdiff_t>(index));
    action->stop();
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
    removeEntryIfEmpty(entry.get());
    for (auto& action : actions) {
        action->stop();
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
        for (auto& action : actions) {
            action->stop();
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

void ActionManager::update(float dt) {
    bool outer = !mUpdating;
    mUpdating = true;
    // Targets that get their first action during this pass wait for the next frame.
    const size_t count = mEntries.size();
    std::vector<RefPtr<Action>> actions;
    for (size_t i = 0; i < count; ++i) {
        // Entries are only marked while a pass runs, so the pointer stays good.
        Entry* entry = mEntries[i].get();
        if (entry->removed || entry->paused) {
            continue;
        }
        RefPtr<Node> keepTarget(entry->target);
        actions.assign(entry->actions.begin(), entry->actions.end());
        for (const auto& action : actions) {
            if (entry->removed || entry->paused) {
                break;
            }
            auto isRunning = [&] {
                return std::find(entry->actions.begin(), entry->actions.end(), action) != entry->actions.end();
            };
            if (!isRunning()) {
                continue;
            }
            action->step(dt);
            if (action->isDone() && isRunning()) {
                entry->actions.erase(std::find(entry->actions.begin(), entry->actions.end(), action));
                action->stop();
            }
        }
        removeEntryIfEmpty(entry);
    }
    if (outer) {
        mUpdating = false;
        if (mRemovedEntries > 0) {
            compactEntries();
        }
    }
}

} // namespace engine
