#pragma once

#include <engine/ActionInterval.h>
#include <engine/Create.h>

namespace engine {

// Runs an inner timed action through an easing curve over the same length.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return mInner.get(); }
    // The curve: progress 0..1 to eased progress (0 -> 0, 1 -> 1).
    virtual float ease(float t) const = 0;

protected:
    ActionEase() = default;

    RefPtr<ActionInterval> mInner;
};

// The create of an ease without parameters; null when the action is null.
template <typename Derived> class EaseOf : public ActionEase {
public:
    static Derived* create(ActionInterval* action) {
        return engine::createWith<Derived>(&Derived::initWithAction, action);
    }
};

// The create of an ease with a rate (an exponent) or a period.
template <typename Derived> class EaseRateOf : public ActionEase {
public:
    static Derived* create(ActionInterval* action, float rate) {
        auto* made = engine::createWith<Derived>(&Derived::initWithAction, action);
        if (made) {
            made->mRate = rate;
        }
        return made;
    }
    float getRate() const { return mRate; }

protected:
    float mRate = 2.0f;
};

// t^rate.
class EaseIn : public EaseRateOf<EaseIn> {
public:
    float ease(float t) const override;
};

// t^(1/rate).
class EaseOut : public EaseRateOf<EaseOut> {
public:
    float ease(float t) const override;
};

class EaseInOut : public EaseRateOf<EaseInOut> {
public:
    float ease(float t) const override;
};

class EaseSineIn : public EaseOf<EaseSineIn> {
public:
    float ease(float t) const override;
};

class EaseSineOut : public EaseOf<EaseSineOut> {
public:
    float ease(float t) const override;
};

class EaseSineInOut : public EaseOf<EaseSineInOut> {
public:
    float ease(float t) const override;
};

class EaseExponentialIn : public EaseOf<EaseExponentialIn> {
public:
    float ease(float t) const override;
};

class EaseExponentialOut : public EaseOf<EaseExponentialOut> {
public:
    float ease(float t) const override;
};

class EaseExponentialInOut : public EaseOf<EaseExponentialInOut> {
public:
    float ease(float t) const override;
};

// Goes a little backwards before starting.
class EaseBackIn : public EaseOf<EaseBackIn> {
public:
    float ease(float t) const override;
};

// Overshoots the end, then settles.
class EaseBackOut : public EaseOf<EaseBackOut> {
public:
    float ease(float t) const override;
};

class EaseBackInOut : public EaseOf<EaseBackInOut> {
public:
    float ease(float t) const override;
};

class EaseBounceIn : public EaseOf<EaseBounceIn> {
public:
    float ease(float t) const override;
};

class EaseBounceOut : public EaseOf<EaseBounceOut> {
public:
    float ease(float t) const override;
};

// A spring-like curve; the period is in units of the action's length.
class EaseElasticIn : public EaseRateOf<EaseElasticIn> {
public:
    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f) {
        return EaseRateOf<EaseElasticIn>::create(action, period);
    }
    float ease(float t) const override;
};

class EaseElasticOut : public EaseRateOf<EaseElasticOut> {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f) {
        return EaseRateOf<EaseElasticOut>::create(action, period);
    }
    float ease(float t) const override;
};

} // namespace engine
