/*
 * Checks the throw arithmetic in layers: force and wind levels become speeds and accelerations, a
 * distance follows from those, and a landing is scored from 0 to 100. The scorer is called in two
 * ways, with two plain distances or with a whole flight, which counts where the falling shell is
 * 70 px above its start. Throw solves that crossing on its own, so the trajectory cases place
 * their targets around a computed point instead of a fixed number.
 */
#include "petfight/battle/Ballistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Speed grows linearly as 400 + 8 * force, so 50 gives 800. One step outside 0 to 100 gives 0, not
// the value of the nearest end.
TEST(BallisticsTest, ForceGivesSpeedInsideItsRangeOnly) {
    struct Case {
        const char* id;
        int force;
        float speed;
    };
    const Case cases[] = {
        {"min", 0, 400.0f},   {"half", 50, 800.0f},   {"max", 100, 1200.0f},
        {"above", 101, 0.0f}, {"negative", -1, 0.0f}, {"far negative", -100000, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_FLOAT_EQ(game::forcePercentageToSpeedX(c.force), c.speed);
        EXPECT_FLOAT_EQ(game::forcePercentageToSpeedY(c.force), c.speed);
    }
    EXPECT_FLOAT_EQ(game::forcePercentageToSpeedX(0), game::INIT_SPEED_X_FOR_MIN_FORCE);
    EXPECT_FLOAT_EQ(game::forcePercentageToSpeedY(100), game::INIT_SPEED_Y_FOR_MAX_FORCE);
}

TEST(BallisticsTest, WindGivesAccelerationInsideItsRangeOnly) {
    struct Case {
        const char* id;
        int wind;
        float acceleration;
    };
    // Calm is not zero: the line is -25 + 47.5 * wind, so 5 gives 212.5 and -10 gives -500.
    const Case cases[] = {
        {"max against", -10, -500.0f}, {"calm", 0, -25.0f}, {"max tail", 10, 450.0f},
        {"some tail", 5, 212.5f},      {"above", 11, 0.0f}, {"below", -11, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_FLOAT_EQ(game::windLevelToAccelerateSpeedX(c.wind), c.acceleration);
    }
    EXPECT_FLOAT_EQ(game::windLevelToAccelerateSpeedX(-game::MAX_WIND_LEVEL),
                    game::ACCELERATE_SPEED_X_FOR_MAX_AGAINST_WIND);
    EXPECT_FLOAT_EQ(game::windLevelToAccelerateSpeedX(game::MAX_WIND_LEVEL),
                    game::ACCELERATE_SPEED_X_FOR_MAX_TAIL_WIND);
}

TEST(BallisticsTest, DistanceUnderConstantAcceleration) {
    // v t + a t^2 / 2 is 10 - 5 here.
    EXPECT_FLOAT_EQ(game::calcDistance(100.0f, -1000.0f, 0.1f), 5.0f);
    EXPECT_FLOAT_EQ(game::calcDistance(-400.0f, 0.0f, 2.0f), -800.0f);
    EXPECT_FLOAT_EQ(game::calcDistance(0.0f, 10.0f, 3.0f), 45.0f);
}

TEST(BallisticsTest, HitWindowAroundTheTarget) {
    const float r = 500.0f;
    struct Case {
        const char* id;
        float distance;
        float target;
        int percentage;
    };
    // The score falls from 100 to 50 over 70 short or 100 beyond, and is 0 outside. The loss is
    // truncated, not the score: 10 short loses 7.14, cut to 7, hence 93, and 1 short loses 0.71,
    // cut to 0, hence 100. Signs do not count, so -465 against 500 is 35 short.
    const Case cases[] = {
        {"on target", r, r, 100},
        {"near edge", r - 70.0f, r, 50},
        {"short of window", r - 70.1f, r, 0},
        {"far edge", r + 100.0f, r, 50},
        {"past window", r + 100.1f, r, 0},
        {"half beyond", r + 50.0f, r, 75},
        {"half short", r - 35.0f, r, 75},
        {"just short truncates", r - 1.0f, r, 100},
        {"short by ten", r - 10.0f, r, 93},
        {"beyond by ten", r + 10.0f, r, 95},
        {"negative both", -(r + 50.0f), -r, 75},
        {"negative distance", -(r - 35.0f), r, 75},
        {"not a number", NAN, r, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(game::calcHitPercentage(c.distance, c.target), c.percentage);
    }
}

// A throw of speed (800, 800) against the calm wind under gravity, from (0, 100).
struct Throw {
    engine::Vec2 start{0.0f, 100.0f};
    float vx = 800.0f;
    float vy = 800.0f;
    float ax = -25.0f;
    float ay = game::ACCELERATE_SPEED_Y;

    // Where the falling shell passes 70 px above the launch height: solves 70 = vy t + ay t^2 / 2.
    float centreCrossingX() const {
        const double a = 0.5 * ay;
        // With ay negative the divisor is negative too, so subtracting the root gives the later
        // crossing, on the way down. Adding it would give the climb.
        const double t = (-vy - std::sqrt(double(vy) * vy - 4.0 * a * -70.0)) / (2.0 * a);
        return static_cast<float>(start.x + vx * t + 0.5 * ax * t * t);
    }
    int score(const engine::Vec2& target) const {
        return game::calcHitPercentage(start, target, vx, vy, ax, ay);
    }
};

TEST(BallisticsTest, TrajectoryScoresWhereTheShellFallsPastTheCentreHeight) {
    const Throw shot;
    const float x1 = shot.centreCrossingX();
    struct Case {
        const char* id;
        engine::Vec2 target;
        int percentage;
    };
    // A target 50 further leaves the shell 50 short: 50 * 50 / 70 = 35.7, cut to 35, hence 65. A
    // target 50 nearer puts it 50 beyond, which loses 25.
    const Case cases[] = {
        {"on target", {x1, 100.0f}, 100},
        {"target 50 further", {x1 + 50.0f, 100.0f}, 65},
        {"target 50 nearer", {x1 - 50.0f, 100.0f}, 75},
        {"one px higher still counts", {x1, 101.0f}, 100},
        // Beyond the window, the descending flight still passes through the hit circle.
        {"circle only", {x1 + 72.0f, 100.0f}, 50},
        {"far away", {x1 + 300.0f, 100.0f}, 0},
        {"well short", {x1 - 200.0f, 100.0f}, 0},
        {"two px higher", {x1, 102.0f}, 0},
        {"two px lower", {x1, 98.0f}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(shot.score(c.target), c.percentage);
    }
}

TEST(BallisticsTest, ThrowsThatCannotFallPastTheCentreScoreNothing) {
    // The first throw peaks at 100^2 / (2 * 1000) = 5 px, far below the 70 it needs.
    const engine::Vec2 start(0.0f, 100.0f);
    // Too slow to climb 70 px, and with no gravity at all.
    EXPECT_EQ(game::calcHitPercentage(start, engine::Vec2(300.0f, 100.0f), 400.0f, 100.0f, 0.0f, -1000.0f),
              0);
    // Without gravity the shell never comes down, and the crossing formula would divide by zero.
    EXPECT_EQ(game::calcHitPercentage(start, engine::Vec2(100.0f, 100.0f), 400.0f, 400.0f, 0.0f, 0.0f), 0);
}

} // namespace
