/*
 * Builds a node from the frame with the clipped photo above it, then scales the whole to the
 * wanted size.
 */
#include "petfight/data/Portrait.h"

#include "petfight/data/GameResManager.h"

#include <engine/ClippingNode.h>
#include <engine/Log.h>
#include <engine/Sprite.h>

namespace game {

engine::Node* createPortrait(const std::string& photoPath, const engine::Size& size) {
    engine::Node* node = engine::Node::create();
    node->addChild(engine::Sprite::create(GameResManager::getAbsPath_gui(Portrait::FRAME)));

    const std::string stencilPath = GameResManager::getAbsPath_gui(Portrait::STENCIL);
    engine::Sprite* stencil = engine::Sprite::create(stencilPath);
    const engine::Size stencilSize = stencil->getContentSize();
    engine::Sprite* photo = engine::Sprite::create(photoPath);
    const engine::Size photoSize = photo->getContentSize();
    if (photoSize.width > 0 && photoSize.height > 0) {
        // Width and height are fitted separately, so a photo that is not of the stencil's shape is
        // stretched: 200 by 50 on a 100 by 100 stencil gives scales 0.5 and 2.
        photo->setScale(stencilSize.width / photoSize.width, stencilSize.height / photoSize.height);
    }

    engine::ClippingNode* clipper = engine::ClippingNode::create(stencil);
    clipper->setAlphaThreshold(Portrait::ALPHA_THRESHOLD);
    clipper->addChild(photo);
    node->addChild(clipper);

    if (stencilSize.width > 0 && stencilSize.height > 0) {
        // The stencil, not the frame, sets the scale; a larger frame reaches beyond size.
        node->setScale(size.width / stencilSize.width, size.height / stencilSize.height);
    } else {
        engine::log(Portrait::LOG_NO_STENCIL, stencilPath.c_str());
    }
    return node;
}

} // namespace game
