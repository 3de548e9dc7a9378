/*
 * Shows the goods on sale in a grid by category, keeps the set of keys the user has chosen and
 * guards the way to the checkout. setUiFigure sorts the records into one list per category and
 * indexes them in the grid, which then asks this layer through its handlers for previews, cell
 * decoration and the handling of taps. The chosen keys live apart from the lists, so they outlast
 * new data and are turned back into records by findItem. A tap on the buy button first passes
 * checkConditionForBuy, and only then does the buy callback run.
 */
#include "shops/ShopFittingLayer.h"

#include "common/MUI.h"
#include "common/StatusBar.h"
#include "common/StringUtils.h"
#include "shops/ShopWidgets.h"
#include "ui/BalanceNode.h"

#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include <algorithm>

namespace {

constexpr float RED_CIRCLE_INSET = 16.0f;
constexpr float BALANCE_RIGHT = 170.0f;
constexpr float CANDY_TOP = 85.0f;
constexpr float DIAMOND_TOP = 165.0f;
// Positions count from the lower left; the back button is further lowered by the status bar's
// height, while the buy button stays where it is.
const engine::Vec2 BACK_POSITION{95, 1815};
const engine::Vec2 BUY_POSITION{540, 82};

} // namespace

// One list per category, sized from the member because the parameter has already been moved from.
// The number of lists stays fixed from here on.
ShopFittingLayer::ShopFittingLayer(Shape shape) : mShape(std::move(shape)) {
    mCategoryItems.resize(mShape.categoryTypes.size());
}

ShopFittingLayer::~ShopFittingLayer() = default;

bool ShopFittingLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(engine::Color4B::WHITE, visible.width, visible.height));
    // The grid and its handlers must be in place before the first rebuild below, since the grid
    // draws its cells through them.
    mGrid = std::make_unique<CategoryGrid>(this, mShape.grid);
    mGrid->setHandlers(
        [this](int c, int i) {
            // Indexes the lists without a range check, so the counts given to the grid must match
            // the lists; setUiFigure rebuilds the grid right after filling them.
            return previewOf(mCategoryItems[static_cast<size_t>(c)][static_cast<size_t>(i)]);
        },
        [this](engine::ui::Button* cell, int c, int i, float h) { decorateCell(cell, c, i, h); },
        [this](int c, int i) { itemClicked(c, i); });
    buildBackdrop();
    const float s = static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
    auto* back = ShopWidgets::createButton(ShopTexts::BACK_PICTURE, {BACK_POSITION.x, BACK_POSITION.y - s});
    back->setName(BACK_BUTTON);
    back->addClickEventListener([this](engine::Ref*) {
        if (mBackCallback) {
            mBackCallback();
        }
    });
    addChild(back, BACK_Z);
    buildTabs();
    buildBuyButton();
    buildStage();
    // Starts with a count of 0 for each category, which gives an empty grid until setUiFigure
    // brings the records.
    mGrid->rebuild(std::vector<size_t>(mCategoryItems.size(), 0));
    mGrid->chooseCategory(0);
    return true;
}

// The tap listener is attached here and not in createBuyButton, which only builds the look of the
// button.
void ShopFittingLayer::buildBuyButton() {
    engine::ui::Button* buy = createBuyButton();
    buy->addClickEventListener([this](engine::Ref*) { onBuyButtonClicked(); });
    addChild(buy);
}

