#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The living room's task board: its flag shows whether there are new tasks.
class Task : public RoomComponent {
public:
    static constexpr const char* NAME = "task";
    static const std::string DEFAULT_PICTURE;
    static const std::string NEW_MESSAGE_PICTURE;
    static const engine::Vec2 POSITION;

    static Task* create();
    bool init() override;

    using ComponentButton::setAttr;
    // "newMessageNum" only: "0" shows the default flag, any other count the flag with news.
    bool setAttr(const std::string& name, const std::string& value) override;
};

} // namespace tivoro
