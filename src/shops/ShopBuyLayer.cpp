/*
 * Runs the checkout screen: it holds a basket of sale records, shows them as table rows, adds up
 * what they cost and hands the keys to the member's sendPurchase. fillBasket, setBasket and
 * deleteRow change the basket and the range of rows that belong to the suit, and all three end in
 * refreshPrice. That method reloads the table, recomputes the totals and redraws the payment
 * summary, so rows, range and totals agree again after each change. A tap on the pay button
 * compares the totals with the balances last given to setCandy and setDiamond. init builds the
 * widgets and must run before a basket is filled.
 */
#include "shops/ShopBuyLayer.h"

#include "actors/FigureCalculator.h"
#include "actors/FigureItem.h"
#include "bridge/channel/HostSender.h"
#include "common/MUI.h"
#include "common/StatusBar.h"
#include "common/StringUtils.h"
#include "ui/Account.h"
#include "ui/BalanceNode.h"
#include "ui/UiAssets.h"

#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/Log.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Text.h>

#include <climits>

namespace {

const engine::Color4B BACKGROUND_COLOR{255, 243, 237, 255};
// Both balance offsets count back from the right edge: on a view 1080 wide, candy sits at x 560
// and diamonds at x 910.
constexpr float BALANCE_CANDY_RIGHT = 520.0f;
constexpr float BALANCE_DIAMOND_RIGHT = 170.0f;
constexpr float BALANCE_BELOW_BAR = 40.0f;
constexpr float PAY_RIGHT = 200.0f;
constexpr float HEADER_Y = 80.0f;
constexpr int TITLE_FONT_SIZE = 44;
constexpr int PRICE_FONT_SIZE = 42;

} // namespace

// The two names are kept as bare pointers and not copied, so they must outlive the layer, as
// string literals do.
ShopBuyLayer::ShopBuyLayer(const char* tableName, const char* bottomBarName)
    : mTableName(tableName), mBottomBarName(bottomBarName) {}

// The bar's own height plus the offset that comes with it. The bar, the table top and the balances
// are all placed from this sum and so move together.
float ShopBuyLayer::navigationHeight() const {
    const auto [offset, bar] = tivoro::calcNavigationBarParam(0, 0);
    return static_cast<float>(offset + bar);
}

// Gives 0 until init has created the bar, so a height computed earlier reserves no room for it.
float ShopBuyLayer::bottomBarHeight() const {
    return mBottomBar != nullptr ? mBottomBar->getContentSize().height : 0.0f;
}

bool ShopBuyLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float top = navigationHeight();
    // Created before everything else because rebuildTable and a member's buildExtras may ask for
    // its height, though it joins the layer only further down.
    mBottomBar = ShopWidgets::createButton(BOTTOM_BAR_PICTURE, {visible.width / 2, BOTTOM_BAR_Y}, 0);
    mBottomBar->setName(mBottomBarName);
    auto* background = engine::LayerColor::create(BACKGROUND_COLOR, visible.width, visible.height);
    auto* picture = engine::Sprite::create(ShopWidgets::asset(BACKGROUND_PICTURE));
    picture->setPosition(727, 727);
    background->addChild(picture);
    addChild(background, -1);

    auto* navigation = engine::ui::Layout::create();
    navigation->setPosition({0, visible.height - top});
    navigation->setContentSize({visible.width, top});
    navigation->setBackGroundImage(ShopWidgets::asset(NAVIGATION_PICTURE));
    // The bar takes and swallows touches, so a tap beside the back button does not reach what lies
    // beneath it.
    navigation->setTouchEnabled(true);
    navigation->setSwallowTouches(true);
    auto* title =
        engine::ui::Text::create(tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_NAVIGATIONBAR_BUY),
                                 tivoro::UiAssets::SYSTEM_FONT, NAVIGATION_TITLE_SIZE);
    title->setPosition({visible.width / 2, HEADER_Y});
    navigation->addChild(title);
    auto* back = ShopWidgets::createButton(NAVIGATION_BACK_PICTURE, {60, HEADER_Y});
    back->setName(BACK_BUTTON);
    back->addClickEventListener([this](engine::Ref*) {
        if (mBackCallback) {
            // A copy: the callback may replace itself.
            const Callback callback = mBackCallback;
            callback();
        }
    });
    navigation->addChild(back);
    addChild(navigation);
    addChild(mBottomBar, 1);
    // Runs once the bottom bar has its size. The rebuildTable(0) below replaces any table made in
    // here, so a member that wants space reserved has to call rebuildTable again after init.
    buildExtras();

    auto* pay = ShopWidgets::createMallButton(tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_PAY),
                                              {visible.width - PAY_RIGHT, BOTTOM_BAR_Y}, PAY_TITLE_SIZE);
    pay->setName(PAY_BUTTON);
    addChild(pay, 2);
    rebuildTable(0);
    // A back callback set before init is dropped here; the owner sets it afterwards.
    mBackCallback = nullptr;
    setCandy(0);
    setDiamond(0);
    setPreviewNoSuit();
    return true;
}

