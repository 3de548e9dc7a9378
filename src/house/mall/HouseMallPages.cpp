// The house mall's paged item lists of both modes, their cells and highlights, the detail views and the
// buy button's badge.
#include "house/mall/HouseMall.h"

#include "actors/FigureResourceManager.h"
#include "actors/HouseItem.h"
#include "common/ConfigFile.h"
#include "common/JsonReader.h"
#include "common/MUI.h"
#include "common/StringUtils.h"
#include "house/mall/HouseMallSample.h"
#include "house/mall/HouseMallScreen.h"
#include "house/mall/HouseMallWidgets.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"
#include "ui/AsyncPageView.h"

#include <engine/Director.h>
#include <engine/Layer.h>
#include <engine/LayerColor.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <cmath>

namespace {

using Screen = HouseMallScreen;
using W = HouseMallWidgets;

// Three cells of 360 fill the page width of 1080, and createPage() draws its dividers at 360 and
// 720. Change these values together.
constexpr int PER_PAGE = 3;
const engine::Size PAGE_SIZE{1080, 460};
const engine::Vec2 PAGE_VIEW_AT{540, 398};
const engine::Size CELL_SIZE{360, 460};
const engine::Size HIGHLIGHT_SIZE{360, 458};
// Only this 1 by 1 region stretches when a highlight is resized to HIGHLIGHT_SIZE, which keeps the
// corners of the frame undistorted.
const engine::Rect HIGHLIGHT_INSETS{98, 93, 1, 1};
const engine::Color4B SOLD_OUT_COLOR{255, 249, 248, 248};
const engine::Color4B PAGE_COLOR{255, 245, 233, 255};
constexpr int HIGHLIGHT_Z_ORDER = 100;
constexpr float PREVIEW_Y = 250.0f;
constexpr float PRICE_Y = 69.0f;
constexpr float STAMPER_Y = 207.0f;
constexpr float PRICE_GAP = 5.0f;
constexpr int PRICE_FONT_SIZE = 40;
constexpr int DETAIL_FONT_SIZE = 40;
constexpr int SAMPLE_NAME_FONT_SIZE = 50;
constexpr int STARS = 5;
constexpr float STAR_GAP = 10.0f;
constexpr float STAR_X = 30.0f;
constexpr float DETAIL_TOP_Y = 110.0f;
constexpr float DETAIL_BOTTOM_Y = 40.0f;
constexpr float OWN_NUM_X = 180.0f;
constexpr float DETAIL_RIGHT = 40.0f;
constexpr float BIG_PICTURE_Y = 1403.0f;
constexpr int BIG_PICTURE_Z_ORDER = 20;
constexpr float BIG_MAX = 700.0f;
constexpr float BIG_MIN = 250.0f;
constexpr float SWIPE_MIN_DX = 80.0f;
constexpr float SWIPE_RATIO = 2.0f;
constexpr float SAMPLE_PICTURE_Y = 1300.0f;
constexpr float SAMPLE_PICTURE_SCALE = 2.0f;
constexpr int SAMPLE_PICTURE_Z_ORDER = 11;

// Builds the numbered child names of cells and stars, by which they can be found again later.
std::string indexed(const char* name, size_t index) {
    std::string text = name;
    text += std::to_string(index);
    return text;
}

// Finds the named text on the panel or creates it empty, so repeated refreshes reuse one node. The
// position and anchor count only on the call that creates it; a text that has to move later must
// be positioned by the caller.
engine::ui::Text* detailText(engine::Node* panel, const char* name, const engine::Vec2& at,
                             const engine::Vec2& anchor) {
    auto* text = dynamic_cast<engine::ui::Text*>(panel->getChildByName(name));
    if (text == nullptr) {
        text = W::addText(panel, "", DETAIL_FONT_SIZE, W::BROWN, at, anchor);
        text->setName(name);
    }
    return text;
}

} // namespace

