#pragma once

#include <engine/ActionInterval.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>

namespace engine {

class Renderer;
class Sprite;

// Shows a part of a sprite by a percentage: a bar growing from the midpoint along the change rate's
// axes, or a pie sweeping clockwise from twelve o'clock about the midpoint (counter-clockwise when
// reversed). Midpoint and change rate are fractions of the sprite's size. Anchor (0.5, 0.5).
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    static ProgressTimer* create(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return mSprite.get(); }
    void setType(Type type) { mType = type; }
    Type getType() const { return mType; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return mPercentage; }
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return mMidpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return mBarChangeRate; }
    void setReverseDirection(bool reverse) { mReverse = reverse; }
    bool isReverseDirection() const { return mReverse; }

    // The shown region's outline in the sprite's space (empty at 0 percent).
    std::vector<Vec2> visibleOutline() const;

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    friend class engine::Creation;
    ProgressTimer();

private:
    RefPtr<Sprite> mSprite;
    Type mType = Type::RADIAL;
    float mPercentage = 0.0f;
    Vec2 mMidpoint = Vec2(0.5f, 0.5f);
    Vec2 mBarChangeRate = Vec2(1.0f, 1.0f);
    bool mReverse = false;
};

// Moves a progress timer's percentage from its current value to a target.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    friend class engine::Creation;
    ProgressTo() = default;

    float mFrom = 0.0f;
    float mTo = 0.0f;
};

// Moves a progress timer's percentage between two given values.
class ProgressFromTo : public ProgressTo {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;

private:
    friend class engine::Creation;
    ProgressFromTo() = default;

    float mGivenFrom = 0.0f;
};

} // namespace engine
