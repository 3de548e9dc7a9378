/*
 * Lets a node tree be drawn into a texture that is itself shown by a node, and reads or saves the
 * result. A non-null mActiveRenderer marks an open session: begin pushes the texture as the
 * renderer's target, end pops it. Targets form a stack, so sessions must close in the reverse
 * order of opening. Reading back belongs after end, since the renderer may hold queued pictures
 * until the target is popped.
 */
#include <engine/RenderTexture.h>

#include <engine/Create.h>
#include <engine/FileUtils.h>
#include <engine/Image.h>
#include <engine/Log.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>

namespace engine {

namespace {

constexpr const char* kLogSaveFailed = "RenderTexture: cannot save \"%s\"";

// Clamps before scaling and rounds to nearest: 0.5 gives 127.5, stored as 128, and 1.7 gives 255.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround((v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v)) * 255.0f));
}

} // namespace

RenderTexture::RenderTexture() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
}

// A session still open here is closed, or the renderer would keep a target whose node is gone.
RenderTexture::~RenderTexture() {
    if (mActiveRenderer) {
        mActiveRenderer->popTarget();
    }
}

RenderTexture* RenderTexture::create(int width, int height, PixelFormat format) {
    auto* texture = engine::createWith<RenderTexture>(&RenderTexture::initWithSize, width, height, format);
    if (!texture) {
        log("RenderTexture: refused a size of %d x %d", width, height);
    }
    return texture;
}

bool RenderTexture::initWithSize(int width, int height, PixelFormat format) {
    Node::init();
    RefPtr<Texture2D> texture(new Texture2D());
    // The RefPtr holds its own reference, so the one from new is dropped.
    texture->release();
    if (!texture->initWithSize(width, height)) {
        return false;
    }
    mTexture = texture;
    mFormat = format;
    setContentSize(texture->getContentSize());
    return true;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    mTexture->clear(
        Color4B(toByte(r), toByte(g), toByte(b), mFormat == PixelFormat::RGB888 ? 255 : toByte(a)));
}

void RenderTexture::begin() {
    // Sessions don't nest: a second begin changes nothing, and one end closes it.
    if (mActiveRenderer) {
        return;
    }
    mActiveRenderer = installRendering();
    mActiveRenderer->pushTarget(mTexture.get());
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    begin();
}

void RenderTexture::end() {
    if (mActiveRenderer) {
        mActiveRenderer->popTarget();
        mActiveRenderer = nullptr;
    }
}

void RenderTexture::drawNode(Node* node) {
    if (!node) {
        return;
    }
    // Closes only a session it opened, so several nodes can be drawn between one begin and end.
    bool wasActive = mActiveRenderer != nullptr;
    begin();
    node->visit(*mActiveRenderer, AffineTransform::IDENTITY, 1.0f);
    if (!wasActive) {
        end();
    }
}

Color4B RenderTexture::readPixel(int x, int y) const {
    // Callers count y from the bottom, the picture from the top: with 100 rows, y = 0 reads row
    // 99.
    return mTexture->readPixel(x, mTexture->getPixelsHigh() - 1 - y);
}

Image* RenderTexture::newImage() const {
    return mTexture->newImage();
}

bool RenderTexture::saveToFile(const std::string& path, ImageFormat format, SaveCallback callback) {
    return saveToFile(path, format, true, std::move(callback));
}

bool RenderTexture::saveToFile(const std::string& path, ImageFormat format, bool isRGBA,
                               SaveCallback callback) {
    // The callback may drop the last outside reference to this node.
    RefPtr<RenderTexture> keepAlive(this);
    std::string full = path;
    if (!path.empty() && !FileUtils::isAbsolutePath(path)) {
        full = FileUtils::getInstance()->getWritablePath() + path;
    }
    RefPtr<Image> image(newImage());
    image->release();
    bool jpeg = format == ImageFormat::JPEG;
    bool keepAlpha = isRGBA && !jpeg && mFormat == PixelFormat::RGBA8888;
    // An empty path counts as a failure, which is still logged and passed to the callback.
    bool ok =
        !full.empty() && image->saveAs(full, jpeg ? Image::Format::JPEG : Image::Format::PNG, keepAlpha);
    if (!ok) {
        log(kLogSaveFailed, full.c_str());
    }
    if (callback) {
        callback(this, full, ok);
    }
    return ok;
}

Sprite* RenderTexture::getSprite() {
    if (!mSprite) {
        mSprite = Sprite::createWithTexture(mTexture.get());
    }
    return mSprite.get();
}

void RenderTexture::draw(Renderer& renderer, const AffineTransform& toWorld, float opacity) {
    // While the texture is the target it cannot also be the source, so drawing it into itself is
    // skipped.
    if (mTexture.get() == nullptr || mActiveRenderer) {
        return;
    }
    TextureQuad quad;
    quad.source = Rect(Vec2::ZERO, mTexture->getContentSize());
    quad.dest = quad.source;
    renderer.drawTexture(mTexture.get(), quad, toWorld, opacity, getDisplayedColor());
}

} // namespace engine
