#pragma once

#include <engine/Node.h>

#include <vector>

namespace engine {

class Renderer;

// Shapes in node space, drawn in the order they were added until clear(). Colours multiply with the
// node's displayed opacity.
class DrawNode : public Node {
public:
    static DrawNode* create(float defaultLineWidth = 1.0f);

    void drawDot(const Vec2& position, float radius, const Color4F& color);
    // A thick segment with round ends; radius is half its width.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const Color4F& color);
    // A line of the default line width.
    void drawLine(const Vec2& from, const Vec2& to, const Color4F& color);
    // An outline of the default line width.
    void drawPoly(const Vec2* points, unsigned count, bool closed, const Color4F& color);
    // A filled polygon with an optional border of the given width.
    void drawPolygon(const Vec2* points, int count, const Color4F& fillColor, float borderWidth,
                     const Color4F& borderColor);
    // Outline and filled rectangles between two opposite corners.
    void drawRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    // A circle outline of `segments` straight sides starting at `angle` radians; a line to the centre
    // when asked.
    void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    const Color4F& color);
    void drawCircle(const Vec2& center, float radius, float angle, unsigned segments, bool drawLineToCenter,
                    float scaleX, float scaleY, const Color4F& color);
    void drawSolidCircle(const Vec2& center, float radius, float angle, unsigned segments,
                         const Color4F& color);
    void drawTriangle(const Vec2& p1, const Vec2& p2, const Vec2& p3, const Color4F& color);
    void clear();

    void setLineWidth(float width) { mLineWidth = width; }
    float getLineWidth() const { return mLineWidth; }
    size_t getShapeCount() const { return mShapes.size(); }

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    friend class engine::Creation;
    DrawNode() = default;

private:
    enum class Kind { DOT, SEGMENT, POLYLINE, POLYGON };
    struct Shape {
        Kind kind;
        std::vector<Vec2> points;
        Color4F color;
        float width = 0.0f;
        bool closed = false;
        Color4F borderColor;
    };

    static std::vector<Vec2> circlePoints(const Vec2& center, float radius, float angle, unsigned segments,
                                          float scaleX, float scaleY);

    std::vector<Shape> mShapes;
    float mLineWidth = 1.0f;
};

} // namespace engine
