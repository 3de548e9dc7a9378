/*
 * Spreads the owned furniture over one continuous run of categories for all rooms and shows the
 * stretch that belongs to the picked room. firstCategory ties the parts together: tab texts, tab
 * buttons and item lists all follow its numbering, so a change to one has to be made in the
 * others. The room picker calls switchToRoom, which swaps the visible tabs and opens the room's
 * first category. mCurrentRoom decides only what is shown, while the lists of all rooms are handed
 * to the base layer at once.
 */
#include "shops/FurnitureRecycle.h"

#include "common/MUI.h"
#include "common/StatusBar.h"
#include "shops/FurnitureDropDownList.h"
#include "shops/FurnitureRoomView.h"
#include "shops/ShopTexts.h"

#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/ui/Button.h>

namespace {

// Every room's categories but the suit, in the layer's numbering.
std::vector<std::string> allTabTexts() {
    // The texts must come in the order firstCategory counts in, with as many tabKeys as
    // categoryTypes in each room; otherwise a tab would open the list of its neighbour.
    std::vector<std::string> texts;
    for (int r = 0; r < FurnitureShapes::ROOM_COUNT; ++r) {
        const auto& keys = FurnitureShapes::room(r)->tabKeys;
        for (size_t c = FurnitureShapes::SUIT_CATEGORY + 1; c < keys.size(); ++c) {
            texts.push_back(tivoro::MUI::getString_MUI(keys[c]));
        }
    }
    return texts;
}

// One less than the room's types, since the suit gets no tab: five types give 4. An unknown room
// gives 0 and so adds nothing to the numbering.
int categoryCount(int room) {
    const FurnitureShapes::RoomShape* shape = FurnitureShapes::room(room);
    return shape != nullptr ? static_cast<int>(shape->categoryTypes.size()) - 1 : 0;
}

} // namespace

FurnitureRecycle::FurnitureRecycle()
    : RecycleLayer(ShopTexts::FURNITURE, Tabs{{}, allTabTexts(), 0, TAB_Y}) {}

FurnitureRecycle* FurnitureRecycle::create() {
    return engine::create<FurnitureRecycle>();
}

// Adds up the rooms before this one: with 4, 4 and 3 categories the balcony, room 2, starts at 8.
// Passing ROOM_COUNT gives the total, 11, which setRecycleData uses as the number of lists.
int FurnitureRecycle::firstCategory(int room) {
    int first = 0;
    for (int r = 0; r < room && r < FurnitureShapes::ROOM_COUNT; ++r) {
        first += categoryCount(r);
    }
    return first;
}

// The result is shifted down by one for the suit, so a type at position 3 of categoryTypes gives
// 2. The suit's own type is not searched and ends in -1.
int FurnitureRecycle::itemToCategoryIndex(int room, const std::string& type) {
    const FurnitureShapes::RoomShape* shape = FurnitureShapes::room(room);
    if (shape == nullptr) {
        return -1;
    }
    for (size_t c = FurnitureShapes::SUIT_CATEGORY + 1; c < shape->categoryTypes.size(); ++c) {
        if (shape->categoryTypes[c] == type) {
            return static_cast<int>(c) - 1;
        }
    }
    return -1;
}

// Fetches the furniture in use anew on each call, so the answer follows the current state;
// setRecycleData asks once per item.
bool FurnitureRecycle::isFigureInUsing(const Furniture::Key& key) {
    for (const Furniture::Key& used : FurnitureShapes::furnitureInUse().getAllKeysWithoutSuit()) {
        if (used == key) {
            return true;
        }
    }
    return false;
}

