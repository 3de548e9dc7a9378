#pragma once

#include "rooms/components/RoomComponent.h"

namespace tivoro {

// The sky seen through the bedroom window, by day or by night.
class BedRoomWeather : public RoomComponent {
public:
    static constexpr const char* NAME = "weather";
    static constexpr const char* ATTR_TIME = "time";
    static constexpr const char* TIME_DAY = "day";
    static constexpr const char* TIME_NIGHT = "night";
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
