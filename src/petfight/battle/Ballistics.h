#pragma once

#include <engine/Geometry.h>

// The flight of a shell: speeds from the throw force, acceleration from the wind, and how well a throw
// hit. Distances in px, times in s, y growing upwards; the caller signs speeds and accelerations for the
// throwing direction.
namespace game {

inline constexpr float INIT_SPEED_X_FOR_MIN_FORCE = 400.0f;
inline constexpr float INIT_SPEED_X_FOR_MAX_FORCE = 1200.0f;
inline constexpr float INIT_SPEED_Y_FOR_MIN_FORCE = 400.0f;
inline constexpr float INIT_SPEED_Y_FOR_MAX_FORCE = 1200.0f;
inline constexpr int MAX_WIND_LEVEL = 10;
inline constexpr float ACCELERATE_SPEED_X_FOR_MAX_TAIL_WIND = 450.0f;
inline constexpr float ACCELERATE_SPEED_X_FOR_MAX_AGAINST_WIND = -500.0f;
inline constexpr float ACCELERATE_SPEED_Y = -1000.0f;
inline constexpr int HEART_PERCENTAGE = 100;
inline constexpr int EDGE_PERCENTAGE_AHEAD_PET = 50;
inline constexpr int EDGE_PERCENTAGE_BEHIND_PET = 50;
inline constexpr float EDGE_DISTANCE_AHEAD_PET = 70.0f;
inline constexpr float EDGE_DISTANCE_BEHIND_PET = 100.0f;
inline constexpr float PET_HIT_RADIUS = 80.0f;
inline constexpr float PET_CENTER_OFFSET_Y = 70.0f;
// Seconds per pixel of walking.
inline constexpr float DISTANCE_TO_SECOND_FACTOR = 1.0f / 512.0f;
inline constexpr float TIME_FOR_PREPARE_UI_TO_FIGHT_UI = 0.7f;
inline constexpr float TIME_FOR_LOADING_FIGHT_UI = 3.0f;

// Force 0..100 gives 400 + 8 per point; any other force 0.
float forcePercentageToSpeedX(int force);
float forcePercentageToSpeedY(int force);
// Wind -10..10 gives 47.5 per step from -500 at -10 (so -25 at 0); any other wind 0.
float windLevelToAccelerateSpeedX(int wind);
float calcDistance(float speed, float acceleration, float time);
// The hit window round the target distance (both taken by size): 100 on target, falling to 50 at 70 px
// short of it and at 100 px beyond it, 0 outside.
int calcHitPercentage(float distance, float targetDistance);
// Scores a throw between pets standing at the same height (else 0): the window rule at the moment the
// falling shell passes the target's centre height, else 50 when the descending flight passes through
// the target's hit circle, else 0.
int calcHitPercentage(const engine::Vec2& start, const engine::Vec2& target, float speedX, float speedY,
                      float accelerationX, float accelerationY);

} // namespace game