// Has no picture for the pressed state; the button zooms instead. The circle and the number on it
// start hidden, and showChosenCount finds them by name, so both names must stay on children of the
// button.
engine::ui::Button* ShopFittingLayer::createBuyButton() {
    auto* buy = engine::ui::Button::create(ShopWidgets::asset(ShopTexts::MALL_BUTTON_NORMAL_PICTURE), "",
                                           ShopWidgets::asset(ShopTexts::MALL_BUTTON_DISABLED_PICTURE));
    buy->setName(BUY_BUTTON);
    buy->setPosition(BUY_POSITION);
    buy->setPressedActionEnabled(true);
    buy->setZoomScale(ShopWidgets::BUTTON_ZOOM);
    buy->setTitleText(tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_BUY));
    buy->setTitleFontSize(BUY_TITLE_SIZE);
    const engine::Size size = buy->getContentSize();
    // The badge's centre, 16 in from the upper right corner: on a button of 300 by 120 it lies at
    // (284, 104).
    const engine::Vec2 corner{size.width - RED_CIRCLE_INSET, size.height - RED_CIRCLE_INSET};
    auto* circle = engine::Sprite::create(ShopWidgets::asset(RED_CIRCLE_PICTURE));
    circle->setName(CHOOSE_NUM_IMAGE);
    circle->setPosition(corner);
    circle->setVisible(false);
    buy->addChild(circle);
    auto* count = engine::ui::Text::create("0", COUNT_FONT, COUNT_FONT_SIZE);
    count->setName(CHOOSE_NUM_TAG);
    count->setPosition(corner);
    count->setVisible(false);
    buy->addChild(count);
    return buy;
}

// Gives the first category that lists the type, or the number of categories when none does. With
// the seven lists of ShopCategories::clothesTypes(), "glove" gives 6 and an unlisted type gives 7,
// so the result needs a range check before it is used as an index.
int ShopFittingLayer::typeToCategory(const std::string& type) const {
    for (size_t c = 0; c < mShape.categoryTypes.size(); ++c) {
        const auto& types = mShape.categoryTypes[c];
        if (std::find(types.begin(), types.end(), type) != types.end()) {
            return static_cast<int>(c);
        }
    }
    return static_cast<int>(mShape.categoryTypes.size());
}

const std::vector<SaleItem>& ShopFittingLayer::getItems(int category) const {
    // A lasting empty list, so that a category out of range can still be answered with a
    // reference.
    static const std::vector<SaleItem> none;
    return category >= 0 && static_cast<size_t>(category) < mCategoryItems.size()
               ? mCategoryItems[static_cast<size_t>(category)]
               : none;
}

// Gives null when category or index is out of range. The pointer leads into the category list and
// must not be kept across setUiFigure, which clears the lists.
const SaleItem* ShopFittingLayer::itemAt(int category, int index) const {
    const auto& items = getItems(category);
    return index >= 0 && static_cast<size_t>(index) < items.size() ? &items[static_cast<size_t>(index)]
                                                                   : nullptr;
}

std::string ShopFittingLayer::previewOf(const SaleItem& item) const {
    return FigureCalculator::getPreviewFileName(item.key);
}

// Replaces the goods on show but keeps the chosen keys and the current category.
void ShopFittingLayer::setUiFigure(const std::vector<SaleItem>& items) {
    for (auto& list : mCategoryItems) {
        list.clear();
    }
    mGrid->clearIndex();
    for (const SaleItem& item : items) {
        const int category = typeToCategory(item.key.getType());
        // Owned items and types without a category are not offered, and so they never enter the
        // index either.
        if (item.isOwned || category >= getCategoryCount()) {
            continue;
        }
        auto& list = mCategoryItems[static_cast<size_t>(category)];
        // The size before the push is the position the item is about to take, so index and list
        // agree; swapping the two lines would shift every entry by one.
        mGrid->index(item.key, category, static_cast<int>(list.size()));
        list.push_back(item);
    }
    mGrid->rebuild(CategoryGrid::countsOf(mCategoryItems));
    // The rebuilt grid is given the marks again from the chosen set, which is the lasting record
    // of the choice.
    for (const FigureKey& key : mSelectedKeys) {
        mGrid->mark(key, true);
    }
    mGrid->chooseCategory(mGrid->getCurCategory());
}

