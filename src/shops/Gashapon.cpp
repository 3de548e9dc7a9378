/*
 * Runs the gashapon screen: back button, balances and two tabs above a scrolling table of machine
 * posters. The host sends the machines; mEggList holds them all, and selectEggList derives
 * mShownEggList for the chosen tab and reloads the table, whose callbacks read only that shown
 * list. A tap on a poster opens the preview layer for that machine. The result of a draw comes in
 * through gainAward, which updates the full list, then the preview, then the shown list.
 */
#include "shops/Gashapon.h"

#include "bridge/channel/HostSender.h"
#include "common/JsonReader.h"
#include "common/MUI.h"
#include "common/StatusBar.h"
#include "shops/GashaponPreviewLayer.h"
#include "shops/ShopWidgets.h"
#include "ui/Account.h"
#include "ui/BalanceNode.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/Scale9Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <array>
#include <climits>

namespace {

constexpr float BACK_SCALE = 1.2f;
const engine::Vec2 BACK_POSITION{98, 1825};
// From back to front: the background at 0, the table at 1, the header at 2, the tabs, back button
// and balances at 3, the preview at 4. The header has to stay above the table to block its
// touches, and below the controls so as not to block theirs.
constexpr int TOP_Z = 3;
constexpr int TABLE_Z = 1;
constexpr int HEADER_Z = 2;
constexpr int PREVIEW_Z = 4;
constexpr float TAB_BAR_BELOW_TOP = 280.0f;
constexpr float TAB_INSET = 170.0f;
constexpr float BALANCE_BELOW_TOP = 100.0f;
constexpr float CANDY_RIGHT = 570.0f;
constexpr float DIAMOND_RIGHT = 185.0f;
// The stretchable centre is one unit square, so the frame's corners keep their shape when it is
// drawn at BANNER_SIZE.
const engine::Rect BANNER_CAP_INSETS{43, 43, 1, 1};
const engine::Size BANNER_SIZE{1045, 539};
const engine::Size POSTER_SIZE{989, 483};
const engine::Vec2 BADGE_POSITION{1035, 479};
constexpr float BADGE_FONT_SIZE = 44.0f;
const engine::Vec2 TAG_POSITION{95, 454};
constexpr float TAG_SCALE = 0.8f;
constexpr int TAG_Z = 10;
// The tags that have a picture. fillCell builds the picture's name from the tag, so a new tag
// needs both an entry here and a picture.
constexpr std::array<const char*, 4> TAGS{"new", "offline", "timed", "activity"};

// Subtracted from y positions to keep the controls below the status bar, as y grows upwards.
float statusBar() {
    return static_cast<float>(tivoro::getPixelNumY_statusbarIncludedInView());
}

engine::Size visibleSize() {
    return engine::Director::getInstance()->getVisibleSize();
}

} // namespace

Gashapon::Gashapon() : SceneModule(MODULE_NAME, FrameRate::FOLLOW_ACTORS) {
    // The observations report changes through update(); init reads both values itself, so the
    // balances show without waiting for a first change.
    Account* account = Account::getInstance();
    mCandyObservation.observe(&account->mCandy, this);
    mDiamondObservation.observe(&account->mDiamond, this);
}

Gashapon* Gashapon::create() {
    return engine::create<Gashapon>();
}

void Gashapon::parseEggList(const rapidjson::Value& list, std::vector<Egg>& out) {
    Egg::parseList(list, out);
}

void Gashapon::parseAwardList(const rapidjson::Value& list, std::vector<Award>& out,
                              const std::string& eggId) {
    Award::parseList(list, out, eggId);
}

