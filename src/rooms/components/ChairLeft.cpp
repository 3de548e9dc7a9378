/*
 * Makes the left chair its own button and, unlike ChairRight, gives it an explicit order, Z_ORDER
 * 5, through atZ.
 */
#include "rooms/components/ChairLeft.h"

namespace tivoro {

const std::string ChairLeft::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/keting/0/chair/leftchair.png");
const engine::Vec2 ChairLeft::POSITION{204.0f, 625.0f};
const int ChairLeft::Z_ORDER = 5;

ChairLeft* ChairLeft::create() {
    return createComponent<ChairLeft>();
}

bool ChairLeft::init() {
    return initAsButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).offUntilListener().atZ(Z_ORDER));
}

} // namespace tivoro
