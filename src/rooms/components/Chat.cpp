/*
 * Builds the chat button with its red dot, then redraws the dot's content for each message count.
 * The dot comes from initWithRedDot, so a count can be shown only after init has succeeded.
 */
#include "rooms/components/Chat.h"

#include "ui/UiAssets.h"

#include <engine/Label.h>
#include <engine/ui/ImageView.h>

#include <string_view>

namespace tivoro {

const std::string Chat::DEFAULT_PICTURE =
    RoomComponentAssets::asset("person/figure/keting/0/wallpaper/chat.png");
const std::string Chat::RED_DOT_PICTURE = RoomComponentAssets::asset("default/livingRoom/chatRedDot.png");
const std::string Chat::MANY_PICTURE =
    RoomComponentAssets::asset("default/livingRoom/chatNewMessageNumMany.png");
const float Chat::COUNT_FONT_SIZE = 40.0f;
const engine::Vec2 Chat::POSITION{927.0f, 1790.0f};

Chat* Chat::create() {
    return createComponent<Chat>();
}

bool Chat::init() {
    if (!initWithRedDot(DEFAULT_PICTURE, POSITION, RED_DOT_PICTURE)) {
        return false;
    }
    mRedDot->setEnabled(false);
    return true;
}

bool Chat::showNewMessageNum(const std::string& value) {
    if (value == NO_NEW_MESSAGE) {
        mRedDot->setVisible(false);
        return true;
    }
    // Clears the previous count first, or the new one would be drawn over it; hiding the dot
    // leaves its old child in place until here.
    mRedDot->removeAllChildren();
    mRedDot->setVisible(true);
    engine::Node* count = nullptr;
    // The length test comes first, so value[0] exists when it is read. "2" becomes a label, while
    // "12", "7" and an empty value get the picture.
    if (value.size() == 1 && std::string_view(COUNTED_DIGITS).find(value[0]) != std::string_view::npos) {
        count = engine::Label::createWithSystemFont(value, UiAssets::SYSTEM_FONT, COUNT_FONT_SIZE);
    } else {
        count = engine::ui::ImageView::create(MANY_PICTURE);
    }
    const engine::Size dot = mRedDot->getContentSize();
    count->setPosition(dot.width / 2, dot.height / 2);
    mRedDot->addChild(count);
    return true;
}

} // namespace tivoro
