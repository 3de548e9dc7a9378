/*
 * Turns each touch call into the matching event on the director's current dispatcher, which is
 * looked up anew every time, so no pointer is held between calls.
 */
#include "support/TouchDriver.h"

#include <engine/Director.h>
#include <engine/EventDispatcher.h>

namespace stagetest {
namespace {

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

void TouchDriver::down(float x, float y, int id) {
    dispatcher()->touchBegan(id, engine::Vec2(x, y));
}

void TouchDriver::move(float x, float y, int id) {
    dispatcher()->touchMoved(id, engine::Vec2(x, y));
}

void TouchDriver::up(float x, float y, int id) {
    dispatcher()->touchEnded(id, engine::Vec2(x, y));
}

void TouchDriver::cancel(float x, float y, int id) {
    dispatcher()->touchCancelled(id, engine::Vec2(x, y));
}

void TouchDriver::tap(float x, float y, int id) {
    down(x, y, id);
    up(x, y, id);
}

// Three points give began at the first, moved at the second and third, and ended at the third. One
// point gives began and ended without a move, like tap; an empty list sends nothing.
void TouchDriver::drag(const std::vector<engine::Vec2>& points, int id) {
    if (points.empty()) {
        return;
    }
    down(points.front().x, points.front().y, id);
    for (size_t i = 1; i < points.size(); ++i) {
        move(points[i].x, points[i].y, id);
    }
    up(points.back().x, points.back().y, id);
}

} // namespace stagetest
