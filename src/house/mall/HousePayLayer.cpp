/*
 * Lays out a checkout page and runs its payment, leaving the count widgets and the purchase
 * message to subclasses. Account changes arrive through update, are stored as balances and redrawn
 * by placeBalance. Subclasses fill mRows, call reloadTable to show them and setCosts to set what
 * the pay button compares with those balances. A tap on that button ends either in a
 * money-not-enough message or in sendPurchase, after which further taps are ignored until
 * setPurchaseAnswered. Child nodes are looked up by name instead of being kept in members, so the
 * names set in init must stay in step with the lookups.
 */
#include "house/mall/HousePayLayer.h"

#include "house/mall/HouseMallWidgets.h"

#include "actors/HouseItem.h"
#include "common/MUI.h"
#include "common/StatusBar.h"
#include "common/StringUtils.h"
#include "shops/ShopMoney.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"
#include "ui/Account.h"
#include "ui/BalanceNode.h"
#include "ui/UiAssets.h"

#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Layout.h>
#include <engine/ui/Text.h>

const engine::Color4B HousePayLayer::COUNT_COLOR{148, 85, 98, 255};

namespace {

const engine::Color4B PAGE_COLOR{255, 243, 237, 255};
const engine::Color4B NAME_COLOR{101, 45, 57, 255};
const engine::Color4B PRICE_COLOR{249, 98, 130, 255};
constexpr float HEADER_Y = 80.0f;
constexpr float BACK_X = 60.0f;
constexpr float PAY_RIGHT = 200.0f;
constexpr float BALANCE_RIGHT = 30.0f;
constexpr float BALANCE_BELOW_BAR = 56.0f;
constexpr float BALANCE_HEIGHT = 90.0f;
constexpr float TABLE_TOP_GAP = 112.0f;
constexpr int NAVIGATION_TITLE_SIZE = 54;
constexpr int PAY_TITLE_SIZE = 60;
constexpr int NAME_FONT_SIZE = 45;
constexpr int PRICE_FONT_SIZE = 42;
constexpr float PREVIEW_SIZE = 240.0f;
// Stacking order within the layer: the catcher lies under the page and all controls, so it only
// gets taps they leave, and the summary lies above everything else. The bottom bar and pay button
// use Z_TABLE + 1 and + 2, which is why Z_BALANCE, also 12, shares the pay button's level.
constexpr int Z_CATCHER = 1;
constexpr int Z_PAGE = 3;
constexpr int Z_NAVIGATION = 5;
constexpr int Z_TABLE = 10;
constexpr int Z_BALANCE = 12;
constexpr int Z_SUMMARY = 100;

} // namespace

HousePayLayer::HousePayLayer() {
    Account* account = Account::getInstance();
    // The same account subjects are compared by address in update, so both places must name the
    // same members.
    mCandyObservation.observe(&account->mCandy, this);
    mDiamondObservation.observe(&account->mDiamond, this);
}

HousePayLayer::~HousePayLayer() = default;

bool HousePayLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create({255, 255, 255, 255}, visible.width, visible.height), -1);
    // Keeps taps from reaching the mall underneath.
    auto* catcher = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    const engine::Size catcherSize = catcher->getContentSize();
    if (catcherSize.width > 0 && catcherSize.height > 0) {
        // Stretches the picture over the whole visible area; a picture without a size would make
        // this a division by zero.
        catcher->setScale(visible.width / catcherSize.width, visible.height / catcherSize.height);
    }
    catcher->setPosition({visible.width / 2, visible.height / 2});
    catcher->addClickEventListener([](engine::Ref*) {});
    addChild(catcher, Z_CATCHER);

    // Must come before the page, table and balances are placed, because it sets mNavigationHeight,
    // which is 0 until then.
    buildNavigation();
    addChild(engine::LayerColor::create(PAGE_COLOR, visible.width,
                                        visible.height - mNavigationHeight - TABLE_TOP_GAP),
             Z_PAGE);
    // Created before the table because its height decides where the table starts, but added after
    // it so that it can lie on top.
    auto* bottomBar = ShopWidgets::createButton(BOTTOM_BAR_PICTURE, {visible.width / 2, BOTTOM_BAR_Y}, 0);
    const float barHeight = bottomBar->getContentSize().height;
    // The table fills the space between the bottom bar and the gap under the navigation bar. With
    // a height of 1920, navigation of 200 and a bar of 216 it is 1920 - 200 - 112 - 216 = 1392
    // high and ends at 216 + 1392 = 1608. On a screen too low for this the height becomes 0
    // instead of negative.
    const float tableHeight = visible.height - mNavigationHeight - TABLE_TOP_GAP - barHeight;
    auto* table = engine::ui::TableView::create(this, {visible.width, tableHeight > 0 ? tableHeight : 0});
    table->setName(ITEM_TABLE_VIEW);
    table->setDelegate(this);
    table->setPosition({0, barHeight});
    table->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    table->setTouchEnabled(true);
    addChild(table, Z_TABLE);
    addChild(bottomBar, Z_TABLE + 1);

    auto* pay = ShopWidgets::createMallButton(
        tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_NAVIGATIONBAR_BUY),
        {visible.width - PAY_RIGHT, BOTTOM_BAR_Y}, PAY_TITLE_SIZE);
    pay->setName(PAY_BUTTON);
    addChild(pay, Z_TABLE + 2);
    // Installs the tap listener, so the pay button must already be a child under its name; the
    // costs stay 0 until a subclass sets them.
    setCosts(0, 0);

    reloadTable();
    Account* account = Account::getInstance();
    // Asks for the current amounts now, since otherwise the balances would wait for the next
    // change. The navigation height is known by this point, so placeBalance can compute the right
    // position.
    account->mCandy.notify();
    account->mDiamond.notify();
    return true;
}

