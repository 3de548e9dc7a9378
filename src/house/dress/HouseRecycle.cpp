/*
 * Lets the player choose how many spare pieces of owned items to recycle and sends the choice to
 * the host. setRecycleData, which needs init to have run, copies the scene's recyclable items into
 * lists by category name, with a parallel list of counts for each. The category strips decide
 * which list is shown, and its table is built when first needed. A tap on a slot changes the candy
 * or diamond total, then writes the new count to the lists that hold the item and redraws their
 * cells. Confirming reads only the first-category lists. Once closing starts, mClosing makes
 * selecting, confirming and closing again do nothing.
 */
#include "house/dress/HouseRecycle.h"

#include "bridge/channel/HostSender.h"
#include "bridge/channel/StageMessageHandler.h"
#include "common/MUI.h"
#include "common/StringUtils.h"
#include "house/dress/HouseCategoryStrip.h"
#include "house/dress/HouseDress.h"
#include "shops/RecycleLayer.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"

#include <engine/ActionInstant.h>
#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/Scale9Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <climits>

namespace {

const engine::Color4B HEADER_COLOR{101, 45, 57, 255};
const engine::Color4B LINE_COLOR{81, 26, 38, 255};
const engine::Color4B USED_COLOUR{255, 144, 144, 255};
constexpr float COUNT_FONT_SIZE = 45;
// The tables are added later at the default order, so the category bar takes the highest one to
// stay in front of them.
constexpr int TOP_Z = INT_MAX;

engine::ui::Text* pinkText(const std::string& content, float size) {
    auto* text = engine::ui::Text::create(content, "", size);
    text->setTextColor(ShopWidgets::PINK);
    return text;
}

} // namespace

HouseRecycle* HouseRecycle::create() {
    return engine::create<HouseRecycle>();
}

bool HouseRecycle::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const float header = RecycleLayer::headerHeight();
    mTableWidth = static_cast<int>(visible.width);
    // The table fills what remains between the category bar and the bottom bar. Its lower edge is
    // set to BOTTOM_BAR_HEIGHT in switchToTableView, so changing either bar must change both
    // places alike.
    mTableHeight = static_cast<int>(visible.height - header - CATEGORY_BAR_HEIGHT - BOTTOM_BAR_HEIGHT);
    RecycleLayer::buildFrame(
        this, header, CATEGORY_BAR_HEIGHT, [this] { removeFromParentAfterArmature(); },
        [this] { comfirmRecycle(); });
    auto* categories = engine::LayerColor::create(HEADER_COLOR, visible.width, CATEGORY_BAR_HEIGHT);
    categories->setName(CATEGORY_BAR);
    categories->setPosition(0, visible.height - header - CATEGORY_BAR_HEIGHT);
    auto* line = engine::LayerColor::create(LINE_COLOR, visible.width, 2);
    line->setPosition(0, CATEGORY_BAR_HEIGHT - 1);
    categories->addChild(line);
    HouseCategoryStrip::addFirstButtons(categories, visible.width,
                                        [this](bool functional) { firstTapped(functional); });
    // The strip functions install into this node, so it has to be set before installSecondStrip is
    // called below.
    mCategoryLayer = categories;
    addChild(categories, TOP_Z);
    // No categories are known yet, so this installs an empty strip and opens no table;
    // setRecycleData installs the filled one.
    installSecondStrip(HouseDressCategories::house().functional);
    return true;
}

// Collects the second categories and their third ones in strip order. A first category's own name
// gets in only if it is also listed among those entries, and comfirmRecycle and popupLayCallback
// look for lists under exactly that name.
std::vector<std::string> HouseRecycle::sceneListNames() const {
    std::vector<std::string> names;
    for (const std::string& first : HouseDressCategories::firstCategories()) {
        const auto seconds = mSecondCategories.find(first);
        if (seconds == mSecondCategories.end()) {
            continue;
        }
        for (const std::string& second : seconds->second) {
            names.push_back(second);
            const auto thirds = mThirdCategories.find(second);
            if (thirds != mThirdCategories.end()) {
                names.insert(names.end(), thirds->second.begin(), thirds->second.end());
            }
        }
    }
    return names;
}

