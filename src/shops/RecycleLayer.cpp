/*
 * Lets the player mark owned items copy by copy, adds up what they pay in candy and diamonds, and
 * sends the marked ones to the host. init builds the fixed frame and the tabs; setRecycleData then
 * brings the lists and creates one page per category, whose table is built when the page is first
 * shown. Taps in a table change mSelectedCounts, which runs parallel to mItems, and then the
 * totals and the touched slot are redrawn. The recycle button leads through a confirm popup to the
 * message. Once mClosing is set, taps on tabs, items and the recycle button do nothing.
 */
#include "shops/RecycleLayer.h"

#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/MUI.h"
#include "common/StatusBar.h"
#include "common/StringUtils.h"
#include "common/UserDefaultKey.h"
#include "shops/CategoryGrid.h"
#include "shops/ShopRecords.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"
#include "ui/AsyncPageView.h"
#include "ui/NodeScaling.h"
#include "ui/PopupLayer.h"
#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/Scale9Sprite.h>
#include <engine/Sprite.h>
#include <engine/UserDefault.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Text.h>

#include <climits>
#include <cmath>

namespace {

const engine::Color4B BACKGROUND_COLOR{255, 245, 233, 255};
const engine::Color4B HEADER_COLOR{101, 45, 57, 255};
const engine::Color4B LINE_COLOR{81, 26, 38, 255};
const engine::Rect SELECTED_RECT{0, 0, 110, 110};
// The insets cut the 110 point picture into 45 + 10 + 45 both ways: the middle 10 stretch to the
// slot's size while the corners keep their shape.
const engine::Rect SELECTED_CAP_INSETS{45, 45, 10, 10};
constexpr float TITLE_FONT_SIZE = 64;
constexpr float HEADER_Y = 80;
constexpr float CLOSE_SCALE = 1.5f;
constexpr float COUNT_FONT_SIZE = 45;
constexpr float PRICE_FONT_SIZE = 52;
constexpr float BUTTON_FONT_SIZE = 60;
constexpr float DELETE_SIZE = 110;
constexpr float MARGIN = 20;
// The highest z order there is. The header, tabs, bottom bar and popup share it, so among them the
// one added later lies on top.
constexpr int TOP_Z = INT_MAX;

engine::ui::Text* pinkText(const std::string& content, float size) {
    auto* text = engine::ui::Text::create(content, "", size);
    text->setTextColor(ShopWidgets::PINK);
    return text;
}

std::string countText(int count, int number) {
    return intToString(count) + "/" + intToString(number);
}

} // namespace

RecycleLayer::RecycleLayer(std::string moduleName, Tabs tabs)
    : mModuleName(std::move(moduleName)), mTabDesign(std::move(tabs)) {}

// Pays for one copy, rounded up to a whole amount: price 15 at rate 0.3 gives 4.5 and so 5. The
// product is rounded to float before the ceiling on purpose of exactness: 10 x 0.1f is 1.0 as a
// float and pays 1, while in double it is slightly above 1 and would pay 2.
int64_t RecycleLayer::unitPayout(int price, float rate) {
    const float product = static_cast<float>(price) * rate;
    const double payout = std::ceil(static_cast<double>(product));
    // NaN or huge products (a rate the host got wrong) are capped rather than converted.
    if (!(payout > 0)) {
        return 0;
    }
    // The cap is tested before the cast, because converting a double beyond the range of int64_t
    // is undefined.
    return payout >= static_cast<double>(ShopMoney::MAX_AMOUNT) ? ShopMoney::MAX_AMOUNT
                                                                : static_cast<int64_t>(payout);
}

// The table gets the height left between the tabs and the bottom bar. Both table sizes are cut to
// whole points here and are needed by setRecycleData, so init has to run before it.
bool RecycleLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float header = headerHeight();
    mTableWidth = static_cast<int>(visible.width);
    mTableHeight = static_cast<int>(visible.height - header - TAB_BAR_HEIGHT - BOTTOM_BAR_HEIGHT);
    buildFrame(
        this, header, TAB_BAR_HEIGHT, [this] { removeFromParentAfterArmature(); },
        [this] { comfirmRecycle(); });
    buildTabs(visible, header);
    return true;
}

float RecycleLayer::headerHeight() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const auto [offset, bar] =
        tivoro::calcNavigationBarParam(static_cast<int>(visible.width), static_cast<int>(visible.height));
    return static_cast<float>(offset + bar);
}

