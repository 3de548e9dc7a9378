/*
 * Implements the actions that play out over time and the containers that combine them.
 * ActionInterval::step adds up the time and calls update with progress from 0 to 1;
 * startWithTarget reads the node's starting values, from which update works out the current ones.
 * Sequence, Spawn and Repeat drive their children through update with local progress, while
 * RepeatForever uses its inner action's step and carries leftover time into the next round. The
 * containers check mTarget again as they loop, because a child's update can stop the whole tree.
 */
#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/Node.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    // The sum is done in float because the difference may be negative. An ease can push t past 1:
    // from 200 to 255 at t = 1.1 gives 260.5, which must be clamped before it goes into a byte.
    float v = from + (static_cast<float>(to) - from) * t;
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

} // namespace

bool ActionInterval::initWithDuration(float duration) {
    mDuration = std::max(duration, 0.0f);
    mElapsed = 0.0f;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    mElapsed = 0.0f;
}

void ActionInterval::step(float dt) {
    mElapsed += dt;
    // A zero duration would divide by zero; it counts as finished instead, so the first step
    // applies the end value.
    float t = mDuration > 0.0f ? std::min(1.0f, mElapsed / mDuration) : 1.0f;
    // A negative dt, which Speed passes on for a negative factor, can take the elapsed time below
    // 0.
    update(std::max(0.0f, t));
}

bool ActionInterval::isDone() const {
    // mElapsed is not capped at the duration; RepeatForever reads the excess from it.
    return mElapsed >= mDuration;
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = engine::create<MoveBy>();
    // ActionKernel picks its fast path by this kind. MoveTo::create does not set it, because the
    // kernel's leafStart does not work out mDelta as MoveTo's start does.
    action->mKind = Kind::MOVE_BY;
    action->mDelta = delta;
    action->initWithDuration(duration);
    return action;
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStartPosition = target->getPosition();
    mPreviousPosition = mStartPosition;
}

// ActionKernel::leafApply does the same sums in the same order, so a change here has to be made
// there too.
void MoveBy::update(float t) {
    if (!mTarget) {
        return;
    }
    // Whatever else moved the node since the last frame is kept.
    Vec2 current = mTarget->getPosition();
    // For a move of 100 from 0, the node is at 50 at t = 0.5. If something pushes it to 60, the
    // start becomes 10, and t = 0.6 puts it at 70.
    mStartPosition += current - mPreviousPosition;
    Vec2 next = mStartPosition + mDelta * t;
    mTarget->setPosition(next);
    mPreviousPosition = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = engine::create<MoveTo>();
    action->mEndPosition = position;
    action->initWithDuration(duration);
    return action;
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Fixed once at the start, so a push from outside during the move shifts the end point by the
    // same amount.
    mDelta = mEndPosition - target->getPosition();
}

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = engine::create<JumpBy>();
    action->mDelta = delta;
    action->mHeight = height;
    // With no jumps frac would stay 0 and the height would have no effect.
    action->mJumps = std::max(jumps, 1);
    action->initWithDuration(duration);
    return action;
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStartPosition = target->getPosition();
    mPreviousPosition = mStartPosition;
}

void JumpBy::update(float t) {
    if (!mTarget) {
        return;
    }
    // Progress within the current jump. With 2 jumps, t = 0.75 gives 0.5, the top of the second
    // arc, where 4 * 0.5 * 0.5 yields the full height.
    float frac = std::fmod(t * mJumps, 1.0f);
    // Past 1, as under an ease that overshoots, the remainder would begin another hop.
    if (t >= 1.0f) {
        frac = 0.0f;
    }
    float y = mHeight * 4.0f * frac * (1.0f - frac) + mDelta.y * t;
    float x = mDelta.x * t;
    Vec2 current = mTarget->getPosition();
    // Outside movement is carried along as in MoveBy::update.
    mStartPosition += current - mPreviousPosition;
    Vec2 next = mStartPosition + Vec2(x, y);
    mTarget->setPosition(next);
    mPreviousPosition = next;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = engine::create<JumpTo>();
    action->mEndPosition = position;
    action->mHeight = height;
    action->mJumps = std::max(jumps, 1);
    action->initWithDuration(duration);
    return action;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    mDelta = mEndPosition - target->getPosition();
}

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = engine::create<ScaleTo>();
    action->mEndX = scaleX;
    action->mEndY = scaleY;
    action->initWithDuration(duration);
    return action;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStartX = target->getScaleX();
    mStartY = target->getScaleY();
    mDeltaX = mEndX - mStartX;
    mDeltaY = mEndY - mStartY;
}

