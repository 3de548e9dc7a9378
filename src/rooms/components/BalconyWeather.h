#pragma once

#include "rooms/components/ComponentArmature.h"
#include "rooms/components/RoomComponent.h"

#include <rapidjson/document.h>

#include <string>

namespace engine::armature {
class Armature;
}
namespace engine::ui {
class ImageView;
}

namespace tivoro {

// The balcony's whole sky with animated weather and trees, following the device clock on its own
// (every UPDATE_SECONDS) and the host's weather type. It has no button: pictures and taps do not
// apply to it.
class BalconyWeather : public RoomComponent {
public:
    // The part of the day the sky shows.
    enum class Phase { DAWN, DUSK, DAY, NIGHT };

    static constexpr const char* NAME = "weather";
    static constexpr const char* ATTR_WEATHER = "weather";
    static constexpr const char* TYPE_FINE = "fine";
    // Dawn and dusk share one sky.
    static const std::string SKY_DUSK_PICTURE;
    static const std::string SKY_DAY_PICTURE;
    static const std::string SKY_NIGHT_PICTURE;
    static const std::string SKY_STORM_PICTURE;
    static const ComponentArmature WEATHER_ARMATURE;
    static const ComponentArmature TREES_ARMATURE;
    static constexpr const char* UPDATE_KEY = "updateWeather";
    static const float UPDATE_SECONDS;
    static const engine::Vec2 POSITION;

    static BalconyWeather* create();
    bool init() override;

    // "weather" with a report: its TYPE becomes the weather type (its TIME is not used) and the sky
    // is shown again.
    bool setAttr(const std::string& name, const rapidjson::Value& value) override;
    using ComponentButton::setAttr;

    // Shows the sky, weather and trees of the weather type at the current hour; a type it does not
    // know leaves them as they are. The argument (a timer's elapsed time) is not used.
    void updateWeather(float elapsed);
    // The hour (0 to 23) of the local time.
    int getHourInDay() const;
    static Phase phaseOfHour(int hour);

    const std::string& getWeatherType() const { return mWeatherType; }
    engine::ui::ImageView* getSky() const { return mSky; }
    engine::armature::Armature* getWeatherArmature() const { return mWeatherArmature; }
    engine::armature::Armature* getTreesArmature() const { return mTreesArmature; }

private:
    std::string mWeatherType;
    engine::ui::ImageView* mSky = nullptr;
    engine::armature::Armature* mTreesArmature = nullptr;
    engine::armature::Armature* mWeatherArmature = nullptr;
};

} // namespace tivoro
