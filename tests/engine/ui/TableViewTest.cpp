/*
 * Tests a table of 50-point rows in a 200-point view, fed by a data source that counts the cells
 * it has to make. The table asks that source for its row count, sizes and cells, hands cells that
 * left the view back through dequeueCell, and reports taps to the same object as delegate. The
 * tests scroll by touch or by position and then compare the set of rows that have a cell. Changing
 * the row count takes effect through reloadData.
 */
#include "engine/ui/UiFixture.h"
#include "support/TouchDriver.h"

#include <engine/ui/Button.h>
#include <engine/ui/TableView.h>

#include <algorithm>
#include <set>
#include <vector>

using engine::Color4B;
using engine::Size;
using engine::Vec2;
using engine::ui::Button;
using engine::ui::TableView;
using engine::ui::TableViewCell;
using stagetest::TouchDriver;

namespace {

// Rows of 50 points; every cell holds a button filling its left half, as the shops' rows do.
class Rows : public engine::ui::TableViewDataSource, public engine::ui::TableViewDelegate {
public:
    explicit Rows(std::string face) : mFace(std::move(face)) {}

    Size tableCellSizeForIndex(TableView*, ssize_t) override { return Size(300, 50); }
    ssize_t numberOfCellsInTableView(TableView*) override { return count; }
    // Takes a cell that left the view if there is one and makes a new one otherwise, so made shows
    // how well cells are reused.
    TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) override {
        TableViewCell* cell = table->dequeueCell();
        if (!cell) {
            cell = TableViewCell::create();
            ++made;
        }
        // A reused cell still holds the button of its former row, whose listener would report the
        // old index.
        cell->removeAllChildren();
        Button* button = Button::create(mFace);
        button->setPosition(Vec2(75, 25));
        button->addClickEventListener([this, table, idx](engine::Ref*) {
            clicks.push_back(idx);
            // Sampled inside the callback, because a later touch changes the table's flag.
            movedAtClick = table->isTouchMoved();
        });
        cell->addChild(button);
        return cell;
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }

    ssize_t count = 100;
    int made = 0;
    std::vector<ssize_t> clicks;
    std::vector<ssize_t> touched;
    bool movedAtClick = false;

private:
    std::string mFace;
};

class TableViewTest : public stagetest::UiFixture {
protected:
    // A 300 x 200 vertical table at the origin, filled from the top down.
    void SetUp() override {
        UiFixture::SetUp();
        // Must come before the table, which receives this object by raw pointer as both data
        // source and delegate.
        mRows = std::make_unique<Rows>(picture("face.png", 150, 50, Color4B(255, 0, 0, 255)));
        mTable = TableView::create(mRows.get(), Size(300, 200));
        mTable->setDelegate(mRows.get());
        mTable->setDirection(TableView::Direction::VERTICAL);
        mTable->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        mTable->reloadData();
        mScene->addChild(mTable);
    }
    void TearDown() override {
        // The director and its scene go first, so the rows are still there while the table that
        // points to them is being taken down.
        UiFixture::TearDown();
        mRows.reset();
    }

    // Probes each index below the current count. cellAtIndex gives null for a row that has no
    // cell, which is how rows out of view are told apart.
    std::set<ssize_t> shownRows() const {
        std::set<ssize_t> rows;
        for (ssize_t i = 0; i < mRows->count; ++i) {
            if (mTable->cellAtIndex(i)) {
                rows.insert(i);
            }
        }
        return rows;
    }

    std::unique_ptr<Rows> mRows;
    TableView* mTable = nullptr;
};

TEST_F(TableViewTest, FillsFromTheTopDownWithOnlyTheRowsInView) {
    EXPECT_EQ(shownRows(), std::set<ssize_t>({0, 1, 2, 3}));
    // The full height, 100 rows x 50, although just four cells exist.
    EXPECT_EQ(mTable->getInnerContainerSize(), Size(300, 5000));
    // Row 0 at the top of the view, row 3 at its bottom.
    EXPECT_EQ(mTable->cellAtIndex(0)->convertToWorldSpace(Vec2::ZERO), Vec2(0, 150));
    EXPECT_EQ(mTable->cellAtIndex(3)->convertToWorldSpace(Vec2::ZERO), Vec2(0, 0));
    EXPECT_EQ(mTable->cellAtIndex(0)->getIdx(), 0);
    EXPECT_EQ(mTable->cellAtIndex(10), nullptr);

    mTable->setVerticalFillOrder(TableView::VerticalFillOrder::BOTTOM_UP);
    // The new fill order applies at once, with no reloadData: row 0 moves to the bottom and the
    // view shows it there.
    EXPECT_EQ(mTable->cellAtIndex(0)->convertToWorldSpace(Vec2::ZERO), Vec2(0, 0));
}