// Builds the parts that don't depend on the lists, on whatever node is passed; the two callbacks
// decide what closing and recycling mean there. The background and the blocker go in first at the
// default z order, so content added to the layer later lies above them.
void RecycleLayer::buildFrame(engine::Node* layer, float header, float shieldExtra,
                              const std::function<void()>& close, const std::function<void()>& recycle) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    layer->addChild(engine::LayerColor::create(BACKGROUND_COLOR, visible.width, visible.height));
    // Nothing below the layer takes touches.
    auto* blocker = ShopWidgets::createTapArea(visible, {visible.width / 2, visible.height / 2});
    blocker->addClickEventListener([](engine::Ref*) {});
    layer->addChild(blocker);

    auto* top = engine::LayerColor::create(HEADER_COLOR, visible.width, header);
    top->setPosition(0, visible.height - header);
    auto* title = engine::ui::Text::create(tivoro::MUI::getString_MUI(tivoro::MUI::RECYCLE),
                                           tivoro::UiAssets::SYSTEM_FONT, TITLE_FONT_SIZE);
    title->setPosition({visible.width / 2, HEADER_Y});
    top->addChild(title);
    auto* closeButton = ShopWidgets::createButton(CLOSE_PICTURE, {visible.width - 90, HEADER_Y});
    closeButton->setScale(CLOSE_SCALE);
    closeButton->addClickEventListener([close](engine::Ref*) { close(); });
    top->addChild(closeButton);
    layer->addChild(top, TOP_Z);
    // Hangs from the top left corner and covers the header plus shieldExtra. At TOP_Z - 1 it lies
    // over table rows that scroll up behind the bars, yet under the bars themselves, whose buttons
    // stay reachable.
    auto* shield = ShopWidgets::createTapArea({visible.width, header + shieldExtra}, {0, visible.height});
    shield->setAnchorPoint({0, 1});
    layer->addChild(shield, TOP_Z - 1);

    auto* bottom = engine::LayerColor::create(engine::Color4B::WHITE, visible.width, BOTTOM_BAR_HEIGHT);
    // writeTotals finds the bar by this name, and the two totals inside it by theirs; a renamed
    // node would leave the totals standing at 0.
    bottom->setName(BOTTOM_LAYER);
    bottom->addChild(ShopWidgets::createTapArea({visible.width, BOTTOM_BAR_HEIGHT},
                                                {visible.width / 2, BOTTOM_BAR_HEIGHT / 2}));
    auto* label = pinkText(tivoro::MUI::getString_MUI(tivoro::MUI::RECYCLE_PRICE), PRICE_FONT_SIZE);
    label->setAnchorPoint({0, 0});
    label->setPosition({80, 110});
    bottom->addChild(label);
    for (const auto& [picture, y] :
         {std::pair{ShopTexts::CANDY_PICTURE, 155.0f}, std::pair{ShopTexts::DIAMOND_PICTURE, 65.0f}}) {
        auto* icon = engine::Sprite::create(ShopWidgets::asset(picture));
        icon->setAnchorPoint({0, 0});
        icon->setPosition(360, y);
        bottom->addChild(icon);
    }
    for (const auto& [name, y] :
         {std::pair{RECYCLE_CANDY_TEXT, 165.0f}, std::pair{RECYCLE_DIAMOND_TEXT, 60.0f}}) {
        auto* total = pinkText("0", COUNT_FONT_SIZE);
        total->setName(name);
        total->setAnchorPoint({0, 0});
        total->setPosition({450, y});
        bottom->addChild(total);
    }
    auto* recycleButton =
        ShopWidgets::createButton(ShopTexts::WARDROBE_BUTTON_PICTURE, {740, 140}, ShopWidgets::BUTTON_ZOOM,
                                  tivoro::MUI::getString_MUI(tivoro::MUI::RECYCLE), BUTTON_FONT_SIZE);
    recycleButton->setAnchorPoint({0, 0.5f});
    recycleButton->addClickEventListener([recycle](engine::Ref*) { recycle(); });
    bottom->addChild(recycleButton);
    layer->addChild(bottom, TOP_Z);
}

