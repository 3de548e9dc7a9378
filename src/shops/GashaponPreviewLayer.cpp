/*
 * Runs the page of one machine: its prizes in a table, an optional model picture as last row, and
 * two draw buttons with prices. init builds the page with placeholders, and setEgg then fills in
 * the machine and reloads the table. A draw goes from sendMessageTwistEgg, which checks the
 * balance, starts the machine and sends the request after a delay, to handleTwistResult, which
 * plays the outcome and shows the prizes. The timed steps run as actions on mMachine, so stopping
 * its actions cancels whatever step is pending. The blocker keeps the page from being used
 * meanwhile.
 */
#include "shops/GashaponPreviewLayer.h"

#include "bridge/channel/HostSender.h"
#include "common/MUI.h"
#include "common/StatusBar.h"
#include "shops/GashaponPreviewDetail.h"
#include "shops/GashaponPriceTag.h"
#include "shops/ShopWidgets.h"
#include "ui/Account.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/DrawNode.h>
#include <engine/Label.h>
#include <engine/LayerColor.h>
#include <engine/armature/Armature.h>
#include <engine/armature/ArmatureAnimation.h>
#include <engine/armature/ArmatureDataManager.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include <utility>

namespace {

const engine::Color4B PAGE_COLOR{255, 243, 237, 255};
const engine::Color4B NAVIGATION_TEXT_COLOR{77, 77, 77, 255};
constexpr float NAVIGATION_FONT_SIZE = 64.0f;
constexpr float NAVIGATION_ROW_Y = 80.0f;
constexpr float CLOSE_RIGHT = 90.0f;
constexpr float CLOSE_SCALE = 1.4f;
constexpr int NAVIGATION_Z = 30;
constexpr int NAVIGATION_INNER_Z = 10;
constexpr int CLOSE_Z = 20;
constexpr float BOTTOM_HEIGHT = 270.0f;
// The table lies below the bottom area at 11 and the navigation bar at 30, so rows that scroll
// past its edges are covered by them.
constexpr int TABLE_Z = 10;
constexpr int BOTTOM_Z = 11;
const engine::Vec2 ONCE_POSITION{300, 170};
const engine::Vec2 TEN_POSITION{780, 170};
constexpr float TAG_Y = 60.0f;
// Fills the price tags until setEgg brings the real prices: a single draw first reads 5000 with a
// list price of 10000.
constexpr int64_t PLACEHOLDER_PRICE = 5000;
constexpr float TAG_TEXT_BELOW_MIDDLE = 8.0f;
constexpr float MACHINE_SCALE = 2.5f;

// The first row is 250 higher than the others. Its prizes still fill the lower 420, and the two
// description lines at 585 and 520 use the extra space above them.
constexpr float FIRST_ROW_HEIGHT = 670.0f;
constexpr float ROW_HEIGHT = 420.0f;
// The heights inside the model row are counted from its bottom edge: description at 100, picture
// centred at 560, title at 1020 and dividing line at 1080, just below the top at 1130.
const engine::Size MODEL_CELL_SIZE{1080, 1130};
constexpr float DESC_1_Y = 585.0f;
constexpr float DESC_2_Y = 520.0f;
constexpr float DESC_1_SIZE = 45.0f;
constexpr float DESC_2_SIZE = 40.0f;
constexpr float CIRCLE_RADIUS = 133.0f;
constexpr float PICTURE_Y = 210.0f;
constexpr float OWN_TEXT_Y = 38.5f;
constexpr float OWN_TEXT_SIZE = 34.0f;
constexpr float RARE_BG_Y = 345.0f;
constexpr float RARE_TEXT_Y = 350.0f;
constexpr float RARE_TEXT_SIZE = 40.0f;
constexpr float PICTURE_LONGEST_SIDE = 240.0f;
constexpr float MODEL_LINE_Y = 1080.0f;
constexpr float MODEL_LINE_ALPHA = 0.2f;
constexpr float MODEL_TITLE_Y = 1020.0f;
constexpr float MODEL_PICTURE_Y = 560.0f;
constexpr float MODEL_DESC_Y = 100.0f;
constexpr float MODEL_TEXT_SIZE = 40.0f;

engine::Size visibleSize() {
    return engine::Director::getInstance()->getVisibleSize();
}

engine::ui::Text* createText(const std::string& text, float size, const engine::Color4B& color) {
    auto* label = engine::ui::Text::create(text, tivoro::UiAssets::SYSTEM_FONT, size);
    label->setTextColor(color);
    return label;
}

engine::ui::Text* createMuiText(const char* key, float size, const engine::Color4B& color) {
    return createText(tivoro::MUI::getString_MUI(key), size, color);
}

// Gives the nodes of one row distinct names by appending the column: a name "ITEM" becomes "ITEM0"
// in the first column. The number restarts in the next row, so a name is unique within a cell but
// not within the table.
std::string indexed(const char* name, int column) {
    std::string text = name;
    text += std::to_string(column);
    return text;
}

} // namespace

