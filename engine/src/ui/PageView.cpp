/*
 * Implements a horizontal list whose items are pages, each as large as the view. mCurrentPageIndex
 * names the current page, or is -1 with no pages, and mAutoScrolling decides who controls it:
 * outside a scroll it follows the container's position, during one it already names the
 * destination. A release after a drag picks a target page and scrolls there, and the listener is
 * told when the scroll ends.
 */
#include <engine/ui/PageView.h>

#include <engine/Create.h>
#include <engine/Touch.h>

#include <algorithm>
#include <cmath>

namespace engine::ui {

PageView* PageView::create() {
    return engine::create<PageView>();
}

PageView::PageView() = default;

bool PageView::init() {
    if (!ListView::init()) {
        return false;
    }
    setDirection(Direction::HORIZONTAL);
    return true;
}

// The requested direction is ignored: pages run sideways.
void PageView::setDirection(Direction) {
    ListView::setDirection(Direction::HORIZONTAL);
}

void PageView::addPage(Widget* page) {
    pushBackCustomItem(page);
}

void PageView::addPages(const std::vector<Widget*>& pages) {
    pushBackCustomItems(pages);
}

void PageView::insertPage(Widget* page, int index) {
    insertCustomItem(page, index);
}

void PageView::removePage(Widget* page) {
    // An unknown page gives -1, which removeItem ignores.
    removeItem(getIndex(page));
}

void PageView::removePageAtIndex(ssize_t index) {
    removeItem(index);
}

void PageView::removeAllPages() {
    removeAllItems();
}

void PageView::doLayout() {
    if (!mInnerContainer) {
        return;
    }
    forgetDetachedItems();
    const Size& view = getContentSize();
    const auto count = static_cast<ssize_t>(mItems.size());
    for (ssize_t i = 0; i < count; ++i) {
        Widget* page = mItems[static_cast<size_t>(i)].get();
        // Pages lose whatever size they had and take the view's. In a view 320 wide, page 2 has
        // its left edge at 640.
        page->setContentSize(view);
        page->setPosition(Vec2(view.width * static_cast<float>(i), 0.0f) + page->getAnchorPointInPoints());
    }
    // The container stays at least one page wide, even when empty.
    setInnerContainerSize(Size(view.width * static_cast<float>(std::max<ssize_t>(count, 1)), view.height));
    if (count == 0) {
        mCurrentPageIndex = -1;
        return;
    }
    // After an empty state the index is -1, so the first page added becomes current.
    mCurrentPageIndex = std::clamp<ssize_t>(mCurrentPageIndex, 0, count - 1);
    // A running scroll keeps control of the position; otherwise a resize realigns the container
    // with the current page.
    if (!mAutoScrolling) {
        mInnerContainer->setPosition(pagePosition(mCurrentPageIndex));
    }
}

Vec2 PageView::pagePosition(ssize_t index) const {
    return clampInnerPosition(Vec2(-getContentSize().width * static_cast<float>(index), 0.0f));
}

// With a width of 320 and the container at x = -500, 500 / 320 is about 1.56, which rounds to page
// 2. A view without width keeps the current index, avoiding a division by zero.
ssize_t PageView::nearestPageIndex() const {
    const auto count = static_cast<ssize_t>(mItems.size());
    const float width = getContentSize().width;
    if (count == 0) {
        return -1;
    }
    if (width <= 0.0f) {
        return std::clamp<ssize_t>(mCurrentPageIndex, 0, count - 1);
    }
    const auto index = static_cast<ssize_t>(std::lround(-mInnerContainer->getPositionX() / width));
    return std::clamp<ssize_t>(index, 0, count - 1);
}

void PageView::moveInnerContainer(const Vec2& deltaMove, bool canStartBounceBack) {
    ListView::moveInnerContainer(deltaMove, canStartBounceBack);
    // While scrolling to a page, that page is already the current one.
    if (!mAutoScrolling) {
        mCurrentPageIndex = nearestPageIndex();
    }
}

void PageView::setCurrentPageIndex(ssize_t index) {
    if (mItems.empty()) {
        return;
    }
    index = std::clamp<ssize_t>(index, 0, static_cast<ssize_t>(mItems.size()) - 1);
    // Stopped first, so that a running scroll does not carry the container away from the new page.
    stopAutoScroll();
    moveInnerContainer(pagePosition(index) - mInnerContainer->getPosition(), false);
    // Set explicitly, since the move derives the index from the position, which clamping or a zero
    // width can make differ.
    mCurrentPageIndex = index;
    dispatchPageTurn();
}

void PageView::scrollToPage(ssize_t index) {
    scrollToItem(index);
}

void PageView::scrollToPage(ssize_t index, float timeInSec) {
    // scrollToItem reads this time when it starts the scroll, so the default can be restored
    // straight afterwards.
    mScrollTime = timeInSec;
    scrollToItem(index);
    mScrollTime = DEFAULT_SCROLL_TIME;
}

void PageView::scrollToItem(ssize_t itemIndex) {
    forgetDetachedItems();
    if (mItems.empty()) {
        return;
    }
    // Clamped, so an index past the end scrolls to the last page. The page becomes current now,
    // before the container reaches it.
    mCurrentPageIndex = std::clamp<ssize_t>(itemIndex, 0, static_cast<ssize_t>(mItems.size()) - 1);
    startAutoScrollToDestination(pagePosition(mCurrentPageIndex), mScrollTime, true);
}

void PageView::handlePressLogic(Touch* touch) {
    ListView::handlePressLogic(touch);
    // Remembers the page at the press, so the release can tell whether the drag has already
    // reached another one.
    mPressPageIndex = mCurrentPageIndex;
}

void PageView::handleReleaseLogic(Touch* touch) {
    // Read before the base class handles the release, which may change it.
    const bool dragged = mDragging;
    ListView::handleReleaseLogic(touch);
    if (mItems.empty()) {
        return;
    }
    if (!dragged) {
        // A tap that stopped a scroll half way lets it go on to its page.
        if (mInnerContainer->getPosition() != pagePosition(mCurrentPageIndex)) {
            scrollToItem(mCurrentPageIndex);
        }
        return;
    }
    ssize_t target = nearestPageIndex();
    const float distance = touch->getLocation().x - touch->getStartLocation().x;
    // A drag past the threshold turns the page even when the old page is still nearest. If the
    // drag has already brought another page nearest, no extra step is added.
    if (target == mPressPageIndex && std::fabs(distance) > getContentSize().width * TURN_THRESHOLD) {
        // Dragging left brings the next page in.
        target += distance < 0.0f ? 1 : -1;
    }
    // A turn beyond the first or last page falls back to that page.
    scrollToItem(std::clamp<ssize_t>(target, 0, static_cast<ssize_t>(mItems.size()) - 1));
}

void PageView::onAutoScrollEnded() {
    dispatchPageTurn();
}

void PageView::dispatchPageTurn() {
    // Calls a local copy, so the listener can be replaced or cleared during the call.
    if (auto callback = mPageViewEventListener) {
        callback(this, EventType::TURNING);
    }
}

} // namespace engine::ui
