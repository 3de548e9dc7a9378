#pragma once

#include "house/dress/HouseDressCategories.h"
#include "house/dress/HouseDressRecords.h"
#include "shops/ShopMoney.h"

#include <engine/Layer.h>
#include <engine/ui/TableView.h>

#include <map>
#include <string>
#include <vector>

namespace engine {
class Ref;
}

// Sells owned house or roof furniture back: the decorating screen's category tree in a 250 high bar, one
// table of three a row per list, how many units of each item to sell (never the pieces standing on the
// layouts), the running payout in candy and diamonds, a confirmation and one "recycleItems" request for
// "houseDress". An item is listed in several lists; its chosen count is the same in all of them and it is
// sent once. The decorating screen removes the layer when the host reports success. Engine thread only.
class HouseRecycle : public engine::Layer,
                     public engine::ui::TableViewDataSource,
                     public engine::ui::TableViewDelegate {
public:
    static constexpr const char* BOTTOM_LAYER = "BOTTOM_LAYER";
    static constexpr const char* RECYCLE_CANDY_TEXT = "RECYCLE_CANDY_TEXT";
    static constexpr const char* RECYCLE_DIAMOND_TEXT = "RECYCLE_DIAMOND_TEXT";
    static constexpr const char* CATEGORY_BAR = "CATEGORY_BAR";
    static constexpr const char* ITEM = "Item";
    static constexpr const char* SELECTED_TEXT = "SelectedText";
    static constexpr const char* USING_NUM = "UsingNum";
    static constexpr const char* USING_NUM_BOUND = "UsingNumBound";
    static constexpr const char* SELECTED_BUTTON = "SelectedButton";
    static constexpr const char* DELETE_BUTTON = "DeleteButton";
    static constexpr const char* DELETE_IMAGE_VIEW = "DeleteImageView";
    static constexpr const char* SELECT_IMAGE_VIEW = "SelectImageView";
    static constexpr const char* IMAGE_VIEW = "ImageView";
    static constexpr float CATEGORY_BAR_HEIGHT = 250.0f;
    static constexpr float BOTTOM_BAR_HEIGHT = 279.0f;
    static constexpr float ROW_HEIGHT = 329.0f;
    static constexpr float PICTURE_SIZE = 279.0f;
    static constexpr int ITEMS_PER_ROW = 3;

    static HouseRecycle* create();
    bool init() override;

    // Copies the lists without the records that cannot be sold, for the scene's lists only; shows the
    // functional first category. Another scene leaves the layer empty.
    void setRecycleData(const HouseDressLists& lists, const HouseDressCategories::Tree& seconds,
                        const HouseDressCategories::Tree& thirds, int scene);

    void switchToTableView(const std::string& list);
    void selectFigureItem(const std::string& list, int index);
    void unSelectFigureItem(const std::string& list, int index);
    void comfirmRecycle();
    void popupLayCallback(engine::Ref* sender);
    void removeFromParentAfterArmature();

    int getSelectedCount(const std::string& list, int index) const;
    int64_t getCandyTotal() const { return mCandyTotal.value(); }
    int64_t getDiamondTotal() const { return mDiamondTotal.value(); }
    const std::string& getCurrentTableName() const { return mCurrentTableName; }
    engine::ui::TableView* getTableView(const std::string& list) const;

    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    void tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) override {}

private:
    friend class engine::Creation;
    HouseRecycle() = default;

    void installSecondStrip(const std::string& first);
    void installThirdStrip(const std::string& first, const std::string& second);
    void installStrip(engine::Node* strip);
    void firstTapped(bool functional);
    // The lists reachable in the scene: its first categories, their entries and the entries' types.
    std::vector<std::string> sceneListNames() const;
    // Writes the count into every list that holds the key.
    void spreadCount(const HouseItem::Key& key, int count);
    void updateTableCell(const std::string& list, int index);
    void fillSlot(engine::Node* slot, const std::string& list, int index);
    void writeTotals();
    void displayTip(const std::string& text);
    const HouseDressItem* record(const std::string& list, int index) const;

    int mTableWidth = 0;
    int mTableHeight = 0;
    int mScene = HouseDressCategories::HOUSE;
    engine::Node* mCategoryLayer = nullptr;
    HouseDressCategories::Tree mSecondCategories;
    HouseDressCategories::Tree mThirdCategories;
    HouseDressLists mItems;
    std::map<std::string, std::vector<int>> mSelectedCounts;
    std::map<std::string, engine::ui::TableView*> mTableViews;
    std::string mCurrentTableName;
    ShopMoney::Total mCandyTotal;
    ShopMoney::Total mDiamondTotal;
    bool mClosing = false;
};
