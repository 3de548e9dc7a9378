#include "petfight/battle/Ballistics.h"

#include <cmath>

namespace game {

namespace {

// Steps of the descending-flight search, s.
constexpr float SAMPLE_STEP = 1.0f / 60.0f;
// Bound on the search, so a flight that hardly comes down cannot stall the caller.
constexpr int MAX_SAMPLES = 100000;

float forceToSpeed(int force) {
    if (static_cast<unsigned>(force) > 100u) {
        return 0.0f;
    }
    return 400.0f + 8.0f * static_cast<float>(force);
}

} // namespace

float forcePercentageToSpeedX(int force) {
    return forceToSpeed(force);
}

float forcePercentageToSpeedY(int force) {
    return forceToSpeed(force);
}

float windLevelToAccelerateSpeedX(int wind) {
    if (wind < -MAX_WIND_LEVEL || wind > MAX_WIND_LEVEL) {
        return 0.0f;
    }
    return 47.5f * static_cast<float>(wind + MAX_WIND_LEVEL) - 500.0f;
}

float calcDistance(float speed, float acceleration, float time) {
    return speed * time + acceleration * 0.5f * time * time;
}

int calcHitPercentage(float distance, float targetDistance) {
    const float d = std::fabs(distance);
    const float r = std::fabs(targetDistance);
    if (!std::isfinite(d) || !std::isfinite(r)) {
        return 0;
    }
    if (d < r - EDGE_DISTANCE_AHEAD_PET || d > r + EDGE_DISTANCE_BEHIND_PET) {
        return 0;
    }
    const float edge = d <= r ? EDGE_DISTANCE_AHEAD_PET : EDGE_DISTANCE_BEHIND_PET;
    return HEART_PERCENTAGE - static_cast<int>(std::trunc(std::fabs(d - r) * 50.0f / edge));
}

int calcHitPercentage(const engine::Vec2& start, const engine::Vec2& target, float speedX, float speedY,
                      float accelerationX, float accelerationY) {
    if (std::fabs(start.y - target.y) > 1.0f) {
        return 0;
    }
    // Without gravity, or too slow to climb to the centre height, the shell never falls past the centre.
    const float discriminant = speedY * speedY + 2.0f * accelerationY * PET_CENTER_OFFSET_Y;
    if (accelerationY != 0.0f && discriminant >= 0.0f) {
        const float centreTime = (-std::sqrt(discriminant) - speedY) / accelerationY;
        const float x = calcDistance(speedX, accelerationX, centreTime);
        const int percentage = calcHitPercentage(std::fabs(x), std::fabs(target.x - start.x));
        if (percentage > 0) {
            return percentage;
        }
    }
    if (accelerationY == 0.0f) {
        return 0;
    }
    const engine::Vec2 centre(target.x, target.y + PET_CENTER_OFFSET_Y);
    const float apexTime = std::fabs(speedY / accelerationY);
    for (int i = 0; i < MAX_SAMPLES; ++i) {
        const float t = apexTime + static_cast<float>(i) * SAMPLE_STEP;
        if (!(t < 2.0f * apexTime)) {
            break;
        }
        const float dx = start.x + calcDistance(speedX, accelerationX, t) - centre.x;
        const float dy = start.y + calcDistance(speedY, accelerationY, t) - centre.y;
        if (dx * dx + dy * dy < PET_HIT_RADIUS * PET_HIT_RADIUS) {
            return EDGE_PERCENTAGE_AHEAD_PET;
        }
    }
    return 0;
}

} // namespace game
