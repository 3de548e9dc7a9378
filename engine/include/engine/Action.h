#pragma once

#include <engine/Ref.h>
#include <engine/RefPtr.h>

namespace engine {

class Node;
class ActionKernel;

// Something that changes a node over frames. The action manager starts it on its target, calls step(dt)
// once a frame while the target runs, and stops it once it is done.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is removed; the target is forgotten.
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt);
    // Applies progress t in 0..1 (eases may go slightly outside).
    virtual void update(float t);
    virtual bool isDone() const;

    Node* getTarget() const { return mTarget; }
    void setTarget(Node* target) { mTarget = target; }
    // The node the action was run on; kept after stop.
    Node* getOriginalTarget() const { return mOriginalTarget; }
    int getTag() const { return mTag; }
    void setTag(int tag) { mTag = tag; }

protected:
    friend class engine::ActionKernel;
    // The classes the action manager may step in straight-line code. Only their own create functions set
    // it, so a subclass, which may change any step, never carries it.
    enum class Kind : unsigned char { OTHER, MOVE_BY, ROTATE_BY, SEQUENCE, REPEAT_FOREVER };

    Action() = default;

    Node* mTarget = nullptr;
    Node* mOriginalTarget = nullptr;
    int mTag = INVALID_TAG;
    Kind mKind = Kind::OTHER;
};

// An action with a known length in seconds.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return mDuration; }
    void setDuration(float duration) { mDuration = duration; }

protected:
    FiniteTimeAction() = default;

    float mDuration = 0.0f;
};

class ActionInterval;

// Runs an inner action faster or slower (speed 2 = twice as fast).
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    float getSpeed() const { return mSpeed; }
    void setSpeed(float speed) { mSpeed = speed; }
    ActionInterval* getInnerAction() const;

private:
    friend class engine::Creation;
    Speed() = default;

    RefPtr<ActionInterval> mInner;
    float mSpeed = 1.0f;
};

} // namespace engine
