/*
 * Places the window picture at POSITION on a button the component holds, where Bed is itself the
 * button.
 */
#include "rooms/components/BedRoomWindow.h"

namespace tivoro {

const std::string BedRoomWindow::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/woshi/0/wallpaper/window.png");
const engine::Vec2 BedRoomWindow::POSITION{270.0f, 1238.0f};

BedRoomWindow* BedRoomWindow::create() {
    return createComponent<BedRoomWindow>();
}

bool BedRoomWindow::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).offUntilListener());
}

} // namespace tivoro