GashaponPreviewLayer* GashaponPreviewLayer::create() {
    return engine::create<GashaponPreviewLayer>();
}

// The button is centred on the screen and COVER_SCREENS times its size. It catches touches even
// without a click listener; callers add one if a tap is to do something.
engine::ui::Button* GashaponPreviewLayer::createCoverButton(const std::string& picture) {
    const engine::Size visible = visibleSize();
    auto* button = engine::ui::Button::create(ShopWidgets::asset(picture));
    tivoro::scaleToSize(button, {visible.width * COVER_SCREENS, visible.height * COVER_SCREENS});
    button->setPosition({visible.width / 2, visible.height / 2});
    return button;
}

// The table keeps plain use of the source and delegate passed in, so both must outlive it. The
// page passes itself for both and holds the table as its child.
engine::ui::TableView* GashaponPreviewLayer::createListTable(engine::ui::TableViewDataSource* source,
                                                             engine::ui::TableViewDelegate* delegate,
                                                             const engine::Size& size) {
    auto* table = engine::ui::TableView::create(source, size);
    table->setDelegate(delegate);
    table->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    table->setAnchorPoint({0, 0});
    return table;
}

// The armature's data must be registered before create can find it by name, and it is unregistered
// again right after. The result may be null, which ensureMachine handles.
engine::armature::Armature* GashaponPreviewLayer::createMachineArmature() {
    const std::string folder = ShopWidgets::asset(MACHINE_FOLDER);
    const std::string armatureFile = folder + MACHINE_ARMATURE + ".ExportJson";
    auto* manager = engine::armature::ArmatureDataManager::getInstance();
    manager->addArmatureFileInfo(folder + MACHINE_ARMATURE + "0.png", folder + MACHINE_ARMATURE + "0.plist",
                                 armatureFile);
    engine::armature::Armature* armature = engine::armature::Armature::create(MACHINE_ARMATURE);
    manager->removeArmatureFileInfo(armatureFile);
    return armature;
}

