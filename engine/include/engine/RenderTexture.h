#pragma once

#include <engine/Image.h>
#include <engine/Node.h>
#include <engine/RefPtr.h>
#include <engine/Texture2D.h>

#include <functional>
#include <string>

namespace engine {

class Renderer;
class Sprite;

// An offscreen picture that subtrees are drawn into. Drawing happens at once: between begin() and end()
// every node visited with the director's renderer lands in this texture, with the texture's pixels as
// world space (origin at the lower left). As a node it shows its picture, centred on its position.
class RenderTexture : public Node {
public:
    using PixelFormat = Texture2D::PixelFormat;
    // PNG, or JPEG; UNKNOWN writes PNG.
    using ImageFormat = Image::Format;
    // Called once the file is written (or has failed); the path is the one written to.
    using SaveCallback = std::function<void(RenderTexture*, const std::string& path, bool ok)>;

    // Null for a size out of bounds (0 or over the picture limit).
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);

    // Components in 0..1.
    void clear(float r, float g, float b, float a);
    void setClearColor(const Color4F& color) { mClearColor = color; }
    const Color4F& getClearColor() const { return mClearColor; }

    // Redirects the director's renderer here until end(); beginWithClear clears first.
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    // Draws a subtree here now, with the node's own transform (its parent is ignored).
    void drawNode(Node* node);

    // The pixel at (x, y) counted from the lower left; transparent outside.
    Color4B readPixel(int x, int y) const;
    // A new upright image of the pixels (straight alpha); the caller owns the one reference.
    Image* newImage() const;
    // Writes the picture to a path (a relative one goes under the writable path) and then calls back.
    // Returns whether the file was written.
    bool saveToFile(const std::string& path, ImageFormat format, bool isRGBA = true,
                    SaveCallback callback = nullptr);
    bool saveToFile(const std::string& path, ImageFormat format, SaveCallback callback);

    Texture2D* getTexture() const { return mTexture.get(); }
    // A sprite showing the texture (made on first use, not a child).
    Sprite* getSprite();

    void draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) override;

protected:
    friend class engine::Creation;
    RenderTexture();
    ~RenderTexture() override;

private:
    bool initWithSize(int width, int height, PixelFormat format);

    RefPtr<Texture2D> mTexture;
    RefPtr<Sprite> mSprite;
    PixelFormat mFormat = PixelFormat::RGBA8888;
    Color4F mClearColor = Color4F(0, 0, 0, 0);
    Renderer* mActiveRenderer = nullptr;
};

} // namespace engine
