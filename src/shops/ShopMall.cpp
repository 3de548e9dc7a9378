/*
 * Runs a mall as two layers that take turns in one scene: init creates both, wires their buttons
 * to showLayer and the host, and shows the fitting layer. The layer out of use is detached but
 * stays alive through its RefPtr member. Balance changes go through update to both layers, so the
 * hidden one is current when it returns.
 */
#include "shops/ShopMall.h"

#include "bridge/channel/HostSender.h"
#include "shops/ShopBuyLayer.h"
#include "shops/ShopFittingLayer.h"
#include "shops/ShopTexts.h"
#include "ui/Account.h"

// Observing starts before init has made the layers, so update has to accept calls while both
// pointers are still null.
ShopMall::ShopMall(const std::string& moduleName) : SceneModule(moduleName, FrameRate::LOW) {
    Account* account = Account::getInstance();
    mCandyObservation.observe(&account->mCandy, this);
    mDiamondObservation.observe(&account->mDiamond, this);
}

ShopMall::~ShopMall() = default;

bool ShopMall::init() {
    if (!SceneModule::init()) {
        return false;
    }
    mFitting = createFittingLayer();
    mCheckout = createBuyLayer();
    if (!mFitting || !mCheckout) {
        return false;
    }
    const std::string module = getModuleName();
    mFitting->setOnBackButtonClickedCallback(
        [module] { tivoro::sendPureOperation(module, ShopTexts::OPERATION_TRANSITION_BACK); });
    mFitting->setOnBuyButtonClickedCallback([this] { showLayer(CHECKOUT); });
    mCheckout->setOnBackButtonClickedCallback([this] { showLayer(FITTING); });
    showLayer(FITTING);
    Account* account = Account::getInstance();
    // Notifying by hand brings the present balances into the new layers; it must follow their
    // creation, because update drops calls until both exist.
    account->mCandy.notify();
    account->mDiamond.notify();
    return true;
}

bool ShopMall::isFittingShown() const {
    return mFitting && mFitting->getParent() == this;
}

void ShopMall::showLayer(FunctionLayer layer) {
    for (engine::Node* shown :
         {static_cast<engine::Node*>(mFitting.get()), static_cast<engine::Node*>(mCheckout.get())}) {
        if (shown != nullptr && shown->getParent() != nullptr) {
            shown->removeFromParent();
        }
    }
    if (layer == FITTING) {
        addChild(mFitting.get());
        return;
    }
    addChild(mCheckout.get());
    // Runs at each switch to the checkout, so a choice changed after going back is handed over
    // anew.
    passSelection();
}

void ShopMall::update(Subject* subject) {
    if (!mFitting || !mCheckout) {
        return;
    }
    Account* account = Account::getInstance();
    if (subject == &account->mCandy) {
        mFitting->setCandy(account->mCandy.getValue());
        mCheckout->setCandy(account->mCandy.getValue());
    } else if (subject == &account->mDiamond) {
        mFitting->setDiamond(account->mDiamond.getValue());
        mCheckout->setDiamond(account->mDiamond.getValue());
    }
}

// Follows the on-screen back buttons: checkout returns to fitting, fitting asks the host to leave.
std::string ShopMall::androidBackPressed(const rapidjson::Value&) {
    if (isFittingShown()) {
        tivoro::sendPureOperation(getModuleName(), ShopTexts::OPERATION_TRANSITION_BACK);
    } else {
        showLayer(FITTING);
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}
