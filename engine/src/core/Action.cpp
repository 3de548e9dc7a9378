#include <engine/Action.h>
#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Node.h>

namespace engine {
namespace {

template <typename T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

} // namespace

void Action::startWithTarget(Node* target) {
    mTarget = target;
    mOriginalTarget = target;
}

void Action::stop() { mTarget = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool Action::isDone() const { return true; }

Speed* Speed::create(ActionInterval* action, float speed) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* made = new Speed();
    made->mInner = action;
    made->mSpeed = speed;
    return autoreleased(made);
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    mInner->startWithTarget(target);
}

void Speed::stop() {
    mInner->stop();
    Action::stop();
}

void Speed::step(float dt) { mInner->step(dt * mSpeed); }

bool Speed::isDone() const { return mInner->isDone(); }

ActionInterval* Speed::getInnerAction() const { return mInner.get(); }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    mDone = false;
}

void ActionInstant::step(float) {
    mDone = true;
    update(1.0f);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* made = new CallFunc();
    made->mFunction = std::move(function);
    return autoreleased(made);
}

void CallFunc::update(float) {
    if (mFunction) {
        // A copy, so the function may drop this action while it runs.
        auto function = mFunction;
        function();
    }
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* made = new RemoveSelf();
    made->mCleanup = cleanup;
    return autoreleased(made);
}

void RemoveSelf::update(float) {
    if (mTarget) {
        mTarget->removeFromParentAndCleanup(mCleanup);
    }
}

Show* Show::create() { return autoreleased(new Show()); }

void Show::update(float) {
    if (mTarget) {
        mTarget->setVisible(true);
    }
}

Hide* Hide::create() { return autoreleased(new Hide()); }

void Hide::update(float) {
    if (mTarget) {
        mTarget->setVisible(false);
    }
}

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }

void ToggleVisibility::update(float) {
    if (mTarget) {
        mTarget->setVisible(!mTarget->isVisible());
    }
}

Place* Place::create(const Vec2& position) {
    auto* made = new Place();
    made->mPosition = position;
    return autoreleased(made);
}

void Place::update(float) {
    if (mTarget) {
        mTarget->setPosition(mPosition);
    }
}

} // namespace engine
