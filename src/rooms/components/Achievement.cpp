/*
 * Builds the bedroom's achievement board as one button at a fixed position, with everything
 * particular to it stated in the setup chain.
 */
#include "rooms/components/Achievement.h"

namespace tivoro {

const std::string Achievement::DEFAULT_PICTURE =
    RoomComponentAssets::asset("default/bedRoom/achievement.png");
const engine::Vec2 Achievement::POSITION{700.0f, 1360.0f};

Achievement* Achievement::create() {
    return createComponent<Achievement>();
}

bool Achievement::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).offUntilListener());
}

} // namespace tivoro
