#pragma once

#include "common/Observer.h"
#include "common/ScopedObservation.h"
#include "house/mall/HouseMallItem.h"

#include <engine/Layer.h>
#include <engine/ui/TableView.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

// The screen both house mall checkouts share: the tap catcher over the mall, the navigation bar with
// its title and back button, the table of rows (one sale record each, its own number the count), the
// balances as the account reports them, the pay summary and the pay button. The pay decision sends the
// first short currency, candy before diamonds, to the account module, else the member's purchase; once
// a purchase is sent the pay button waits for the host's answer (setPurchaseAnswered), so that no second
// purchase can be sent meanwhile. Engine thread only.
class HousePayLayer : public engine::Layer,
                      public engine::ui::TableViewDataSource,
                      public engine::ui::TableViewDelegate,
                      public Observer {
public:
    // The mall module, which receives the purchases.
    static constexpr const char* MALL_MODULE = "houseMall";
    static constexpr const char* BALANCE_NODE = "BALANCE_NODE";
    static constexpr const char* BACK_BUTTON = "BACK_BUTTON";
    static constexpr const char* ITEM_TABLE_VIEW = "ITEM_TABLE_VIEW";
    static constexpr const char* PAY_BUTTON = "PAY_BUTTON";
    static constexpr const char* PAY_SUMMARY_NODE = "PAY_SUMMARY_NODE";
    static constexpr const char* OPERATION_MONEY_NOT_ENOUGH = "moneyNotEnough";
    static constexpr const char* NUMBER = "NUMBER";
    static constexpr const char* BOTTOM_BAR_PICTURE = "default/cloakRoomMall/buy/bottom_bar.png";
    static constexpr const char* NAVIGATION_PICTURE = "default/cloakRoomMall/navigation_bar.png";
    static constexpr const char* NAVIGATION_BACK_PICTURE = "default/cloakRoomMall/buy/back.png";
    static constexpr const char* CELL_LINE_PICTURE = "default/house/tablecell_line.png";
    static constexpr float ROW_HEIGHT = 300.0f;
    static constexpr float BOTTOM_BAR_Y = 108.0f;
    static constexpr float COUNT_X = 913.0f;
    static constexpr float COUNT_Y = 140.0f;
    static constexpr int COUNT_FONT_SIZE = 44;
    static const engine::Color4B COUNT_COLOR;

    ~HousePayLayer() override;
    bool init() override;

    void setCandy(int amount);
    void setDiamond(int amount);
    void update(Subject* subject) override;
    // The host answered the purchase: the pay button takes taps again.
    void setPurchaseAnswered() { mIsPurchasePending = false; }
    bool isPurchasePending() const { return mIsPurchasePending; }
    void handleBuyButtonClicked(bool candyEnough, bool diamondEnough);

    const std::vector<HouseMallItem>& getRows() const { return mRows; }
    int32_t getCandyBalance() const { return mCandyBalance; }
    int32_t getDiamondBalance() const { return mDiamondBalance; }
    int64_t getCandyCost() const { return mCandyCost; }
    int64_t getDiamondCost() const { return mDiamondCost; }

    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override {}

protected:
    HousePayLayer();

    // The count widgets of a row at index.
    virtual void addRowCount(engine::ui::TableViewCell* cell, size_t index) = 0;
    // Sends the purchase of the rows to the host.
    virtual void sendPurchase() = 0;

    void reloadTable();
    // Replaces the summary by one holding the node.
    void showSummary(engine::Node* summary);
    // The costs the pay button checks the balances against; with no rows it does nothing.
    void setCosts(int64_t candy, int64_t diamond);
    float navigationHeight() const { return mNavigationHeight; }

    std::vector<HouseMallItem> mRows;

private:
    void buildNavigation();
    void placeBalance();

    int32_t mCandyBalance = 0;
    int32_t mDiamondBalance = 0;
    float mNavigationHeight = 0.0f;
    int64_t mCandyCost = 0;
    int64_t mDiamondCost = 0;
    bool mIsPurchasePending = false;
    ScopedObservation mCandyObservation;
    ScopedObservation mDiamondObservation;
};
