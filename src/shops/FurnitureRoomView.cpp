/*
 * Builds one room's screen from its RoomShape and keeps three things in step: the painted preview,
 * the marks in the grid and the selection held by the module. Item lists arrive through
 * setOwnedData or setSaleData, which both end in fill; until then the preview shows the furniture
 * in use and taps are ignored, because no selection is set. A tap goes through the grid's handler
 * to itemClicked, which changes the selection, moves the marks and repaints. In mall mode each
 * repaint of a key list also tells the host, which is looked up as the parent node.
 */
#include "shops/FurnitureRoomView.h"

#include "common/MUI.h"
#include "shops/FurnitureDropDownList.h"
#include "shops/ShopFittingLayer.h"
#include "shops/ShopWidgets.h"
#include "ui/ComponentButton.h"

#include <engine/ActionInterval.h>
#include <engine/Create.h>
#include <engine/Director.h>
#include <engine/LayerColor.h>
#include <engine/ui/Button.h>
#include <engine/ui/ImageView.h>

FurnitureRoomView* FurnitureRoomView::create(int room, Mode mode) {
    return engine::create<FurnitureRoomView>(room, mode);
}

FurnitureRoomView::~FurnitureRoomView() = default;

bool FurnitureRoomView::init(int room, Mode mode) {
    // The shape comes first, since the rest of init reads it; a room number outside 0 to 2 has
    // none, and init fails before a node is built.
    mShape = FurnitureShapes::room(room);
    if (mShape == nullptr || !engine::Layer::init()) {
        return false;
    }
    mMode = mode;
    // One list per category, so that a category number of the grid indexes it directly. fill
    // empties these lists but never resizes them.
    mCategoryItems.resize(mShape->categoryTypes.size());
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    addChild(engine::LayerColor::create(engine::Color4B::WHITE, visible.width, visible.height));

    mPreviewLayer = engine::Node::create();
    mPreviewLayer->setPosition(0, PREVIEW_Y);
    addChild(mPreviewLayer);
    for (const FurnitureShapes::Component& component : mShape->components) {
        engine::Node* node = component.create();
        // updateFurnitureForKey finds the component by this name; without it the component would
        // never be repainted.
        node->setName(component.name);
        mPreviewLayer->addChild(node);
    }

    mSelectionLayer = engine::Node::create();
    addChild(mSelectionLayer);
    ShopWidgets::addSprite(mSelectionLayer, ShopTexts::BANNER_PICTURE, {visible.width / 2, BANNER_Y});

    CategoryGrid::Style style;
    style.large.assign(mShape->categoryTypes.size(), true);
    style.pageSize = {visible.width, PAGE_HEIGHT};
    style.viewPosition = {0, PAGE_Y};
    style.stretchPagePicture = true;
    if (mode == Mode::FITTING) {
        style.emptyPicture = [](int) { return std::string(PAGE_PICTURE); };
    } else {
        style.previewRaise = MALL_PREVIEW_RAISE;
        style.frontFrameOnTop = true;
    }
    mGrid = std::make_unique<CategoryGrid>(mSelectionLayer, style);
    // The handlers read mCategoryItems when they are called, so fill can replace the items without
    // setting new handlers.
    mGrid->setHandlers(
        [this](int c, int i) {
            return Furniture::Calculator::getPreviewFilePath(FurnitureShapes::toFurniture(
                mCategoryItems[static_cast<size_t>(c)][static_cast<size_t>(i)].key));
        },
        [this](engine::ui::Button* cell, int c, int i, float h) {
            if (mMode == Mode::MALL) {
                ShopFittingLayer::decorateSaleCell(
                    cell, mCategoryItems[static_cast<size_t>(c)][static_cast<size_t>(i)], h,
                    h * MALL_PRICE_SHARE, std::string());
            }
        },
        [this](int c, int i) { itemClicked(c, i); });
    std::vector<std::string> texts;
    for (const char* key : mShape->tabKeys) {
        texts.push_back(tivoro::MUI::getString_MUI(key));
    }
    mGrid->createTextTabs(texts, BANNER_Y, TAB_MARGIN, TAB_OFFSET);

    mDropDownList = FurnitureDropDownList::create();
    mDropDownList->setPosition(PICKER_X, BANNER_Y);
    mDropDownList->selectIndex(room);
    // Set only now, so that building a view never switches rooms.
    mDropDownList->mSelectCallback = [this](FurnitureDropDownList*, int index) { roomPicked(index); };
    mSelectionLayer->addChild(mDropDownList);

    const Furniture::Calculator inUse = FurnitureShapes::furnitureInUse();
    // The view has no parent during init, so host() is null and the module is not notified here,
    // even in mall mode.
    updateFurnitureForKeys(inUse.getAllKeysWithoutSuit());
    mGrid->rebuild(std::vector<size_t>(mCategoryItems.size(), 0));
    mGrid->chooseCategory(0);
    return true;
}

