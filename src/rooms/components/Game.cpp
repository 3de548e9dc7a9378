/*
 * Sets up the game corner's button at POSITION from one packaged picture, with both loaded() and
 * offUntilListener() set.
 */
#include "rooms/components/Game.h"

namespace tivoro {

const std::string Game::DEFAULT_PICTURE = RoomComponentAssets::asset("default/bedRoom/game_w250h190.png");
const engine::Vec2 Game::POSITION{183.0f, 351.0f};

Game* Game::create() {
    return createComponent<Game>();
}

bool Game::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).offUntilListener());
}

} // namespace tivoro