bool Gashapon::init() {
    if (!SceneModule::init()) {
        return false;
    }
    const engine::Size visible = visibleSize();
    auto* background = engine::ui::ImageView::create(ShopWidgets::asset(BACKGROUND_PICTURE));
    background->setPosition({visible.width / 2, visible.height / 2});
    ShopWidgets::scaleToWidth(background, visible.width);
    addChild(background);

    auto* back = ShopWidgets::createButton(BACK_PICTURE, {BACK_POSITION.x, BACK_POSITION.y - statusBar()});
    back->setScale(BACK_SCALE);
    back->addClickEventListener(
        [this](engine::Ref*) { tivoro::sendPureOperation(getModuleName(), OPERATION_TRANSITION_BACK); });
    addChild(back, TOP_Z);

    Account* account = Account::getInstance();
    setCandy(account->mCandy.getValue());
    setDiamond(account->mDiamond.getValue());
    buildTabs();

    // The table stands on the bottom edge and is as tall as the view less the header, so its top
    // meets the header's lower edge.
    mTableView =
        GashaponPreviewLayer::createListTable(this, this, {CELL_WIDTH, visible.height - HEADER_HEIGHT});
    mTableView->setPosition({(visible.width - CELL_WIDTH) / 2, 0});
    addChild(mTableView, TABLE_Z);

    // Takes the touches over the header, so that cells scrolled under it cannot be tapped.
    auto* header = engine::ui::Button::create(tivoro::UiAssets::TRANSPARENT);
    tivoro::scaleToSize(header, {visible.width, HEADER_HEIGHT});
    // Anchored at its top right corner, the button hangs from the top edge and covers the whole
    // header strip.
    header->setAnchorPoint({1, 1});
    header->setPosition({visible.width, visible.height});
    addChild(header, HEADER_Z);

    // Comes last because it sets the tabs and reloads the table, which both have to exist. The
    // screen starts on the hot tab.
    selectEggList(false);
    return true;
}

void Gashapon::buildTabs() {
    const engine::Size visible = visibleSize();
    auto* bar = engine::ui::ImageView::create(ShopWidgets::asset(TAB_BAR_PICTURE));
    bar->setPosition({visible.width / 2, visible.height - TAB_BAR_BELOW_TOP});
    addChild(bar, TOP_Z);
    const engine::Size barSize = bar->getContentSize();
    // Both tabs sit TAB_INSET from their end of the bar: on a bar 1000 wide their centres are at
    // 170 and 830.
    const engine::Vec2 hotPosition{TAB_INSET, barSize.height / 2};
    const engine::Vec2 allPosition{barSize.width - TAB_INSET, barSize.height / 2};

    addTab(bar, hotPosition, HOT_CHOSEN_PICTURE, HOT_UNCHOSEN_PICTURE, false, mHotTabHighlight,
           mHotTabButton);
    addTab(bar, allPosition, ALL_CHOSEN_PICTURE, ALL_UNCHOSEN_PICTURE, true, mAllTabHighlight, mAllTabButton);
}

// Fills the two member pointers passed by reference, which selectEggList uses later to switch the
// tab's look. The highlight is added before the button, so it is drawn behind it.
void Gashapon::addTab(engine::Node* bar, const engine::Vec2& position, const char* chosen,
                      const char* unchosen, bool showAll, engine::ui::ImageView*& highlight,
                      engine::ui::Button*& button) {
    highlight = engine::ui::ImageView::create(ShopWidgets::asset(TAB_CHOSEN_PICTURE));
    highlight->setPosition(position);
    bar->addChild(highlight);
    // The unchosen picture is the button's disabled texture. setBright(false) shows it without
    // disabling touches, so the unchosen tab can still be tapped.
    button = engine::ui::Button::create(ShopWidgets::asset(chosen), "", ShopWidgets::asset(unchosen));
    button->setPosition(position);
    button->addClickEventListener([this, showAll](engine::Ref*) { selectEggList(showAll); });
    bar->addChild(button);
}

