/*
 * Turns host attributes into digit sprites, their colour and the wobble. Init builds four hidden
 * digits under a scaled holder, and later attributes only change those same sprites. A new
 * background moves the holder, so the digits keep their place relative to the picture's centre.
 */
#include "house/Calendar.h"

#include "actors/FigureResourceManager.h"
#include "common/JsonReader.h"
#include "common/StringUtils.h"
#include "house/BadgeAnimation.h"

#include <engine/Create.h>

#include <algorithm>

namespace HouseComponent {

// The index is the digit itself, so the order must stay 0 to 9.
const std::array<std::string, 10> Calendar::cTogetherPicNames = {
    "default/livingRoom/main_calendar_0_w26h48.png", "default/livingRoom/main_calendar_1_w26h48.png",
    "default/livingRoom/main_calendar_2_w26h48.png", "default/livingRoom/main_calendar_3_w26h48.png",
    "default/livingRoom/main_calendar_4_w26h48.png", "default/livingRoom/main_calendar_5_w26h48.png",
    "default/livingRoom/main_calendar_6_w26h48.png", "default/livingRoom/main_calendar_7_w26h48.png",
    "default/livingRoom/main_calendar_8_w26h48.png", "default/livingRoom/main_calendar_9_w26h48.png",
};
// Runs parallel to cDigitColorNames: "blue" is index 2 in both. The first entry is also the
// starting colour, so reordering one array means reordering the other.
const std::array<engine::Color3B, 6> Calendar::cDigitColors = {{
    {255, 179, 185},
    {255, 209, 95},
    {137, 192, 232},
    {255, 169, 131},
    {198, 158, 131},
    {121, 226, 145},
}};
const std::array<std::string, 6> Calendar::cDigitColorNames = {"pink",   "yellow", "blue",
                                                               "orange", "coffee", "green"};
const char* const Calendar::COLOR_RED = "R";
const char* const Calendar::COLOR_GREEN = "G";
const char* const Calendar::COLOR_BLUE = "B";

namespace {

using DigitPlaces = std::array<engine::Vec2, Calendar::DIGITS>;

// Where the digits stand for a count of 1, 2, 3 and 4 digits (the unused places are not read).
const std::array<DigitPlaces, Calendar::DIGITS> DIGIT_LAYOUTS = {{
    {{{75, 120}}},
    {{{60, 130}, {90, 115}}},
    {{{45, 130}, {70, 120}, {100, 100}}},
    {{{30, 145}, {55, 130}, {80, 115}, {105, 100}}},
}};

// Before the first count the digits wait, hidden, in a falling row.
constexpr float FIRST_DIGIT_X = 30.0f;
constexpr float DIGIT_STEP_X = 26.0f;
constexpr float FIRST_DIGIT_Y = 145.0f;
constexpr float DIGIT_STEP_Y = -14.0f;

// The digit must be '0' to '9', since it is used as an index unchecked; setTogetherDay checks the
// whole text beforehand.
std::string digitPicture(char digit) {
    return std::string(FigureResourceManager::ASSET_PREFIX) +
           Calendar::cTogetherPicNames[static_cast<size_t>(digit - '0')];
}

uint8_t colorPart(const std::string& text) {
    // Clamping comes before the narrowing: a parsed 300 becomes 255, where a bare cast would wrap
    // it to 44.
    return static_cast<uint8_t>(std::clamp(stringToInt(text), 0, 255));
}

} // namespace

Calendar* Calendar::create() {
    return engine::create<Calendar>();
}

bool Calendar::init() {
    if (!ComponentSprite::init()) {
        return false;
    }
    setDefaultBackgroundPicPath(std::string(FigureResourceManager::ASSET_PREFIX) + DEFAULT_PICTURE);
    mDigitHolder = engine::Node::create();
    mDigitHolder->setPosition(engine::Vec2::ZERO);
    mDigitHolder->setScale(DIGIT_HOLDER_SCALE);
    addChild(mDigitHolder);
    for (size_t i = 0; i < DIGITS; ++i) {
        engine::Sprite* digit =
            engine::Sprite::create(std::string(FigureResourceManager::ASSET_PREFIX) + cTogetherPicNames[i]);
        // The fourth digit waits at x 30 + 3 * 26 = 108 and y 145 - 3 * 14 = 103. The first count
        // replaces both the position and the placeholder picture.
        digit->setPosition(FIRST_DIGIT_X + DIGIT_STEP_X * static_cast<float>(i),
                           FIRST_DIGIT_Y + DIGIT_STEP_Y * static_cast<float>(i));
        digit->setColor(cDigitColors[0]);
        digit->setVisible(false);
        mDigitHolder->addChild(digit);
        mDigits[i] = digit;
    }
    // An empty count is accepted without touching the digits, so they stay hidden.
    setAttr(ATTR_TOGETHER_DAY, "");
    return true;
}

// Unknown names end in false here and are not passed on to ComponentSprite.
bool Calendar::setAttr(const std::string& name, const std::string& value) {
    if (name == ATTR_NEW_MESSAGE_NUM) {
        BadgeAnimation::applyNewMessageNum(this, mRestPosition, value, BadgeAnimation::slide(SHAKE_DISTANCE));
        return true;
    }
    if (name == ATTR_TOGETHER_DAY) {
        return setTogetherDay(value);
    }
    if (name == ATTR_DIGIT_COLOR) {
        const auto found = std::find(cDigitColorNames.begin(), cDigitColorNames.end(), value);
        // Any other name is the first colour.
        const size_t index =
            found == cDigitColorNames.end() ? 0 : static_cast<size_t>(found - cDigitColorNames.begin());
        setDigitColor(cDigitColors[index]);
        return true;
    }
    return false;
}

bool Calendar::setAttr(const std::string& name, const rapidjson::Value& value) {
    if (name != ATTR_NAME_DIGIT_COLOR) {
        return false;
    }
    std::string red;
    std::string green;
    std::string blue;
    // All three parts must be read before the colour is applied, so an incomplete object leaves
    // the digits as they were.
    if (!value.IsObject() || !JsonReader::readString(value, COLOR_RED, red) ||
        !JsonReader::readString(value, COLOR_GREEN, green) ||
        !JsonReader::readString(value, COLOR_BLUE, blue)) {
        return false;
    }
    setDigitColor(engine::Color3B(colorPart(red), colorPart(green), colorPart(blue)));
    return true;
}

bool Calendar::setBackgroundPic(const std::string& path) {
    const bool exists = ComponentSprite::setBackgroundPic(path);
    // The size is read after the base class has set the texture, as it follows the picture. A
    // picture of 200 by 300 puts the holder at (50, 77). The holder has to exist, so init comes
    // first.
    const engine::Size size = getContentSize();
    mDigitHolder->setPosition(size.width / 2.0f - DIGIT_HOLDER_OFFSET_X,
                              size.height / 2.0f - DIGIT_HOLDER_OFFSET_Y);
    return exists;
}

// Shows the count's last digits in the layout for their number. Text with anything but digits is
// refused before a sprite changes. For "42", the 4 goes to (60, 130), the 2 to (90, 115), and the
// other two sprites are hidden.
bool Calendar::setTogetherDay(const std::string& days) {
    if (!std::all_of(days.begin(), days.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // Empty text passes the digit check above, and without this return shown - 1 would wrap below
    // zero as a layout index.
    if (days.empty()) {
        return true;
    }
    const size_t shown = std::min(days.size(), DIGITS);
    // Only the last four digits fit.
    const std::string digits = days.substr(days.size() - shown);
    const DigitPlaces& places = DIGIT_LAYOUTS[shown - 1];
    for (size_t i = 0; i < DIGITS; ++i) {
        engine::Sprite* digit = mDigits[i];
        if (i >= shown) {
            digit->setVisible(false);
            continue;
        }
        digit->setTexture(digitPicture(digits[i]));
        digit->setPosition(places[i]);
        digit->setVisible(true);
    }
    return true;
}

void Calendar::setDigitColor(const engine::Color3B& color) {
    for (engine::Sprite* digit : mDigits) {
        digit->setColor(color);
    }
}

} // namespace HouseComponent