void HouseRecycle::setRecycleData(const HouseDressLists& lists, const HouseDressCategories::Tree& seconds,
                                  const HouseDressCategories::Tree& thirds, int scene) {
    mScene = scene;
    mSecondCategories = seconds;
    mThirdCategories = thirds;
    mItems.clear();
    mSelectedCounts.clear();
    // Only the scene's lists get records and counts, so that every record has its count.
    for (const std::string& name : sceneListNames()) {
        // A name that the ledger does not have still gets an empty list, so its table opens with
        // no rows.
        const auto found = lists.find(name);
        std::vector<HouseDressItem> records;
        if (found != lists.end()) {
            std::copy_if(found->second.begin(), found->second.end(), std::back_inserter(records),
                         [](const HouseDressItem& item) { return item.recyclable; });
        }
        // The counts are sized before the records are moved away, since the size has to be read
        // while the vector still holds them. From here on both maps have the same names and
        // lengths.
        mSelectedCounts[name].assign(records.size(), 0);
        mItems[name] = std::move(records);
    }
    if (scene == HouseDressCategories::HOUSE || scene == HouseDressCategories::ROOF) {
        installSecondStrip(HouseDressCategories::of(scene).functional);
    }
}

void HouseRecycle::firstTapped(bool functional) {
    HouseCategoryStrip::colourFirstButtons(mCategoryLayer, functional);
    const HouseDressCategories::SceneTree& tree = HouseDressCategories::of(mScene);
    installSecondStrip(functional ? tree.functional : tree.decorative);
}

void HouseRecycle::installStrip(engine::Node* strip) {
    HouseCategoryStrip::install(mCategoryLayer, strip);
}

// Opens the first entry's table along with the strip. For an unknown first category the strip is
// empty and the table on show stays. The callback holds copies of its data because it runs long
// after this call.
void HouseRecycle::installSecondStrip(const std::string& first) {
    const auto found = mSecondCategories.find(first);
    const std::vector<std::string> entries =
        found != mSecondCategories.end() ? found->second : std::vector<std::string>{};
    engine::Node* strip = HouseCategoryStrip::build(
        entries, false,
        [this, first, entries](int i) {
            const std::string& entry = entries[static_cast<size_t>(i)];
            // The colouring has to come before a third strip is installed: afterwards installed()
            // would return the new strip, and index i would mark the wrong button there.
            HouseCategoryStrip::colour(HouseCategoryStrip::installed(mCategoryLayer), i);
            if (HouseDressCategories::isPageEntry(entry)) {
                switchToTableView(entry);
            } else {
                installThirdStrip(first, entry);
            }
        },
        {});
    installStrip(strip);
    if (!entries.empty()) {
        switchToTableView(entries.front());
    }
}

// Shows the item types of a second category; the last callback leads back to the second strip of
// the same first category.
void HouseRecycle::installThirdStrip(const std::string& first, const std::string& second) {
    const auto found = mThirdCategories.find(second);
    const std::vector<std::string> types =
        found != mThirdCategories.end() ? found->second : std::vector<std::string>{};
    // The two parameters may refer to texts held by the callback of the strip being replaced. They
    // are therefore read and copied before installStrip, and only the local types are used after
    // it.
    engine::Node* strip = HouseCategoryStrip::build(
        types, true,
        [this, types](int i) {
            switchToTableView(types[static_cast<size_t>(i)]);
            HouseCategoryStrip::colour(HouseCategoryStrip::installed(mCategoryLayer), i);
        },
        [this, first] { installSecondStrip(first); });
    installStrip(strip);
    if (!types.empty()) {
        switchToTableView(types.front());
    }
}

engine::ui::TableView* HouseRecycle::getTableView(const std::string& list) const {
    const auto found = mTableViews.find(list);
    return found != mTableViews.end() ? found->second : nullptr;
}

