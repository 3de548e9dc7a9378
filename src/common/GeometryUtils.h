#pragma once

#include <engine/Geometry.h>

// Plane geometry on points of the design space.

// The cross product (a - o) x (b - o): positive when o, a, b turn counter-clockwise.
float calcVectorProduct(const engine::Vec2& o, const engine::Vec2& a, const engine::Vec2& b);
// True when p1 and p2 lie strictly on opposite sides of the line through a and b; a point on the line is
// never divided from the other.
bool isTwoPointDevidedByLine(const engine::Vec2& p1, const engine::Vec2& p2, const engine::Vec2& a,
                             const engine::Vec2& b);
// True when p lies inside the convex quadrangle q1 q2 q3 q4 (corners in order) or on its edges.
bool isPointInsideConvexQuadrangle(const engine::Vec2& p, const engine::Vec2& q1, const engine::Vec2& q2,
                                   const engine::Vec2& q3, const engine::Vec2& q4);