// Removes the old table by name before adding the new one, so repeated calls do not stack tables.
// The new table reads the basket through this layer as its data source.
void ShopBuyLayer::rebuildTable(float reservedBelow) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float top = navigationHeight();
    // What is left between the navigation bar and the bottom bar. With a view 1920 high, a
    // navigation height of 160, a bottom bar of 216 and nothing reserved, this is 1920 - 160 - 80
    // - 216 = 1464, which puts the table's lower edge at 216, right on top of the bar. A negative
    // result is raised to 0 below.
    const float height = visible.height - top - TABLE_TOP_GAP - bottomBarHeight() - reservedBelow;
    removeChildByName(mTableName);
    const engine::Size size(visible.width - TABLE_MARGIN, height > 0 ? height : 0);
    auto* table = engine::ui::TableView::create(this, size);
    table->setName(mTableName);
    // Its top centre below the navigation bar; layouts are placed by their lower-left corner.
    table->setPosition(
        {(visible.width - size.width) / 2, visible.height - top - TABLE_TOP_GAP - size.height});
    table->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    addChild(table, 0);
}

// Adds to the records of earlier calls. fillBasket looks up suit parts here, so the records must
// be in place before a suit is expanded.
void ShopBuyLayer::setAllFigure(const std::vector<SaleItem>& items) {
    for (const SaleItem& item : items) {
        mAllFigures.emplace(item.key, item);
    }
}

// Replaces the balance node and remembers the amount for the pay check. The pay button reads the
// amount when it is tapped, so a new balance counts without another refreshPrice.
void ShopBuyLayer::setCandy(int amount) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    removeChildByName(BALANCE_CANDY);
    engine::Node* node = tivoro::createBalanceNode(amount, true, true);
    node->setName(BALANCE_CANDY);
    node->setPosition(visible.width - BALANCE_CANDY_RIGHT,
                      visible.height - navigationHeight() - BALANCE_BELOW_BAR);
    addChild(node);
    mCandyBalance = amount;
}

void ShopBuyLayer::setDiamond(int amount) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    removeChildByName(BALANCE_DIAMOND);
    engine::Node* node = tivoro::createBalanceNode(amount, false, true);
    node->setName(BALANCE_DIAMOND);
    node->setPosition(visible.width - BALANCE_DIAMOND_RIGHT,
                      visible.height - navigationHeight() - BALANCE_BELOW_BAR);
    addChild(node);
    mDiamondBalance = amount;
}

// An invalid suit key means that no suit is set. The range goes back to -1, below any row index,
// which deleteRow relies on. The basket rows stay, and the totals are stale until refreshPrice
// runs.
void ShopBuyLayer::setPreviewNoSuit() {
    mSuit = SaleItem{};
    mFirstSuitRow = -1;
    mEndSuitRow = -1;
}

// The basket is emptied before items is read, so the caller must not pass the reference from
// getBasket().
void ShopBuyLayer::fillBasket(const std::vector<SaleItem>& items, bool expandSuits) {
    setPreviewNoSuit();
    mBasket.clear();
    for (const SaleItem& item : items) {
        if (!expandSuits || item.key.getType() != FigureItem::SUIT_TYPE) {
            mBasket.push_back(item);
            continue;
        }
        mSuit = item;
        // The suit's rows are the half-open range from first to end. A shirt followed by a suit
        // with three parts, two of them listed, gives a range of 1 to 3 in a basket of three rows.
        mFirstSuitRow = mEndSuitRow = static_cast<int>(mBasket.size());
        const FigureItem suit(item.key);
        for (const auto& [type, part] : suit.getComponents()) {
            const auto found = mAllFigures.find(part);
            // Parts the shop does not list are left out of the basket and of the totals.
            if (found != mAllFigures.end()) {
                mBasket.push_back(found->second);
                ++mEndSuitRow;
            }
        }
    }
    refreshPrice();
}