void HousePayLayer::buildNavigation() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The bar's height is the sum of both parts. Title and back button are children of the bar, so
    // HEADER_Y counts from its bottom edge and not from the screen's.
    const auto [offset, bar] = tivoro::calcNavigationBarParam(0, 0);
    mNavigationHeight = static_cast<float>(offset + bar);
    auto* navigation = engine::ui::Layout::create();
    navigation->setPosition({0, visible.height - mNavigationHeight});
    navigation->setContentSize({visible.width, mNavigationHeight});
    navigation->setBackGroundImageScale9Enabled(true);
    navigation->setBackGroundImage(ShopWidgets::asset(NAVIGATION_PICTURE));
    navigation->setTouchEnabled(true);
    navigation->setSwallowTouches(true);
    auto* title = engine::ui::Text::create(tivoro::MUI::getString_MUI(tivoro::MUI::CLOAKROOM_MALL_BUY),
                                           tivoro::UiAssets::SYSTEM_FONT, NAVIGATION_TITLE_SIZE);
    title->setPosition({visible.width / 2, HEADER_Y});
    navigation->addChild(title);
    auto* back = ShopWidgets::createButton(NAVIGATION_BACK_PICTURE, {BACK_X, HEADER_Y});
    back->setName(BACK_BUTTON);
    // Removing the layer may destroy it together with this button, so nothing that uses the layer
    // may follow this call.
    back->addClickEventListener([this](engine::Ref*) { removeFromParent(); });
    navigation->addChild(back);
    addChild(navigation, Z_NAVIGATION);
}

// Finds out which balance changed by the subject's address; any other subject is ignored.
void HousePayLayer::update(Subject* subject) {
    Account* account = Account::getInstance();
    if (subject == &account->mCandy) {
        setCandy(account->mCandy.getValue());
    } else if (subject == &account->mDiamond) {
        setDiamond(account->mDiamond.getValue());
    }
}

void HousePayLayer::setCandy(int amount) {
    mCandyBalance = amount;
    placeBalance();
}

void HousePayLayer::setDiamond(int amount) {
    mDiamondBalance = amount;
    placeBalance();
}

// Creates the balance node on the first call and reuses it afterwards. If creation fails, the
// amounts remain in the members and the next change tries again.
void HousePayLayer::placeBalance() {
    auto* balance = dynamic_cast<BalanceNode*>(getChildByName(BALANCE_NODE));
    if (balance == nullptr) {
        balance = BalanceNode::create();
        if (balance == nullptr) {
            return;
        }
        balance->setName(BALANCE_NODE);
        balance->setAnchorPoint({0, 0.5f});
        balance->setPinkBackground(true);
        const float height = balance->getContentSize().height;
        if (height > 0) {
            // Only the height is scaled, so the content width used for the position below still
            // holds. A node 60 high gets a y scale of 90 / 60 = 1.5.
            balance->setScaleY(BALANCE_HEIGHT / height);
        }
        addChild(balance, Z_BALANCE);
    }
    // Amounts go in before the position is computed, so that a width changed by longer numbers is
    // taken into account. The anchor is at the left edge, so on a screen 1080 wide a node of 400
    // goes to x = 1080 - 30 - 400 = 650, keeping its right edge 30 from the border.
    balance->setCandy(mCandyBalance);
    balance->setDiamond(mDiamondBalance);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    balance->setPosition({visible.width - BALANCE_RIGHT - balance->getContentSize().width,
                          visible.height - mNavigationHeight - BALANCE_BELOW_BAR});
}

// Needed after each change to mRows, as the table takes its row count and contents from there.
// Does nothing while the table has not been added.
void HousePayLayer::reloadTable() {
    if (auto* table = dynamic_cast<engine::ui::TableView*>(getChildByName(ITEM_TABLE_VIEW))) {
        table->reloadData();
    }
}

