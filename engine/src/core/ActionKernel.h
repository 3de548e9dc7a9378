#pragma once

// Straight-line steps for the common shapes of action trees, used by the action manager in place of the
// objects' virtual calls. Each works on the objects' own fields with the same arithmetic in the same order
// as the objects' step, update, stop and start, so the results are the same bit for bit and nothing is
// kept anywhere else. They only ever run on nodes whose class keeps Node's transform setters.

#include <engine/Action.h>
#include <engine/ActionInterval.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Node.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class ActionKernel {
public:
    // What the manager keeps next to an action: which straight-line step runs it, or OBJECT for its own
    // virtual step.
    enum Id : uint8_t {
        OBJECT,
        LEAF,
        FOREVER_LEAF,
        SEQUENCE,
        FOREVER_SEQUENCE,
    };

    enum Result : uint8_t {
        RUNNING,
        DONE,
        // The tree's state is not what the kernel assumes (an outside call gave a piece another target,
        // say): the caller runs the objects instead, nothing having changed.
        DECLINED,
    };

    // Nodes of a few exact classes move and turn through Node's own setters; a subclass may not.
    static bool isPlainTarget(const Node* node);

    static Id classify(const Action* action) {
        switch (action->mKind) {
        case Action::Kind::MOVE_BY:
        case Action::Kind::ROTATE_BY:
            return LEAF;
        case Action::Kind::SEQUENCE:
            return leavesOnly(static_cast<const Sequence*>(action)) ? SEQUENCE : OBJECT;
        case Action::Kind::REPEAT_FOREVER: {
            const ActionInterval* inner = static_cast<const RepeatForever*>(action)->mInner.get();
            if (isLeaf(inner)) {
                return FOREVER_LEAF;
            }
            if (inner->mKind == Action::Kind::SEQUENCE && leavesOnly(static_cast<const Sequence*>(inner))) {
                return FOREVER_SEQUENCE;
            }
            return OBJECT;
        }
        case Action::Kind::OTHER:
            break;
        }
        return OBJECT;
    }

    // The piece whose state a kernel works on first: a repeat's inner action, or the action itself.
    static Action* innerOf(Id id, Action* action) {
        if (id == FOREVER_LEAF || id == FOREVER_SEQUENCE) {
            return static_cast<RepeatForever*>(action)->mInner.get();
        }
        return action;
    }

    // The manager's step and done check for one action of a kernel shape on `node`; `inner` is
    // innerOf(id, action).
    static Result step(Id id, Action* action, Action* inner, Action*& lead, Node* node, float dt) {
        switch (id) {
        case LEAF:
            if (action->mTarget != node) {
                return DECLINED;
            }
            return leafStepOn(action, node, dt) ? DONE : RUNNING;
        case FOREVER_LEAF: {
            if (inner->mTarget != node ||
                (!(elapsedOf(inner) + dt < durationOf(inner)) && !restartsHere(action, node))) [[unlikely]] {
                return DECLINED;
            }
            // The repeat's own loop test, made here so the common frame skips the call.
            if (leafStepOn(inner, node, dt)) [[unlikely]] {
                repeatLeaf(static_cast<RepeatForever*>(action), inner);
            }
            return RUNNING;
        }
        case SEQUENCE: {
            const SequenceStep stepped = sequenceKernel(static_cast<Sequence*>(inner), lead, node, dt);
            return stepped == SequenceStep::DECLINED ? DECLINED
                   : stepped == SequenceStep::ENDED  ? DONE
                                                     : RUNNING;
        }
        case FOREVER_SEQUENCE: {
            auto* sequence = static_cast<Sequence*>(inner);
            if (!(sequence->mElapsed + dt < sequence->mDuration) && !restartsHere(action, node))
                [[unlikely]] {
                return DECLINED;
            }
            const SequenceStep stepped = sequenceKernel(sequence, lead, node, dt);
            if (stepped == SequenceStep::DECLINED) {
                return DECLINED;
            }
            if (stepped == SequenceStep::ENDED) [[unlikely]] {
                repeatSequence(static_cast<RepeatForever*>(action), sequence);
            }
            return RUNNING;
        }
        case OBJECT:
            break;
        }
        return DECLINED;
    }

