/*
 * Builds the window as a button component from a fixed picture and position, asked to stay off
 * until it has a listener.
 */
#include "rooms/components/Window.h"

namespace tivoro {

const std::string Window::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/keting/0/wallpaper/window.png");
const engine::Vec2 Window::POSITION{270.0f, 1238.0f};

Window* Window::create() {
    return createComponent<Window>();
}

bool Window::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).at(POSITION).offUntilListener());
}

} // namespace tivoro
