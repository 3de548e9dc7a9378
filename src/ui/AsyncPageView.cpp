/*
 * Shows a row of pages whose content is built on approach and dropped at a distance. setPagesInfo
 * adds empty layouts and stores the creator; after that, a programmatic scroll or a drag that
 * changes the current page moves the scroll bar and runs loadPagesAround. That method fills the
 * near pages, empties the far ones and keeps mCreatedPages and mBuiltPages in step with the page
 * children. A load counter shared by all views triggers a sweep of unused textures from time to
 * time.
 */
#include "ui/AsyncPageView.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/Log.h>
#include <engine/Scale9Sprite.h>
#include <engine/TextureCache.h>
#include <engine/ui/Layout.h>

#include <climits>
#include <cstdlib>

const int AsyncPageView::SCROLLBAR_HEIGHT = 14;
const int AsyncPageView::CACHE_SWEEP_PERIOD = 20;

int AsyncPageView::sLoadCounter = 0;

namespace {

constexpr float SCROLLBAR_BACKGROUND_WIDTH = 1080.0f;
constexpr float SCROLLBAR_Y = 8.0f;
constexpr float SCROLLBAR_MIN_WIDTH = 100.0f;
constexpr float SCROLLBAR_SHRINK = 20.0f;
constexpr size_t CACHE_INFO_TAIL = 100;
const engine::Rect SCROLLBAR_CAP_INSETS{10.0f, 5.0f, 46.0f, 1.0f};

std::string lastCharacters(const std::string& text) {
    return text.size() > CACHE_INFO_TAIL ? text.substr(text.size() - CACHE_INFO_TAIL) : text;
}

} // namespace

AsyncPageView* AsyncPageView::create() {
    return engine::create<AsyncPageView>();
}

bool AsyncPageView::init() {
    if (!engine::ui::PageView::init()) {
        return false;
    }
    mScrollBarBackground = engine::LayerColor::create(engine::Color4B::WHITE, SCROLLBAR_BACKGROUND_WIDTH,
                                                      static_cast<float>(SCROLLBAR_HEIGHT));
    mScrollBarBackground->setPosition(0.0f, 0.0f);
    addProtectedChild(mScrollBarBackground);

    mScrollBar = engine::Scale9Sprite::create(SCROLLBAR_PICTURE);
    mScrollBar->setCapInsets(SCROLLBAR_CAP_INSETS);
    mScrollBar->setPositionY(SCROLLBAR_Y);
    // Hidden until adjustScrollBar finds at least two pages. mScrollBarVisible holds only what the
    // owner wants, not whether the bar is showing.
    mScrollBar->setVisible(false);
    addProtectedChild(mScrollBar, INT_MAX);
    mScrollBarVisible = true;
    return true;
}

void AsyncPageView::setPagesInfo(int count, float width, float height, PageCreator creator) {
    if (count < 0 || !creator) {
        return;
    }
    setContentSize(engine::Size(width, height + static_cast<float>(SCROLLBAR_HEIGHT)));
    // Must be stored before the scrollToItem below, which already calls the creator for pages 0
    // and 1.
    mPageCreator = std::move(creator);
    // One layout for all pages: a long list would otherwise lay every page out once per page.
    std::vector<engine::ui::Widget*> pages;
    pages.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        pages.push_back(engine::ui::Layout::create());
        // One null entry per page, so that a page's index is also its index in mCreatedPages.
        mCreatedPages.push_back(nullptr);
    }
    addPages(pages);
    if (count > 0) {
        scrollToItem(0);
    }
}

engine::ui::Layout* AsyncPageView::getCreatedPage(int index) const {
    return mCreatedPages.at(static_cast<size_t>(index));
}

void AsyncPageView::loadCurPage() {
    scrollToItem(static_cast<int>(getCurrentPageIndex()));
}

// With a single page and visible set to true, the background shows but the bar itself stays
// hidden.
void AsyncPageView::setScrollBarVisible(bool visible) {
    mScrollBarVisible = visible;
    adjustScrollBar();
    mScrollBarBackground->setVisible(visible);
}

