/*
 * Wraps an interval action and bends its progress through a curve. Start and stop are passed on to
 * the inner action, but its step is not used: update gives it ease(t) directly, so the wrapper
 * alone keeps the time. The back and elastic curves leave the range 0 to 1 on their way, so inner
 * actions must cope with such progress.
 */
#include <engine/ActionEase.h>

#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;
// About 2.595. The in-out curve halves each half's height, and this larger value brings the
// overshoot back to the same 10 percent that 1.70158 gives in EaseBackIn.
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// Four parabola pieces that meet at height 1, with low points at 0.75, 0.9375 and 0.984375. For t
// = 0.5 the second piece shifts t to about -0.045 and gives 0.7656.
float bounceTime(float t) {
    if (t < 1 / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

} // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    if (action == nullptr) {
        return false;
    }
    mInner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    mInner->startWithTarget(target);
}

void ActionEase::stop() {
    mInner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    mInner->update(ease(t));
}

float EaseIn::ease(float t) const {
    return std::pow(t, mRate);
}

float EaseOut::ease(float t) const {
    return std::pow(t, 1.0f / mRate);
}

float EaseInOut::ease(float t) const {
    // Doubling gives each half its own run of 0 to 1. At rate 2, t = 0.25 gives 0.125 and t = 0.75
    // gives 0.875.
    t *= 2;
    if (t < 1) {
        return 0.5f * std::pow(t, mRate);
    }
    return 1.0f - 0.5f * std::pow(2 - t, mRate);
}

float EaseSineIn::ease(float t) const {
    return 1.0f - std::cos(t * kPi / 2);
}

float EaseSineOut::ease(float t) const {
    return std::sin(t * kPi / 2);
}

float EaseSineInOut::ease(float t) const {
    return -0.5f * (std::cos(kPi * t) - 1);
}

float EaseExponentialIn::ease(float t) const {
    // The power is still about 0.001 at t = 0, so the start is set to 0 exactly.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
}

float EaseExponentialOut::ease(float t) const {
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}

float EaseExponentialInOut::ease(float t) const {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    t *= 2;
    if (t < 1) {
        return 0.5f * std::pow(2.0f, 10 * (t - 1));
    }
    return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
}

float EaseBackIn::ease(float t) const {
    return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
}

float EaseBackOut::ease(float t) const {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

float EaseBackInOut::ease(float t) const {
    t *= 2;
    if (t < 1) {
        return t * t * ((kBackInOutOvershoot + 1) * t - kBackInOutOvershoot) / 2;
    }
    t -= 2;
    return t * t * ((kBackInOutOvershoot + 1) * t + kBackInOutOvershoot) / 2 + 1;
}

float EaseBounceIn::ease(float t) const {
    // The bounce curve turned round in both time and height.
    return 1 - bounceTime(1 - t);
}

float EaseBounceOut::ease(float t) const {
    return bounceTime(t);
}

float EaseElasticIn::ease(float t) const {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    // mRate is the period of the swing. The quarter-period shift puts the sine at -1 when t
    // reaches 1, so the curve arrives at 1.
    float s = mRate / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / mRate);
}

float EaseElasticOut::ease(float t) const {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    float s = mRate / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / mRate) + 1;
}

} // namespace engine
