#pragma once

#include "actors/FigureKey.h"

#include <engine/Geometry.h>
#include <engine/RefPtr.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class AsyncPageView;

namespace engine {
class Node;
class Scale9Sprite;
namespace ui {
class Button;
class Layout;
class Text;
} // namespace ui
} // namespace engine

// The list every shop screen shows: items in category tabs, each category in a lazily built paged view
// of three-cell rows (one row of large cells or two rows of small ones a page), with a selection frame
// pair per item. The owner keeps the records; the grid knows them by (category, position), keeps the
// key index, the marks and the tabs, and swaps the shown category's view in as "PAGE_VIEW". Frames are
// made when their cell is first built and reused afterwards. Engine thread only.
class CategoryGrid {
public:
    static constexpr const char* PAGE_VIEW = "PAGE_VIEW";
    static constexpr int CELLS_PER_ROW = 3;
    static constexpr float CELL_WIDTH = 360.0f;
    static constexpr const char* LARGE_PAGE_PICTURE = "default/cloakRoom/pageview_suit.png";
    static constexpr const char* SMALL_PAGE_PICTURE = "default/cloakRoom/pageview.png";
    static constexpr const char* FRONT_FRAME_PICTURE = "default/cloakRoom/chosen_symbol_foreground.png";
    static constexpr const char* BACK_FRAME_PICTURE = "default/cloakRoom/chosen_symbol_background.png";
    static constexpr const char* SOLD_OUT_PICTURE = "default/cloakRoomMall/pageview_sellout.png";
    static const engine::Rect FRAME_CAP_INSETS;
    static const engine::Color4B SOLD_OUT_COLOR;
    static const engine::Color4B TAB_CHOSEN_COLOR;
    static const engine::Color4B TAB_COLOR;
    static constexpr int TAB_COLUMNS = 7;
    static constexpr int TAB_FONT_SIZE = 40;
    static constexpr float TEXT_TAB_SIZE = 150.0f;
    static constexpr float TEXT_TAB_MARGIN = 40.0f;
    static constexpr float TEXT_TAB_OFFSET = 20.0f;

    struct Index {
        int category;
        int index;
    };

    struct Style {
        // Per category: large cells (one row a page) or small ones (two rows a page).
        std::vector<bool> large;
        engine::Size pageSize{1080.0f, 584.0f};
        engine::Vec2 viewPosition{0.0f, 158.0f};
        // The preview stands this much above the cell's centre.
        float previewRaise = 0.0f;
        // Frames are this much lower than the cell.
        float frameCut = 2.0f;
        // The picture an empty category shows; "" for the sold-out layer and picture of the malls.
        std::function<std::string(int category)> emptyPicture;
        // The page picture is stretched to the page height (estate screens).
        bool stretchPagePicture = false;
        // The front frame goes above the cell's decorations (malls).
        bool frontFrameOnTop = false;
    };

    // Adds what a cell shows beside its frames and preview (prices, locks, badges).
    using Decorator =
        std::function<void(engine::ui::Button* cell, int category, int index, float cellHeight)>;
    using Clicked = std::function<void(int category, int index)>;
    // The resolved preview picture of an item, "" for none.
    using Preview = std::function<std::string(int category, int index)>;

    CategoryGrid(engine::Node* owner, Style style);
    ~CategoryGrid();
    CategoryGrid(const CategoryGrid&) = delete;
    CategoryGrid& operator=(const CategoryGrid&) = delete;

    void setHandlers(Preview preview, Decorator decorator, Clicked clicked);

    // Picture tabs (normal picture, "_chosen" picture when pressed or disabled), placed at
    // floor(W / 7) * (i + 0.5) and y; a tap chooses the category.
    void createPictureTabs(const std::vector<std::string>& pictures, float y);
    // Text tabs in transparent 150 x 150 buttons at floor((W - margin) / 7) * (i + 0.5) + offset and y.
    void createTextTabs(const std::vector<std::string>& texts, float y, float margin = TEXT_TAB_MARGIN,
                        float offset = TEXT_TAB_OFFSET);
    void setChooseHook(std::function<void(int category)> hook) { mChooseHook = std::move(hook); }

    int getCategoryCount() const { return static_cast<int>(mStyle.large.size()); }
    int getCurCategory() const { return mCurCategory; }
    bool isLarge(int category) const;
    int cellsPerPage(int category) const;
    float cellHeight(int category) const;
    // The centre of item index's cell on its page.
    engine::Vec2 cellPosition(int category, int index) const;

    // Forgets the key index; then index() enters each listed item.
    void clearIndex();
    // A key already indexed keeps its first place.
    void index(const FigureKey& key, int category, int position);
    // False (and {none, -1}) when the key has no cell.
    bool figureKeyToIndex(const FigureKey& key, Index& out) const;

    // The size of each list, for rebuild.
    template <typename Lists> static std::vector<size_t> countsOf(const Lists& lists) {
        std::vector<size_t> counts;
        for (const auto& list : lists) {
            counts.push_back(list.size());
        }
        return counts;
    }
    // New paged views for the item counts of every category (marks cleared), the old ones released.
    void rebuild(const std::vector<size_t>& counts);
    // Shows the category's tab as chosen and its view as "PAGE_VIEW"; ignored out of range.
    void chooseCategory(int category);

    void mark(const FigureKey& key, bool marked);
    void mark(const Index& index, bool marked);
    bool isMarked(const FigureKey& key) const;
    void unmarkAll();

    AsyncPageView* getPageView(int category) const;
    engine::ui::Button* getTab(int category) const;
    size_t getCount(int category) const;

private:
    engine::ui::Layout* createPageCallback(AsyncPageView* view, int page);
    engine::ui::Button* createCell(int category, int index);
    engine::Scale9Sprite* frame(std::vector<engine::RefPtr<engine::Scale9Sprite>>& frames, int index,
                                const char* picture, float height);
    void showTab(int category, bool chosen);

    engine::Node* mOwner;
    Style mStyle;
    Preview mPreview;
    Decorator mDecorator;
    Clicked mClicked;
    std::function<void(int)> mChooseHook;
    std::map<FigureKey, Index> mKeyIndex;
    std::vector<engine::RefPtr<AsyncPageView>> mViews;
    std::vector<size_t> mCounts;
    std::vector<std::vector<bool>> mMarks;
    std::vector<std::vector<engine::RefPtr<engine::Scale9Sprite>>> mFronts;
    std::vector<std::vector<engine::RefPtr<engine::Scale9Sprite>>> mBacks;
    std::vector<engine::ui::Button*> mTabs;
    std::vector<engine::ui::Text*> mTabTexts;
    int mCurCategory = 0;
};
