#pragma once

#include "rooms/components/RedDotComponent.h"

namespace tivoro {

// The menu button: a tap opens the app's menu; the red dot shows while there is news.
class Menu : public RedDotComponent {
public:
    static constexpr const char* NAME = "menu";
    static const std::string DEFAULT_PICTURE;
    static const std::string RED_DOT_PICTURE;
    // Before the status-bar offset.
    static const engine::Vec2 POSITION;

    static Menu* create();
    bool init() override;

protected:
    // The dot shows exactly for a value other than "0".
    bool showNewMessageNum(const std::string& value) override;
};

} // namespace tivoro
