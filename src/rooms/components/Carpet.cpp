/*
 * Sets up the carpet's button at POSITION with carpet_transparent.png as its first picture and
 * offUntilListener() set.
 */
#include "rooms/components/Carpet.h"

namespace tivoro {

const std::string Carpet::DEFAULT_PICTURE =
    RoomComponentAssets::asset("default/livingRoom/carpet_transparent.png");
const engine::Vec2 Carpet::POSITION{540.0f, 200.0f};

Carpet* Carpet::create() {
    return createComponent<Carpet>();
}

bool Carpet::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).offUntilListener());
}

} // namespace tivoro