// Runs while mEgg is still empty, so nothing here may depend on a machine. The order matters: the
// bar has to exist before its height can be read for the table.
bool GashaponPreviewLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = visibleSize();
    auto* background = engine::LayerColor::create(PAGE_COLOR, visible.width, visible.height);
    background->setName(BACKGROUNDLAYER);
    addChild(background);
    // Keeps touches from reaching the machine list below.
    auto* cover = createCoverButton(TRANSPARENT_PICTURE);
    cover->setName(BACKGROUNDBUTTON);
    addChild(cover);

    buildNavigationBar();
    const float barHeight = getChildByName(NAVIGATION_BAR)->getContentSize().height;
    // The table gets what the bar and the bottom area leave over. On a screen 1920 high with a bar
    // of 200 that is 1920 - 200 - 270 = 1450, starting at y 270.
    mTableView = createListTable(this, this, {visible.width, visible.height - barHeight - BOTTOM_HEIGHT});
    mTableView->setPosition({0, BOTTOM_HEIGHT});
    addChild(mTableView, TABLE_Z);

    addChild(engine::LayerColor::create(engine::Color4B::WHITE, visible.width, BOTTOM_HEIGHT), BOTTOM_Z);
    auto* once = ShopWidgets::createButton(ONCE_PICTURE, ONCE_POSITION);
    once->setName(ONCE_BUTTON);
    // The listener reads mEgg when tapped, not now, so it sends the id of the machine set later by
    // setEgg.
    once->addClickEventListener(
        [this](engine::Ref*) { sendMessageTwistEgg(OPERATION_TWIST_EGG, mEgg.eggId); });
    addChild(once, BOTTOM_Z);
    auto* ten = ShopWidgets::createButton(TEN_PICTURE, TEN_POSITION);
    ten->setName(TEN_BUTTON);
    ten->addClickEventListener(
        [this](engine::Ref*) { sendMessageTwistEgg(OPERATION_TWIST_EGG_TEN_TIMES, mEgg.eggId); });
    addChild(ten, BOTTOM_Z);
    placeBalanceButton(GASHAPON_ONCE_BALANCE, true, PLACEHOLDER_PRICE, PLACEHOLDER_PRICE * 2,
                       ONCE_POSITION.x);
    placeBalanceButton(GASHAPON_TEN_BALANCE, true, PLACEHOLDER_PRICE * GashaponEgg::TEN_TIMES,
                       PLACEHOLDER_PRICE * GashaponEgg::TEN_TIMES * 2, TEN_POSITION.x);
    return true;
}

// The bar's height is the status bar plus the navigation row, and the bar is placed so that its
// top meets the screen's top. Label and close button sit at a fixed height above its lower edge,
// which keeps them clear of the status bar.
void GashaponPreviewLayer::buildNavigationBar() {
    const engine::Size visible = visibleSize();
    const auto [statusBar, navigation] =
        tivoro::calcNavigationBarParam(static_cast<int>(visible.width), static_cast<int>(visible.height));
    const auto barHeight = static_cast<float>(statusBar + navigation);
    auto* bar = engine::LayerColor::create(engine::Color4B::WHITE, visible.width, barHeight);
    bar->setName(NAVIGATION_BAR);
    bar->setPosition({0, visible.height - barHeight});
    // An invisible button across the whole bar catches touches that would otherwise reach what
    // lies below. The close button has the higher z order, so it still gets its own taps.
    auto* blocker = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    tivoro::scaleToSize(blocker, {visible.width, barHeight});
    blocker->setPosition({visible.width / 2, barHeight / 2});
    bar->addChild(blocker, NAVIGATION_INNER_Z);
    auto* label = engine::Label::createWithSystemFont(mEgg.name, NAVIGATION_FONT, NAVIGATION_FONT_SIZE);
    label->setName(NAVIGATION_LABEL);
    label->setTextColor(NAVIGATION_TEXT_COLOR);
    label->setPosition({visible.width / 2, NAVIGATION_ROW_Y});
    bar->addChild(label, NAVIGATION_INNER_Z);
    auto* close = ShopWidgets::createButton(CLOSE_PICTURE, {visible.width - CLOSE_RIGHT, NAVIGATION_ROW_Y});
    close->setName(CLOSE_BUTTON);
    close->setScale(CLOSE_SCALE);
    // The engine keeps the button alive while its own tap removes the page.
    close->addClickEventListener([this](engine::Ref*) { removeFromParent(); });
    bar->addChild(close, CLOSE_Z);
    addChild(bar, NAVIGATION_Z);
}

