// The decorating panel: the category strips, the pages of owned items, the cells that place a piece, the
// slide in and out, and the two guide views.
#include "house/dress/HouseDress.h"

#include "bridge/channel/HostSender.h"
#include "common/MUI.h"
#include "common/StringUtils.h"
#include "house/HouseDressMap.h"
#include "house/RoofDressMap.h"
#include "house/dress/HouseCategoryStrip.h"
#include "shops/ShopWidgets.h"
#include "ui/AsyncPageView.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Text.h>

#include <climits>

namespace {

const engine::Color4B PAGE_COLOUR{255, 245, 233, 255};
const engine::Color4B NAME_COLOUR{120, 54, 54, 255};
const engine::Color4B NUMBER_COLOUR{218, 160, 104, 255};
const engine::Color4B USED_COLOUR{255, 144, 144, 255};
const engine::Rect CHOSEN_CAP_INSETS{98, 93, 1, 1};
// The category layer starts at PANEL_HEIGHT and its banner adds BANNER_HEIGHT, so the panel
// reaches 635 + 250 = 885 above its origin. A position that takes it off the screen has to lie
// below -885: at -900 the top edge is at -15.
constexpr float PANEL_HEIGHT = 635.0f;
constexpr float PANEL_HIDDEN_Y = -1000.0f;
constexpr float PANEL_SHRUNK_Y = -900.0f;
constexpr float SLIDE_SECONDS = 0.1f;
constexpr float PAGE_WIDTH = 1080.0f;
constexpr float PAGE_HEIGHT = 460.0f;
constexpr float CELL_WIDTH = 360.0f;
constexpr float BANNER_HEIGHT = 250.0f;
constexpr float FRAME_FADE_SECONDS = 1.0f;
constexpr int PANEL_Z = 50;
constexpr int PAGE_Z = 10;
constexpr int CATEGORY_Z = 20;

void addPageDecoration(engine::Node* parent) {
    parent->addChild(engine::LayerColor::create(PAGE_COLOUR, PAGE_WIDTH, PAGE_HEIGHT));
    // The dividers stand at 360 and 720, the borders between three cells. The height test avoids a
    // division by zero for a picture without size.
    for (float x : {CELL_WIDTH, 2 * CELL_WIDTH}) {
        engine::Node* line =
            ShopWidgets::addSprite(parent, HouseDress::LINE_VER_PICTURE, {x, PAGE_HEIGHT / 2});
        if (line->getContentSize().height > 0) {
            line->setScaleY(PAGE_HEIGHT / line->getContentSize().height);
        }
    }
}

engine::ui::Text* colouredText(const std::string& content, float size, const engine::Color4B& colour) {
    auto* text = engine::ui::Text::create(content, "", size);
    text->setTextColor(colour);
    return text;
}

std::string usedText(int usedNum) {
    std::string text = tivoro::MUI::getString_MUI(tivoro::MUI::HOUSE_USED_PREFIX);
    text += intToString(usedNum);
    text += tivoro::MUI::getString_MUI(tivoro::MUI::HOUSE_USED_SUFFIX);
    return text;
}

} // namespace

// Builds the panel below the screen, where it waits for expandSelectionView to slide it to y 0.
// The strips hang on mCategoryLayer, so a new one can be installed without touching the pages.
void HouseDress::initSelectionLayer() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    mPanel = engine::LayerColor::create(engine::Color4B::WHITE, visible.width, PANEL_HEIGHT);
    mPanel->setName(PANEL);
    mPanel->setPosition(0, PANEL_HIDDEN_Y);
    // Catches taps that hit nothing else on the panel. Centred at 440 it spans 0 to 880, and the
    // lowest z order keeps it under the pages and strips.
    auto* swallow = ShopWidgets::createTapArea({visible.width, 880}, {visible.width / 2, 440});
    mPanel->addChild(swallow, INT_MIN);
    mCategoryLayer = engine::Node::create();
    mCategoryLayer->setPosition(0, PANEL_HEIGHT);
    auto* banner = engine::Scale9Sprite::create(ShopWidgets::asset(BANNER_PICTURE));
    banner->setContentSize({visible.width, BANNER_HEIGHT});
    banner->setAnchorPoint({0, 0});
    mCategoryLayer->addChild(banner);
    auto* shield =
        ShopWidgets::createTapArea({visible.width, BANNER_HEIGHT}, {visible.width / 2, BANNER_HEIGHT / 2});
    mCategoryLayer->addChild(shield);
    HouseCategoryStrip::addFirstButtons(mCategoryLayer, visible.width,
                                        [this](bool functional) { firstCategoryTapped(functional); });
    mPanel->addChild(mCategoryLayer, CATEGORY_Z);
    addChild(mPanel, PANEL_Z);
}

