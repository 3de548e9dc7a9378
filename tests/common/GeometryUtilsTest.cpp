/*
 * Checks on which side of a line points fall and whether a point lies in a convex quadrangle,
 * boundary cases included. Each table row is run in both orders, so swapping the points or
 * reversing the corners must not change the answer.
 */
#include "common/GeometryUtils.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Vec2;

TEST(GeometryUtilsTest, PointsDividedByALine) {
    const Vec2 a(0, 0);
    const Vec2 b(10, 0);
    EXPECT_FLOAT_EQ(calcVectorProduct(Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)), 1.0f);
    struct Case {
        const char* id;
        Vec2 p1;
        Vec2 p2;
        bool divided;
    };
    // Divided means strictly on opposite sides, so a point on the line, such as (5, 0), is never
    // divided from another. The line has no ends: x = 50 and x = -50 both lie outside a to b and
    // still count.
    const std::vector<Case> cases = {
        {"opposite", {5, 3}, {2, -1}, true},          {"same-side", {5, 3}, {-20, 1}, false},
        {"on-line", {5, 0}, {2, -1}, false},          {"both-on-line", {5, 0}, {-3, 0}, false},
        {"beyond-segment", {50, 1}, {-50, -1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(isTwoPointDevidedByLine(c.p1, c.p2, a, b), c.divided);
        EXPECT_EQ(isTwoPointDevidedByLine(c.p2, c.p1, a, b), c.divided);
    }
}

TEST(GeometryUtilsTest, PointInsideAConvexQuadrangle) {
    // An isometric tile: a diamond with its corners in order.
    const Vec2 q1(0, 50);
    const Vec2 q2(100, 0);
    const Vec2 q3(200, 50);
    const Vec2 q4(100, 100);
    struct Case {
        const char* id;
        Vec2 p;
        bool inside;
    };
    // Corners and edges count as inside. The edge from q1 to q2 passes through (50, 25); at x =
    // 150 the edge from q3 to q4 is at y = 75, so (150, 74) is just in.
    const std::vector<Case> cases = {
        {"centre", {100, 50}, true},     {"corner", {0, 50}, true},         {"other-corner", {200, 50}, true},
        {"edge", {50, 25}, true},        {"bbox-corner", {5, 5}, false},    {"far", {-100, 50}, false},
        {"just-out", {100, 101}, false}, {"near-edge-in", {150, 74}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(isPointInsideConvexQuadrangle(c.p, q1, q2, q3, q4), c.inside);
        EXPECT_EQ(isPointInsideConvexQuadrangle(c.p, q4, q3, q2, q1), c.inside) << "either winding";
    }
}

} // namespace
