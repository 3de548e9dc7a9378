#pragma once

#include "house/ComponentSprite.h"

#include <engine/Geometry.h>

#include <array>

namespace HouseComponent {

// The calendar: how many days the couple has been together, in up to four coloured digits; it wobbles
// for new messages.
class Calendar : public ComponentSprite {
public:
    static constexpr size_t DIGITS = 4;

    static constexpr const char* TYPE = "calendar";
    static constexpr const char* DEFAULT_PICTURE =
        "default/house/defaultTheme/Tessaroc/calendar/calendar.png";
    // Digit pictures by digit 0 .. 9, under the packaged asset folder.
    static const std::array<std::string, 10> cTogetherPicNames;
    // Digit colours by colour name: pink, yellow, blue, orange, coffee, green.
    static const std::array<engine::Color3B, 6> cDigitColors;
    static const std::array<std::string, 6> cDigitColorNames;
    static constexpr const char* ATTR_NAME_DIGIT_COLOR = "DIGIT_COLOR";
    static constexpr const char* ATTR_TOGETHER_DAY = "togetherDay";
    static constexpr const char* ATTR_DIGIT_COLOR = "digitColor";
    static const char* const COLOR_RED;
    static const char* const COLOR_GREEN;
    static const char* const COLOR_BLUE;
    static constexpr float DIGIT_HOLDER_SCALE = 0.5f;
    // The digit holder sits this far left of and below the picture's centre.
    static constexpr float DIGIT_HOLDER_OFFSET_X = 50.0f;
    static constexpr float DIGIT_HOLDER_OFFSET_Y = 73.0f;
    static constexpr float SHAKE_DISTANCE = 15.0f;

    static Calendar* create();
    bool init() override;

    using ComponentSprite::setAttr;
    // "newMessageNum", "togetherDay" and "digitColor"; nothing else.
    bool setAttr(const std::string& name, const std::string& value) override;
    // "DIGIT_COLOR" {"R", "G", "B"} only.
    bool setAttr(const std::string& name, const rapidjson::Value& value) override;
    bool setBackgroundPic(const std::string& path) override;

    engine::Node* getDigitHolder() const { return mDigitHolder; }
    engine::Sprite* getDigit(size_t index) const { return mDigits[index]; }

private:
    friend class engine::Creation;
    Calendar() = default;
    bool setTogetherDay(const std::string& days);
    void setDigitColor(const engine::Color3B& color);

    engine::Node* mDigitHolder = nullptr;
    std::array<engine::Sprite*, DIGITS> mDigits{};
    engine::Vec2 mRestPosition;
};

} // namespace HouseComponent
