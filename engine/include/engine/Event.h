#pragma once

#include <engine/Ref.h>

namespace engine {

class Node;

// Something delivered through the event dispatcher.
class Event : public Ref {
public:
    enum class Type { TOUCH, CUSTOM };

    explicit Event(Type type) : mType(type) {}

    Type getType() const { return mType; }
    // Stops the event from reaching any further listener.
    void stopPropagation() { mStopped = true; }
    bool isStopped() const { return mStopped; }
    // The node of the scene-graph listener being served; null for fixed-priority listeners.
    Node* getCurrentTarget() const { return mCurrentTarget; }
    void setCurrentTarget(Node* target) { mCurrentTarget = target; }

private:
    Type mType;
    bool mStopped = false;
    Node* mCurrentTarget = nullptr;
};

} // namespace engine
