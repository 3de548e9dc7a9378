/*
 * Lays out labels with real fonts and checks their size, line count and drawn pixels. Most checks
 * are bounds and ratios, since exact glyph shapes depend on the font. Ink is measured on the
 * label's own texture, without rendering a scene; only the colour check draws one. Changes to
 * text, width or effects are expected to show in the very next getter call.
 */
#include "RenderFixture.h"

#include <engine/Label.h>
#include <engine/Log.h>

using engine::Color4B;
using engine::Label;
using engine::Size;
using engine::TextHAlignment;
using engine::Texture2D;
using engine::TextVAlignment;

namespace {

// Opaque-ish pixels of the label's own picture, and the columns holding them.
struct Ink {
    int pixels = 0;
    // The start values lie beyond real columns on both sides, so the first ink pixel replaces
    // both. Without ink, maxX stays below minX.
    int minX = 1 << 30;
    int maxX = -1;
};

Ink inkOf(const Label* label) {
    Ink ink;
    Texture2D* texture = label->getTexture();
    // A label with nothing to draw has no texture and counts as no ink.
    if (!texture) {
        return ink;
    }
    for (int y = 0; y < texture->getPixelsHigh(); ++y) {
        for (int x = 0; x < texture->getPixelsWide(); ++x) {
            // Pixels of half alpha or less are skipped, so faint smoothed edges do not widen the
            // measured columns.
            if (texture->readPixel(x, y).a > 128) {
                ++ink.pixels;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
            }
        }
    }
    return ink;
}

} // namespace

class LabelTest : public stagetest::RenderFixture {};

