/*
 * Builds text, picture and button nodes for the mall's screens and stretches nodes to a given
 * width or height. The functions keep no state of their own; what they create goes back to the
 * caller, who places it. Pictures come back before their file is loaded, so work that depends on
 * the picture's size belongs in the callback.
 */
#include "house/mall/HouseMallWidgets.h"

#include "ui/UiAssets.h"

#include <engine/RefPtr.h>
#include <engine/TextureCache.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

const engine::Color4B HouseMallWidgets::PINK{249, 98, 130, 255};
const engine::Color4B HouseMallWidgets::WHITE{255, 255, 255, 255};
const engine::Color4B HouseMallWidgets::BROWN{105, 47, 60, 255};
const engine::Color4B HouseMallWidgets::GREY_PINK{179, 146, 152, 255};

engine::ui::Text* HouseMallWidgets::addText(engine::Node* parent, const std::string& text, int fontSize,
                                            const engine::Color4B& color, const engine::Vec2& position,
                                            const engine::Vec2& anchor) {
    auto* label = engine::ui::Text::create(text, "", static_cast<float>(fontSize));
    label->setTextColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    if (parent != nullptr) {
        parent->addChild(label);
    }
    return label;
}

engine::ui::ImageView*
HouseMallWidgets::createAsyncPicture(const std::string& path,
                                     std::function<void(engine::ui::ImageView*)> onLoaded) {
    auto* image = engine::ui::ImageView::create();
    // With an empty path the view stays blank and onLoaded never runs.
    if (path.empty()) {
        return image;
    }
    engine::RefPtr<engine::ui::ImageView> held(image);
    engine::TextureCache::getInstance()->addImageAsync(
        path, [held, path, onLoaded = std::move(onLoaded)](engine::Texture2D* texture) {
            // A failed load leaves the view blank and skips onLoaded, so the callback can count on
            // a picture being set.
            if (texture == nullptr) {
                return;
            }
            held->loadTexture(path);
            if (onLoaded) {
                onLoaded(held.get());
            }
        });
    return image;
}

engine::ui::Button* HouseMallWidgets::createClearButton(const engine::Size& size) {
    auto* button = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    // Scale-9 mode is what lets the content size below differ from the picture's own size.
    button->setScale9Enabled(true);
    button->setContentSize(size);
    button->setZoomScale(0);
    return button;
}

void HouseMallWidgets::scaleXTo(engine::Node* node, float width) {
    // The check avoids dividing by zero. A node 540 wide asked to be 1080 gets an x scale of 2.
    if (node->getContentSize().width > 0) {
        node->setScaleX(width / node->getContentSize().width);
    }
}

void HouseMallWidgets::scaleYTo(engine::Node* node, float height) {
    if (node->getContentSize().height > 0) {
        node->setScaleY(height / node->getContentSize().height);
    }
}