// Makes text tabs when the design has no pictures, otherwise picture tabs. The order of the design
// is the category number, so it has to match the order of the lists given to setRecycleData.
void RecycleLayer::buildTabs(const engine::Size& visible, float header) {
    auto* bar = engine::LayerColor::create(HEADER_COLOR, visible.width, TAB_BAR_HEIGHT);
    bar->setPosition(0, visible.height - header - TAB_BAR_HEIGHT);
    auto* line = engine::LayerColor::create(LINE_COLOR, visible.width, 2);
    line->setPosition(0, TAB_BAR_HEIGHT - 1);
    bar->addChild(line);
    addChild(bar, TOP_Z);
    // Text tabs stand in sevenths of the width less a margin of 20 on both sides: at width 1080 a
    // tab takes 148 points, and the third is centred at 148 x 2.5 + 20 = 390. Picture tabs share
    // the full width by the design's column count.
    const float textWidth = std::floor((visible.width - 40) / 7);
    const float pictureWidth = std::floor(visible.width / static_cast<float>(mTabDesign.columns));
    const size_t count = mTabDesign.pictures.empty() ? mTabDesign.texts.size() : mTabDesign.pictures.size();
    for (size_t i = 0; i < count; ++i) {
        const int category = static_cast<int>(i);
        engine::ui::Button* tab = nullptr;
        if (mTabDesign.pictures.empty()) {
            tab = ShopWidgets::createTapArea({150, 150},
                                             {textWidth * (static_cast<float>(i) + 0.5f) + 20, mTabDesign.y});
            auto* text = engine::ui::Text::create(mTabDesign.texts[i], "", 40);
            text->setPosition({75, 75});
            tab->addChild(text);
            // Filled for text tabs alone; showTab takes a non-empty list as the sign that tabs are
            // marked by colour.
            mCategoryTexts.push_back(text);
        } else {
            const std::string chosen = ShopWidgets::asset(ShopWidgets::chosenPicture(mTabDesign.pictures[i]));
            // The chosen picture also serves the disabled state, since showTab marks the current
            // tab by disabling it.
            tab = engine::ui::Button::create(ShopWidgets::asset(mTabDesign.pictures[i]), chosen, chosen);
            tab->setPosition({pictureWidth * (static_cast<float>(i) + 0.5f), mTabDesign.y});
        }
        tab->addClickEventListener([this, category](engine::Ref*) { chooseCategory(category); });
        bar->addChild(tab);
        mCategoryButtons.push_back(tab);
    }
}

// Gives null for a category without a tab, so callers have to check the result.
engine::ui::Button* RecycleLayer::getCategoryButton(int category) const {
    return category >= 0 && static_cast<size_t>(category) < mCategoryButtons.size()
               ? mCategoryButtons[static_cast<size_t>(category)]
               : nullptr;
}

// Takes over the lists and starts at the first category with nothing selected. The buttons from
// buildTabs have to exist already for the first tab to be marked.
void RecycleLayer::setRecycleData(std::vector<std::vector<RecycleEntry>> lists) {
    mCurrentCategory = 0;
    showTab(0, true);
    mItems = std::move(lists);
    mSelectedCounts.clear();
    for (const auto& list : mItems) {
        // Gives the counts the same shape as mItems: lists of 3 and 0 entries become {0, 0, 0} and
        // {}. That lets inRange, which looks at mItems alone, vouch for both.
        mSelectedCounts.emplace_back(list.size(), 0);
    }
    // The previous page view leaves together with its tables, which were filled from the old
    // lists; mPageView is pointed at the new one right after.
    removeChildByName(CategoryGrid::PAGE_VIEW);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    mPageView = AsyncPageView::create();
    mPageView->setName(CategoryGrid::PAGE_VIEW);
    mPageView->setAnchorPoint({0, 0});
    mPageView->setPosition({(visible.width - static_cast<float>(mTableWidth)) / 2, BOTTOM_BAR_HEIGHT});
    const int pages = static_cast<int>(mItems.size());
    // Pages start with just an empty image; their tables come from pageViewEvent. The page count
    // is captured by value, so the callback doesn't read the lists.
    mPageView->setPagesInfo(pages, static_cast<float>(mTableWidth), static_cast<float>(mTableHeight),
                            [pages](AsyncPageView*, int page) -> engine::ui::Layout* {
                                auto* layout = engine::ui::Layout::create();
                                if (page < pages) {
                                    layout->addChild(engine::ui::ImageView::create());
                                }
                                return layout;
                            });
    // Pages can't be swiped, so a page change comes through chooseCategory, which keeps
    // mCurrentCategory in step with the page.
    mPageView->setTouchEnabled(false);
    mPageView->setScrollBarVisible(false);
    addChild(mPageView);
    mPageView->addEventListener([this](engine::Ref*, engine::ui::PageView::EventType) { pageViewEvent(); });
    mPageView->scrollToItem(0);
    // Called directly so that the first page gets its table without waiting for a page event.
    pageViewEvent();
}

