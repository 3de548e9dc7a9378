/*
 * Creates a purely visual swing layer: its picture loads at once and touch is switched off, so a
 * click listener would not fire.
 */
#include "rooms/components/SwingClosed.h"

namespace tivoro {

const std::string SwingClosed::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/balcony/0/swing/swingclosed.png");
const engine::Vec2 SwingClosed::POSITION{700.0f, 880.0f};

SwingClosed* SwingClosed::create() {
    return createComponent<SwingClosed>();
}

bool SwingClosed::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).neverTouched());
}

} // namespace tivoro