// Builds a new node for each amount and swaps it for the child of the same name; on the first call
// there is nothing to remove.
void Gashapon::setBalance(const char* name, int amount, bool candy, float rightOffset) {
    const engine::Size visible = visibleSize();
    engine::Node* node = tivoro::createBalanceNode(amount, candy, true);
    node->setName(name);
    // The offset counts from the right edge: in a view 1080 wide the candy balance lands at x 510
    // and the diamond balance at 895.
    node->setPosition({visible.width - rightOffset, visible.height - BALANCE_BELOW_TOP - statusBar()});
    // The checked casts let a missing child, or one of another type, keep the node's own look.
    if (auto* background =
            dynamic_cast<engine::ui::Button*>(node->getChildByName(BalanceNode::BALANCE_BACKGROUND))) {
        background->loadTextureNormal(ShopWidgets::asset(OWN_BALANCE_PICTURE));
    }
    if (auto* text = dynamic_cast<engine::ui::Text*>(node->getChildByName(BalanceNode::BALANCE_TEXT))) {
        text->setTextColor(engine::Color4B::WHITE);
    }
    removeChildByName(name);
    addChild(node, TOP_Z);
}

void Gashapon::setCandy(int amount) {
    setBalance(BALANCE_CANDY, amount, true, CANDY_RIGHT);
}

void Gashapon::setDiamond(int amount) {
    setBalance(BALANCE_DIAMOND, amount, false, DIAMOND_RIGHT);
}

// Tells the balances apart by the subject's address and reads the amount from the account.
void Gashapon::update(Subject* subject) {
    Account* account = Account::getInstance();
    if (subject == &account->mCandy) {
        setCandy(account->mCandy.getValue());
    } else if (subject == &account->mDiamond) {
        setDiamond(account->mDiamond.getValue());
    }
}

std::string Gashapon::handleOperation(const std::string& operation, const rapidjson::Value& content) {
    // Static, because the table holds member function pointers and nothing of one instance;
    // runOperation gets the instance separately.
    static const std::array<Operation<Gashapon>, 3> operations{{
        {OPERATION_SET_EGG_LIST, &Gashapon::setEggList},
        {OPERATION_GAIN_AWARD, &Gashapon::gainAward},
        {OPERATION_ANDROID_BACK_PRESSED, &Gashapon::androidBackPressed},
    }};
    return runOperation(*this, operations, operation, content);
}

std::string Gashapon::setEggList(const rapidjson::Value& content) {
    // A default rapidjson::Value is JSON null. It stands in for a list the message lacks, so
    // parseEggList can take a reference in both cases.
    static const rapidjson::Value none;
    const rapidjson::Value* list = JsonReader::find(content, EGG_LIST);
    parseEggList(list != nullptr ? *list : none, mEggList);
    // Passing mShowAll keeps the user on the tab already chosen.
    selectEggList(mShowAll);
    return StageMessageHandler::HANDLE_SUCCESS;
}

// mShownEggList holds copies, so this must run after each change to mEggList, or the table goes on
// showing the old records.
void Gashapon::selectEggList(bool showAll) {
    mShowAll = showAll;
    // One pointer is tested for all four, since buildTabs sets them together.
    if (mAllTabHighlight != nullptr) {
        mAllTabHighlight->setVisible(showAll);
        mHotTabHighlight->setVisible(!showAll);
        mAllTabButton->setBright(showAll);
        mHotTabButton->setBright(!showAll);
    }
    // The full list keeps the order the machines have in mEggList; only the hot list is sorted.
    if (showAll) {
        mShownEggList = mEggList;
    } else {
        // copy_if appends through the back inserter, so the earlier selection has to go first.
        mShownEggList.clear();
        std::copy_if(mEggList.begin(), mEggList.end(), std::back_inserter(mShownEggList),
                     [](const Egg& egg) { return egg.isHot; });
        std::sort(mShownEggList.begin(), mShownEggList.end(),
                  [](const Egg& a, const Egg& b) { return a.hotPriority < b.hotPriority; });
        // Turns the ascending sort round, so the highest priority comes first: 1, 5, 3 is sorted
        // to 1, 3, 5 and ends as 5, 3, 1. Machines of equal priority have no promised order, as
        // std::sort is not stable.
        std::reverse(mShownEggList.begin(), mShownEggList.end());
    }
    if (mTableView != nullptr) {
        mTableView->reloadData();
    }
}

