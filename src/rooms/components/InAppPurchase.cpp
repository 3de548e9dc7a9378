/*
 * Sets up a zooming button at the same x as BedsideTable, 860, with a y 80 greater: 770 against
 * 690.
 */
#include "rooms/components/InAppPurchase.h"

namespace tivoro {

const std::string InAppPurchase::DEFAULT_PICTURE =
    RoomComponentAssets::asset("default/bedRoom/inAppPurchase.png");
const engine::Vec2 InAppPurchase::POSITION{860.0f, 770.0f};

InAppPurchase* InAppPurchase::create() {
    return createComponent<InAppPurchase>();
}

bool InAppPurchase::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).zoomed());
}

} // namespace tivoro
