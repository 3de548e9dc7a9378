#pragma once

#include <engine/Geometry.h>

#include <functional>
#include <string>

namespace engine {
class Node;
namespace ui {
class Button;
class ImageView;
class Text;
} // namespace ui
} // namespace engine

// Pieces the house mall's screens build alike.
class HouseMallWidgets {
public:
    static const engine::Color4B PINK;
    static const engine::Color4B WHITE;
    static const engine::Color4B BROWN;
    static const engine::Color4B GREY_PINK;

    // A text of the size and colour at the position with the anchor, added to the parent when one is
    // given.
    static engine::ui::Text* addText(engine::Node* parent, const std::string& text, int fontSize,
                                     const engine::Color4B& color, const engine::Vec2& position,
                                     const engine::Vec2& anchor = {0.5f, 0.5f});
    // A picture loaded without blocking when the resolved path is not empty; once loaded, onLoaded runs
    // with the view. The view is kept alive by the load until it completes.
    static engine::ui::ImageView*
    createAsyncPicture(const std::string& path, std::function<void(engine::ui::ImageView*)> onLoaded = {});
    // A transparent stretchable button of the size.
    static engine::ui::Button* createClearButton(const engine::Size& size);
    // Scales only x so that the node is width wide; a node without width keeps its scale.
    static void scaleXTo(engine::Node* node, float width);
    static void scaleYTo(engine::Node* node, float height);
};