// Looked up at each call because the parent is set only after init; null while there is no parent
// or the parent is not a FurnitureRoomHost.
FurnitureRoomHost* FurnitureRoomView::host() const {
    return dynamic_cast<FurnitureRoomHost*>(getParent());
}

void FurnitureRoomView::roomPicked(int room) {
    FurnitureRoomHost* owner = host();
    if (owner == nullptr || room < 0 || room >= FurnitureShapes::ROOM_COUNT) {
        return;
    }
    // The module replaces this view while the picker's tap is still being handled: the view (and with it
    // the picker and its option) lives on to the end of the frame.
    retain();
    autorelease();
    owner->switchToRoom(room);
}

// The value for an unknown type is one past the last index, so test it before indexing. In the
// balcony "swing" gives 2, while "bed" gives 4, the category count.
int FurnitureRoomView::typeToCategory(const std::string& type) const {
    for (size_t c = 0; c < mShape->categoryTypes.size(); ++c) {
        if (mShape->categoryTypes[c] == type) {
            return static_cast<int>(c);
        }
    }
    return getCategoryCount();
}

const std::vector<SaleItem>& FurnitureRoomView::getItems(int category) const {
    // Static, so that a category out of range still yields a reference that stays valid.
    static const std::vector<SaleItem> none;
    return category >= 0 && category < getCategoryCount() ? mCategoryItems[static_cast<size_t>(category)]
                                                          : none;
}

// A suit passes in every room, whatever room its key names.
bool FurnitureRoomView::isOfRoom(const Furniture::Key& key) const {
    return key.isSuit() || key.getRoom() == mShape->roomCode;
}

// Only the key, the price and the currency are carried over; the other SaleItem fields keep their
// defaults.
void FurnitureRoomView::setOwnedData(const std::vector<OwnedItem>& items, Furniture::Calculator* selection) {
    std::vector<SaleItem> listed;
    listed.reserve(items.size());
    for (const OwnedItem& item : items) {
        SaleItem entry;
        entry.key = item.key;
        entry.price = item.price;
        entry.isDiamond = item.isDiamond;
        listed.push_back(std::move(entry));
    }
    fill(listed, selection);
}

// Owned items are dropped before fill, so a cell's index counts the items listed here and not the
// positions in the module's list.
void FurnitureRoomView::setSaleData(const std::vector<SaleItem>& items, Furniture::Calculator* selection) {
    std::vector<SaleItem> listed;
    for (const SaleItem& item : items) {
        if (!item.isOwned) {
            listed.push_back(item);
        }
    }
    fill(listed, selection);
}

// Keeps the pointer, so later taps change the caller's own object, which must stay alive while
// this view can be tapped. With a null selection the old lists stay on show, but itemClicked
// ignores taps from then on.
void FurnitureRoomView::fill(const std::vector<SaleItem>& items, Furniture::Calculator* selection) {
    mCalculator = selection;
    if (mCalculator == nullptr) {
        return;
    }
    // The whole selection first: a slot set back to the default item shows it, not the one in use.
    updateFurnitureForKeys(mCalculator->getAllKeysWithoutSuit());
    for (auto& list : mCategoryItems) {
        list.clear();
    }
    // Cleared together with the lists: an entry left over would lead from a key to a position in
    // the earlier list.
    mGrid->clearIndex();
    for (const SaleItem& item : items) {
        const Furniture::Key key = FurnitureShapes::toFurniture(item.key);
        const int category = typeToCategory(key.getType());
        // Items of other rooms and types without a tab are skipped; the category test also keeps
        // the list access below in range.
        if (!isOfRoom(key) || category >= getCategoryCount()) {
            continue;
        }
        auto& list = mCategoryItems[static_cast<size_t>(category)];
        // Indexed before the push, so the list's size is the position the item is about to take: 0
        // for the first one.
        mGrid->index(item.key, category, static_cast<int>(list.size()));
        list.push_back(item);
    }
    mGrid->rebuild(CategoryGrid::countsOf(mCategoryItems));
    // The selection can hold keys of all rooms; only suits and keys of this room are painted and
    // marked here.
    for (const Furniture::Key& key : mCalculator->getSelectedKeys()) {
        if (isOfRoom(key)) {
            updateFurnitureForKey(key);
            mark(key, true);
        }
    }
    mGrid->chooseCategory(mGrid->getCurCategory());
}

void FurnitureRoomView::mark(const Furniture::Key& key, bool marked) {
    mGrid->mark(FurnitureShapes::toFigure(key), marked);
}

bool FurnitureRoomView::isKeyMarkedSelected(const Furniture::Key& key) const {
    return mGrid->isMarked(FurnitureShapes::toFigure(key));
}

