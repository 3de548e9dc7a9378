#pragma once

#include <engine/ui/ListView.h>

#include <functional>

namespace engine::ui {

// Pages side by side, left to right, each given the view's size; a drag moves between them and the view
// settles on a page when released (a drag over TURN_THRESHOLD of a page turns to the next one). The
// current page is the one nearest the view's centre, or the page being scrolled to. The page-turn event
// fires whenever the view has settled on a page: after a drag, after scrollToPage (also when the page
// does not change) and after setCurrentPageIndex. Scrolls made by code go through scrollToItem and
// every move of the pages through moveInnerContainer, so a derived view can follow both.
class PageView : public ListView {
public:
    enum class EventType { TURNING };
    using PageViewCallback = std::function<void(Ref*, EventType)>;

    static constexpr float TURN_THRESHOLD = 0.25f;

    static PageView* create();
    bool init() override;

    void addPage(Widget* page);
    // Appends the pages with one layout, however many there are.
    void addPages(const std::vector<Widget*>& pages);
    void insertPage(Widget* page, int index);
    void removePage(Widget* page);
    void removePageAtIndex(ssize_t index);
    void removeAllPages();
    std::vector<Widget*> getPages() const { return getItems(); }

    // -1 without pages.
    ssize_t getCurrentPageIndex() const { return mCurrentPageIndex; }
    // Jumps to the page and fires the page-turn event.
    void setCurrentPageIndex(ssize_t index);
    // Animated over frames; the page-turn event fires when the page is reached.
    void scrollToPage(ssize_t index);
    void scrollToPage(ssize_t index, float timeInSec);
    void scrollToItem(ssize_t itemIndex) override;

    using ScrollView::addEventListener;
    void addEventListener(const PageViewCallback& callback) { mPageViewEventListener = callback; }

    // Pages only run left to right.
    void setDirection(Direction direction) override;
    void doLayout() override;

protected:
    friend class engine::Creation;
    PageView();

    void moveInnerContainer(const Vec2& deltaMove, bool canStartBounceBack) override;
    void handlePressLogic(Touch* touch) override;
    void handleReleaseLogic(Touch* touch) override;
    void onAutoScrollEnded() override;

    // The inner container's position that shows the page.
    Vec2 pagePosition(ssize_t index) const;
    ssize_t nearestPageIndex() const;
    void dispatchPageTurn();

    ssize_t mCurrentPageIndex = -1;
    ssize_t mPressPageIndex = -1;
    float mScrollTime = DEFAULT_SCROLL_TIME;
    PageViewCallback mPageViewEventListener;
};

} // namespace engine::ui
