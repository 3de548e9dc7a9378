#pragma once

#include <engine/RefPtr.h>
#include <engine/ui/ScrollView.h>

#include <sys/types.h>
#include <vector>

namespace engine::ui {

class TableView;

// A row of a table view. The table places it by its lower-left corner; its index is set by the table.
class TableViewCell : public Node {
public:
    static TableViewCell* create();
    ssize_t getIdx() const { return mIdx; }
    void setIdx(ssize_t idx) { mIdx = idx; }
    // Forgets the index (a cell waiting to be reused).
    void reset() { mIdx = INVALID_INDEX; }

    static constexpr ssize_t INVALID_INDEX = -1;

protected:
    friend class engine::Creation;
    TableViewCell() = default;

private:
    ssize_t mIdx = INVALID_INDEX;
};

// What a table view shows. The table asks for cells only while they are in view; a cell returned by
// tableCellAtIndex may be a dequeued one or a new one, and the table keeps it.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) { return Size::ZERO; }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

// What a table view tells. tableCellTouched fires when a touch that the table itself took (not one on a
// widget inside a cell) ends on the cell it began on without becoming a drag.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) = 0;
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    // Before a cell that left the view goes to the reuse queue.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

// A scroll view of rows (vertical) or columns (horizontal) made by a data source, holding only the cells
// in view: a cell that leaves the view goes to a queue that dequeueCell hands out again. Vertical tables
// fill from the top down by default (row 0 at the top). Placed by its lower-left corner, whatever its
// anchor, unless setIgnoreAnchorPointForPosition(false) is asked. Data source and delegate are not owned.
class TableView : public ScrollView {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    static TableView* create();
    static TableView* create(TableViewDataSource* dataSource, const Size& size);
    bool init() override;

    void setDataSource(TableViewDataSource* source) { mDataSource = source; }
    TableViewDataSource* getDataSource() const { return mDataSource; }
    void setDelegate(TableViewDelegate* delegate) { mTableViewDelegate = delegate; }
    TableViewDelegate* getDelegate() const { return mTableViewDelegate; }

    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return mVordering; }
    void setDirection(Direction direction) override;

    // Asks the data source again for the number of cells, their sizes and the cells in view. The rows at
    // the top of the view stay there as far as the new content allows; the first load shows the start.
    void reloadData();
    // A cell from the reuse queue, or null when it is empty.
    TableViewCell* dequeueCell();
    // The cell shown for an index, or null when that cell is not in view.
    TableViewCell* cellAtIndex(ssize_t idx) const;
    // Asks the data source again for the cell of an index that is in view.
    void updateCellAtIndex(ssize_t idx);
    size_t getCellsInViewCount() const { return mCellsUsed.size(); }
    Layout* getContainer() const { return mInnerContainer; }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    // A table that was never loaded loads when it enters the scene.
    void onEnter() override;

protected:
    friend class engine::Creation;
    TableView();
    void moveInnerContainer(const Vec2& deltaMove, bool canStartBounceBack) override;
    void onSizeChanged() override;

private:
    bool isVertical() const { return getDirection() != Direction::HORIZONTAL; }
    // The cell's lower-left corner in the container.
    Vec2 cellOrigin(ssize_t idx) const;
    ssize_t indexAtContainerPoint(const Vec2& point) const;
    void updateContentSize();
    // Adds the cells that came into view and queues the ones that left it.
    void refreshCellsInView();
    void recycle(size_t usedPosition);
    void showCell(ssize_t idx);
    void unhighlightTouchedCell();

    TableViewDataSource* mDataSource = nullptr;
    TableViewDelegate* mTableViewDelegate = nullptr;
    VerticalFillOrder mVordering = VerticalFillOrder::TOP_DOWN;
    // Start offsets along the table's axis, one per cell plus the end.
    std::vector<float> mCellsPositions;
    std::vector<RefPtr<TableViewCell>> mCellsUsed;
    std::vector<RefPtr<TableViewCell>> mCellsFreed;
    RefPtr<TableViewCell> mTouchedCell;
    bool mLoaded = false;
};

} // namespace engine::ui
