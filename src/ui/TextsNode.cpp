/*
 * Builds a column of text widgets around the origin of a new node and reports the size it takes
 * up. The first pass creates and measures the widgets, since no position can be worked out before
 * the total height and greatest width are known; the second places them. The titled form builds
 * the plain block first, then moves its lines down to make room on top. An empty list gives a node
 * without children and zero sizes.
 */
#include "ui/TextsNode.h"

#include "ui/UiAssets.h"

#include <engine/Node.h>
#include <engine/ui/Text.h>

namespace tivoro {

namespace {

engine::ui::Text* createText(const std::string& text, int fontSize, const engine::Color4B& color) {
    auto* widget = engine::ui::Text::create(text, UiAssets::SYSTEM_FONT, static_cast<float>(fontSize));
    widget->setTextColor(color);
    return widget;
}

} // namespace

TextsNodeInfo createTextsNode(const std::vector<std::string>& lines, int fontSize,
                              const engine::Color4B& color) {
    std::vector<engine::ui::Text*> widgets;
    widgets.reserve(lines.size());
    float height = 0.0f;
    float width = 0.0f;
    for (const std::string& line : lines) {
        auto* widget = createText(line, fontSize, color);
        const engine::Size size = widget->getContentSize();
        height += size.height;
        if (size.width >= width) {
            width = size.width;
        }
        widgets.push_back(widget);
    }
    auto* node = engine::Node::create();
    float cursor = height;
    for (engine::ui::Text* widget : widgets) {
        const float lineHeight = widget->getContentSize().height;
        widget->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE_LEFT);
        // For heights 20 and 30 the total is 50: the first centre is 50 - 10 - 25 = 15, the second
        // 30 - 15 - 25 = -10, so the block spans 25 to -25.
        widget->setPosition(-width / 2, cursor - lineHeight / 2 - height / 2);
        node->addChild(widget);
        cursor -= lineHeight;
    }
    return {node, height, width};
}

TextsNodeInfo createTextsNode(const std::string& title, int titleFontSize, const engine::Color4B& titleColor,
                              const std::vector<std::string>& lines, int fontSize,
                              const engine::Color4B& color) {
    TextsNodeInfo info = createTextsNode(lines, fontSize, color);
    auto* titleWidget = createText(title, titleFontSize, titleColor);
    titleWidget->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    const engine::Size titleSize = titleWidget->getContentSize();
    if (titleSize.width > info.width) {
        info.width = titleSize.width;
    }
    info.height += titleSize.height;
    for (engine::Node* child : info.node->getChildren()) {
        // A title 40 high on that block makes 90: the lines drop by 20 to -5 and -30, and the
        // title's centre is 45 - 20 = 25. A wider title also moves the left edge outwards. The
        // title is added after this loop, so it is not shifted itself.
        child->setPosition(-info.width / 2, child->getPositionY() - titleSize.height / 2);
    }
    titleWidget->setPosition(0.0f, info.height / 2 - titleSize.height / 2);
    info.node->addChild(titleWidget);
    return info;
}

} // namespace tivoro