void AsyncPageView::scrollToItem(ssize_t index) {
    // The base class goes first because both steps after it read the current page index.
    engine::ui::PageView::scrollToItem(index);
    adjustScrollBar();
    loadPagesAround();
}

void AsyncPageView::moveInnerContainer(const engine::Vec2& delta, bool canStartBounceBack) {
    // Called for each movement step, so the index is compared and the work done only when another
    // page has become current.
    const auto before = getCurrentPageIndex();
    engine::ui::PageView::moveInnerContainer(delta, canStartBounceBack);
    if (getCurrentPageIndex() != before) {
        adjustScrollBar();
        loadPagesAround();
    }
}

void AsyncPageView::adjustScrollBar() {
    const int count = static_cast<int>(mCreatedPages.size());
    // With no page there is nothing to measure against.
    if (count == 0) {
        mScrollBar->setVisible(false);
        return;
    }
    const float pageWidth = getContentSize().width / static_cast<float>(count);
    const float current = static_cast<float>(getCurrentPageIndex());
    // Centres the bar on the current page's share of the width. In a view 1080 wide with 4 pages a
    // share is 270, so page 1 puts the bar at 1.5 * 270 = 405 with a width of 270 - 20 = 250. With
    // 20 pages the share is 54 and the width becomes 100.
    mScrollBar->setPositionX((current + 0.5f) * pageWidth);
    const float width = pageWidth < SCROLLBAR_MIN_WIDTH ? SCROLLBAR_MIN_WIDTH : pageWidth - SCROLLBAR_SHRINK;
    mScrollBar->setContentSize(engine::Size(width, mScrollBar->getContentSize().height));
    mScrollBar->setVisible(mScrollBarVisible && count >= 2);
}

void AsyncPageView::loadPagesAround() {
    const int count = static_cast<int>(mCreatedPages.size());
    const int current = static_cast<int>(getCurrentPageIndex());
    // Also covers a view without pages, where no index is in range.
    if (current < 0 || current >= count) {
        return;
    }
    // Builds the current page and its direct neighbours, skipping those already built. At page 0
    // of 5 this means pages 0 and 1.
    for (int index = current - 1; index <= current + 1; ++index) {
        if (index < 0 || index >= count || mCreatedPages[index]) {
            continue;
        }
        engine::ui::Layout* content = mPageCreator(this, index);
        engine::ui::Widget* page = getItem(index);
        page->removeAllChildren();
        if (content) {
            content->setPositionY(static_cast<float>(SCROLLBAR_HEIGHT));
            page->addChild(content);
        }
        // A plain pointer: the page holds the content as its child, so the entry has to be cleared
        // whenever the children are removed. A null from the creator leaves the page empty, and
        // the creator is asked again the next time the page is near.
        mCreatedPages[index] = content;
        if (content) {
            mBuiltPages.insert(index);
        }
        // Counted before the sweep check, since a counter of 0 would also pass the modulo test.
        ++sLoadCounter;
        sweepTextureCache();
    }
    for (auto it = mBuiltPages.begin(); it != mBuiltPages.end();) {
        const int index = *it;
        // A page exactly two away is kept, so stepping back and forth does not rebuild it. Going
        // from page 5 to 6 builds 7 and keeps 4; going on to 7 drops 4.
        if (std::abs(index - current) > 2 && index < count) {
            getItem(index)->removeAllChildren();
            mCreatedPages[index] = nullptr;
            // erase returns the next valid iterator; advancing the erased one would be undefined.
            it = mBuiltPages.erase(it);
        } else {
            ++it;
        }
    }
}

void AsyncPageView::sweepTextureCache() {
    if (sLoadCounter % CACHE_SWEEP_PERIOD != 0) {
        return;
    }
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    const std::string before = cache->getCachedTextureInfo();
    cache->removeUnusedTextures();
    const std::string after = cache->getCachedTextureInfo();
    engine::log("oldCacheInfo=%s", lastCharacters(before).c_str());
    engine::log("newCacheInfo=%s", lastCharacters(after).c_str());
    sLoadCounter = 0;
}
