#pragma once

#include "shops/ShopMoney.h"
#include "shops/ShopRecords.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"

#include <engine/Layer.h>
#include <engine/ui/TableView.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

// The checkout template shared by the clothes, pet and estate malls: the basket of chosen sale records
// (a suit bought at its own price in place of its listed parts), totals per currency summed in 64 bits
// and capped, both balances, the balance check candy first, deleting rows, and the return through the
// back callback when the totals fall to zero. Members say how a basket is filled and what is sent.
class ShopBuyLayer : public engine::Layer, public engine::ui::TableViewDataSource {
public:
    static constexpr const char* BACK_BUTTON = ShopTexts::BACK_BUTTON;
    static constexpr const char* PAY_BUTTON = "PAY_BUTTON";
    static constexpr const char* PAY_SUMMARY_NODE = "PAY_SUMMARY_NODE";
    static constexpr const char* BALANCE_CANDY = ShopTexts::BALANCE_CANDY;
    static constexpr const char* BALANCE_DIAMOND = ShopTexts::BALANCE_DIAMOND;
    static constexpr const char* OPERATION_MONEY_NOT_ENOUGH = "moneyNotEnough";
    static constexpr const char* BOTTOM_BAR_PICTURE = "default/cloakRoomMall/buy/bottom_bar.png";
    static constexpr const char* BACKGROUND_PICTURE = "default/cloakRoomMall/buy/background.png";
    static constexpr const char* NAVIGATION_PICTURE = "default/cloakRoomMall/navigation_bar.png";
    static constexpr const char* NAVIGATION_BACK_PICTURE = "default/cloakRoomMall/buy/back.png";
    static constexpr const char* CELL_PICTURE = "default/cloakRoomMall/buy/cell_background.png";
    static constexpr const char* DELETE_PICTURE = "default/cloakRoomMall/buy/delete.png";
    static constexpr float ROW_WIDTH = 938.0f;
    static constexpr float ROW_HEIGHT = 330.0f;
    static constexpr float TABLE_MARGIN = 140.0f;
    static constexpr float TABLE_TOP_GAP = 80.0f;
    static constexpr float BOTTOM_BAR_Y = 108.0f;
    static constexpr int PAY_TITLE_SIZE = 60;
    static constexpr int NAVIGATION_TITLE_SIZE = 54;

    using Callback = std::function<void()>;

    // Records given again under a known key keep the first record.
    void setAllFigure(const std::vector<SaleItem>& items);
    void setCandy(int amount);
    void setDiamond(int amount);
    void setOnBackButtonClickedCallback(Callback callback) { mBackCallback = std::move(callback); }
    void refreshPrice();
    void setPreviewNoSuit();
    // The pay decision: the first short currency, candy before diamonds, goes to the account module;
    // with both enough the member's purchase is sent.
    void handleBuyButtonClicked(bool candyEnough, bool diamondEnough);
    // Deletes the basket row; a suit part dissolves the suit.
    virtual void deleteRow(int index);

    const std::vector<SaleItem>& getBasket() const { return mBasket; }
    const SaleItem& getSuit() const { return mSuit; }
    int getFirstSuitRow() const { return mFirstSuitRow; }
    int getEndSuitRow() const { return mEndSuitRow; }
    int64_t getCandyToPay() const { return mCandyToPay; }
    int64_t getDiamondToPay() const { return mDiamondToPay; }
    int64_t getFullCandy() const { return mFullCandy; }
    int64_t getFullDiamond() const { return mFullDiamond; }
    // The keys that a purchase names: the rows outside the suit, then the suit key.
    std::vector<FigureKey> keysToBuy() const;

    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;

    bool init() override;

protected:
    // The bottom bar is named only where the member gives a name.
    explicit ShopBuyLayer(const char* tableName, const char* bottomBarName = "");

    // Empties the basket and fills it with the records in order; with expandSuits a suit becomes the
    // suit and its listed parts its rows.
    void fillBasket(const std::vector<SaleItem>& items, bool expandSuits);
    // The basket as the member builds it: the rows in order, all of them parts of the suit when its key
    // is valid (paid at the suit's own price), then the totals.
    void setBasket(std::vector<SaleItem> rows, const SaleItem& suit);
    // Replaces the table view, of the given height below the navigation bar.
    void rebuildTable(float reservedBelow);
    float bottomBarHeight() const;
    float navigationHeight() const;
    virtual void sendPurchase(const std::vector<FigureKey>& keys) = 0;
    virtual std::string rowTitle(const SaleItem& item) const { return item.name; }
    virtual std::string rowPreview(const SaleItem& item) const;
    virtual float rowPreviewScale(const SaleItem& item) const { return 1.0f; }
    virtual void onDeleteRow(int index) {}
    // Added before the table and the pay button (the present message bar of the clothes checkout).
    virtual void buildExtras() {}
    static void sendMoneyNotEnough(const std::string& currency);

    std::map<FigureKey, SaleItem> mAllFigures;

private:
    const char* mTableName;
    const char* mBottomBarName;
    Callback mBackCallback;
    std::vector<SaleItem> mBasket;
    SaleItem mSuit;
    int mFirstSuitRow = -1;
    int mEndSuitRow = -1;
    int32_t mCandyBalance = 0;
    int32_t mDiamondBalance = 0;
    int64_t mCandyToPay = 0;
    int64_t mDiamondToPay = 0;
    int64_t mFullCandy = 0;
    int64_t mFullDiamond = 0;
    engine::ui::Button* mBottomBar = nullptr;
};