// Gives a new tag its place and parent once. Later calls of setBalanceButton find it by name and
// change its contents without moving it.
void GashaponPreviewLayer::placeBalanceButton(const char* name, bool candy, int64_t price, int64_t listPrice,
                                              float x) {
    engine::ui::Button* tag = setBalanceButton(name, candy, price, listPrice);
    tag->setPosition({x, TAG_Y});
    addChild(tag, BOTTOM_Z);
}

// Updates the tag of that name, or creates one if the page has none. A created tag is returned
// without a parent, so the caller has to add it, as placeBalanceButton does.
engine::ui::Button* GashaponPreviewLayer::setBalanceButton(const std::string& name, bool candy, int64_t price,
                                                           int64_t listPrice) {
    auto* tag = dynamic_cast<engine::ui::Button*>(getChildByName(name));
    if (tag == nullptr) {
        tag = engine::ui::Button::create(ShopWidgets::asset(PRICE_TAG_PICTURE));
        // The tag is a button for its picture's sake and shows a price; the draw buttons above it
        // take the taps.
        tag->setTouchEnabled(false);
        tag->setName(name);
    }
    const GashaponPriceTag::Parts parts = GashaponPriceTag::partsOf(tag);
    const float width = GashaponPriceTag::fill(
        parts, candy ? GashaponPriceTag::CANDY_PICTURE : GashaponPriceTag::DIAMOND_PICTURE, price, listPrice,
        true);
    const engine::Size size = tag->getContentSize();
    const float y = size.height / 2 - TAG_TEXT_BELOW_MIDDLE;
    // The contents are centred using the width that fill returned, so fill must run first. In a
    // tag 300 wide, contents of 180 start at 150 - 90 = 60.
    GashaponPriceTag::place(parts, size.width / 2 - width / 2, y, y);
    return tag;
}

// Call it after init, whose nodes it looks up by name. The page keeps its own copy of the machine,
// so later changes to the caller's record, such as newly won prizes, appear here after another
// setEgg.
void GashaponPreviewLayer::setEgg(GashaponEgg egg) {
    mEgg = std::move(egg);
    const bool candy = mEgg.balanceType == GashaponEgg::CANDY;
    setBalanceButton(GASHAPON_ONCE_BALANCE, candy, mEgg.oncePrice(), mEgg.listPrice);
    setBalanceButton(GASHAPON_TEN_BALANCE, candy, mEgg.tenTimesPrice, mEgg.tenTimesListPrice());
    if (auto* background = dynamic_cast<engine::LayerColor*>(getChildByName(BACKGROUNDLAYER))) {
        background->setColor({mEgg.backgroundColor.r, mEgg.backgroundColor.g, mEgg.backgroundColor.b});
    }
    auto* cover = dynamic_cast<engine::ui::Button*>(getChildByName(BACKGROUNDBUTTON));
    // With an empty path the cover keeps its transparent picture, and the background colour set
    // above shows through.
    if (cover != nullptr && !mEgg.backgroundPath.empty()) {
        cover->loadTextureNormal(mEgg.backgroundPath);
        // The cover scale of the transparent picture would show the background a hundred times too
        // large: the background covers the screen once.
        tivoro::scaleToSize(cover, visibleSize());
    }
    if (engine::Node* bar = getChildByName(NAVIGATION_BAR)) {
        if (auto* label = dynamic_cast<engine::Label*>(bar->getChildByName(NAVIGATION_LABEL))) {
            label->setString(mEgg.name);
        }
    }
    mModelPath = GashaponEgg::filePathOf(mEgg.eggId, GashaponEgg::MODEL_FILE);
    if (!mModelPath.empty()) {
        // The picture is loaded just to learn its size. The probe never joins the scene tree, so
        // the RefPtr is what holds it until the check is done.
        engine::RefPtr<engine::ui::ImageView> probe = engine::ui::ImageView::create(mModelPath);
        const engine::Size size = probe->getContentSize();
        // A picture of at most 1 by 1 counts as no model. Clearing the path is the signal the
        // table methods use to leave the model row out.
        if (size.width <= 1 && size.height <= 1) {
            mModelPath.clear();
        }
    }
    // Comes last because the table asks for its row count and cells again, and these depend on
    // both mEgg and mModelPath.
    if (mTableView != nullptr) {
        mTableView->reloadData();
    }
}

