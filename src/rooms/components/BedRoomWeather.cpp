/*
 * Sets up a zooming button that starts with the day picture and swaps between two packaged
 * pictures through setAttr.
 */
#include "rooms/components/BedRoomWeather.h"

namespace tivoro {

const std::string BedRoomWeather::DEFAULT_PICTURE =
    RoomComponentAssets::asset("default/bedRoom/bedroom_weather_day.png");
const std::string BedRoomWeather::NIGHT_PICTURE =
    RoomComponentAssets::asset("default/bedRoom/bedroom_weather_night.png");
const engine::Vec2 BedRoomWeather::POSITION{260.0f, 1280.0f};

BedRoomWeather* BedRoomWeather::create() {
    return createComponent<BedRoomWeather>();
}

bool BedRoomWeather::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).zoomed().offUntilListener());
}

bool BedRoomWeather::setAttr(const std::string& name, const std::string& value) {
    // Both name and value are checked before the picture is touched: "time" with "dusk" returns
    // false and leaves the current picture.
    if (name != ATTR_TIME || (value != TIME_DAY && value != TIME_NIGHT)) {
        return false;
    }
    setBackgroundPicture(value == TIME_DAY ? DEFAULT_PICTURE : NIGHT_PICTURE);
    return true;
}

} // namespace tivoro
