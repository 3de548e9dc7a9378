/*
 * Keeps a picture as a premultiplied ARGB32 Cairo surface that can be filled, read back, cleared
 * and tinted. Both ways of loading a picture size the surface through initWithSize, which drops
 * the previous one first. Drawing aimed at this picture may still wait in the renderer's batches,
 * so reads, clears and new tinted copies flush those first. Tinted copies are cached in mTints and
 * go stale when the pixels change, which is why markDirty has to follow a change.
 */
#include <engine/Texture2D.h>

#include <engine/Image.h>
#include <engine/Renderer.h>

#include "render/ImageCodec.h"
#include "render/PixelConvert.h"

#include <cairo.h>

#include <algorithm>

namespace engine {

Texture2D::Texture2D() = default;

Texture2D::~Texture2D() {
    releaseSurfaces();
}

void Texture2D::releaseSurfaces() {
    markDirty();
    if (mSurface) {
        cairo_surface_destroy(mSurface);
        mSurface = nullptr;
    }
    mWidth = 0;
    mHeight = 0;
}

bool Texture2D::initWithSize(int width, int height) {
    // The old picture goes before the size is checked, so a failed call leaves an empty 0x0
    // texture.
    releaseSurfaces();
    if (width <= 0 || height <= 0 || width > Image::MAX_DIMENSION || height > Image::MAX_DIMENSION) {
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface rather than null, and that surface is
    // destroyed like any other.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    mSurface = surface;
    mWidth = width;
    mHeight = height;
    mHasAlpha = true;
    return true;
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->isEmpty() || !initWithSize(image->getWidth(), image->getHeight())) {
        return false;
    }
    pixels::straightToSurface(image->getData(), mSurface);
    // This must come after initWithSize, which sets the flag to true.
    mHasAlpha = image->hasAlpha();
    return true;
}

bool Texture2D::initWithPngData(const uint8_t* data, size_t length) {
    if (length > Image::MAX_FILE_BYTES || Image::detectFormat(data, length) != Image::Format::PNG) {
        return false;
    }
    bool alpha = true;
    std::string error;
    // The callback gets the picture's dimensions, sizes the surface and returns its memory as the
    // place for the rows; returning null refuses the picture.
    bool ok = codec::decodePngTo(
        data, length, Image::MAX_DIMENSION,
        [this, &alpha](int width, int height, bool hasAlpha) -> uint8_t* {
            // ARGB32 rows of a picture are packed, so the straight rows can land in place.
            if (!initWithSize(width, height) || cairo_image_surface_get_stride(mSurface) != width * 4) {
                return nullptr;
            }
            alpha = hasAlpha;
            cairo_surface_flush(mSurface);
            return cairo_image_surface_get_data(mSurface);
        },
        error);
    if (!ok) {
        // Decoding can fail after the surface was made, so a partly filled picture is thrown away.
        releaseSurfaces();
        return false;
    }
    uint8_t* pixels = cairo_image_surface_get_data(mSurface);
    // The conversion runs in place over the whole picture as one long row, which works only
    // because the callback insisted on a stride of width * 4.
    pixels::premultiplyRow(pixels, reinterpret_cast<uint32_t*>(pixels),
                           static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight));
    // Cairo must be told that its memory was written directly, or it may go on using what it knew
    // before.
    cairo_surface_mark_dirty(mSurface);
    mHasAlpha = alpha;
    return true;
}

Color4B Texture2D::readPixel(int x, int y) const {
    if (!mSurface || x < 0 || y < 0 || x >= mWidth || y >= mHeight) {
        return Color4B(0, 0, 0, 0);
    }
    Renderer::flushAllPending();
    cairo_surface_flush(mSurface);
    const uint8_t* row =
        cairo_image_surface_get_data(mSurface) +
        static_cast<size_t>(y) * static_cast<size_t>(cairo_image_surface_get_stride(mSurface));
    uint8_t rgba[4];
    // The surface holds premultiplied values: half-transparent red stored as (128,0,0,128) reads
    // back as (255,0,0,128).
    pixels::premultipliedToStraight(reinterpret_cast<const uint32_t*>(row)[x], rgba);
    return Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
}

Image* Texture2D::newImage() const {
    // The caller owns the new image; without a surface it is an empty image, not null.
    auto* image = new Image();
    if (mSurface) {
        Renderer::flushAllPending();
        std::vector<uint8_t> rgba = pixels::surfaceToStraight(mSurface);
        image->initWithRawData(rgba.data(), rgba.size(), mWidth, mHeight, true);
    }
    return image;
}

void Texture2D::clear(const Color4B& color) {
    if (!mSurface) {
        return;
    }
    Renderer::flushAllPending();
    cairo_t* cr = cairo_create(mSurface);
    // SOURCE replaces the pixels; the default operator would blend a translucent colour over the
    // old picture.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    markDirty();
}

void Texture2D::markDirty() {
    for (Tint& tint : mTints) {
        cairo_surface_destroy(tint.surface);
    }
    mTints.clear();
}

_cairo_surface* Texture2D::getTintedSurface(const Color3B& color) {
    // White changes nothing, so the live surface itself is returned. Any returned surface still
    // belongs to the texture, and a tinted one lasts only until it is evicted or markDirty runs.
    if (!mSurface || color == Color3B::WHITE) {
        return mSurface;
    }
    for (size_t i = 0; i < mTints.size(); ++i) {
        if (mTints[i].color == color) {
            // Moves the hit to the front and keeps the rest in order: asking for blue in [red,
            // green, blue] gives [blue, red, green]. The back is therefore the least recently used
            // copy, the one evicted when the list is full.
            std::rotate(mTints.begin(), mTints.begin() + static_cast<long>(i),
                        mTints.begin() + static_cast<long>(i) + 1);
            return mTints.front().surface;
        }
    }
    // The copy must hold what batches still have to blend into this picture.
    Renderer::flushAllPending();
    if (mTints.size() == MAX_TINTS) {
        cairo_surface_destroy(mTints.back().surface);
        mTints.pop_back();
    }
    mTints.insert(mTints.begin(), Tint{color, pixels::tintedCopy(mSurface, color.r, color.g, color.b)});
    return mTints.front().surface;
}

} // namespace engine