// Builds the table of the current page the first time it is shown. It runs from the page view's
// events as well as from direct calls, so it must bear repeated calls for the same page.
void RecycleLayer::pageViewEvent() {
    if (mPageView == nullptr || mPageView->getCurrentPageIndex() < 0 ||
        static_cast<size_t>(mPageView->getCurrentPageIndex()) >= mPageView->getPages().size()) {
        return;
    }
    engine::ui::Widget* page = mPageView->getPages()[static_cast<size_t>(mPageView->getCurrentPageIndex())];
    // A page that already has its table keeps it, along with its scroll position and the counts
    // drawn in it.
    if (page->getChildByName(TABLEVIEW) != nullptr) {
        return;
    }
    auto* table = engine::ui::TableView::create(
        this, engine::Size(static_cast<float>(mTableWidth), static_cast<float>(mTableHeight)));
    table->setName(TABLEVIEW);
    table->setDelegate(this);
    table->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    table->setAnchorPoint({0, 0});
    table->setPosition({0, 0});
    table->setTouchEnabled(true);
    table->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    page->addChild(table);
    // The load asks this layer for row counts and cells, and those answers use mCurrentCategory,
    // which therefore has to be set before a page is shown.
    table->reloadData();
}

// Marks or unmarks one tab. Text tabs change colour and stay tappable; picture tabs are disabled
// while chosen, so the current one takes no further taps. A category without a tab is ignored.
void RecycleLayer::showTab(int category, bool chosen) {
    if (category < 0) {
        return;
    }
    if (!mCategoryTexts.empty()) {
        if (static_cast<size_t>(category) < mCategoryTexts.size()) {
            mCategoryTexts[static_cast<size_t>(category)]->setTextColor(chosen ? ShopWidgets::PINK
                                                                               : ShopWidgets::WHITE);
        }
        return;
    }
    if (static_cast<size_t>(category) < mCategoryButtons.size()) {
        mCategoryButtons[static_cast<size_t>(category)]->setEnabled(!chosen);
        mCategoryButtons[static_cast<size_t>(category)]->setBright(!chosen);
    }
}

void RecycleLayer::chooseCategory(int category) {
    if (mClosing || category < 0 || static_cast<size_t>(category) >= mItems.size()) {
        return;
    }
    // The old tab is unmarked before the new one is marked. A text tab can be tapped again while
    // current, and the reverse order would then leave it unmarked.
    showTab(mCurrentCategory, false);
    showTab(category, true);
    // Set ahead of the scroll, because a table built by pageViewEvent reads it to pick its list.
    mCurrentCategory = category;
    if (mPageView != nullptr) {
        mPageView->scrollToItem(category);
        pageViewEvent();
    }
}

// The first call starts the slide and sets mClosing for good, so a second tap can't start another
// one and the selection can't change on the way out.
void RecycleLayer::removeFromParentAfterArmature() {
    if (mClosing) {
        return;
    }
    mClosing = true;
    slideOut(this);
}

// The sequence removes the layer only after the move has ended. Nothing should rely on the layer
// living on beyond that.
void RecycleLayer::slideOut(engine::Node* layer) {
    layer->runAction(engine::Sequence::create(engine::MoveTo::create(SLIDE_SECONDS, {0, HIDDEN_Y}),
                                              engine::RemoveSelf::create()));
}

// The signs are tested before the casts, as a negative number cast to size_t would turn into a
// huge one.
bool RecycleLayer::inRange(int category, int index) const {
    return category >= 0 && static_cast<size_t>(category) < mItems.size() && index >= 0 &&
           static_cast<size_t>(index) < mItems[static_cast<size_t>(category)].size();
}

int RecycleLayer::getSelectedCount(int category, int index) const {
    return inRange(category, index)
               ? mSelectedCounts[static_cast<size_t>(category)][static_cast<size_t>(index)]
               : 0;
}

