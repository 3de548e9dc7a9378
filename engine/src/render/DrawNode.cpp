/*
 * Records simple shapes and replays them through the renderer. The draw calls made by users only
 * append to one list, reducing rectangles, circles and triangles to polylines or polygons. draw
 * walks that list in the order of the calls, so later shapes cover earlier ones. The list survives
 * drawing and is emptied by clear, so a shape is added once, not once per frame.
 */
#include <engine/DrawNode.h>

#include <engine/Create.h>
#include <engine/Renderer.h>

#include <cmath>

namespace engine {

DrawNode* DrawNode::create(float defaultLineWidth) {
    auto* node = engine::create<DrawNode>();
    node->mLineWidth = defaultLineWidth;
    return node;
}

void DrawNode::drawDot(const Vec2& position, float radius, const Color4F& color) {
    // The width slot of a shape depends on its kind: a radius for dots and segments, a line width
    // for polylines, a border width for polygons.
    mShapes.push_back(Shape{Kind::DOT, {position}, color, radius, false, {}});
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color) {
    mShapes.push_back(Shape{Kind::SEGMENT, {from, to}, color, radius, false, {}});
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, const Color4F& color) {
    // The line width is copied into the shape.
    mShapes.push_back(Shape{Kind::POLYLINE, {from, to}, color, mLineWidth, false, {}});
}

void DrawNode::drawPoly(const Vec2* points, unsigned count, bool closed, const Color4F& color) {
    // A line needs two points; fewer are ignored without a message.
    if (!points || count < 2) {
        return;
    }
    // The points are copied, so the caller's array need not outlive the call.
    mShapes.push_back(
        Shape{Kind::POLYLINE, std::vector<Vec2>(points, points + count), color, mLineWidth, closed, {}});
}

void DrawNode::drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                           const Color4F& borderColor) {
    // The count is signed here, so this also rejects negative values before they reach the pointer
    // arithmetic.
    if (!points || count < 3) {
        return;
    }
    mShapes.push_back(Shape{Kind::POLYGON, std::vector<Vec2>(points, points + count), fillColor, borderWidth,
                            true, borderColor});
}

void DrawNode::drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    // Corners go around the outline: (0, 0) and (10, 5) give (0, 0), (10, 0), (10, 5), (0, 5). Any
    // other order would make the edges cross.
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination,
                             Vec2(origin.x, destination.y)};
    drawPoly(corners, 4, true, color);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    const Vec2 corners[4] = {origin, Vec2(destination.x, origin.y), destination,
                             Vec2(origin.x, destination.y)};
    // A border width of 0 makes draw skip the outline, so the border colour passed here has no
    // effect.
    drawPolygon(corners, 4, color, 0.0f, color);
}

// Spaces points evenly around the circle, starting at angle, in radians. Fewer than 3 segments
// become 3. With centre (0, 0), radius 10, angle 0, 4 segments and scales of 1 the points are
// about (10, 0), (0, 10), (-10, 0), (0, -10). The first point is not repeated at the end, so
// callers must close the shape. Scaling follows the x and y axes, whatever the start angle.
std::vector<Vec2> DrawNode::circlePoints(const Vec2& center, float radius, float angle, unsigned segments,
                                         float scaleX, float scaleY) {
    std::vector<Vec2> points;
    unsigned count = std::max(3u, segments);
    float step = 2.0f * static_cast<float>(M_PI) / static_cast<float>(count);
    for (unsigned i = 0; i < count; ++i) {
        float a = angle + step * static_cast<float>(i);
        points.emplace_back(center.x + radius * std::cos(a) * scaleX,
                            center.y + radius * std::sin(a) * scaleY);
    }
    return points;
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned segments,
                          bool drawLineToCenter, const Color4F& color) {
    drawCircle(center, radius, angle, segments, drawLineToCenter, 1.0f, 1.0f, color);
}

void DrawNode::drawCircle(const Vec2& center, float radius, float angle, unsigned segments,
                          bool drawLineToCenter, float scaleX, float scaleY, const Color4F& color) {
    std::vector<Vec2> points = circlePoints(center, radius, angle, segments, scaleX, scaleY);
    if (drawLineToCenter) {
        // Repeating the first point closes the rim by hand, then the line runs on to the centre.
        // The polyline is therefore left open: 4 segments give 6 points.
        points.push_back(points.front());
        points.push_back(center);
    }
    drawPoly(points.data(), static_cast<unsigned>(points.size()), !drawLineToCenter, color);
}

void DrawNode::drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                               const Color4F& color) {
    std::vector<Vec2> points = circlePoints(center, radius, angle, segments, 1.0f, 1.0f);
    drawPolygon(points.data(), static_cast<int>(points.size()), color, 0.0f, color);
}

void DrawNode::drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color) {
    const Vec2 points[3] = {p1, p2, p3};
    drawPolygon(points, 3, color, 0.0f, color);
}

void DrawNode::clear() {
    mShapes.clear();
}

void DrawNode::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    for (const Shape& shape : mShapes) {
        switch (shape.kind) {
        case Kind::DOT:
            renderer.fillCircle(shape.points[0], shape.width, toWorld, shape.color, opacity);
            break;
        case Kind::SEGMENT:
            renderer.drawSegment(shape.points[0], shape.points[1], shape.width, toWorld, shape.color,
                                 opacity);
            break;
        case Kind::POLYLINE:
            renderer.strokePolyline(shape.points.data(), shape.points.size(), shape.closed, shape.width,
                                    toWorld, shape.color, opacity);
            break;
        case Kind::POLYGON:
            renderer.fillPolygon(shape.points.data(), shape.points.size(), toWorld, shape.color, opacity);
            // The border is stroked after the fill, so it stays visible on top.
            if (shape.width > 0.0f) {
                renderer.strokePolyline(shape.points.data(), shape.points.size(), true, shape.width, toWorld,
                                        shape.borderColor, opacity);
            }
            break;
        }
    }
}

} // namespace engine
