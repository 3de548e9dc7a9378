/*
 * Turns item counts per category into paged views, tabs and selection frames. The owner indexes
 * its keys, calls rebuild with the counts and then chooseCategory, which puts one view under the
 * owner; that view asks createPageCallback for its pages, and each page builds its cells. Marks
 * live in their own table, apart from the frames, so an item can be marked before its cell exists
 * and the cell picks the mark up when it is built. Views and frames are held by counted
 * references, which keeps them alive while they have no parent.
 */
#include "shops/CategoryGrid.h"

#include "shops/ShopWidgets.h"
#include "ui/AsyncPageView.h"

#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Text.h>

#include <cmath>

// The stretchable middle is one unit wide and high, so the frame's corners keep their shape at
// both cell heights.
const engine::Rect CategoryGrid::FRAME_CAP_INSETS{98.0f, 93.0f, 1.0f, 1.0f};
const engine::Color4B CategoryGrid::SOLD_OUT_COLOR{255, 249, 248, 248};
const engine::Color4B CategoryGrid::TAB_CHOSEN_COLOR{249, 98, 130, 255};
const engine::Color4B CategoryGrid::TAB_COLOR{255, 255, 255, 255};

namespace {

constexpr int ROWS_OF_SMALL_PAGE = 2;

engine::Sprite* pagePicture(const std::string& picture, const engine::Vec2& position, bool stretchTo,
                            float height) {
    auto* sprite = engine::Sprite::create(ShopWidgets::asset(picture));
    sprite->setPosition(position);
    // A picture without height is left unscaled, which avoids a division by zero. A picture 292
    // high on a page of 584 gets a vertical scale of 2.
    if (stretchTo && sprite->getContentSize().height > 0) {
        sprite->setScaleY(height / sprite->getContentSize().height);
    }
    return sprite;
}

} // namespace

// The length of the style's large list fixes the number of categories for the grid's life, and the
// tables by category are sized to it here. The views stay null until rebuild.
CategoryGrid::CategoryGrid(engine::Node* owner, Style style) : mOwner(owner), mStyle(std::move(style)) {
    const size_t count = mStyle.large.size();
    mViews.resize(count);
    mCounts.assign(count, 0);
    mMarks.resize(count);
    mFronts.resize(count);
    mBacks.resize(count);
}

// Defined here, where the view and frame types are complete, because the header only declares them
// and releasing the references needs their definitions.
CategoryGrid::~CategoryGrid() = default;

// The preview and decorator are used while a cell is built, so they must be set before pages load;
// a later change does not touch cells already made. The click handler is looked up at each tap.
void CategoryGrid::setHandlers(Preview preview, Decorator decorator, Clicked clicked) {
    mPreview = std::move(preview);
    mDecorator = std::move(decorator);
    mClicked = std::move(clicked);
}

void CategoryGrid::createPictureTabs(const std::vector<std::string>& pictures, float y) {
    // At a width of 1080 a column is floor(154.28) = 154, so the first tabs stand at x 77 and 231.
    const float width = std::floor(engine::Director::getInstance()->getVisibleSize().width / TAB_COLUMNS);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string chosen = ShopWidgets::asset(ShopWidgets::chosenPicture(pictures[i]));
        auto* tab = engine::ui::Button::create(ShopWidgets::asset(pictures[i]), chosen, chosen);
        tab->setPosition(engine::Vec2(width * (static_cast<float>(i) + 0.5f), y));
        const int category = static_cast<int>(i);
        // The listener holds a plain pointer to the grid, so the grid must live as long as its
        // tabs can be tapped.
        tab->addClickEventListener([this, category](engine::Ref*) { chooseCategory(category); });
        mOwner->addChild(tab);
        mTabs.push_back(tab);
    }
}

void CategoryGrid::createTextTabs(const std::vector<std::string>& texts, float y, float margin,
                                  float offset) {
    // With a width of 1080 and the default margin of 40 a column is floor(148.57) = 148; with the
    // offset of 20 the first tabs stand at x 94 and 242.
    const float width =
        std::floor((engine::Director::getInstance()->getVisibleSize().width - margin) / TAB_COLUMNS);
    for (size_t i = 0; i < texts.size(); ++i) {
        auto* tab =
            ShopWidgets::createTapArea(engine::Size(TEXT_TAB_SIZE, TEXT_TAB_SIZE),
                                       engine::Vec2(width * (static_cast<float>(i) + 0.5f) + offset, y));
        auto* label = engine::ui::Text::create(texts[i], "", TAB_FONT_SIZE);
        label->setTextColor(TAB_COLOR);
        label->setPosition(engine::Vec2(TEXT_TAB_SIZE / 2, TEXT_TAB_SIZE / 2));
        tab->addChild(label);
        const int category = static_cast<int>(i);
        tab->addClickEventListener([this, category](engine::Ref*) { chooseCategory(category); });
        mOwner->addChild(tab);
        mTabs.push_back(tab);
        // Once this list has an entry, showTab treats every tab as a text tab, so it must run in
        // step with mTabs: one grid takes either picture tabs or text tabs, not both.
        mTabTexts.push_back(label);
    }
}

