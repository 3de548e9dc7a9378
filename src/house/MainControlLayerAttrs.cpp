// The control bar's badges and balloon, switched by the host's component attributes.
#include "house/MainControlLayer.h"

#include "common/JsonReader.h"
#include "ui/Button.h"
#include "ui/UiAssets.h"

#include <engine/armature/Armature.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

namespace {

// Text size of the chat badge's digit; the "many" picture carries no text and doesn't use it.
constexpr float CHAT_DIGIT_FONT_SIZE = 40;
// Message counts up to this show as a digit on the chat badge; more show the "many" picture.
constexpr char MOST_CHAT_DIGIT = '3';
// Width the task dot is scaled to on the tool button, whatever the size of its picture.
constexpr float TOOL_DOT_WIDTH = 45;
const engine::Vec2 TOOL_DOT_POSITION{80, 80};
constexpr float TASK_DOT_WIDTH = 30;
const engine::Vec2 TASK_DOT_POSITION{70, 70};

// Accepts exactly one character from '1' to MOST_CHAT_DIGIT: "3" passes, while "4", "12" and an
// empty text don't and get the picture instead.
bool isChatDigit(const std::string& count) {
    return count.size() == 1 && count[0] >= '1' && count[0] <= MOST_CHAT_DIGIT;
}

// Half the content size each way, in the node's own coordinates: a 60 by 40 node gives (30, 20).
engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return {size.width * 0.5f, size.height * 0.5f};
}

} // namespace

// Returns false only when the button or its dot is missing. Attributes without a readable count
// leave the dot as it was and still return true.
bool MainControlLayer::setMenuAttr(const rapidjson::Value& attrs) {
    engine::Node* redDot = mMenuButton != nullptr ? mMenuButton->getChildByName(MENU_RED_DOT) : nullptr;
    if (redDot == nullptr) {
        return false;
    }
    std::string count;
    if (JsonReader::readString(attrs, ATTR_NEW_MESSAGE_NUM, count)) {
        redDot->setVisible(count != NO_NEW_MESSAGE);
    }
    return true;
}

bool MainControlLayer::setChatAttr(const rapidjson::Value& attrs) {
    engine::Node* badge = mChatButton != nullptr ? mChatButton->getChildByName(CHAT_NEW_IMAGE) : nullptr;
    if (badge == nullptr) {
        return false;
    }
    std::string count;
    if (!JsonReader::readString(attrs, ATTR_NEW_MESSAGE_NUM, count)) {
        return true;
    }
    // Tested before the children are removed, so a hidden badge keeps its old content until the
    // next count that shows it.
    if (count == NO_NEW_MESSAGE) {
        badge->setVisible(false);
        return true;
    }
    // Each shown count adds a new child, so the old one has to go first; otherwise going from "2"
    // to "3" would draw both digits on top of each other.
    badge->removeAllChildren();
    badge->setVisible(true);
    if (isChatDigit(count)) {
        addText(badge, count, CHAT_DIGIT_FONT_SIZE, tivoro::UiAssets::WHITE, centreOf(badge));
    } else {
        addPicture(badge, Picture::CHAT_MANY, centreOf(badge));
    }
    return true;
}

bool MainControlLayer::setBalloonAttr(const rapidjson::Value& attrs) {
    std::string status;
    if (!JsonReader::readString(attrs, ATTR_STATUS, status)) {
        return true;
    }
    const bool invisible = status == BALLOON_INVISIBLE;
    // A status other than the three known ones changes nothing, yet counts as handled.
    if (!invisible && status != BALLOON_NORMAL && status != BALLOON_SHAKING) {
        return true;
    }
    mBalloonButton->setVisible(!invisible);
    mActivityArmature->setVisible(!invisible);
    if (!invisible) {
        // The normal status plays MOVEMENT_ACTIVITY and the shaking one MOVEMENT_NEW_ACTIVITY;
        // hiding the balloon leaves the animation alone.
        mActivityArmature->getAnimation()->play(status == BALLOON_NORMAL ? MOVEMENT_ACTIVITY
                                                                         : MOVEMENT_NEW_ACTIVITY);
    }
    return true;
}

// One count drives a dot on two buttons, each with its own picture, width and place.
bool MainControlLayer::setTaskAttr(const rapidjson::Value& attrs) {
    std::string count;
    if (!JsonReader::readString(attrs, ATTR_NEW_MESSAGE_NUM, count)) {
        return true;
    }
    struct Dot {
        tivoro::Button* button;
        const char* const* picture;
        float width;
        engine::Vec2 position;
    };
    const Dot dots[] = {{mToolButton, &Picture::MENU_RED_DOT, TOOL_DOT_WIDTH, TOOL_DOT_POSITION},
                        {mTaskButton, &Picture::CHAT_RED_DOT, TASK_DOT_WIDTH, TASK_DOT_POSITION}};
    for (const Dot& dot : dots) {
        // Removal by name is repeated until no dot is left, so repeated counts never pile up dots.
        while (dot.button->getChildByName(NEW_MESSAGE_NODE_NAME) != nullptr) {
            dot.button->removeChildByName(NEW_MESSAGE_NODE_NAME);
        }
        // Goes on to the next button rather than returning, so that both lose their dots.
        if (count == NO_NEW_MESSAGE) {
            continue;
        }
        engine::ui::ImageView* picture = addPicture(dot.button, *dot.picture, dot.position);
        picture->setName(NEW_MESSAGE_NODE_NAME);
        // A picture 90 wide on the tool button gets the scale 45 / 90 = 0.5. A width of zero keeps
        // the scale it has, which avoids a division by zero.
        const float width = picture->getContentSize().width;
        if (width > 0) {
            picture->setScale(dot.width / width);
        }
    }
    return true;
}
