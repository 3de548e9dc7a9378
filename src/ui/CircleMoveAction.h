#pragma once

#include <engine/ActionInterval.h>
#include <engine/Geometry.h>

namespace game {

// Moves its node along a circle, one fixed angle step per frame drawn (not per second).
// Angle 0 is straight above the centre; growing angles turn clockwise.
class CircleMoveAction : public engine::ActionInterval {
public:
    // duration in seconds (> 0; the action runs for twice that), centre in the parent's
    // space, angle in degrees covered per duration, startFrame the first frame number.
    // Null when the duration is not positive.
    static CircleMoveAction* create(float duration, const engine::Vec2& centre, float radius, float angle,
                                    float startFrame);

    bool initWithDuration(float duration, const engine::Vec2& centre, float radius, float angle,
                          float startFrame);

    void startWithTarget(engine::Node* target) override;
    // The progress is not used: the position follows the frame count.
    void update(float progress) override;

    // A circle move can be neither copied nor reversed.
    CircleMoveAction* clone() const;
    CircleMoveAction* reverse() const;

private:
    float mCentreX = 0.0f;
    float mCentreY = 0.0f;
    float mRadius = 0.0f;
    float mStep = 0.0f;
    float mAngle = 0.0f;
    int mFrameCount = 0;
    float mDuration = 0.0f;
};

} // namespace game
