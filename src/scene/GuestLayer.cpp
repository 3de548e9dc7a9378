/*
 * Lays out a fixed strip with two titled buttons, the text picture of the current sex and one
 * button for each sex. A click changes nothing on the strip itself: it goes through
 * sendGuestMessage, which packs an operation and one key with its value into a JSON object for the
 * host. The display follows only through setIsMale, which init calls last and which other code can
 * call when the sex changes.
 */
#include "scene/GuestLayer.h"

#include "bridge/channel/StageMessageHandler.h"
#include "bridge/host/StageManager.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

namespace {

const engine::Size STRIP_SIZE{1080.0f, 222.0f};
constexpr float TITLE_FONT_SIZE = 60.0f;
const std::string FOLDER = "stage/default/guest/";
const std::string LOGIN_TITLE = "登录";
const std::string REGISTER_TITLE = "注册";

// StringRef keeps just a pointer to the operation name's constant, while the three arguments are
// copied into the document's allocator, so the content does not depend on the caller's strings.
void sendGuestMessage(const std::string& operation, const std::string& key, const std::string& value) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(StageMessageHandler::OPERATION),
                      rapidjson::Value(operation.c_str(), allocator), allocator);
    content.AddMember(rapidjson::Value(key.c_str(), allocator), rapidjson::Value(value.c_str(), allocator),
                      allocator);
    StageMessageHandler::getInstance()->sendMessage(GuestLayer::MODULE_NAME, content);
}

engine::ui::Button* createTitledButton(const std::string& title, const engine::Vec2& position,
                                       const std::string& view) {
    auto* button = engine::ui::Button::create(FOLDER + "button_background.png");
    button->setTitleText(title);
    button->setTitleFontSize(TITLE_FONT_SIZE);
    button->setPosition(position);
    // The view name is captured by value because the listener runs long after this function's
    // reference argument may have ended.
    button->addClickEventListener([view](engine::Ref*) {
        sendGuestMessage(GuestLayer::OPERATION_TRANSITION, GuestLayer::KEY_TO_VIEW, view);
    });
    return button;
}

} // namespace

GuestLayer* GuestLayer::create() {
    return engine::create<GuestLayer>();
}

bool GuestLayer::init() {
    if (!engine::ui::Layout::init()) {
        return false;
    }
    setContentSize(STRIP_SIZE);
    setBackGroundImageScale9Enabled(true);
    setBackGroundImage(FOLDER + "background.png");
    setTouchEnabled(true);
    // Touches that land on the strip stop here and do not reach what lies beneath it.
    setSwallowTouches(true);

    auto* login = createTitledButton(LOGIN_TITLE, {238.0f, 77.0f}, VIEW_LOGIN);
    auto* signUp = createTitledButton(REGISTER_TITLE, {646.0f, 77.0f}, VIEW_REGISTER);

    auto* slash = engine::Sprite::create(FOLDER + "slash.png");
    slash->setPosition(670.0f, 167.0f);

    // Created without a picture; setIsMale loads the matching one at the end of init.
    mSexText = engine::ui::ImageView::create();
    mSexText->setPosition(engine::Vec2(346.0f, 167.0f));

    // A sex button sends only while it is not bright, that is when it is not the shown sex.
    mBoyButton =
        engine::ui::Button::create(FOLDER + "boy_button_selected.png", "", FOLDER + "boy_button.png");
    mBoyButton->setPosition(engine::Vec2(726.0f, 167.0f));
    mBoyButton->addClickEventListener([this](engine::Ref*) {
        if (!mBoyButton->isBright()) {
            sendChangeSex(SEX_BOY);
        }
    });
    mGirlButton =
        engine::ui::Button::create(FOLDER + "girl_button_selected.png", "", FOLDER + "girl_button.png");
    mGirlButton->setPosition(engine::Vec2(616.0f, 167.0f));
    mGirlButton->addClickEventListener([this](engine::Ref*) {
        if (!mGirlButton->isBright()) {
            sendChangeSex(SEX_GIRL);
        }
    });

    addChild(login);
    addChild(signUp);
    addChild(slash);
    addChild(mSexText);
    addChild(mBoyButton);
    addChild(mGirlButton);

    // Must come after the text and both sex buttons exist, since setIsMale uses all three without
    // a null check.
    setIsMale(StageManager::getInstance()->mIsMeMale);
    return true;
}

// Brightness is both the look and the state: for a male user the boy button is bright and silent,
// the girl button is not bright and sends "girl". The buttons are never disabled here, as the one
// that is not bright must still take clicks.
void GuestLayer::setIsMale(bool male) {
    mSexText->loadTexture(FOLDER + (male ? "boy_text.png" : "girl_text.png"));
    mBoyButton->setBright(male);
    mGirlButton->setBright(!male);
}

void GuestLayer::sendChangeSex(const std::string& sex) {
    sendGuestMessage(OPERATION_CHANGE_SEX, KEY_SEX, sex);
}
