/*
 * Moves and zooms the map background while keeping its lower-left corner on screen in mMapOrigin.
 * Drags and origin changes end in mapSlip, pinches and direct scale changes in zoomAbout. Both
 * write the background's position and mMapOrigin together, since each call computes from what the
 * last one left.
 */
#include "house/HouseMap.h"

#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/Node.h>

#include <algorithm>
#include <cmath>

void HouseMap::handleSlip(const engine::Vec2& delta) {
    mapSlip(delta);
}

void HouseMap::mapSlip(const engine::Vec2& delta) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size box = mMapBackground->getBoundingBox().size;
    const engine::Vec2 anchor = mMapBackground->getAnchorPoint();
    const engine::Vec2 from = mMapBackground->getPosition();
    engine::Vec2 to = from + delta;
    // Holds the background's edges at or beyond the window's. With a window 1000 wide, a box 1500
    // wide and anchor 0.5, x stays within 250 to 750.
    to.x = std::max(std::min(to.x, box.width * anchor.x), window.width - box.width + box.width * anchor.x);
    to.y =
        std::max(std::min(to.y, box.height * anchor.y), window.height - box.height + box.height * anchor.y);
    mMapBackground->setPosition(to);
    // The origin follows the background's lower-left corner by what it really moved, also when a drag
    // runs into an edge part of the way.
    mMapOrigin += to - from;
    engine::log(ORIGIN_LOG, mMapOrigin.x, mMapOrigin.y, mMapScale);
}

void HouseMap::handleScale(const engine::Vec2& p1, const engine::Vec2& p2, float factor) {
    zoomAbout(p1, p2, mMapBackground->getScaleX() * factor);
}

void HouseMap::setMapScale(float scale) {
    // Equal points at the origin give anchor (0, 0), so the zoom pivots on the lower-left corner.
    zoomAbout(mMapOrigin, mMapOrigin, scale);
}

void HouseMap::setMapOrigin(const engine::Vec2& origin) {
    mMapBackground->setPosition(engine::Vec2::ZERO);
    mMapOrigin = engine::Vec2::ZERO;
    mapSlip(origin);
}

void HouseMap::zoomAbout(const engine::Vec2& p1, const engine::Vec2& p2, float candidateScale) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Size box = mMapBackground->getBoundingBox().size;
    // The box sizes are divisors below; a NaN size fails this test too.
    if (!(box.width > 0.0f && box.height > 0.0f)) {
        return;
    }
    const engine::Vec2 a1 = p1 - mMapOrigin;
    const engine::Vec2 a2 = p2 - mMapOrigin;
    // The midpoint as a fraction of the box: origin -200, midpoint 400 and width 1200 give 0.5.
    // Scaling then leaves that spot under the fingers.
    const engine::Vec2 anchor((a1.x + a2.x) / 2.0f / box.width, (a1.y + a2.y) / 2.0f / box.height);
    engine::Vec2 centre = (p1 + p2) / 2.0f;
    if (mMapOrigin.x > 0.0f) {
        centre.x -= mMapOrigin.x;
    }
    if (mMapOrigin.x < window.width - box.width) {
        centre.x += window.width - box.width - mMapOrigin.x;
    }
    if (mMapOrigin.y > 0.0f) {
        centre.y -= mMapOrigin.y;
    }
    if (mMapOrigin.y < window.height - box.height) {
        centre.y += window.height - box.height - mMapOrigin.y;
    }
    mMapBackground->setAnchorPoint(anchor);
    mMapBackground->setPosition(centre);

    float scale = std::isnan(candidateScale) ? mMapBackground->getScaleX() : candidateScale;
    // std::clamp needs ordered bounds, so a maximum not above the minimum is used as it is.
    scale = mMaxMapScale > MIN_MAP_SCALE ? std::clamp(scale, MIN_MAP_SCALE, mMaxMapScale) : mMaxMapScale;
    mMapScale = scale;
    mMapBackground->setScale(scale);

    const engine::Size scaled = mMapBackground->getBoundingBox().size;
    mMapOrigin = centre - engine::Vec2(scaled.width * anchor.x, scaled.height * anchor.y);
}
