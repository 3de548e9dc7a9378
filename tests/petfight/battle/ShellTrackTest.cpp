#include "petfight/battle/ShellTrack.h"

#include "petfight/battle/Ballistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using game::ShellTrack;

const engine::Vec2 START(0.0f, 100.0f);
// A net far from every flight below unless a test places one.
const engine::Vec2 NO_NET(5000.0f, 0.0f);
const engine::Size SMALL_NET(10.0f, 10.0f);

bool insideHitCircle(const engine::Vec2& target, const engine::Vec2& p) {
    const float dx = p.x - target.x;
    const float dy = p.y - (target.y + game::PET_CENTER_OFFSET_Y);
    return dx * dx + dy * dy < game::PET_HIT_RADIUS * game::PET_HIT_RADIUS;
}

TEST(ShellTrackTest, FlightEndsOnEnteringTheTargetCircleWithTheTrajectoryScore) {
    const engine::Vec2 target(1000.0f, 100.0f);
    const float vx = 700.0f, vy = 800.0f, ax = -25.0f, ay = game::ACCELERATE_SPEED_Y;
    const ShellTrack track(START, target, vx, vy, ax, ay, NO_NET, SMALL_NET);

    const int expected = game::calcHitPercentage(START, target, vx, vy, ax, ay);
    ASSERT_GT(expected, 0);
    EXPECT_FLOAT_EQ(track.hitPercentage, static_cast<float>(expected));
    const auto& points = track.getPoints();
    ASSERT_GT(points.size(), 2u);
    EXPECT_EQ(points.front(), START);
    // Every kept point is outside the circle; the step after the last would enter it.
    EXPECT_TRUE(std::none_of(points.begin(), points.end(),
                             [&](const engine::Vec2& p) { return insideHitCircle(target, p); }));
    EXPECT_FLOAT_EQ(track.contactTime, static_cast<float>(points.size()) * ShellTrack::TIME_STEP);
    // The first points follow the initial speed step by step.
    EXPECT_NEAR(points[1].x, game::calcDistance(vx, ax, 0.005f), 1e-3);
    EXPECT_NEAR(points[1].y, 100.0f + game::calcDistance(vy, ay, 0.005f), 1e-3);
}

TEST(ShellTrackTest, PlaybackIndexesThePointsAndFallsBackToTheStart) {
    const ShellTrack track(START, engine::Vec2(1000.0f, 100.0f), 700.0f, 800.0f, -25.0f, -1000.0f, NO_NET,
                           SMALL_NET);
    const auto& points = track.getPoints();
    EXPECT_FLOAT_EQ(track.getTotalTime(), static_cast<float>(points.size()) * 0.005f);
    struct Case {
        const char* id;
        float time;
        engine::Vec2 expected;
    };
    const Case cases[] = {
        {"begin", 0.0f, points[0]},
        {"inside a step", 0.0126f, points[2]},
        {"last point", track.getTotalTime() - 0.001f, points.back()},
        {"total time", track.getTotalTime(), START},
        {"later", 100.0f, START},
        {"negative", -1.0f, START},
        {"not a number", NAN, START},
        {"infinite", INFINITY, START},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(track.getPos(c.time), c.expected);
    }
}

TEST(ShellTrackTest, PlaybackOfEveryForceAndWindEndsOnTheStartAtTheTotalTime) {
    // Throws both ways over a net, at every fifth force and every wind level: the quotient of a sample
    // time by the step lands below the index for most flight lengths.
    const engine::Vec2 net(500.0f, 100.0f);
    const engine::Size netSize(20.0f, 150.0f);
    for (const float direction : {1.0f, -1.0f}) {
        const engine::Vec2 target(1000.0f * direction, 100.0f);
        for (int force = 0; force <= 100; force += 5) {
            for (int wind = -game::MAX_WIND_LEVEL; wind <= game::MAX_WIND_LEVEL; ++wind) {
                SCOPED_TRACE(std::string(direction > 0.0f ? "right" : "left") + " force " +
                             std::to_string(force) + " wind " + std::to_string(wind));
                const ShellTrack track(
                    START, target, direction * game::forcePercentageToSpeedX(force),
                    game::forcePercentageToSpeedY(force), direction * game::windLevelToAccelerateSpeedX(wind),
                    game::ACCELERATE_SPEED_Y, engine::Vec2(net.x * direction, net.y), netSize);
                const auto& points = track.getPoints();
                const float total = track.getTotalTime();
                ASSERT_EQ(track.getPos(total), START);
                ASSERT_EQ(track.getPos(std::nextafter(total, 1e9f)), START);
                ASSERT_EQ(track.getPos(std::nextafter(total, 0.0f)), points.back());
                // Every sample time and every time inside a step keep their point.
                for (size_t i = 0; i < points.size(); ++i) {
                    const float sampleTime = static_cast<float>(i) * ShellTrack::TIME_STEP;
                    ASSERT_EQ(track.getPos(sampleTime), points[i]) << "point " << i;
                    ASSERT_EQ(track.getPos(sampleTime + 0.5f * ShellTrack::TIME_STEP), points[i])
                        << "point " << i;
                }
            }
        }
    }
}

