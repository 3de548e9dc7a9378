/*
 * Declares two lobby dialogs, one for a ranking and one that explains its awards. Both are
 * observers, so changed data reaches them through update, which is handed the subject that
 * changed. The ranking dialog is also the data source and delegate of its own table view: the
 * table asks it for the number of cells, their sizes and their content, and reports taps back to
 * it. The award data comes in as JSON values, while a ranking row is built from a typed item.
 */
#pragma once

#include "common/Observer.h"
#include "petfight/data/RankListSubject.h"
#include "petfight/lobby/LobbyDialog.h"

#include <engine/ui/TableView.h>

#include <rapidjson/document.h>

#include <string>

namespace engine::ui {
// A forward declaration is enough here, since the header only stores and returns a pointer.
// TableView.h has to be included in full, because base classes must be complete types. Code that
// calls methods on the result of getScrollView needs the scroll view's own header.
class ScrollView;
}

// The week's ranking of pets with my own row below it, the way to my fight record and to the award
// explanation. When last week's award waits, the dialog shows last week's ranking and its close button
// leads to the award view, which tells that the award was sent.
class RankListLayer : public LobbyDialog,
                      public Observer,
                      public engine::ui::TableViewDataSource,
                      public engine::ui::TableViewDelegate {
public:
    static constexpr const char* TITLE = "ranklist/ranklist_label.png";
    static constexpr const char* TITLE_LAST_WEEK = "ranklist/ranlist_label_lastweek.png";
    static constexpr const char* STAR = "ranklist/star.png";
    static constexpr const char* QUESTION_MARK = "ranklist/award_question_mark.png";
    static constexpr const char* MEDAL_PREFIX = "ranklist/medal_";
    static constexpr const char* PORTRAIT_FRAME = "portrait/frame.png";
    static constexpr const char* TITLE_PLATE = "ranklist/title/background.png";
    static constexpr const char* TITLE_PICTURE_PREFIX = "ranklist/title/";
    // Both suffixes bring the extension with them, so a name that ends in one of them must not get
    // PNG appended as well.
    static constexpr const char* SMALL_SUFFIX = "_small.png";
    static constexpr const char* LARGE_SUFFIX = "_large.png";
    static constexpr const char* PNG = ".png";
    static constexpr const char* LEVEL_PREFIX = "LV.";
    static constexpr const char* SCORE_PREFIX = "x";
    static constexpr const char* AWARD_LIGHT = "ranklist/award/light.png";
    static constexpr const char* RECEIVE_LABEL = "ranklist/award/receive_label.png";
    static constexpr const char* RECEIVE_BUTTON = "ranklist/award/receive_button.png";
    static constexpr const char* PETDRESS_FALLBACK = "ranklist/award/petdress.png";
    static constexpr const char* EMPTY_DESC_NODE_NAME = "EMPTY_DESC_NODE_NAME";
    static constexpr const char* MY_RANK_NODE_NAME = "MY_RANK_NODE_NAME";
    static constexpr const char* ITEM_LAYOUT_NODE_NAME = "ITEM_LAYOUT_NODE_NAME";
    static constexpr const char* RANK_NODE_NAME = "RANK_NODE_NAME";
    static constexpr const char* PET_NODE_NAME = "PET_NODE_NAME";
    static constexpr const char* AWARD_NODE_NAME = "AWARD_NODE_NAME";
    // The value is not spelled like the constant, here and in the two below, so look the node up
    // through the constant and not through a string typed from its name.
    static constexpr const char* RECORD_LINK_NAME = "RECORD_LINK_NODE_NAME";
    static constexpr const char* TIP_LINK_NAME = "TIP_LINK_NODE_NAME";
    static constexpr const char* RECEIVE_BUTTON_NAME = "RECEIVE_BUTTON_NODE_NAME";
    // A printf format with one %s, so it takes exactly one C string.
    static constexpr const char* LOG_AWARDS = "jsonStr=%s";
    static constexpr float ROW_WIDTH = 1020.0f;
    static constexpr float ROW_HEIGHT = 124.0f;
    // 15 more than ROW_HEIGHT (139 - 124), which leaves a gap between rows drawn one to a cell.
    // Keep it the larger of the two, or neighbouring rows overlap.
    static constexpr float CELL_HEIGHT = 139.0f;
    static constexpr float MAX_RANK_WIDTH = 110.0f;

    static RankListLayer* create();
    RankListLayer();
    ~RankListLayer() override;
    bool init() override;

    void refreshTableView();
    void refreshMyRankLayer();
    engine::Node* createItem(const game::RankListSubject::Item& item, bool isMine);
    void showAwardLayer();
    void update(Subject* subject) override;

    engine::Size tableCellSizeForIndex(engine::ui::TableView* table, ssize_t idx) override;
    engine::ui::TableViewCell* tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    // This getter and the next return the bare member, which stays null until the dialog has set
    // it.
    engine::Node* getContentNode() const { return mContent; }
    engine::ui::TableView* getTableView() const { return mTable; }
    // The x of each award node of a row of n on a screen that wide, from the left.
    static std::vector<float> awardPositions(int count, float width);

private:
    // The value belongs to a JSON document of the caller, so anything the node needs after the
    // call has to be copied out of it.
    engine::Node* createAward(const rapidjson::Value& award);

    engine::Node* mContent = nullptr;
    engine::ui::TableView* mTable = nullptr;
};

// The award explanation: the award sheet and the explanation lines of the award description.
class RankListRewardDescription : public LobbyDialog, public Observer {
public:
    static constexpr const char* TITLE = "ranklist/award_label.png";
    static constexpr const char* SHEET_TITLE = "ranklist/description_sheet_title_bg.png";
    static constexpr const char* AWARD_LIST = "award_list";
    static constexpr const char* EXPLANATION_LIST = "explanation_list";
    static constexpr const char* LINE_PREFIX = "DESCRIPTION_LINE_";

    static RankListRewardDescription* create();
    RankListRewardDescription();
    ~RankListRewardDescription() override;
    bool init() override;
    // A rapidjson value cannot be copied by plain assignment; keeping the description past this
    // call would take a document of its own and CopyFrom.
    void setDescription(const rapidjson::Value& description);
    void update(Subject* subject) override;
    engine::ui::ScrollView* getScrollView() const { return mScrollView; }

private:
    engine::ui::ScrollView* mScrollView = nullptr;
};