// Rounds up, so a partly filled last row counts. If COLUMNS were 3, 7 prizes would give 2 full
// rows plus 1, 6 prizes exactly 2, and an empty list 0.
int GashaponPreviewLayer::getAwardListLineNum() const {
    const auto count = static_cast<int>(mEgg.awardList.size());
    return count / COLUMNS + (count % COLUMNS != 0 ? 1 : 0);
}

// Before the first draw both pointers are null and the answer is false. Afterwards either node
// being visible counts as a running draw.
bool GashaponPreviewLayer::isTwisting() const {
    return (mBlocker != nullptr && mBlocker->isVisible()) || (mMachine != nullptr && mMachine->isVisible());
}

// Does nothing when mMachine is the plain node that stands in for a missing armature, so a draw
// then runs its timing without animation.
void GashaponPreviewLayer::playMachine(const char* movement) {
    if (auto* armature = dynamic_cast<engine::armature::Armature*>(mMachine)) {
        armature->getAnimation()->play(movement);
    }
}

// Returns false when the balance is too low, in which case the host is told which currency is
// short and no draw starts. True means the draw was started, not that it succeeded; the outcome
// comes through handleTwistResult.
bool GashaponPreviewLayer::sendMessageTwistEgg(const std::string& operation, const std::string& eggId) {
    int64_t price = 0;
    bool priced = true;
    if (operation == OPERATION_TWIST_EGG) {
        price = mEgg.oncePrice();
    } else if (operation == OPERATION_TWIST_EGG_AGAIN) {
        price = mEgg.againPrice;
    } else if (operation == OPERATION_TWIST_EGG_TEN_TIMES) {
        price = mEgg.tenTimesPrice;
    } else if (operation == OPERATION_TWIST_EGG_TEN_TIMES_AGAIN) {
        price = mEgg.tenTimesAgainPrice;
    } else {
        priced = false;
    }
    Account* account = Account::getInstance();
    // The balance is compared for the four known operations and for prices in candy or diamonds.
    // Anything else skips the comparison and leaves the decision to the host.
    if (priced && (mEgg.balanceType == GashaponEgg::CANDY || mEgg.balanceType == GashaponEgg::DIAMOND)) {
        const bool candy = mEgg.balanceType == GashaponEgg::CANDY;
        const int64_t balance = candy ? account->mCandy.getValue() : account->mDiamond.getValue();
        // A balance equal to the price is enough: 500 pays for a price of 500, while 499 does not.
        if (price > balance) {
            ShopWidgets::sendStrings(
                Account::MODULE_NAME,
                {{tivoro::HostMessage::OPERATION, OPERATION_MONEY_NOT_ENOUGH},
                 {Account::KEY_CURRENCY, candy ? Account::CURRENCY_CANDY : Account::CURRENCY_DIAMOND}});
            return false;
        }
    }
    showMachine();
    playMachine(MACHINE_START);
    // A sequence left over from an earlier draw could otherwise end this draw's wait too early.
    mMachine->stopAllActions();
    // The request leaves TWIST_REQUEST_DELAY after the start, so the opening movement is seen
    // first. If no result arrives within TWIST_WAIT_SECONDS after that, the page is released.
    // Operation and id are captured by value because the parameters are references that may be
    // gone by then. The sequence belongs to a child of the page, so it ends with the page.
    mMachine->runAction(engine::Sequence::create(
        engine::DelayTime::create(TWIST_REQUEST_DELAY), engine::CallFunc::create([this, operation, eggId] {
            playMachine(MACHINE_ROLL);
            ShopWidgets::sendStrings(MODULE_NAME,
                                     {{tivoro::HostMessage::OPERATION, operation}, {EGG_ID, eggId}});
        }),
        engine::DelayTime::create(TWIST_WAIT_SECONDS), engine::CallFunc::create([this] { endTwistWait(); })));
    return true;
}