// Tables are kept by list name and only hidden when another is shown, so coming back to a list
// keeps its table and does not build it again.
void HouseRecycle::switchToTableView(const std::string& list) {
    if (list == mCurrentTableName && getTableView(list) != nullptr) {
        return;
    }
    // The old table has to be hidden before mCurrentTableName is overwritten, as the name is the
    // only way to find it.
    if (engine::ui::TableView* shown = getTableView(mCurrentTableName)) {
        shown->setVisible(false);
    }
    mCurrentTableName = list;
    if (engine::ui::TableView* existing = getTableView(list)) {
        existing->setVisible(true);
        return;
    }
    auto* table = engine::ui::TableView::create(
        this, engine::Size(static_cast<float>(mTableWidth), static_cast<float>(mTableHeight)));
    // The data callbacks get just the table and look up its records by this name, so it must be
    // set before reloadData asks for rows and cells.
    table->setName(list);
    table->setDelegate(this);
    table->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    table->setAnchorPoint({0, 0});
    table->setPosition({0, BOTTOM_BAR_HEIGHT});
    table->setTouchEnabled(true);
    table->setVerticalFillOrder(engine::ui::TableView::VerticalFillOrder::TOP_DOWN);
    addChild(table);
    mTableViews[list] = table;
    table->reloadData();
}

// Null stands for an unknown list or an index outside it, which is normal for the unused slots of
// a last row. The pointer leads into mItems and is good only until setRecycleData fills it again.
const HouseDressItem* HouseRecycle::record(const std::string& list, int index) const {
    const auto found = mItems.find(list);
    if (found == mItems.end() || index < 0 || static_cast<size_t>(index) >= found->second.size()) {
        return nullptr;
    }
    return &found->second[static_cast<size_t>(index)];
}

// The record check also covers the count, because setRecycleData gives both maps equal names and
// lengths.
int HouseRecycle::getSelectedCount(const std::string& list, int index) const {
    return record(list, index) != nullptr ? mSelectedCounts.at(list)[static_cast<size_t>(index)] : 0;
}

void HouseRecycle::selectFigureItem(const std::string& list, int index) {
    const HouseDressItem* item = record(list, index);
    if (mClosing || item == nullptr) {
        return;
    }
    const int count = getSelectedCount(list, index);
    // Pieces standing on a layout cannot be chosen: with 5 owned and 2 in use, 3 are free and a
    // fourth tap only shows a tip. The used count is not capped, so this can be negative, and then
    // the first tap is already refused.
    const int free = item->number - item->usedNum;
    if (count >= free) {
        // With nothing in use the limit means that all pieces are selected; otherwise the tip
        // tells that the ones in use cannot be.
        displayTip(tivoro::MUI::getString_MUI(item->usedNum < 1
                                                  ? tivoro::MUI::RECYCLE_SELECT_ALL
                                                  : tivoro::MUI::RECYCLE_REMIND_CANNOT_SELECT_ALL));
        return;
    }
    // The hint about selecting more is offered on the first piece, and only if a second one could
    // follow.
    if (count + 1 == 1 && free > 1) {
        RecycleLayer::remindSelectMoreOnce(this);
    }
    (item->isDiamond ? mDiamondTotal : mCandyTotal)
        .add(RecycleLayer::unitPayout(item->price, item->recycleRate));
    writeTotals();
    spreadCount(item->key, count + 1);
}

void HouseRecycle::unSelectFigureItem(const std::string& list, int index) {
    const HouseDressItem* item = record(list, index);
    if (mClosing || item == nullptr) {
        return;
    }
    const int count = getSelectedCount(list, index);
    // Only a count from 1 up to the free number can go down. The payout taken off is computed just
    // as selectFigureItem computed it when adding, so undoing a selection brings the total back.
    if (count <= 0 || count > item->number - item->usedNum) {
        return;
    }
    (item->isDiamond ? mDiamondTotal : mCandyTotal)
        .take(RecycleLayer::unitPayout(item->price, item->recycleRate));
    writeTotals();
    spreadCount(item->key, count - 1);
}

