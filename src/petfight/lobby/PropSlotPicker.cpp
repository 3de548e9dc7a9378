/*
 * Shows the player's props in a horizontal list and the chosen ones in a row of slots.
 * refreshProps rebuilds the list from the mall and then either fills the slots or checks them
 * against the new counts. A click on a list item adds or removes a prop, or opens the mall when
 * none is owned. Items, marks and buttons share one position per prop, found through mIndex, and
 * the visible marks must agree with the ids in mSlots.
 */
#include "petfight/lobby/PropSlotPicker.h"

#include "petfight/battle/GamePet.h"
#include "petfight/data/GameManager.h"
#include "petfight/data/GameResManager.h"
#include "petfight/data/MUI.h"
#include "ui/NodeScaling.h"
#include "ui/UiAssets.h"

#include <engine/Create.h>
#include <engine/Label.h>
#include <engine/Sprite.h>
#include <engine/ui/Button.h>
#include <engine/ui/Layout.h>
#include <engine/ui/ScrollView.h>

namespace game {

namespace {

const engine::Vec2 LIST_POSITION{100.0f, 200.0f};
const float SLOT_Y = 450.0f;
// One x per slot: initPicker reads this with indexes up to SLOT_COUNT - 1, so a higher count needs
// more entries here.
const float SLOT_XS[] = {345.0f, 545.0f, 745.0f};
const engine::Vec2 CIRCLE_POSITION{100.0f, 20.0f};
constexpr float COUNT_FONT_SIZE = 32.0f;
constexpr const char* PROP_DIR = "prop/";
constexpr const char* ICON_FILE = "/icon.png";

std::string gui(const char* picture) {
    return GameResManager::getAbsPath_gui(picture);
}

} // namespace

PropSlotPicker* PropSlotPicker::create(const engine::Size& listSize, std::function<void()> openMall) {
    return engine::createWith<PropSlotPicker>(&PropSlotPicker::initPicker, listSize, std::move(openMall));
}

bool PropSlotPicker::initPicker(const engine::Size& listSize, std::function<void()> openMall) {
    if (!Node::init()) {
        return false;
    }
    mOpenMall = std::move(openMall);
    mListView = engine::ui::ScrollView::create();
    mListView->setDirection(engine::ui::ScrollView::Direction::HORIZONTAL);
    mListView->setContentSize(listSize);
    mListView->setPosition(LIST_POSITION);
    addChild(mListView);
    for (size_t i = 0; i < SLOT_COUNT; ++i) {
        auto* slot = engine::ui::Button::create(gui(SLOT_BACKGROUND));
        slot->setPosition(engine::Vec2(SLOT_XS[i], SLOT_Y));
        addChild(slot);
        // The position in this vector is the slot number that showIconInSlot uses.
        mSlotButtons.push_back(slot);
    }
    return true;
}

// The id becomes a folder name, so it must pass isSafeId first; an accepted id "cake" gives
// prop/cake/icon.png, a rejected one gets the NONE picture.
std::string PropSlotPicker::iconPath(const std::string& id) {
    return GamePet::isSafeId(id) ? GameResManager::getAbsPath(std::string(PROP_DIR) + id + ICON_FILE)
                                 : gui(NONE);
}

// Rebuilds every list button. With first set it then chooses props for the player, which expects
// empty slots; otherwise it keeps the current choice and drops what is no longer owned.
void PropSlotPicker::refreshProps(bool first) {
    engine::ui::Layout* inner = mListView->getInnerContainer();
    inner->removeAllChildren();
    const std::vector<GameMallItem> records = GameManager::getInstance()->getMall().getAllItem();
    std::vector<Item> items;
    std::map<std::string, size_t> index;
    for (const GameMallItem& record : records) {
        // A prop that is off sale stays listed as long as the player owns some.
        if (!record.isOnSale && record.ownNum == 0) {
            continue;
        }
        // Occupied means the count fell from exactly 1 to 0 since the previous refresh. A fall
        // from 2 to 0, or a prop not listed before, counts as plainly not owned.
        Item item{record.id, record.ownNum, false};
        const auto previous = mIndex.find(record.id);
        item.occupied =
            record.ownNum == 0 && previous != mIndex.end() && mItems[previous->second].ownNum == 1;
        // Taken before the push, so the size is the position the item is about to get.
        index[record.id] = items.size();
        items.push_back(item);
    }
    // Replaced only now, because the loop above compares with the old items and index.
    mItems = std::move(items);
    mIndex = std::move(index);

    const size_t n = mItems.size();
    const float gap = n >= NARROW_FROM ? NARROW_GAP : WIDE_GAP;
    const engine::Size view = mListView->getContentSize();
    // Adds up n items, n - 1 gaps and a margin of gap - 10 at both ends; three items take 3 *
    // ITEM_SIZE + 2 * gap + 2 * (gap - 10). The test for zero avoids a negative gap count, and the
    // view's width is the minimum.
    const float count = static_cast<float>(n);
    mInnerWidth =
        std::max(view.width, count * ITEM_SIZE + (count > 0 ? count - 1 : 0) * gap + 2 * (gap - 10));
    mListView->setInnerContainerSize(engine::Size(mInnerWidth, view.height));

    // These still point at children removed at the top, so they are emptied before being refilled
    // in item order.
    mMarks.clear();
    mItemButtons.clear();
    for (size_t i = 0; i < n; ++i) {
        const Item& item = mItems[i];
        auto* button = engine::ui::Button::create(iconPath(item.id));
        button->setName(item.id);
        button->setZoomScale(0.0f);
        button->setPosition(engine::Vec2(
            (gap - 10) + ITEM_SIZE / 2 + static_cast<float>(i) * (gap + ITEM_SIZE), view.height / 2));
        // The handler needs its own copy, since item refers into mItems, which the next refresh
        // replaces.
        const std::string id = item.id;
        button->addClickEventListener([this, id](engine::Ref*) { itemClicked(id); });
        const engine::Size size = button->getContentSize();
        auto* mark = engine::Sprite::create(gui(CHOSEN));
        mark->setPosition(size.width / 2, size.height / 2);
        mark->setVisible(false);
        button->addChild(mark);
        // Each item gets a mark, owned or not, to keep mMarks in step with mItems.
        mMarks.push_back(mark);
        if (item.ownNum < 1) {
            auto* none = engine::Sprite::create(gui(NONE));
            none->setName(NONE_NAME);
            none->setPosition(size.width / 2, size.height / 2);
            button->addChild(none);
            if (item.occupied) {
                auto* occupied = engine::Sprite::create(gui(OCCUPIED));
                occupied->setName(OCCUPIED_NAME);
                occupied->setPosition(size.width / 2, size.height / 2);
                button->addChild(occupied);
            }
        } else {
            auto* circle = engine::Sprite::create(gui(RED_CIRCLE));
            circle->setPosition(CIRCLE_POSITION);
            button->addChild(circle);
            // A count equal to MAX_SHOWN_NUMBER is still written as a number; only a larger one
            // becomes the symbol.
            const std::string number = item.ownNum > MAX_SHOWN_NUMBER
                                           ? MUI::getString_MUI(MUI::KEY_symbol_apostrophe)
                                           : std::to_string(item.ownNum);
            auto* label =
                engine::Label::createWithSystemFont(number, tivoro::UiAssets::SYSTEM_FONT, COUNT_FONT_SIZE);
            label->setName(COUNT_NAME);
            const engine::Size circleSize = circle->getContentSize();
            label->setPosition(circleSize.width / 2, circleSize.height / 2);
            circle->addChild(label);
        }
        inner->addChild(button);
        mItemButtons.push_back(button);
    }

    if (first) {
        std::vector<GameMallItem> owned;
        for (const GameMallItem& record : records) {
            if (record.ownNum > 0) {
                owned.push_back(record);
            }
        }
        // At most SLOT_COUNT props come back, so with empty slots none is pushed out and the
        // returned ids can be ignored.
        for (const GameMallItem& chosen : selectExpensiveProps(owned, SLOT_COUNT)) {
            addPropToSlot(chosen.id);
            markPropSelected(chosen.id);
        }
        return;
    }
    // Loops over a copy because a removal shifts the slots. With A, B, C and A gone, the live
    // slots become B, C, empty, and the next step would look at C and miss B.
    for (const std::string& id : std::vector<std::string>(mSlots)) {
        if (id.empty()) {
            continue;
        }
        const auto found = mIndex.find(id);
        if (found != mIndex.end() && mItems[found->second].ownNum != 0) {
            // The rebuilt marks all start hidden, so a prop that stays chosen has to be marked
            // again.
            markPropSelected(id);
        } else {
            removePropFromSlot(id);
        }
    }
}

// Picks the n highest-ranking records, best first. If n covers them all, they come back in their
// original order, unsorted. The parameter is a copy, so the swaps do not touch the caller's list.
std::vector<GameMallItem> PropSlotPicker::selectExpensiveProps(std::vector<GameMallItem> records, size_t n) {
    if (n >= records.size()) {
        return records;
    }
    // Price decides only within one currency; a diamond price of 3 ranks above a price of 500 in
    // another.
    const auto ranksAbove = [](const GameMallItem& a, const GameMallItem& b) {
        if (a.priceType == b.priceType) {
            return a.price > b.price;
        }
        return a.priceType == GameMallItem::DIAMOND;
    };
    std::vector<GameMallItem> result;
    const size_t count = records.size();
    // Each pass carries the best remaining record to the end of the unsorted part, and the next
    // pass stops one earlier. With diamond 3, other 500, diamond 10 and n = 2, the first pass
    // yields diamond 10 and the second diamond 3.
    for (size_t k = 0; k < n; ++k) {
        for (size_t i = 0; i + 1 < count - k; ++i) {
            if (ranksAbove(records[i], records[i + 1])) {
                std::swap(records[i], records[i + 1]);
            }
        }
        result.push_back(records[count - k - 1]);
    }
    return result;
}

// Uses the first empty slot, or replaces the last one when all are full: with three slots, adding
// D to A, B, C gives A, B, D and returns C. The caller must unmark the returned id; an empty
// result means nothing was replaced.
std::string PropSlotPicker::addPropToSlot(const std::string& id) {
    size_t slot = SLOT_COUNT - 1;
    std::string pushedOut;
    for (size_t i = 0; i < SLOT_COUNT; ++i) {
        if (mSlots[i].empty()) {
            slot = i;
            break;
        }
    }
    if (!mSlots[slot].empty()) {
        pushedOut = mSlots[slot];
    }
    mSlots[slot] = id;
    showIconInSlot(slot);
    return pushedOut;
}

void PropSlotPicker::showIconInSlot(size_t slot) {
    engine::ui::Button* button = mSlotButtons[slot];
    // The old icon goes first, so an emptied slot shows just its background.
    button->removeAllChildren();
    if (mSlots[slot].empty()) {
        return;
    }
    auto* icon = engine::Sprite::create(iconPath(mSlots[slot]));
    const engine::Size size = button->getContentSize();
    const engine::Size iconSize = icon->getContentSize();
    // Skips a picture without size, which would mean dividing by zero. The axes scale separately,
    // so the icon fills the button even if that stretches it.
    if (iconSize.width > 0 && iconSize.height > 0) {
        icon->setScaleX(size.width / iconSize.width);
        icon->setScaleY(size.height / iconSize.height);
    }
    icon->setPosition(size.width / 2, size.height / 2);
    button->addChild(icon);
}

void PropSlotPicker::removePropFromSlot(const std::string& id) {
    for (std::string& slot : mSlots) {
        if (slot == id) {
            slot.clear();
            // Rewrites the slots this loop runs over, hence the return right after it.
            reorderSlot();
            return;
        }
    }
}

// Closes gaps so that the filled slots come first: A, empty, C becomes A, C, empty. The ids are
// collected beforehand because the loop overwrites them.
void PropSlotPicker::reorderSlot() {
    const std::vector<std::string> chosen = chosenProps();
    for (size_t i = 0; i < SLOT_COUNT; ++i) {
        mSlots[i] = i < chosen.size() ? chosen[i] : std::string();
        showIconInSlot(i);
    }
}

// Returns the ids in slot order without the empty slots, ready to be sent as the prop list.
std::vector<std::string> PropSlotPicker::chosenProps() const {
    std::vector<std::string> chosen;
    for (const std::string& slot : mSlots) {
        if (!slot.empty()) {
            chosen.push_back(slot);
        }
    }
    return chosen;
}

// Changes the mark alone; the slots are the caller's concern. An id that is not listed is ignored.
void PropSlotPicker::markPropSelected(const std::string& id) {
    const auto found = mIndex.find(id);
    if (found != mIndex.end() && found->second < mMarks.size()) {
        mMarks[found->second]->setVisible(true);
    }
}

void PropSlotPicker::markPropUnSelected(const std::string& id) {
    const auto found = mIndex.find(id);
    if (found != mIndex.end() && found->second < mMarks.size()) {
        mMarks[found->second]->setVisible(false);
    }
}

// The mark's visibility is the only record of selection in the list, so hiding it for any other
// reason would change what a click does.
bool PropSlotPicker::isPropMarkedSelected(const std::string& id) const {
    const auto found = mIndex.find(id);
    return found != mIndex.end() && found->second < mMarks.size() && mMarks[found->second]->isVisible();
}

engine::Node* PropSlotPicker::getItemButton(const std::string& id) const {
    const auto found = mIndex.find(id);
    return found != mIndex.end() && found->second < mItemButtons.size() ? mItemButtons[found->second]
                                                                        : nullptr;
}

// The order of the tests matters: an occupied prop also has a count of 0, and would open the mall
// if it were not turned away first.
void PropSlotPicker::itemClicked(const std::string& id) {
    const auto found = mIndex.find(id);
    if (found == mIndex.end() || mItems[found->second].occupied) {
        return;
    }
    if (mItems[found->second].ownNum < 1) {
        if (mOpenMall) {
            mOpenMall();
        }
        return;
    }
    if (isPropMarkedSelected(id)) {
        markPropUnSelected(id);
        removePropFromSlot(id);
        return;
    }
    markPropSelected(id);
    const std::string pushedOut = addPropToSlot(id);
    // Without this a replaced prop would keep its mark, and the next click on it would unmark it
    // instead of choosing it.
    if (!pushedOut.empty()) {
        markPropUnSelected(pushedOut);
    }
}

} // namespace game