void ScaleTo::update(float t) {
    if (mTarget) {
        mTarget->setScale(mStartX + mDeltaX * t, mStartY + mDeltaY * t);
    }
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = engine::create<ScaleBy>();
    action->mEndX = scaleX;
    action->mEndY = scaleY;
    action->initWithDuration(duration);
    return action;
}

void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStartX = target->getScaleX();
    mStartY = target->getScaleY();
    // mEndX is a factor here, not a final scale: a node at 2 with factor 1.5 gets a delta of 1 and
    // ends at 3.
    mDeltaX = mStartX * mEndX - mStartX;
    mDeltaY = mStartY * mEndY - mStartY;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = engine::create<RotateTo>();
    action->mEnd = degrees;
    action->initWithDuration(duration);
    return action;
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mStart = std::fmod(target->getRotation(), 360.0f);
    mDelta = std::fmod(mEnd - mStart, 360.0f);
    // Takes the shorter way round. From 350 to 10 the raw difference is -340, which becomes 20,
    // and the node ends at 370, the same angle as 10.
    if (mDelta > 180.0f) {
        mDelta -= 360.0f;
    } else if (mDelta < -180.0f) {
        mDelta += 360.0f;
    }
}

void RotateTo::update(float t) {
    if (mTarget) {
        mTarget->setRotation(mStart + mDelta * t);
    }
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = engine::create<RotateBy>();
    action->mKind = Kind::ROTATE_BY;
    action->mDelta = degrees;
    action->initWithDuration(duration);
    return action;
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The angle is not wrapped and the delta is not shortened, so 720 degrees make two full turns.
    // Unlike MoveBy, update overwrites any turn made from outside.
    mStart = target->getRotation();
}

void RotateBy::update(float t) {
    if (mTarget) {
        mTarget->setRotation(mStart + mDelta * t);
    }
}

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = engine::create<FadeTo>();
    action->mTo = opacity;
    action->initWithDuration(duration);
    return action;
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start, so a fade begins at whatever opacity the node has by then.
    mFrom = target->getOpacity();
}

void FadeTo::update(float t) {
    if (mTarget) {
        mTarget->setOpacity(lerpByte(mFrom, mTo, t));
    }
}

FadeIn* FadeIn::create(float duration) {
    auto* action = engine::create<FadeIn>();
    action->mTo = 255;
    action->initWithDuration(duration);
    return action;
}

FadeOut* FadeOut::create(float duration) {
    auto* action = engine::create<FadeOut>();
    action->mTo = 0;
    action->initWithDuration(duration);
    return action;
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = engine::create<TintTo>();
    action->mTo = color;
    action->initWithDuration(duration);
    return action;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mFrom = target->getColor();
}

void TintTo::update(float t) {
    if (mTarget) {
        mTarget->setColor(
            Color3B(lerpByte(mFrom.r, mTo.r, t), lerpByte(mFrom.g, mTo.g, t), lerpByte(mFrom.b, mTo.b, t)));
    }
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = engine::create<TintBy>();
    action->mDeltaR = deltaRed;
    action->mDeltaG = deltaGreen;
    action->mDeltaB = deltaBlue;
    action->initWithDuration(duration);
    return action;
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mFrom = target->getColor();
}

