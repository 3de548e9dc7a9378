/*
 * Draws pictures and shapes into textures through cairo, on a stack of targets whose top receives
 * the drawing. Shapes run between begin, which sets a matrix, and end, which undoes it. Opaque
 * pictures that land on whole pixels skip cairo: blendAligned queues them and flushPending blends
 * them straight into the target's memory. Other drawing must land the queue first, or the drawing
 * order breaks. A list shared by the renderers names the one holding a queue, so a draw through
 * another renderer can land it too.
 */
#include <engine/Renderer.h>

#include <engine/Log.h>
#include <engine/Node.h>

#include "render/PictureBlend.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A zero determinant flattens the drawing to a line or point, and cairo puts a context into an
// error state when given such a matrix. NaN or infinity fails the isfinite tests.
bool isUsable(const AffineTransform& t) {
    float det = t.a * t.d - t.b * t.c;
    return std::isfinite(det) && det != 0.0f && std::isfinite(t.tx) && std::isfinite(t.ty);
}

// Finite entries and a determinant that is finite and not 0 (cairo's own check skips a pure scale).
bool isInvertible(const cairo_matrix_t& m) {
    const double det = m.xx * m.yy - m.yx * m.xy;
    return std::isfinite(m.xx) && std::isfinite(m.yx) && std::isfinite(m.xy) && std::isfinite(m.yy) &&
           std::isfinite(m.x0) && std::isfinite(m.y0) && std::isfinite(det) && det != 0.0;
}

// Whole numbers small enough to index pixels.
bool isWhole(double v) {
    // NaN fails the first comparison, and the limit keeps later casts to int in range.
    return std::fabs(v) < 1e9 && v == std::floor(v);
}

cairo_matrix_t toCairo(const AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

void pathPolygon(cairo_t* cr, const Vec2* points, size_t count, bool closed) {
    cairo_new_path(cr);
    for (size_t i = 0; i < count; ++i) {
        if (i == 0) {
            cairo_move_to(cr, points[i].x, points[i].y);
        } else {
            cairo_line_to(cr, points[i].x, points[i].y);
        }
    }
    if (closed) {
        cairo_close_path(cr);
    }
}

void pathRect(cairo_t* cr, const Rect& r) {
    cairo_new_path(cr);
    cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
}

double clamp01(float v) {
    return v < 0.0f ? 0.0 : (v > 1.0f ? 1.0 : static_cast<double>(v));
}

bool sBlendsAlignedPictures = true;

void setColorSource(cairo_t* cr, const Color4F& color, float opacity) {
    // Opacity scales alpha alone, as cairo takes colours not multiplied by alpha: alpha 0.8 at
    // opacity 0.5 gives 0.4.
    cairo_set_source_rgba(cr, clamp01(color.r), clamp01(color.g), clamp01(color.b),
                          clamp01(color.a) * clamp01(opacity));
}

} // namespace

Renderer::Renderer() = default;

Renderer::~Renderer() {
    // The queue must land while its target's context exists. This also takes the renderer off the
    // shared list, which holds bare pointers.
    flushPending();
    while (!mTargets.empty()) {
        popTarget();
    }
}

void Renderer::render(Node* root, const Size& frameSize, const AffineTransform& base) {
    int width = static_cast<int>(std::lround(frameSize.width));
    int height = static_cast<int>(std::lround(frameSize.height));
    // The frame is reused until its rounded size changes. If a new one cannot be made, the old one
    // stays in mFrame and nothing is drawn.
    if (!mFrame || mFrame->getPixelsWide() != width || mFrame->getPixelsHigh() != height) {
        RefPtr<Texture2D> frame(new Texture2D());
        frame->release();
        if (!frame->initWithSize(width, height)) {
            log("Renderer: cannot make a frame of %d x %d", width, height);
            return;
        }
        mFrame = frame;
    }
    mFrame->clear(Color4B(mClearColor));
    if (!root) {
        return;
    }
    RefPtr<Node> keepAlive(root);
    pushTarget(mFrame.get());
    root->visit(*this, base, 1.0f);
    // Pops a single target, so the visit must leave the stack as it found it.
    popTarget();
}

