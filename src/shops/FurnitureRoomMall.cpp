/*
 * Offers furniture for trying on, counts the chosen pieces still to be paid for and opens the
 * checkout for them. setSaleItems keeps mItems and mItemIndex in step, and getSelectedItemNum uses
 * both for the number on the buy button and for refusing an empty purchase. The checkout works on
 * this module's own calculator, so a row deleted there changes the selection here, and
 * closePayLayer refreshes the view to show it. The balances are independent of this and arrive
 * through update.
 */
#include "shops/FurnitureRoomMall.h"

#include "bridge/channel/StageMessageHandler.h"
#include "common/MUI.h"
#include "shops/FurniturePayLayer.h"
#include "shops/ShopFittingLayer.h"
#include "shops/ShopWidgets.h"
#include "ui/Account.h"
#include "ui/BalanceNode.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/Text.h>

#include <array>

namespace {

constexpr float BALANCE_RIGHT = 170.0f;
constexpr float CANDY_TOP = 85.0f;
constexpr float DIAMOND_TOP = 165.0f;

} // namespace

FurnitureRoomMall::FurnitureRoomMall() : FurnitureModule(MODULE_NAME, FurnitureRoomView::Mode::MALL) {
    Account* account = Account::getInstance();
    mCandyObservation.observe(&account->mCandy, this);
    mDiamondObservation.observe(&account->mDiamond, this);
}

FurnitureRoomMall::~FurnitureRoomMall() = default;

FurnitureRoomMall* FurnitureRoomMall::create() {
    return engine::create<FurnitureRoomMall>();
}

bool FurnitureRoomMall::init() {
    if (!FurnitureModule::init()) {
        return false;
    }
    // Follows the base init because the reports end in setBalance, which adds nodes to this
    // module.
    Account* account = Account::getInstance();
    account->mCandy.notify();
    account->mDiamond.notify();
    return true;
}

void FurnitureRoomMall::buildButtons() {
    // updateBuyButton later finds the button under the name BUY_BUTTON, which has to come from
    // createBuyButton, as none is set here.
    engine::ui::Button* buy = ShopFittingLayer::createBuyButton();
    buy->addClickEventListener([this](engine::Ref*) { onBuyButtonClicked(); });
    addChild(buy, BAR_Z);
}

void FurnitureRoomMall::fillView(FurnitureRoomView* view) {
    view->setSaleData(mItems, &calculator());
}

std::string FurnitureRoomMall::handleOperation(const std::string& operation,
                                               const rapidjson::Value& content) {
    static const std::array<Operation<FurnitureRoomMall>, 3> operations{{
        {ShopTexts::OPERATION_SET_SALE_ITEMS, &FurnitureRoomMall::setSaleItems},
        {OPERATION_SHOW_LOCATION, &FurnitureRoomMall::showLocation},
        {ShopTexts::OPERATION_ANDROID_BACK_PRESSED, &FurnitureRoomMall::androidBackPressed},
    }};
    return runOperation(*this, operations, operation, content);
}

std::string FurnitureRoomMall::setSaleItems(const rapidjson::Value& content) {
    mItems = ShopRecords::readSale(content, ShopTexts::ITEMS, FurnitureShapes::RECORDS);
    ShopRecords::sortSale(mItems);
    // The index stores positions in mItems, so it can only be built after the sort. Old entries
    // have to go first, or they would point to other records or past the end of a shorter list.
    mItemIndex.clear();
    for (size_t i = 0; i < mItems.size(); ++i) {
        mItemIndex.emplace(mItems[i].key, static_cast<int>(i));
    }
    refreshCurrentItemLayer();
    // The count looks keys up in mItemIndex, so it is renewed only once the index is complete.
    updateBuyButton();
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Of three selected keys, one owned, one without a sale record and one for sale but not owned,
// only the last counts, which gives 1.
int FurnitureRoomMall::getSelectedItemNum() const {
    int count = 0;
    for (const Furniture::Key& key : getCalculator().getSelectedKeys()) {
        const auto found = mItemIndex.find(FurnitureShapes::toFigure(key));
        if (found != mItemIndex.end() && !mItems[static_cast<size_t>(found->second)].isOwned) {
            ++count;
        }
    }
    return count;
}

void FurnitureRoomMall::updateBuyButton() {
    ShopFittingLayer::showChosenCount(getChildByName(BUY_BUTTON), static_cast<size_t>(getSelectedItemNum()));
}

// An empty text means that buying is allowed. The refusal also applies when pieces are selected
// but all of them are owned already.
std::string FurnitureRoomMall::checkConditionForBuy() const {
    return getSelectedItemNum() == 0 ? tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_NO_ITEM_CHOOSEN)
                                     : std::string();
}