void RecycleLayer::writeTotals() {
    writeTotals(this, mCandyTotal.shown(), mDiamondTotal.shown());
}

// Works on any layer whose bottom bar came from buildFrame; where the bar or a text is not found,
// that part is skipped.
void RecycleLayer::writeTotals(engine::Node* layer, int32_t candy, int32_t diamond) {
    engine::Node* bottom = layer->getChildByName(BOTTOM_LAYER);
    if (bottom == nullptr) {
        return;
    }
    if (auto* text = dynamic_cast<engine::ui::Text*>(bottom->getChildByName(RECYCLE_CANDY_TEXT))) {
        text->setString(intToString(candy));
    }
    if (auto* text = dynamic_cast<engine::ui::Text*>(bottom->getChildByName(RECYCLE_DIAMOND_TEXT))) {
        text->setString(intToString(diamond));
    }
}

// Selects one more copy of an entry, so selecting three copies takes three taps. A refused tap
// shows a tip and leaves the count and the totals as they were.
void RecycleLayer::selectFigureItem(int category, int index) {
    if (mClosing || !inRange(category, index)) {
        return;
    }
    const RecycleEntry& entry = mItems[static_cast<size_t>(category)][static_cast<size_t>(index)];
    int& count = mSelectedCounts[static_cast<size_t>(category)][static_cast<size_t>(index)];
    // Also refuses an entry whose number is zero or less, before the subtraction below is looked
    // at.
    if (count >= entry.number) {
        displayTip(tivoro::MUI::getString_MUI(tivoro::MUI::RECYCLE_SELECT_ALL));
        return;
    }
    // One copy of an item in use must stay behind: of 3 copies, 2 can be selected and the third
    // tap is refused. A single copy in use can't be selected at all.
    if (entry.inUse && entry.number - count == 1) {
        displayTip(tivoro::MUI::getString_MUI(tivoro::MUI::RECYCLE_REMIND_CANNOT_SELECT_ALL));
        return;
    }
    // The payout is rounded per copy, not per entry: two copies at 4.5 add 5 twice and make 10,
    // where rounding the sum would make 9.
    ++count;
    // Asks for the reminder at the first copy of an entry that has several, where the player may
    // not know that further taps select more.
    if (count == 1 && entry.number > 1) {
        checkToRemindSelectMore();
    }
    (entry.isDiamond ? mDiamondTotal : mCandyTotal).add(unitPayout(entry.price, entry.recycleRate));
    writeTotals();
    refreshSlot(category, index);
}

// Takes back one copy. The same entry goes through the same unitPayout as when it was selected, so
// the amount taken equals the amount added.
void RecycleLayer::unSelectFigureItem(int category, int index) {
    if (mClosing || !inRange(category, index)) {
        return;
    }
    const RecycleEntry& entry = mItems[static_cast<size_t>(category)][static_cast<size_t>(index)];
    int& count = mSelectedCounts[static_cast<size_t>(category)][static_cast<size_t>(index)];
    // Keeps the count from going below zero and the totals from losing a payout that was never
    // added; the delete area can be tapped at count 0 too.
    if (count <= 0) {
        return;
    }
    --count;
    (entry.isDiamond ? mDiamondTotal : mCandyTotal).take(unitPayout(entry.price, entry.recycleRate));
    writeTotals();
    refreshSlot(category, index);
}

// Redraws one slot in place, without reloading the table, which leaves the scrolling and the
// item's picture alone.
void RecycleLayer::refreshSlot(int category, int index) {
    if (mPageView == nullptr || category != mCurrentCategory) {
        return;
    }
    const auto pageIndex = mPageView->getCurrentPageIndex();
    if (pageIndex < 0 || static_cast<size_t>(pageIndex) >= mPageView->getPages().size()) {
        return;
    }
    auto* table = dynamic_cast<engine::ui::TableView*>(
        mPageView->getPages()[static_cast<size_t>(pageIndex)]->getChildByName(TABLEVIEW));
    // With three slots per row, index 7 is slot 1 of row 2. A row that has no cell at the moment
    // needs nothing here: tableCellAtIndex reads the counts when it fills the cell.
    engine::ui::TableViewCell* cell = table != nullptr ? table->cellAtIndex(index / ITEMS_PER_ROW) : nullptr;
    if (cell == nullptr) {
        return;
    }
    const int k = index % ITEMS_PER_ROW;
    fillSlot(cell->getChildByName(ITEM + std::to_string(k)), category, index,
             static_cast<float>(mTableWidth / 3));
}

