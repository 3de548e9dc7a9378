/*
 * Checks a paged view that builds its pages lazily through a callback: which pages exist after a
 * scroll, a drag or a refused setup, where the scroll bar stands, and when unused textures are
 * swept. The fixture's callback writes the index of a page it builds into built, so a test can
 * compare the pages that exist now with those built along the way. Page changes come from
 * scrollToItem or simulated touches, and stepFor gives the movement time to end.
 */
#include "ui/AsyncPageView.h"

#include "UiTestScene.h"

#include <engine/Log.h>
#include <engine/Scale9Sprite.h>
#include <engine/ui/Layout.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class AsyncPageViewTest : public uitest::UiTestScene {
protected:
    AsyncPageView* addView(int pages, float width = 1080) {
        AsyncPageView* view = AsyncPageView::create();
        view->setPagesInfo(pages, width, 400, [this](AsyncPageView*, int index) {
            built.push_back(index);
            return engine::ui::Layout::create();
        });
        mScene->addChild(view);
        return view;
    }

    // Unbuilt pages still count in getPages(). For them getCreatedPage returns null, while an
    // index past the end throws, so the loop stays within the size.
    static std::vector<int> builtPages(AsyncPageView* view) {
        std::vector<int> pages;
        for (int i = 0; i < static_cast<int>(view->getPages().size()); ++i) {
            if (view->getCreatedPage(i)) {
                pages.push_back(i);
            }
        }
        return pages;
    }

    std::vector<int> built;
};

TEST_F(AsyncPageViewTest, BuildsTheNeighbourhoodOfTheCurrentPageAndDropsFarPages) {
    AsyncPageView* view = addView(8);
    // The height is the requested 400 plus a strip of 14 below the pages, which is why page 0 sits
    // at y 14.
    EXPECT_EQ(view->getContentSize(), engine::Size(1080, 414));
    EXPECT_EQ(builtPages(view), (std::vector<int>{0, 1}));
    EXPECT_EQ(view->getCreatedPage(0)->getPositionY(), 14.0f);
    EXPECT_EQ(view->getCreatedPage(0)->getParent(), view->getItem(0));

    for (int page = 1; page <= 4; ++page) {
        view->scrollToItem(page);
        stepFor(1.0f);
    }
    // On page 4 the next page is ready and the two before it are kept, while 0 and 1 are gone.
    EXPECT_EQ(builtPages(view), (std::vector<int>{2, 3, 4, 5}));
    // The item of a dropped page stays in place and merely loses its content.
    EXPECT_EQ(view->getItem(0)->getChildrenCount(), 0u);
    EXPECT_EQ(built, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // Loading the current page again builds only what is missing.
    view->loadCurPage();
    EXPECT_EQ(built.size(), 6u);
    EXPECT_THROW(view->getCreatedPage(8), std::out_of_range);
}

TEST_F(AsyncPageViewTest, ADragToTheNextPageBuildsItsNeighbour) {
    AsyncPageView* view = addView(5);
    view->setPosition(0, 500);
    view->setTouchEnabled(true);
    // The touches lie at y 700, inside the view's 500 to 914, and pull left by 600 of the 1080
    // width, enough to settle on page 1.
    touches()->touchBegan(1, {900, 700});
    touches()->touchMoved(1, {600, 700});
    touches()->touchMoved(1, {300, 700});
    touches()->touchEnded(1, {300, 700});
    stepFor(1.0f);
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(builtPages(view), (std::vector<int>{0, 1, 2}));
}

TEST_F(AsyncPageViewTest, ScrollBarFollowsThePageAndShowsWithTwoPagesOrMore) {
    struct Case {
        const char* id;
        int pages;
        float width;
        bool visible;
        float barWidth;
        float barX;
    };
    // A page's slot is width / pages. The bar is 20 narrower than the slot but at least 100 wide,
    // and stands at the slot's middle. Five pages give 1080 / 5 = 216, so width 196 and x 108.
    // Twenty pages give 54, where 34 is raised to 100 and x stays 27.
    const Case cases[] = {
        {"onePage", 1, 1080, false, 1060, 540},
        {"fivePages", 5, 1080, true, 196, 108},
        {"twentyPages", 20, 1080, true, 100, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AsyncPageView* view = addView(c.pages, c.width);
        engine::Scale9Sprite* bar = view->getScrollBar();
        EXPECT_EQ(bar->isVisible(), c.visible);
        EXPECT_EQ(bar->getContentSize().width, c.barWidth);
        EXPECT_EQ(bar->getPosition(), engine::Vec2(c.barX, 8));
        EXPECT_EQ(bar->getLocalZOrder(), INT_MAX);
        view->removeFromParent();
    }

    AsyncPageView* view = addView(5);
    view->scrollToItem(2);
    EXPECT_EQ(view->getScrollBar()->getPositionX(), 2.5f * 216);
    view->setScrollBarVisible(false);
    EXPECT_FALSE(view->getScrollBar()->isVisible());
    // A page change must not bring back a bar that was hidden by hand.
    view->scrollToItem(3);
    EXPECT_FALSE(view->getScrollBar()->isVisible());
    view->setScrollBarVisible(true);
    EXPECT_TRUE(view->getScrollBar()->isVisible());
}

TEST_F(AsyncPageViewTest, RefusedSetupsAndEmptyViewsBuildNothing) {
    AsyncPageView* view = AsyncPageView::create();
    view->setPagesInfo(-1, 1080, 400, [this](AsyncPageView*, int index) {
        built.push_back(index);
        return engine::ui::Layout::create();
    });
    view->setPagesInfo(3, 1080, 400, {});
    EXPECT_TRUE(view->getPages().empty());
    EXPECT_THROW(view->getCreatedPage(0), std::out_of_range);

    // Zero pages is an accepted setup, unlike the two above: the size is set, and scrolling or
    // loading builds nothing.
    AsyncPageView* empty = addView(0);
    EXPECT_EQ(empty->getContentSize(), engine::Size(1080, 414));
    empty->scrollToItem(0);
    empty->loadCurPage();
    EXPECT_FALSE(empty->getScrollBar()->isVisible());
    EXPECT_TRUE(built.empty());
}

TEST_F(AsyncPageViewTest, EveryTwentiethPageBuiltSweepsUnusedTextures) {
    // The counter is shared by every view of the process, so start from wherever it stands.
    addView(3);
    AsyncPageView* view = addView(60);
    engine::LogCapture log;
    bool swept = false;
    // Scrolling to page p builds p + 1, so the counter moves by one a turn and goes from 19 back
    // to 0. Standing at 5 before page 1, it reaches 19 before page 15.
    for (int page = 1; page < 25 && !swept; ++page) {
        SCOPED_TRACE(page);
        const int before = AsyncPageView::getLoadCounter();
        view->scrollToItem(page);
        swept = before == 19;
        EXPECT_EQ(AsyncPageView::getLoadCounter(), swept ? 0 : before + 1);
        EXPECT_EQ(log.count("oldCacheInfo="), swept ? 1u : 0u);
        EXPECT_EQ(log.count("newCacheInfo="), swept ? 1u : 0u);
    }
    EXPECT_TRUE(swept);
}

} // namespace
