#pragma once

#include "shops/EstatePicture.h"
#include "shops/ShopMoney.h"

#include <engine/Layer.h>
#include <engine/ui/TableView.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class AsyncPageView;

namespace engine {
class Node;
class Ref;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

// One owned item offered for sale back: what the request names it by, its picture and the numbers of
// the payout. House and furniture items fill it as well as figures.
struct RecycleEntry {
    // The members of its ITEMS object, in order, before NUMBER.
    std::vector<std::pair<std::string, std::string>> members;
    // The resolved preview picture ("" for none); estate items draw their own picture instead.
    std::string preview;
    int number = 0;
    float recycleRate = 0.0f;
    int price = 0;
    bool isDiamond = false;
    // Worn or placed now: its last unit cannot be sold.
    bool inUse = false;
};

// The recycle layer family: slides up over its owner, shows one category of owned items at a time in a
// table of three a row, lets the user choose how many units of each to sell, shows the running payout
// in candy and diamonds, asks for confirmation and sends one "recycleItems" request for the owner's
// module. The owner closes it when the host reports success. Members differ in their tabs and in how
// they draw an item (createPicture). Engine thread only.
class RecycleLayer : public engine::Layer,
                     public engine::ui::TableViewDataSource,
                     public engine::ui::TableViewDelegate {
public:
    static constexpr const char* OPERATION_RECYCLE_ITEMS = "recycleItems";
    static constexpr const char* BOTTOM_LAYER = "BOTTOM_LAYER";
    static constexpr const char* RECYCLE_CANDY_TEXT = "RECYCLE_CANDY_TEXT";
    static constexpr const char* RECYCLE_DIAMOND_TEXT = "RECYCLE_DIAMOND_TEXT";
    static constexpr const char* TABLEVIEW = "TABLEVIEW";
    static constexpr const char* ITEM = "Item";
    static constexpr const char* SELECT_IMAGE_VIEW = "SelectImageView";
    static constexpr const char* IMAGE_VIEW = EstatePicture::IMAGE_NAME;
    static constexpr const char* SELECTED_TEXT = "SelectedText";
    static constexpr const char* USING_VIEW = "UsingView";
    static constexpr const char* SELECTED_BUTTON = "SelectedButton";
    static constexpr const char* DELETE_IMAGE_VIEW = "DeleteImageView";
    static constexpr const char* DELETE_BUTTON = "DeleteButton";
    static constexpr const char* CLOSE_PICTURE = "default/cloakRoom/close_button.png";
    static constexpr const char* LINE_HOR_PICTURE = "default/cloakRoom/line_hor.png";
    static constexpr const char* LINE_VER_PICTURE = "default/cloakRoom/line_ver.png";
    static constexpr const char* SELECTED_PICTURE = "default/cloakRoom/selected_foreground.png";
    static constexpr const char* USING_PICTURE = "default/cloakRoom/recycle_using.png";
    static constexpr const char* DELETE_PICTURE = "default/cloakRoom/delete_button.png";
    static constexpr float ROW_HEIGHT = 329.0f;
    static constexpr float TAB_BAR_HEIGHT = 145.0f;
    static constexpr float BOTTOM_BAR_HEIGHT = 279.0f;
    static constexpr float PICTURE_SIZE = 279.0f;
    static constexpr float SLIDE_SECONDS = 0.25f;
    static constexpr float HIDDEN_Y = -1920.0f;
    static constexpr int ITEMS_PER_ROW = 3;

    // How the tabs look: pictures ("_chosen" when chosen) or texts; tab i at floor(W / columns) x
    // (i + 0.5), or for texts at floor((W - 40) / 7) x (i + 0.5) + 20.
    struct Tabs {
        std::vector<std::string> pictures;
        std::vector<std::string> texts;
        int columns;
        float y;
    };

    // The unit payout: ceil of price x rate formed in single precision, capped to the 32-bit range.
    static int64_t unitPayout(int price, float rate);

    // The frame every member of the family shows, for layers that lay out their categories their own way:
    // the background with a touch blocker, the header (title, close button, and a shield of the header
    // plus shieldExtra below it) and the bottom bar with the totals and the recycle button.
    static void buildFrame(engine::Node* layer, float header, float shieldExtra,
                           const std::function<void()>& close, const std::function<void()>& recycle);
    // The header's height: the status bar and the navigation bar.
    static float headerHeight();
    static void writeTotals(engine::Node* layer, int32_t candy, int32_t diamond);
    static void showTip(engine::Node* layer, const std::string& text);
    // The reminder to tap again for more units, once per installation.
    static void remindSelectMoreOnce(engine::Node* layer);
    // The confirmation popup; confirmed runs on its confirm button.
    static void showConfirmPopup(engine::Node* layer, const std::function<void(engine::Ref*)>& confirmed);
    // Moves the layer out of sight, then removes it.
    static void slideOut(engine::Node* layer);

    // Fills the pages, one category a page, and shows category 0. Called once, after create.
    void setRecycleData(std::vector<std::vector<RecycleEntry>> lists);
    // Slides out and removes itself; a closing layer takes no more taps.
    void removeFromParentAfterArmature();
    bool isClosing() const { return mClosing; }

    void chooseCategory(int category);
    void selectFigureItem(int category, int index);
    void unSelectFigureItem(int category, int index);
    void comfirmRecycle();
    void popupLayCallback(engine::Ref* sender);
    void displayTip(const std::string& text);
    void checkToRemindSelectMore();

    int getCurrentCategory() const { return mCurrentCategory; }
    // The tab of a category, in the tab bar; null out of range.
    engine::ui::Button* getCategoryButton(int category) const;
    int getSelectedCount(int category, int index) const;
    int32_t getCandyTotal() const { return mCandyTotal.shown(); }
    int32_t getDiamondTotal() const { return mDiamondTotal.shown(); }
    const std::string& getModuleName() const { return mModuleName; }

    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override {}

    bool init() override;

protected:
    RecycleLayer(std::string moduleName, Tabs tabs);
    // The node that shows the entry in slot k of a cell (default: its preview at 279 on its longer side).
    virtual engine::Node* createPicture(const RecycleEntry& entry, int slot, float itemWidth);
    virtual std::string slotPictureName(int slot) const;

private:
    void buildTabs(const engine::Size& visible, float header);
    void showTab(int category, bool chosen);
    void pageViewEvent();
    void writeTotals();
    void refreshSlot(int category, int index);
    void fillSlot(engine::Node* slot, int category, int index, float itemWidth);
    engine::Node* buildSlot(int k, float itemWidth);
    bool inRange(int category, int index) const;

    std::string mModuleName;
    Tabs mTabDesign;
    int mTableWidth = 0;
    int mTableHeight = 0;
    AsyncPageView* mPageView = nullptr;
    std::vector<std::vector<RecycleEntry>> mItems;
    std::vector<std::vector<int>> mSelectedCounts;
    std::vector<engine::ui::Button*> mCategoryButtons;
    std::vector<engine::ui::Text*> mCategoryTexts;
    int mCurrentCategory = 0;
    ShopMoney::Total mCandyTotal;
    ShopMoney::Total mDiamondTotal;
    bool mClosing = false;
};