// Real metrics: the size follows the text and the font size; every system font name gives one font.
TEST_F(LabelTest, ContentSizeFollowsTextAndFontSize) {
    Label* shortLabel = Label::createWithSystemFont("Hi", "Arial", 20);
    Label* longLabel = Label::createWithSystemFont("Hi there, friend", "Arial", 20);
    Label* bigLabel = Label::createWithSystemFont("Hi", "Helvetica", 40);
    Label* otherName = Label::createWithSystemFont("Hi", "", 20);
    EXPECT_EQ(shortLabel->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_GT(shortLabel->getContentSize().width, 10.0f);
    EXPECT_GT(shortLabel->getContentSize().height, 18.0f);
    EXPECT_GT(longLabel->getContentSize().width, shortLabel->getContentSize().width * 3);
    EXPECT_EQ(longLabel->getContentSize().height, shortLabel->getContentSize().height);
    // Twice the font size should give about twice the extent; 1.8 leaves room for rounding in the
    // glyph metrics.
    EXPECT_GT(bigLabel->getContentSize().width, shortLabel->getContentSize().width * 1.8f);
    EXPECT_GT(bigLabel->getContentSize().height, shortLabel->getContentSize().height * 1.8f);
    EXPECT_EQ(otherName->getContentSize(), shortLabel->getContentSize());
    EXPECT_GT(inkOf(shortLabel).pixels, 20);

    // Kept before the text changes, as the same label is then measured with three lines.
    float oneLine = shortLabel->getContentSize().height;
    shortLabel->setString("Hi\nHi\nHi");
    EXPECT_EQ(shortLabel->getStringNumLines(), 3);
    EXPECT_NEAR(shortLabel->getContentSize().height, oneLine * 3, 2.0f);
    // Empty text drops the texture and has no lines at all, not one empty line.
    shortLabel->setString("");
    EXPECT_EQ(shortLabel->getContentSize(), Size(0, 0));
    EXPECT_EQ(shortLabel->getTexture(), nullptr);
    EXPECT_EQ(shortLabel->getStringNumLines(), 0);
}

// A fixed width wraps at spaces, between CJK characters, and inside a word too long for a line.
TEST_F(LabelTest, WrapsToTheWidth) {
    struct Case {
        const char* id;
        const char* text;
        bool breakWithoutSpace;
        int minLines;
    };
    // The line counts are lower bounds, because the exact breaks depend on the width of the
    // glyphs.
    const Case cases[] = {
        {"spaces", "one two three four five six", false, 3},
        {"long-word", "abcdefghijklmnopqrstuvwxyz", false, 3},
        {"anywhere", "one two three four five six", true, 3},
        {"cjk", "我们一起去公园散步吧今天天气很好", false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Label* label = Label::createWithSystemFont("", "Arial", 20);
        label->setLineBreakWithoutSpace(c.breakWithoutSpace);
        label->setString(c.text);
        // Without a width the text stays on one line, which gives the height of a single line for
        // the check after wrapping.
        EXPECT_EQ(label->getStringNumLines(), 1);
        float height = label->getContentSize().height;
        label->setWidth(100);
        EXPECT_GE(label->getStringNumLines(), c.minLines);
        // The label takes the set width exactly, even if its longest line is shorter.
        EXPECT_EQ(label->getContentSize().width, 100.0f);
        EXPECT_NEAR(label->getContentSize().height, height * label->getStringNumLines(), 2.0f);
        // The last column inside the width is 99, so ink may run over by two columns at most.
        EXPECT_LE(inkOf(label).maxX, 101);
    }
}

// Characters the default font lacks are drawn with the CJK fallback, not left blank.
TEST_F(LabelTest, CjkGlyphsRender) {
    Label* label = Label::createWithSystemFont("你好世界", "Arial", 30);
    // Counts characters, not bytes: these four take twelve bytes in UTF-8.
    EXPECT_EQ(label->getStringLength(), 4);
    EXPECT_GT(label->getContentSize().width, 100.0f);
    Ink ink = inkOf(label);
    EXPECT_GT(ink.pixels, 100);
    // The ink has to spread over most of the width, so a single drawn glyph among blank ones would
    // not pass.
    EXPECT_GT(ink.maxX - ink.minX, 90);

    Label* mixed = Label::createWithSystemFont("Hi 你好", "Arial", 30);
    // The two added characters are about 30 wide each, so the mixed label must reach at least 50
    // past the ink of "Hi" alone.
    EXPECT_GT(mixed->getContentSize().width, inkOf(Label::createWithSystemFont("Hi", "Arial", 30)).maxX + 50);
}

TEST_F(LabelTest, AlignmentColourAndEffects) {
    struct Case {
        const char* id;
        TextHAlignment alignment;
        int minInk, maxInk;
    };
    // Two letters in a box 200 wide: the ink must stay in the first 40 columns, around the middle
    // at 100, or in the last 40.
    const Case cases[] = {
        {"left", TextHAlignment::LEFT, 0, 40},
        {"center", TextHAlignment::CENTER, 60, 140},
        {"right", TextHAlignment::RIGHT, 160, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Label* label = Label::createWithSystemFont("ab", "Arial", 20, Size(200, 50), c.alignment,
                                                   TextVAlignment::CENTER);
        EXPECT_EQ(label->getContentSize(), Size(200, 50));
        Ink ink = inkOf(label);
        EXPECT_GE(ink.minX, c.minInk);
        EXPECT_LE(ink.maxX, c.maxInk);
    }

    Label* label = Label::createWithSystemFont("I", "Arial", 40);
    label->setTextColor(Color4B(255, 0, 0, 255));
    label->setAnchorPoint(engine::Vec2::ZERO);
    // The size before any effect, used as the render size here and as the base for the effect
    // checks below.
    Size plain = label->getContentSize();
    render(label, static_cast<int>(plain.width), static_cast<int>(plain.height));
    bool sawRed = false;
    for (int x = 0; x < static_cast<int>(plain.width); ++x) {
        // The middle row crosses the stem of the letter. One pixel of pure red is enough, as
        // smoothed edge pixels are mixed with the background.
        sawRed = sawRed || pixel(x, static_cast<int>(plain.height / 2)) == Color4B(255, 0, 0, 255);
    }
    EXPECT_TRUE(sawRed);

    label->enableOutline(Color4B(0, 0, 255, 255), 3);
    // An outline of 3 is added on both sides, so each dimension grows by 6.
    EXPECT_EQ(label->getContentSize(), Size(plain.width + 6, plain.height + 6));
    label->enableShadow(Color4B(0, 0, 0, 255), Size(4, -4));
    // The shadow adds the size of its offset whatever the sign: 6 + 4 = 10 in both dimensions,
    // although y is -4.
    EXPECT_EQ(label->getContentSize(), Size(plain.width + 10, plain.height + 10));
    // One call removes both the outline and the shadow.
    label->disableEffect();
    EXPECT_EQ(label->getContentSize(), plain);
}

TEST_F(LabelTest, BadFontsAndTextDoNotBreakIt) {
    engine::LogCapture logs;
    // A font file that is not found costs one log line, and the label then measures the same as
    // with the system font.
    Label* fallback = Label::createWithTTF("Hello", "fonts/missing.ttf", 20);
    EXPECT_EQ(logs.lines().size(), 1u);
    EXPECT_EQ(fallback->getContentSize(),
              Label::createWithSystemFont("Hello", "Arial", 20)->getContentSize());

    Label* ttf = Label::createWithTTF("Hello", "DejaVuSans.ttf", 20);
    EXPECT_GT(inkOf(ttf).pixels, 20);

    // The last three bytes are not valid UTF-8. Each counts as one character, so the length is 2 +
    // 3 = 5.
    Label* malformed = Label::createWithSystemFont(std::string("ok\xff\xfe\xc3", 5), "Arial", 20);
    EXPECT_EQ(malformed->getStringLength(), 5);
    EXPECT_GT(malformed->getContentSize().width, 0.0f);

    // A box too large to draw leaves the label without a texture but still usable: a sensible size
    // brings the texture back.
    Label* huge = Label::createWithSystemFont("big", "Arial", 20, Size(1e20f, 10));
    EXPECT_EQ(huge->getTexture(), nullptr);
    huge->setDimensions(40, 30);
    EXPECT_NE(huge->getTexture(), nullptr);

    // Nothing is asked of this label's own size. It only has to survive a huge and a negative font
    // size without spoiling labels made later.
    Label* absurd = Label::createWithSystemFont("x", "Arial", 1e30f);
    absurd->setSystemFontSize(-5);
    EXPECT_GT(Label::createWithSystemFont("still fine", "Arial", 20)->getContentSize().width, 40.0f);
}
