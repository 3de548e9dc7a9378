/*
 * Places a node on a circle by counting updates instead of reading the action's progress.
 * Initialisation turns the angle per duration into a fixed step in radians per frame, and each
 * update multiplies that step by the frame number, sets the position and advances the number. The
 * running time and the distance covered are therefore independent: dropped frames shorten the arc,
 * not the action.
 */
#include "ui/CircleMoveAction.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Node.h>

#include <cmath>

namespace game {

namespace {
constexpr double DEGREES_PER_RADIAN = 57.29577951308232;
}

CircleMoveAction* CircleMoveAction::create(float duration, const engine::Vec2& centre, float radius,
                                           float angle, float startFrame) {
    return engine::createWith<CircleMoveAction>(&CircleMoveAction::initWithDuration, duration, centre, radius,
                                                angle, startFrame);
}

bool CircleMoveAction::initWithDuration(float duration, const engine::Vec2& centre, float radius, float angle,
                                        float startFrame) {
    // The step divides by the duration, so a move without one cannot be made.
    if (!(duration > 0.0f) || !engine::ActionInterval::initWithDuration(duration * 2.0f)) {
        // The negated comparison above also refuses a NaN duration, which a plain "<= 0" test
        // would let through.
        return false;
    }
    mCentreX = centre.x;
    mCentreY = centre.y;
    mRadius = radius;
    mAngle = angle;
    mDuration = duration;
    // The fraction is cut off: a start frame of 2.9 begins at frame 2.
    mFrameCount = static_cast<int>(startFrame);
    const float interval = static_cast<float>(engine::Director::getInstance()->getAnimationInterval());
    // With 360 degrees, a duration of 6 seconds and an interval of 1/60 second this gives 1 degree
    // per frame. The interval is read once, so a later change of the frame rate does not alter the
    // step.
    const float degreesPerFrame = (angle / duration) * interval;
    mStep = static_cast<float>(static_cast<double>(degreesPerFrame) / DEGREES_PER_RADIAN);
    return true;
}

void CircleMoveAction::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
}

void CircleMoveAction::update(float progress) {
    engine::Node* target = getTarget();
    if (!target) {
        return;
    }
    const float angle = static_cast<float>(mFrameCount) * mStep;
    // Sine goes to x and cosine to y, which puts angle 0 at the top. At 90 degrees the node is one
    // radius to the right of the centre.
    const float dx = static_cast<float>(mRadius * std::sin(static_cast<double>(angle)));
    const float dy = static_cast<float>(mRadius * std::cos(static_cast<double>(angle)));
    target->setPosition(mCentreX + dx, mCentreY + dy);
    // Advanced after use, so the first update shows the start frame itself.
    ++mFrameCount;
}

CircleMoveAction* CircleMoveAction::clone() const {
    return nullptr;
}

CircleMoveAction* CircleMoveAction::reverse() const {
    return nullptr;
}

} // namespace game