TEST_F(TableViewTest, CellsThatLeaveTheViewAreReused) {
    const int madeAtStart = mRows->made;
    // Up by 110 points: rows 2 to 6 are in view.
    TouchDriver::drag({Vec2(250, 20), Vec2(250, 40), Vec2(250, 130)});
    EXPECT_EQ(shownRows(), std::set<ssize_t>({2, 3, 4, 5, 6}));
    // The first move, 20 points, brings in row 4 while row 0 is still partly visible, so one cell
    // is made. The second pushes rows 0 and 1 out before rows 5 and 6 need cells.
    EXPECT_EQ(mRows->made, madeAtStart + 1) << "rows 5 and 6 took the cells of rows 0 and 1";
    EXPECT_EQ(mTable->getCellsInViewCount(), 5u);
    // Row 2 starts at 5000 - 150 = 4850 in the content, and the content stands at -4800 + 110 =
    // -4690.
    EXPECT_EQ(mTable->cellAtIndex(2)->convertToWorldSpace(Vec2::ZERO), Vec2(0, 160));

    for (int step = 0; step < 30; ++step) {
        // Each drag scrolls 160 points, and 30 of them cover the 4690 points left; the end of the
        // content stops the rest.
        TouchDriver::drag({Vec2(250, 20), Vec2(250, 40), Vec2(250, 180)});
    }
    EXPECT_EQ(shownRows(), std::set<ssize_t>({96, 97, 98, 99}));
    // A 200-point view touches at most five rows at a time, so scrolling through 100 rows must not
    // keep making cells.
    EXPECT_LE(mRows->made, madeAtStart + 2);
}

TEST_F(TableViewTest, ReloadKeepsTheTopRowsAndFollowsTheNewCount) {
    // -4800 shows the top, so this is 500 points further down, where row 10 begins.
    mTable->setInnerContainerPosition(Vec2(0, -4800 + 500));
    EXPECT_EQ(shownRows(), std::set<ssize_t>({10, 11, 12, 13}));
    mRows->count = 200;
    mTable->reloadData();
    // The distance from the top is kept, not the raw position: with 10000 points of content the
    // same rows need -9800 + 500.
    EXPECT_EQ(shownRows(), std::set<ssize_t>({10, 11, 12, 13}));
    EXPECT_EQ(mTable->getInnerContainerSize(), Size(300, 10000));

    mRows->count = 3;
    mTable->reloadData();
    EXPECT_EQ(shownRows(), std::set<ssize_t>({0, 1, 2}));
    // Three rows need just 150 points, so the container is held at the view's height and row 0
    // still hangs from the top.
    EXPECT_EQ(mTable->getInnerContainerSize(), Size(300, 200));
    EXPECT_EQ(mTable->cellAtIndex(0)->convertToWorldSpace(Vec2::ZERO), Vec2(0, 150));

    mRows->count = 0;
    mTable->reloadData();
    EXPECT_TRUE(shownRows().empty());
    TouchDriver::tap(100, 100);
    EXPECT_TRUE(mRows->touched.empty());
}

TEST_F(TableViewTest, TapsAndDragsOnCellsAndTheirButtons) {
    // On a cell's empty right half the table itself takes the touch.
    TouchDriver::tap(250, 120);
    // y 120 lies in row 1, which spans 100 to 150, and x 250 is right of the 150-point button.
    EXPECT_EQ(mRows->touched, std::vector<ssize_t>({1}));
    EXPECT_FALSE(mTable->isTouchMoved());
    TouchDriver::drag({Vec2(250, 120), Vec2(250, 140), Vec2(250, 150)});
    EXPECT_EQ(mRows->touched.size(), 1u);
    EXPECT_TRUE(mTable->isTouchMoved());

    // On a button: a tap clicks it; a drag scrolls the table and clicks nothing.
    mTable->jumpToTop();
    TouchDriver::tap(75, 175);
    EXPECT_EQ(mRows->clicks, std::vector<ssize_t>({0}));
    // The drag before left the flag set, so this also proves that a new touch clears it.
    EXPECT_FALSE(mRows->movedAtClick);
    // Up 15 and down 10, a net 5. Row 0's button then spans 155 to 205, so the release at 180 is
    // still on it and the scroll alone prevents the click.
    TouchDriver::drag({Vec2(75, 175), Vec2(75, 190), Vec2(75, 180)});
    EXPECT_EQ(mRows->clicks.size(), 1u);
    EXPECT_TRUE(mTable->isTouchMoved());
    EXPECT_FLOAT_EQ(mTable->getInnerContainerPosition().y, -4800.0f + 5.0f);
    EXPECT_TRUE(mRows->touched.size() == 1u);
}

} // namespace
