// The house mall's records, modes, selection and messages; its screen is built in HouseMallScreen.cpp and
// HouseMallPages.cpp.
#include "house/mall/HouseMall.h"

#include "actors/PersonManager.h"
#include "bridge/channel/HostSender.h"
#include "common/JsonReader.h"
#include "common/MUI.h"
#include "house/mall/HouseMallPayLayer.h"
#include "house/mall/HouseMallPayLayer_sample.h"
#include "house/mall/HouseMallSample.h"
#include "house/mall/PreviewHouse.h"
#include "house/mall/PreviewRoof.h"
#include "shops/ShopWidgets.h"
#include "ui/Account.h"
#include "ui/PromptManager.h"
#include "ui/Statistic.h"
#include "ui/UiAssets.h"

#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/LayerColor.h>
#include <engine/ui/Button.h>

#include <algorithm>
#include <array>

// Keeps the mall's goods, mode, scene and choices, and carries a purchase from the tap to the
// host's answer. Host messages enter through handleOperation and reach private handlers that
// change this state and then rebuild pages or layers from it. Chosen items live in mSelection and
// are mirrored by highlight nodes that share their index with the current list, so both change
// together. An open preview holds the scene and pages still: goods that arrive meanwhile are
// stored, and the back action rebuilds the pages once the preview is gone. The checkout is a
// single named child, looked up by that name when going back or handling a purchase result.
HouseMall* HouseMall::create() {
    return engine::create<HouseMall>();
}

// Observation starts here, before any layer exists; init ends by notifying both balances, so the
// amounts arrive once the screen is built.
HouseMall::HouseMall() : SceneModule(MODULE_NAME, FrameRate::FOLLOW_ACTORS) {
    PersonManager::getInstance()->mMeScene = MODULE_NAME;
    Account* account = Account::getInstance();
    mCandyObservation.observe(&account->mCandy, this);
    mDiamondObservation.observe(&account->mDiamond, this);
}

HouseMall::~HouseMall() = default;

std::vector<HouseItem::PosKey> HouseMall::parseSampleConfig(const HouseItem::Key& key) {
    return HouseMallSample::parseSampleConfig(key);
}

std::string HouseMall::constructSampleSuffixPath(const HouseItem::Key& key, const std::string& fileName) {
    return HouseMallSample::constructSampleSuffixPath(key, fileName);
}

bool HouseMall::init() {
    if (!SceneModule::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create({255, 255, 255, 255}, visible.width, visible.height), -1);
    // All five layers are made before the build calls below that work with them. Normal and sample
    // layer can share z order 1 because only one of them is visible at a time; the switch (2), the
    // preview (3) and the navigation (4) stack above them, and a checkout at PAY_LAYER_Z_ORDER
    // covers them all.
    mNormalLayer = engine::Layer::create();
    mSampleLayer = engine::Layer::create();
    mNavigationLayer = engine::Layer::create();
    mSwitchLayer = engine::Layer::create();
    mPreviewLayer = engine::Layer::create();
    addChild(mNormalLayer, 1);
    addChild(mSampleLayer, 1);
    addChild(mNavigationLayer, 4);
    addChild(mSwitchLayer, 2);
    addChild(mPreviewLayer, 3);
    refreshNavigationBarLayer(true, false);
    initSwitchNormalSampleLayer();
    initLayer_normal();
    initLayer_sample();
    // Both modes are built by now; this hides the sample layer, so the mall opens in normal mode.
    switchNormalSampleLayer(false);
    Account* account = Account::getInstance();
    account->mCandy.notify();
    account->mDiamond.notify();
    return true;
}

std::string HouseMall::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    static const std::array<Operation<HouseMall>, 5> operations{{
        {OPERATION_SET_SALE_ITEMS, &HouseMall::setSaleItems},
        {OPERATION_SHOW_LOCATION, &HouseMall::showLocation},
        {OPERATION_SHOW_GUIDE_VIEW, &HouseMall::showGuideView},
        {OPERATION_ANDROID_BACK_PRESSED, &HouseMall::androidBackPressed},
        {OPERATION_BUY_ITEMS_RESULT, &HouseMall::buyItemsResult},
    }};
    return runOperation(*this, operations, operation, content);
}

