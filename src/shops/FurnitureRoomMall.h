#pragma once

#include "common/Observer.h"
#include "common/ScopedObservation.h"
#include "shops/FurnitureModule.h"
#include "shops/ShopFittingLayer.h"
#include "shops/ShopRecords.h"
#include "shops/ShopTexts.h"

#include <map>
#include <string>
#include <vector>

class FurniturePayLayer;

// The scene module "furnitureMall": the furniture shop. The couple tries furniture on sale in each
// room's live preview; the buy button shows how many chosen items can be bought and opens the checkout,
// which shares the selection. Both balances of the account show and stay current.
class FurnitureRoomMall : public FurnitureModule, public Observer {
public:
    static constexpr const char* MODULE_NAME = ShopTexts::FURNITURE_MALL;
    static constexpr const char* PAY_LAYER_NODE_NAME = "PAY_LAYER_NODE_NAME";
    static constexpr const char* BUY_BUTTON = ShopFittingLayer::BUY_BUTTON;
    static constexpr const char* CHOOSE_NUM_IMAGE = ShopFittingLayer::CHOOSE_NUM_IMAGE;
    static constexpr const char* CHOOSE_NUM_TAG = ShopFittingLayer::CHOOSE_NUM_TAG;
    static constexpr const char* BALANCE_CANDY = ShopTexts::BALANCE_CANDY;
    static constexpr const char* BALANCE_DIAMOND = ShopTexts::BALANCE_DIAMOND;
    static constexpr int PAY_LAYER_Z = 3;

    using Item = SaleItem;

    static FurnitureRoomMall* create();

    const std::vector<Item>& getItems() const { return mItems; }
    // The selected keys on sale and not owned; a selected suit counts once.
    int getSelectedItemNum() const;
    // The refusal text of the buy button, "" when the checkout may open.
    std::string checkConditionForBuy() const;
    void onBuyButtonClicked();
    void showPayLayer();
    FurniturePayLayer* getPayLayer() const;
    void updateBuyButton();
    void selectionChanged() override { updateBuyButton(); }
    void setCandy(int amount);
    void setDiamond(int amount);
    void update(Subject* subject) override;

protected:
    FurnitureRoomMall();
    ~FurnitureRoomMall() override;
    friend class engine::Creation;

    bool init() override;
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;
    void buildButtons() override;
    void fillView(FurnitureRoomView* view) override;

private:
    std::string setSaleItems(const rapidjson::Value& content);
    std::string androidBackPressed(const rapidjson::Value& content);
    void closePayLayer();
    void setBalance(const char* name, int amount, bool candy, float top);

    std::vector<Item> mItems;
    std::map<FigureKey, int> mItemIndex;
    ScopedObservation mCandyObservation;
    ScopedObservation mDiamondObservation;
};