void TintBy::update(float t) {
    if (!mTarget) {
        return;
    }
    auto channel = [t](uint8_t from, int16_t delta) {
        // A channel that reaches a limit stays there: 200 with a delta of 100 is held at 255 from
        // t = 0.55 on.
        float v = std::clamp(from + delta * t, 0.0f, 255.0f);
        return static_cast<uint8_t>(std::lround(v));
    };
    mTarget->setColor(
        Color3B(channel(mFrom.r, mDeltaR), channel(mFrom.g, mDeltaG), channel(mFrom.b, mDeltaB)));
}

DelayTime* DelayTime::create(float duration) {
    return engine::createWith<DelayTime>(&DelayTime::initWithDuration, duration);
}

// Nothing to change on the node; a delay counts only through its duration.
void DelayTime::update(float) {}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = engine::create<Sequence>();
    sequence->mKind = Kind::SEQUENCE;
    // The list ends at its first null, and actions after it are left out.
    const size_t count =
        static_cast<size_t>(std::find(actions.begin(), actions.end(), nullptr) - actions.begin());
    // Short lists stay in the inline array and need no allocation.
    if (count > INLINE_STEPS) {
        sequence->mSteps = new Step[count];
    }
    sequence->mStepCount = static_cast<uint32_t>(count);
    float total = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        // Each step records the sum of the durations before it: 1, 2 and 0.5 start at 0, 1 and 3,
        // for a total of 3.5. The sums are made once, so a child's duration must not change
        // afterwards.
        sequence->mSteps[i] = {actions[i], total};
        total += actions[i]->getDuration();
    }
    sequence->initWithDuration(total);
    return sequence;
}

