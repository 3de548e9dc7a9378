#pragma once

#include <engine/Geometry.h>

#include <vector>

namespace stagetest {

// Injects touches in design coordinates through the director's event dispatcher, as the hosts do.
class TouchDriver {
public:
    static void down(float x, float y, int id = 0);
    static void move(float x, float y, int id = 0);
    static void up(float x, float y, int id = 0);
    static void cancel(float x, float y, int id = 0);
    // Down and up at one point.
    static void tap(float x, float y, int id = 0);
    // Down at the first point, a move to each next one, up at the last.
    static void drag(const std::vector<engine::Vec2>& points, int id = 0);
};

} // namespace stagetest
