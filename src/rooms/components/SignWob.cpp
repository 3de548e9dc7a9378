/*
 * Creates a button that shows its picture at once and zooms when pressed, enlarged so that 100
 * units of picture span about 121.5.
 */
#include "rooms/components/SignWob.h"

namespace tivoro {

const std::string SignWob::DEFAULT_PICTURE = RoomComponentAssets::asset("default/bedRoom/signWob.png");
const engine::Vec2 SignWob::POSITION{870.0f, 1300.0f};
const float SignWob::BUTTON_SCALE = 1.21519f;

SignWob* SignWob::create() {
    return createComponent<SignWob>();
}

bool SignWob::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).zoomed().scaledBy(BUTTON_SCALE));
}

} // namespace tivoro
