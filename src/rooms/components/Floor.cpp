/*
 * Places the floor picture at POSITION through one ButtonSetup, and init returns false when that
 * setup fails.
 */
#include "rooms/components/Floor.h"

namespace tivoro {

const std::string Floor::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/keting/0/carpet/floor.png");
const engine::Vec2 Floor::POSITION{540.0f, 440.0f};

Floor* Floor::create() {
    return createComponent<Floor>();
}

bool Floor::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).offUntilListener());
}

} // namespace tivoro