// One observer serves both balances, so the subject's address tells which of them changed.
void HouseMall::update(Subject* subject) {
    Account* account = Account::getInstance();
    if (subject == &account->mCandy) {
        setCandy(account->mCandy.getValue());
    } else if (subject == &account->mDiamond) {
        setDiamond(account->mDiamond.getValue());
    }
}

std::string HouseMall::setSaleItems(const rapidjson::Value& content) {
    // Emptied first, so goods from an earlier message cannot remain beside the new ones.
    mSaleLists.clear();
    mHouseSamples.clear();
    mRoofSamples.clear();
    // A null value that stands in when the message has no ITEMS array, so the parser still gets a
    // valid reference.
    static const rapidjson::Value none;
    const rapidjson::Value* items = JsonReader::findArray(content, ITEMS);
    HouseMallLists::parseItems(items != nullptr ? *items : none, mSaleLists, mHouseSamples, mRoofSamples);
    // switchToScene below returns at once while a preview is open, so the flag remembers that the
    // pages still show the old goods.
    if (isPreviewOpen()) {
        mIsPageViewStale = true;
    }
    switchToScene(mCurScene);
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string HouseMall::showLocation(const rapidjson::Value& content) {
    // Any text other than "roof" selects the house.
    switchToScene(JsonReader::view(content, LOCATION) == LOCATION_ROOF ? ROOF : HOUSE);
    // Needed even when the scene change was refused: the picker stays hidden for as long as a
    // preview is open.
    refreshNavigationBarLayer(false, isPreviewOpen());
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string HouseMall::showGuideView(const rapidjson::Value&) {
    showGuideView_normal();
    return StageMessageHandler::HANDLE_SUCCESS;
}

std::string HouseMall::androidBackPressed(const rapidjson::Value&) {
    backButtonPressedCallback();
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Derived from the preview layer's children instead of a flag, so adding or removing the preview
// is enough to change the answer. The null test covers calls made before init has created the
// layer.
bool HouseMall::isPreviewOpen() const {
    return mPreviewLayer != nullptr && mPreviewLayer->getChildrenCount() > 0;
}

void HouseMall::switchNormalSampleLayer(bool sample) {
    mIsSampleMode = sample;
    mSampleLayer->setVisible(sample);
    mNormalLayer->setVisible(!sample);
}

void HouseMall::switchToScene(CategoryScene scene) {
    if (isPreviewOpen()) {
        return;
    }
    // Set before the refreshes, because curSamples chooses between house and roof samples by this
    // field.
    mCurScene = scene;
    switchNormalSampleLayer(mIsSampleMode);
    refreshPageView();
    showFirstCategory(true);
}

void HouseMall::refreshPageView() {
    refreshPageView_normal(mCurNormalList);
    refreshPageView_sample();
    mIsPageViewStale = false;
}

void HouseMall::refreshAllForSamplerPreviewLayer(bool open) {
    if (open) {
        // Hides the layers directly instead of through switchNormalSampleLayer, which would
        // overwrite mIsSampleMode; the closing branch needs that value to bring back the right
        // mode.
        mNormalLayer->setVisible(false);
        mSampleLayer->setVisible(false);
        mSwitchLayer->setVisible(false);
        refreshNavigationBarLayer(false, true);
        return;
    }
    switchNormalSampleLayer(mIsSampleMode);
    mSwitchLayer->setVisible(true);
    refreshNavigationBarLayer(false, false);
}

// The static empty vector gives the reference a target when the list key is unknown. A reference
// into mSaleLists lasts only until setSaleItems clears the map.
const std::vector<HouseMall::Item>& HouseMall::curNormalItems() const {
    static const std::vector<Item> none;
    const auto found = mSaleLists.find(mCurNormalList);
    return found == mSaleLists.end() ? none : found->second;
}

const std::vector<HouseMall::Item>& HouseMall::curSamples() const {
    return mCurScene == ROOF ? mRoofSamples : mHouseSamples;
}

// The visible highlight node is the state that is read here; an index without a node counts as not
// highlighted.
bool HouseMall::isNormalHighlighted(size_t index) const {
    return index < mNormalHighlights.size() && mNormalHighlights[index]->isVisible();
}

bool HouseMall::isSampleHighlighted(size_t index) const {
    return index < mSampleHighlights.size() && mSampleHighlights[index]->isVisible();
}

// Keeps at most one item per type. With A of type 3 and B of type 5 chosen, selecting C of type 3
// first drops A and leaves B, C in that order.
void HouseMall::selectHouseItem_normal(const Item& item) {
    const auto sameType = std::find_if(mSelection.begin(), mSelection.end(), [&item](const Item& chosen) {
        return chosen.key.type == item.key.type;
    });
    if (sameType != mSelection.end()) {
        // The copy is needed: deselectHouseItem_normal erases the entry and then still compares
        // keys with its argument, which would by then refer to a moved or ended element.
        const Item replaced = *sameType;
        deselectHouseItem_normal(replaced);
    }
    mSelection.push_back(item);
    const std::vector<Item>& list = curNormalItems();
    // Only the current list's cells are touched, and the loop stops at the shorter of the two
    // vectors because there may be fewer highlights than items.
    for (size_t i = 0; i < list.size() && i < mNormalHighlights.size(); ++i) {
        if (list[i].key == item.key) {
            mNormalHighlights[i]->setVisible(true);
        }
    }
}

// The argument must not be a reference into mSelection, since the entry is erased before the key
// is used again. For an item that was not chosen, only the highlight loop has an effect.
void HouseMall::deselectHouseItem_normal(const Item& item) {
    const auto chosen = std::find_if(mSelection.begin(), mSelection.end(),
                                     [&item](const Item& entry) { return entry.key == item.key; });
    if (chosen != mSelection.end()) {
        mSelection.erase(chosen);
    }
    const std::vector<Item>& list = curNormalItems();
    for (size_t i = 0; i < list.size() && i < mNormalHighlights.size(); ++i) {
        if (list[i].key == item.key) {
            mNormalHighlights[i]->setVisible(false);
        }
    }
}

void HouseMall::tapNormalItem(size_t index) {
    const std::vector<Item>& list = curNormalItems();
    if (index >= list.size()) {
        return;
    }
    const Item item = list[index];
    refreshItemDetailView_normal(item);
    // The highlight decides the direction of the toggle. If an item is chosen but its highlight is
    // not showing, selecting it replaces its own entry of the same type, so no duplicate arises.
    if (isNormalHighlighted(index)) {
        deselectHouseItem_normal(item);
    } else {
        selectHouseItem_normal(item);
    }
    refreshBuyBadge();
}

template <typename Checkout> Checkout* HouseMall::showCheckout(Checkout* checkout) {
    if (checkout == nullptr) {
        return nullptr;
    }
    // Removed only after the null test, so a failed creation leaves an open checkout in place, and
    // the name never belongs to two checkouts put up here.
    removeChildByName(PAY_LAYER_NODE_NAME);
    checkout->setAnchorPoint({0, 0});
    checkout->setName(PAY_LAYER_NODE_NAME);
    addChild(checkout, PAY_LAYER_Z_ORDER);
    return checkout;
}

void HouseMall::openNormalCheckout() {
    if (mSelection.empty()) {
        return;
    }
    auto* checkout = showCheckout(HouseMallPayLayer::create());
    if (checkout == nullptr) {
        return;
    }
    // A copy, so that setting ownNum to 1 for the checkout's rows leaves the selection's own
    // values alone.
    std::vector<Item> rows = mSelection;
    for (Item& row : rows) {
        row.ownNum = 1;
    }
    checkout->setData(rows);
}

void HouseMall::selectSampleItem(size_t index) {
    // Clearing comes before the range check: an index past the end leaves no highlight, while
    // mCurSample keeps its former value.
    for (const engine::RefPtr<engine::Node>& highlight : mSampleHighlights) {
        highlight->setVisible(false);
    }
    const std::vector<Item>& samples = curSamples();
    if (index >= samples.size()) {
        return;
    }
    // Stored as a copy, so it stays valid when setSaleItems clears the sample vectors.
    mCurSample = samples[index];
    if (index < mSampleHighlights.size()) {
        mSampleHighlights[index]->setVisible(true);
    }
    refreshItemDetialView_sample(mCurSample, false);
}

void HouseMall::sendSceneEvent(const char* houseEvent, const char* roofEvent) const {
    Statistic::getInstance()->statisticEvent(mCurScene == ROOF ? roofEvent : houseEvent);
}

namespace {

// Fills a new preview, of the house or of the roof, with the sample and its buy action.
template <typename Preview>
Preview* createPreview(const HouseMall::Item& sample, const HouseMallLists::SaleLists& lists,
                       std::function<void()> buy) {
    Preview* preview = Preview::create();
    if (preview != nullptr) {
        preview->setData(sample, lists);
        preview->mBuyAction = std::move(buy);
    }
    return preview;
}

} // namespace

void HouseMall::previewButtonClicked() {
    // A default key means that no sample has been chosen yet.
    if (mCurSample.key == HouseItem::Key()) {
        return;
    }
    mPreviewLayer->removeAllChildren();
    // The sample's own type, not the current scene, decides between the house and the roof
    // preview.
    const bool house = mCurSample.key.type == HouseMallItem::SAMPLE_HOUSE;
    if (!house && mCurSample.key.type != HouseMallItem::SAMPLE_ROOF) {
        return;
    }
    Statistic::getInstance()->statisticEvent(house ? Statistic::furnitureEvent_sampleHouseClickPreview
                                                   : Statistic::furnitureEvent_sampleBalconyClickPreview);
    const char* buyEvent = house ? Statistic::furnitureEvent_sampleClickBuyfromHousePreview
                                 : Statistic::furnitureEvent_sampleClickBuyfromBalconyPreview;
    // Runs later, from the preview: openSampleCheckout reads mCurSample at that moment, while the
    // statistics event is fixed now.
    std::function<void()> buy = [this, buyEvent] {
        Statistic::getInstance()->statisticEvent(buyEvent);
        openSampleCheckout();
    };
    // The casts give both branches one common type, which the conditional operator requires for
    // two unrelated preview pointers.
    engine::Node* preview =
        house ? static_cast<engine::Node*>(createPreview<PreviewHouse>(mCurSample, mSaleLists, buy))
              : static_cast<engine::Node*>(createPreview<PreviewRoof>(mCurSample, mSaleLists, buy));
    if (preview == nullptr) {
        return;
    }
    // From here on isPreviewOpen is true and scene changes are refused; the next call hides the
    // layers underneath.
    mPreviewLayer->addChild(preview);
    refreshAllForSamplerPreviewLayer(true);
}

void HouseMall::sampleBuyButtonClicked() {
    sendSceneEvent(Statistic::furnitureEvent_sampleClickBuyfromHouseShop,
                   Statistic::furnitureEvent_sampleClickBuyfromBalconyShop);
    openSampleCheckout();
}

void HouseMall::openSampleCheckout() {
    if (mCurSample.key == HouseItem::Key()) {
        return;
    }
    if (auto* checkout = showCheckout(HouseMallPayLayer_sample::create())) {
        checkout->setData(mCurSample, mSaleLists);
    }
}

// Undoes one level per call. With a checkout opened from a preview, the first call closes the
// checkout, the second the preview, and the third asks the host to leave the mall.
void HouseMall::backButtonPressedCallback() {
    if (getChildByName(PAY_LAYER_NODE_NAME) != nullptr) {
        removeChildByName(PAY_LAYER_NODE_NAME);
    } else if (!isPreviewOpen()) {
        tivoro::sendPureOperation(MODULE_NAME, OPERATION_TRANSITION_BACK);
    } else {
        refreshAllForSamplerPreviewLayer(false);
        // Must come before switchToScene, which does nothing as long as the preview layer has
        // children.
        mPreviewLayer->removeAllChildren();
        if (mIsPageViewStale) {
            switchToScene(mCurScene);
        }
    }
}

std::string HouseMall::buyItemsResult(const rapidjson::Value& content) {
    engine::Node* open = getChildByName(PAY_LAYER_NODE_NAME);
    // A null result covers both no open checkout, for example one closed by the back action before
    // the answer came, and a child of another type; the answer is then ignored.
    auto* checkout = dynamic_cast<HousePayLayer*>(open);
    if (checkout == nullptr) {
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    // Only the exact text "true" counts as success.
    if (JsonReader::view(content, IS_SUCC) != TRUE_TEXT) {
        // Refused: the player may pay again.
        checkout->setPurchaseAnswered();
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    // A sample purchase stays in the mall and goes on to the dressing question; a purchase of
    // single items shows the success message and leaves.
    if (auto* sample = dynamic_cast<HouseMallPayLayer_sample*>(checkout)) {
        completeSamplePurchase(sample->getSample());
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    ShopWidgets::sendStrings(PersonManager::MODULE_NAME,
                             {{tivoro::HostMessage::OPERATION, OPERATION_SHOW_HUD},
                              {HUD_TYPE, HUD_SUCC},
                              {HUD_TEXT, BOUGHT_TEXT}});
    tivoro::sendPureOperation(MODULE_NAME, OPERATION_TRANSITION_BACK);
    return StageMessageHandler::HANDLE_SUCCESS;
}

void HouseMall::completeSamplePurchase(Item sample) {
    sendSceneEvent(Statistic::furnitureEvent_sampleBuyHouseSucc,
                   Statistic::furnitureEvent_sampleBuyBalconySucc);
    removeChildByName(PAY_LAYER_NODE_NAME);
    // Captured now, so the declined event matches the scene of the purchase even if the scene
    // changes before the player answers.
    const bool roof = mCurScene == ROOF;
    // The bought sample itself: new goods may change the current sample before the player answers.
    PromptManager::getInstance()->showMessageBox_twoButton(
        tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_SAMPLE_WHETHER_SAVE), DECLINE_TEXT,
        tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_SAMPLE_DRESS_NOW),
        [roof] {
            Statistic::getInstance()->statisticEvent(
                roof ? Statistic::furnitureEvent_sampleCancelBalconyQuickdress
                     : Statistic::furnitureEvent_sampleCancelHouseQuickdress);
        },
        [this, sample] { sendMessage_dressSample(sample); }, false);
}

void HouseMall::sendMessage_dressSample(const Item& sample) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // A retry enters this method again while the earlier blocker is still up; removing it first
    // keeps them from piling up.
    removeChildByName(AFTER_DRESS_SAMPLE_BUTTON);
    auto* blocker = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    const engine::Size size = blocker->getContentSize();
    // Stretches the picture over the whole visible area: a 20 by 10 picture on a 1000 by 500
    // screen is scaled by 50 both ways. An empty size would divide by zero, so it is left
    // unscaled.
    if (size.width > 0 && size.height > 0) {
        blocker->setScale(visible.width / size.width, visible.height / size.height);
    }
    blocker->setPosition({visible.width / 2, visible.height / 2});
    blocker->setName(AFTER_DRESS_SAMPLE_BUTTON);
    const bool roof = mCurScene == ROOF;
    // A tap on the blocker asks again: declining removes the blocker, accepting sends the layout
    // once more. The inner callback holds its own copy of the sample, because the retry removes
    // the blocker, whose listener owns the outer copy, before it reads the sample.
    blocker->addClickEventListener([this, sample, roof](engine::Ref*) {
        PromptManager::getInstance()->showMessageBox_twoButton(
            tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_SAMPLE_SAVE_FAIL), DECLINE_TEXT,
            tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_SAMPLE_DRESS_NOW),
            [this, roof] {
                removeChildByName(AFTER_DRESS_SAMPLE_BUTTON);
                Statistic::getInstance()->statisticEvent(
                    roof ? Statistic::furnitureEvent_sampleCancelBalconyQuickdress
                         : Statistic::furnitureEvent_sampleCancelHouseQuickdress);
            },
            [this, sample] { sendMessage_dressSample(sample); }, false);
    });
    // The largest 32-bit z order keeps the blocker above even the checkout, and it is in place
    // before the message goes out.
    addChild(blocker, TOP_Z_ORDER);
    rapidjson::Document content = HouseMallSample::dressContent(sample.key, parseSampleConfig(sample.key));
    StageMessageHandler::getInstance()->sendMessage(MODULE_NAME, content);
}
