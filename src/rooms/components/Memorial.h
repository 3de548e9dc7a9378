#pragma once

#include "rooms/components/AttentionComponent.h"

#include <engine/Geometry.h>

#include <array>
#include <string>

namespace engine::ui {
class ImageView;
}

namespace tivoro {

// The calendar on the living-room wall: it counts the days the couple has been together in up to four
// coloured digits, and sways while there is news.
class Memorial : public AttentionComponent {
public:
    struct DigitColor {
        const char* name;
        engine::Color3B color;
    };
    static constexpr size_t DIGIT_COUNT = 4;

    static constexpr const char* NAME = "calendar";
    static const std::string DEFAULT_PICTURE;
    static constexpr const char* ATTR_TOGETHER_DAY = "togetherDay";
    static constexpr const char* ATTR_DIGIT_COLOR = "digitColor";
    // The member of a calendar furniture's configuration that holds its digit colour; taken like the
    // object form of "digitColor".
    static constexpr const char* ATTR_NAME_DIGIT_COLOR = "CALENDAR_DIGIT_COLOR";
    static constexpr const char* COLOR_RED = "RED";
    static constexpr const char* COLOR_GREEN = "GREEN";
    static constexpr const char* COLOR_BLUE = "BLUE";
    // Indexed by colour name; an unknown name colours the digits with the first, "pink".
    static const std::array<DigitColor, 6> cDigitColors;
    // The picture of each decimal digit.
    static const std::array<std::string, 10> DIGIT_PICTURES;
    // The button's rest position.
    static const engine::Vec2 POSITION;
    // Where the digit holder goes, from the centre of the calendar's picture.
    static const engine::Vec2 HOLDER_OFFSET;

    static Memorial* create();
    bool init() override;

    // "backgroundPicture", "newMessageNum", "togetherDay" (decimal digits; the last four are shown)
    // and "digitColor" (a colour name).
    bool setAttr(const std::string& name, const std::string& value) override;
    // "digitColor" (or the furniture's "CALENDAR_DIGIT_COLOR") as {"RED", "GREEN", "BLUE"}, each a
    // decimal text from 0 to 255; false and no change when one is missing or out of range.
    bool setAttr(const std::string& name, const rapidjson::Value& value) override;

    void startAnimation() override;
    void stopAnimation() override;

    engine::Node* getDigitHolder() const { return mDigitHolder; }
    engine::ui::ImageView* getDigit(size_t index) const { return mDigits.at(index); }

private:
    bool setTogetherDay(const std::string& value);
    void colourDigits(const engine::Color3B& color);

    // A child of the button.
    engine::Node* mDigitHolder = nullptr;
    // Children of the holder.
    std::array<engine::ui::ImageView*, DIGIT_COUNT> mDigits{};
};

} // namespace tivoro