void HousePayLayer::showSummary(engine::Node* summary) {
    // The old holder goes first, so that there is one node at most under this name.
    removeChildByName(PAY_SUMMARY_NODE);
    auto* holder = engine::Node::create();
    holder->setName(PAY_SUMMARY_NODE);
    holder->addChild(summary);
    addChild(holder, Z_SUMMARY);
}

void HousePayLayer::setCosts(int64_t candy, int64_t diamond) {
    // Costs are 64-bit while balances are 32-bit, so a total above 2147483647 can still be
    // compared.
    mCandyCost = candy;
    mDiamondCost = diamond;
    if (auto* pay = dynamic_cast<engine::ui::Button*>(getChildByName(PAY_BUTTON))) {
        // The listener reads rows, balances and costs at the moment of the tap, not when it is
        // installed, so later changes count.
        pay->addClickEventListener([this](engine::Ref*) {
            if (mRows.empty() || mIsPurchasePending) {
                return;
            }
            handleBuyButtonClicked(ShopMoney::isEnough(mCandyBalance, mCandyCost),
                                   ShopMoney::isEnough(mDiamondBalance, mDiamondCost));
        });
    }
}

// Checks neither for empty rows nor for a pending purchase; the pay button's listener does that
// before calling.
void HousePayLayer::handleBuyButtonClicked(bool candyEnough, bool diamondEnough) {
    if (!candyEnough || !diamondEnough) {
        ShopWidgets::sendStrings(
            Account::MODULE_NAME,
            {{tivoro::HostMessage::OPERATION, OPERATION_MONEY_NOT_ENOUGH},
             {Account::KEY_CURRENCY, candyEnough ? Account::CURRENCY_DIAMOND : Account::CURRENCY_CANDY}});
        return;
    }
    // Set before sending, so that an answer arriving during the call can clear it; set afterwards,
    // it would undo that answer and block the button.
    mIsPurchasePending = true;
    sendPurchase();
}

ssize_t HousePayLayer::numberOfCellsInTableView(engine::ui::TableView*) {
    return static_cast<ssize_t>(mRows.size());
}

engine::Size HousePayLayer::tableCellSizeForIndex(engine::ui::TableView*, ssize_t) {
    return {engine::Director::getInstance()->getVisibleSize().width, ROW_HEIGHT};
}

engine::ui::TableViewCell* HousePayLayer::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
    engine::ui::TableViewCell* cell = ShopWidgets::emptyCell(table);
    // An index outside the rows gets a cell without contents. The sign is tested first because a
    // negative index would turn into a huge number in the cast.
    if (idx < 0 || static_cast<size_t>(idx) >= mRows.size()) {
        return cell;
    }
    const HouseMallItem& row = mRows[static_cast<size_t>(idx)];
    // A row has one price in one currency, and the icon tells which; the price text follows to its
    // right.
    auto* icon = engine::Sprite::create(
        ShopWidgets::asset(row.isCandy() ? ShopTexts::CANDY_PICTURE : ShopTexts::DIAMOND_PICTURE));
    icon->setAnchorPoint({0, 0.5f});
    icon->setPosition(350, 105);
    cell->addChild(icon);
    auto* name = engine::ui::Text::create(row.name, "", NAME_FONT_SIZE);
    name->setTextColor(NAME_COLOR);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition({350, 205});
    cell->addChild(name);
    auto* price = engine::ui::Text::create(intToString(row.price), "", PRICE_FONT_SIZE);
    price->setTextColor(PRICE_COLOR);
    price->setAnchorPoint({0, 0.5f});
    price->setPosition({430, 105});
    cell->addChild(price);
    // The subclass adds its count widgets here and receives the index to find the row in mRows.
    addRowCount(cell, static_cast<size_t>(idx));
    auto* preview = HouseMallWidgets::createAsyncPicture(
        HouseItem::getPreviewFilePath(row.key),
        [](engine::ui::ImageView* view) { ShopWidgets::scaleLongestSideTo(view, PREVIEW_SIZE); });
    // Half of ROW_HEIGHT, the middle of the row. A preview of 240 centred at x = 180 reaches to
    // 300, leaving 50 before the texts at 350.
    preview->setPosition({180, 150});
    cell->addChild(preview);
    auto* line = engine::Sprite::create(ShopWidgets::asset(CELL_LINE_PICTURE));
    // Anchored at its lower left corner, the line starts at the cell's edge and stretches to the
    // right over the full width.
    line->setAnchorPoint({0, 0});
    HouseMallWidgets::scaleXTo(line, engine::Director::getInstance()->getVisibleSize().width);
    cell->addChild(line);
    return cell;
}