// The old suit is cleared before the new one is read, so suit must not be the reference from
// getSuit(). An invalid key leaves all rows to be paid at their own prices.
void ShopBuyLayer::setBasket(std::vector<SaleItem> rows, const SaleItem& suit) {
    setPreviewNoSuit();
    mBasket = std::move(rows);
    if (suit.key.isValid()) {
        mSuit = suit;
        mFirstSuitRow = 0;
        mEndSuitRow = static_cast<int>(mBasket.size());
    }
    refreshPrice();
}

// Must follow every change of basket or suit. The full totals add each row at its own price; the
// totals to pay leave out the suit's rows and add the suit price once. A suit at 100 candy with
// parts at 60 and 70, plus a hat at 20, gives 150 in full and 120 to pay.
void ShopBuyLayer::refreshPrice() {
    if (auto* table = dynamic_cast<engine::ui::TableView*>(getChildByName(mTableName))) {
        table->reloadData();
    }
    ShopMoney::Total fullCandy;
    ShopMoney::Total fullDiamond;
    ShopMoney::Total payCandy;
    ShopMoney::Total payDiamond;
    const bool hasSuit = mSuit.key.isValid();
    for (size_t row = 0; row < mBasket.size(); ++row) {
        const SaleItem& item = mBasket[row];
        (item.isDiamond ? fullDiamond : fullCandy).add(item.price);
        const bool suitRow =
            hasSuit && static_cast<int>(row) >= mFirstSuitRow && static_cast<int>(row) < mEndSuitRow;
        if (!suitRow) {
            (item.isDiamond ? payDiamond : payCandy).add(item.price);
        }
    }
    if (hasSuit) {
        (mSuit.isDiamond ? payDiamond : payCandy).add(mSuit.price);
    }
    mFullCandy = fullCandy.value();
    mFullDiamond = fullDiamond.value();
    mCandyToPay = payCandy.value();
    mDiamondToPay = payDiamond.value();

    // The summary is built anew each time, so the former one has to go first or both would be
    // drawn.
    removeChildByName(PAY_SUMMARY_NODE);
    auto* summary = engine::Node::create();
    summary->setName(PAY_SUMMARY_NODE);
    summary->addChild(hasSuit ? tivoro::createPaySummary(payCandy.shown(), payDiamond.shown(),
                                                         fullCandy.shown(), fullDiamond.shown())
                              : tivoro::createPaySummary(payCandy.shown(), payDiamond.shown()));
    addChild(summary, INT_MAX);

    if (auto* pay = dynamic_cast<engine::ui::Button*>(getChildByName(PAY_BUTTON))) {
        // The comparison runs inside the listener, at the tap, and therefore uses the balances and
        // totals of that moment.
        pay->addClickEventListener([this](engine::Ref*) {
            handleBuyButtonClicked(ShopMoney::isEnough(mCandyBalance, mCandyToPay),
                                   ShopMoney::isEnough(mDiamondBalance, mDiamondToPay));
        });
    }
    // With nothing left to pay the layer hands control back, both for an empty basket and for rows
    // that all cost 0. This comes last so that nothing here touches the layer after the callback,
    // and the copy keeps the function alive if the callback replaces itself.
    if (mCandyToPay == 0 && mDiamondToPay == 0 && mBackCallback) {
        const Callback callback = mBackCallback;
        callback();
    }
}

// For a shirt at row 0 and a suit on rows 1 and 2 this gives two keys, the shirt's and the suit's;
// naming the parts as well would ask for them twice.
std::vector<FigureKey> ShopBuyLayer::keysToBuy() const {
    std::vector<FigureKey> keys;
    const bool hasSuit = mSuit.key.isValid();
    for (size_t row = 0; row < mBasket.size(); ++row) {
        if (hasSuit && static_cast<int>(row) >= mFirstSuitRow && static_cast<int>(row) < mEndSuitRow) {
            continue;
        }
        keys.push_back(mBasket[row].key);
    }
    if (hasSuit) {
        keys.push_back(mSuit.key);
    }
    return keys;
}