void RecycleLayer::checkToRemindSelectMore() {
    remindSelectMoreOnce(this);
}

// The flag lives in the user settings, so the tip comes up once and not again for later layers. An
// absent flag reads as false, which means not shown yet.
void RecycleLayer::remindSelectMoreOnce(engine::Node* layer) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (!settings->getBoolForKey(tivoro::UserDefaultKey::RECYCLE_REMIND_KEY, false)) {
        showTip(layer, tivoro::MUI::getString_MUI(tivoro::MUI::RECYCLE_REMIND_SELECT_MORE));
        settings->setBoolForKey(tivoro::UserDefaultKey::RECYCLE_REMIND_KEY, true);
    }
}

void RecycleLayer::displayTip(const std::string& text) {
    showTip(this, text);
}

void RecycleLayer::showTip(engine::Node* layer, const std::string& text) {
    ShopWidgets::showToast(layer, text, ShopWidgets::RECYCLE_TOAST_HOLD_SECONDS);
}

// Opens the popup when at least one copy is selected, otherwise shows a tip. Nothing is sent from
// here; that waits for popupLayCallback.
void RecycleLayer::comfirmRecycle() {
    if (mClosing) {
        return;
    }
    bool any = false;
    for (const auto& counts : mSelectedCounts) {
        for (int count : counts) {
            any = any || count > 0;
        }
    }
    if (!any) {
        displayTip(tivoro::MUI::getString_MUI(tivoro::MUI::RECYCLE_SELECT_NONE));
        return;
    }
    showConfirmPopup(this, [this](engine::Ref* sender) { popupLayCallback(sender); });
}

void RecycleLayer::showConfirmPopup(engine::Node* layer, const std::function<void(engine::Ref*)>& confirmed) {
    PopupLayer* popup = PopupLayer::create("");
    const std::string content = tivoro::MUI::getString_MUI(tivoro::MUI::RECYCLE_IS_SURE);
    const std::string cancel = tivoro::MUI::getString_MUI(tivoro::MUI::CANCEL);
    const std::string confirm = tivoro::MUI::getString_MUI(tivoro::MUI::COMFIRM);
    popup->setPopupLayer(nullptr, content.c_str(), cancel.c_str(), nullptr, confirm.c_str(), confirmed);
    layer->addChild(popup, TOP_Z);
}

// Sends an object with the operation's name and an array of the selected entries. The selection
// and the layer are left as they are afterwards.
void RecycleLayer::popupLayCallback(engine::Ref*) {
    // Tested again although comfirmRecycle did so, because the layer may have begun to close while
    // the popup was open.
    if (mClosing) {
        return;
    }
    bool anyRecord = false;
    for (const auto& list : mItems) {
        anyRecord = anyRecord || !list.empty();
    }
    if (!anyRecord) {
        displayTip(tivoro::MUI::getString_MUI(tivoro::MUI::RECYCLE_SELECT_NONE));
        return;
    }
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    rapidjson::Value items(rapidjson::kArrayType);
    for (size_t c = 0; c < mItems.size(); ++c) {
        for (size_t i = 0; i < mItems[c].size(); ++i) {
            // Entries without a selected copy are left out of the message.
            if (mSelectedCounts[c][i] <= 0) {
                continue;
            }
            rapidjson::Value item(rapidjson::kObjectType);
            // Names and values are copied into the document's allocator, so the message doesn't
            // point into mItems. The number below needs the copy even more, as its string is a
            // temporary. StringRef copies nothing and is used for constants alone.
            for (const auto& [name, value] : mItems[c][i].members) {
                item.AddMember(rapidjson::Value(name.c_str(), allocator),
                               rapidjson::Value(value.c_str(), allocator), allocator);
            }
            // The number sent is the selected count, written as a string like the other members: 2
            // of 5 copies go out as "2".
            item.AddMember(rapidjson::StringRef(ShopRecords::NUMBER),
                           rapidjson::Value(intToString(mSelectedCounts[c][i]).c_str(), allocator),
                           allocator);
            items.PushBack(item, allocator);
        }
    }
    content.AddMember(rapidjson::StringRef(ShopTexts::ITEMS), items, allocator);
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(OPERATION_RECYCLE_ITEMS), allocator);
    StageMessageHandler::getInstance()->sendMessage(mModuleName, content);
}