void FurnitureRoomMall::onBuyButtonClicked() {
    const std::string refusal = checkConditionForBuy();
    if (!refusal.empty()) {
        ShopWidgets::showToast(this, refusal, ShopWidgets::SHOP_TOAST_HOLD_SECONDS);
        return;
    }
    showPayLayer();
}

FurniturePayLayer* FurnitureRoomMall::getPayLayer() const {
    return dynamic_cast<FurniturePayLayer*>(getChildByName(PAY_LAYER_NODE_NAME));
}

void FurnitureRoomMall::showPayLayer() {
    // Drops a checkout left from before, so the name leads to the new one.
    removeChildByName(PAY_LAYER_NODE_NAME);
    FurniturePayLayer* layer = FurniturePayLayer::create();
    if (layer == nullptr) {
        return;
    }
    layer->setName(PAY_LAYER_NODE_NAME);
    layer->setLocalZOrder(PAY_LAYER_Z);
    layer->setOnBackButtonClickedCallback([this] { closePayLayer(); });
    addChild(layer);
    // Has to come last: a total of zero closes the checkout from inside this call, and
    // closePayLayer then needs the callback, the name and the parent to be in place.
    layer->setData(mItems, &calculator());
}

void FurnitureRoomMall::closePayLayer() {
    FurniturePayLayer* layer = getPayLayer();
    // Runs even when no checkout is found, so the view matches the selection in either case.
    refreshCurrentItemLayer();
    if (layer == nullptr) {
        return;
    }
    // Called from inside the checkout (its back button, or a refresh whose totals fell to zero): the
    // layer lives on to the end of the frame.
    layer->retain();
    // Gives back the extra reference only when the autorelease pool is emptied, so
    // removeFromParent cannot drop the last one while a method of the layer is still running.
    layer->autorelease();
    layer->removeFromParent();
}

std::string FurnitureRoomMall::androidBackPressed(const rapidjson::Value&) {
    // With the checkout open, the back key closes just that; the next press leaves the mall.
    if (getPayLayer() != nullptr) {
        closePayLayer();
    } else {
        sendTransitionBack();
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Replaces the node instead of changing its number, and removes the old one first so that a name
// stands for one node. On a visible area of 1080 x 1920 with a status bar of 60, candy lands at
// 910, 1775 and diamonds at 910, 1695.
void FurnitureRoomMall::setBalance(const char* name, int amount, bool candy, float top) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    removeChildByName(name);
    engine::Node* node = tivoro::createBalanceNode(amount, candy, true);
    node->setName(name);
    node->setPosition(visible.width - BALANCE_RIGHT, visible.height - top - statusBar());
    addChild(node, BAR_Z);
}

void FurnitureRoomMall::setCandy(int amount) {
    setBalance(BALANCE_CANDY, amount, true, CANDY_TOP);
}

void FurnitureRoomMall::setDiamond(int amount) {
    setBalance(BALANCE_DIAMOND, amount, false, DIAMOND_TOP);
}

// The mall keeps observing while the checkout is open, so its own figures stay current beneath it.
void FurnitureRoomMall::update(Subject* subject) {
    Account* account = Account::getInstance();
    if (subject == &account->mCandy) {
        setCandy(account->mCandy.getValue());
    } else if (subject == &account->mDiamond) {
        setDiamond(account->mDiamond.getValue());
    }
}
