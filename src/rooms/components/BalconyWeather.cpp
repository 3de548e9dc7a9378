/*
 * Shows the balcony's sky, weather and trees by looking up the weather type and the phase of the
 * current hour in one table. Three events lead to the same update: set-up, a repeating timer and a
 * weather report from the host. The type is kept between updates, while the hour is read afresh
 * each time, so a timer tick alone can move the scene from day to dusk.
 */
#include "rooms/components/BalconyWeather.h"

#include "rooms/components/Weather.h"

#include <engine/Clock.h>
#include <engine/armature/Armature.h>
#include <engine/ui/ImageView.h>

#include <algorithm>
#include <vector>

namespace tivoro {

namespace {

using Phase = BalconyWeather::Phase;

// Each phase runs from its first hour up to, but not including, the next one's; night wraps past
// midnight to dawn.
constexpr int DAWN_FIRST_HOUR = 5;
constexpr int DAY_FIRST_HOUR = 7;
constexpr int DUSK_FIRST_HOUR = 17;
constexpr int NIGHT_FIRST_HOUR = 19;

// How a weather type looks in the phases it lists.
struct Look {
    const char* type;
    std::vector<Phase> phases;
    // Points to one of the static path strings of BalconyWeather, which outlive the table, so no
    // path is copied.
    const std::string* sky;
    const char* weather;
    const char* trees;
};

// Each of the six types covers all four phases exactly once, so the order of rows does not matter.
// A new type needs the same coverage, or the scene keeps its former look in the phases left out.
const std::vector<Look>& looks() {
    static const std::vector<Look> table = {
        {"fine", {Phase::DAWN}, &BalconyWeather::SKY_DUSK_PICTURE, "sunrise", "duskQuiet"},
        {"fine", {Phase::DUSK}, &BalconyWeather::SKY_DUSK_PICTURE, "sunset", "duskQuiet"},
        {"fine", {Phase::DAY}, &BalconyWeather::SKY_DAY_PICTURE, "dayFine", "dayQuiet"},
        {"fine", {Phase::NIGHT}, &BalconyWeather::SKY_NIGHT_PICTURE, "nightFine", "nightQuiet"},
        {"gale", {Phase::DAWN, Phase::DUSK}, &BalconyWeather::SKY_DUSK_PICTURE, "dayGale", "duskSwing"},
        {"gale", {Phase::DAY}, &BalconyWeather::SKY_DAY_PICTURE, "dayGale", "daySwing"},
        {"gale", {Phase::NIGHT}, &BalconyWeather::SKY_NIGHT_PICTURE, "nightGale", "nightSwing"},
        {"rain", {Phase::DAWN, Phase::DUSK}, &BalconyWeather::SKY_DUSK_PICTURE, "dayRain", "duskQuiet"},
        {"rain", {Phase::DAY}, &BalconyWeather::SKY_DAY_PICTURE, "dayRain", "dayQuiet"},
        {"rain", {Phase::NIGHT}, &BalconyWeather::SKY_NIGHT_PICTURE, "nightRain", "nightQuiet"},
        {"cloudy", {Phase::DAWN, Phase::DUSK}, &BalconyWeather::SKY_DUSK_PICTURE, "dayCloudy", "duskQuiet"},
        {"cloudy", {Phase::DAY}, &BalconyWeather::SKY_DAY_PICTURE, "dayCloudy", "dayQuiet"},
        {"cloudy", {Phase::NIGHT}, &BalconyWeather::SKY_NIGHT_PICTURE, "nightCloudy", "nightQuiet"},
        {"snow", {Phase::DAWN, Phase::DUSK}, &BalconyWeather::SKY_DUSK_PICTURE, "daySnow", "duskQuiet"},
        {"snow", {Phase::DAY}, &BalconyWeather::SKY_DAY_PICTURE, "daySnow", "dayQuiet"},
        {"snow", {Phase::NIGHT}, &BalconyWeather::SKY_NIGHT_PICTURE, "nightSnow", "nightQuiet"},
        {"storm",
         {Phase::DAWN, Phase::DUSK, Phase::DAY, Phase::NIGHT},
         &BalconyWeather::SKY_STORM_PICTURE,
         "storm",
         "nightSwing"},
    };
    return table;
}

} // namespace

const std::string BalconyWeather::SKY_DUSK_PICTURE =
    RoomComponentAssets::asset("person/balcony/weather_dusk.png");
const std::string BalconyWeather::SKY_DAY_PICTURE =
    RoomComponentAssets::asset("person/balcony/weather_day.png");
const std::string BalconyWeather::SKY_NIGHT_PICTURE =
    RoomComponentAssets::asset("person/balcony/weather_night.png");
const std::string BalconyWeather::SKY_STORM_PICTURE =
    RoomComponentAssets::asset("person/balcony/weather_storm.png");
const ComponentArmature BalconyWeather::WEATHER_ARMATURE =
    ComponentArmature::inFolder("person/balcony/weather/", "weather");
const ComponentArmature BalconyWeather::TREES_ARMATURE =
    ComponentArmature::inFolder("person/balcony/trees/", "trees");
// Twenty minutes, which is also how late a change of phase can appear: a room opened at 6:55 next
// updates at 7:15 and shows dawn until then.
const float BalconyWeather::UPDATE_SECONDS = 1200.0f;
const engine::Vec2 BalconyWeather::POSITION{540.0f, 1243.0f};

BalconyWeather* BalconyWeather::create() {
    return createComponent<BalconyWeather>();
}

bool BalconyWeather::init() {
    if (!engine::Node::init()) {
        return false;
    }
    // Must be set before the first update below, because a type without a row would leave the sky
    // without a picture.
    mWeatherType = TYPE_FINE;
    mSky = engine::ui::ImageView::create();
    // Sky, weather and trees are added from back to front.
    addChild(mSky);
    mWeatherArmature = WEATHER_ARMATURE.create();
    addChild(mWeatherArmature);
    mTreesArmature = TREES_ARMATURE.create();
    addChild(mTreesArmature);
    schedule([this](float elapsed) { updateWeather(elapsed); }, UPDATE_SECONDS, UPDATE_KEY);
    // The timer first fires after a full interval, so the scene is filled here at once.
    updateWeather(0);
    setPosition(POSITION);
    return true;
}

bool BalconyWeather::setAttr(const std::string& name, const rapidjson::Value& value) {
    WeatherReport report;
    // A different attribute or an unreadable report is refused before the stored type or the scene
    // changes.
    if (name != ATTR_WEATHER || !WeatherReport::read(value, report)) {
        return false;
    }
    // A report without a type keeps the present one, yet the scene is still refreshed and the
    // request succeeds. A type that the table lacks is stored as well, and true is returned.
    if (report.type) {
        mWeatherType = *report.type;
    }
    updateWeather(0);
    return true;
}

void BalconyWeather::updateWeather(float /*elapsed*/) {
    const Phase phase = phaseOfHour(getHourInDay());
    // For "gale" at 18 o'clock the phase is DUSK, so the row listing dawn and dusk matches: dusk
    // sky, "dayGale" weather and "duskSwing" trees. The search ends at the first match.
    for (const Look& look : looks()) {
        if (mWeatherType != look.type ||
            std::find(look.phases.begin(), look.phases.end(), phase) == look.phases.end()) {
            continue;
        }
        mSky->loadTexture(*look.sky);
        ComponentArmature::play(mWeatherArmature, look.weather);
        ComponentArmature::play(mTreesArmature, look.trees);
        return;
    }
}

int BalconyWeather::getHourInDay() const {
    return engine::Clock::get().localNow().hour;
}

// Hours 5 and 6 are dawn, 7 to 16 day, 17 and 18 dusk; the rest, 19 to 23 and 0 to 4, fall through
// to night.
BalconyWeather::Phase BalconyWeather::phaseOfHour(int hour) {
    if (hour >= DAWN_FIRST_HOUR && hour < DAY_FIRST_HOUR) {
        return Phase::DAWN;
    }
    if (hour >= DAY_FIRST_HOUR && hour < DUSK_FIRST_HOUR) {
        return Phase::DAY;
    }
    if (hour >= DUSK_FIRST_HOUR && hour < NIGHT_FIRST_HOUR) {
        return Phase::DUSK;
    }
    return Phase::NIGHT;
}

} // namespace tivoro