private:
    // The setters and the hook the kernels stand in for are Node's own in each class taken as plain: each
    // deduces the class that declares the member.
    template <typename C> static C* declaring(void (C::*)(const Vec2&));
    template <typename C> static C* declaring(void (C::*)(float));
    template <typename C> static C* declaring(void (C::*)());
    template <typename T> static constexpr bool keepsNodeSetters() {
        return std::is_same_v<decltype(declaring(&T::setPosition)), Node*> &&
               std::is_same_v<decltype(declaring(&T::setRotation)), Node*> &&
               std::is_same_v<decltype(declaring(&T::onTransformChanged)), Node*>;
    }

    static bool isLeaf(const Action* action) {
        return action->mKind == Action::Kind::MOVE_BY || action->mKind == Action::Kind::ROTATE_BY;
    }

    static bool leavesOnly(const Sequence* sequence) {
        return std::all_of(sequence->mSteps, sequence->mSteps + sequence->mStepCount,
                           [](const Sequence::Step& step) { return isLeaf(step.action.get()); });
    }

    // Every piece of a kernel shape is an ActionInterval.
    static float& elapsedOf(Action* piece) { return static_cast<ActionInterval*>(piece)->mElapsed; }
    static float durationOf(const Action* piece) {
        return static_cast<const ActionInterval*>(piece)->mDuration;
    }

    // A repeat's step is its inner action's until that ends, and only then does it read its own target,
    // to restart there: so the kernels read the repeat only on a frame that may end its inner action, and
    // decline, nothing changed yet, when an outside call has pointed it elsewhere.
    static bool restartsHere(const Action* forever, const Node* node) { return forever->mTarget == node; }

    // How a sequence's kernel went: declined with nothing changed, stepped short of the sequence's end, or
    // stepped to its end.
    enum class SequenceStep : uint8_t { DECLINED, RUNNING, ENDED };

    // Checks that the sequence and its running child are on this node, then steps the sequence. `lead` is
    // the running child as last seen: read through it, the child's fields load alongside the sequence's
    // instead of after them.
    static SequenceStep sequenceKernel(Sequence* sequence, Action*& lead, Node* node, float dt) {
        if (sequence->mTarget != node) {
            return SequenceStep::DECLINED;
        }
        Action* child = lead;
        if (sequence->mCurrentStarted && sequence->mCurrent < sequence->mStepCount) {
            const Sequence::Step& at = sequence->mSteps[sequence->mCurrent];
            if (at.action.get() != child) [[unlikely]] {
                return sequenceKernelFollow(sequence, lead, node, dt);
            }
            return sequenceChildStep(sequence, at, child, node, dt);
        }
        return sequenceStepToEnd(sequence, dt);
    }

    // The running child has changed since the last frame: the same step, taking it as the lead.
    [[gnu::noinline]] static SequenceStep sequenceKernelFollow(Sequence* sequence, Action*& lead, Node* node,
                                                               float dt) {
        const Sequence::Step& at = sequence->mSteps[sequence->mCurrent];
        Action* child = at.action.get();
        lead = child;
        return sequenceChildStep(sequence, at, child, node, dt);
    }

    // The step with the running child known: declined when the child is elsewhere, the common frame when
    // it holds, the general step otherwise.
    static SequenceStep sequenceChildStep(Sequence* sequence, const Sequence::Step& at, Action* child,
                                          Node* node, float dt) {
        if (child->mTarget != node) {
            return SequenceStep::DECLINED;
        }
        if (sequenceFrame(sequence, at, child, node, dt)) [[likely]] {
            return SequenceStep::RUNNING;
        }
        return sequenceStepToEnd(sequence, dt);
    }

    // The general step, with the sequence's end test; a frame taken by sequenceFrame ends inside the running
    // child, short of the end, and needs none.
    static SequenceStep sequenceStepToEnd(Sequence* sequence, float dt) {
        sequenceStep(sequence, dt);
        return sequence->mElapsed >= sequence->mDuration ? SequenceStep::ENDED : SequenceStep::RUNNING;
    }

    // The common frame: the running child has started on the node and the frame ends inside it, before
    // the sequence's end. The operations of sequenceStep and sequenceUpdate in their order; false, with
    // nothing changed, at any boundary, which the general code then takes.
    static bool sequenceFrame(Sequence* sequence, const Sequence::Step& at, Action* child, Node* node,
                              float dt) {
        const float elapsed = sequence->mElapsed + dt;
        const float duration = sequence->mDuration;
        if (!(duration > 0.0f) || !(elapsed < duration)) {
            return false;
        }
        // Progress 1 (or no number) is the end of the sequence, which the general code takes; below it,
        // clamped at 0 as progress() does, the last step cannot be at its end either.
        const float quotient = elapsed / duration;
        if (!(quotient < 1.0f)) {
            return false;
        }
        const float t = 0.0f < quotient ? quotient : 0.0f;
        const float now = t * duration;
        const float start = at.start;
        const float length = durationOf(child);
        if (now >= start + length) {
            return false;
        }
        sequence->mElapsed = elapsed;
        leafApply(child, node, length > 0.0f ? (now - start) / length : 1.0f);
        return true;
    }

    // Both coordinates of a point in one register: each lane takes the same operation in the same order as
    // Vec2's own, so the results are the same.
    using Pair = float __attribute__((vector_size(2 * sizeof(float))));
    static Pair pairOf(const Vec2& point) { return Pair{point.x, point.y}; }
    static void store(Vec2& point, Pair pair) {
        point.x = pair[0];
        point.y = pair[1];
    }

    static void markTransformDirty(Node* node) {
        // onTransformChanged is Node's empty one on every plain target.
        node->mTransformDirty = true;
    }

    // ActionInterval::step with the leaf's update.
    static void intervalStep(Action* leaf, float dt) {
        float& elapsed = elapsedOf(leaf);
        const float duration = durationOf(leaf);
        elapsed += dt;
        leafUpdate(leaf, duration > 0.0f ? progress(elapsed, duration) : 1.0f);
    }

    // The same, for a leaf known to be on `target`, with its end test: true once its time is up. Below
    // progress 1 the elapsed time is below the duration, so the common frame needs no second test.
    static bool leafStepOn(Action* leaf, Node* target, float dt) {
        float& elapsed = elapsedOf(leaf);
        const float duration = durationOf(leaf);
        elapsed += dt;
        if (duration > 0.0f) {
            const float t = elapsed / duration;
            if (t < 1.0f) [[likely]] {
                leafApply(leaf, target, 0.0f < t ? t : 0.0f);
                return false;
            }
        }
        leafApply(leaf, target, 1.0f);
        return elapsedOf(leaf) >= durationOf(leaf);
    }

    // std::max(0, std::min(1, elapsed / duration)), with the common frame, inside the action, laid out
    // first.
    static float progress(float elapsed, float duration) {
        const float t = elapsed / duration;
        if (t < 1.0f) [[likely]] {
            return 0.0f < t ? t : 0.0f;
        }
        return 1.0f;
    }

    static void leafUpdate(Action* leaf, float t) {
        if (Node* target = leaf->mTarget) {
            leafApply(leaf, target, t);
        }
    }

    // The leaf's update on its target.
    static void leafApply(Action* leaf, Node* target, float t) {
        if (leaf->mKind == Action::Kind::MOVE_BY) {
            auto* move = static_cast<MoveBy*>(leaf);
            const Pair current = pairOf(target->mPosition);
            const Pair start = pairOf(move->mStartPosition) + (current - pairOf(move->mPreviousPosition));
            const Pair next = start + pairOf(move->mDelta) * t;
            store(move->mStartPosition, start);
            store(target->mPosition, next);
            markTransformDirty(target);
            store(move->mPreviousPosition, next);
        } else {
            auto* rotate = static_cast<RotateBy*>(leaf);
            target->mRotation = rotate->mStart + rotate->mDelta * t;
            markTransformDirty(target);
        }
    }

    static void leafStart(Action* leaf, Node* target) {
        leaf->mTarget = target;
        leaf->mOriginalTarget = target;
        if (leaf->mKind == Action::Kind::MOVE_BY) {
            auto* move = static_cast<MoveBy*>(leaf);
            move->mElapsed = 0.0f;
            move->mStartPosition = target->mPosition;
            move->mPreviousPosition = move->mStartPosition;
        } else {
            auto* rotate = static_cast<RotateBy*>(leaf);
            rotate->mElapsed = 0.0f;
            rotate->mStart = target->mRotation;
        }
    }

    static void leafStop(Action* leaf) { leaf->mTarget = nullptr; }

    // The boundaries and restarts are rare: kept out of line, they leave the common frame's loop its
    // registers.
    [[gnu::noinline]] static void sequenceStep(Sequence* sequence, float dt) {
        sequence->mElapsed += dt;
        sequenceUpdate(sequence,
                       sequence->mDuration > 0.0f ? progress(sequence->mElapsed, sequence->mDuration) : 1.0f);
    }

    // Sequence::update over leaves.
    static void sequenceUpdate(Sequence* sequence, float t) {
        float now = t * sequence->mDuration;
        const size_t count = sequence->mStepCount;
        while (sequence->mCurrent < count && sequence->mTarget != nullptr) {
            const Sequence::Step& at = sequence->mSteps[sequence->mCurrent];
            Action* child = at.action.get();
            float start = at.start;
            float length = durationOf(child);
            bool last = sequence->mCurrent + 1 == count;
            if (!sequence->mCurrentStarted) {
                if (now < start) {
                    return;
                }
                leafStart(child, sequence->mTarget);
                sequence->mCurrentStarted = true;
            }
            if (now >= start + length || (last && t >= 1.0f)) {
                leafUpdate(child, 1.0f);
                leafStop(child);
                ++sequence->mCurrent;
                sequence->mCurrentStarted = false;
                continue;
            }
            leafUpdate(child, length > 0.0f ? (now - start) / length : 1.0f);
            return;
        }
    }

    static void sequenceStop(Sequence* sequence) {
        if (sequence->mCurrent < sequence->mStepCount && sequence->mCurrentStarted) {
            leafStop(sequence->mSteps[sequence->mCurrent].action.get());
        }
        sequence->mCurrentStarted = false;
        sequence->mTarget = nullptr;
    }

    static void sequenceStart(Sequence* sequence, Node* target) {
        sequence->mTarget = target;
        sequence->mOriginalTarget = target;
        sequence->mElapsed = 0.0f;
        sequence->mCurrent = 0;
        sequence->mCurrentStarted = false;
    }

    // RepeatForever::step after its inner step: restarts with the time carried over.
    [[gnu::noinline]] static void repeatSequence(RepeatForever* forever, Sequence* sequence) {
        int rounds = 0;
        while (sequence->mElapsed >= sequence->mDuration && forever->mTarget != nullptr && rounds++ < 1000) {
            float over = sequence->mElapsed - sequence->mDuration;
            sequenceStop(sequence);
            sequenceStart(sequence, forever->mTarget);
            if (sequence->mDuration <= 0.0f) {
                break;
            }
            sequenceStep(sequence, over);
        }
    }

    [[gnu::noinline]] static void repeatLeaf(RepeatForever* forever, Action* inner) {
        int rounds = 0;
        while (elapsedOf(inner) >= durationOf(inner) && forever->mTarget != nullptr && rounds++ < 1000) {
            float over = elapsedOf(inner) - durationOf(inner);
            leafStop(inner);
            leafStart(inner, forever->mTarget);
            if (durationOf(inner) <= 0.0f) {
                break;
            }
            intervalStep(inner, over);
        }
    }
};

inline bool ActionKernel::isPlainTarget(const Node* node) {
    static_assert(keepsNodeSetters<Sprite>() && keepsNodeSetters<Layer>() && keepsNodeSetters<Label>());
    const std::type_info& type = typeid(*node);
    return type == typeid(Node) || type == typeid(Sprite) || type == typeid(Layer) || type == typeid(Label);
}

} // namespace engine
