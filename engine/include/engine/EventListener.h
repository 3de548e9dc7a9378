#pragma once

#include <engine/Ref.h>

#include <string>

namespace engine {

class Node;

// A receiver registered with the event dispatcher, either at the priority of a node in the scene graph
// (front-most drawn node first) or at a fixed priority (lower first; negative ones before the scene graph).
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, CUSTOM };

    Type getType() const { return mType; }
    void setEnabled(bool enabled) { mEnabled = enabled; }
    bool isEnabled() const { return mEnabled; }
    // Whether the listener has what it needs to be registered.
    virtual bool checkAvailable() const { return true; }

    bool isRegistered() const { return mRegistered; }
    bool isPaused() const { return mPaused; }
    Node* getAssociatedNode() const { return mNode; }
    int getFixedPriority() const { return mFixedPriority; }

protected:
    explicit EventListener(Type type) : mType(type) {}

private:
    friend class EventDispatcher;

    Type mType;
    bool mEnabled = true;
    bool mRegistered = false;
    bool mPaused = false;
    Node* mNode = nullptr;
    int mFixedPriority = 0;
    unsigned long long mOrder = 0;
};

} // namespace engine
