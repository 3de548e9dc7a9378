/*
 * Edits the rows of a purchase, keeps the table and the totals in step with them, and sends them
 * off as one message. The state is mRows: a plus or minus tap finds its rows by key, changes their
 * counts and redraws through showCounts. Removal takes two steps, since lowerCount stores the key
 * in mRemovalKey and opens a popup whose button later calls removeCellAndRefreshTableView. Prices,
 * buttons and purchase read the rows that setData stored, so it comes first.
 */
#include "house/mall/HouseMallPayLayer.h"

#include "bridge/channel/StageMessageHandler.h"
#include "common/MUI.h"
#include "common/StringUtils.h"
#include "house/mall/HouseMallWidgets.h"
#include "shops/ShopMoney.h"
#include "shops/ShopTexts.h"
#include "shops/ShopWidgets.h"
#include "ui/BalanceNode.h"
#include "ui/PopupLayer.h"

#include <engine/ui/Button.h>
#include <engine/ui/Text.h>

#include <algorithm>

namespace {

constexpr float MINUS_X = 840.0f;
constexpr float PLUS_X = 985.0f;

} // namespace

HouseMallPayLayer* HouseMallPayLayer::create() {
    return engine::create<HouseMallPayLayer>();
}

void HouseMallPayLayer::setData(const std::vector<HouseMallItem>& items) {
    mRows = items;
    reloadTable();
    refreshPrice();
}

// Candy rows of 30 x 2 and 5 x 3 give 75, and a diamond row of 10 x 1 gives 10; the two currencies
// are never added together.
void HouseMallPayLayer::refreshPrice() {
    // Exact in 64 bits: a row holds at most 999 units of a 32-bit price, and a selection one row per type.
    int64_t candy = 0;
    int64_t diamond = 0;
    for (const HouseMallItem& row : mRows) {
        (row.isCandy() ? candy : diamond) += ShopMoney::clamp(row.price) * ShopMoney::clamp(row.ownNum);
    }
    // The summary takes int, so its amounts are capped at MAX_AMOUNT, while setCosts gets the
    // uncapped sums.
    const auto shown = [](int64_t total) {
        return static_cast<int>(std::min<int64_t>(total, ShopMoney::MAX_AMOUNT));
    };
    showSummary(tivoro::createPaySummary(shown(candy), shown(diamond)));
    setCosts(candy, diamond);
}

void HouseMallPayLayer::addRowCount(engine::ui::TableViewCell* cell, size_t index) {
    const HouseMallItem& row = mRows[index];
    HouseMallWidgets::addText(cell, intToString(row.ownNum), COUNT_FONT_SIZE, COUNT_COLOR,
                              {COUNT_X, COUNT_Y});
    // The listeners outlive this call, so they copy the key. A reference to the row could dangle
    // once mRows changes, and an index would name another row after a removal.
    const HouseItem::Key key = row.key;
    auto* minus = ShopWidgets::createButton(MINUS_PICTURE, {MINUS_X, COUNT_Y});
    minus->addClickEventListener([this, key](engine::Ref*) { lowerCount(key); });
    cell->addChild(minus);
    auto* plus = ShopWidgets::createButton(PLUS_PICTURE, {PLUS_X, COUNT_Y});
    plus->addClickEventListener([this, key](engine::Ref*) { raiseCount(key); });
    cell->addChild(plus);
}

void HouseMallPayLayer::showCounts() {
    // The rows' count texts are rebuilt with their cells.
    reloadTable();
    refreshPrice();
}

void HouseMallPayLayer::raiseCount(const HouseItem::Key& key) {
    bool changed = false;
    for (HouseMallItem& row : mRows) {
        if (row.key == key && row.ownNum < MAX_COUNT) {
            ++row.ownNum;
            changed = true;
        }
    }
    // One redraw after the loop covers every matching row; a tap at 999 changes nothing and
    // redraws nothing.
    if (changed) {
        showCounts();
    }
}

void HouseMallPayLayer::lowerCount(const HouseItem::Key& key) {
    bool changed = false;
    bool askRemoval = false;
    for (HouseMallItem& row : mRows) {
        if (row.key != key) {
            continue;
        }
        // A count of 3 becomes 2, while a count of 1 stays as it is and leads to the question
        // below.
        if (row.ownNum > MIN_COUNT) {
            --row.ownNum;
            changed = true;
        } else {
            askRemoval = true;
        }
    }
    if (changed) {
        showCounts();
    }
    if (!askRemoval) {
        return;
    }
    // The popup's callback passes no key on, so the removal reads it from this member.
    mRemovalKey = key;
    PopupLayer* popup = PopupLayer::create("");
    if (popup == nullptr) {
        return;
    }
    const std::string text = tivoro::MUI::getString_MUI(tivoro::MUI::HOUSEMALL_CONFIRM_REMOVE);
    const std::string cancel = tivoro::MUI::getString_MUI(tivoro::MUI::CANCEL);
    const std::string remove = tivoro::MUI::getString_MUI(tivoro::MUI::REMOVE);
    popup->setPopupLayer(nullptr, text.c_str(), cancel.c_str(), nullptr, remove.c_str(),
                         [this](engine::Ref*) { removeCellAndRefreshTableView(nullptr); });
    addChild(popup, POPUP_Z_ORDER);
}

void HouseMallPayLayer::removeCellAndRefreshTableView(engine::Node*) {
    // A default key means that no removal is pending.
    if (mRemovalKey != HouseItem::Key()) {
        const HouseItem::Key key = mRemovalKey;
        std::erase_if(mRows, [&key](const HouseMallItem& row) { return row.key == key; });
        // The key is reset before removeFromParent, because leaving the parent may free this layer
        // and no member may be touched after it.
        if (mRows.empty()) {
            mRemovalKey = HouseItem::Key();
            removeFromParent();
            return;
        }
        showCounts();
    }
    mRemovalKey = HouseItem::Key();
}

void HouseMallPayLayer::sendPurchase() {
    rapidjson::Document content(rapidjson::kObjectType);
    auto& allocator = content.GetAllocator();
    rapidjson::Value items(rapidjson::kArrayType);
    for (const HouseMallItem& row : mRows) {
        rapidjson::Value item(rapidjson::kObjectType);
        item.AddMember(rapidjson::StringRef(HouseItem::TYPE),
                       rapidjson::Value(row.key.type.c_str(), allocator), allocator);
        item.AddMember(rapidjson::StringRef(HouseItem::ID), rapidjson::Value(row.key.id.c_str(), allocator),
                       allocator);
        // The count travels as text. intToString returns a temporary, so the allocator has to copy
        // it into the document.
        item.AddMember(rapidjson::StringRef(NUMBER),
                       rapidjson::Value(intToString(row.ownNum).c_str(), allocator), allocator);
        items.PushBack(item, allocator);
    }
    content.AddMember(rapidjson::StringRef(tivoro::HostMessage::OPERATION),
                      rapidjson::StringRef(ShopTexts::OPERATION_BUY_ITEMS), allocator);
    content.AddMember(rapidjson::StringRef(ShopTexts::ITEMS), items, allocator);
    StageMessageHandler::getInstance()->sendMessage(MALL_MODULE, content);
}
