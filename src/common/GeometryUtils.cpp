/*
 * Tests points against lines by the sign of a cross product, and builds the quadrangle test from
 * one such test per edge.
 */
#include "common/GeometryUtils.h"

float calcVectorProduct(const engine::Vec2& o, const engine::Vec2& a, const engine::Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool isTwoPointDevidedByLine(const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& a,
                             const engine::Vec2& b) {
    // For a (0,0), b (2,0) and the points (1,1) and (1,-1) the products are 2 and -2, and 2 * -2 <
    // 0 divides them.
    return calcVectorProduct(p1, a, b) * calcVectorProduct(p2, a, b) < 0;
}

bool isPointInsideConvexQuadrangle(const engine::Vec2& p, const engine::Vec2& q1, const engine::Vec2& q2,
                                   const engine::Vec2& q3, const engine::Vec2& q4) {
    // Each edge against the corner that lies opposite it, in the order the checks are made.
    const engine::Vec2* checks[][3] = {{&q2, &q3, &q4}, {&q1, &q2, &q3}, {&q4, &q1, &q2}, {&q3, &q4, &q1}};
    for (const auto& check : checks) {
        // In a convex shape the opposite corner is on the inner side of the edge, so either
        // winding order works.
        if (isTwoPointDevidedByLine(p, *check[0], *check[1], *check[2])) {
            return false;
        }
    }
    return true;
}
