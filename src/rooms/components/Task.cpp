/*
 * Shows one of two flag pictures on a zooming button, chosen by the news count.
 */
#include "rooms/components/Task.h"

namespace tivoro {

const std::string Task::DEFAULT_PICTURE =
    RoomComponentAssets::asset("default/livingRoom/house_task_flag.png");
const std::string Task::NEW_MESSAGE_PICTURE =
    RoomComponentAssets::asset("default/livingRoom/house_task_flag_new_message.png");
const engine::Vec2 Task::POSITION{674.0f, 1180.0f};

Task* Task::create() {
    return createComponent<Task>();
}

bool Task::init() {
    return initWithButton(ButtonSetup(DEFAULT_PICTURE).loaded().at(POSITION).zoomed());
}

bool Task::setAttr(const std::string& name, const std::string& value) {
    if (name != ATTR_NEW_MESSAGE_NUM) {
        return false;
    }
    // The count is compared as text, not parsed: "0" restores the picture recorded by
    // initWithButton(), while "1" or "12" selects the one for news.
    setBackgroundPicture(value == NO_NEW_MESSAGE ? mDefaultBackgroundPicture : NEW_MESSAGE_PICTURE);
    return true;
}

} // namespace tivoro
