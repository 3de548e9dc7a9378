/*
 * Builds the menu button with its red dot and switches only the dot's visibility, writing no count
 * on it as Chat does.
 */
#include "rooms/components/Menu.h"

#include <engine/ui/ImageView.h>

namespace tivoro {

const std::string Menu::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/keting/0/wallpaper/menu.png");
const std::string Menu::RED_DOT_PICTURE = RoomComponentAssets::asset("default/livingRoom/menuRedDot.png");
const engine::Vec2 Menu::POSITION{161.0f, 1790.0f};

Menu* Menu::create() {
    return createComponent<Menu>();
}

bool Menu::init() {
    return initWithRedDot(DEFAULT_PICTURE, POSITION, RED_DOT_PICTURE);
}

bool Menu::showNewMessageNum(const std::string& value) {
    // The value is not parsed, so an empty or non-numeric one shows the dot too.
    mRedDot->setVisible(value != NO_NEW_MESSAGE);
    return true;
}

} // namespace tivoro