// An item stands in several lists, such as its type's and its first category's. The new count is
// written to all of them as a value, not as a step, so the tables agree whichever one was tapped.
void HouseRecycle::spreadCount(const HouseItem::Key& key, int count) {
    // Callers pass a reference into mItems itself; the copy keeps the comparison independent of
    // the records being walked.
    const HouseItem::Key held = key;
    for (auto& [name, records] : mItems) {
        for (size_t i = 0; i < records.size(); ++i) {
            if (records[i].key == held) {
                mSelectedCounts[name][i] = count;
                // The cell is redrawn from the stored count, so the count has to be written first.
                updateTableCell(name, static_cast<int>(i));
            }
        }
    }
}

void HouseRecycle::writeTotals() {
    RecycleLayer::writeTotals(this, mCandyTotal.shown(), mDiamondTotal.shown());
}

void HouseRecycle::displayTip(const std::string& text) {
    RecycleLayer::showTip(this, text);
}

// Looking at the first categories is enough, since spreadCount keeps an item's count equal in its
// lists. With nothing selected a tip appears in place of the popup.
void HouseRecycle::comfirmRecycle() {
    if (mClosing) {
        return;
    }
    bool any = false;
    for (const std::string& first : HouseDressCategories::firstCategories()) {
        const auto found = mSelectedCounts.find(first);
        any = any || (found != mSelectedCounts.end() &&
                      std::any_of(found->second.begin(), found->second.end(), [](int c) { return c > 0; }));
    }
    if (!any) {
        displayTip(tivoro::MUI::getString_MUI(tivoro::MUI::RECYCLE_SELECT_NONE));
        return;
    }
    RecycleLayer::showConfirmPopup(this, [this](engine::Ref* sender) { popupLayCallback(sender); });
}

// Runs when the popup is confirmed and checks mClosing and the selection afresh, as both may have
// changed since it opened.
void HouseRecycle::popupLayCallback(engine::Ref*) {
    if (mClosing) {
        return;
    }
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    rapidjson::Value items(rapidjson::kArrayType);
    // The first categories hold every item of the scene once.
    for (const std::string& first : HouseDressCategories::firstCategories()) {
        const auto found = mItems.find(first);
        if (found == mItems.end()) {
            continue;
        }
        for (size_t i = 0; i < found->second.size(); ++i) {
            const int count = mSelectedCounts[first][i];
            if (count <= 0) {
                continue;
            }
            const HouseItem::Key& key = found->second[i].key;
            rapidjson::Value item(rapidjson::kObjectType);
            item.AddMember(rapidjson::StringRef(HouseItem::TYPE),
                           rapidjson::Value(key.type.c_str(), allocator), allocator);
            item.AddMember(rapidjson::StringRef(HouseItem::ID), rapidjson::Value(key.id.c_str(), allocator),
                           allocator);
            // The texts are copied into the document's allocator because the one from intToString
            // is a temporary. The member names are constants, so they are only referred to. The
            // count goes out as a text: 3 becomes "3".
            item.AddMember(rapidjson::StringRef(HouseDressItem::NUMBER),
                           rapidjson::Value(intToString(count).c_str(), allocator), allocator);
            items.PushBack(item, allocator);
        }
    }
    // This check must precede AddMember, which moves the array into content and leaves items null.
    if (items.Empty()) {
        displayTip(tivoro::MUI::getString_MUI(tivoro::MUI::RECYCLE_SELECT_NONE));
        return;
    }
    content.AddMember(rapidjson::StringRef(ShopTexts::ITEMS), items, allocator);
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(RecycleLayer::OPERATION_RECYCLE_ITEMS), allocator);
    StageMessageHandler::getInstance()->sendMessage(HouseDress::MODULE_NAME, content);
}

void HouseRecycle::removeFromParentAfterArmature() {
    if (mClosing) {
        return;
    }
    // Set before the slide starts, so that a second tap on close cannot start another one and no
    // selection changes while the layer moves. The layer is removed only after the move has ended.
    mClosing = true;
    runAction(engine::Sequence::create(
        engine::MoveTo::create(RecycleLayer::SLIDE_SECONDS, {0, RecycleLayer::HIDDEN_Y}),
        engine::RemoveSelf::create()));
}

