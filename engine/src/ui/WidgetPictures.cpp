/*
 * Puts a picture on a widget's Scale9Sprite, from a texture file or a named sprite frame, and
 * clears the sprite when there is none.
 */
#include "ui/WidgetPictures.h"

#include <engine/Log.h>
#include <engine/Scale9Sprite.h>
#include <engine/SpriteFrame.h>
#include <engine/SpriteFrameCache.h>
#include <engine/TextureCache.h>

namespace engine::ui {

Texture2D* loadTextureFile(const std::string& file) {
    return TextureCache::getInstance()->addImage(file);
}

void loadPicture(Scale9Sprite* renderer, const std::string& file, bool fromFrameCache) {
    if (file.empty()) {
        renderer->setTexture(nullptr, Rect::ZERO);
        return;
    }
    if (fromFrameCache) {
        // A missing frame is not looked for as a file; the previous picture is cleared so that it
        // does not stay on show.
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(file);
        if (frame) {
            renderer->setTexture(frame->getTexture(), frame->getRect());
        } else {
            log("ui: no sprite frame %s", file.c_str());
            renderer->setTexture(nullptr, Rect::ZERO);
        }
        return;
    }
    renderer->setTexture(loadTextureFile(file), Rect::ZERO);
}

} // namespace engine::ui
