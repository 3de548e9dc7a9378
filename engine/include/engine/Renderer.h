#pragma once

#include <engine/Geometry.h>
#include <engine/RefPtr.h>
#include <engine/Texture2D.h>

#include <cstddef>
#include <vector>

struct _cairo;
struct _cairo_matrix;
struct _cairo_surface;

namespace engine {

class Image;
class Node;

// How a texture region lands on a node's quad.
struct TextureQuad {
    // Region of the texture in pixels, origin at its upper left, sized as shown; a rotated region is
    // stored turned 90 degrees clockwise, so in the texture it spans size.height x size.width.
    Rect source;
    // Where the region lands in node space (y up).
    Rect dest;
    bool rotated = false;
    bool flipX = false;
    bool flipY = false;
};

// The software renderer. Drawing goes to the innermost target: the frame during render(), or a texture
// pushed by a render texture. Node space is y up; every primitive takes the node-to-world transform, with
// world being the target's pixels counted from its lower left corner. Frame thread only.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the frame to the clear colour and draws the tree into it; `base` maps the root's world to
    // frame pixels (for instance the design-to-frame scale).
    void render(Node* root, const Size& frameSize, const AffineTransform& base = AffineTransform::IDENTITY);
    void setClearColor(const Color4F& color) { mClearColor = color; }
    // The last frame drawn (null before the first).
    Texture2D* getFrame() const { return mFrame.get(); }
    // Draw calls issued since the counter was last reset.
    size_t getDrawCount() const { return mDrawCount; }
    void resetDrawCount() { mDrawCount = 0; }

    // Redirects drawing to a texture until the matching popTarget; targets nest.
    void pushTarget(Texture2D* target);
    void popTarget();
    bool hasTarget() const { return !mTargets.empty(); }
    // Size of the innermost target in pixels (zero without one).
    Size getTargetSize() const;

    void drawTexture(Texture2D* texture, const TextureQuad& quad, const AffineTransform& toWorld,
                     float opacity, const Color3B& color = Color3B::WHITE);
    void fillRect(const Rect& rect, const AffineTransform& toWorld, const Color4F& color, float opacity);
    // Four colours at the corners bottom-left, bottom-right, top-left, top-right.
    void fillRectGradient(const Rect& rect, const AffineTransform& toWorld, const Color4F corners[4],
                          float opacity);
    void fillPolygon(const Vec2* points, size_t count, const AffineTransform& toWorld, const Color4F& color,
                     float opacity);
    // A polyline of the given width in node units; closed joins the last point to the first.
    void strokePolyline(const Vec2* points, size_t count, bool closed, float width,
                        const AffineTransform& toWorld, const Color4F& color, float opacity);
    // A segment with round ends, `radius` half its width.
    void drawSegment(const Vec2& from, const Vec2& to, float radius, const AffineTransform& toWorld,
                     const Color4F& color, float opacity);
    void fillCircle(const Vec2& center, float radius, const AffineTransform& toWorld, const Color4F& color,
                    float opacity);

    // Limits drawing to a polygon in node space until the matching popClip.
    void pushClip(const Vec2* points, size_t count, const AffineTransform& toWorld);
    void popClip();

    // Composites a texture of the target's size onto the target through a mask of the same size:
    // a pixel shows where the mask's alpha passes (alpha > threshold * 255, or alpha > 0 for
    // threshold >= 1), or where it does not when inverted.
    void compositeMasked(Texture2D* content, Texture2D* mask, float alphaThreshold, bool inverted);

    // Unscaled pictures on whole pixels are blended into the target in batches, band by band; a batch
    // lands before any other drawing, target or clip change, and before a texture is read or cleared.
    // Lands every renderer's pending pictures.
    static void flushAllPending();
    // On by default. Off, every picture is drawn through Cairo, as the engine's frames are when their
    // Cairo calls are recorded to be replayed raw: the blended pictures would be missing from the record.
    static void setBlendsAlignedPictures(bool on);

private:
    static constexpr size_t BAND_BYTES = 256 * 1024;
    static constexpr int MIN_BAND_ROWS = 16;

    // A picture region waiting to be blended at a place on the innermost target, already clipped to it.
    struct Blend {
        _cairo_surface* picture = nullptr;
        int srcX = 0, srcY = 0, dstX = 0, dstY = 0, width = 0, height = 0;
    };

    struct Target {
        RefPtr<Texture2D> texture;
        _cairo* context = nullptr;
        int clipDepth = 0;
    };

    _cairo* begin(const AffineTransform& toWorld);
    void end();
    void fillCurrent(const Color4F& color, float opacity);
    // Draws an unscaled picture region that lands on whole target pixels by blending its rows directly
    // (no clip active); false when the draw is not of that kind and cairo must do it.
    bool blendAligned(_cairo_surface* picture, double rx, double ry, double width, double height,
                      const _cairo_matrix& toPicture, const AffineTransform& toWorld);

    void flushPending();
    static std::vector<Renderer*>& pendingRenderers();

    std::vector<Target> mTargets;
    std::vector<Blend> mPending;
    RefPtr<Texture2D> mFrame;
    Color4F mClearColor = Color4F(0, 0, 0, 1);
    size_t mDrawCount = 0;
};

// Gives the director (made if need be) a renderer, a texture cache and a render hook that draws the
// running scene into the frame, when it has none; they go with the director, and so do the sprite frame
// and animation caches. Every drawing class calls this itself; hosts may call it at start-up.
// Returns the director's renderer.
Renderer* installRendering();
// Design points to frame pixels for the director's view and fit policy (frame pixels counted from the
// lower left).
AffineTransform designToFrameTransform();

} // namespace engine