engine::Size HouseRecycle::tableCellSizeForIndex(engine::ui::TableView*, ssize_t) {
    return {static_cast<float>(mTableWidth), ROW_HEIGHT};
}

ssize_t HouseRecycle::numberOfCellsInTableView(engine::ui::TableView* table) {
    const auto found = mItems.find(table->getName());
    const size_t n = found != mItems.end() ? found->second.size() : 0;
    // Rounds up so that a partly filled row counts: with 3 items per row, 7 items need (7 + 2) / 3
    // = 3 rows, and none need 0.
    return static_cast<ssize_t>((n + ITEMS_PER_ROW - 1) / ITEMS_PER_ROW);
}

// Finds the slot by row and place: with 3 per row, index 7 is place 1 of row 2. A list without a
// table or a row without a live cell is skipped, as tableCellAtIndex reads the current counts when
// it builds one.
void HouseRecycle::updateTableCell(const std::string& list, int index) {
    engine::ui::TableView* table = getTableView(list);
    engine::ui::TableViewCell* cell = table != nullptr ? table->cellAtIndex(index / ITEMS_PER_ROW) : nullptr;
    if (cell != nullptr) {
        fillSlot(cell->getChildByName(
                     HouseCategoryStrip::indexed(ITEM, static_cast<size_t>(index % ITEMS_PER_ROW))),
                 list, index);
    }
}

// Refreshes the changing parts of a slot. The children must already exist under names ending in
// the slot's place in the row, which is why tableCellAtIndex calls this last.
void HouseRecycle::fillSlot(engine::Node* slot, const std::string& list, int index) {
    if (slot == nullptr) {
        return;
    }
    const HouseDressItem* item = record(list, index);
    slot->setVisible(item != nullptr);
    if (item == nullptr) {
        return;
    }
    const std::string k = std::to_string(index % ITEMS_PER_ROW);
    const int count = getSelectedCount(list, index);
    if (auto* text = dynamic_cast<engine::ui::Text*>(slot->getChildByName(SELECTED_TEXT + k))) {
        // The second number is all owned pieces, not the free ones: 2 chosen of 5 owned reads
        // "2/5" even if some are in use.
        text->setString(intToString(count).append("/").append(intToString(item->number)));
    }
    slot->getChildByName(SELECT_IMAGE_VIEW + k)->setVisible(count > 0);
    slot->getChildByName(DELETE_IMAGE_VIEW + k)->setVisible(count > 0);
    auto* used = dynamic_cast<engine::ui::Text*>(slot->getChildByName(USING_NUM + k));
    engine::Node* bound = slot->getChildByName(USING_NUM_BOUND + k);
    const bool inUse = item->usedNum > 0;
    used->setVisible(inUse);
    bound->setVisible(inUse);
    if (inUse) {
        std::string text = tivoro::MUI::getString_MUI(tivoro::MUI::HOUSE_USED_PREFIX);
        text += intToString(item->usedNum);
        text += tivoro::MUI::getString_MUI(tivoro::MUI::HOUSE_USED_SUFFIX);
        used->setString(text);
        // The size is taken after setString because it follows the text. The 24 makes a margin of
        // 12 on each side, matching the anchors in tableCellAtIndex: 30 against 42 from the right
        // edge, and 299 against 287 in height.
        bound->setContentSize({used->getContentSize().width + 24, used->getContentSize().height + 24});
    }
}