// A category out of range counts as small, which also decides the answers of cellsPerPage and
// cellHeight.
bool CategoryGrid::isLarge(int category) const {
    return category >= 0 && category < getCategoryCount() && mStyle.large[static_cast<size_t>(category)];
}

int CategoryGrid::cellsPerPage(int category) const {
    return isLarge(category) ? CELLS_PER_ROW : CELLS_PER_ROW * ROWS_OF_SMALL_PAGE;
}

float CategoryGrid::cellHeight(int category) const {
    return isLarge(category) ? mStyle.pageSize.height : mStyle.pageSize.height / ROWS_OF_SMALL_PAGE;
}

engine::Vec2 CategoryGrid::cellPosition(int category, int index) const {
    const float h = cellHeight(category);
    if (isLarge(category)) {
        return {(static_cast<float>(index % CELLS_PER_ROW) + 0.5f) * CELL_WIDTH, mStyle.pageSize.height / 2};
    }
    // Small cells fill the upper row first, and y counts upwards. On a page of 584, item 10 is
    // number 4 on its page: column 1 gives x 540, row 1 gives y 584 - 1.5 * 292 = 146.
    const int onPage = index % cellsPerPage(category);
    return {(static_cast<float>(onPage % CELLS_PER_ROW) + 0.5f) * CELL_WIDTH,
            mStyle.pageSize.height - (static_cast<float>(onPage / CELLS_PER_ROW) + 0.5f) * h};
}

// rebuild leaves the key index alone, so the owner has to clear and refill it when its lists
// change, or keys would lead to old places.
void CategoryGrid::clearIndex() {
    mKeyIndex.clear();
}

void CategoryGrid::index(const FigureKey& key, int category, int position) {
    mKeyIndex.emplace(key, Index{category, position});
}

bool CategoryGrid::figureKeyToIndex(const FigureKey& key, Index& out) const {
    const auto found = mKeyIndex.find(key);
    if (found == mKeyIndex.end()) {
        // This place lies outside every list, so mark ignores it if a caller passes it on.
        out = {getCategoryCount(), -1};
        return false;
    }
    out = found->second;
    return true;
}

// Takes the shown view off the owner but puts no new one there; chooseCategory has to follow. The
// current category is kept.
void CategoryGrid::rebuild(const std::vector<size_t>& counts) {
    mOwner->removeChildByName(PAGE_VIEW);
    for (int c = 0; c < getCategoryCount(); ++c) {
        // A category without an entry in counts is treated as empty.
        const size_t n = static_cast<size_t>(c) < counts.size() ? counts[static_cast<size_t>(c)] : 0;
        mCounts[static_cast<size_t>(c)] = n;
        // Dropping the old frames together with the marks makes the new cells create their own.
        mMarks[static_cast<size_t>(c)].assign(n, false);
        mFronts[static_cast<size_t>(c)].assign(n, nullptr);
        mBacks[static_cast<size_t>(c)].assign(n, nullptr);

        AsyncPageView* view = AsyncPageView::create();
        view->setName(PAGE_VIEW);
        view->setPosition(mStyle.viewPosition);
        const size_t perPage = static_cast<size_t>(cellsPerPage(c));
        // Rounds up: 7 small items at 6 a page give (7 + 5) / 6 = 2 pages.
        const int pages = static_cast<int>((n + perPage - 1) / perPage);
        // The page area begins above the scrollbar, so its middle is raised by the scrollbar's
        // height.
        const float middle = static_cast<float>(AsyncPageView::SCROLLBAR_HEIGHT) + mStyle.pageSize.height / 2;
        // An empty category has no pages to build, so its picture is put straight into the view.
        if (pages == 0) {
            const std::string empty = mStyle.emptyPicture ? mStyle.emptyPicture(c) : std::string();
            if (empty.empty()) {
                view->addChild(engine::LayerColor::create(SOLD_OUT_COLOR, mStyle.pageSize.width,
                                                          mStyle.pageSize.height));
                view->addChild(pagePicture(SOLD_OUT_PICTURE, {mStyle.pageSize.width / 2, middle}, false, 0));
            } else {
                view->addChild(pagePicture(empty, {mStyle.pageSize.width / 2, middle},
                                           mStyle.stretchPagePicture, mStyle.pageSize.height));
            }
        }
        // createPageCallback recognises the category by finding the view in mViews, so pages can
        // be built only after the view is stored below. The callback holds a plain pointer to the
        // grid, which must therefore outlive the view's loading.
        view->setPagesInfo(pages, mStyle.pageSize.width, mStyle.pageSize.height,
                           [this](AsyncPageView* v, int page) { return createPageCallback(v, page); });
        mViews[static_cast<size_t>(c)] = view;
    }
}