void HouseDress::colourFirstButtons(bool functional) {
    if (mCategoryLayer != nullptr) {
        HouseCategoryStrip::colourFirstButtons(mCategoryLayer, functional);
    }
}

// One tap changes both strip and page, because building the second-level strip also opens the page
// of its first entry.
void HouseDress::firstCategoryTapped(bool functional) {
    colourFirstButtons(functional);
    const HouseDressCategories::SceneTree& tree = HouseDressCategories::of(mScene);
    setSecondThirdCategoryLayer(createSecondCategoryLayer(functional ? tree.functional : tree.decorative));
}

// Returns the strip without installing it, yet switches the page as a side effect. An unknown
// category gives an empty strip and leaves the page as it is.
engine::Node* HouseDress::createSecondCategoryLayer(const std::string& first) {
    const HouseDressCategories::Tree& seconds = HouseDressCategories::of(mScene).seconds;
    const auto found = seconds.find(first);
    const std::vector<std::string> entries =
        found != seconds.end() ? found->second : std::vector<std::string>{};
    // The callbacks run after this call has returned, so they hold their own copies of the names;
    // i indexes the same entries the strip was built from.
    engine::Node* strip = HouseCategoryStrip::build(
        entries, false,
        [this, first, entries](int i) {
            const std::string entry = entries[static_cast<size_t>(i)];
            HouseCategoryStrip::colour(HouseCategoryStrip::installed(mCategoryLayer), i);
            // On the roof swing shows its page at once, while r_d_floor_2 leads to a strip with
            // carpet and blanket.
            if (HouseDressCategories::isPageEntry(entry)) {
                switchToPageView(entry);
            } else {
                setSecondThirdCategoryLayer(createThirdCategoryLayer(first, entry));
            }
        },
        {});
    // The first entry is the category itself, so a functional tap in the house opens the
    // house_functional_1 list.
    if (!entries.empty()) {
        switchToPageView(entries.front());
    }
    return strip;
}

engine::Node* HouseDress::createThirdCategoryLayer(const std::string& first, const std::string& second) {
    const HouseDressCategories::Tree& thirds = HouseDressCategories::of(mScene).thirds;
    const auto found = thirds.find(second);
    const std::vector<std::string> types = found != thirds.end() ? found->second : std::vector<std::string>{};
    // The last callback leads back by building the second-level strip anew, which also returns the
    // page to the list of the whole first category.
    engine::Node* strip = HouseCategoryStrip::build(
        types, true,
        [this, types](int i) {
            switchToPageView(types[static_cast<size_t>(i)]);
            HouseCategoryStrip::colour(HouseCategoryStrip::installed(mCategoryLayer), i);
        },
        [this, first] { setSecondThirdCategoryLayer(createSecondCategoryLayer(first)); });
    if (!types.empty()) {
        switchToPageView(types.front());
    }
    return strip;
}

void HouseDress::setSecondThirdCategoryLayer(engine::Node* strip) {
    HouseCategoryStrip::install(mCategoryLayer, strip);
}

// Shows the page view of a list, building it on first use and hiding the one shown before. Views
// are kept in mPageViews by list name, so returning to a list only makes its view visible again.
void HouseDress::switchToPageView(const std::string& list) {
    if (mPanel == nullptr) {
        return;
    }
    AsyncPageView* existing = getPageView(list);
    if (list == mCurrentListName && existing != nullptr) {
        return;
    }
    if (AsyncPageView* shown = getPageView(mCurrentListName)) {
        shown->setVisible(false);
    }
    mCurrentListName = list;
    if (existing != nullptr) {
        existing->setVisible(true);
        return;
    }
    auto* view = AsyncPageView::create();
    // createPageCallback finds the items by this name, so it has to equal the key in mLists.
    view->setName(list);
    view->setAnchorPoint({0.5f, 0.5f});
    view->setPosition({540, 405});
    view->setContentSize({PAGE_WIDTH, PAGE_HEIGHT});
    mPanel->addChild(view, PAGE_Z);
    mPageViews[list] = view;
    const auto found = mLists.find(list);
    const size_t count = found != mLists.end() ? found->second.size() : 0;
    // An empty or unknown list gets the bare background and no pages, so refreshCells and
    // cellTapped must check the page count before asking for a page.
    if (count == 0) {
        addPageDecoration(view);
        return;
    }
    // Adding 2 rounds up for three cells of 360 on a page of 1080: 7 items give 9 / 3 = 3 pages.
    const int pages = static_cast<int>((count + 2) / ITEMS_PER_PAGE);
    view->setPagesInfo(pages, PAGE_WIDTH, PAGE_HEIGHT, [this](AsyncPageView* pageView, int page) {
        return createPageCallback(pageView, page);
    });
    view->scrollToItem(0);
}