engine::ui::TableViewCell* HouseRecycle::tableCellAtIndex(engine::ui::TableView* table, ssize_t idx) {
    // This is a whole-number division: a width of 1000 with 3 per row gives 333, and the pixel
    // left over stays free at the right.
    const float itemWidth = static_cast<float>(mTableWidth / ITEMS_PER_ROW);
    const std::string list = table->getName();
    engine::ui::TableViewCell* cell = table->dequeueCell();
    if (cell != nullptr) {
        // A reused cell still has the slots of another row, whose listeners hold that row's
        // indexes, so it is emptied first.
        cell->removeAllChildren();
    } else {
        cell = engine::ui::TableViewCell::create();
    }
    for (int k = 0; k < ITEMS_PER_ROW; ++k) {
        const int index = static_cast<int>(idx) * ITEMS_PER_ROW + k;
        const std::string suffix = std::to_string(k);
        auto* slot = engine::Node::create();
        slot->setName(ITEM + suffix);
        slot->setPosition({static_cast<float>(k) * itemWidth, 0});
        slot->setContentSize({itemWidth, ROW_HEIGHT});
        cell->addChild(slot);
        const HouseDressItem* item = record(list, index);
        if (item == nullptr) {
            slot->setVisible(false);
            continue;
        }
        auto* selected = engine::Scale9Sprite::create(ShopWidgets::asset(RecycleLayer::SELECTED_PICTURE));
        selected->setContentSize({itemWidth, ROW_HEIGHT});
        selected->setPosition(itemWidth / 2, ROW_HEIGHT / 2);
        selected->setName(SELECT_IMAGE_VIEW + suffix);
        slot->addChild(selected);
        // Without a preview the slot simply has no picture and stays usable.
        if (engine::ui::ImageView* picture =
                ShopWidgets::createAsyncPreview(HouseItem::getPreviewFilePath(item->key), PICTURE_SIZE)) {
            picture->setName(IMAGE_VIEW + suffix);
            picture->setPosition({itemWidth / 2, 164});
            slot->addChild(picture);
        }
        auto* count = pinkText("0/0", COUNT_FONT_SIZE);
        count->setName(SELECTED_TEXT + suffix);
        count->setAnchorPoint({1, 0.5f});
        count->setPosition({itemWidth - 20, 43});
        slot->addChild(count);
        auto* bound = engine::Scale9Sprite::create(ShopWidgets::asset(HouseDress::USED_BOUND_PICTURE));
        bound->setName(USING_NUM_BOUND + suffix);
        bound->setAnchorPoint({1, 1});
        bound->setPosition(itemWidth - 30, 299);
        slot->addChild(bound);
        auto* used = engine::ui::Text::create("", "", 30);
        used->setTextColor(USED_COLOUR);
        used->setName(USING_NUM + suffix);
        used->setAnchorPoint({1, 1});
        used->setPosition({itemWidth - 42, 287});
        slot->addChild(used);
        auto* select = ShopWidgets::createTapArea({itemWidth, ROW_HEIGHT}, {itemWidth / 2, ROW_HEIGHT / 2});
        select->setName(SELECTED_BUTTON + suffix);
        // This area covers the whole slot, so it lets touches through; otherwise a drag that
        // starts on an item could not scroll the table.
        select->setSwallowTouches(false);
        slot->addChild(select);
        auto* deleteImage = engine::ui::ImageView::create(ShopWidgets::asset(RecycleLayer::DELETE_PICTURE));
        deleteImage->setName(DELETE_IMAGE_VIEW + suffix);
        deleteImage->setPosition({55, 274});
        slot->addChild(deleteImage);
        // Added after the select area, so it lies in front of it in the corner. It stays there
        // while its picture is hidden, and unSelectFigureItem ignores a tap at count 0.
        auto* remove = ShopWidgets::createTapArea({110, 110}, {55, 274});
        remove->setName(DELETE_BUTTON + suffix);
        slot->addChild(remove);
        engine::ui::TableView* held = table;
        select->addClickEventListener([this, held, list, index](engine::Ref*) {
            // A touch that moved was a scroll and must not change the selection. The list name and
            // index are captured by value because the listener runs after this call has returned.
            if (!held->isTouchMoved()) {
                selectFigureItem(list, index);
            }
        });
        remove->addClickEventListener([this, held, list, index](engine::Ref*) {
            if (!held->isTouchMoved()) {
                unSelectFigureItem(list, index);
            }
        });
        fillSlot(slot, list, index);
    }
    return cell;
}
