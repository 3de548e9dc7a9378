#pragma once

#include "rooms/components/RoomComponent.h"

#include <rapidjson/document.h>

#include <array>
#include <optional>
#include <string>

namespace engine {
class Sprite;
}
namespace engine::ui {
class ImageView;
}

namespace tivoro {

// The host's weather report: {"TIME": ..., "TYPE": ...}, both texts, both optional.
struct WeatherReport {
    static constexpr const char* MEMBER_TIME = "TIME";
    static constexpr const char* MEMBER_TYPE = "TYPE";

    std::optional<std::string> time;
    std::optional<std::string> type;

    // False for a value that is not an object, a member of another name or a member that is not a
    // text.
    static bool read(const rapidjson::Value& value, WeatherReport& report);
};

// The weather seen through the living-room window: six frames of its weather and time of day in a
// loop, and a pink light in the room on fine, windy or cloudy days.
class Weather : public RoomComponent {
public:
    static constexpr const char* NAME = "weather";
    static constexpr const char* ATTR_WEATHER = "weather";
    static const std::string DEFAULT_PICTURE;
    static const std::string PINK_LIGHT_PICTURE;
    // The frames are FRAME_PREFIX + type + "_" + time + "_" + n + FRAME_SUFFIX, n from 1 to FRAME_COUNT.
    static const std::string FRAME_PREFIX;
    static constexpr const char* FRAME_SUFFIX = "_w366h559.png";
    static const int FRAME_COUNT;
    static const float FRAME_SECONDS;
    static const unsigned FRAME_LOOPS;
    static constexpr const char* TIME_DAY = "day";
    // The weather types that light the room pink by day.
    static const std::array<std::string, 3> PINK_LIGHT_TYPES;
    static const engine::Vec2 POSITION;
    static const engine::Vec2 PINK_LIGHT_POSITION;
    static const float PINK_LIGHT_SCALE;

    static Weather* create();
    bool init() override;

    using ComponentButton::setAttr;
    // "weather" with a report: false, and nothing changes, when a frame of its weather is missing.
    bool setAttr(const std::string& name, const rapidjson::Value& value) override;

    engine::Sprite* getAnimationSprite() const { return mAnimationSprite; }
    engine::ui::ImageView* getPinkLight() const { return mPinkLight; }

private:
    // Plays the frames; a child of the component.
    engine::Sprite* mAnimationSprite = nullptr;
    engine::ui::ImageView* mPinkLight = nullptr;
};

} // namespace tivoro
