/*
 * Declares the scene module that lists the capsule machines and serves as both data source and
 * delegate of its own table. Host messages come in through handleOperation as an operation name
 * with JSON content, and the private methods named after operations take that same content.
 * Machines are kept twice: mEggList holds what the host sent, mShownEggList what the current tab
 * shows, and selectEggList rebuilds the second from the first. Indexes given to openEgg count in
 * the shown list, so they lose their meaning once the tab changes.
 */
#pragma once

#include "common/Observer.h"
#include "common/ScopedObservation.h"
#include "shops/GashaponRecords.h"
#include "ui/SceneModule.h"

#include <engine/ui/TableView.h>

#include <string>
#include <vector>

// Forward declarations are enough here because the header uses these types through pointers alone.
// Code that calls methods on them has to include their own headers.
class GashaponPreviewLayer;

namespace engine::ui {
class Button;
class ImageView;
} // namespace engine::ui

// The capsule-toy draw "gashapon": the machines the host lists, under a hot and an all tab, with the
// couple's balances. A tapped poster opens the machine's page on top; the host carries out the draws
// and reports each outcome with "gainAward", which updates the records and is played on the open page.
class Gashapon : public SceneModule,
                 public Observer,
                 public engine::ui::TableViewDataSource,
                 public engine::ui::TableViewDelegate {
public:
    using Egg = GashaponEgg;
    using Award = GashaponAward;

    // The operation names and content keys are agreed with the host, so changing a value here
    // breaks the exchange unless the host changes too. They are plain character pointers: compare
    // them with a std::string, since == between two pointers compares addresses, not text.
    static constexpr const char* MODULE_NAME = "gashapon";
    static constexpr const char* OPERATION_SET_EGG_LIST = "setEggList";
    static constexpr const char* OPERATION_GAIN_AWARD = "gainAward";
    static constexpr const char* OPERATION_ANDROID_BACK_PRESSED = "androidBackPressed";
    static constexpr const char* OPERATION_TRANSITION_BACK = "transitionBack";
    static constexpr const char* OPERATION_ADD_EGG_PV = "addEggPv";
    static constexpr const char* EGG_LIST = "EGG_LIST";
    static constexpr const char* EGG_ID = "EGG_ID";
    static constexpr const char* IS_TWIST_SUCC = "IS_TWIST_SUCC";
    static constexpr const char* AWARDID_LIST = "AWARDID_LIST";
    static constexpr const char* BALANCE_CANDY = "BALANCE_CANDY";
    static constexpr const char* BALANCE_DIAMOND = "BALANCE_DIAMOND";
    static constexpr const char* GASHAPON_PREVIEW_LAYER = "GASHAPON_PREVIEW_LAYER";
    static constexpr const char* PAGE_PERCENTAGE_VIEW = "PAGE_PERCENTAGE_VIEW";
    static constexpr const char* PAGE_PERCENTAGE_TEXT = "PAGE_PERCENTAGE_TEXT";
    // Names of the other children a cell holds.
    static constexpr const char* POSTER = "POSTER";
    static constexpr const char* EGG_TAG_VIEW = "EGG_TAG_VIEW";

    static constexpr const char* BACKGROUND_PICTURE = "default/gashapon/gashapon_bg.png";
    static constexpr const char* BACK_PICTURE = "default/gashapon/gashapon_back_button.png";
    static constexpr const char* OWN_BALANCE_PICTURE = "default/gashapon/gashapon_own_balance.png";
    static constexpr const char* TAB_BAR_PICTURE = "default/gashapon/tab_bg.png";
    static constexpr const char* TAB_CHOSEN_PICTURE = "default/gashapon/tab_chosen_bg.png";
    static constexpr const char* HOT_CHOSEN_PICTURE = "default/gashapon/tab_hot_chosen.png";
    static constexpr const char* HOT_UNCHOSEN_PICTURE = "default/gashapon/tab_hot_unchosen.png";
    static constexpr const char* ALL_CHOSEN_PICTURE = "default/gashapon/tab_all_chosen.png";
    static constexpr const char* ALL_UNCHOSEN_PICTURE = "default/gashapon/tab_all_unchosen.png";
    static constexpr const char* BANNER_PICTURE = "default/gashapon/banner_bg.png";
    static constexpr const char* COLLECTED_PICTURE = "default/gashapon/gashapon_collected.png";
    // Unlike the paths above, this is the beginning of a path and names no picture by itself.
    static constexpr const char* TAG_PICTURE_PREFIX = "default/gashapon/gashapon_eggTag_";
    static constexpr const char* PERCENT = "%";
    static constexpr float CELL_WIDTH = 1080.0f;
    static constexpr float CELL_HEIGHT = 549.0f;
    static constexpr float HEADER_HEIGHT = 350.0f;

    static Gashapon* create();

    // EGG_LIST into machines, highest PRIORITY first.
    static void parseEggList(const rapidjson::Value& list, std::vector<Egg>& out);
    // AWARD_LIST of the machine eggId into prizes, ascending by SEQ.
    static void parseAwardList(const rapidjson::Value& list, std::vector<Award>& out,
                               const std::string& eggId);

    // The all tab (true) or the hot tab (false), rebuilt from the machines.
    void selectEggList(bool showAll);
    void setCandy(int amount);
    void setDiamond(int amount);
    // Observer's callback, inherited beside the two table interfaces.
    void update(Subject* subject) override;

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    // The table counts with a signed index, while openEgg and fillCell take an unsigned one. A
    // negative index must be sorted out before the conversion, or it turns into a huge number.
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;

    bool isShowAll() const { return mShowAll; }
    // Both lists are returned by reference, so a reference or iterator kept by a caller may dangle
    // after the list is rebuilt. Copy what has to outlast the next setEggList or change of tab.
    const std::vector<Egg>& getEggList() const { return mEggList; }
    const std::vector<Egg>& getShownEggList() const { return mShownEggList; }
    engine::ui::TableView* getTableView() const { return mTableView; }
    GashaponPreviewLayer* getPreviewLayer() const;
    // Opens the shown machine of that index, as a tap on its poster does.
    void openEgg(size_t shownIndex);

protected:
    // The constructor is protected and engine::Creation is a friend, so outside code obtains the
    // module through create().
    Gashapon();
    bool init() override;
    std::string handleOperation(const std::string& operation, const rapidjson::Value& content) override;
    friend class engine::Creation;

private:
    std::string setEggList(const rapidjson::Value& content);
    std::string gainAward(const rapidjson::Value& content);
    std::string androidBackPressed(const rapidjson::Value& content);
    void buildTabs();
    // The last two parameters are references to pointers, so the method can write the new
    // highlight and button straight into the caller's variables, and one method can serve both
    // tabs.
    void addTab(engine::Node* bar, const engine::Vec2& position, const char* chosen, const char* unchosen,
                bool showAll, engine::ui::ImageView*& highlight, engine::ui::Button*& button);
    void fillCell(engine::ui::TableViewCell* cell, size_t index);
    void setBalance(const char* name, int amount, bool candy, float rightOffset);

    bool mShowAll = false;
    std::vector<Egg> mEggList;
    // Holds copies of the machines, not pointers into mEggList. A change to a record there stays
    // invisible here until the shown list is rebuilt or changed as well.
    std::vector<Egg> mShownEggList;
    // The raw pointers from here to mAllTabButton keep no node alive. They start as null and are
    // usable for as long as something else, such as the scene tree, holds the nodes.
    engine::ui::TableView* mTableView = nullptr;
    engine::ui::ImageView* mHotTabHighlight = nullptr;
    engine::ui::ImageView* mAllTabHighlight = nullptr;
    engine::ui::Button* mHotTabButton = nullptr;
    engine::ui::Button* mAllTabButton = nullptr;
    // Declared last, so the observations are destroyed first, before the lists and before the
    // Observer base they report to.
    ScopedObservation mCandyObservation;
    ScopedObservation mDiamondObservation;
};
