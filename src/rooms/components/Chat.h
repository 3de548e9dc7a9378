#pragma once

#include "rooms/components/RedDotComponent.h"

namespace tivoro {

// The chat button: a tap opens the couple's chat; the red dot counts unread messages.
class Chat : public RedDotComponent {
public:
    static constexpr const char* NAME = "chat";
    static const std::string DEFAULT_PICTURE;
    static const std::string RED_DOT_PICTURE;
    // Shown on the red dot for a count that is not one of COUNTED_DIGITS.
    static const std::string MANY_PICTURE;
    // The single digits written on the red dot.
    static constexpr const char* COUNTED_DIGITS = "123";
    static const float COUNT_FONT_SIZE;
    // Before the status-bar offset.
    static const engine::Vec2 POSITION;

    static Chat* create();
    bool init() override;

protected:
    // "0" hides the dot; a count of 1 to 3 is written on it, any other shows MANY_PICTURE.
    bool showNewMessageNum(const std::string& value) override;
};

} // namespace tivoro
