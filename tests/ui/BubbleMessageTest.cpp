/*
 * Checks the block of text lines and the speech bubbles drawn around such a block. createTextsNode
 * returns a node together with the width and height it measured, and a bubble uses these to decide
 * how far its picture must stretch. The tests repeat that arithmetic from the sizes of the created
 * texts, so they don't depend on the metrics of a certain font. Anchors are checked as well,
 * because they decide on which side of its position a bubble opens.
 */
#include "ui/BubbleMessage.h"
#include "ui/TextsNode.h"

#include "UiTestScene.h"

#include <engine/Scale9Sprite.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include <functional>
#include <string>
#include <vector>

namespace {

const engine::Color4B PINK{249, 98, 130, 255};

class BubbleMessageTest : public uitest::UiTestScene {
protected:
    // A child that isn't a Text leaves a null entry, so the size of the result still equals the
    // number of children.
    static std::vector<engine::ui::Text*> textsOf(engine::Node* node) {
        std::vector<engine::ui::Text*> texts;
        for (engine::Node* child : node->getChildren()) {
            texts.push_back(dynamic_cast<engine::ui::Text*>(child));
        }
        return texts;
    }
};

TEST_F(BubbleMessageTest, TextsNodeStacksLeftAlignedLinesAroundItsOrigin) {
    // No lines still give a usable node, with zero width and height, so callers can add it without
    // a special case.
    const TextsNodeInfo empty = tivoro::createTextsNode({}, 40, PINK);
    ASSERT_NE(empty.node, nullptr);
    EXPECT_EQ(empty.node->getChildrenCount(), 0u);
    EXPECT_EQ(empty.height, 0.0f);
    EXPECT_EQ(empty.width, 0.0f);

    const TextsNodeInfo info = tivoro::createTextsNode({"short", "a much longer line", "mid line"}, 40, PINK);
    const auto texts = textsOf(info.node);
    ASSERT_EQ(texts.size(), 3u);
    float height = 0;
    float width = 0;
    for (auto* text : texts) {
        height += text->getContentSize().height;
        width = std::max(width, text->getContentSize().width);
    }
    // The height is the sum of the line heights and the width is that of the widest line, here the
    // second.
    EXPECT_EQ(info.height, height);
    EXPECT_EQ(info.width, width);
    EXPECT_EQ(width, texts[1]->getContentSize().width);
    // The block is centred on the origin: the first line's top is at height / 2 and the lines
    // follow downwards without a space. Three lines of 50 give a height of 150 and line centres at
    // 50, 0 and -50.
    float top = height / 2;
    for (auto* text : texts) {
        const float lineHeight = text->getContentSize().height;
        EXPECT_EQ(text->getAnchorPoint(), engine::Vec2(0, 0.5f));
        EXPECT_EQ(text->getPositionX(), -width / 2);
        EXPECT_NEAR(text->getPositionY(), top - lineHeight / 2, 1e-3);
        EXPECT_EQ(text->getTextColor(), PINK);
        EXPECT_EQ(text->getFontSize(), 40);
        top -= lineHeight;
    }
}

TEST_F(BubbleMessageTest, TitledTextsNodePutsTheTitleCentredOnTop) {
    const engine::Color4B white{255, 255, 255, 255};
    const TextsNodeInfo info =
        tivoro::createTextsNode("A rather wide title text", 50, white, {"one", "two"}, 30, PINK);
    const auto texts = textsOf(info.node);
    ASSERT_EQ(texts.size(), 3u);
    // The title is added after the lines although it is shown above them, so it is the last child.
    engine::ui::Text* title = texts[2];
    const engine::Size titleSize = title->getContentSize();
    // The title is wider than both lines here, so it sets the width of the whole block.
    EXPECT_EQ(info.width, titleSize.width);
    const float linesHeight = texts[0]->getContentSize().height + texts[1]->getContentSize().height;
    EXPECT_EQ(info.height, linesHeight + titleSize.height);
    EXPECT_EQ(title->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_NEAR(title->getPositionY(), info.height / 2 - titleSize.height / 2, 1e-3);
    EXPECT_EQ(title->getPositionX(), 0.0f);
    // The lines keep their left edge on the wider block and move down by half the title.
    EXPECT_EQ(texts[0]->getPositionX(), -titleSize.width / 2);
    // With a title 60 high and two lines of 40, the block is 140 high. The title's centre is at 70
    // - 30 = 40 and the first line's at 40 - 20 - 30 = -10, so the title's bottom and the line's
    // top meet at 10.
    EXPECT_NEAR(texts[0]->getPositionY(),
                linesHeight / 2 - texts[0]->getContentSize().height / 2 - titleSize.height / 2, 1e-3);

    // Without lines the title alone is the block, so it ends up exactly on the origin.
    const TextsNodeInfo alone = tivoro::createTextsNode("Title", 50, white, {}, 30, PINK);
    ASSERT_EQ(alone.node->getChildrenCount(), 1u);
    EXPECT_EQ(alone.node->getChildren()[0]->getPosition(), engine::Vec2(0, 0));
}

TEST_F(BubbleMessageTest, BubblesGrowAroundTheirTextInsideTheMargins) {
    using Factory = std::function<engine::Node*(const std::vector<std::string>&)>;
    // The picture size is the least size of a bubble. Side, top and bottom are the margins kept
    // free around the text, and corner tells whether a separate image hangs at the middle of the
    // lower edge.
    struct Case {
        const char* id;
        Factory create;
        engine::Size picture;
        float side, top, bottom;
        engine::Vec2 anchor;
        bool corner;
    };
    const Case cases[] = {
        {"yellow",
         [](const auto& l) { return tivoro::createYellowBubbleMessage(l, 40, PINK); },
         {120, 90},
         36,
         21,
         21,
         {0.5f, 0},
         true},
        {"white",
         [](const auto& l) { return tivoro::createWhiteBubbleMessage(l, 40, PINK); },
         {120, 90},
         36,
         21,
         21,
         {0.5f, 0},
         true},
        {"catLeft",
         [](const auto& l) { return tivoro::createCatFacingLeftBubbleMessage(l, 40, PINK); },
         {160, 120},
         30,
         20,
         60,
         {1, 0},
         false},
        {"catRight",
         [](const auto& l) { return tivoro::createCatFacingRightBubbleMessage(l, 40, PINK); },
         {160, 120},
         30,
         20,
         60,
         {0, 0},
         false},
        {"personLeft",
         [](const auto& l) { return tivoro::createPersonFacingLeftBubbleMessage(l, 40, PINK); },
         {140, 110},
         30,
         30,
         40,
         {1, 0},
         false},
        {"personRight",
         [](const auto& l) { return tivoro::createPersonFacingRightBubbleMessage(l, 40, PINK); },
         {140, 110},
         30,
         30,
         40,
         {0, 0},
         false},
    };
    // No lines leave a bubble at the size of its picture, while the long line forces it to widen.
    const std::vector<std::vector<std::string>> texts = {
        {}, {"hi"}, {"a line that is much wider than any bubble picture", "and a second one", "and a third"}};
    for (const Case& c : cases) {
        for (const auto& lines : texts) {
            SCOPED_TRACE(std::string(c.id) + " lines " + std::to_string(lines.size()));
            engine::Node* bubble = c.create(lines);
            ASSERT_NE(dynamic_cast<engine::Scale9Sprite*>(bubble), nullptr);
            EXPECT_EQ(bubble->getAnchorPoint(), c.anchor);
            // A second text block with the same font size serves as the measure for what the
            // bubble must hold.
            const TextsNodeInfo info = tivoro::createTextsNode(lines, 40, PINK);
            // Margins count on both sides, and the picture size is the lower limit. The cat bubble
            // without text compares 160 with 0 + 60 and 120 with 0 + 80, so it stays 160 x 120.
            const float w = std::max(c.picture.width, info.width + 2 * c.side);
            const float h = std::max(c.picture.height, info.height + c.top + c.bottom);
            EXPECT_EQ(bubble->getContentSize(), engine::Size(w, h));
            engine::Node* textNode = bubble->getChildren().back();
            EXPECT_EQ(textNode->getChildrenCount(), lines.size());
            // The text is centred in the area inside the margins, not in the whole bubble. For the
            // empty cat bubble that is x 30 + 100 / 2 = 80 and y 60 + 40 / 2 = 80, above the
            // middle because the lower margin is larger.
            EXPECT_EQ(textNode->getPosition(),
                      engine::Vec2(c.side + (w - 2 * c.side) / 2, c.bottom + (h - c.top - c.bottom) / 2));
            ASSERT_EQ(bubble->getChildrenCount(), c.corner ? 2u : 1u);
            if (c.corner) {
                // The corner image has to come first and the text last, since the text is looked
                // up with back().
                auto* corner = dynamic_cast<engine::ui::ImageView*>(bubble->getChildren()[0]);
                ASSERT_NE(corner, nullptr);
                // The corner follows the stretched width, so it stays in the middle of the lower
                // edge.
                EXPECT_EQ(corner->getPosition(), engine::Vec2(w / 2, 0));
            }
        }
    }
}

TEST_F(BubbleMessageTest, FacingDecidesWhichSideOfThePointTheBubbleOpens) {
    const std::vector<std::string> lines{"hello"};
    engine::Node* left = tivoro::createCatFacingLeftBubbleMessage(lines, 40, PINK);
    engine::Node* right = tivoro::createCatFacingRightBubbleMessage(lines, 40, PINK);
    for (engine::Node* bubble : {left, right}) {
        bubble->setPosition(500, 300);
        mScene->addChild(bubble);
    }
    const engine::Rect leftBox = left->getBoundingBox();
    // Facing left means anchored at the lower right, so the bubble ends at x 500 and extends to
    // the left. The other one starts at the same x and extends to the right.
    EXPECT_EQ(leftBox.getMaxX(), 500);
    EXPECT_EQ(leftBox.getMinX(), 500 - left->getContentSize().width);
    EXPECT_EQ(leftBox.getMinY(), 300);
    EXPECT_EQ(right->getBoundingBox().getMinX(), 500);
    EXPECT_EQ(right->getBoundingBox().getMaxY(), 300 + right->getContentSize().height);

    engine::Node* titled = tivoro::createCatFacingLeftBubbleMessage("Title", lines, 50, 40, PINK, PINK);
    EXPECT_EQ(titled->getAnchorPoint(), engine::Vec2(1, 0));
    // One line and the title share the same text node, which makes two children.
    EXPECT_EQ(titled->getChildren().back()->getChildrenCount(), 2u);

    engine::Node* box = tivoro::createPetNotEnoughLevelMessageBox("Level 6 needed", 40, PINK);
    // Unlike the bubbles, the message box is anchored at its centre, so it is placed by its
    // middle.
    EXPECT_EQ(box->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(box->getChildren().back()->getChildrenCount(), 1u);
}

} // namespace
