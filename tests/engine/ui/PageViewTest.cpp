/*
 * Drives a four-page view by code and by simulated touches, then compares three records of what
 * happened. The listener set in SetUp fills mTurns, while the view's own overrides fill scrolls
 * and pageChanges. Scrolls take time, so a test has to step frames, mostly through settle(),
 * before it checks where the pages came to rest. The inner container's x tells the position: page
 * n is in view at -200 * n.
 */
#include "engine/ui/UiFixture.h"
#include "support/FrameDriver.h"
#include "support/TouchDriver.h"

#include <engine/Create.h>
#include <engine/ui/Layout.h>
#include <engine/ui/PageView.h>

#include <string>
#include <vector>

using engine::Size;
using engine::Vec2;
using engine::ui::Layout;
using engine::ui::PageView;
using stagetest::FrameDriver;
using stagetest::TouchDriver;

namespace {

// A page view that notes when its hooks run, as a view building pages on demand would.
class HookedPageView : public PageView {
public:
    // The view has to be built as this type, or the overrides that keep the records would not run.
    static HookedPageView* create() { return engine::create<HookedPageView>(); }
    void scrollToItem(ssize_t index) override {
        scrolls.push_back(index);
        PageView::scrollToItem(index);
    }
    // The current page after each move that changed it.
    std::vector<ssize_t> pageChanges;
    // The indices passed to scrollToItem, in call order, whether code or the release of a drag
    // asked for them.
    std::vector<ssize_t> scrolls;

protected:
    void moveInnerContainer(const Vec2& delta, bool canStartBounceBack) override {
        // The index is read on both sides of the base call, so a move that stays on the same page
        // leaves no entry.
        const ssize_t before = getCurrentPageIndex();
        PageView::moveInnerContainer(delta, canStartBounceBack);
        if (getCurrentPageIndex() != before) {
            pageChanges.push_back(getCurrentPageIndex());
        }
    }
};

class PageViewTest : public stagetest::UiFixture {
protected:
    // Four pages of 200 x 100 at the origin.
    void SetUp() override {
        UiFixture::SetUp();
        mView = HookedPageView::create();
        mView->setContentSize(Size(200, 100));
        for (int i = 0; i < 4; ++i) {
            Layout* page = Layout::create();
            page->setName("page" + std::to_string(i));
            mView->addPage(page);
        }
        // The index is read when the event arrives, so mTurns holds what a listener would see. The
        // same page can appear twice in a row.
        mView->addEventListener([this](engine::Ref* sender, PageView::EventType) {
            EXPECT_EQ(sender, mView);
            mTurns.push_back(mView->getCurrentPageIndex());
        });
        mScene->addChild(mView);
    }

    float innerX() const { return mView->getInnerContainerPosition().x; }
    // Runs a little longer than a scroll of default length, so the last frame of the scroll is
    // surely included. A scroll given a longer time needs its own wait.
    void settle() { FrameDriver::seconds(PageView::DEFAULT_SCROLL_TIME + 0.05); }

