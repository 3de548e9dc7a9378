// The prize display of the capsule machine page: the prizes of a successful draw, one per tap, each
// with its light, picture, rareness, name and where it went; the next draw is offered with the last.
#include "shops/GashaponPreviewLayer.h"

#include "actors/Person.h"
#include "actors/PersonManager.h"
#include "common/MUI.h"
#include "shops/GashaponPreviewDetail.h"
#include "shops/GashaponPriceTag.h"
#include "shops/ShopWidgets.h"
#include "ui/UiAssets.h"

#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Text.h>

namespace {

constexpr const char* LIGHT_MOVEMENT = "gashapon_lightBGRun";
constexpr const char* AGAIN_PICTURE = "default/gashapon/gashapon_again_bg.png";
constexpr const char* ONCE_AGAIN_PICTURE = "default/gashapon/gashapon_once_again.png";
constexpr const char* TEN_AGAIN_PICTURE = "default/gashapon/gashapon_ten_again.png";
const engine::Vec2 AGAIN_POSITION{540, 300};
constexpr float AGAIN_LABEL_X = 320.0f;
constexpr float AGAIN_ICON_LIFT = 8.0f;
constexpr float AGAIN_TEXT_LIFT = 3.0f;
constexpr float AGAIN_ICON_SHIFT = 5.0f;
// Below the prize and the again button, which are added at the default order 0, so the button gets
// its taps before the cover does.
constexpr int COVER_Z = -1;
constexpr float LIGHT_LIFT = 70.0f;
constexpr float LIGHT_SCALE = 3.0f;
constexpr int LIGHT_Z = 10;
constexpr float PICTURE_LIFT = 170.0f;
constexpr int PICTURE_Z = 11;
constexpr float RARENESS_BELOW_MIDDLE = 65.0f;
constexpr int BUBBLE_Z = 11;
constexpr int RARE_TEXT_Z = 12;
constexpr float NAME_BELOW_MIDDLE = 170.0f;
constexpr int NAME_Z = 13;
constexpr float TIP_BELOW_MIDDLE = 240.0f;
constexpr int TIP_Z = 14;
constexpr float TEXT_SIZE = 50.0f;
constexpr float GROW_SECONDS = 1.0f;

// Where a gained prize went, by its type.
std::string tipFor(const GashaponAward& award) {
    if (award.type == GashaponAward::TYPE_CLOTHING) {
        const Person* me = PersonManager::getInstance()->mMe;
        const bool meMale = me != nullptr && me->isMale();
        // The own tip needs both sides to agree: a male player with a boy's piece, or a player who
        // is not male with a piece for another owner. Mixed pairs get the couple tip. With no
        // player loaded, meMale is false.
        const bool forBoy = award.figureKey.getOwner() == GashaponAward::BOY;
        return tivoro::MUI::getString_MUI(meMale == forBoy ? tivoro::MUI::GASHAPON_GAIN_CLOTH_OWN_TIP
                                                           : tivoro::MUI::GASHAPON_GAIN_CLOTH_COUPLE_TIP);
    }
    if (award.type == GashaponAward::TYPE_PET_DRESS) {
        return tivoro::MUI::getString_MUI(tivoro::MUI::GASHAPON_GAIN_PETDRESS_TIP);
    }
    if (award.type == GashaponAward::TYPE_FURNITURE) {
        return tivoro::MUI::getString_MUI(tivoro::MUI::GASHAPON_GAIN_FURNITURE_TIP);
    }
    if (award.type == GashaponAward::TYPE_HOUSE) {
        return tivoro::MUI::getString_MUI(tivoro::MUI::GASHAPON_GAIN_HOUSE_TIP);
    }
    // Other types have no tip; the caller still adds its label, with empty text.
    return {};
}

engine::ui::Text* whiteText(const std::string& text) {
    auto* label = engine::ui::Text::create(text, tivoro::UiAssets::SYSTEM_FONT, TEXT_SIZE);
    label->setTextColor(engine::Color4B::WHITE);
    return label;
}

} // namespace

// Sets up the display and shows the first prize at once; later prizes come from taps on the cover.
// The cover's listener holds its own copy of the awards, so the caller's list may go away after
// this returns.
void GashaponPreviewLayer::displayGainAward(const std::vector<GashaponAward>& awards) {
    if (awards.empty()) {
        return;
    }
    // A result played twice shows its prizes once.
    removeChildByName(AWARD_LAYER_NODE_NAME);
    mShownAwardIndex = 0;
    auto* display = engine::Layer::create();
    display->setName(AWARD_LAYER_NODE_NAME);
    addChild(display, TOP_Z);
    auto* cover = createCoverButton(DARK_COVER_PICTURE);
    // The engine keeps the cover alive while its own tap removes the display.
    cover->addClickEventListener([this, awards](engine::Ref*) { showAwardStep(awards); });
    display->addChild(cover, COVER_Z);
    showAwardStep(awards);
}

