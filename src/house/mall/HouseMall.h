#pragma once

#include "common/Observer.h"
#include "common/ScopedObservation.h"
#include "house/mall/HouseMallItem.h"
#include "house/mall/HouseMallLists.h"
#include "house/mall/HousePayLayer.h"
#include "ui/SceneModule.h"

#include <engine/Create.h>
#include <engine/RefPtr.h>

#include <string>
#include <vector>

namespace engine {
class Layer;
class Node;
namespace ui {
class Layout;
}
} // namespace engine
class AsyncPageView;

// The house mall "houseMall": the furniture of the couple's house and roof garden on sale, in normal
// mode as single items chosen by first, second and third category and bought together through the
// checkout, in sample mode as whole sample layouts, each to preview on a live map or to buy through the
// sample checkout, after which the player may dress the house with it at once. A scene picker switches
// between the house's and the roof's goods; the balances follow the account. Engine thread only.
class HouseMall : public SceneModule, public Observer {
public:
    using Item = HouseMallItem;
    enum CategoryScene : int32_t { HOUSE = 0, ROOF = 1 };

    static constexpr const char* MODULE_NAME = HousePayLayer::MALL_MODULE;
    static constexpr const char* OPERATION_SET_SALE_ITEMS = "setSaleItems";
    static constexpr const char* OPERATION_SHOW_LOCATION = "showLocation";
    static constexpr const char* OPERATION_SHOW_GUIDE_VIEW = "showGuideView";
    static constexpr const char* OPERATION_ANDROID_BACK_PRESSED = "androidBackPressed";
    static constexpr const char* OPERATION_BUY_ITEMS_RESULT = "buyItemsResult";
    static constexpr const char* OPERATION_TRANSITION_BACK = "transitionBack";
    static constexpr const char* OPERATION_DISMISS_GUIDE_VIEW = "dismissGuideView";
    static constexpr const char* OPERATION_SHOW_HUD = "showHud";
    static constexpr const char* ITEMS = "ITEMS";
    static constexpr const char* LOCATION = "LOCATION";
    static constexpr const char* LOCATION_ROOF = "roof";
    static constexpr const char* IS_SUCC = "IS_SUCC";
    static constexpr const char* TRUE_TEXT = "true";
    static constexpr const char* HUD_TYPE = "TYPE";
    static constexpr const char* HUD_TEXT = "TEXT";
    static constexpr const char* HUD_SUCC = "succ";
    static constexpr const char* BOUGHT_TEXT = "购买成功";
    static constexpr const char* DECLINE_TEXT = "不使用";
    static constexpr const char* PAY_LAYER_NODE_NAME = "PAY_LAYER_NODE_NAME";
    static constexpr const char* AFTER_DRESS_SAMPLE_BUTTON = "AFTER_DRESS_SAMPLE_BUTTON";
    static constexpr const char* BIG_PREVIEW_VIEW = "BIG_PREVIEW_VIEW";
    static constexpr const char* PAGE_VIEW_NODE_NAME = "PAGE_VIEW_NODE_NAME";
    static constexpr const char* GUIDE_VIEW_NODE_NAME = "GUIDE_VIEW_NODE_NAME";
    static constexpr int PAY_LAYER_Z_ORDER = 10000;
    static constexpr int TOP_Z_ORDER = 2147483647;

    static HouseMall* create();
    ~HouseMall() override;

    void update(Subject* subject) override;

    // The sample's parts (see HouseMallSample).
    static std::vector<HouseItem::PosKey> parseSampleConfig(const HouseItem::Key& key);
    static std::string constructSampleSuffixPath(const HouseItem::Key& key, const std::string& fileName);

    // Modes and scenes.
    void switchNormalSampleLayer(bool sample);
    // Nothing while a preview is open.
    void switchToScene(CategoryScene scene);
    void refreshPageView();
    void refreshAllForSamplerPreviewLayer(bool open);
    bool isPreviewOpen() const;

    // Normal mode: at most one item per type, in the order chosen.
    void selectHouseItem_normal(const Item& item);
    void deselectHouseItem_normal(const Item& item);
    // A tap on the cell of the current list's item at index: its detail, then the selection toggles.
    void tapNormalItem(size_t index);
    void openNormalCheckout();

    // Sample mode.
    void selectSampleItem(size_t index);
    void previewButtonClicked();
    void sampleBuyButtonClicked();
    void openSampleCheckout();
    // The blocker, then the layout save of the sample's parts.
    void sendMessage_dressSample(const Item& sample);

    void backButtonPressedCallback();
    void showGuideView_normal();
    void setCandy(int amount);
    void setDiamond(int amount);
    // A swipe over the large picture, from its first to its last touch point.
    void bigPictureSwiped(const std::vector<engine::Vec2>& track);

