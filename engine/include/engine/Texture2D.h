#pragma once

#include <engine/Geometry.h>
#include <engine/Ref.h>

#include <cstddef>
#include <cstdint>
#include <vector>

struct _cairo_surface;

namespace engine {

class Image;

// Pixels on the software renderer: a premultiplied ARGB32 surface, rows from the top.
class Texture2D : public Ref {
public:
    // Kinds of pixels asked for; every texture is stored as premultiplied RGBA, RGB888 only keeps it opaque.
    enum class PixelFormat { RGBA8888, RGB888 };

    Texture2D();
    ~Texture2D() override;

    // Copies the image's pixels (straight alpha) into premultiplied form. False for an empty image.
    bool initWithImage(Image* image);
    // Decodes PNG data straight into the texture, premultiplying it where it lands; false, with no log
    // line, for data that is not a PNG or does not decode.
    bool initWithPngData(const uint8_t* data, size_t length);
    // A transparent texture of the given size; false for a size out of bounds.
    bool initWithSize(int width, int height);

    int getPixelsWide() const { return mWidth; }
    int getPixelsHigh() const { return mHeight; }
    Size getContentSize() const { return Size(static_cast<float>(mWidth), static_cast<float>(mHeight)); }
    Size getContentSizeInPixels() const { return getContentSize(); }
    bool hasPremultipliedAlpha() const { return true; }
    bool hasAlpha() const { return mHasAlpha; }

    // Straight-alpha colour of the pixel in column x and row y counted from the top; transparent outside.
    Color4B readPixel(int x, int y) const;
    // A new image of the pixels (straight alpha); the caller owns the one reference.
    Image* newImage() const;
    // Fills with a straight-alpha colour.
    void clear(const Color4B& color);

    // Sampling when scaled: smooth (the default) or nearest pixel.
    void setAntiAliasTexParameters() { mSmooth = true; }
    void setAliasTexParameters() { mSmooth = false; }
    bool isSmooth() const { return mSmooth; }

    // For the renderer: the surface, and a copy with RGB multiplied by a colour (the last few are kept).
    _cairo_surface* getSurface() const { return mSurface; }
    _cairo_surface* getTintedSurface(const Color3B& color);
    // Tells the texture its pixels were drawn on, dropping derived copies.
    void markDirty();

    // Bytes of pixel memory held.
    size_t getMemoryBytes() const { return static_cast<size_t>(mWidth) * static_cast<size_t>(mHeight) * 4; }

private:
    void releaseSurfaces();

    _cairo_surface* mSurface = nullptr;
    struct Tint {
        Color3B color;
        _cairo_surface* surface;
    };
    // The few colours drawn last, most recent first.
    static constexpr size_t MAX_TINTS = 4;
    std::vector<Tint> mTints;
    int mWidth = 0;
    int mHeight = 0;
    bool mHasAlpha = true;
    bool mSmooth = true;
};

} // namespace engine