void CategoryGrid::showTab(int category, bool chosen) {
    if (category < 0 || static_cast<size_t>(category) >= mTabs.size()) {
        return;
    }
    // A text tab only changes colour and can still be tapped when chosen.
    if (!mTabTexts.empty()) {
        mTabTexts[static_cast<size_t>(category)]->setTextColor(chosen ? TAB_CHOSEN_COLOR : TAB_COLOR);
        return;
    }
    // A chosen picture tab is disabled, which shows its chosen picture and stops further taps on
    // it.
    mTabs[static_cast<size_t>(category)]->setEnabled(!chosen);
    mTabs[static_cast<size_t>(category)]->setBright(!chosen);
}

void CategoryGrid::chooseCategory(int category) {
    if (category < 0 || category >= getCategoryCount()) {
        return;
    }
    // The old tab is reset before the new one is set; in the other order, choosing the current
    // category again would leave its tab looking unchosen.
    showTab(mCurCategory, false);
    showTab(category, true);
    mCurCategory = category;
    // The view taken off stays alive through mViews, so coming back to its category shows the same
    // view again.
    mOwner->removeChildByName(PAGE_VIEW);
    AsyncPageView* view = mViews[static_cast<size_t>(category)].get();
    // Null before the first rebuild; the tab and current category still change.
    if (view != nullptr) {
        mOwner->addChild(view);
        view->loadCurPage();
    }
    // Runs last, so the hook already sees the new category and its view in place.
    if (mChooseHook) {
        mChooseHook(category);
    }
}

engine::ui::Layout* CategoryGrid::createPageCallback(AsyncPageView* view, int page) {
    int category = -1;
    for (size_t c = 0; c < mViews.size(); ++c) {
        if (mViews[c].get() == view) {
            category = static_cast<int>(c);
        }
    }
    // The view is not one of the current ones, for example one replaced by rebuild, so it gets no
    // page.
    if (category < 0) {
        return nullptr;
    }
    auto* layout = engine::ui::Layout::create();
    layout->setContentSize(mStyle.pageSize);
    layout->addChild(pagePicture(isLarge(category) ? LARGE_PAGE_PICTURE : SMALL_PAGE_PICTURE,
                                 {mStyle.pageSize.width / 2, mStyle.pageSize.height / 2},
                                 mStyle.stretchPagePicture, mStyle.pageSize.height));
    const size_t perPage = static_cast<size_t>(cellsPerPage(category));
    const size_t first = static_cast<size_t>(page) * perPage;
    // The last page may be short: with 7 small items, page 1 runs from 6 to min(12, 7) = 7 and
    // gets one cell.
    const size_t end = std::min(first + perPage, mCounts[static_cast<size_t>(category)]);
    for (size_t i = first; i < end; ++i) {
        layout->addChild(createCell(category, static_cast<int>(i)));
    }
    return layout;
}

// Returns the item's frame, creating it on first use, resized and centred for the cell. It comes
// back without a parent, ready to be added. The index must lie within the count given to rebuild.
engine::Scale9Sprite* CategoryGrid::frame(std::vector<engine::RefPtr<engine::Scale9Sprite>>& frames,
                                          int index, const char* picture, float height) {
    engine::RefPtr<engine::Scale9Sprite>& slot = frames[static_cast<size_t>(index)];
    if (!slot) {
        slot = engine::Scale9Sprite::create(ShopWidgets::asset(picture));
        slot->setCapInsets(FRAME_CAP_INSETS);
    }
    // A frame whose page was dropped is taken over by the new cell.
    slot->removeFromParent();
    // With the default cut of 2, a small cell 292 high gets a frame of 290.
    slot->setContentSize(engine::Size(CELL_WIDTH, height - mStyle.frameCut));
    slot->setPosition(engine::Vec2(CELL_WIDTH / 2, height / 2));
    return slot.get();
}