// Builds one page when the view asks for it. The items are read from mLists at that moment, so a
// page built late carries the current used counts.
engine::ui::Layout* HouseDress::createPageCallback(AsyncPageView* view, int page) {
    auto* layout = engine::ui::Layout::create();
    layout->setContentSize({PAGE_WIDTH, PAGE_HEIGHT});
    addPageDecoration(layout);
    const std::string list = view->getName();
    const auto found = mLists.find(list);
    if (found == mLists.end()) {
        return layout;
    }
    const std::vector<Item>& items = found->second;
    for (int k = 0; k < ITEMS_PER_PAGE; ++k) {
        const size_t index = static_cast<size_t>(page) * ITEMS_PER_PAGE + static_cast<size_t>(k);
        if (index >= items.size()) {
            break;
        }
        const Item& item = items[index];
        auto* cell = ShopWidgets::createTapArea({CELL_WIDTH, PAGE_HEIGHT}, {0, 0});
        cell->setAnchorPoint({0, 0});
        cell->setPosition({CELL_WIDTH * static_cast<float>(k), 0});
        // The name carries the index in the whole list, not the place on the page; refreshCells
        // and cellTapped find the cell by it.
        cell->setName(HouseCategoryStrip::indexed(BUTTON, static_cast<size_t>(index)));
        // The page view is dragged across the cells.
        cell->setSwallowTouches(false);
        auto* frame = engine::Scale9Sprite::create(ShopWidgets::asset(CHOSEN_PICTURE));
        frame->setCapInsets(CHOSEN_CAP_INSETS);
        frame->setContentSize({CELL_WIDTH, PAGE_HEIGHT});
        frame->setPosition(180, 230);
        frame->setVisible(false);
        frame->setName(FRAME);
        cell->addChild(frame);
        if (engine::ui::ImageView* preview =
                ShopWidgets::createAsyncPreview(HouseItem::getPreviewFilePath(item.key))) {
            preview->setPosition({180, 285});
            cell->addChild(preview);
        }
        auto* name = colouredText(item.name, 35, NAME_COLOUR);
        name->setFontName("Arial");
        name->setPosition({180, 120});
        cell->addChild(name);
        auto* number = colouredText(std::string("X").append(intToString(item.number)), 30, NUMBER_COLOUR);
        number->setAnchorPoint({1, 0});
        number->setPosition({330, 28});
        cell->addChild(number);
        // The badge and its text share the upper right anchor, with the text 12 further in on both
        // axes (330 to 318, 430 to 418). writeUsedNum makes the badge 24 larger than the text,
        // which leaves 12 on the other sides too.
        auto* bound = engine::Scale9Sprite::create(ShopWidgets::asset(USED_BOUND_PICTURE));
        bound->setName(BOUND);
        bound->setAnchorPoint({1, 1});
        bound->setPosition(330, 430);
        cell->addChild(bound);
        auto* used = colouredText("", 30, USED_COLOUR);
        used->setName(USEDNUM);
        used->setAnchorPoint({1, 1});
        used->setPosition({318, 418});
        cell->addChild(used);
        // Has to follow the adding of badge and text, since writeUsedNum looks both up by name and
        // does nothing if one is absent.
        writeUsedNum(cell, item.usedNum);
        const int tapped = static_cast<int>(index);
        // Holds the list name and index instead of the item, so a tap checks the counts as they
        // stand then. isTouchMoved keeps a drag of the page from placing a piece.
        cell->addClickEventListener([this, list, tapped, view](engine::Ref*) {
            if (!view->isTouchMoved()) {
                cellTapped(list, tapped);
            }
        });
        layout->addChild(cell);
    }
    return layout;
}

void HouseDress::writeUsedNum(engine::Node* cell, int usedNum) {
    auto* used = dynamic_cast<engine::ui::Text*>(cell->getChildByName(USEDNUM));
    engine::Node* bound = cell->getChildByName(BOUND);
    if (used == nullptr || bound == nullptr) {
        return;
    }
    const bool shown = usedNum >= 1;
    used->setVisible(shown);
    bound->setVisible(shown);
    // The text is set before its size is read, because the badge has to fit the new text: 100 by
    // 34 gives a badge of 124 by 58.
    if (shown) {
        used->setString(usedText(usedNum));
        const engine::Size size = used->getContentSize();
        bound->setContentSize({size.width + 24, size.height + 24});
    }
}

