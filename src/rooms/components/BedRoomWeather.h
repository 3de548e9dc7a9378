#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The sky seen through the bedroom window, by day or by night.
class BedRoomWeather : public RoomComponent {
public:
    static const std::string NAME;
    static const std::string ATTR_TIME;
    static const std::string TIME_DAY;
    static const std::string TIME_NIGHT;
    static const std::string DEFAULT_PICTURE;
    static const std::string NIGHT_PICTURE;
    static const engine::Vec2 POSITION;

    static BedRoomWeather* create();
    bool init() override;

    using ComponentButton::setAttr;
    // "time" only: "day" or "night".
    bool setAttr(const std::string& name, const std::string& value) override;
};

} // namespace tivoro