engine::Size RecycleLayer::tableCellSizeForIndex(engine::ui::TableView*, ssize_t) {
    return {static_cast<float>(static_cast<int>(engine::Director::getInstance()->getVisibleSize().width)),
            ROW_HEIGHT};
}

// Counts rows, not entries, rounding up so that a partly filled row still gets a cell: with three
// per row, 7 entries make 3 rows and an empty list makes none.
ssize_t RecycleLayer::numberOfCellsInTableView(engine::ui::TableView*) {
    if (static_cast<size_t>(mCurrentCategory) >= mItems.size()) {
        return 0;
    }
    const size_t n = mItems[static_cast<size_t>(mCurrentCategory)].size();
    return static_cast<ssize_t>((n + ITEMS_PER_ROW - 1) / ITEMS_PER_ROW);
}

std::string RecycleLayer::slotPictureName(int slot) const {
    return IMAGE_VIEW + std::to_string(slot);
}

engine::Node* RecycleLayer::createPicture(const RecycleEntry& entry, int, float) {
    auto* image = engine::ui::ImageView::create(entry.preview);
    ShopWidgets::scaleLongestSideTo(image, PICTURE_SIZE);
    return image;
}

// Builds the parts of a slot that stay the same whatever entry it shows. Their names end in the
// slot number k, and fillSlot, refreshSlot and tableCellAtIndex find them by these names, so a
// change of name has to be made in all of them. The picture is not among them, as it depends on
// the entry.
engine::Node* RecycleLayer::buildSlot(int k, float itemWidth) {
    const std::string suffix = std::to_string(k);
    auto* slot = engine::Node::create();
    slot->setName(ITEM + suffix);
    slot->setAnchorPoint({0, 0});
    slot->setPosition({static_cast<float>(k) * itemWidth, 0});
    slot->setContentSize({itemWidth, ROW_HEIGHT});
    for (float y : {ROW_HEIGHT - 2, -2.0f}) {
        auto* line = engine::Sprite::create(ShopWidgets::asset(LINE_HOR_PICTURE));
        line->setAnchorPoint({0, 0});
        line->setPosition(0, y);
        tivoro::scaleToWidth(line, itemWidth);
        slot->addChild(line);
    }
    auto* right = engine::Sprite::create(ShopWidgets::asset(LINE_VER_PICTURE));
    right->setAnchorPoint({0, 0});
    right->setPosition(itemWidth - 4, 0);
    tivoro::scaleToHeight(right, ROW_HEIGHT);
    // The z order of 100 keeps this line above the picture, which is added to the slot later.
    slot->addChild(right, 100);
    auto* selected = engine::Scale9Sprite::create(ShopWidgets::asset(SELECTED_PICTURE), SELECTED_RECT,
                                                  SELECTED_CAP_INSETS);
    selected->setContentSize({itemWidth, ROW_HEIGHT});
    selected->setPosition(itemWidth / 2, ROW_HEIGHT / 2);
    selected->setName(SELECT_IMAGE_VIEW + suffix);
    slot->addChild(selected);
    auto* count = pinkText("0/1", COUNT_FONT_SIZE);
    count->setName(SELECTED_TEXT + suffix);
    count->setAnchorPoint({1, 0.5f});
    count->setPosition({itemWidth - MARGIN, 43});
    slot->addChild(count);
    auto* using_ = engine::ui::ImageView::create(ShopWidgets::asset(USING_PICTURE));
    using_->setName(USING_VIEW + suffix);
    using_->setAnchorPoint({1, 1});
    using_->setPosition({itemWidth - MARGIN, 306});
    slot->addChild(using_);
    auto* select = ShopWidgets::createTapArea({itemWidth, ROW_HEIGHT}, {itemWidth / 2, ROW_HEIGHT / 2});
    select->setName(SELECTED_BUTTON + suffix);
    // The table can still be dragged over the item.
    select->setSwallowTouches(false);
    slot->addChild(select);
    auto* deleteImage = engine::ui::ImageView::create(ShopWidgets::asset(DELETE_PICTURE));
    deleteImage->setName(DELETE_IMAGE_VIEW + suffix);
    deleteImage->setPosition({55, 274});
    slot->addChild(deleteImage);
    // Lies over one corner of the select area and is added after it. It swallows its touches, so a
    // tap there takes a copy away without also selecting one.
    auto* deleteButton = ShopWidgets::createTapArea({DELETE_SIZE, DELETE_SIZE}, {55, 274});
    deleteButton->setName(DELETE_BUTTON + suffix);
    deleteButton->setSwallowTouches(true);
    slot->addChild(deleteButton);
    return slot;
}