// Replaces the parent's page view and prepares one hidden highlight per item. The highlights are
// kept outside the pages, so a selection can be shown or hidden by item index whether or not its
// page is built. They must exist before the pages are, because createPage() takes them from the
// member list by the same index.
AsyncPageView* HouseMall::createPageView(engine::Node* parent, size_t count,
                                         std::vector<engine::RefPtr<engine::Node>>& highlights, bool sample) {
    // The old view goes first, since the new one takes the same name.
    parent->removeChildByName(PAGE_VIEW_NODE_NAME);
    highlights.clear();
    for (size_t i = 0; i < count; ++i) {
        auto* highlight =
            engine::Scale9Sprite::create(HIGHLIGHT_INSETS, ShopWidgets::asset(Screen::HIGHLIGHT_PICTURE));
        highlight->setVisible(false);
        // The RefPtr keeps the highlight alive while no cell holds it.
        highlights.emplace_back(highlight);
    }
    AsyncPageView* view = AsyncPageView::create();
    view->setName(PAGE_VIEW_NODE_NAME);
    view->setAnchorPoint({0.5f, 0.5f});
    view->setPosition(PAGE_VIEW_AT);
    // Rounds up: 7 items give (7 + 2) / 3 = 3 pages, 6 give 2, and 0 give 0, which leads to the
    // sold-out picture.
    const int pages = static_cast<int>((count + PER_PAGE - 1) / PER_PAGE);
    if (pages == 0) {
        view->addChild(engine::LayerColor::create(SOLD_OUT_COLOR, PAGE_SIZE.width, PAGE_SIZE.height));
        auto* soldOut = engine::Sprite::create(ShopWidgets::asset(Screen::SOLD_OUT_PICTURE));
        soldOut->setPosition(PAGE_SIZE.width / 2,
                             static_cast<float>(AsyncPageView::SCROLLBAR_HEIGHT) + PAGE_SIZE.height / 2);
        view->addChild(soldOut);
    }
    // The lambda keeps the mode but no items, so each page is built from the list as it is at that
    // moment. It also holds this, so the view must not call it after the mall is gone.
    view->setPagesInfo(pages, PAGE_SIZE.width, PAGE_SIZE.height,
                       [this, sample](AsyncPageView*, int page) { return createPage(page, sample); });
    parent->addChild(view, 10);
    return view;
}

// Switches the normal mode to another list and shows the details of its first item. Showing is not
// choosing: mSelection is left alone here, and createPage() lights the chosen items again by key.
// An empty list has no first item, so the details are not refreshed.
void HouseMall::refreshPageView_normal(const std::string& listKey) {
    mCurNormalList = listKey;
    const std::vector<Item>& list = curNormalItems();
    AsyncPageView* view = createPageView(mNormalLayer, list.size(), mNormalHighlights, false);
    if (!list.empty()) {
        view->scrollToItem(0);
        refreshItemDetailView_normal(list.front());
    }
}

// Unlike the normal mode, this one has a single current sample, and the first one is selected as
// soon as the list is shown.
void HouseMall::refreshPageView_sample() {
    const std::vector<Item>& samples = curSamples();
    AsyncPageView* view = createPageView(mSampleLayer, samples.size(), mSampleHighlights, true);
    if (samples.empty()) {
        // Resets the current sample to the empty record, so that none from an earlier list stays
        // chosen.
        mCurSample = Item();
        refreshItemDetialView_sample(mCurSample, true);
        return;
    }
    view->scrollToItem(0);
    selectSampleItem(0);
}

engine::ui::Layout* HouseMall::createPageCallback_normal(AsyncPageView*, int page) {
    return createPage(page, false);
}

engine::ui::Layout* HouseMall::createPageCallback_sample(AsyncPageView*, int page) {
    return createPage(page, true);
}