// mShownAwardIndex is the prize to show next. With three awards the first call shows 0, the third
// shows 2 with the again button, and the fourth finds 3 >= 3 and closes the display. A call
// without a display does nothing.
void GashaponPreviewLayer::showAwardStep(const std::vector<GashaponAward>& awards) {
    engine::Node* display = getChildByName(AWARD_LAYER_NODE_NAME);
    if (display == nullptr) {
        return;
    }
    const auto count = static_cast<int>(awards.size());
    if (mShownAwardIndex >= count) {
        display->removeFromParent();
        return;
    }
    engine::Node* award = createOneAwardLayout(awards[static_cast<size_t>(mShownAwardIndex)]);
    award->setName(ONE_AWARD_LAYOUT);
    // The old prize goes before the new one is added: both carry the same name, and the removal
    // goes by name.
    display->removeChildByName(ONE_AWARD_LAYOUT);
    display->addChild(award);
    if (mShownAwardIndex == count - 1) {
        // The kind of draw is read from the number of prizes: one award ends at index 0 and offers
        // a single draw, ten end at index 9 and offer ten more.
        const bool once = mShownAwardIndex == 0;
        engine::ui::Button* again = createTwistAgainButton(once);
        again->setName(AGAIN_BUTTON);
        again->setPosition(AGAIN_POSITION);
        again->setZoomScale(0);
        again->addClickEventListener([this, once](engine::Ref*) {
            // The result is not looked at, so the display closes even when the balance was short
            // and no draw started.
            sendMessageTwistEgg(once ? OPERATION_TWIST_EGG_AGAIN : OPERATION_TWIST_EGG_TEN_TIMES_AGAIN,
                                mEgg.eggId);
            removeChildByName(AWARD_LAYER_NODE_NAME);
        });
        display->addChild(again);
    }
    ++mShownAwardIndex;
}

// The layout has the size of the visible area and sits at its centre, so its children use screen
// positions and it grows from the middle. On a screen 1920 high the middle is 960: the light sits
// at 1030, the picture at 1130, the rareness at 895, the name at 790 and the tip at 720.
engine::Node* GashaponPreviewLayer::createOneAwardLayout(GashaponAward award) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 centre{visible.width / 2, visible.height / 2};
    auto* layout = engine::ui::Layout::create();
    layout->setContentSize(visible);
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setPosition(centre);
    // Without the armature files the prize is shown with no light behind it.
    if (engine::armature::Armature* light = createMachineArmature()) {
        light->setPosition({centre.x, centre.y + LIGHT_LIFT});
        light->getAnimation()->play(LIGHT_MOVEMENT);
        light->setScale(LIGHT_SCALE);
        layout->addChild(light, LIGHT_Z);
    }
    engine::Node* picture = GashaponPreviewDetail::createPrizePicture(mEgg.eggId, award);
    picture->setPosition({centre.x, centre.y + PICTURE_LIFT});
    layout->addChild(picture, PICTURE_Z);
    GashaponPreviewDetail::addRareness(layout, award, centre.y - RARENESS_BELOW_MIDDLE, BUBBLE_Z,
                                       RARE_TEXT_Z);
    auto* name = whiteText(award.name);
    name->setPosition({centre.x, centre.y - NAME_BELOW_MIDDLE});
    layout->addChild(name, NAME_Z);
    auto* tip = whiteText(tipFor(award));
    tip->setPosition({centre.x, centre.y - TIP_BELOW_MIDDLE});
    layout->addChild(tip, TIP_Z);
    // Starts at nothing and grows to full size in GROW_SECONDS. The steps do not wait for this, so
    // a tap during the growth already moves on to the next prize.
    layout->setScale(0);
    layout->runAction(engine::ScaleTo::create(GROW_SECONDS, 1.0f));
    return layout;
}

// Uses the prices for a repeated draw, uncapped. The price line is filled first because its width
// decides where it starts.
engine::ui::Button* GashaponPreviewLayer::createTwistAgainButton(bool once) {
    auto* button = engine::ui::Button::create(ShopWidgets::asset(AGAIN_PICTURE));
    const GashaponPriceTag::Parts parts = GashaponPriceTag::partsOf(button);
    const int64_t price = once ? mEgg.againPrice : mEgg.tenTimesAgainPrice;
    const int64_t listPrice = once ? mEgg.listPrice : mEgg.tenTimesListPrice();
    const float width = GashaponPriceTag::fill(parts, GashaponPriceTag::currencyPicture(mEgg.balanceType),
                                               price, listPrice, false);
    const engine::Size size = button->getContentSize();
    // Centres the line in the button's width less AGAIN_LABEL_X, then shifts it a little to the
    // right. A button 640 wide with a line of 180 gives (640 - 180 - 320) / 2 + 5 = 75, so the
    // line ends at 255, short of the label at 320.
    GashaponPriceTag::place(parts, (size.width - width - AGAIN_LABEL_X) / 2 + AGAIN_ICON_SHIFT,
                            size.height / 2 + AGAIN_ICON_LIFT, size.height / 2 + AGAIN_TEXT_LIFT);
    auto* label =
        engine::ui::ImageView::create(ShopWidgets::asset(once ? ONCE_AGAIN_PICTURE : TEN_AGAIN_PICTURE));
    label->setAnchorPoint({0, 0.5f});
    label->setPosition({AGAIN_LABEL_X, size.height / 2 + AGAIN_ICON_LIFT});
    button->addChild(label);
    return button;
}
