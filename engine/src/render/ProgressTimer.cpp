/*
 * Shows part of a sprite, as a bar or as a radial sweep, by clipping it to a polygon computed from
 * a percentage. draw() asks visibleOutline() for that polygon on each call, so changing the
 * percentage needs no other update. The two actions animate the percentage between a start and an
 * end value and differ in where the start comes from.
 */
#include <engine/ProgressTimer.h>

#include <engine/Create.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

} // namespace

ProgressTimer::ProgressTimer() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = engine::create<ProgressTimer>();
    timer->setSprite(sprite);
    return timer;
}

// The sprite's size is copied now and not followed later. A null sprite gives size zero and draws
// nothing.
void ProgressTimer::setSprite(Sprite* sprite) {
    mSprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) {
    mPercentage = std::min(100.0f, std::max(0.0f, percentage));
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    mMidpoint = Vec2(clamp01(midpoint.x), clamp01(midpoint.y));
}

void ProgressTimer::setBarChangeRate(const Vec2& rate) {
    mBarChangeRate = Vec2(clamp01(rate.x), clamp01(rate.y));
}

// Returns the polygon in the node's own coordinates, or an empty one when nothing is to be shown.
std::vector<Vec2> ProgressTimer::visibleOutline() const {
    Size size = getContentSize();
    float alpha = mPercentage / 100.0f;
    if (alpha <= 0.0f || size.width <= 0.0f || size.height <= 0.0f) {
        return {};
    }
    if (mType == Type::BAR) {
        // Along an axis with change rate 1 the bar spans alpha of the size about the midpoint; with rate 0
        // it always spans the whole size.
        auto span = [alpha](float mid, float rate, float length, float& lo, float& hi) {
            // With midpoint 0.5, rate 1, length 200 and 25 percent, f is 0.25 and the bar runs
            // from 75 to 125. Midpoint 0 would make it grow from the left or lower edge.
            float f = (1.0f - rate) + alpha * rate;
            lo = (mid - f * mid) * length;
            hi = (mid + f * (1.0f - mid)) * length;
        };
        float x0, x1, y0, y1;
        span(mMidpoint.x, mBarChangeRate.x, size.width, x0, x1);
        span(mMidpoint.y, mBarChangeRate.y, size.height, y0, y1);
        return {Vec2(x0, y0), Vec2(x1, y0), Vec2(x1, y1), Vec2(x0, y1)};
    }
    Vec2 center(mMidpoint.x * size.width, mMidpoint.y * size.height);
    // A full circle shows everything, so the plain rectangle replaces a fan whose first and last
    // edges coincide.
    if (alpha >= 1.0f) {
        return {Vec2(0, 0), Vec2(size.width, 0), Vec2(size.width, size.height), Vec2(0, size.height)};
    }
    // A fan far larger than the sprite; the sprite's own edges cut it.
    float reach = 4.0f * (size.width + size.height);
    float sweep = alpha * 2.0f * static_cast<float>(M_PI);
    // Steps of at most 5 degrees, so 25 percent takes 18. The straight edges between the outer
    // points then stay well outside the sprite.
    int steps = std::max(2, static_cast<int>(std::ceil(alpha * 72.0f)));
    std::vector<Vec2> points{center};
    for (int i = 0; i <= steps; ++i) {
        float a = sweep * static_cast<float>(i) / static_cast<float>(steps);
        // Sine for x and cosine for y start the sweep straight up and run clockwise; reversing
        // mirrors x.
        float dx = std::sin(a) * (mReverse ? -1.0f : 1.0f);
        points.emplace_back(center.x + dx * reach, center.y + std::cos(a) * reach);
    }
    return points;
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    if (!mSprite) {
        return;
    }
    std::vector<Vec2> outline = visibleOutline();
    if (outline.empty()) {
        return;
    }
    renderer.pushClip(outline.data(), outline.size(), toWorld);
    // The sprite is drawn directly with the timer's transform, so its own position plays no part
    // and its opacity has to be multiplied in here.
    mSprite->draw(renderer, toWorld, opacity * (mSprite->getDisplayedOpacity() / 255.0f));
    renderer.popClip();
}

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* action = engine::createWith<ProgressTo>(&ProgressTo::initWithDuration, duration);
    action->mTo = percent;
    return action;
}

// The start value is read when the action starts, not when it is created, so it continues from
// wherever the timer then stands.
void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    mFrom = timer ? timer->getPercentage() : 0.0f;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(getTarget())) {
        // From 20 to 80, t 0.5 gives 50; results outside 0 to 100 are clamped by the setter.
        timer->setPercentage(mFrom + (mTo - mFrom) * t);
    }
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = engine::createWith<ProgressFromTo>(&ProgressFromTo::initWithDuration, duration);
    action->mGivenFrom = fromPercentage;
    action->mTo = toPercentage;
    return action;
}

void ProgressFromTo::startWithTarget(Node* target) {
    // Must come first, as it sets mFrom to the current percentage, which the given start then
    // replaces.
    ProgressTo::startWithTarget(target);
    mFrom = mGivenFrom;
}

} // namespace engine