// Builds one page of up to three cells for either mode. The index i counts through the whole list,
// not the page, and links the item, its highlight, the cell's name and the tap handler.
engine::ui::Layout* HouseMall::createPage(int page, bool sample) {
    auto* layout = engine::ui::Layout::create();
    layout->setContentSize(PAGE_SIZE);
    layout->addChild(engine::LayerColor::create(PAGE_COLOR, PAGE_SIZE.width, PAGE_SIZE.height));
    for (float x : {360.0f, 720.0f}) {
        auto* line = engine::Sprite::create(ShopWidgets::asset(Screen::LINE_VER_PICTURE));
        line->setPosition(x, PAGE_SIZE.height / 2);
        W::scaleYTo(line, PAGE_SIZE.height);
        layout->addChild(line);
    }
    const std::vector<Item>& items = sample ? curSamples() : curNormalItems();
    const std::vector<engine::RefPtr<engine::Node>>& highlights =
        sample ? mSampleHighlights : mNormalHighlights;
    // With 8 items, page 2 starts at 6 and ends at min(9, 8, 8) = 8, which gives two cells. If the
    // list has shrunk below the start, the loop does not run and the page stays blank.
    const size_t first = static_cast<size_t>(page) * PER_PAGE;
    // Bounded by the highlights too: the lists may have changed while the pages stood still.
    const size_t end = std::min({first + PER_PAGE, items.size(), highlights.size()});
    for (size_t i = first; i < end; ++i) {
        const Item& item = items[i];
        auto* cell = W::createClearButton(CELL_SIZE);
        cell->setName(indexed(Screen::BUTTON, i));
        cell->setAnchorPoint({0, 0});
        // The remainder is the column: item 7 is in column 1, at x = 360.
        cell->setPosition({static_cast<float>(i % PER_PAGE) * CELL_SIZE.width, 0});
        engine::Node* highlight = highlights[i].get();
        // The highlight may still hang in a cell from an earlier build of this page, and a node
        // can have only one parent. The reference in the highlight list keeps it alive in between.
        highlight->removeFromParent();
        highlight->setContentSize(HIGHLIGHT_SIZE);
        highlight->setPosition({CELL_SIZE.width / 2, CELL_SIZE.height / 2});
        highlight->setName(Screen::PAGEVIEW_BUTTON_FOREGROUND);
        // Set afresh on each build, so a page built after a selection changed shows the right
        // state. Items are compared by key because the selection holds copies.
        highlight->setVisible(
            sample ? item.key == mCurSample.key
                   : std::any_of(mSelection.begin(), mSelection.end(),
                                 [&item](const Item& chosen) { return chosen.key == item.key; }));
        cell->addChild(highlight, HIGHLIGHT_Z_ORDER);
        const std::string preview =
            sample ? FigureResourceManager::getInstance()->constructPath(
                         HouseMallSample::constructSampleSuffixPath(item.key, Screen::SAMPLE_PREVIEW_FILE))
                   : HouseItem::getPreviewFilePath(item.key);
        auto* picture = W::createAsyncPicture(preview);
        picture->setPosition({CELL_SIZE.width / 2, PREVIEW_Y});
        cell->addChild(picture);
        if (item.saleState == HouseMallItem::SALE_NEW) {
            auto* mark = engine::Sprite::create(ShopWidgets::asset(Screen::NEW_ICON_PICTURE));
            const engine::Size size = mark->getContentSize();
            mark->setPosition(size.width / 2, CELL_SIZE.height - size.height / 2);
            cell->addChild(mark);
        }
        // A gift shows a stamp, a lock and the unlock text in place of its currency icon and
        // price.
        const bool gift = item.saleState == HouseMallItem::SALE_GIFT;
        if (gift) {
            auto* stamper = engine::Sprite::create(ShopWidgets::asset(Screen::STAMPER_PICTURE));
            stamper->setPosition(CELL_SIZE.width / 2, STAMPER_Y);
            cell->addChild(stamper);
        }
        // Groups icon and label so that they can be centred as one. Both are anchored at their
        // left edge, so the node's x is the left end of the pair.
        auto* price = engine::Node::create();
        auto* icon = engine::Sprite::create(ShopWidgets::asset(
            gift ? ShopTexts::LOCK_PICTURE
                 : (item.isCandy() ? ShopTexts::CANDY_PICTURE : ShopTexts::DIAMOND_PICTURE)));
        icon->setAnchorPoint({0, 0.5f});
        price->addChild(icon);
        auto* label = W::addText(
            price,
            gift ? tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_UNLOCK) : intToString(item.price),
            PRICE_FONT_SIZE, W::PINK, {icon->getContentSize().width + PRICE_GAP, 0}, {0, 0.5f});
        // Measured after the label has its text, since its width varies. An icon 40 wide and a
        // label 75 wide give 40 + 5 + 75 = 120, so the group starts at 180 - 60 = 120.
        const float width = icon->getContentSize().width + PRICE_GAP + label->getContentSize().width;
        price->setPosition(CELL_SIZE.width / 2 - width / 2, PRICE_Y);
        cell->addChild(price);
        // Captures the index by value and not the item, which is a reference into a list that may
        // change before the tap.
        cell->addClickEventListener([this, i, sample](engine::Ref*) {
            if (sample) {
                selectSampleItem(i);
            } else {
                tapNormalItem(i);
            }
        });
        layout->addChild(cell);
    }
    return layout;
}