bool FurnitureRecycle::init() {
    if (!RecycleLayer::init()) {
        return false;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Cut to whole pixels. If 1002 were left for 4 columns, the step would be 250 and the tabs
    // would stand at 125, 375, 625 and 875, plus TAB_OFFSET.
    const float step = static_cast<float>(
        static_cast<int>((visible.width - FurnitureRoomView::TAB_MARGIN) / CategoryGrid::TAB_COLUMNS));
    // Each room's tabs start again at the left edge and so lie on top of those of the other rooms;
    // showRoomTabs has to hide all but one set.
    for (int r = 0; r < FurnitureShapes::ROOM_COUNT; ++r) {
        for (int c = 0; c < categoryCount(r); ++c) {
            if (engine::ui::Button* tab = getCategoryButton(firstCategory(r) + c)) {
                tab->setPosition(
                    {step * (static_cast<float>(c) + 0.5f) + FurnitureRoomView::TAB_OFFSET, TAB_Y});
            }
        }
    }
    const auto [offset, bar] =
        tivoro::calcNavigationBarParam(static_cast<int>(visible.width), static_cast<int>(visible.height));
    mRoomPicker = FurnitureDropDownList::create();
    mRoomPicker->setExpandDown();
    mRoomPicker->setPosition(PICKER_X,
                             visible.height - static_cast<float>(offset + bar) - TAB_BAR_HEIGHT + TAB_Y);
    // Done before the callback is set, so the first choice cannot call switchToRoom.
    mRoomPicker->selectIndex(FurnitureShapes::LIVING_ROOM);
    mRoomPicker->mSelectCallback = [this](FurnitureDropDownList*, int index) {
        // Entries past the last room are dropped here, negative ones in switchToRoom.
        if (index < FurnitureShapes::ROOM_COUNT) {
            switchToRoom(index);
        }
    };
    addChild(mRoomPicker, PICKER_Z);
    showRoomTabs();
    return true;
}

void FurnitureRecycle::setRecycleData(const std::vector<OwnedItem>& items) {
    std::vector<std::vector<RecycleEntry>> lists(
        static_cast<size_t>(firstCategory(FurnitureShapes::ROOM_COUNT)));
    for (const OwnedItem& item : items) {
        const Furniture::Key key = FurnitureShapes::toFurniture(item.key);
        const int room = FurnitureShapes::roomOfCode(key.getRoom());
        const int category = itemToCategoryIndex(room, key.getType());
        // Covers suits as well as unknown rooms and types; a negative number must not reach the
        // index into lists below.
        if (category < 0) {
            continue;
        }
        RecycleEntry entry;
        entry.members = {{FurnitureShapes::LOCATION, key.getRoom()},
                         {FurnitureShapes::TYPE, key.getType()},
                         {FurnitureShapes::ID, key.getId()}};
        entry.preview = Furniture::Calculator::getPreviewFilePath(key);
        entry.number = item.number;
        entry.recycleRate = item.recycleRate;
        entry.price = item.price;
        entry.isDiamond = item.isDiamond;
        entry.inUse = isFigureInUsing(key);
        // Local category 1 of the balcony goes to list 8 + 1 = 9.
        lists[static_cast<size_t>(firstCategory(room) + category)].push_back(std::move(entry));
    }
    // New data starts in the living room again, and the tabs are brought into line once the base
    // layer has its lists.
    mCurrentRoom = FurnitureShapes::LIVING_ROOM;
    RecycleLayer::setRecycleData(std::move(lists));
    showRoomTabs();
}

void FurnitureRecycle::showRoomTabs() {
    for (int r = 0; r < FurnitureShapes::ROOM_COUNT; ++r) {
        for (int c = 0; c < categoryCount(r); ++c) {
            if (engine::ui::Button* tab = getCategoryButton(firstCategory(r) + c)) {
                tab->setVisible(r == mCurrentRoom);
            }
        }
    }
}

void FurnitureRecycle::switchToRoom(int room) {
    // Picking the room already shown changes nothing, so its open category is kept.
    if (room == mCurrentRoom || room < 0 || room >= FurnitureShapes::ROOM_COUNT) {
        return;
    }
    mCurrentRoom = room;
    showRoomTabs();
    // Needs mCurrentRoom set first, as the number is counted from that room: 0 in the bedroom
    // becomes 4.
    chooseRoomCategory(0);
}

void FurnitureRecycle::chooseRoomCategory(int category) {
    // Without this check, category 4 of the living room would open the bedroom's first list.
    if (category < 0 || category >= categoryCount(mCurrentRoom)) {
        return;
    }
    chooseCategory(firstCategory(mCurrentRoom) + category);
}
