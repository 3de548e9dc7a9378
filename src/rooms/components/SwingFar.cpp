/*
 * Creates the swing's other untouchable layer, two units to the right of SwingClosed (702 against
 * 700) and at the same height.
 */
#include "rooms/components/SwingFar.h"

namespace tivoro {

const std::string SwingFar::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/balcony/0/swing/swingfar.png");
const engine::Vec2 SwingFar::POSITION{702.0f, 880.0f};

SwingFar* SwingFar::create() {
    return createComponent<SwingFar>();
}

bool SwingFar::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).neverTouched());
}

} // namespace tivoro