void FurnitureRoomView::itemClicked(int category, int index) {
    if (mCalculator == nullptr || category < 0 || category >= getCategoryCount() || index < 0 ||
        static_cast<size_t>(index) >= mCategoryItems[static_cast<size_t>(category)].size()) {
        return;
    }
    const Furniture::Key key = FurnitureShapes::toFurniture(
        mCategoryItems[static_cast<size_t>(category)][static_cast<size_t>(index)].key);
    // The slot, meaning room and type, decides: if it already holds exactly this key, the tap
    // takes the item off.
    if (mCalculator->getKey(key.getRoom(), key.getType()) == key) {
        mCalculator->unselectKey(key);
        mark(key, false);
    } else {
        // selectKey returns the keys that had to give way, and their marks go with them.
        const std::vector<Furniture::Key> taken = mCalculator->selectKey(key);
        for (const Furniture::Key& off : taken) {
            if (isOfRoom(off)) {
                mark(off, false);
            }
        }
        // Example: a suit of wallpaper, carpet, desk and chair is selected and another chair is
        // tapped. The suit comes back first in taken, its parts are selected one by one, and all
        // but its chair are marked. In mall mode this step is skipped and the suit simply goes.
        if (mMode == Mode::FITTING && !key.isSuit() && !taken.empty() && taken.front().isSuit()) {
            // Choosing one slot of the selected suit keeps its other parts, one by one.
            const std::vector<Furniture::Key> parts = Furniture::Calculator::parseSuit(taken.front());
            mCalculator->selectKeys(parts);
            for (const Furniture::Key& part : parts) {
                if (part.getType() != key.getType() && isOfRoom(part)) {
                    mark(part, true);
                }
            }
            // selectKeys has just put the suit's own part into the tapped slot, so the tapped key
            // is selected again, last, to win it back.
            mCalculator->selectKey(key);
        }
        mark(key, true);
    }
    // Repaints all slots, because a suit put on or taken off changes more than the tapped one.
    updateFurnitureForKeys(mCalculator->getAllKeysWithoutSuit());
}

void FurnitureRoomView::updateFurnitureForKey(const Furniture::Key& key) {
    if (key.isSuit()) {
        // A suit has no component of its own. A scratch calculator splits it into parts, and these
        // come back here as plain keys, so the recursion ends after one level.
        Furniture::Calculator suit;
        suit.selectKey(key);
        for (const Furniture::Key& part : suit.getAllKeysWithoutSuit()) {
            updateFurnitureForKey(part);
        }
        return;
    }
    if (key.getRoom() != mShape->roomCode) {
        return;
    }
    for (const FurnitureShapes::PaintedType& painted : mShape->paintedTypes) {
        if (key.getType() != painted.type) {
            continue;
        }
        // One type can paint several components, each with the picture named after it. A name
        // without a ComponentButton in the preview is passed over.
        for (const std::string& name : painted.componentNames()) {
            auto* component = dynamic_cast<tivoro::ComponentButton*>(mPreviewLayer->getChildByName(name));
            if (component != nullptr) {
                component->setBackgroundPicture(
                    Furniture::Calculator::getFilePath(key, name + PICTURE_SUFFIX));
            }
        }
    }
}

// Notifies the host once, after the last key, however long the list is; updateFurnitureForKey
// alone does not notify it.
void FurnitureRoomView::updateFurnitureForKeys(const std::vector<Furniture::Key>& keys) {
    for (const Furniture::Key& key : keys) {
        updateFurnitureForKey(key);
    }
    if (mMode == Mode::MALL) {
        if (FurnitureRoomHost* owner = host()) {
            owner->selectionChanged();
        }
    }
}

void FurnitureRoomView::expandSelectionView() {
    mDropDownList->shrinkList();
    // Stops a slide still running, so that two moves in opposite directions never pull at the same
    // node.
    mSelectionLayer->stopAllActions();
    mSelectionLayer->runAction(engine::MoveTo::create(SLIDE_SECONDS, {0, 0}));
    mPreviewLayer->stopAllActions();
    mPreviewLayer->runAction(engine::MoveTo::create(SLIDE_SECONDS, {0, PREVIEW_Y}));
}

// The selection area goes from y 0 down to -500 and the preview sinks by 120, from 278 to 158, in
// the same 0.1 second.
void FurnitureRoomView::shrinkSelectionView() {
    mDropDownList->shrinkList();
    mSelectionLayer->stopAllActions();
    mSelectionLayer->runAction(engine::MoveTo::create(SLIDE_SECONDS, {0, SHRUNK_SELECTION_Y}));
    mPreviewLayer->stopAllActions();
    mPreviewLayer->runAction(engine::MoveTo::create(SLIDE_SECONDS, {0, SHRUNK_PREVIEW_Y}));
}
