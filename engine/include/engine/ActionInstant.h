#pragma once

#include <engine/Action.h>
#include <engine/Geometry.h>

#include <functional>

namespace engine {

// An action that takes no time: it acts on its first step and is done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return mDone; }

protected:
    ActionInstant() = default;

private:
    bool mDone = false;
};

// Calls a function. The function may stop the action or remove the target.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;

private:
    friend class engine::Creation;
    CallFunc() = default;
    std::function<void()> mFunction;
};

// Removes the target from its parent (with clean-up by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    friend class engine::Creation;
    RemoveSelf() = default;
    bool mCleanup = true;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;

private:
    friend class engine::Creation;
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;

private:
    friend class engine::Creation;
    Hide() = default;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;

private:
    friend class engine::Creation;
    ToggleVisibility() = default;
};

// Sets the target's position.
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    void update(float t) override;

private:
    friend class engine::Creation;
    Place() = default;
    Vec2 mPosition;
};

} // namespace engine
