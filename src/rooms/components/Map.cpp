/*
 * Sets up the map as one zooming button at POSITION, without the offUntilListener() that Floor and
 * Carpet use.
 */
#include "rooms/components/Map.h"

namespace tivoro {

const std::string Map::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/keting/0/wallpaper/map.png");
const engine::Vec2 Map::POSITION{946.0f, 1054.0f};

Map* Map::create() {
    return createComponent<Map>();
}

bool Map::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).zoomed());
}

} // namespace tivoro
