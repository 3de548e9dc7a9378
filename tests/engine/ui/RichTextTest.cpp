/*
 * Builds rich texts from text, picture and line-break elements and checks how they are laid out.
 * Expected sizes come from measuring plain labels with the same font, so no numbers tied to a font
 * are needed. Elements are only the input: the tests call formatText, or draw a frame, and then
 * read the line count, the size and the segments kept as protected children.
 */
#include "engine/ui/UiFixture.h"

#include <engine/Label.h>
#include <engine/Log.h>
#include <engine/ui/RichText.h>

#include <string>

using engine::Color3B;
using engine::Color4B;
using engine::Size;
using engine::ui::RichElementImage;
using engine::ui::RichElementNewLine;
using engine::ui::RichElementText;
using engine::ui::RichText;

namespace {

class RichTextTest : public stagetest::UiFixture {
protected:
    // The font name must match the one in text() and the size must be the one passed there, or the
    // measured widths would not fit the segments.
    static Size labelSize(const std::string& text, float size) {
        engine::RefPtr<engine::Label> label(engine::Label::createWithSystemFont(text, "Arial", size));
        return label->getContentSize();
    }
    static RichElementText* text(const std::string& content, float size = 40) {
        return RichElementText::create(0, Color3B(77, 77, 77), 255, content, "Arial", size);
    }
};

TEST_F(RichTextTest, LinesStackDownAndTheSizeHoldsThem) {
    RichText* rich = RichText::create();
    rich->pushBackElement(text("red "));
    rich->pushBackElement(text("grey"));
    rich->pushBackElement(RichElementNewLine::create(0, Color3B::WHITE, 255));
    rich->pushBackElement(text("second", 20));
    rich->setVerticalSpace(4);
    rich->formatText();

    // The first line holds two texts side by side, so their widths add up while the height is that
    // of one. The whole is as wide as its widest line.
    const Size first(labelSize("red ", 40).width + labelSize("grey", 40).width, labelSize("grey", 40).height);
    const Size second = labelSize("second", 20);
    EXPECT_EQ(rich->getLineCount(), 2u);
    EXPECT_FLOAT_EQ(rich->getContentSize().width, std::max(first.width, second.width));
    EXPECT_FLOAT_EQ(rich->getContentSize().height, first.height + second.height + 4);

    // The segments are the text's own drawing, not children; the first line lies on top.
    EXPECT_TRUE(rich->getChildren().empty());
    const auto& segments = rich->getProtectedChildren();
    // Four elements give three segments, since the line break draws nothing.
    ASSERT_EQ(segments.size(), 3u);
    // Positions count from the bottom: the last line is at 0, and the first is above it by that
    // line's height plus the vertical space of 4.
    EXPECT_FLOAT_EQ(segments[0]->getPositionY(), second.height + 4);
    EXPECT_FLOAT_EQ(segments[1]->getPositionX(), labelSize("red ", 40).width);
    EXPECT_FLOAT_EQ(segments[2]->getPositionY(), 0.0f);
    EXPECT_EQ(static_cast<engine::Label*>(segments[0])->getTextColor(), Color4B(77, 77, 77, 255));

    // A text with its own line break makes a line of its own too.
    rich->removeElement(2);
    rich->insertElement(text("a\nb"), 0);
    rich->formatText();
    EXPECT_EQ(rich->getLineCount(), 2u);
}

TEST_F(RichTextTest, PicturesTakeTheirSizeAndMissingOnesTakeNone) {
    RichText* rich = RichText::create();
    rich->pushBackElement(text("x"));
    rich->pushBackElement(
        RichElementImage::create(0, Color3B::WHITE, 255, picture("icon.png", 30, 90, Color4B::RED)));
    engine::LogCapture capture;
    rich->pushBackElement(RichElementImage::create(0, Color3B::WHITE, 255, mDir.file("none.png")));
    rich->formatText();
    EXPECT_FLOAT_EQ(rich->getContentSize().width, labelSize("x", 40).width + 30);
    EXPECT_FLOAT_EQ(rich->getContentSize().height, std::max(90.0f, labelSize("x", 40).height));
    EXPECT_EQ(capture.count("none.png"), 1u);
    // Three elements were added, but the missing picture leaves no segment, just as it adds
    // nothing to the width.
    EXPECT_EQ(rich->getProtectedChildren().size(), 2u);
}

TEST_F(RichTextTest, GivenAWidthItWraps) {
    struct Case {
        const char* id;
        std::string content;
    };
    // Only some of these texts have spaces to break at. A long run without them must be split
    // inside, and bytes that are not valid UTF-8 must come through unchanged.
    const Case cases[] = {
        {"words", "the quick brown fox jumps over the lazy dog"},
        {"cjk", "\xe6\x96\x87\xe5\xad\x97\xe6\x96\x87\xe5\xad\x97\xe6\x96\x87\xe5\xad\x97\xe6\x96\x87"},
        {"broken-utf8", "\xff\xfe\xe6\x96 abc \x80\x80 defghijklmnop \xe5"},
        {"one-long-word", "abcdefghijklmnopqrstuvwxyz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        RichText* rich = RichText::create();
        rich->ignoreContentAdaptWithSize(false);
        // Only the width is a limit here; the height of 0 does not keep the text from running to
        // further lines.
        rich->setContentSize(Size(120, 0));
        rich->pushBackElement(text(c.content, 30));
        mScene->addChild(rich);
        // formatText is not called in this test, so the layout has to come about through the drawn
        // frame; the colour itself is not used.
        pixelAt(0, 0);
        EXPECT_GT(rich->getLineCount(), 1u);
        EXPECT_FLOAT_EQ(rich->getContentSize().width, 120.0f);
        std::string joined;
        for (engine::Node* segment : rich->getProtectedChildren()) {
            auto* label = static_cast<engine::Label*>(segment);
            EXPECT_LE(segment->getContentSize().width, 120.0f) << label->getString();
            joined += label->getString();
        }
        // Joining works because the segments are kept in reading order. It also shows that a space
        // at a break stays in one of the two pieces.
        EXPECT_EQ(joined, c.content) << "nothing is lost or doubled at the breaks";
    }
}

} // namespace