void Renderer::pushTarget(Texture2D* target) {
    if (!target || !target->getSurface()) {
        return;
    }
    // The new target may be a picture another batch still has to read.
    flushAllPending();
    Target entry;
    entry.texture = target;
    entry.context = cairo_create(target->getSurface());
    mTargets.push_back(std::move(entry));
}

void Renderer::popTarget() {
    if (mTargets.empty()) {
        return;
    }
    // Pictures queued for this target are blended through its context, so they must land before it
    // is destroyed.
    flushPending();
    Target& top = mTargets.back();
    if (cairo_status(top.context) != CAIRO_STATUS_SUCCESS) {
        log("Renderer: drawing failed: %s", cairo_status_to_string(cairo_status(top.context)));
    }
    cairo_destroy(top.context);
    cairo_surface_flush(top.texture->getSurface());
    top.texture->markDirty();
    mTargets.pop_back();
}

Size Renderer::getTargetSize() const {
    if (mTargets.empty()) {
        return Size::ZERO;
    }
    return mTargets.back().texture->getContentSize();
}

// Opens one drawing step: a non-null result must be matched by end, a null one must not, since
// nothing was saved. The world counts y upwards and the picture downwards, so the appended matrix
// turns y into height - y: on a target 100 pixels high, world y 10 lands at 90.
cairo_t* Renderer::begin(const AffineTransform& toWorld) {
    if (mTargets.empty() || !isUsable(toWorld)) {
        return nullptr;
    }
    // The picture this draws may be the target of a batch, this renderer's or another's.
    flushAllPending();
    cairo_t* cr = mTargets.back().context;
    float height = static_cast<float>(mTargets.back().texture->getPixelsHigh());
    AffineTransform device = toWorld.concat(AffineTransform::make(1, 0, 0, -1, 0, height));
    cairo_matrix_t m = toCairo(device);
    cairo_save(cr);
    cairo_set_matrix(cr, &m);
    ++mDrawCount;
    return cr;
}

void Renderer::end() {
    cairo_restore(mTargets.back().context);
}

void Renderer::fillCurrent(const Color4F& color, float opacity) {
    cairo_t* cr = mTargets.back().context;
    setColorSource(cr, color, opacity);
    cairo_fill(cr);
}

