#pragma once

#include <engine/Geometry.h>

#include <vector>

namespace game {

// One shell's whole flight, sampled every timeStep from start until it enters the target's hit circle
// or touches the net or the floor (the launch height) a second time; the first such contact bounces it
// back with half its speed on that axis. Built complete by the constructor and never changed.
class ShellTrack {
public:
    // start and target are the thrower's and the target's foot points; netPosition is the bottom centre
    // of the net. Speeds and accelerations are signed for the throwing direction.
    ShellTrack(const engine::Vec2& start, const engine::Vec2& target, float speedX, float speedY,
               float accelerationX, float accelerationY, const engine::Vec2& netPosition,
               const engine::Size& netSize);

    // Number of points times the time step.
    float getTotalTime() const;
    // The point of the step the time falls in (point i from i times the time step on); any time outside
    // the flight, getTotalTime() included, gives start.
    engine::Vec2 getPos(float time) const;

    const std::vector<engine::Vec2>& getPoints() const { return points; }

    static constexpr float TIME_STEP = 0.005f;
    static constexpr size_t RESERVED_POINTS = 600;
    // A flight that never comes down (no gravity) stops after this many points (100 s).
    static constexpr size_t MAX_POINTS = 20000;

    engine::Vec2 start;
    engine::Vec2 target;
    float speedX;
    float speedY;
    float accelerationX;
    float accelerationY;
    engine::Vec2 netPosition;
    engine::Size netSize;
    // 0 unless the flight ends in the target's hit circle, then 50..100.
    float hitPercentage;
    // Flight time at the first contact with the target, the net or the floor.
    float contactTime;
    float timeStep;
    std::vector<engine::Vec2> points;

private:
    // The time of point index, counted as getTotalTime counts it.
    float sampleTime(size_t index) const;
    void buildFlight();
    bool crossesTargetCircle(const engine::Vec2& last, const engine::Vec2& next) const;
    bool crossesNet(const engine::Vec2& last, const engine::Vec2& next) const;
    bool hitsNetTop(const engine::Vec2& last, const engine::Vec2& next) const;
};

} // namespace game
