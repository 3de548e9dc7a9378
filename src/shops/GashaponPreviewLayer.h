#pragma once

#include "shops/GashaponRecords.h"

#include <engine/Layer.h>
#include <engine/ui/TableView.h>

#include <string>
#include <vector>

namespace engine {
class Node;
namespace armature {
class Armature;
}
namespace ui {
class Button;
}
} // namespace engine

// The page of one capsule machine, opened by the capsule-toy module over its machine list: the machine's
// prizes in a grid, its prices, and the one and ten draw buttons. A draw checks the balance, asks the
// host and plays the machine until the module passes the result in (handleTwistResult), or until the
// wait runs out; the prizes gained are then shown one by one, each with the next draw offered on the
// last. A tapped prize opens its detail view.
class GashaponPreviewLayer : public engine::Layer,
                             public engine::ui::TableViewDataSource,
                             public engine::ui::TableViewDelegate {
public:
    static constexpr const char* BACKGROUNDLAYER = "BACKGROUNDLAYER";
    static constexpr const char* BACKGROUNDBUTTON = "BACKGROUNDBUTTON";
    static constexpr const char* NAVIGATION_BAR = "NAVIGATION_BAR";
    static constexpr const char* NAVIGATION_LABEL = "NAVIGATION_LABEL";
    static constexpr const char* GASHAPON_ONCE_BALANCE = "GASHAPON_ONCE_BALANCE";
    static constexpr const char* GASHAPON_TEN_BALANCE = "GASHAPON_TEN_BALANCE";
    static constexpr const char* AWARD_LAYER_NODE_NAME = "AWARD_LAYER_NODE_NAME";
    static constexpr const char* PREVIEW_DETAIL_NODE_NAME = "PREVIEW_DETAIL_NODE_NAME";
    static constexpr const char* ONE_AWARD_LAYOUT = "ONE_AWARD_LAYOUT";
    static constexpr const char* CLOSE_BUTTON = "CLOSE_BUTTON";
    static constexpr const char* ONCE_BUTTON = "ONCE_BUTTON";
    static constexpr const char* TEN_BUTTON = "TEN_BUTTON";
    static constexpr const char* AGAIN_BUTTON = "AGAIN_BUTTON";
    static constexpr const char* ITEM = "Item";
    static constexpr const char* CIRCLE = "Circle";
    static constexpr const char* OWN_TEXT = "OwnText";
    static constexpr const char* IMAGE_BUTTON = "ImageButton";
    static constexpr const char* RARE_TEXT_BG = "RareTextBg";
    static constexpr const char* RARE_TEXT = "RareText";

    static constexpr const char* MODULE_NAME = "gashapon";
    static constexpr const char* OPERATION_TWIST_EGG = "twistEgg";
    static constexpr const char* OPERATION_TWIST_EGG_AGAIN = "twistEggAgain";
    static constexpr const char* OPERATION_TWIST_EGG_TEN_TIMES = "twistEggTenTimes";
    static constexpr const char* OPERATION_TWIST_EGG_TEN_TIMES_AGAIN = "twistEggTenTimesAgain";
    static constexpr const char* OPERATION_MONEY_NOT_ENOUGH = "moneyNotEnough";
    static constexpr const char* EGG_ID = "EGG_ID";

    static constexpr const char* TRANSPARENT_PICTURE = "default/transparent.png";
    static constexpr const char* DARK_COVER_PICTURE = "default/transparent75%.png";
    static constexpr const char* CLOSE_PICTURE = "default/gashapon/gashapon_close_button.png";
    static constexpr const char* ONCE_PICTURE = "default/gashapon/gashapon_once_button.png";
    static constexpr const char* TEN_PICTURE = "default/gashapon/gashapon_ten_button.png";
    static constexpr const char* PRICE_TAG_PICTURE = "default/gashapon/gashapon_prize.png";
    static constexpr const char* RARE_BUBBLE_PICTURE = "default/gashapon/gashapon_item_bubble_2.png";
    static constexpr const char* SUPER_RARE_BUBBLE_PICTURE = "default/gashapon/gashapon_item_bubble_3.png";
    static constexpr const char* MACHINE_FOLDER = "default/community/pic/gashapon/";
    static constexpr const char* MACHINE_ARMATURE = "gashapon";
    static constexpr const char* MACHINE_START = "gashapon_start";
    static constexpr const char* MACHINE_ROLL = "gashapon_roll";
    static constexpr const char* MACHINE_RECEIVE = "gashapon_receive";
    static constexpr const char* NAVIGATION_FONT = "Arial";

    static constexpr int COLUMNS = 3;
    static constexpr int BLOCKER_Z = 1000;
    static constexpr int MACHINE_Z = 1001;
    static constexpr int TOP_Z = 2147483647;
    // The request follows the draw button by this; the machine plays its result this long.
    static constexpr float TWIST_REQUEST_DELAY = 0.8f;
    static constexpr float RECEIVE_SECONDS = 2.0f;
    // A draw whose result has not come this long after its request ends as a failed one; a result
    // that comes later is still played.
    static constexpr float TWIST_WAIT_SECONDS = 30.0f;
    // A button scaled to cover is this many screens large, so it takes every touch that reaches it.
    static constexpr float COVER_SCREENS = 100.0f;

    static GashaponPreviewLayer* create();
    bool init() override;

    void setEgg(GashaponEgg egg);
    const GashaponEgg& getEgg() const { return mEgg; }
    // Builds or updates the price tag child of that name and returns it; the caller places a new one.
    engine::ui::Button* setBalanceButton(const std::string& name, bool candy, int64_t price,
                                         int64_t listPrice);
    int getAwardListLineNum() const;
    // Checks the balance and starts a draw; the request follows after TWIST_REQUEST_DELAY. False when the
    // balance was short ("moneyNotEnough" sent, nothing started).
    bool sendMessageTwistEgg(const std::string& operation, const std::string& eggId);
    // Ends the draw of this machine; a result for another machine does nothing.
    void handleTwistResult(bool success, const std::string& eggId, const std::vector<GashaponAward>& awards);
    // Ends a running draw as a failed one: the blocker and the machine go, nothing is shown.
    void endTwistWait();
    void androidBackPressed();

    // The prizes of a successful draw, one per tap on the dark cover, the again button with the last.
    void displayGainAward(const std::vector<GashaponAward>& awards);
    engine::Node* createOneAwardLayout(GashaponAward award);
    engine::ui::Button* createTwistAgainButton(bool once);

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;

    const std::string& getModelPath() const { return mModelPath; }
    engine::ui::TableView* getTableView() const { return mTableView; }
    engine::ui::Button* getBlocker() const { return mBlocker; }
    engine::Node* getMachine() const { return mMachine; }
    int getShownAwardIndex() const { return mShownAwardIndex; }
    // A draw runs: from its start until its result or the end of its wait.
    bool isTwisting() const;
    // Opens the detail view of prize k of the machine, as a tap on its picture does.
    void openAwardDetail(size_t k);

    // The machine armature of the capsule draw, its files registered for the creation only; null when
    // they cannot be read.
    static engine::armature::Armature* createMachineArmature();
    // A vertical table filled top down, placed by its lower-left corner.
    static engine::ui::TableView* createListTable(engine::ui::TableViewDataSource* source,
                                                  engine::ui::TableViewDelegate* delegate,
                                                  const engine::Size& size);
    // A button of the asset picture scaled to cover the screen, at its centre, whose tap does nothing.
    static engine::ui::Button* createCoverButton(const std::string& picture);

protected:
    GashaponPreviewLayer() = default;
    friend class engine::Creation;

private:
    void buildNavigationBar();
    // Makes the blocker and the machine, hidden, on first use.
    void ensureMachine();
    // The blocker and the machine shown at the machine's place and scale.
    void showMachine();
    void playMachine(const char* movement);
    void showAwardStep(const std::vector<GashaponAward>& awards);
    void fillPrizeRow(engine::ui::TableViewCell* cell, int row);
    void fillModelCell(engine::ui::TableViewCell* cell);
    void placeBalanceButton(const char* name, bool candy, int64_t price, int64_t listPrice, float x);

    engine::ui::TableView* mTableView = nullptr;
    std::string mModelPath;
    GashaponEgg mEgg;
    engine::ui::Button* mBlocker = nullptr;
    // The armature, or an empty node when its files are missing, so that a draw still runs.
    engine::Node* mMachine = nullptr;
    int mShownAwardIndex = 0;
};
