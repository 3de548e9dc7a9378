// The calendar's day count and digit colours, and the album's home picture.
#include "ComponentTestScene.h"

#include "rooms/components/Album.h"
#include "rooms/components/Memorial.h"
#include "support/FixtureBuilder.h"
#include "support/TempDir.h"

#include <engine/FileUtils.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

#include <rapidjson/document.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using roomstest::ComponentTestScene;
using tivoro::Memorial;

// What a reader of the calendar would see: the digits from left to right, and one position for
// each visible digit.
struct Shown {
    std::string digits;
    std::vector<engine::Vec2> positions;
};

// The digits the calendar shows (read back from their pictures) and where.
Shown shownDigits(const Memorial* calendar) {
    Shown shown;
    for (size_t i = 0; i < Memorial::DIGIT_COUNT; ++i) {
        const engine::ui::ImageView* digit = calendar->getDigit(i);
        // Hidden digits keep a picture and a position, so they have to be skipped or an unset
        // calendar would seem to show a number.
        if (!digit->isVisible()) {
            continue;
        }
        for (size_t d = 0; d < Memorial::DIGIT_PICTURES.size(); ++d) {
            // The index of a picture is the digit it draws, so a match at index 7 appends '7'. A
            // picture outside the table appends nothing but still adds a position, which makes the
            // two lengths differ.
            if (digit->getFileName() == Memorial::DIGIT_PICTURES[d]) {
                shown.digits += static_cast<char>('0' + d);
            }
        }
        shown.positions.push_back(digit->getPosition());
    }
    return shown;
}

// Reads hidden digits as well, because a colour must reach all four whether or not a count is
// shown.
std::vector<engine::Color3B> digitColours(const Memorial* calendar) {
    std::vector<engine::Color3B> colours;
    for (size_t i = 0; i < Memorial::DIGIT_COUNT; ++i) {
        colours.push_back(calendar->getDigit(i)->getColor());
    }
    return colours;
}

// The parse result is not checked, so callers must pass well-formed text. The document is moved
// out on return, since RapidJSON documents cannot be copied.
rapidjson::Document json(const char* text) {
    rapidjson::Document document;
    document.Parse(text);
    return document;
}

class CalendarAndAlbumTest : public ComponentTestScene {};

