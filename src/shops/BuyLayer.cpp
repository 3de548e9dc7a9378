/*
 * Adds a present bar above the bottom bar of the shared checkout and decides what a purchase
 * message contains. setSelectedFigure picks the mode, sizes the table for it and fills the basket;
 * sendPurchase later reads that mode to choose the operation and the extra data. The present
 * message is kept as plain text beside the label that shows it, so the default text on the label
 * never gets into a message to the host.
 */
#include "shops/BuyLayer.h"

#include "actors/PersonManager.h"
#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/MUI.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Log.h>
#include <engine/ui/Button.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Text.h>

const engine::Color4B BuyLayer::DEFAULT_MESSAGE_COLOR{167, 167, 167, 255};

namespace {

constexpr const char* DELETE_LOG = "deleteButton->addClickEventListener()::idx=%d";
constexpr int LABEL_SIZE = 45;
constexpr int MESSAGE_SIZE = 50;
constexpr float LABEL_X = 100;
constexpr float EDIT_X = 1000;
constexpr float LABEL_GAP = 20;

// The member names under which keyArray writes each clothes key, used for both the bought and the
// worn lists.
const ShopWidgets::KeyMembers CLOTHES_KEYS{ShopRecords::SEX, ShopRecords::TYPE, ShopRecords::NAME};

} // namespace

BuyLayer::BuyLayer() : ShopBuyLayer(TABLE_VIEW_NODE_NAME, BOTTOM_BAR_NODE_NAME) {}

BuyLayer* BuyLayer::create() {
    return engine::create<BuyLayer>();
}

// Builds the bar once for both modes; setSelectedFigure shows or hides it. It stands at the height
// of the bottom bar, so that height must be known by now.
void BuyLayer::buildExtras() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    mPresentBar = engine::ui::Layout::create();
    mPresentBar->setPosition({0, bottomBarHeight()});
    mPresentBar->setContentSize({visible.width, PRESENT_BAR_HEIGHT});
    mPresentBar->setBackGroundImage(ShopWidgets::asset(PRESENT_PICTURE));
    mPresentBar->setTouchEnabled(true);
    mPresentBar->setSwallowTouches(true);
    auto* label = engine::ui::Text::create(
        tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_PRESENT_MESSAGE_LABEL),
        tivoro::UiAssets::SYSTEM_FONT, LABEL_SIZE);
    label->setTextColor(ShopWidgets::PINK);
    label->setPosition({LABEL_X, PRESENT_BAR_HEIGHT / 2});
    mPresentBar->addChild(label);
    mPresentLabel = engine::ui::Text::create("", tivoro::UiAssets::SYSTEM_FONT, MESSAGE_SIZE);
    // Anchored at its left edge, so the message grows to the right from a fixed start whatever its
    // length.
    mPresentLabel->setAnchorPoint({0, 0.5f});
    mPresentLabel->setPosition({LABEL_X + label->getContentSize().width + LABEL_GAP, PRESENT_BAR_HEIGHT / 2});
    mPresentBar->addChild(mPresentLabel);
    auto* edit = ShopWidgets::createButton(PRESENT_EDIT_PICTURE, {EDIT_X, PRESENT_BAR_HEIGHT / 2});
    edit->addClickEventListener([this](engine::Ref*) { sendModifyPresentMessage(); });
    mPresentBar->addChild(edit);
    addChild(mPresentBar);
    // Called after the label exists, so that the default text is shown from the start.
    setPresentMessage("");
}

void BuyLayer::setPresentMessage(const std::string& message) {
    mPresentMessage = message;
    // The message can be stored before the bar is built; there is just nothing to show it on yet.
    if (mPresentLabel == nullptr) {
        return;
    }
    // An empty message shows the default text in grey, but the stored message stays empty, and
    // that is what getPresentMessage returns and the host receives.
    if (message.empty()) {
        mPresentLabel->setString(
            tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_DEFAULT_PRESENT_MESSAGE));
        mPresentLabel->setTextColor(DEFAULT_MESSAGE_COLOR);
    } else {
        mPresentLabel->setString(message);
        mPresentLabel->setTextColor(ShopWidgets::PINK);
    }
}

void BuyLayer::sendModifyPresentMessage() {
    ShopWidgets::sendStrings(MODULE, {{tivoro::HostMessage::OPERATION, OPERATION_MODIFY_PRESENT_MESSAGE},
                                      {ShopTexts::PRESENT_MESSAGE, mPresentMessage}});
}

// Needs the present bar, so buildExtras must have run. For a present the table is rebuilt with 106
// passed for the bar's height, for me with 0. The mode is set first, because sendPurchase depends
// on it.
void BuyLayer::setSelectedFigure(bool forMe, const std::vector<SaleItem>& items) {
    mForMe = forMe;
    setPreviewNoSuit();
    rebuildTable(forMe ? 0 : PRESENT_BAR_HEIGHT);
    mPresentBar->setVisible(!forMe);
    fillBasket(items, true);
}

float BuyLayer::rowPreviewScale(const SaleItem& item) const {
    return item.key.getType() == SHIRT_TYPE ? SHIRT_SCALE : 1.0f;
}

// Just logs the row.
void BuyLayer::onDeleteRow(int index) {
    engine::log(DELETE_LOG, index);
}

void BuyLayer::sendPurchase(const std::vector<FigureKey>& keys) {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(mForMe ? OPERATION_BUY_FOR_ME : OPERATION_BUY_FOR_SPOUSE),
                      allocator);
    content.AddMember(rapidjson::StringRef(ShopTexts::FIGURES),
                      ShopWidgets::keyArray(keys, CLOTHES_KEYS, allocator), allocator);
    if (mForMe) {
        const Person* me = PersonManager::getInstance()->mMe;
        FigureCalculator after(me == nullptr || me->isMale() ? ShopRecords::BOY_OWNER
                                                             : ShopRecords::GIRL_OWNER);
        if (me != nullptr) {
            after.dress(me->getFigures());
        }
        after.dress(keys);
        content.AddMember(rapidjson::StringRef(DRESSED_FIGURES_AFTER_BUY),
                          ShopWidgets::keyArray(after.getFiguresWithoutSuit(), CLOTHES_KEYS, allocator),
                          allocator);
    } else {
        // Sent even when empty, so the member is present in every purchase for the partner.
        content.AddMember(rapidjson::StringRef(ShopTexts::PRESENT_MESSAGE),
                          rapidjson::Value(mPresentMessage.c_str(), allocator), allocator);
    }
    StageMessageHandler::getInstance()->sendMessage(MODULE, content);
}
