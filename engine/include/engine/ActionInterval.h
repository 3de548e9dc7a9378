#pragma once

#include <engine/Action.h>
#include <engine/Geometry.h>
#include <engine/ObjectPool.h>

#include <cstdint>
#include <vector>

namespace engine {

// The base of timed actions: step(dt) accumulates time and calls update(t) with t = elapsed / duration
// (capped at 1). Custom timed actions override update(t) and, when they read the target's start state,
// startWithTarget (calling the base). A subclass's create calls initWithDuration.
class ActionInterval : public FiniteTimeAction {
public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return mElapsed; }

protected:
    friend class engine::ActionKernel;
    ActionInterval() = default;

    float mElapsed = 0.0f;
};

// Moves by a distance. Moves running at once on one node add up. Moves, turns, sequences and endless
// repeats, the actions a frame steps most, come from a pool of their class, so a frame reads them together.
class MoveBy : public ActionInterval, public PooledAllocation<MoveBy> {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    friend class engine::Creation;
    friend class engine::ActionKernel;
    MoveBy() = default;

    Vec2 mDelta;
    Vec2 mStartPosition;
    Vec2 mPreviousPosition;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    friend class engine::Creation;
    MoveTo() = default;
    Vec2 mEndPosition;
};

// Moves by a distance while hopping `jumps` times to the height.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    friend class engine::Creation;
    JumpBy() = default;

    Vec2 mDelta;
    float mHeight = 0;
    int mJumps = 1;
    Vec2 mStartPosition;
    Vec2 mPreviousPosition;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

private:
    friend class engine::Creation;
    JumpTo() = default;
    Vec2 mEndPosition;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    friend class engine::Creation;
    ScaleTo() = default;

    float mStartX = 1, mStartY = 1;
    float mEndX = 1, mEndY = 1;
    float mDeltaX = 0, mDeltaY = 0;
};

// Multiplies the scale by the factors.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;

private:
    friend class engine::Creation;
    ScaleBy() = default;
};

// Turns to an angle in degrees by the shorter way.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class engine::Creation;
    RotateTo() = default;
    float mEnd = 0, mStart = 0, mDelta = 0;
};

class RotateBy : public ActionInterval, public PooledAllocation<RotateBy> {
public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class engine::Creation;
    friend class engine::ActionKernel;
    RotateBy() = default;
    float mDelta = 0, mStart = 0;
};

// Changes the opacity to a value.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    friend class engine::Creation;
    FadeTo() = default;

    uint8_t mTo = 255;
    uint8_t mFrom = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);

private:
    friend class engine::Creation;
    FadeIn() = default;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);

private:
    friend class engine::Creation;
    FadeOut() = default;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    static TintTo* create(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class engine::Creation;
    TintTo() = default;
    Color3B mTo;
    Color3B mFrom;
};

// Adds to each colour component (the result is kept within 0..255).
class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    friend class engine::Creation;
    TintBy() = default;
    int16_t mDeltaR = 0, mDeltaG = 0, mDeltaB = 0;
    Color3B mFrom;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override;

private:
    friend class engine::Creation;
    DelayTime() = default;
};

// Runs actions one after another. Steps that end within one frame, zero-length ones included, all run in
// that frame in order.
class Sequence : public ActionInterval, public PooledAllocation<Sequence> {
public:
    // The list ends at the first null.
    template <typename... Rest> static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    friend class engine::Creation;
    friend class engine::ActionKernel;
    Sequence() = default;
    void startChild(size_t index);

    // Each child with the time it starts at, side by side: a step reads both.
    struct Step {
        RefPtr<FiniteTimeAction> action;
        float start = 0.0f;
    };
    // Short sequences keep their steps in the object itself, so a frame reaches the running child without
    // first fetching a separate list; longer ones keep them all on the heap.
    static constexpr size_t INLINE_STEPS = 2;

    // mInlineSteps or a heap array of mStepCount.
    Step* mSteps = mInlineSteps;
    uint32_t mStepCount = 0;
    uint32_t mCurrent = 0;
    bool mCurrentStarted = false;
    Step mInlineSteps[INLINE_STEPS];
};

// Runs actions side by side; its length is the longest one's.
class Spawn : public ActionInterval {
public:
    template <typename... Rest> static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    friend class engine::Creation;
    Spawn() = default;

    std::vector<RefPtr<FiniteTimeAction>> mActions;
    std::vector<bool> mFinished;
};

// Runs an action a number of times.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;

private:
    friend class engine::Creation;
    Repeat() = default;

    RefPtr<FiniteTimeAction> mInner;
    unsigned int mTimes = 1;
    unsigned int mCompleted = 0;
};

// Runs an action again and again; never done.
class RepeatForever : public ActionInterval, public PooledAllocation<RepeatForever> {
public:
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return mInner.get(); }

private:
    friend class engine::Creation;
    friend class engine::ActionKernel;
    RepeatForever() = default;

    RefPtr<ActionInterval> mInner;
};

} // namespace engine
