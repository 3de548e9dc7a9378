/*
 * Implements the base action, a wrapper that changes an action's speed, and the actions that take
 * effect at once. An action has a target from startWithTarget until stop clears it.
 * ActionInstant::step calls update with 1, and the instant actions do their work in update, so a
 * container that calls update directly gets the same effect without step.
 */
#include <engine/Action.h>
#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/Node.h>

namespace engine {

void Action::startWithTarget(Node* target) {
    mTarget = target;
    mOriginalTarget = target;
}

void Action::stop() {
    // mOriginalTarget is left alone and still names the node last started on.
    mTarget = nullptr;
}

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const {
    return true;
}

Speed* Speed::create(ActionInterval* action, float speed) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* made = engine::create<Speed>();
    made->mInner = action;
    made->mSpeed = speed;
    return made;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    mInner->startWithTarget(target);
}

void Speed::stop() {
    mInner->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // Time is scaled, not the inner duration: at speed 2 a frame of 0.1 moves the inner action on
    // by 0.2.
    mInner->step(dt * mSpeed);
}

bool Speed::isDone() const {
    return mInner->isDone();
}

ActionInterval* Speed::getInnerAction() const {
    return mInner.get();
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    mDone = false;
}

void ActionInstant::step(float) {
    // Set first, because update may run a function that drops this action; no member is touched
    // after it.
    mDone = true;
    update(1.0f);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* made = engine::create<CallFunc>();
    made->mFunction = std::move(function);
    return made;
}

void CallFunc::update(float) {
    if (mFunction) {
        // A copy, so the function may drop this action while it runs.
        auto function = mFunction;
        function();
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* made = engine::create<RemoveSelf>();
    made->mCleanup = cleanup;
    return made;
}

void RemoveSelf::update(float) {
    // The target is null once the action has been stopped.
    if (mTarget) {
        mTarget->removeFromParentAndCleanup(mCleanup);
    }
}

Show* Show::create() {
    return engine::create<Show>();
}

void Show::update(float) {
    if (mTarget) {
        mTarget->setVisible(true);
    }
}

Hide* Hide::create() {
    return engine::create<Hide>();
}

void Hide::update(float) {
    if (mTarget) {
        mTarget->setVisible(false);
    }
}

ToggleVisibility* ToggleVisibility::create() {
    return engine::create<ToggleVisibility>();
}

void ToggleVisibility::update(float) {
    if (mTarget) {
        mTarget->setVisible(!mTarget->isVisible());
    }
}

Place* Place::create(const Vec2& position) {
    auto* made = engine::create<Place>();
    made->mPosition = position;
    return made;
}

void Place::update(float) {
    if (mTarget) {
        mTarget->setPosition(mPosition);
    }
}

} // namespace engine