// Creates blocker and machine at the first draw and reuses them afterwards. They are created
// together, so checking mBlocker covers both.
void GashaponPreviewLayer::ensureMachine() {
    if (mBlocker != nullptr) {
        return;
    }
    mBlocker = createCoverButton(DARK_COVER_PICTURE);
    mBlocker->setVisible(false);
    addChild(mBlocker, BLOCKER_Z);
    engine::Node* machine = createMachineArmature();
    // The plain node replaces an armature that could not be made. The sequences need a node to run
    // on, so mMachine must not stay null.
    mMachine = machine != nullptr ? machine : engine::Node::create();
    mMachine->setVisible(false);
    addChild(mMachine, MACHINE_Z);
}

void GashaponPreviewLayer::showMachine() {
    ensureMachine();
    const engine::Size visible = visibleSize();
    mMachine->setPosition({visible.width / 2, visible.height / 2});
    mMachine->setScale(MACHINE_SCALE);
    mBlocker->setVisible(true);
    mMachine->setVisible(true);
}

// Ends a draw at any stage: timed out, failed or fully played. Stopping the actions also drops a
// pending request or timeout, so nothing fires after the page is free again.
void GashaponPreviewLayer::endTwistWait() {
    if (mBlocker != nullptr) {
        mBlocker->setVisible(false);
    }
    if (mMachine != nullptr) {
        mMachine->setVisible(false);
        mMachine->stopAllActions();
    }
}

// Takes the host's answer to a draw. A failure just frees the page; a success plays the receiving
// movement and then hands the prizes to displayGainAward.
void GashaponPreviewLayer::handleTwistResult(bool success, const std::string& eggId,
                                             const std::vector<GashaponAward>& awards) {
    // A result for another machine is ignored, so it neither stops this page's running draw nor
    // shows foreign prizes.
    if (eggId != mEgg.eggId) {
        return;
    }
    if (!success) {
        endTwistWait();
        return;
    }
    // A result after its draw's wait ended, or on a page opened since, is received as any other: the
    // machine shows and blocks while it plays, so that no new draw can cut the prizes off.
    if (!isTwisting()) {
        showMachine();
    }
    // Cancels the timeout from sendMessageTwistEgg. Left running, it could hide the machine in the
    // middle of the receiving movement.
    mMachine->stopAllActions();
    playMachine(MACHINE_RECEIVE);
    // The prizes are captured by value, since the caller's list need not exist any more after
    // RECEIVE_SECONDS. The blocker and machine are hidden before the prizes are displayed.
    mMachine->runAction(engine::Sequence::create(engine::DelayTime::create(RECEIVE_SECONDS),
                                                 engine::CallFunc::create([this, awards] {
                                                     endTwistWait();
                                                     displayGainAward(awards);
                                                 })));
}

// Closes the page only when nothing is going on above it. During a draw, or while the prizes or a
// detail view are showing, the press has no effect and the page stays.
void GashaponPreviewLayer::androidBackPressed() {
    if (isTwisting() || getChildByName(AWARD_LAYER_NODE_NAME) != nullptr ||
        getChildByName(PREVIEW_DETAIL_NODE_NAME) != nullptr) {
        return;
    }
    removeFromParent();
}

// Required by the delegate interface but empty, because the picture buttons inside the cells
// handle taps themselves.
void GashaponPreviewLayer::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) {}

ssize_t GashaponPreviewLayer::numberOfCellsInTableView(engine::ui::TableView*) {
    return getAwardListLineNum() + (mModelPath.empty() ? 0 : 1);
}