// One calendar goes through all rows, so the order matters: a row that is refused expects exactly
// what the row before it left on show.
TEST_F(CalendarAndAlbumTest, TheCalendarWritesTheLastFourDigitsOfTheDayCount) {
    auto* calendar = add(Memorial::create());
    EXPECT_EQ(calendar->getDigitHolder()->getParent(), calendar->getButton());
    // Before any count: hidden digits 0 to 3 on a slope.
    EXPECT_EQ(shownDigits(calendar).digits, "");
    // The starting positions and pictures are set although nothing is visible yet.
    EXPECT_EQ(calendar->getDigit(3)->getPosition(), engine::Vec2(108, 103));
    EXPECT_EQ(calendar->getDigit(2)->getFileName(), Memorial::DIGIT_PICTURES[2]);

    struct Case {
        const char* id;
        const char* value;
        // Whether setAttr accepts the value. An accepted value need not change anything, as the
        // empty one shows.
        bool taken;
        Shown shown;
    };
    // The positions depend on how many digits are shown, so "42" uses other places than the first
    // two of "1024". The text is cut and not converted to a number: "12345" shows 2345, and the
    // long row of zeros ending in 1 shows 0001 with its zeros kept. A letter or a sign refuses the
    // whole value.
    const std::vector<Case> cases = {
        {"one", "7", true, {"7", {{75, 120}}}},
        {"two", "42", true, {"42", {{60, 130}, {90, 115}}}},
        {"three", "365", true, {"365", {{45, 130}, {70, 120}, {100, 100}}}},
        {"four", "1024", true, {"1024", {{30, 145}, {55, 130}, {80, 115}, {105, 100}}}},
        {"nonDigitKeepsTheLast", "12a", false, {"1024", {{30, 145}, {55, 130}, {80, 115}, {105, 100}}}},
        {"signKeepsTheLast", "-5", false, {"1024", {{30, 145}, {55, 130}, {80, 115}, {105, 100}}}},
        {"fiveShowsTheLastFour", "12345", true, {"2345", {{30, 145}, {55, 130}, {80, 115}, {105, 100}}}},
        {"emptyChangesNothing", "", true, {"2345", {{30, 145}, {55, 130}, {80, 115}, {105, 100}}}},
        {"shorterHidesTheRest", "90", true, {"90", {{60, 130}, {90, 115}}}},
        {"longLeadingZeros",
         "00000000000000000000001",
         true,
         {"0001", {{30, 145}, {55, 130}, {80, 115}, {105, 100}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(calendar->setAttr(Memorial::ATTR_TOGETHER_DAY, std::string(c.value)), c.taken);
        const Shown shown = shownDigits(calendar);
        EXPECT_EQ(shown.digits, c.shown.digits);
        // Compares the number of visible digits too, so a digit left over from a longer count
        // fails the row.
        EXPECT_EQ(shown.positions, c.shown.positions);
    }
}

TEST_F(CalendarAndAlbumTest, DigitColoursComeByNameOrAsValidComponents) {
    auto* calendar = add(Memorial::create());
    // Both the colour before any attribute and the one an unknown name falls back to.
    const engine::Color3B pink(255, 179, 185);
    EXPECT_EQ(digitColours(calendar), std::vector<engine::Color3B>(4, pink));
    struct Case {
        const char* id;
        // A callable lets colour names, which are strings, and JSON objects share one table
        // although they go through different setAttr overloads.
        std::function<bool()> apply;
        bool taken;
        engine::Color3B colour;
    };
    // The name is captured by value because the returned function outlives this call. The text is
    // kept as a pointer, so it must be a literal.
    const auto byObject = [calendar](const std::string& name, const char* text) {
        return [calendar, name, text] { return calendar->setAttr(name, json(text)); };
    };
    const auto byName = [calendar](const char* colour) {
        return
            [calendar, colour] { return calendar->setAttr(Memorial::ATTR_DIGIT_COLOR, std::string(colour)); };
    };
    // Rows build on each other. After "object" sets 10, 20, 255, the refused rows must leave that
    // colour, until the furniture member sets 0, 128, 64. Components have to be decimal strings
    // from 0 to 255: "256", "-1" and the bare number 1 are refused. An unknown name is still taken
    // and gives pink, while an object under another attribute name is refused.
    const std::vector<Case> cases = {
        {"yellow", byName("yellow"), true, {255, 209, 95}},
        {"blue", byName("blue"), true, {137, 192, 232}},
        {"orange", byName("orange"), true, {255, 169, 131}},
        {"coffee", byName("coffee"), true, {198, 158, 131}},
        {"green", byName("green"), true, {121, 226, 145}},
        {"unknownIsPink", byName("purple"), true, pink},
        {"object", byObject("digitColor", R"({"RED":"10","GREEN":"20","BLUE":"255"})"), true, {10, 20, 255}},
        {"withoutBlue", byObject("digitColor", R"({"RED":"1","GREEN":"2"})"), false, {10, 20, 255}},
        {"notDigits", byObject("digitColor", R"({"RED":"x","GREEN":"2","BLUE":"3"})"), false, {10, 20, 255}},
        {"outOfRange",
         byObject("digitColor", R"({"RED":"256","GREEN":"2","BLUE":"3"})"),
         false,
         {10, 20, 255}},
        {"negative", byObject("digitColor", R"({"RED":"-1","GREEN":"2","BLUE":"3"})"), false, {10, 20, 255}},
        {"numbers", byObject("digitColor", R"({"RED":1,"GREEN":2,"BLUE":3})"), false, {10, 20, 255}},
        {"notAnObject", byObject("digitColor", R"(["1","2","3"])"), false, {10, 20, 255}},
        {"furnitureMember",
         byObject("CALENDAR_DIGIT_COLOR", R"({"RED":"0","GREEN":"128","BLUE":"64"})"),
         true,
         {0, 128, 64}},
        {"otherObject",
         byObject("togetherDay", R"({"RED":"1","GREEN":"2","BLUE":"3"})"),
         false,
         {0, 128, 64}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.apply(), c.taken);
        // All four digits are compared with the full colour, so a refused object that had already
        // applied its valid GREEN or BLUE would be noticed.
        EXPECT_EQ(digitColours(calendar), std::vector<engine::Color3B>(4, c.colour));
    }
}

TEST_F(CalendarAndAlbumTest, TheCalendarsDigitsFollowItsPicture) {
    auto* calendar = add(Memorial::create());
    // Until a picture is set the holder stays at the origin, since there is no size to place it
    // by.
    EXPECT_EQ(calendar->getDigitHolder()->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(calendar->setAttr(Memorial::ATTR_BACKGROUND_PICTURE, Memorial::DEFAULT_PICTURE));
    // The demo calendar is 230 x 300.
    EXPECT_EQ(calendar->getDigitHolder()->getPosition(), engine::Vec2(115 - 105, 150 - 150));
    // A missing picture must change neither the button nor the holder, or the digits would be
    // placed for a picture that is not shown.
    EXPECT_FALSE(calendar->setAttr(Memorial::ATTR_BACKGROUND_PICTURE, asset("missing.png")));
    EXPECT_EQ(calendar->getButton()->getNormalFile(), Memorial::DEFAULT_PICTURE);
    EXPECT_EQ(calendar->getDigitHolder()->getPosition(), engine::Vec2(10, 0));
}

TEST_F(CalendarAndAlbumTest, TheAlbumFitsAHomePictureThatExistsAndKeepsTheOldOneOtherwise) {
    // Declared before the builder that writes into it, so the folder is removed only after the
    // builder is gone.
    stagetest::TempDir folder;
    stagetest::FixtureBuilder pictures(folder.path());
    // Wider and lower than the 180 x 240 frame, so the two scales differ: 180 / 360 = 0.5 across
    // and 240 / 120 = 2 up.
    const std::string wide = pictures.picture("wide.png", 360, 120, engine::Color4B(10, 200, 10, 255));
    auto* album = add(tivoro::Album::create());
    engine::ui::ImageView* home = album->getHomePicture();
    // The holder carries the home picture below the button.
    ASSERT_EQ(album->getHolder()->getChildren(), (std::vector<engine::Node*>{home, album->getButton()}));
    EXPECT_EQ(album->getHolder()->getPosition(), engine::Vec2(945, 1360));
    EXPECT_EQ(home->getFileName(), tivoro::Album::DEFAULT_HOME_PICTURE);

    ASSERT_TRUE(album->setAttr(tivoro::Album::ATTR_HOME_PICTURE, wide));
    EXPECT_EQ(home->getFileName(), wide);
    EXPECT_FLOAT_EQ(home->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(home->getScaleY(), 2.0f);
    // -28 x (180 x 120) / (240 x 360) degrees.
    EXPECT_FLOAT_EQ(home->getSkewY(), -7.0f);

    // The refused path lies in the same folder as the good picture, so only the absence of the
    // file can be the reason.
    EXPECT_FALSE(album->setAttr(tivoro::Album::ATTR_HOME_PICTURE, folder.file("missing.png")));
    EXPECT_EQ(home->getFileName(), wide);
    EXPECT_FLOAT_EQ(home->getSkewY(), -7.0f);

    // The default home picture (180 x 240) fits its frame as it is, without a slant correction.
    home->loadTexture(tivoro::Album::DEFAULT_HOME_PICTURE);
    // Loading the texture directly goes past setAttr, so the fit has to be asked for by hand.
    // Otherwise the scales of the wide picture would remain.
    album->adaptHomePicture();
    EXPECT_FLOAT_EQ(home->getScaleX(), 1.0f);
    // With scales of 1 the ratio is 1 as well, which leaves the full -28 degrees.
    EXPECT_FLOAT_EQ(home->getSkewY(), -28.0f);
}

} // namespace