Sequence::~Sequence() {
    // Only an array allocated by create is freed; the inline one is part of the object.
    if (mSteps != mInlineSteps) {
        delete[] mSteps;
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No child is started yet. update starts each one when its turn comes, so that it reads the
    // node as the previous child left it.
    mCurrent = 0;
    mCurrentStarted = false;
}

void Sequence::startChild(size_t index) {
    mSteps[index].action->startWithTarget(mTarget);
    mCurrentStarted = true;
}

void Sequence::stop() {
    // Finished children were stopped in update and later ones have not begun, so only the running
    // child needs stopping.
    if (mCurrent < mStepCount && mCurrentStarted) {
        mSteps[mCurrent].action->stop();
    }
    mCurrentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    // Children only move forwards: every child whose span ends by `now` finishes in order, then the one
    // `now` falls in gets its local progress.
    float now = t * mDuration;
    // One call may finish several children. With starts 0, 1 and 3 and now at 3.2, the first two
    // finish and a third of length 0.5 gets progress 0.4. ActionKernel::sequenceUpdate mirrors
    // this loop and must stay in step with it.
    while (mCurrent < mStepCount && mTarget != nullptr) {
        FiniteTimeAction* child = mSteps[mCurrent].action.get();
        float start = mSteps[mCurrent].start;
        float length = child->getDuration();
        bool last = mCurrent + 1 == mStepCount;
        if (!mCurrentStarted) {
            // Under an ease progress can run backwards; a child not yet started then waits, and
            // finished ones are not replayed.
            if (now < start) {
                return;
            }
            startChild(mCurrent);
        }
        // Zero-length children, such as instant actions, end here with a single update(1). At
        // progress 1 the last child ends even if rounding leaves now slightly short.
        if (now >= start + length || (last && t >= 1.0f)) {
            // Holds the child through its own update, which may drop other references, because
            // stop is still to be called on it.
            RefPtr<FiniteTimeAction> keep(child);
            child->update(1.0f);
            child->stop();
            ++mCurrent;
            mCurrentStarted = false;
            continue;
        }
        child->update(length > 0.0f ? (now - start) / length : 1.0f);
        return;
    }
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* spawn = engine::create<Spawn>();
    float longest = 0.0f;
    for (FiniteTimeAction* action : actions) {
        // As in Sequence, the list ends at the first null.
        if (action == nullptr) {
            break;
        }
        spawn->mActions.emplace_back(action);
        // The group lasts as long as its longest child; shorter ones finish early in update.
        longest = std::max(longest, action->getDuration());
    }
    spawn->mFinished.assign(spawn->mActions.size(), false);
    spawn->initWithDuration(longest);
    return spawn;
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mFinished.assign(mActions.size(), false);
    for (auto& action : mActions) {
        action->startWithTarget(target);
    }
}

void Spawn::stop() {
    for (size_t i = 0; i < mActions.size(); ++i) {
        // Children that ended in update have already been stopped there.
        if (!mFinished[i]) {
            mActions[i]->stop();
            mFinished[i] = true;
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    float now = t * mDuration;
    for (size_t i = 0; i < mActions.size() && mTarget != nullptr; ++i) {
        if (mFinished[i]) {
            continue;
        }
        float length = mActions[i]->getDuration();
        // With children of 1 and 4 seconds, t = 0.25 gives now = 1: the first ends while the
        // second is a quarter through.
        if (now >= length || t >= 1.0f) {
            // Marked before the update, so that a stop of this group from inside the child's
            // update passes over this child.
            mFinished[i] = true;
            mActions[i]->update(1.0f);
            mActions[i]->stop();
        } else {
            mActions[i]->update(now / length);
        }
    }
}

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* repeat = engine::create<Repeat>();
    repeat->mInner = action;
    repeat->mTimes = times;
    repeat->initWithDuration(action->getDuration() * times);
    return repeat;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mCompleted = 0;
    // With zero rounds the inner action is never started, and isDone is true at once.
    if (mTimes > 0) {
        mInner->startWithTarget(target);
    }
}

void Repeat::stop() {
    if (mCompleted < mTimes) {
        mInner->stop();
    }
    // Counts every round as done, so a second stop does not reach the inner action.
    mCompleted = mTimes;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    // Whole part is rounds, fraction is progress in the current one. Three rounds of 2 seconds at
    // 4.5 seconds give t = 0.75 and 2.25 cycles: two rounds finish and the third gets 0.25.
    float cycles = t * mTimes;
    // At progress 1 all remaining rounds run, whatever rounding did to cycles; a zero-length inner
    // action thus plays all its rounds in one step.
    while (mCompleted < mTimes && mTarget != nullptr && (cycles >= mCompleted + 1 || t >= 1.0f)) {
        mInner->update(1.0f);
        mInner->stop();
        ++mCompleted;
        if (mCompleted < mTimes) {
            // Starting again reads the node's new state, so the rounds of a MoveBy add up.
            mInner->startWithTarget(mTarget);
        }
    }
    if (mCompleted < mTimes && mTarget != nullptr) {
        mInner->update(cycles - mCompleted);
    }
}

bool Repeat::isDone() const {
    // Time alone is not enough: with a total duration of 0 it is up before the first step, while
    // the rounds have yet to run.
    return mCompleted >= mTimes && ActionInterval::isDone();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* repeat = engine::create<RepeatForever>();
    // Lets ActionKernel recognise this shape; it takes over only when the inner action is a leaf
    // or a sequence of leaves.
    repeat->mKind = Kind::REPEAT_FOREVER;
    repeat->mInner = action;
    repeat->initWithDuration(0.0f);
    return repeat;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mInner->startWithTarget(target);
}

void RepeatForever::stop() {
    mInner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    mInner->step(dt);
    // A zero-length inner action restarts once a frame; longer ones carry the time left over.
    int rounds = 0;
    // With an inner length of 0.5 and 1.2 elapsed, the rounds carry over 0.7 and then 0.2. The
    // limit of 1000 bounds the work when a frame is far longer than the inner action.
    while (mInner->isDone() && mTarget != nullptr && rounds++ < 1000) {
        // Has to be read before the restart, which sets the elapsed time back to 0.
        float over = mInner->getElapsed() - mInner->getDuration();
        mInner->stop();
        mInner->startWithTarget(mTarget);
        if (mInner->getDuration() <= 0.0f) {
            break;
        }
        mInner->step(over);
    }
}

} // namespace engine
