#pragma once

#include "actors/FigureCalculator.h"
#include "shops/CategoryGrid.h"
#include "shops/ShopRecords.h"
#include "shops/ShopTexts.h"

#include <engine/Layer.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
}

// The fitting template shared by the clothes, pet and estate malls: the items on sale (owned ones
// hidden) in category pages, try-on with selection marks, the chosen-key count on the buy button, the
// buy check with its refusal toast, the back button and both balances. Members give the categories,
// the stage on which items are tried on and the rules of a tap and of the buy check.
class ShopFittingLayer : public engine::Layer {
public:
    static constexpr const char* BACK_BUTTON = ShopTexts::BACK_BUTTON;
    static constexpr const char* BUY_BUTTON = "BUY_BUTTON";
    static constexpr const char* CHOOSE_NUM_IMAGE = "CHOOSE_NUM_IMAGE";
    static constexpr const char* CHOOSE_NUM_TAG = "CHOOSE_NUM_TAG";
    static constexpr const char* BALANCE_CANDY = ShopTexts::BALANCE_CANDY;
    static constexpr const char* BALANCE_DIAMOND = ShopTexts::BALANCE_DIAMOND;
    static constexpr const char* RED_CIRCLE_PICTURE = "default/cloakRoomMall/redcircle.png";
    static constexpr const char* NEW_ICON_PICTURE = "default/cloakRoomMall/new_icon.png";
    static constexpr const char* STAMP_PICTURE = "default/cloakRoomMall/stamper.png";
    static constexpr const char* COUNT_FONT = "Arial";
    static constexpr int COUNT_FONT_SIZE = 44;
    static constexpr int PRICE_FONT_SIZE = 40;
    static constexpr int BUY_TITLE_SIZE = 60;
    static constexpr int BACK_Z = 3;
    static constexpr float PRICE_GAP = 5.0f;
    static constexpr float STAMP_SHARE = 0.9f;

    using Callback = std::function<void()>;

    // What distinguishes one fitting layer from another, given by the member.
    struct Shape {
        std::vector<std::vector<std::string>> categoryTypes;
        CategoryGrid::Style grid;
        // The price row's height in a cell: a share of the cell height, or a fixed y when share is 0.
        float priceShare;
        float priceY;
    };

    void setOnBackButtonClickedCallback(Callback callback) { mBackCallback = std::move(callback); }
    void setOnBuyButtonClickedCallback(Callback callback) { mBuyCallback = std::move(callback); }
    // The chosen items that have a cell, in key order.
    std::vector<SaleItem> getSelectedItems() const;
    void setCandy(int amount);
    void setDiamond(int amount);

    void chooseCategory(int category) { mGrid->chooseCategory(category); }
    int typeToCategory(const std::string& type) const;
    virtual void itemClicked(int category, int index) = 0;
    // The refusal text of the buy button, "" when the choice can be bought.
    virtual std::string checkConditionForBuy() const;
    void onBuyButtonClicked();

    void selectFigureKey(const FigureKey& key);
    void unSelecteFigureKey(const FigureKey& key);
    bool isFigureKeySelected(const FigureKey& key) const { return mSelectedKeys.count(key) > 0; }
    const std::set<FigureKey>& getSelectedKeys() const { return mSelectedKeys; }
    const std::vector<SaleItem>& getItems(int category) const;
    CategoryGrid& getGrid() { return *mGrid; }
    int getCategoryCount() const { return mGrid->getCategoryCount(); }
    void updateBuyButton();
    // The buy button "BUY_BUTTON" at the bottom bar's middle, its chosen count hidden; no click handler.
    static engine::ui::Button* createBuyButton();
    // Shows the count on such a button, hidden when 0.
    static void showChosenCount(engine::Node* buyButton, size_t count);
    // The new icon, the price row (the lock where the item is a gift or levelLock is not empty) and a
    // gift's stamp, on a sale cell of that height.
    static void decorateSaleCell(engine::ui::Button* cell, const SaleItem& item, float cellHeight,
                                 float priceY, const std::string& levelLock);

    bool init() override;

protected:
    explicit ShopFittingLayer(Shape shape);
    ~ShopFittingLayer() override;

    // The pictures behind everything (after the white layer).
    virtual void buildBackdrop() = 0;
    virtual void buildTabs() = 0;
    // What stands on the stage (avatars, the pet, the plot's slots), after the buy button.
    virtual void buildStage() = 0;
    virtual std::string previewOf(const SaleItem& item) const;
    // A level lock's text for an item that is not a gift, "" for none.
    virtual std::string levelLockText(const SaleItem& item) const { return {}; }

    // Lists the items that are not owned and have a category, and shows them with the chosen keys
    // marked again.
    void setUiFigure(const std::vector<SaleItem>& items);
    void setSelectedKeys(std::set<FigureKey> keys) { mSelectedKeys = std::move(keys); }
    // A chosen key that has a cell belongs to a gift item.
    bool isAnyChosenLocked() const;
    bool findItem(const FigureKey& key, SaleItem& out) const;
    // The standard try-on with the given dress state: the keys it takes off are unchosen.
    void tryOnWith(FigureCalculator& calculator, const SaleItem& item);
    const SaleItem* itemAt(int category, int index) const;

private:
    void decorateCell(engine::ui::Button* cell, int category, int index, float cellHeight);
    void buildBuyButton();

    Shape mShape;
    std::unique_ptr<CategoryGrid> mGrid;
    std::vector<std::vector<SaleItem>> mCategoryItems;
    std::set<FigureKey> mSelectedKeys;
    Callback mBackCallback;
    Callback mBuyCallback;
};