// Writes an entry's state into a slot made by buildSlot; the children it reaches for without a
// check have to be there. The picture and the tap callbacks are left to tableCellAtIndex.
void RecycleLayer::fillSlot(engine::Node* slot, int category, int index, float itemWidth) {
    if (slot == nullptr) {
        return;
    }
    const std::string suffix = std::to_string(index % ITEMS_PER_ROW);
    // The last row may have slots without an entry: with 7 entries in rows of three, indices 7 and
    // 8 are hidden.
    if (!inRange(category, index)) {
        slot->setVisible(false);
        return;
    }
    // A reused slot may have been hidden by its former row, so it has to be shown again.
    slot->setVisible(true);
    const RecycleEntry& entry = mItems[static_cast<size_t>(category)][static_cast<size_t>(index)];
    const int count = mSelectedCounts[static_cast<size_t>(category)][static_cast<size_t>(index)];
    slot->getChildByName(USING_VIEW + suffix)->setVisible(entry.inUse);
    if (auto* text = dynamic_cast<engine::ui::Text*>(slot->getChildByName(SELECTED_TEXT + suffix))) {
        text->setString(countText(count, entry.number));
    }
    slot->getChildByName(SELECT_IMAGE_VIEW + suffix)->setVisible(count > 0);
    slot->getChildByName(DELETE_IMAGE_VIEW + suffix)->setVisible(count > 0);
    // The delete area stays active at count 0 as well; a tap then ends in unSelectFigureItem,
    // which returns without a change.
    slot->getChildByName(DELETE_BUTTON + suffix)->setVisible(true);
}

// Reuses a cell the table has given up, or builds one with its slots, and then fills it for row
// idx. Whatever depends on the entry has to be set anew on every pass, or the former row would
// show through.
engine::ui::TableViewCell* RecycleLayer::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
    // Whole-number division: a table 1000 wide gives slots of 333. refreshSlot works out the width
    // the same way.
    const float itemWidth = static_cast<float>(mTableWidth / 3);
    engine::ui::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::ui::TableViewCell::create();
        for (int k = 0; k < ITEMS_PER_ROW; ++k) {
            cell->addChild(buildSlot(k, itemWidth));
        }
    }
    for (int k = 0; k < ITEMS_PER_ROW; ++k) {
        const int index = static_cast<int>(idx) * ITEMS_PER_ROW + k;
        const std::string suffix = std::to_string(k);
        engine::Node* slot = cell->getChildByName(ITEM + suffix);
        // Removed even when the slot ends up hidden, so no picture of a former entry stays in a
        // reused cell.
        slot->removeChildByName(slotPictureName(k));
        fillSlot(slot, mCurrentCategory, index, itemWidth);
        if (!inRange(mCurrentCategory, index)) {
            continue;
        }
        engine::Node* picture = createPicture(
            mItems[static_cast<size_t>(mCurrentCategory)][static_cast<size_t>(index)], k, itemWidth);
        picture->setName(slotPictureName(k));
        picture->setPosition(itemWidth / 2, 164);
        slot->addChild(picture);
        // Copied so that the callbacks keep the category they were made for; mCurrentCategory
        // moves on when another tab is chosen.
        const int category = mCurrentCategory;
        auto* select = dynamic_cast<engine::ui::Button*>(slot->getChildByName(SELECTED_BUTTON + suffix));
        auto* remove = dynamic_cast<engine::ui::Button*>(slot->getChildByName(DELETE_BUTTON + suffix));
        // The buttons live inside the table, so the table outlives their callbacks.
        engine::ui::TableView* held = table;
        select->addClickEventListener([this, held, category, index](engine::Ref*) {
            // A touch that dragged the table doesn't count as a tap, so scrolling that starts on
            // an item leaves the selection alone.
            if (!held->isTouchMoved()) {
                selectFigureItem(category, index);
            }
        });
        remove->addClickEventListener([this, held, category, index](engine::Ref*) {
            if (!held->isTouchMoved()) {
                unSelectFigureItem(category, index);
            }
        });
    }
    return cell;
}
