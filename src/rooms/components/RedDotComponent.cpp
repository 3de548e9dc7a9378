/*
 * Combines a button below the status bar with a dot that starts hidden, and routes the news count
 * to the subclass's showNewMessageNum() while other attributes go to the base class.
 */
#include "rooms/components/RedDotComponent.h"

#include <engine/ui/ImageView.h>

namespace tivoro {

const engine::Vec2 RedDotComponent::RED_DOT_POSITION{155.0f, 155.0f};

bool RedDotComponent::setAttr(const std::string& name, const std::string& value) {
    if (name == ATTR_NEW_MESSAGE_NUM) {
        return showNewMessageNum(value);
    }
    return RoomComponent::setAttr(name, value);
}

bool RedDotComponent::initWithRedDot(const std::string& defaultPicture, const engine::Vec2& position,
                                     const std::string& redDotPicture) {
    if (!initWithButton(ButtonSetup(defaultPicture).loaded().at(belowStatusBar(position)).zoomed())) {
        return false;
    }
    mRedDot = engine::ui::ImageView::create(redDotPicture);
    mRedDot->setPosition(RED_DOT_POSITION);
    mRedDot->setVisible(false);
    // As a child of the button the dot moves with it, and RED_DOT_POSITION counts from the
    // button's own origin.
    mButton->addChild(mRedDot);
    return true;
}

} // namespace tivoro