// Rewrites the used counts of cells whose items the ledger changed. One piece can stand in several
// lists, so a single use may touch several page views. A list without a view is skipped, as its
// cells read the count when they are created.
void HouseDress::refreshCells(const std::vector<HouseDressLedger::Change>& changes) {
    for (const HouseDressLedger::Change& change : changes) {
        AsyncPageView* view = getPageView(change.list);
        const auto found = mLists.find(change.list);
        if (view == nullptr || found == mLists.end() || change.index >= found->second.size()) {
            continue;
        }
        // With three cells a page, index 7 falls on page 7 / 3 = 2, the third one.
        const int page = static_cast<int>(change.index) / ITEMS_PER_PAGE;
        if (page >= static_cast<int>(view->getPages().size())) {
            continue;
        }
        engine::ui::Layout* built = view->getCreatedPage(page);
        engine::Node* cell = built != nullptr
                                 ? built->getChildByName(HouseCategoryStrip::indexed(BUTTON, change.index))
                                 : nullptr;
        if (cell != nullptr) {
            writeUsedNum(cell, found->second[change.index].usedNum);
        }
    }
}

// Refuses the piece if none is left, otherwise flashes the cell, places the piece and slides the
// panel away. List and index are checked again because mLists may have changed since the cell was
// built.
void HouseDress::cellTapped(const std::string& list, int index) {
    const auto found = mLists.find(list);
    if (found == mLists.end() || index < 0 || static_cast<size_t>(index) >= found->second.size()) {
        return;
    }
    // A copy, so the key stays valid whatever the calls below do to mLists.
    const Item item = found->second[static_cast<size_t>(index)];
    DressMap* map = currentMap();
    // With two owned and two used the tap ends in the tip, and the panel stays open.
    if (item.usedNum >= item.number) {
        map->displayTip(tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEDRESS_OBJECT_ALL_USED));
        return;
    }
    if (AsyncPageView* view = getPageView(list)) {
        const int page = index / ITEMS_PER_PAGE;
        engine::ui::Layout* built =
            page < static_cast<int>(view->getPages().size()) ? view->getCreatedPage(page) : nullptr;
        engine::Node* cell =
            built != nullptr
                ? built->getChildByName(HouseCategoryStrip::indexed(BUTTON, static_cast<size_t>(index)))
                : nullptr;
        if (engine::Node* frame = cell != nullptr ? cell->getChildByName(FRAME) : nullptr) {
            // An earlier fade may still be running or have left the opacity at 0, so the frame is
            // reset before it fades again.
            frame->stopAllActions();
            frame->setVisible(true);
            frame->setOpacity(255);
            frame->runAction(engine::FadeOut::create(FRAME_FADE_SECONDS));
        }
    }
    useHouseItem(item.key);
    const bool roof = mScene == HouseDressCategories::ROOF;
    // Wallpaper, carpet and handrail replace the present one, whose key has to go to
    // notUseHouseItem before the setter brings in the new key. Wallpaper does so only in the house
    // and handrail only on the roof, carpet in both; other pieces are added beside those already
    // there.
    if (item.key.type == HouseItem::WALLPAPER_TYPE && !roof) {
        notUseHouseItem(mHouseMap->mWallpaperKey);
        mHouseMap->setWallpaper(item.key);
    } else if (item.key.type == HouseItem::CARPET_TYPE) {
        notUseHouseItem(map->mCarpetKey);
        map->setCarpet(item.key);
    } else if (item.key.type == HouseItem::HANDRAIL_TYPE && roof) {
        notUseHouseItem(mRoofMap->mHandrailKey);
        mRoofMap->setHandrail(item.key);
    } else {
        map->addHouseItemToLayer(item.key);
    }
    shrinkSelectionView();
}

// Stops a running slide first, so that two moves don't pull the panel in different directions.
// While mGuideOn holds, each expansion brings up the second guide view.
void HouseDress::expandSelectionView() {
    mPanel->stopAllActions();
    mPanel->runAction(engine::MoveTo::create(SLIDE_SECONDS, {0, 0}));
    mExpanded = true;
    if (mExpandButton != nullptr) {
        mExpandButton->setBright(true);
    }
    if (mGuideOn) {
        showGuideView_2();
    }
}