// Brings the number on the normal mode's buy button in line with mSelection, so it has to be
// called after the selection changes. Badge and number are hidden at zero, and a missing button or
// child is passed over.
void HouseMall::refreshBuyBadge() {
    engine::Node* buy = mNormalLayer->getChildByName(Screen::BUY_BUTTON);
    if (buy == nullptr) {
        return;
    }
    const bool shown = !mSelection.empty();
    if (engine::Node* badge = buy->getChildByName(Screen::CHOOSE_NUM_IMAGE)) {
        badge->setVisible(shown);
    }
    if (auto* count = dynamic_cast<engine::ui::Text*>(buy->getChildByName(Screen::CHOOSE_NUM_TAG))) {
        count->setVisible(shown);
        count->setString(intToString(static_cast<int>(mSelection.size())));
    }
}

// Shows one item in the normal mode's detail area. The big picture is replaced, while the stars
// and texts are created on the first call and only updated afterwards.
void HouseMall::refreshItemDetailView_normal(const Item& item) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    if (engine::Node* big = HouseItem::getBigPreviewView(item.key)) {
        // Removed before the new picture is added, because both use the name by which
        // bigPictureSwiped() finds it.
        mNormalLayer->removeChildByName(BIG_PREVIEW_VIEW);
        big->setName(BIG_PREVIEW_VIEW);
        big->setPosition(visible.width / 2, BIG_PICTURE_Y);
        const engine::Size size = big->getContentSize();
        // Fits the longer side into 250 to 700 and keeps the proportions: 1400 is scaled by 0.5,
        // 125 by 2, and 400 is left alone. The test for more than 0 keeps a picture without a size
        // out of the division.
        const float longest = std::max(size.width, size.height);
        if (longest > BIG_MAX) {
            big->setScale(BIG_MAX / longest);
        } else if (longest > 0 && longest < BIG_MIN) {
            big->setScale(BIG_MIN / longest);
        }
        mNormalLayer->addChild(big, BIG_PICTURE_Z_ORDER);
    }
    // Counts from 1 so that the number compares directly with the level: level 3 shows stars 1 to
    // 3, level 0 none.
    for (int star = 1; star <= STARS; ++star) {
        const std::string name = indexed(Screen::DETAIL_STAR, static_cast<size_t>(star));
        engine::Node* picture = mDetailPanel->getChildByName(name);
        if (picture == nullptr) {
            picture = engine::Sprite::create(ShopWidgets::asset(Screen::STAR_PICTURE));
            picture->setName(name);
            picture->setAnchorPoint({0, 0.5f});
            // With a star 40 wide, the third one stands at 2 * (40 + 10) + 30 = 130.
            picture->setPosition(static_cast<float>(star - 1) * (picture->getContentSize().width + STAR_GAP) +
                                     STAR_X,
                                 DETAIL_TOP_Y);
            mDetailPanel->addChild(picture);
        }
        picture->setVisible(item.starLevel >= star);
    }
    detailText(mDetailPanel, Screen::DETAIL_OWN_TITLE, {STAR_X, DETAIL_BOTTOM_Y}, {0, 0.5f})
        ->setString(tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_OWN_TITLE));
    detailText(mDetailPanel, Screen::DETAIL_OWN_NUM, {OWN_NUM_X, DETAIL_BOTTOM_Y}, {0, 0.5f})
        ->setString(intToString(item.ownNum));
    detailText(mDetailPanel, Screen::DETAIL_NAME, {visible.width - DETAIL_RIGHT, DETAIL_TOP_Y}, {1, 0.5f})
        ->setString(item.name);
    engine::ui::Text* sizeNum = detailText(mDetailPanel, Screen::DETAIL_SIZE_NUM,
                                           {visible.width - DETAIL_RIGHT, DETAIL_BOTTOM_Y}, {1, 0.5f});
    engine::ui::Text* sizeTitle = detailText(mDetailPanel, Screen::DETAIL_SIZE_TITLE,
                                             {visible.width - DETAIL_RIGHT, DETAIL_BOTTOM_Y}, {1, 0.5f});
    const std::string& type = item.key.type;
    // These types show no size, so the two texts are hidden and the config is not read.
    if (type == HouseItem::WALLPAPER_TYPE || type == HouseItem::CARPET_TYPE ||
        type == HouseItem::HANDRAIL_TYPE) {
        sizeNum->setVisible(false);
        sizeTitle->setVisible(false);
        return;
    }
    const std::string config = HouseItem::getItemFilePath(item.key, HouseItem::CONFIG_FILE);
    rapidjson::Document document;
    if (config.empty() || !ConfigFile::readObject(config, config, document)) {
        return;
    }
    // A wall item is measured by its Y and Z lengths, any other by X and Y. The lengths are joined
    // as text, not calculated with.
    const bool wall = JsonReader::view(document, HouseItem::LAND_TYPE) == HouseItem::LAND_WALL;
    std::string text = JsonReader::stringOr(document, wall ? Screen::Y_SHADOW_LEN : Screen::X_SHADOW_LEN);
    text += Screen::SIZE_JOINT;
    text += JsonReader::stringOr(document, wall ? Screen::Z_SHADOW_LEN : Screen::Y_SHADOW_LEN);
    sizeNum->setString(text);
    sizeTitle->setString(tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_SIZE_TITLE));
    // Both texts are anchored on the right, so the title moves left by the width of the number,
    // which must have its new text by now. With a visible width of 1080 and a number 90 wide, the
    // title ends at 1080 - 90 - 40 = 950.
    sizeTitle->setPosition({visible.width - sizeNum->getContentSize().width - DETAIL_RIGHT, DETAIL_BOTTOM_Y});
    // Shown again explicitly, since an item without a size may have hidden them before.
    sizeNum->setVisible(true);
    sizeTitle->setVisible(true);
}

