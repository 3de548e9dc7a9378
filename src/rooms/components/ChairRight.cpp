/*
 * Makes the right chair its own button, mirroring ChairLeft about x 540: 204 and 876 both lie 336
 * away.
 */
#include "rooms/components/ChairRight.h"

namespace tivoro {

const std::string ChairRight::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/keting/0/chair/rightchair.png");
const engine::Vec2 ChairRight::POSITION{876.0f, 625.0f};

ChairRight* ChairRight::create() {
    return createComponent<ChairRight>();
}

bool ChairRight::init() {
    return initAsButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).offUntilListener());
}

} // namespace tivoro
