/*
 * Creates a button that records its default picture without loading it and stays disabled until a
 * click listener is set.
 */
#include "rooms/components/Quilt.h"

namespace tivoro {

const std::string Quilt::DEFAULT_PICTURE = RoomComponentAssets::asset("person/figure/woshi/0/bed/quilt.png");
const engine::Vec2 Quilt::POSITION{430.0f, 770.0f};

Quilt* Quilt::create() {
    return createComponent<Quilt>();
}

bool Quilt::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).offUntilListener());
}

} // namespace tivoro