// Row numbers run through the prize rows first, so an index equal to their count is the model row.
// With 3 prize rows, index 0 is 670 high, 1 and 2 are 420, and 3 has the model's size.
engine::Size GashaponPreviewLayer::tableCellSizeForIndex(engine::ui::TableView*, ssize_t idx) {
    const float width = visibleSize().width;
    if (idx >= getAwardListLineNum()) {
        return MODEL_CELL_SIZE;
    }
    return {width, idx == 0 ? FIRST_ROW_HEIGHT : ROW_HEIGHT};
}

engine::ui::TableViewCell* GashaponPreviewLayer::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
    engine::ui::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::ui::TableViewCell::create();
    }
    // A cell from the queue still carries the children of the row it showed before, which would
    // mix with the new ones.
    cell->removeAllChildren();
    if (idx >= 0 && idx < getAwardListLineNum()) {
        fillPrizeRow(cell, static_cast<int>(idx));
    } else if (!mModelPath.empty()) {
        fillModelCell(cell);
    }
    return cell;
}

// Builds one row from mEgg, with COLUMNS slots side by side. Slots beyond the last prize are still
// created and named, but hidden, so a lookup by name finds a node in each column.
void GashaponPreviewLayer::fillPrizeRow(engine::ui::TableViewCell* cell, int row) {
    const float width = visibleSize().width;
    const float column = width / COLUMNS;
    if (row == 0) {
        auto* first = createMuiText(tivoro::MUI::GASHAPON_EGG_DETAIL_DESC_1, DESC_1_SIZE, mEgg.ownTextColor);
        first->setPosition({width / 2, DESC_1_Y});
        cell->addChild(first);
        auto* second = createMuiText(tivoro::MUI::GASHAPON_EGG_DETAIL_DESC_2, DESC_2_SIZE, mEgg.ownTextColor);
        second->setPosition({width / 2, DESC_2_Y});
        cell->addChild(second);
    }
    const size_t count = mEgg.awardList.size();
    for (int i = 0; i < COLUMNS; ++i) {
        auto* item = engine::Node::create();
        item->setName(indexed(ITEM, i));
        item->setAnchorPoint({0, 0});
        item->setPosition({static_cast<float>(i) * column, 0});
        item->setContentSize({column, ROW_HEIGHT});
        cell->addChild(item);
        // Turns row and column into the position in the award list: with 3 columns, row 2 and
        // column 1 would give 2 * 3 + 1 = 7.
        const auto k = static_cast<size_t>(row * COLUMNS + i);
        if (k >= count) {
            item->setVisible(false);
            continue;
        }
        const GashaponAward& award = mEgg.awardList[k];
        // The circle and the owned text always exist for a filled slot; owning at least one of the
        // prize makes them visible.
        const bool owned = award.number >= 1;
        auto* circle = engine::DrawNode::create();
        circle->setName(indexed(CIRCLE, i));
        circle->drawDot({column / 2, PICTURE_Y}, CIRCLE_RADIUS, engine::Color4F(mEgg.ownBgColor));
        circle->setVisible(owned);
        item->addChild(circle);
        auto* own = createMuiText(tivoro::MUI::GASHAPON_AWARD_OWN, OWN_TEXT_SIZE, mEgg.ownTextColor);
        own->setName(indexed(OWN_TEXT, i));
        own->setPosition({column / 2, OWN_TEXT_Y});
        own->setVisible(owned);
        item->addChild(own);
        auto* picture = engine::ui::Button::create(GashaponAward::picturePathOf(mEgg.eggId, award.awardId));
        picture->setName(indexed(IMAGE_BUTTON, i));
        picture->setPosition({column / 2, PICTURE_Y});
        // Lets a touch that begins on a picture reach the table too, so the list can be scrolled
        // from there. This is also why the listener below has to tell a drag from a tap.
        picture->setSwallowTouches(false);
        ShopWidgets::scaleLongestSideTo(picture, PICTURE_LONGEST_SIDE);
        // The picture lives in the table, so the table outlives its callback.
        engine::ui::TableView* table = mTableView;
        // If the table was moved by this touch, the release ends a scroll and must not open the
        // detail view. The listener keeps the position k instead of a reference to the prize, and
        // openAwardDetail checks it again.
        picture->addClickEventListener([this, table, k](engine::Ref*) {
            if (!table->isTouchMoved()) {
                openAwardDetail(k);
            }
        });
        item->addChild(picture);
        const bool superRare = award.rareness == GashaponAward::SUPER_RARE;
        auto* bubble = engine::ui::ImageView::create();
        bubble->setName(indexed(RARE_TEXT_BG, i));
        bubble->setPosition({column / 2, RARE_BG_Y});
        auto* rare = createText("", RARE_TEXT_SIZE, ShopWidgets::PINK);
        rare->setName(indexed(RARE_TEXT, i));
        rare->setPosition({column / 2, RARE_TEXT_Y});
        // The bubble starts without a texture and the text empty; they are loaded for rare and
        // super rare prizes and stay hidden for others.
        if (award.isRare()) {
            bubble->loadTexture(
                ShopWidgets::asset(superRare ? SUPER_RARE_BUBBLE_PICTURE : RARE_BUBBLE_PICTURE));
            rare->setString(tivoro::MUI::getString_MUI(superRare ? tivoro::MUI::GASHAPON_AWARD_SUPER_RARE
                                                                 : tivoro::MUI::GASHAPON_AWARD_RARE));
        }
        bubble->setVisible(award.isRare());
        rare->setVisible(award.isRare());
        item->addChild(bubble);
        item->addChild(rare);
    }
}

