/*
 * Builds a button, a holder node on it and four digit images in the holder, then lets attributes
 * change the picture, the number and the colour. Text and object values arrive through separate
 * setAttr overloads, and both forms of colour end in colourDigits. The digits stay hidden until a
 * day count is set. init must succeed before an attribute is set, since the setters use the
 * button, the holder and the digits without checking them.
 */
#include "rooms/components/Memorial.h"

#include "common/JsonReader.h"
#include "common/StringUtils.h"

#include <engine/ui/ImageView.h>

#include <algorithm>

namespace tivoro {

namespace {

constexpr int MAX_COLOR = 255;

// Where the digits of a value of n digits stand inside the holder (row n - 1, the first n points).
const std::array<std::array<engine::Vec2, Memorial::DIGIT_COUNT>, Memorial::DIGIT_COUNT> DIGIT_LAYOUTS{{
    {{{75, 120}}},
    {{{60, 130}, {90, 115}}},
    {{{45, 130}, {70, 120}, {100, 100}}},
    {{{30, 145}, {55, 130}, {80, 115}, {105, 100}}},
}};

// The digits' places before any count is shown.
engine::Vec2 initialDigitPosition(size_t index) {
    // Each index steps 26 right and 14 down: (30, 145), (56, 131), (82, 117), (108, 103).
    const auto i = static_cast<float>(index);
    return {30.0f + 26.0f * i, 145.0f - 14.0f * i};
}

bool isDecimal(const std::string& text) {
    // Empty text passes as well, so both callers deal with it themselves.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A colour component written as decimal digits, 0 to 255.
bool readColor(const rapidjson::Value& object, const std::string& name, uint8_t& out) {
    std::string text;
    if (!JsonReader::readString(object, name.c_str(), text) || text.empty() || text.size() > 3 ||
        !isDecimal(text)) {
        return false;
    }
    // At most three digits get here, so the number cannot exceed 999 and the conversion cannot
    // overflow. "300" then fails the range check, and out keeps its old value.
    const int value = stringToInt(text);
    if (value > MAX_COLOR) {
        return false;
    }
    out = static_cast<uint8_t>(value);
    return true;
}

} // namespace

const std::string Memorial::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/keting/0/wallpaper/calendar.png");
const std::array<Memorial::DigitColor, 6> Memorial::cDigitColors{{
    {"pink", {255, 179, 185}},
    {"yellow", {255, 209, 95}},
    {"blue", {137, 192, 232}},
    {"orange", {255, 169, 131}},
    {"coffee", {198, 158, 131}},
    {"green", {121, 226, 145}},
}};
const std::array<std::string, 10> Memorial::DIGIT_PICTURES = [] {
    // Filled in digit order, so a digit's value is its index: entry 7 is
    // main_calendar_7_w26h48.png.
    std::array<std::string, 10> pictures;
    for (size_t digit = 0; digit < pictures.size(); ++digit) {
        pictures[digit] = RoomComponentAssets::asset("default/livingRoom/main_calendar_" +
                                                     std::to_string(digit) + "_w26h48.png");
    }
    return pictures;
}();
const engine::Vec2 Memorial::POSITION{675.0f, 1464.0f};
const engine::Vec2 Memorial::HOLDER_OFFSET{-105.0f, -150.0f};

Memorial* Memorial::create() {
    return createComponent<Memorial>();
}

bool Memorial::init() {
    if (!initWithButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).zoomed())) {
        return false;
    }
    const engine::Size content = mButton->getContentSize();
    mDigitHolder = engine::Node::create();
    mDigitHolder->setPosition(content.width / 2, content.height / 2);
    mButton->addChild(mDigitHolder);
    for (size_t i = 0; i < mDigits.size(); ++i) {
        mDigits[i] = engine::ui::ImageView::create(DIGIT_PICTURES[i]);
        mDigits[i]->setPosition(initialDigitPosition(i));
        mDigits[i]->setVisible(false);
        mDigitHolder->addChild(mDigits[i]);
    }
    // Applies the same colour that an unknown colour name falls back to.
    colourDigits(cDigitColors[0].color);
    return true;
}

bool Memorial::setAttr(const std::string& name, const std::string& value) {
    if (name == ATTR_BACKGROUND_PICTURE) {
        const bool shown = setBackgroundPicture(value);
        // The size is read after the picture is set, because the new picture may have another
        // size. The holder is placed even when setting the picture returned false. For a button of
        // 300 by 400 it goes to (45, 50).
        const engine::Size content = mButton->getContentSize();
        mDigitHolder->setPosition(content.width / 2 + HOLDER_OFFSET.x, content.height / 2 + HOLDER_OFFSET.y);
        return shown;
    }
    if (name == ATTR_TOGETHER_DAY) {
        return setTogetherDay(value);
    }
    if (name == ATTR_DIGIT_COLOR) {
        const auto found = std::find_if(cDigitColors.begin(), cDigitColors.end(),
                                        [&](const DigitColor& entry) { return value == entry.name; });
        // An unknown name still counts as handled and returns true, unlike a faulty colour object,
        // which is refused.
        colourDigits(found != cDigitColors.end() ? found->color : cDigitColors[0].color);
        return true;
    }
    return AttentionComponent::setAttr(name, value);
}

bool Memorial::setAttr(const std::string& name, const rapidjson::Value& value) {
    if ((name != ATTR_DIGIT_COLOR && name != ATTR_NAME_DIGIT_COLOR) || !value.IsObject()) {
        return false;
    }
    // The components are gathered in a local colour, so a bad one found last cannot leave the
    // digits half changed.
    engine::Color3B color;
    if (!readColor(value, COLOR_RED, color.r) || !readColor(value, COLOR_GREEN, color.g) ||
        !readColor(value, COLOR_BLUE, color.b)) {
        return false;
    }
    colourDigits(color);
    return true;
}

bool Memorial::setTogetherDay(const std::string& value) {
    if (!isDecimal(value)) {
        return false;
    }
    // Empty text leaves the digits as they are. It must return here, because the layout row below
    // is the length minus one.
    if (value.empty()) {
        return true;
    }
    // Keeps the last four digits: "12345" shows "2345" with row 3 of the layouts, while "365" uses
    // row 2 and hides the fourth image. Leading zeros are kept, so "10025" shows "0025".
    const std::string shown = value.size() > DIGIT_COUNT ? value.substr(value.size() - DIGIT_COUNT) : value;
    const auto& layout = DIGIT_LAYOUTS[shown.size() - 1];
    for (size_t i = 0; i < mDigits.size(); ++i) {
        mDigits[i]->setVisible(i < shown.size());
        if (i < shown.size()) {
            // Subtracting '0' gives a valid index from 0 to 9 only because isDecimal has accepted
            // the text.
            mDigits[i]->loadTexture(DIGIT_PICTURES[static_cast<size_t>(shown[i] - '0')]);
            mDigits[i]->setPosition(layout[i]);
        }
    }
    return true;
}

void Memorial::colourDigits(const engine::Color3B& color) {
    for (engine::ui::ImageView* digit : mDigits) {
        digit->setColor(color);
    }
}

void Memorial::startAnimation() {
    runSway(mButton);
}

void Memorial::stopAnimation() {
    // Returns the button to the place init gave it, wherever the sway had moved it.
    easeBack(mButton, POSITION);
}

} // namespace tivoro
