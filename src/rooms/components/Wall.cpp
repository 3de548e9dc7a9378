/*
 * Creates a button that waits, empty and disabled, for the room to supply its picture and a click
 * listener.
 */
#include "rooms/components/Wall.h"

namespace tivoro {

const std::string Wall::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/keting/0/wallpaper/wallpaper.png");
const engine::Vec2 Wall::POSITION{540.0f, 1243.0f};

Wall* Wall::create() {
    return createComponent<Wall>();
}

bool Wall::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).offUntilListener());
}

} // namespace tivoro