void GashaponPreviewLayer::fillModelCell(engine::ui::TableViewCell* cell) {
    const float width = visibleSize().width;
    auto* line = engine::DrawNode::create();
    line->setPosition({0, MODEL_LINE_Y});
    engine::Color4F color(mEgg.ownTextColor);
    // Fades the text colour for the line: an opaque colour has alpha 1.0 here, which becomes 0.2.
    color.a *= MODEL_LINE_ALPHA;
    line->drawSegment({0, 0}, {MODEL_CELL_SIZE.width, 0}, 1, color);
    cell->addChild(line);
    auto* title = createMuiText(tivoro::MUI::GASHAPON_MODEL_PREVIEW, MODEL_TEXT_SIZE, mEgg.ownTextColor);
    title->setPosition({width / 2, MODEL_TITLE_Y});
    cell->addChild(title);
    auto* model = engine::ui::ImageView::create(mModelPath);
    model->setPosition({width / 2, MODEL_PICTURE_Y});
    cell->addChild(model);
    auto* desc = createMuiText(tivoro::MUI::GASHAPON_MODEL_PREVIEW_DESC, MODEL_TEXT_SIZE, mEgg.ownTextColor);
    desc->setPosition({width / 2, MODEL_DESC_Y});
    cell->addChild(desc);
}

// Opens the view for prize k above everything else on the page. An index past the end is ignored,
// which protects the list access below.
void GashaponPreviewLayer::openAwardDetail(size_t k) {
    if (k >= mEgg.awardList.size()) {
        return;
    }
    GashaponPreviewDetail* detail = GashaponPreviewDetail::create();
    if (detail == nullptr) {
        return;
    }
    // androidBackPressed looks for this name to tell that a detail view is open, so the name must
    // be set for the page to stay behind it.
    detail->setName(PREVIEW_DETAIL_NODE_NAME);
    detail->setPosition({0, 0});
    detail->setAnchorPoint({0, 0});
    detail->setAward(mEgg.eggId, mEgg.awardList[k], mEgg.ownBgColor);
    addChild(detail, TOP_Z);
}