// Copies the record, so the result stays good after the lists change. On failure out is left as it
// was.
bool ShopFittingLayer::findItem(const FigureKey& key, SaleItem& out) const {
    CategoryGrid::Index index{};
    if (!mGrid->figureKeyToIndex(key, index)) {
        return false;
    }
    const SaleItem* item = itemAt(index.category, index.index);
    if (item == nullptr) {
        return false;
    }
    out = *item;
    return true;
}

std::vector<SaleItem> ShopFittingLayer::getSelectedItems() const {
    // The chosen set and the key index share one order.
    std::vector<SaleItem> items;
    for (const FigureKey& key : mSelectedKeys) {
        SaleItem item;
        // A chosen key that is no longer on sale, for instance because the item is now owned, is
        // skipped here.
        if (findItem(key, item)) {
            items.push_back(std::move(item));
        }
    }
    return items;
}

// The set and the mark in the grid change together, here and in unSelecteFigureKey. The number on
// the buy button does not follow by itself; updateBuyButton brings it up to date.
void ShopFittingLayer::selectFigureKey(const FigureKey& key) {
    mSelectedKeys.insert(key);
    mGrid->mark(key, true);
}

void ShopFittingLayer::unSelecteFigureKey(const FigureKey& key) {
    mSelectedKeys.erase(key);
    mGrid->mark(key, false);
}

// Works as a toggle: an item already chosen is taken off and loses its mark. Otherwise it is put
// on, and the chosen items among the keys that dress returns are dropped. If shirt A is chosen and
// putting on shirt B returns A, A loses its mark and B gains one.
void ShopFittingLayer::tryOnWith(FigureCalculator& calculator, const SaleItem& item) {
    if (isFigureKeySelected(item.key)) {
        calculator.undress(item.key);
        unSelecteFigureKey(item.key);
        return;
    }
    for (const FigureKey& off : calculator.dress(item.key)) {
        if (isFigureKeySelected(off)) {
            unSelecteFigureKey(off);
        }
    }
    // Comes after the loop, so the tapped item ends up chosen whatever keys dress returned.
    selectFigureKey(item.key);
}

// A chosen key without a record on show does not count as locked.
bool ShopFittingLayer::isAnyChosenLocked() const {
    return std::any_of(mSelectedKeys.begin(), mSelectedKeys.end(), [this](const FigureKey& key) {
        SaleItem item;
        return findItem(key, item) && item.saleState == ShopRecords::SALE_STATE_GIFT;
    });
}

// An empty text means the purchase may go on; any other text is the reason shown to the user. The
// empty choice needs its own test, because isAnyChosenLocked finds nothing locked in it and would
// let it through.
std::string ShopFittingLayer::checkConditionForBuy() const {
    if (mSelectedKeys.empty()) {
        return tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_NO_ITEM_CHOOSEN);
    }
    return isAnyChosenLocked() ? tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_CHOOSEN_INVALID_ITEM)
                               : std::string();
}

void ShopFittingLayer::onBuyButtonClicked() {
    const std::string refusal = checkConditionForBuy();
    if (!refusal.empty()) {
        ShopWidgets::showToast(this, refusal, ShopWidgets::SHOP_TOAST_HOLD_SECONDS);
        return;
    }
    if (mBuyCallback) {
        mBuyCallback();
    }
}

void ShopFittingLayer::updateBuyButton() {
    showChosenCount(getChildByName(BUY_BUTTON), mSelectedKeys.size());
}

// Accepts null, but a button given here must hold the circle that createBuyButton adds, since that
// child is used without a check. At 0 both circle and number are hidden.
void ShopFittingLayer::showChosenCount(engine::Node* buy, size_t count) {
    if (buy == nullptr) {
        return;
    }
    buy->getChildByName(CHOOSE_NUM_IMAGE)->setVisible(count > 0);
    if (auto* tag = dynamic_cast<engine::ui::Text*>(buy->getChildByName(CHOOSE_NUM_TAG))) {
        tag->setVisible(count > 0);
        tag->setString(std::to_string(count));
    }
}