// Shows the name and the big picture of a sample. With empty set, item is not read: the name is
// blank and a transparent picture stands in, so the preview node exists in both cases.
void HouseMall::refreshItemDetialView_sample(const Item& item, bool empty) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    mSampleNameStrip->removeAllChildren();
    const engine::Size strip = mSampleNameStrip->getContentSize();
    W::addText(mSampleNameStrip, empty ? std::string() : item.name, SAMPLE_NAME_FONT_SIZE, W::BROWN,
               {strip.width / 2, strip.height / 2});
    // The previous picture has the same name and must go before the new one is added.
    mSampleLayer->removeChildByName(Screen::PREVIEW_NODE_NAME);
    const std::string path =
        empty ? ShopWidgets::asset(Screen::TRANSPARENT_PICTURE)
              : FigureResourceManager::getInstance()->constructPath(
                    HouseMallSample::constructSampleSuffixPath(item.key, Screen::SAMPLE_BIG_PREVIEW_FILE));
    auto* picture = engine::Sprite::create(path);
    picture->setName(Screen::PREVIEW_NODE_NAME);
    picture->setPosition(visible.width / 2, SAMPLE_PICTURE_Y);
    picture->setScale(SAMPLE_PICTURE_SCALE);
    // Over the background of the list's upper part.
    mSampleLayer->addChild(picture, SAMPLE_PICTURE_Z_ORDER);
}

// Mirrors the big picture after a mostly horizontal swipe. Only the first and last points of the
// track count, so the path between them does not matter, and fewer than two points make no swipe.
void HouseMall::bigPictureSwiped(const std::vector<engine::Vec2>& track) {
    if (track.size() < 2) {
        return;
    }
    // The sign is dropped below, so both directions work alike. A dx of 100 with a dy of 40
    // passes, as 100 is above both 80 and 2 * 40; with a dy of 60 it fails against 120.
    const float dx = track.front().x - track.back().x;
    const float dy = track.front().y - track.back().y;
    // |dx / dy| > 2 without dividing by a dy of 0.
    if (std::fabs(dx) > SWIPE_MIN_DX && std::fabs(dx) > SWIPE_RATIO * std::fabs(dy)) {
        if (engine::Node* big = mNormalLayer->getChildByName(BIG_PREVIEW_VIEW)) {
            // Negating the current value keeps the size set by the fitting scale, and a second
            // swipe turns the picture back.
            big->setScaleX(-big->getScaleX());
        }
    }
}