engine::ui::Button* CategoryGrid::createCell(int category, int index) {
    const float h = cellHeight(category);
    auto* cell = ShopWidgets::createTapArea(engine::Size(CELL_WIDTH, h), cellPosition(category, index));
    // The index is the item's position in the whole category, not on its page, so the owner can
    // use it directly on its records.
    cell->addClickEventListener([this, category, index](engine::Ref*) {
        if (mClicked) {
            mClicked(category, index);
        }
    });
    // Read from the table rather than the frame, so a mark set before this cell was built shows
    // now.
    const bool marked = mMarks[static_cast<size_t>(category)][static_cast<size_t>(index)];
    engine::Scale9Sprite* back = frame(mBacks[static_cast<size_t>(category)], index, BACK_FRAME_PICTURE, h);
    back->setVisible(marked);
    // Children added later are drawn above earlier ones: back frame, preview, front frame, then
    // what the decorator adds.
    cell->addChild(back);
    auto* preview = ShopWidgets::createAsyncPreview(mPreview ? mPreview(category, index) : std::string());
    preview->setPosition(engine::Vec2(CELL_WIDTH / 2, h / 2 + mStyle.previewRaise));
    cell->addChild(preview);
    engine::Scale9Sprite* front =
        frame(mFronts[static_cast<size_t>(category)], index, FRONT_FRAME_PICTURE, h);
    front->setVisible(marked);
    cell->addChild(front);
    if (mDecorator) {
        mDecorator(cell, category, index, h);
    }
    if (mStyle.frontFrameOnTop) {
        // Adding the front frame again moves it above the decorations. Its reference in mFronts
        // keeps it alive while it has no parent.
        front->removeFromParent();
        cell->addChild(front);
    }
    return cell;
}

// Records the mark and updates the frames that exist. Places outside the current lists are
// ignored.
void CategoryGrid::mark(const Index& index, bool marked) {
    if (index.category < 0 || index.category >= getCategoryCount() || index.index < 0 ||
        static_cast<size_t>(index.index) >= mMarks[static_cast<size_t>(index.category)].size()) {
        return;
    }
    const size_t c = static_cast<size_t>(index.category);
    const size_t i = static_cast<size_t>(index.index);
    mMarks[c][i] = marked;
    for (auto* frames : {&mFronts[c], &mBacks[c]}) {
        // Frames are null until their cell is first built; createCell then applies the recorded
        // mark.
        if ((*frames)[i]) {
            (*frames)[i]->setVisible(marked);
        }
    }
}

// A key without a cell is ignored. A key listed twice is marked at its first place only, as that
// is the one indexed.
void CategoryGrid::mark(const FigureKey& key, bool marked) {
    Index index{};
    if (figureKeyToIndex(key, index)) {
        mark(index, marked);
    }
}

bool CategoryGrid::isMarked(const FigureKey& key) const {
    Index index{};
    // Keys can be indexed before rebuild has made room for them; such a key counts as unmarked.
    if (!figureKeyToIndex(key, index) || index.index < 0 ||
        static_cast<size_t>(index.index) >= mMarks[static_cast<size_t>(index.category)].size()) {
        return false;
    }
    return mMarks[static_cast<size_t>(index.category)][static_cast<size_t>(index.index)];
}

void CategoryGrid::unmarkAll() {
    for (int c = 0; c < getCategoryCount(); ++c) {
        for (size_t i = 0; i < mMarks[static_cast<size_t>(c)].size(); ++i) {
            // Going through mark also hides the frames of cells already built, which clearing the
            // table alone would not do.
            mark(Index{c, static_cast<int>(i)}, false);
        }
    }
}

// Null for a category out of range, and for each category until the first rebuild.
AsyncPageView* CategoryGrid::getPageView(int category) const {
    return category >= 0 && category < getCategoryCount() ? mViews[static_cast<size_t>(category)].get()
                                                          : nullptr;
}

// Checked against the number of tabs, which may differ from the number of categories.
engine::ui::Button* CategoryGrid::getTab(int category) const {
    return category >= 0 && static_cast<size_t>(category) < mTabs.size()
               ? mTabs[static_cast<size_t>(category)]
               : nullptr;
}

// The count given to the last rebuild; 0 before it or out of range.
size_t CategoryGrid::getCount(int category) const {
    return category >= 0 && category < getCategoryCount() ? mCounts[static_cast<size_t>(category)] : 0;
}
