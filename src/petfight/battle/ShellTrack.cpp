/*
 * Computes a shell's whole flight in the constructor, in fixed time steps, and keeps the points
 * for lookup by time. buildFlight follows the shell until it meets the target, makes a second
 * contact or fills the point limit, and records the first contact's time. getPos then only maps a
 * time to a stored point, so playback doesn't repeat the simulation.
 */
#include "petfight/battle/ShellTrack.h"

#include "common/GeometryUtils.h"
#include "petfight/battle/Ballistics.h"

#include <cmath>

namespace game {

ShellTrack::ShellTrack(const engine::Vec2& startPoint, const engine::Vec2& targetPoint, float initSpeedX,
                       float initSpeedY, float initAccelerationX, float initAccelerationY,
                       const engine::Vec2& netBottomCentre, const engine::Size& netBox)
    : start(startPoint), target(targetPoint), speedX(initSpeedX), speedY(initSpeedY),
      accelerationX(initAccelerationX), accelerationY(initAccelerationY), netPosition(netBottomCentre),
      netSize(netBox), hitPercentage(0.0f), contactTime(0.0f), timeStep(TIME_STEP) {
    points.reserve(RESERVED_POINTS);
    // buildFlight reads points.back() at once, so the start point has to be stored first.
    points.push_back(start);
    buildFlight();
}

// True when exactly one end of the step lies inside the circle, so leaving it counts as well as
// entering. A step with both ends outside doesn't count, even if it passes through.
bool ShellTrack::crossesTargetCircle(const engine::Vec2& last, const engine::Vec2& next) const {
    const engine::Vec2 centre(target.x, target.y + PET_CENTER_OFFSET_Y);
    const float radius2 = PET_HIT_RADIUS * PET_HIT_RADIUS;
    auto inside = [&](const engine::Vec2& p) {
        const float dx = p.x - centre.x;
        const float dy = p.y - centre.y;
        return dx * dx + dy * dy < radius2;
    };
    return inside(last) != inside(next);
}

bool ShellTrack::crossesNet(const engine::Vec2& last, const engine::Vec2& next) const {
    // netPosition is the middle of the net's bottom edge: at x 500 with a width of 20, the net
    // spans 490 to 510.
    const float half = netSize.width * 0.5f;
    const engine::Vec2 leftBottom(netPosition.x - half, netPosition.y);
    const engine::Vec2 rightBottom(netPosition.x + half, netPosition.y);
    const engine::Vec2 rightTop(netPosition.x + half, netPosition.y + netSize.height);
    const engine::Vec2 leftTop(netPosition.x - half, netPosition.y + netSize.height);
    return isPointInsideConvexQuadrangle(last, leftBottom, rightBottom, rightTop, leftTop) !=
           isPointInsideConvexQuadrangle(next, leftBottom, rightBottom, rightTop, leftTop);
}

bool ShellTrack::hitsNetTop(const engine::Vec2& last, const engine::Vec2& next) const {
    const float half = netSize.width * 0.5f;
    const float top = netPosition.y + netSize.height;
    return last.y > next.y && isTwoPointDevidedByLine(last, next, engine::Vec2(netPosition.x - half, top),
                                                      engine::Vec2(netPosition.x + half, top));
}

// Allows one bounce, off the net or the floor; the next contact with either ends the flight. A
// bounce stores no point and repeats the step from the same place with the changed speed. The
// bounce flags keep this from looping forever, since the repeated step can't bounce again.
void ShellTrack::buildFlight() {
    const bool sameHeight = std::fabs(start.y - target.y) <= 1.0f;
    float vx = speedX;
    float vy = speedY;
    bool bouncedOffNet = false;
    bool bouncedOffFloor = false;
    while (points.size() < MAX_POINTS) {
        const engine::Vec2 last = points.back();
        const engine::Vec2 next(last.x + calcDistance(vx, accelerationX, timeStep),
                                last.y + calcDistance(vy, accelerationY, timeStep));
        // The time at which `next` would be reached: with 5 points stored it would get index 5,
        // hence 5 steps.
        const float elapsed = static_cast<float>(points.size()) * timeStep;

        if (!bouncedOffNet && !bouncedOffFloor && sameHeight && crossesTargetCircle(last, next)) {
            // Uses the launch speeds, not the current vx and vy, because the percentage is
            // calculated for the throw as a whole.
            const int percentage =
                calcHitPercentage(start, target, speedX, speedY, accelerationX, accelerationY);
            hitPercentage = static_cast<float>(percentage > 0 ? percentage : EDGE_PERCENTAGE_AHEAD_PET);
            contactTime = elapsed;
            return;
        }
        if (crossesNet(last, next)) {
            // Returns without touching contactTime, which keeps the time of the first contact.
            if (bouncedOffNet || bouncedOffFloor) {
                return;
            }
            contactTime = elapsed;
            if (hitsNetTop(last, next)) {
                // Reversed and halved: a falling speed of -200 becomes 100.
                vy = -vy * 0.5f;
            } else {
                vx = -vx * 0.5f;
            }
            bouncedOffNet = true;
            continue;
        }
        // The start height serves as the floor. The first step begins exactly there, so a throw
        // that doesn't rise touches the floor at once.
        if (last.y >= start.y && next.y <= start.y) {
            if (bouncedOffNet || bouncedOffFloor) {
                return;
            }
            contactTime = elapsed;
            vy = -vy * 0.5f;
            bouncedOffFloor = true;
            continue;
        }
        vx += accelerationX * timeStep;
        vy += accelerationY * timeStep;
        points.push_back(next);
    }
}

float ShellTrack::sampleTime(size_t index) const {
    return static_cast<float>(index) * timeStep;
}

float ShellTrack::getTotalTime() const {
    // One step past the last sample: 3 points lie at 0, 1 and 2 steps, and the total is 3 steps.
    return sampleTime(points.size());
}

engine::Vec2 ShellTrack::getPos(float time) const {
    const double quotient = std::trunc(static_cast<double>(time) / timeStep);
    // Written as a negation so that NaN is turned away along with negative quotients.
    if (!(quotient >= 0.0) || quotient > static_cast<double>(points.size())) {
        return start;
    }
    // The rounded quotient can land one step off the index whose sample time (counted as the total time
    // is counted) the time has reached: below it at the total time itself for most flight lengths.
    auto index = static_cast<size_t>(quotient);
    if (sampleTime(index + 1) <= time) {
        ++index;
    } else if (index > 0 && sampleTime(index) > time) {
        --index;
    }
    // At the total time the index equals the number of points, and the start point is returned.
    return index < points.size() ? points[index] : start;
}

} // namespace game
