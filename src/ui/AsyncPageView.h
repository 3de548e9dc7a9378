#pragma once

#include <engine/ui/PageView.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class LayerColor;
class Scale9Sprite;
} // namespace engine

// A paged view that builds a page's content only when it comes within one page of the
// current one and drops it again when it is more than two pages away.
class AsyncPageView : public engine::ui::PageView {
public:
    // Builds the content of one page; the view adds it to the page.
    using PageCreator = std::function<engine::ui::Layout*(AsyncPageView* view, int index)>;

    // The view is this much taller than its pages, for the scroll bar.
    static const int SCROLLBAR_HEIGHT;
    static constexpr const char* SCROLLBAR_PICTURE = "stage/default/cloakRoom/scrollBar.png";
    // Every this many pages built across all views, unused textures are swept.
    static const int CACHE_SWEEP_PERIOD;

    static AsyncPageView* create();
    bool init() override;

    // Ignored for a negative count or an empty creator. Adds count empty pages of the size
    // (the view gets height + SCROLLBAR_HEIGHT) and, with at least one, scrolls to page 0.
    void setPagesInfo(int count, float width, float height, PageCreator creator);
    // The built content of a page or null; throws std::out_of_range past the page count.
    engine::ui::Layout* getCreatedPage(int index) const;
    // Scrolls to the current page again, building any missing neighbours.
    void loadCurPage();
    void setScrollBarVisible(bool visible);
    bool isScrollBarVisible() const { return mScrollBarVisible; }
    engine::Scale9Sprite* getScrollBar() const { return mScrollBar; }

    void scrollToItem(ssize_t index) override;

    // Pages built since the last sweep, shared by every view.
    static int getLoadCounter() { return sLoadCounter; }

protected:
    void moveInnerContainer(const engine::Vec2& delta, bool canStartBounceBack) override;

private:
    void adjustScrollBar();
    void loadPagesAround();
    void sweepTextureCache();

    PageCreator mPageCreator;
    std::vector<engine::ui::Layout*> mCreatedPages;
    // The indexes of the pages built now, so that dropping far pages does not walk every page.
    std::set<int> mBuiltPages;
    engine::LayerColor* mScrollBarBackground = nullptr;
    engine::Scale9Sprite* mScrollBar = nullptr;
    bool mScrollBarVisible = false;

    static int sLoadCounter;
};