std::string Gashapon::gainAward(const rapidjson::Value& content) {
    const std::string eggId = JsonReader::stringOr(content, EGG_ID);
    // Only the exact text Egg::TRUE_TEXT counts as success.
    const bool success = JsonReader::view(content, IS_TWIST_SUCC) == Egg::TRUE_TEXT;
    auto egg = std::find_if(mEggList.begin(), mEggList.end(), [&](const Egg& e) { return e.eggId == eggId; });
    GashaponPreviewLayer* preview = getPreviewLayer();
    if (egg == mEggList.end()) {
        // No record to update, and no machine to hand the page: its wait ends as a failed draw would.
        if (preview != nullptr) {
            preview->endTwistWait();
        }
        return StageMessageHandler::HANDLE_SUCCESS;
    }
    egg->hasTwisted = true;
    std::vector<Award> gained;
    // Without a list of ids gained stays empty, and the preview still gets the result.
    if (const rapidjson::Value* ids = JsonReader::findArray(content, AWARDID_LIST)) {
        for (const rapidjson::Value& id : ids->GetArray()) {
            if (!id.IsString()) {
                continue;
            }
            auto award = std::find_if(egg->awardList.begin(), egg->awardList.end(),
                                      [&](const Award& a) { return a.awardId == id.GetString(); });
            // An id this machine does not have is skipped.
            if (award != egg->awardList.end()) {
                // Copied before the count goes up, so gained carries the number held before this
                // award: with 0 held, the copy says 0 and the record moves to 1. If the same id
                // comes twice, the second copy says 1.
                gained.push_back(*award);
                // Stops at INT_MAX, because signed overflow is undefined behaviour.
                award->number = award->number < INT_MAX ? award->number + 1 : INT_MAX;
            }
        }
    }
    if (preview != nullptr) {
        // The preview was given the machine as it stood at opening, so it gets the updated record
        // before the result.
        preview->setEgg(*egg);
        preview->handleTwistResult(success, eggId, gained);
    }
    // Brings the new counts into the shown copies, and with them the percentage on the badge.
    selectEggList(mShowAll);
    return StageMessageHandler::HANDLE_SUCCESS;
}

// While a preview is open, the key belongs to it; otherwise the host gets the same message as from
// the back button.
std::string Gashapon::androidBackPressed(const rapidjson::Value&) {
    if (GashaponPreviewLayer* preview = getPreviewLayer()) {
        preview->androidBackPressed();
    } else {
        tivoro::sendPureOperation(getModuleName(), OPERATION_TRANSITION_BACK);
    }
    return StageMessageHandler::HANDLE_SUCCESS;
}

// Looked up by name each time, so no stored pointer can outlast a removed preview. Null when none
// is open.
GashaponPreviewLayer* Gashapon::getPreviewLayer() const {
    return dynamic_cast<GashaponPreviewLayer*>(getChildByName(GASHAPON_PREVIEW_LAYER));
}

void Gashapon::openEgg(size_t shownIndex) {
    // The index was fixed when the cell was filled, so it is checked against the list as it is
    // now.
    if (shownIndex >= mShownEggList.size()) {
        return;
    }
    // A copy, because selectEggList can replace the shown list and would leave a reference
    // dangling.
    const Egg egg = mShownEggList[shownIndex];
    // Goes out before the preview is created, and so also when create returns null.
    ShopWidgets::sendStrings(getModuleName(),
                             {{tivoro::HostMessage::OPERATION, OPERATION_ADD_EGG_PV}, {EGG_ID, egg.eggId}});
    GashaponPreviewLayer* preview = GashaponPreviewLayer::create();
    if (preview == nullptr) {
        return;
    }
    preview->setPosition({0, 0});
    preview->setAnchorPoint({0, 0});
    preview->setEgg(egg);
    preview->setName(GASHAPON_PREVIEW_LAYER);
    // Takes away an earlier preview before the new one is added, so that getPreviewLayer has only
    // one child to find under this name.
    removeChildByName(GASHAPON_PREVIEW_LAYER);
    addChild(preview, PREVIEW_Z);
}

// Empty, because the poster button inside the cell handles the tap.
void Gashapon::tableCellTouched(engine::ui::TableView*, engine::ui::TableViewCell*) {}