void ShopBuyLayer::sendMoneyNotEnough(const std::string& currency) {
    ShopWidgets::sendStrings(
        Account::MODULE_NAME,
        {{tivoro::HostMessage::OPERATION, OPERATION_MONEY_NOT_ENOUGH}, {Account::KEY_CURRENCY, currency}});
}

// One tap sends one message: when both currencies are short, only candy is reported.
void ShopBuyLayer::handleBuyButtonClicked(bool candyEnough, bool diamondEnough) {
    if (!candyEnough) {
        sendMoneyNotEnough(Account::CURRENCY_CANDY);
        return;
    }
    if (!diamondEnough) {
        sendMoneyNotEnough(Account::CURRENCY_DIAMOND);
        return;
    }
    sendPurchase(keysToBuy());
}

void ShopBuyLayer::deleteRow(int index) {
    if (index < 0 || static_cast<size_t>(index) >= mBasket.size()) {
        return;
    }
    // Called before anything changes, so the member still finds the row at this index in
    // getBasket().
    onDeleteRow(index);
    // Without one of its parts the suit price no longer applies, and the remaining parts become
    // ordinary rows. Deleting the part at 60 from a suit at 100 with parts at 60 and 70 leaves 70
    // to pay.
    if (mSuit.key.isValid() && index >= mFirstSuitRow && index < mEndSuitRow) {
        setPreviewNoSuit();
    } else if (index < mFirstSuitRow) {
        // A row above the suit moves the range up with its rows: deleting row 0 turns the range 1
        // to 3 into 0 to 2. Without a suit the start is -1, and no valid index lies below that.
        --mFirstSuitRow;
        --mEndSuitRow;
    }
    mBasket.erase(mBasket.begin() + index);
    refreshPrice();
}

ssize_t ShopBuyLayer::numberOfCellsInTableView(engine::ui::TableView*) {
    return static_cast<ssize_t>(mBasket.size());
}

engine::Size ShopBuyLayer::tableCellSizeForIndex(engine::ui::TableView*, ssize_t) {
    return {ROW_WIDTH, ROW_HEIGHT};
}

std::string ShopBuyLayer::rowPreview(const SaleItem& item) const {
    return FigureCalculator::getPreviewFileName(item.key);
}

// Fills one basket row; an index outside the basket gives the cell back with nothing added.
engine::ui::TableViewCell* ShopBuyLayer::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
    engine::ui::TableViewCell* cell = ShopWidgets::emptyCell(table);
    if (idx < 0 || static_cast<size_t>(idx) >= mBasket.size()) {
        return cell;
    }
    const SaleItem& item = mBasket[static_cast<size_t>(idx)];
    auto* background = engine::Sprite::create(ShopWidgets::asset(CELL_PICTURE));
    // The middle of a row of 938 by 330.
    background->setPosition(469, 165);
    cell->addChild(background);
    auto* title = engine::ui::Text::create(rowTitle(item), "", TITLE_FONT_SIZE);
    title->setTextColor(ShopWidgets::PINK);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition({380, 180});
    cell->addChild(title);
    auto* icon = engine::Sprite::create(
        ShopWidgets::asset(item.isDiamond ? ShopTexts::DIAMOND_PICTURE : ShopTexts::CANDY_PICTURE));
    icon->setPosition(420, 105);
    cell->addChild(icon);
    auto* price = engine::ui::Text::create(intToString(item.price), "", PRICE_FONT_SIZE);
    price->setTextColor(ShopWidgets::PINK);
    price->setAnchorPoint({0, 0.5f});
    price->setPosition({460, 105});
    cell->addChild(price);
    auto* remove = ShopWidgets::createButton(DELETE_PICTURE, {838, 165});
    const int row = static_cast<int>(idx);
    // The listener keeps the row number, which holds only while the basket is unchanged. deleteRow
    // ends in refreshPrice, whose reload builds the cells again with their new numbers.
    remove->addClickEventListener([this, row](engine::Ref*) { deleteRow(row); });
    cell->addChild(remove);
    auto* preview = ShopWidgets::createAsyncPreview(rowPreview(item));
    preview->setPosition({230, 140});
    preview->setScale(rowPreviewScale(item));
    cell->addChild(preview);
    return cell;
}