// With a view of 1080 by 1920 and a status bar of 60, candy lands at (910, 1775) and diamonds at
// (910, 1695). The old node is removed by name so that balances do not pile up.
void ShopFittingLayer::setCandy(int amount) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float s = static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
    removeChildByName(BALANCE_CANDY);
    engine::Node* node = tivoro::createBalanceNode(amount, true, true);
    node->setName(BALANCE_CANDY);
    node->setPosition(visible.width - BALANCE_RIGHT, visible.height - CANDY_TOP - s);
    addChild(node);
}

void ShopFittingLayer::setDiamond(int amount) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float s = static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
    removeChildByName(BALANCE_DIAMOND);
    engine::Node* node = tivoro::createBalanceNode(amount, false, true);
    node->setName(BALANCE_DIAMOND);
    node->setPosition(visible.width - BALANCE_RIGHT, visible.height - DIAMOND_TOP - s);
    addChild(node);
}

void ShopFittingLayer::decorateCell(engine::ui::Button* cell, int category, int index, float cellHeight) {
    const SaleItem* item = itemAt(category, index);
    if (item == nullptr) {
        return;
    }
    const bool gift = item->saleState == ShopRecords::SALE_STATE_GIFT;
    decorateSaleCell(cell, *item, cellHeight,
                     mShape.priceShare > 0 ? cellHeight * mShape.priceShare : mShape.priceY,
                     gift ? std::string() : levelLockText(*item));
}

// Of levelLock only whether it is empty matters: any text locks the cell, but the text itself is
// not drawn. A locked cell shows the lock and the unlock label in place of currency and price.
void ShopFittingLayer::decorateSaleCell(engine::ui::Button* cell, const SaleItem& item, float cellHeight,
                                        float priceY, const std::string& levelLock) {
    if (item.saleState == ShopRecords::SALE_STATE_NEW) {
        auto* icon = engine::Sprite::create(ShopWidgets::asset(NEW_ICON_PICTURE));
        // Anchored by its upper left corner, so the icon sits flush in that corner of the cell
        // whatever its size.
        icon->setAnchorPoint({0, 1});
        icon->setPosition(0, cellHeight);
        cell->addChild(icon);
    }
    const bool gift = item.saleState == ShopRecords::SALE_STATE_GIFT;
    const bool locked = gift || !levelLock.empty();
    const char* picture = locked ? ShopTexts::LOCK_PICTURE
                                 : (item.isDiamond ? ShopTexts::DIAMOND_PICTURE : ShopTexts::CANDY_PICTURE);
    const std::string text =
        locked ? tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_UNLOCK) : intToString(item.price);
    auto* row = engine::Node::create();
    row->setPosition(CategoryGrid::CELL_WIDTH / 2, priceY);
    auto* icon = engine::Sprite::create(ShopWidgets::asset(picture));
    auto* label = engine::ui::Text::create(text, COUNT_FONT, PRICE_FONT_SIZE);
    label->setTextColor(ShopWidgets::PINK);
    const float a = icon->getContentSize().width;
    const float t = label->getContentSize().width;
    // The row's origin is the middle of the cell, and icon and label are centred on it as a pair.
    // With widths 40 and 100 the icon's centre is 20 - 70 = -50 and the label's is 20 plus the
    // gap; the gap moves the label alone.
    icon->setPosition(a / 2 - (a + t) / 2, 0);
    label->setPosition({a + PRICE_GAP + t / 2 - (a + t) / 2, 0});
    row->addChild(icon);
    row->addChild(label);
    cell->addChild(row);
    if (gift) {
        auto* stamp = engine::Sprite::create(ShopWidgets::asset(STAMP_PICTURE));
        stamp->setPosition(CategoryGrid::CELL_WIDTH / 2, cellHeight / 2 * STAMP_SHARE);
        cell->addChild(stamp);
    }
}