    bool isSampleMode() const { return mIsSampleMode; }
    CategoryScene getCurScene() const { return mCurScene; }
    const HouseMallLists::SaleLists& getSaleLists() const { return mSaleLists; }
    const std::vector<Item>& getHouseSamples() const { return mHouseSamples; }
    const std::vector<Item>& getRoofSamples() const { return mRoofSamples; }
    const std::vector<Item>& getSelection() const { return mSelection; }
    const Item& getCurSample() const { return mCurSample; }
    const std::string& getCurNormalList() const { return mCurNormalList; }
    // The current normal list's items (empty when none).
    const std::vector<Item>& curNormalItems() const;
    const std::vector<Item>& curSamples() const;
    bool isNormalHighlighted(size_t index) const;
    bool isSampleHighlighted(size_t index) const;
    engine::Layer* getNormalLayer() const { return mNormalLayer; }
    engine::Layer* getSampleLayer() const { return mSampleLayer; }
    engine::Layer* getNavigationLayer() const { return mNavigationLayer; }
    engine::Layer* getSwitchLayer() const { return mSwitchLayer; }
    engine::Layer* getPreviewLayer() const { return mPreviewLayer; }
    engine::Node* getFirstCategoryLayer() const { return mFirstCategoryLayer; }

protected:
    HouseMall();
    friend class engine::Creation;
    bool init() override;
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;

private:
    std::string setSaleItems(const rapidjson::Value& content);
    std::string showLocation(const rapidjson::Value& content);
    std::string showGuideView(const rapidjson::Value& content);
    std::string androidBackPressed(const rapidjson::Value& content);
    std::string buyItemsResult(const rapidjson::Value& content);
    // By value: the checkout that holds the sample goes first.
    // The checkout replaces any other as the child PAY_LAYER_NODE_NAME; null when none was made.
    template <typename Checkout> Checkout* showCheckout(Checkout* checkout);
    void completeSamplePurchase(Item sample);
    void sendSceneEvent(const char* houseEvent, const char* roofEvent) const;

    // The screen (HouseMallScreen.cpp, HouseMallPages.cpp).
    void refreshNavigationBarLayer(bool build, bool hidePicker);
    void setPickerState(CategoryScene scene);
    void initSwitchNormalSampleLayer();
    void setSwitchPanelState(bool sample);
    void initLayer_normal();
    void initSelectionLayer();
    void initLayer_sample();
    void setFirstCategoryColours(bool functional);
    void showFirstCategory(bool functional);
    engine::Node* createSecondCategoryLayer(const std::string& firstKey);
    engine::Node* createThirdCategoryLayer(const std::string& firstKey, const std::string& secondKey);
    void setSecondThirdCategoryLayer(engine::Node* strip);
    void refreshPageView_normal(const std::string& listKey);
    engine::ui::Layout* createPageCallback_normal(AsyncPageView* view, int page);
    engine::ui::Layout* createPageCallback_sample(AsyncPageView* view, int page);
    void refreshPageView_sample();
    void refreshItemDetailView_normal(const Item& item);
    void refreshItemDetialView_sample(const Item& item, bool empty);
    void refreshBuyBadge();
    AsyncPageView* createPageView(engine::Node* parent, size_t count,
                                  std::vector<engine::RefPtr<engine::Node>>& highlights, bool sample);
    engine::ui::Layout* createPage(int page, bool sample);

    engine::Layer* mNormalLayer = nullptr;
    engine::Layer* mSampleLayer = nullptr;
    engine::Layer* mNavigationLayer = nullptr;
    engine::Layer* mSwitchLayer = nullptr;
    engine::Layer* mPreviewLayer = nullptr;
    bool mIsSampleMode = false;
    CategoryScene mCurScene = HOUSE;
    engine::Node* mFirstCategoryLayer = nullptr;
    engine::Node* mDetailPanel = nullptr;
    engine::Node* mSampleNameStrip = nullptr;
    HouseMallLists::SaleLists mSaleLists;
    std::vector<Item> mHouseSamples;
    std::vector<Item> mRoofSamples;
    std::string mCurNormalList;
    std::vector<Item> mSelection;
    Item mCurSample;
    std::vector<engine::RefPtr<engine::Node>> mNormalHighlights;
    std::vector<engine::RefPtr<engine::Node>> mSampleHighlights;
    // The goods changed while a preview was open; the pages follow when it closes.
    bool mIsPageViewStale = false;
    ScopedObservation mCandyObservation;
    ScopedObservation mDiamondObservation;
};