void Renderer::drawTexture(Texture2D* texture, const TextureQuad& quad, const AffineTransform& toWorld,
                           float opacity, const Color3B& color) {
    if (!texture || !texture->getSurface() || opacity <= 0.0f || quad.dest.size.width == 0.0f ||
        quad.dest.size.height == 0.0f || quad.source.size.width <= 0.0f || quad.source.size.height <= 0.0f) {
        return;
    }
    const float sw = quad.source.size.width;
    const float sh = quad.source.size.height;
    const Rect& d = quad.dest;
    // Node point -> flipped unit coordinates (u right, v up) -> picture pixels of the region.
    double su = (quad.flipX ? -1.0 : 1.0) / d.size.width;
    double ou = quad.flipX ? 1.0 + d.origin.x / d.size.width : -d.origin.x / d.size.width;
    double sv = (quad.flipY ? -1.0 : 1.0) / d.size.height;
    double ov = quad.flipY ? 1.0 + d.origin.y / d.size.height : -d.origin.y / d.size.height;
    // A rotated region lies on its side in the texture: a source of 30 x 10 takes 10 columns and
    // 30 rows there.
    double regionW = quad.rotated ? sh : sw;
    double regionH = quad.rotated ? sw : sh;

    cairo_surface_t* surface = texture->getTintedSurface(color);
    const double rx = quad.source.origin.x;
    const double ry = quad.source.origin.y;
    const double texW = texture->getPixelsWide();
    const double texH = texture->getPixelsHigh();
    bool whole = rx == 0.0 && ry == 0.0 && regionW == texW && regionH == texH;
    // A region inside the texture is cut out and padded at its edges; one reaching outside (a bad atlas
    // entry) samples the whole texture, transparent beyond it.
    bool inside = rx >= 0.0 && ry >= 0.0 && rx + regionW <= texW && ry + regionH <= texH;
    // A cut-out region has its own origin at 0, 0; sampling the whole texture needs the region's
    // origin added.
    double shiftX = inside ? 0.0 : rx;
    double shiftY = inside ? 0.0 : ry;
    cairo_matrix_t m;
    // The matrix leads from node points to picture pixels, the direction cairo patterns expect.
    // Turned, u runs down the rows and v along the columns; upright, v is reversed because row 0
    // is the top.
    if (quad.rotated) {
        cairo_matrix_init(&m, 0, sw * su, sh * sv, 0, sh * ov + shiftX, sw * ou + shiftY);
    } else {
        cairo_matrix_init(&m, sw * su, 0, 0, -sh * sv, sw * ou + shiftX, sh - sh * ov + shiftY);
    }
    // A quad out of range (a hostile atlas frame of infinite size, say) maps without an inverse, which
    // cairo would assert on while filling: it draws nothing.
    if (mTargets.empty() || !isUsable(toWorld) || !isInvertible(m)) {
        return;
    }
    // Translucent pictures are left to cairo, as the row blend takes no opacity. A true result
    // also covers a picture wholly off the target.
    if (sBlendsAlignedPictures && opacity >= 1.0f && inside &&
        blendAligned(surface, rx, ry, regionW, regionH, m, toWorld)) {
        ++mDrawCount;
        return;
    }
    cairo_t* cr = begin(toWorld);
    if (!cr) {
        return;
    }
    cairo_surface_t* region = whole || !inside
                                  ? cairo_surface_reference(surface)
                                  : cairo_surface_create_for_rectangle(surface, rx, ry, regionW, regionH);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(region);
    cairo_pattern_set_matrix(pattern, &m);
    // Padding repeats the edge pixels, so scaled or shifted sampling does not fade at the border
    // or pick up a neighbour in the atlas.
    cairo_pattern_set_extend(pattern, inside ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
    cairo_pattern_set_filter(pattern, texture->isSmooth() ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    cairo_set_source(cr, pattern);
    // Pictures cover the pixels whose centres they contain, as a GPU rasterises a quad; their own alpha
    // gives the soft edges.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    pathRect(cr, d);
    if (opacity >= 1.0f) {
        cairo_fill(cr);
    } else {
        // cairo_fill takes no alpha, so the rectangle becomes a clip for a paint that does; end
        // lifts the clip.
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, clamp01(opacity));
    }
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(region);
    end();
}

void Renderer::setBlendsAlignedPictures(bool on) {
    flushAllPending();
    sBlendsAlignedPictures = on;
}

// Queues a picture for direct blending and returns true, or returns false to leave the drawing to
// cairo. The caller has checked that a target exists and that both matrices can be inverted.
bool Renderer::blendAligned(_cairo_surface* picture, double rx, double ry, double width, double height,
                            const cairo_matrix_t& toPicture, const AffineTransform& toWorld) {
    Target& top = mTargets.back();
    cairo_surface_t* target = cairo_get_target(top.context);
    // Raw writes would ignore a clip, and a picture drawn onto itself would be read while it
    // changes. Both sides must be ARGB32, as the rows are handled as 32-bit words with alpha.
    if (top.clipDepth != 0 || picture == target || cairo_status(top.context) != CAIRO_STATUS_SUCCESS ||
        cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
        cairo_image_surface_get_format(picture) != CAIRO_FORMAT_ARGB32 || !isWhole(rx) || !isWhole(ry) ||
        !isWhole(width) || !isWhole(height)) {
        return false;
    }
    // Picture pixels to target pixels: only a whole-pixel shift samples every pixel at its centre, so
    // that a plain copy with blending gives what cairo's fill would.
    cairo_matrix_t fromPicture = toPicture;
    if (cairo_matrix_invert(&fromPicture) != CAIRO_STATUS_SUCCESS) {
        return false;
    }
    cairo_matrix_t device = toCairo(toWorld.concat(
        AffineTransform::make(1, 0, 0, -1, 0, static_cast<float>(top.texture->getPixelsHigh()))));
    cairo_matrix_t shift;
    // cairo applies the first factor first: picture to node, then node to target.
    cairo_matrix_multiply(&shift, &fromPicture, &device);
    if (shift.xx != 1.0 || shift.yy != 1.0 || shift.xy != 0.0 || shift.yx != 0.0 || !isWhole(shift.x0) ||
        !isWhole(shift.y0)) {
        return false;
    }
    const double targetW = cairo_image_surface_get_width(target);
    const double targetH = cairo_image_surface_get_height(target);
    // The overlap is cut to the target. With shift.x0 = -5, width 20, rx = 32 and a wide target,
    // left is 0, right is 15, and srcX becomes 32 + 0 + 5 = 37.
    const double left = std::max(shift.x0, 0.0);
    const double top0 = std::max(shift.y0, 0.0);
    const double right = std::min(shift.x0 + width, targetW);
    const double bottom = std::min(shift.y0 + height, targetH);
    if (left >= right || top0 >= bottom) {
        return true;
    }
    cairo_surface_flush(picture);
    const uint8_t* src = cairo_image_surface_get_data(picture);
    if (!src || !cairo_image_surface_get_data(target)) {
        return false;
    }
    // Only one renderer holds a batch at a time, so that every other draw can land it first.
    if (mPending.empty()) {
        flushAllPending();
        // A renderer is listed just while its queue has entries. Listing one with an empty queue
        // would make flushAllPending spin forever, as flushPending returns early then.
        pendingRenderers().push_back(this);
    }
    Blend blend;
    // The queue may outlive the caller's use of the picture, so each entry owns a reference until
    // it is blended.
    blend.picture = cairo_surface_reference(picture);
    blend.srcX = static_cast<int>(rx + left - shift.x0);
    blend.srcY = static_cast<int>(ry + top0 - shift.y0);
    blend.dstX = static_cast<int>(left);
    blend.dstY = static_cast<int>(top0);
    blend.width = static_cast<int>(right - left);
    blend.height = static_cast<int>(bottom - top0);
    mPending.push_back(blend);
    return true;
}

// Blends the queued pictures into the top target. The queue belongs to that target because
// pushTarget and popTarget land it before the stack changes.
void Renderer::flushPending() {
    if (mPending.empty()) {
        return;
    }
    cairo_surface_t* target = cairo_get_target(mTargets.back().context);
    // Direct access to the memory must be bracketed by a flush before and a mark_dirty after, or
    // cairo could work from stale pixels.
    cairo_surface_flush(target);
    uint8_t* dst = cairo_image_surface_get_data(target);
    const auto dstStride = static_cast<size_t>(cairo_image_surface_get_stride(target));
    int first = mPending.front().dstY;
    int last = first;
    for (const Blend& b : mPending) {
        first = std::min(first, b.dstY);
        last = std::max(last, b.dstY + b.height);
    }
    // Band by band, so that the rows being blended stay in cache while every pending picture crossing
    // them lands in its turn; each pixel still meets the pictures in the order they were drawn.
    const int band = std::max(MIN_BAND_ROWS, static_cast<int>(BAND_BYTES / dstStride));
    // With first = 10, last = 150 and a band of 64, the bands are 10 to 74, 74 to 138 and 138 to
    // 150.
    for (int bandTop = first; bandTop < last; bandTop += band) {
        const int bandBottom = std::min(bandTop + band, last);
        for (const Blend& b : mPending) {
            // Rows shared by the band and the picture; target row y reads picture row srcY + y -
            // dstY.
            const int from = std::max(bandTop, b.dstY);
            const int to = std::min(bandBottom, b.dstY + b.height);
            if (from >= to) {
                continue;
            }
            const uint8_t* src = cairo_image_surface_get_data(b.picture);
            const auto srcStride = static_cast<size_t>(cairo_image_surface_get_stride(b.picture));
            for (int y = from; y < to; ++y) {
                const auto* in = reinterpret_cast<const uint32_t*>(
                                     src + static_cast<size_t>(b.srcY + y - b.dstY) * srcStride) +
                                 b.srcX;
                auto* out = reinterpret_cast<uint32_t*>(dst + static_cast<size_t>(y) * dstStride) + b.dstX;
                pixels::blendRowOver(in, out, static_cast<size_t>(b.width));
            }
        }
    }
    cairo_surface_mark_dirty(target);
    for (const Blend& b : mPending) {
        cairo_surface_destroy(b.picture);
    }
    mPending.clear();
    std::vector<Renderer*>& owners = pendingRenderers();
    owners.erase(std::remove(owners.begin(), owners.end(), this), owners.end());
}

void Renderer::flushAllPending() {
    // Flushing removes the renderer from the list.
    while (!pendingRenderers().empty()) {
        pendingRenderers().back()->flushPending();
    }
}

// The list is built on first use and shared by the renderers in the process. It has no lock, so
// renderers must draw from one thread.
std::vector<Renderer*>& Renderer::pendingRenderers() {
    static std::vector<Renderer*> owners;
    return owners;
}

void Renderer::fillRect(const Rect& rect, const AffineTransform& toWorld, const Color4F& color,
                        float opacity) {
    cairo_t* cr = begin(toWorld);
    if (!cr) {
        return;
    }
    pathRect(cr, rect);
    fillCurrent(color, opacity);
    end();
}

// Blends four corner colours across the rectangle with a cairo mesh of one patch. The caller gives
// the corners as bottom-left, bottom-right, top-left, top-right, so the last two swap places for
// the mesh.
void Renderer::fillRectGradient(const Rect& rect, const AffineTransform& toWorld, const Color4F corners[4],
                                float opacity) {
    cairo_t* cr = begin(toWorld);
    if (!cr) {
        return;
    }
    const Vec2 points[4] = {rect.origin, Vec2(rect.getMaxX(), rect.getMinY()),
                            Vec2(rect.getMaxX(), rect.getMaxY()), Vec2(rect.getMinX(), rect.getMaxY())};
    // Mesh corners go round the patch: bottom-left, bottom-right, top-right, top-left.
    const Color4F* order[4] = {&corners[0], &corners[1], &corners[3], &corners[2]};
    cairo_pattern_t* mesh = cairo_pattern_create_mesh();
    cairo_mesh_pattern_begin_patch(mesh);
    for (int i = 0; i < 4; ++i) {
        if (i == 0) {
            cairo_mesh_pattern_move_to(mesh, points[i].x, points[i].y);
        } else {
            cairo_mesh_pattern_line_to(mesh, points[i].x, points[i].y);
        }
    }
    for (int i = 0; i < 4; ++i) {
        const Color4F& c = *order[i];
        cairo_mesh_pattern_set_corner_color_rgba(mesh, static_cast<unsigned>(i), clamp01(c.r), clamp01(c.g),
                                                 clamp01(c.b), clamp01(c.a) * clamp01(opacity));
    }
    cairo_mesh_pattern_end_patch(mesh);
    cairo_set_source(cr, mesh);
    pathRect(cr, rect);
    cairo_fill(cr);
    cairo_pattern_destroy(mesh);
    end();
}

void Renderer::fillPolygon(const Vec2* points, size_t count, const AffineTransform& toWorld,
                           const Color4F& color, float opacity) {
    if (!points || count < 3) {
        return;
    }
    cairo_t* cr = begin(toWorld);
    if (!cr) {
        return;
    }
    pathPolygon(cr, points, count, true);
    fillCurrent(color, opacity);
    end();
}

void Renderer::strokePolyline(const Vec2* points, size_t count, bool closed, float width,
                              const AffineTransform& toWorld, const Color4F& color, float opacity) {
    // The width test is written as a negation so that NaN is refused too.
    if (!points || count < 2 || !(width > 0.0f)) {
        return;
    }
    cairo_t* cr = begin(toWorld);
    if (!cr) {
        return;
    }
    pathPolygon(cr, points, count, closed);
    // The width is in node units and scales with toWorld: 3 under a scale of 2 strokes 6 pixels.
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    setColorSource(cr, color, opacity);
    cairo_stroke(cr);
    end();
}

// Strokes a line with round ends: from (0, 0) to (10, 0) with radius 2 it covers x from -2 to 12.
// Equal end points give a dot.
void Renderer::drawSegment(const Vec2& from, const Vec2& to, float radius, const AffineTransform& toWorld,
                           const Color4F& color, float opacity) {
    if (!(radius > 0.0f)) {
        return;
    }
    cairo_t* cr = begin(toWorld);
    if (!cr) {
        return;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_set_line_width(cr, radius * 2.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColorSource(cr, color, opacity);
    cairo_stroke(cr);
    end();
}

void Renderer::fillCircle(const Vec2& center, float radius, const AffineTransform& toWorld,
                          const Color4F& color, float opacity) {
    if (!(radius > 0.0f)) {
        return;
    }
    cairo_t* cr = begin(toWorld);
    if (!cr) {
        return;
    }
    cairo_new_path(cr);
    cairo_arc(cr, center.x, center.y, radius, 0.0, 2.0 * M_PI);
    fillCurrent(color, opacity);
    end();
}

// Narrows drawing to a polygon until the matching popClip; nested clips intersect. Even a
// degenerate one saves state and raises clipDepth, so pushes and pops still pair up. While the
// depth is above 0, blendAligned refuses pictures.
void Renderer::pushClip(const Vec2* points, size_t count, const AffineTransform& toWorld) {
    if (mTargets.empty()) {
        return;
    }
    flushPending();
    Target& top = mTargets.back();
    cairo_save(top.context);
    ++top.clipDepth;
    if (!points || count < 3 || !isUsable(toWorld)) {
        // Nothing may show through an empty or degenerate clip.
        cairo_new_path(top.context);
        cairo_rectangle(top.context, 0, 0, 0, 0);
        cairo_clip(top.context);
        return;
    }
    float height = static_cast<float>(top.texture->getPixelsHigh());
    cairo_matrix_t m = toCairo(toWorld.concat(AffineTransform::make(1, 0, 0, -1, 0, height)));
    cairo_set_matrix(top.context, &m);
    pathPolygon(top.context, points, count, true);
    // cairo keeps the path in target pixels, so the clip stays put when the matrix is reset.
    cairo_identity_matrix(top.context);
    cairo_clip(top.context);
}

void Renderer::popClip() {
    // The depth guards against a restore without a pushClip to match it.
    if (mTargets.empty() || mTargets.back().clipDepth == 0) {
        return;
    }
    flushPending();
    --mTargets.back().clipDepth;
    cairo_restore(mTargets.back().context);
}

// Draws content where the mask's alpha passes the threshold, or where it fails when inverted. Both
// textures are laid pixel for pixel from the target's top left corner with no matrix, so they must
// share its layout. Outside the mask's size nothing is drawn.
void Renderer::compositeMasked(Texture2D* content, Texture2D* mask, float alphaThreshold, bool inverted) {
    if (mTargets.empty() || !content || !mask || !content->getSurface() || !mask->getSurface()) {
        return;
    }
    flushAllPending();
    int width = mask->getPixelsWide();
    int height = mask->getPixelsHigh();
    cairo_surface_t* stencil = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_surface_t* source = mask->getSurface();
    cairo_surface_flush(source);
    const uint8_t* in = cairo_image_surface_get_data(source);
    uint8_t* out = cairo_image_surface_get_data(stencil);
    if (in && out) {
        int inStride = cairo_image_surface_get_stride(source);
        int outStride = cairo_image_surface_get_stride(stencil);
        // The test is alpha > limit: 0.5 gives 128, so 129 passes and 128 does not. A threshold of
        // 1 or more selects limit 0, which passes any alpha above 0.
        uint32_t limit =
            alphaThreshold >= 1.0f ? 0u : static_cast<uint32_t>(std::lround(clamp01(alphaThreshold) * 255.0));
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<const uint32_t*>(in + static_cast<size_t>(y) *
                                                                   static_cast<size_t>(inStride));
            uint8_t* dst = out + static_cast<size_t>(y) * static_cast<size_t>(outStride);
            for (int x = 0; x < width; ++x) {
                bool pass = (row[x] >> 24) > limit;
                dst[x] = (pass != inverted) ? 0xFF : 0x00;
            }
        }
        cairo_surface_mark_dirty(stencil);
    }
    cairo_t* cr = mTargets.back().context;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, content->getSurface(), 0, 0);
    cairo_mask_surface(cr, stencil, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(stencil);
    ++mDrawCount;
}

} // namespace engine