    HookedPageView* mView = nullptr;
    std::vector<ssize_t> mTurns;
};

TEST_F(PageViewTest, PagesTakeTheViewSizeSideBySide) {
    EXPECT_EQ(mView->getCurrentPageIndex(), 0);
    EXPECT_EQ(mView->getInnerContainerSize(), Size(800, 100));
    for (int i = 0; i < 4; ++i) {
        Layout* page = static_cast<Layout*>(mView->getItem(i));
        EXPECT_EQ(page->getContentSize(), Size(200, 100));
        EXPECT_EQ(page->getPosition(), Vec2(200.0f * static_cast<float>(i), 0));
    }

    mView->setCurrentPageIndex(3);
    // Page 3 is current here. With a page before it gone it becomes index 2, and the container
    // moves from -600 to -400 so that the same page stays in view.
    mView->removePageAtIndex(0);
    EXPECT_EQ(mView->getPages().size(), 3u);
    EXPECT_EQ(mView->getCurrentPageIndex(), 2);
    EXPECT_FLOAT_EQ(innerX(), -400.0f);
    EXPECT_EQ(mView->getItem(0)->getName(), "page1");

    Layout* extra = Layout::create();
    mView->insertPage(extra, 0);
    EXPECT_EQ(mView->getItem(0), extra);
    mView->removePage(extra);
    mView->removeAllPages();
    EXPECT_EQ(mView->getCurrentPageIndex(), -1);
    // With no pages left there is nothing to scroll to, and the request must neither fail nor
    // report a turn.
    mView->scrollToPage(1);
    settle();
    EXPECT_TRUE(mTurns.size() == 1u) << "only the jump turned a page";
}

TEST_F(PageViewTest, PageTurnFiresAfterScrollsMadeByCode) {
    mView->scrollToPage(2);
    EXPECT_EQ(mView->getCurrentPageIndex(), 2) << "the page being scrolled to is current at once";
    EXPECT_TRUE(mTurns.empty()) << "the turn comes when the page is reached";
    settle();
    EXPECT_FLOAT_EQ(innerX(), -400.0f);
    EXPECT_EQ(mTurns, std::vector<ssize_t>({2}));

    // A scroll to the page already shown still reports the turn, on a later frame.
    mView->scrollToPage(2);
    EXPECT_EQ(mTurns.size(), 1u);
    FrameDriver::step();
    EXPECT_EQ(mTurns, std::vector<ssize_t>({2, 2}));

    mView->scrollToPage(0, 1.0f);
    // Half of the one-second scroll has passed, so the turn must still be outstanding; the second
    // half brings it.
    FrameDriver::seconds(0.5);
    EXPECT_EQ(mTurns.size(), 2u);
    FrameDriver::seconds(0.5);
    EXPECT_EQ(mTurns, std::vector<ssize_t>({2, 2, 0}));

    // A jump needs no frames: both the position and the turn are checked straight after the call.
    mView->setCurrentPageIndex(3);
    EXPECT_FLOAT_EQ(innerX(), -600.0f);
    EXPECT_EQ(mTurns.back(), 3);

    // A tap half way through a scroll stops it for a moment; the scroll still ends on its page.
    mView->scrollToPage(1);
    FrameDriver::seconds(0.1);
    TouchDriver::tap(100, 50);
    settle();
    EXPECT_FLOAT_EQ(innerX(), -200.0f);
    EXPECT_EQ(mTurns.back(), 1);

    mView->scrollToPage(9);
    settle();
    EXPECT_EQ(mTurns.back(), 3) << "an index past the end goes to the last page";
}

TEST_F(PageViewTest, DragTurnsPastAQuarterPageAndSnapsBackBelowIt) {
    struct Case {
        const char* id;
        float dragX;
        ssize_t page;
    };
    // A quarter of a 200-point page is 50, so a drag of 80 turns the page and one of 30 does not.
    // Dragging right on page 0 has no page to go to and settles back on 0.
    const Case cases[] = {
        {"left-far", -80.0f, 1},
        {"left-short", -30.0f, 0},
        {"right-at-first", 80.0f, 0},
        {"left-past-half", -130.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        mView->setCurrentPageIndex(0);
        // Cleared after the jump back to page 0, because a jump reports a turn of its own and
        // would show up in the comparison below.
        mTurns.clear();
        mView->scrolls.clear();
        TouchDriver::drag({Vec2(150, 50), Vec2(150 + c.dragX / 2, 50), Vec2(150 + c.dragX, 50)});
        EXPECT_EQ(mView->scrolls, std::vector<ssize_t>({c.page})) << "a release settles through scrollToItem";
        settle();
        EXPECT_EQ(mView->getCurrentPageIndex(), c.page);
        EXPECT_FLOAT_EQ(innerX(), -200.0f * static_cast<float>(c.page));
        // A drag that snaps back reports a turn as well, with the unchanged page: {"left-short",
        // -30, 0} expects one entry, 0.
        EXPECT_EQ(mTurns, std::vector<ssize_t>({c.page}));
    }

    // A tap is no drag: nothing scrolls and no page turns.
    mTurns.clear();
    TouchDriver::tap(100, 50);
    settle();
    EXPECT_TRUE(mTurns.empty());

    // The last case left the view on page 1. This drag of 130 to the left would reach page 2 if
    // touches were still taken.
    mView->setTouchEnabled(false);
    TouchDriver::drag({Vec2(150, 50), Vec2(100, 50), Vec2(20, 50)});
    settle();
    EXPECT_EQ(mView->getCurrentPageIndex(), 1);
}

TEST_F(PageViewTest, MoveHookSeesEveryPageChange) {
    mView->scrollToPage(3);
    EXPECT_EQ(mView->scrolls, std::vector<ssize_t>({3}));
    settle();
    EXPECT_TRUE(mView->pageChanges.empty()) << "scrolling to a page, that page is current all along";

    // Dragging right from page 3 towards page 1: the current page follows the page nearest the centre.
    TouchDriver::down(10, 50);
    TouchDriver::move(30, 50);
    TouchDriver::move(120, 50);
    // The finger has gone 110 to the right, which takes the container from -600 to -490. The
    // view's centre is then at 590, on page 2 (400 to 600). At 330 the travel is 320 and the
    // centre is at 380, on page 1.
    EXPECT_EQ(mView->pageChanges, std::vector<ssize_t>({2}));
    TouchDriver::move(330, 50);
    TouchDriver::up(330, 50);
    settle();
    EXPECT_EQ(mView->pageChanges, std::vector<ssize_t>({2, 1}));
    EXPECT_EQ(mView->getCurrentPageIndex(), 1);

    mView->setCurrentPageIndex(0);
    EXPECT_EQ(mView->pageChanges.back(), 0) << "a jump moves the pages through the hook too";
}

} // namespace
