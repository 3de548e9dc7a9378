/*
 * Puts a block of text into a stretchable picture sized to fit it. Each public function lays its
 * text out with createTextsNode, which yields a node with its width and height, and passes that to
 * wrapInBubble together with a Bubble value. styleOf turns the value into a picture, margins, an
 * optional tail and an anchor, so the bubbles differ only in that table and share all sizing and
 * placing.
 */
#include "ui/BubbleMessage.h"

#include "ui/TextsNode.h"
#include "ui/UiAssets.h"

#include <engine/Node.h>
#include <engine/Scale9Sprite.h>
#include <engine/ui/ImageView.h>

#include <algorithm>
#include <optional>

namespace tivoro {

namespace {

// Margins are the space kept free between the picture's edge and the text, in the same units as
// the text's size.
struct BubbleStyle {
    std::string picture;
    engine::Rect capInsets;
    float sideMargin;
    float topMargin;
    float bottomMargin;
    // Empty when the bubble has no tail picture.
    std::string corner;
    // When empty, the sprite keeps the anchor it was created with.
    std::optional<engine::Vec2> anchor;
};

// The values index the table in styleOf, so their order and the order of its rows must change
// together.
enum class Bubble { YELLOW, WHITE, CAT_LEFT, CAT_RIGHT, PERSON_LEFT, PERSON_RIGHT, LEVEL_BOX };

// Built on first use, after the shared asset names exist.
const BubbleStyle& styleOf(Bubble bubble) {
    static const std::string folder = std::string(UiAssets::ASSET_FOLDER) + "default/community/label/";
    static const BubbleStyle styles[] = {
        {folder + "yellow_bubble.png",
         {47, 41, 19, 1},
         36,
         21,
         21,
         folder + "yellow_bubble_corner.png",
         engine::Vec2{0.5f, 0.0f}},
        {folder + "white_bubble.png",
         {47, 41, 19, 1},
         36,
         21,
         21,
         folder + "white_bubble_corner.png",
         engine::Vec2{0.5f, 0.0f}},
        {folder + "cat_leftBubble.png", {52, 37, 1, 1}, 30, 20, 60, "", engine::Vec2{1.0f, 0.0f}},
        {folder + "cat_rightBubble.png", {52, 37, 1, 1}, 30, 20, 60, "", engine::Vec2{0.0f, 0.0f}},
        {folder + "person_leftBubble.png", {63, 40, 1, 1}, 30, 30, 40, "", engine::Vec2{1.0f, 0.0f}},
        {folder + "person_rightBubble.png", {63, 40, 1, 1}, 30, 30, 40, "", engine::Vec2{0.0f, 0.0f}},
        {UiAssets::PET_NOT_ENOUGH_LEVEL_BOX, {15, 15, 1, 1}, 30, 20, 20, "", std::nullopt},
    };
    // No range check: an enumerator added without a row would read past the table's end.
    return styles[static_cast<int>(bubble)];
}

engine::Node* wrapInBubble(const TextsNodeInfo& text, Bubble bubble) {
    const BubbleStyle& style = styleOf(bubble);
    auto* sprite = engine::Scale9Sprite::create(style.picture);
    sprite->setCapInsets(style.capInsets);
    // Read before any resizing, because the picture's own size is the lower limit for the bubble.
    const engine::Size own = sprite->getContentSize();
    // A yellow bubble with a picture of 100 by 80 and a text of 200 by 50 becomes max(100, 200 +
    // 72) = 272 wide and max(80, 50 + 42) = 92 high. A text of 10 by 10 would leave it at 100 by
    // 80.
    const float width = std::max(own.width, text.width + 2 * style.sideMargin);
    const float height = std::max(own.height, text.height + style.topMargin + style.bottomMargin);
    if (width > own.width || height > own.height) {
        sprite->setContentSize(engine::Size(width, height));
    }
    if (!style.corner.empty()) {
        auto* corner = engine::ui::ImageView::create(style.corner);
        // Uses the size after stretching, so the tail stays at the middle of the bottom edge for
        // any text length.
        corner->setPosition(sprite->getContentSize().width / 2, 0.0f);
        sprite->addChild(corner);
    }
    // The centre of the area inside the margins, not of the picture. For the 272 by 92 bubble that
    // is (136, 46). With unequal margins it shifts: a cat bubble 130 high, with 20 above and 60
    // below, has its text centre at 60 + 50 / 2 = 85 instead of 65.
    text.node->setPosition(style.sideMargin + (width - 2 * style.sideMargin) / 2,
                           style.bottomMargin + (height - style.topMargin - style.bottomMargin) / 2);
    sprite->addChild(text.node);
    if (style.anchor) {
        sprite->setAnchorPoint(*style.anchor);
    }
    return sprite;
}

} // namespace

engine::Node* createYellowBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                        const engine::Color4B& color) {
    return wrapInBubble(createTextsNode(lines, fontSize, color), Bubble::YELLOW);
}

engine::Node* createWhiteBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                       const engine::Color4B& color) {
    return wrapInBubble(createTextsNode(lines, fontSize, color), Bubble::WHITE);
}

engine::Node* createCatFacingLeftBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                               const engine::Color4B& color) {
    // The anchor is the bottom-right corner, so a longer text makes the bubble grow left and up
    // from the point where the caller puts it.
    return wrapInBubble(createTextsNode(lines, fontSize, color), Bubble::CAT_LEFT);
}

engine::Node* createCatFacingLeftBubbleMessage(const std::string& title,
                                               const std::vector<std::string>& lines, int titleFontSize,
                                               int fontSize, const engine::Color4B& titleColor,
                                               const engine::Color4B& color) {
    // Title and lines are measured as one block, so the bubble fits both.
    return wrapInBubble(createTextsNode(title, titleFontSize, titleColor, lines, fontSize, color),
                        Bubble::CAT_LEFT);
}

engine::Node* createCatFacingRightBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                                const engine::Color4B& color) {
    // Mirrors the left-facing one: anchored at the bottom left, it grows right and up.
    return wrapInBubble(createTextsNode(lines, fontSize, color), Bubble::CAT_RIGHT);
}

engine::Node* createPersonFacingLeftBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                                  const engine::Color4B& color) {
    return wrapInBubble(createTextsNode(lines, fontSize, color), Bubble::PERSON_LEFT);
}

engine::Node* createPersonFacingRightBubbleMessage(const std::vector<std::string>& lines, int fontSize,
                                                   const engine::Color4B& color) {
    return wrapInBubble(createTextsNode(lines, fontSize, color), Bubble::PERSON_RIGHT);
}

engine::Node* createPetNotEnoughLevelMessageBox(const std::string& text, int fontSize,
                                                const engine::Color4B& color) {
    // The single string is passed as a list of one line, which lets the box use the same path as
    // the bubbles.
    return wrapInBubble(createTextsNode(std::vector<std::string>{text}, fontSize, color), Bubble::LEVEL_BOX);
}

} // namespace tivoro