// mExpanded changes at once, not at the end of the slide, so a quick second tap on the button
// already reverses it. The null check allows a call before the panel is built.
void HouseDress::shrinkSelectionView() {
    if (mPanel == nullptr) {
        return;
    }
    mPanel->stopAllActions();
    mPanel->runAction(engine::MoveTo::create(SLIDE_SECONDS, {0, PANEL_SHRUNK_Y}));
    mExpanded = false;
    if (mExpandButton != nullptr) {
        mExpandButton->setBright(false);
    }
}

void HouseDress::expandButtonTapped() {
    deselectBoth();
    if (mExpanded) {
        shrinkSelectionView();
        return;
    }
    // Copied because switchToPageView takes a reference and the member is cleared next. With the
    // member cleared, a named list no longer counts as current, so its view is made visible again,
    // or built if there is none.
    const std::string current = mCurrentListName;
    mCurrentListName.clear();
    switchToPageView(current);
    expandSelectionView();
}

// Dismissing this view leaves mGuideOn alone, so the second view can still follow when the panel
// expands.
void HouseDress::showGuideView_1() {
    removeChildByName(GUIDE_VIEW);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* dimmer = ShopWidgets::createTapArea(visible, {visible.width / 2, visible.height / 2});
    dimmer->loadTextureNormal(ShopWidgets::asset(DIMMER_PICTURE));
    dimmer->setName(GUIDE_VIEW);
    const std::string folder = GUIDE_FOLDER;
    ShopWidgets::addSprite(dimmer, folder + "guide_recycle_button.png", {110, 82});
    ShopWidgets::addSprite(dimmer, folder + "guide_expand_button.png", {1000, 82});
    ShopWidgets::addSprite(dimmer, folder + "guide_long_line.png", {110, 260});
    ShopWidgets::addSprite(dimmer, folder + "guide_recycle_text.png", {300, 420});
    ShopWidgets::addSprite(dimmer, folder + "guide_short_line.png", {1000, 220});
    ShopWidgets::addSprite(dimmer, folder + "guide_expand_text.png", {800, 330});
    // RemoveSelf runs as an action on a later update, so the node isn't destroyed inside its own
    // click callback.
    dimmer->addClickEventListener(
        [dimmer](engine::Ref*) { dimmer->runAction(engine::RemoveSelf::create()); });
    addChild(dimmer, INT_MAX);
}

void HouseDress::showGuideView_2() {
    deselectBoth();
    const std::string current = mCurrentListName;
    mCurrentListName.clear();
    switchToPageView(current);
    removeChildByName(GUIDE_VIEW);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* dimmer = ShopWidgets::createTapArea(visible, {visible.width / 2, visible.height / 2});
    dimmer->loadTextureNormal(ShopWidgets::asset(DIMMER_PICTURE));
    dimmer->setName(GUIDE_VIEW);
    // The expanded panel rests at y 0, so its heights hold for this overlay too: 635 for the
    // panel, one strip, then 62 more.
    const float firstY = PANEL_HEIGHT + HouseCategoryStrip::HEIGHT + 62;
    auto* functional =
        colouredText(tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_FUNC_FUNITURE), 40, ShopWidgets::PINK);
    functional->setPosition({visible.width / 4, firstY});
    dimmer->addChild(functional);
    auto* decorative = colouredText(tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_DECO_FUNITURE), 40,
                                    ShopWidgets::WHITE);
    decorative->setPosition({visible.width * 3 / 4, firstY});
    dimmer->addChild(decorative);
    const std::string folder = GUIDE_FOLDER;
    ShopWidgets::addSprite(dimmer, folder + "guide_short_line.png", {visible.width / 4, firstY + 120});
    ShopWidgets::addSprite(dimmer, folder + "guide_short_line.png", {visible.width * 3 / 4, firstY + 120});
    ShopWidgets::addSprite(dimmer, folder + "guide_house_func_text.png", {visible.width / 4, firstY + 260});
    ShopWidgets::addSprite(dimmer, folder + "guide_house_deco_text.png",
                           {visible.width * 3 / 4, firstY + 260});
    // Clearing mGuideOn keeps later expansions from showing the guide again, and the dismissal is
    // reported through sendPureOperation.
    dimmer->addClickEventListener([this, dimmer](engine::Ref*) {
        mGuideOn = false;
        dimmer->runAction(engine::RemoveSelf::create());
        tivoro::sendPureOperation(MODULE_NAME, OPERATION_DISMISS_GUIDE_VIEW);
    });
    addChild(dimmer, INT_MAX);
}
