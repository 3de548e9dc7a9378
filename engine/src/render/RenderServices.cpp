/*
 * Gives the director a renderer and a texture cache when it lacks them, and maps design
 * coordinates to frame pixels. The hook set here draws a scene through the renderer with that
 * mapping, taken afresh on each call. Callbacks registered beside each service detach it from the
 * director before freeing it.
 */
#include <engine/Animation.h>
#include <engine/Director.h>
#include <engine/Renderer.h>
#include <engine/Scene.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

namespace engine {

Renderer* installRendering() {
    Director* director = Director::getInstance();
    if (!director->getRenderer()) {
        auto* renderer = new Renderer();
        director->setRenderer(renderer);
        director->setRenderHook([director](Scene* scene) {
            director->getRenderer()->render(scene, director->getFrameSize(), designToFrameTransform());
        });
        director->addDestroyCallback([director, renderer]() {
            director->setRenderer(nullptr);
            delete renderer;
            SpriteFrameCache::destroyInstance();
            AnimationCache::destroyInstance();
        });
    }
    if (!director->getTextureCache()) {
        auto* cache = new TextureCache();
        director->setTextureCache(cache);
        director->addDestroyCallback([director, cache]() {
            director->setTextureCache(nullptr);
            cache->release();
        });
    }
    return director->getRenderer();
}

// Scales about the origin, then shifts by half of the leftover frame. A 1920 x 1080 frame, a 1024
// x 768 design and a scale of 1.40625 give 1440 x 1080 and offsets of 240 and 0.
AffineTransform designToFrameTransform() {
    Director* director = Director::getInstance();
    Size frame = director->getFrameSize();
    Size win = director->getWinSize();
    float sx = director->getScaleX();
    float sy = director->getScaleY();
    // The design is centred in the frame: borders for a showing-all fit, cropping for a no-border one.
    float ox = (frame.width - win.width * sx) * 0.5f;
    float oy = (frame.height - win.height * sy) * 0.5f;
    return AffineTransform::make(sx, 0, 0, sy, ox, oy);
}

} // namespace engine