engine::Size Gashapon::tableCellSizeForIndex(engine::ui::TableView*, ssize_t) {
    return {CELL_WIDTH, CELL_HEIGHT};
}

ssize_t Gashapon::numberOfCellsInTableView(engine::ui::TableView*) {
    return static_cast<ssize_t>(mShownEggList.size());
}

engine::ui::TableViewCell* Gashapon::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
    engine::ui::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = engine::ui::TableViewCell::create();
    }
    // A reused cell still holds the children of its earlier row, including a poster whose callback
    // carries the old index.
    cell->removeAllChildren();
    if (idx >= 0 && static_cast<size_t>(idx) < mShownEggList.size()) {
        fillCell(cell, static_cast<size_t>(idx));
    }
    // An index outside the list gives an empty cell, never null.
    return cell;
}

void Gashapon::fillCell(engine::ui::TableViewCell* cell, size_t index) {
    const Egg& egg = mShownEggList[index];
    const engine::Vec2 middle{CELL_WIDTH / 2, CELL_HEIGHT / 2};
    auto* frame = engine::Scale9Sprite::create(BANNER_CAP_INSETS, ShopWidgets::asset(BANNER_PICTURE));
    frame->setPreferredSize(BANNER_SIZE);
    frame->setPosition(middle);
    cell->addChild(frame);

    // The path comes from the machine's record and is used as it stands, while the other pictures
    // go through ShopWidgets::asset.
    auto* poster = engine::ui::Button::create(egg.posterPath);
    poster->setName(POSTER);
    poster->setPosition(middle);
    tivoro::scaleToSize(poster, POSTER_SIZE);
    poster->setPressedActionEnabled(false);
    // Lets a touch that starts on a poster reach the table too; otherwise the list could not be
    // dragged from there.
    poster->setSwallowTouches(false);
    // The poster lives in the table, so the table outlives its callback.
    engine::ui::TableView* table = mTableView;
    poster->addClickEventListener([this, table, index](engine::Ref*) {
        // Poster and table see the same touch, so letting go after a drag must not open the
        // machine.
        if (!table->isTouchMoved()) {
            openEgg(index);
        }
    });
    cell->addChild(poster);

    auto* badge = engine::ui::ImageView::create(ShopWidgets::asset(COLLECTED_PICTURE));
    badge->setName(PAGE_PERCENTAGE_VIEW);
    badge->setAnchorPoint({1, 1});
    badge->setPosition(BADGE_POSITION);
    std::string collected = tivoro::MUI::getString_MUI(tivoro::MUI::GASHAPON_COLLECTED);
    collected += std::to_string(egg.collectedPercentage());
    collected += PERCENT;
    auto* text = engine::ui::Text::create(collected, tivoro::UiAssets::SYSTEM_FONT, BADGE_FONT_SIZE);
    text->setName(PAGE_PERCENTAGE_TEXT);
    text->setTextColor(engine::Color4B::WHITE);
    const engine::Size badgeSize = badge->getContentSize();
    text->setPosition({badgeSize.width / 2, badgeSize.height / 2});
    badge->addChild(text);
    cell->addChild(badge);

    auto* tag = engine::ui::ImageView::create();
    tag->setName(EGG_TAG_VIEW);
    tag->setPosition(TAG_POSITION);
    tag->setScale(TAG_SCALE);
    // For "new" the picture name is the prefix, "new" and the PNG suffix. With an unlisted tag no
    // picture is loaded and the view is added hidden, so each filled cell has a child named
    // EGG_TAG_VIEW.
    const bool known = std::find(TAGS.begin(), TAGS.end(), egg.eggTag) != TAGS.end();
    if (known) {
        std::string picture = TAG_PICTURE_PREFIX;
        picture += egg.eggTag;
        picture += ShopWidgets::PNG_SUFFIX;
        tag->loadTexture(ShopWidgets::asset(picture));
    }
    tag->setVisible(known);
    cell->addChild(tag, TAG_Z);
}
