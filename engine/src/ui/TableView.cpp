/*
 * Shows a long list through a small set of cells that are reused as the content scrolls.
 * updateContentSize asks the data source for sizes and stores running offsets in mCellsPositions;
 * refreshCellsInView searches them for the visible range, recycles cells outside it and has
 * showCell fetch the others. Clearing mLoaded before reloadData sends the content back to its
 * starting end, while a plain reload keeps its upper edge in place. Touches highlight a cell and
 * report a tap if no drag took over.
 */
#include <engine/ui/TableView.h>

#include <engine/Create.h>
#include <engine/Touch.h>

#include <algorithm>

namespace engine::ui {

TableViewCell* TableViewCell::create() {
    return engine::create<TableViewCell>();
}

TableView* TableView::create() {
    return create(nullptr, Size::ZERO);
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& size) {
    auto* table = engine::create<TableView>();
    if (!table) {
        return nullptr;
    }
    // The source and size are set while mLoaded is still false, so the data is read once, by
    // reloadData. Without a source, onEnter does the loading after one has been set.
    table->setDataSource(dataSource);
    table->setContentSize(size);
    if (dataSource) {
        table->reloadData();
    }
    return table;
}

TableView::TableView() = default;

bool TableView::init() {
    if (!ScrollView::init()) {
        return false;
    }
    // Makes the table's position mean its lower left corner.
    setIgnoreAnchorPointForPosition(true);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (mVordering == order) {
        return;
    }
    mVordering = order;
    if (mLoaded) {
        // Without this the content would keep the position it had under the old order.
        mLoaded = false;
        reloadData();
    }
}

void TableView::setDirection(Direction direction) {
    // NONE and BOTH are turned into VERTICAL, as the cells lie along a single axis.
    ScrollView::setDirection(direction == Direction::HORIZONTAL ? Direction::HORIZONTAL
                                                                : Direction::VERTICAL);
    if (mLoaded) {
        mLoaded = false;
        reloadData();
    }
}

// The cells go back first, then the offsets are rebuilt, then the view is filled from them. A
// touched cell is forgotten without an unhighlight call.
void TableView::reloadData() {
    mTouchedCell = nullptr;
    while (!mCellsUsed.empty()) {
        recycle(mCellsUsed.size() - 1);
    }
    updateContentSize();
    refreshCellsInView();
}

// Hands out the cell that has been free the longest, or null when there is none, in which case the
// data source has to make one.
TableViewCell* TableView::dequeueCell() {
    if (mCellsFreed.empty()) {
        return nullptr;
    }
    RefPtr<TableViewCell> cell = mCellsFreed.front();
    mCellsFreed.erase(mCellsFreed.begin());
    // The caller gets it as a new object: alive until the end of the frame unless kept.
    cell->retain();
    cell->autorelease();
    return cell.get();
}

// Finds only cells now in use; an index scrolled out of view gives null.
TableViewCell* TableView::cellAtIndex(ssize_t idx) const {
    for (const RefPtr<TableViewCell>& cell : mCellsUsed) {
        if (cell->getIdx() == idx) {
            return cell.get();
        }
    }
    return nullptr;
}

// Does nothing for an index not in use. The recycled cell is free by the time showCell asks the
// data source, so the same object may come back. Sizes are not asked for again.
void TableView::updateCellAtIndex(ssize_t idx) {
    for (size_t i = 0; i < mCellsUsed.size(); ++i) {
        if (mCellsUsed[i]->getIdx() == idx) {
            recycle(i);
            showCell(idx);
            return;
        }
    }
}

// Needs an index from 0 to the cell count - 1. With cells 40 high in a container of 300, TOP_DOWN
// puts cell 0 at 300 - 40 = 260 and cell 1 at 220; the end offset i + 1 is used because a cell
// extends upwards from its origin.
Vec2 TableView::cellOrigin(ssize_t idx) const {
    const auto i = static_cast<size_t>(idx);
    if (!isVertical()) {
        return Vec2(mCellsPositions[i], 0.0f);
    }
    if (mVordering == VerticalFillOrder::TOP_DOWN) {
        return Vec2(0.0f, mInnerContainer->getContentSize().height - mCellsPositions[i + 1]);
    }
    return Vec2(0.0f, mCellsPositions[i]);
}

ssize_t TableView::indexAtContainerPoint(const Vec2& point) const {
    if (mCellsPositions.size() < 2) {
        return -1;
    }
    float offset = point.x;
    if (isVertical()) {
        offset = mVordering == VerticalFillOrder::TOP_DOWN
                     ? mInnerContainer->getContentSize().height - point.y
                     : point.y;
    }
    // With offsets 0, 40, 80, 120 a point at 50 finds 80 at position 2 and gives cell 1. A point
    // at exactly 40 also belongs to cell 1, and 120 or more, like a negative offset, gives -1.
    auto it = std::upper_bound(mCellsPositions.begin(), mCellsPositions.end(), offset);
    if (it == mCellsPositions.begin() || it == mCellsPositions.end()) {
        return -1;
    }
    return static_cast<ssize_t>(it - mCellsPositions.begin()) - 1;
}

void TableView::updateContentSize() {
    // Holds one entry more than there are cells, starting at 0. Negative sizes count as 0, which
    // keeps the offsets in ascending order as the binary searches require.
    mCellsPositions.assign(1, 0.0f);
    const ssize_t count = mDataSource ? std::max<ssize_t>(0, mDataSource->numberOfCellsInTableView(this)) : 0;
    for (ssize_t i = 0; i < count; ++i) {
        const Size size = mDataSource->tableCellSizeForIndex(this, i);
        mCellsPositions.push_back(mCellsPositions.back() +
                                  std::max(0.0f, isVertical() ? size.height : size.width));
    }
    const Size& view = getContentSize();
    const float total = mCellsPositions.back();
    // Keeps the content's upper edge where it was.
    setInnerContainerSize(isVertical() ? Size(view.width, total) : Size(total, view.height));
    // The first load puts the content at the end where cell 0 lies; later reloads leave the
    // position alone.
    if (!mLoaded) {
        mLoaded = true;
        if (!isVertical()) {
            mInnerContainer->setPosition(Vec2(0.0f, 0.0f));
        } else if (mVordering == VerticalFillOrder::TOP_DOWN) {
            mInnerContainer->setPosition(Vec2(0.0f, getMinInnerPosition().y));
        } else {
            mInnerContainer->setPosition(Vec2::ZERO);
        }
    }
}

void TableView::refreshCellsInView() {
    if (!mDataSource || mCellsPositions.size() < 2) {
        return;
    }
    const Size& view = getContentSize();
    const Vec2& position = mInnerContainer->getPosition();
    float start = -position.x;
    float length = view.width;
    if (isVertical()) {
        length = view.height;
        // With content 1000 and view 300, y -700 gives 0, the top, and y -600 gives 100.
        start = mVordering == VerticalFillOrder::TOP_DOWN
                    ? mInnerContainer->getContentSize().height + position.y - view.height
                    : -position.y;
    }
    const float end = start + length;
    const auto count = static_cast<ssize_t>(mCellsPositions.size()) - 1;
    // A cell is in view when it overlaps [start, end).
    auto firstIt = std::upper_bound(mCellsPositions.begin(), mCellsPositions.end(), start);
    const ssize_t first = std::max<ssize_t>(0, static_cast<ssize_t>(firstIt - mCellsPositions.begin()) - 1);
    auto lastIt = std::lower_bound(mCellsPositions.begin(), mCellsPositions.end(), end);
    const ssize_t last =
        std::min<ssize_t>(count - 1, static_cast<ssize_t>(lastIt - mCellsPositions.begin()) - 1);

    // Recycling comes before showing so that freed cells can serve the new rows in the same pass.
    // It runs backwards because recycle erases from mCellsUsed.
    for (size_t i = mCellsUsed.size(); i-- > 0;) {
        const ssize_t idx = mCellsUsed[i]->getIdx();
        if (idx < first || idx > last) {
            recycle(i);
        }
    }
    for (ssize_t idx = first; idx <= last; ++idx) {
        // Cells without length are not fetched.
        if (!cellAtIndex(idx) &&
            mCellsPositions[static_cast<size_t>(idx) + 1] > mCellsPositions[static_cast<size_t>(idx)]) {
            showCell(idx);
        }
    }
}

void TableView::recycle(size_t usedPosition) {
    // The local reference keeps the cell alive while it leaves the list and its parent. The
    // delegate is told before the cell is detached and reset, so it still sees its index.
    RefPtr<TableViewCell> cell = mCellsUsed[usedPosition];
    mCellsUsed.erase(mCellsUsed.begin() + static_cast<std::ptrdiff_t>(usedPosition));
    if (mTableViewDelegate) {
        mTableViewDelegate->tableCellWillRecycle(this, cell.get());
    }
    if (mTouchedCell == cell) {
        mTouchedCell = nullptr;
    }
    cell->removeFromParentAndCleanup(true);
    cell->reset();
    mCellsFreed.push_back(cell);
}

void TableView::showCell(ssize_t idx) {
    RefPtr<TableViewCell> cell(mDataSource->tableCellAtIndex(this, idx));
    if (!cell) {
        return;
    }
    // The data source may return a cell it kept itself that is still on the free list; left there,
    // dequeueCell could hand it out a second time.
    std::erase(mCellsFreed, cell);
    cell->setIdx(idx);
    cell->setPosition(cellOrigin(idx));
    if (cell->getParent() != mInnerContainer) {
        if (cell->getParent()) {
            cell->removeFromParentAndCleanup(false);
        }
        mInnerContainer->addChild(cell.get());
    }
    // A cell already in use that is returned for another index is moved there, not listed twice.
    if (std::find(mCellsUsed.begin(), mCellsUsed.end(), cell) == mCellsUsed.end()) {
        mCellsUsed.push_back(cell);
    }
}

void TableView::moveInnerContainer(const Vec2& deltaMove, bool canStartBounceBack) {
    // ScrollView's listeners run inside this call, before the cells are brought up to date with
    // the new position.
    ScrollView::moveInnerContainer(deltaMove, canStartBounceBack);
    if (mLoaded) {
        refreshCellsInView();
    }
}

void TableView::onSizeChanged() {
    ScrollView::onSizeChanged();
    // A size set before the first load does not query the data source.
    if (mLoaded) {
        mLoaded = false;
        reloadData();
    }
}

void TableView::onEnter() {
    ScrollView::onEnter();
    if (!mLoaded && mDataSource) {
        reloadData();
    }
}

void TableView::unhighlightTouchedCell() {
    if (mTouchedCell && mTableViewDelegate) {
        mTableViewDelegate->tableCellUnhighlight(this, mTouchedCell.get());
    }
}

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) {
        return false;
    }
    // A point beyond the last cell gives index -1, which matches no cell in use, so nothing is
    // highlighted.
    mTouchedCell =
        cellAtIndex(indexAtContainerPoint(mInnerContainer->convertToNodeSpace(touch->getLocation())));
    if (mTouchedCell && mTableViewDelegate) {
        mTableViewDelegate->tableCellHighlight(this, mTouchedCell.get());
    }
    return true;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    // ScrollView's own reference ends when its method returns, and mTouchedCell is read after
    // that.
    RefPtr<TableView> keep(this);
    ScrollView::onTouchMoved(touch, event);
    // Once a drag begins the cell is given up, so the release cannot count as a tap.
    if (mTouchedCell && isTouchMoved()) {
        unhighlightTouchedCell();
        mTouchedCell = nullptr;
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    RefPtr<TableView> keep(this);
    ScrollView::onTouchEnded(touch, event);
    // Read after ScrollView's handling, since a listener may have reloaded the table and cleared
    // it. The member is emptied before the delegate runs, and the local reference holds the cell
    // through both calls.
    RefPtr<TableViewCell> touched = mTouchedCell;
    mTouchedCell = nullptr;
    if (!touched || !mTableViewDelegate) {
        return;
    }
    mTableViewDelegate->tableCellUnhighlight(this, touched.get());
    const ssize_t idx = indexAtContainerPoint(mInnerContainer->convertToNodeSpace(touch->getLocation()));
    // A tap needs the finger to lift over the cell it went down on, without a drag in between.
    if (!isTouchMoved() && idx == touched->getIdx()) {
        mTableViewDelegate->tableCellTouched(this, touched.get());
    }
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    RefPtr<TableView> keep(this);
    ScrollView::onTouchCancelled(touch, event);
    unhighlightTouchedCell();
    mTouchedCell = nullptr;
}

} // namespace engine::ui
