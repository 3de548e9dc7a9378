/*
 * Places the handrail picture at POSITION on a button marked neverTouched(), so it is scenery
 * built like the tappable components.
 */
#include "rooms/components/Handrail.h"

namespace tivoro {

const std::string Handrail::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/balcony/0/handrail/handrail.png");
const engine::Vec2 Handrail::POSITION{540.0f, 831.0f};

Handrail* Handrail::create() {
    return createComponent<Handrail>();
}

bool Handrail::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).neverTouched());
}

} // namespace tivoro
