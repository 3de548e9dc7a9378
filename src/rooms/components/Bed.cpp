/*
 * Sets the bed up as its own button through initAsButton, with one packaged picture placed at
 * POSITION.
 */
#include "rooms/components/Bed.h"

namespace tivoro {

const std::string Bed::DEFAULT_PICTURE = RoomComponentAssets::asset("person/figure/woshi/0/bed/bed.png");
const engine::Vec2 Bed::POSITION{490.0f, 790.0f};

Bed* Bed::create() {
    return createComponent<Bed>();
}

bool Bed::init() {
    return initAsButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).offUntilListener());
}

} // namespace tivoro