TEST(ShellTrackTest, EnteringTheCircleWhileRisingScoresTheEdgePercentage) {
    // The target stands so close that the steep throw enters its circle on the way up; neither scoring
    // rule finds that hit.
    const engine::Vec2 target(60.0f, 100.0f);
    const float vx = 400.0f, vy = 1200.0f, ax = -25.0f, ay = -1000.0f;
    ASSERT_EQ(game::calcHitPercentage(START, target, vx, vy, ax, ay), 0);
    const ShellTrack track(START, target, vx, vy, ax, ay, NO_NET, SMALL_NET);
    EXPECT_FLOAT_EQ(track.hitPercentage, 50.0f);
    EXPECT_GT(track.getPoints().back().y, track.getPoints()[track.getPoints().size() - 2].y);
}

TEST(ShellTrackTest, PetsAtDifferentHeightsAreNeverHit) {
    const engine::Vec2 target(60.0f, 102.0f);
    const ShellTrack track(START, target, 400.0f, 1200.0f, -25.0f, -1000.0f, NO_NET, SMALL_NET);
    EXPECT_FLOAT_EQ(track.hitPercentage, 0.0f);
    EXPECT_TRUE(std::any_of(track.getPoints().begin(), track.getPoints().end(),
                            [&](const engine::Vec2& p) { return insideHitCircle(target, p); }));
}

TEST(ShellTrackTest, FloorBounceThenSecondFloorContactEndsTheFlight) {
    // Up at 400 px/s: down again after 0.8 s, up at half the speed, down again 0.4 s later.
    const ShellTrack track(START, engine::Vec2(3000.0f, 300.0f), 200.0f, 400.0f, 0.0f, -1000.0f, NO_NET,
                           SMALL_NET);
    EXPECT_NEAR(track.contactTime, 0.8f, 0.011f);
    EXPECT_NEAR(track.getTotalTime(), 1.2f, 0.021f);
    const auto& points = track.getPoints();
    const auto bounce = static_cast<size_t>(std::lround(track.contactTime / 0.005f));
    float secondApex = 0.0f;
    for (size_t i = bounce; i < points.size(); ++i) {
        secondApex = std::max(secondApex, points[i].y);
    }
    EXPECT_NEAR(secondApex, 100.0f + 200.0f * 200.0f / 2000.0f, 1.5f);
    for (const engine::Vec2& p : points) {
        EXPECT_GE(p.y, 100.0f);
    }
    EXPECT_FLOAT_EQ(track.hitPercentage, 0.0f);
}

TEST(ShellTrackTest, FallingOntoTheNetTopBouncesUpAtHalfTheVerticalSpeed) {
    // A wide low net (x 250..450, top at 130) that the shell comes down on at about x 286.
    const engine::Vec2 net(350.0f, 100.0f);
    const engine::Size netSize(200.0f, 30.0f);
    const ShellTrack track(START, engine::Vec2(1000.0f, 100.0f), 400.0f, 400.0f, 0.0f, -1000.0f, net,
                           netSize);

    const double expectedContact = (400.0 + std::sqrt(400.0 * 400.0 - 4.0 * 500.0 * 30.0)) / 1000.0;
    EXPECT_NEAR(track.contactTime, expectedContact, 0.006);
    const auto& points = track.getPoints();
    // The points kept before the contact; the next one is the first after the bounce.
    const auto kept = static_cast<size_t>(std::lround(track.contactTime / 0.005f));
    ASSERT_LT(kept + 1, points.size());
    const engine::Vec2 before = points[kept - 2];
    const engine::Vec2 at = points[kept - 1];
    const engine::Vec2 after = points[kept];
    EXPECT_LT(at.y, before.y);
    EXPECT_GT(after.y, at.y);
    // Horizontal speed kept, vertical speed reversed and halved.
    EXPECT_NEAR(after.x - at.x, 2.0f, 1e-3);
    EXPECT_NEAR((after.y - at.y) / 0.005f, -(400.0 - 1000.0 * track.contactTime) * 0.5, 6.0);
    // It comes down on the net top once more, which ends the flight above the net.
    EXPECT_GE(points.back().y, 130.0f);
    EXPECT_LT(points.back().x, 450.0f);
    EXPECT_FLOAT_EQ(track.hitPercentage, 0.0f);
}

TEST(ShellTrackTest, NetSideBouncesBackAtHalfTheHorizontalSpeed) {
    // A tall thin net at x 295..305 that the rising shell runs into.
    const engine::Vec2 net(300.0f, 100.0f);
    const engine::Size netSize(10.0f, 500.0f);
    const ShellTrack track(START, engine::Vec2(1000.0f, 100.0f), 400.0f, 400.0f, 0.0f, -1000.0f, net,
                           netSize);

    EXPECT_NEAR(track.contactTime, 295.0f / 400.0f, 0.006f);
    const auto& points = track.getPoints();
    const auto kept = static_cast<size_t>(std::lround(track.contactTime / 0.005f));
    ASSERT_LT(kept, points.size());
    EXPECT_NEAR(points[kept].x - points[kept - 1].x, -1.0f, 1e-3);
    for (const engine::Vec2& p : points) {
        EXPECT_LT(p.x, 295.0f);
    }
    // The floor is the second contact.
    EXPECT_NEAR(points.back().y, 100.0f, 5.0f);
}

TEST(ShellTrackTest, AFlightThatNeverComesDownStopsAtTheBound) {
    const ShellTrack track(START, engine::Vec2(1000.0f, 300.0f), 10.0f, 10.0f, 0.0f, 0.0f, NO_NET, SMALL_NET);
    EXPECT_EQ(track.getPoints().size(), ShellTrack::MAX_POINTS);
}

} // namespace
