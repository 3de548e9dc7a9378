/*
 * Shows the couple's house and garden in two slot nodes and lets owned items be swapped in and
 * out. The base's calculator holds the current choice, and a click changes the calculator, the
 * grid marks and the slot together. The pictures come from EstatePicture, which leaves a slot
 * alone when it can't read an item's configuration. An emptied slot is expressed by a key with
 * TRANSPARENT_ID, not by a missing picture.
 */
#include "shops/Estate.h"
#include "shops/ShopTexts.h"

#include "actors/PersonManager.h"
#include "common/MUI.h"
#include "shops/EstatePicture.h"
#include "shops/FigureRecycle.h"

#include <engine/Create.h>
#include <engine/Sprite.h>

namespace {

std::string emptyPicture(int) {
    return CategoryGrid::LARGE_PAGE_PICTURE;
}

} // namespace

const Wardrobe::Shape& Estate::shape() {
    static const Shape estate{
        ShopTexts::ESTATE_MALL,
        ShopTexts::OPERATION_SET_OWNED_ITEMS,
        ShopTexts::ITEMS,
        ShopRecords::ESTATE,
        ShopTexts::ITEMS,
        ShopTexts::OPERATION_SAVE_ITEMS,
        {nullptr, ShopRecords::TYPE, ShopRecords::ID},
        {{true, true}, {1080, 426}, {0, 158}, 0, 2, emptyPicture, true, false},
        {{"house"}, {"garden"}},
        HOUSE,
    };
    return estate;
}

Estate::Estate() : Wardrobe(MODULE_NAME, shape()) {}

Estate* Estate::create() {
    return engine::create<Estate>();
}

void Estate::addPlot(engine::Node* parent) {
    // Positions are tile centres: x runs 255, 765, 1275 and y runs downwards from 1920 as 1665,
    // 1155, 645.
    for (int a = 0; a < LAND_TILES; ++a) {
        for (int b = 0; b < LAND_TILES; ++b) {
            ShopWidgets::addSprite(parent, LAND_PICTURE,
                                   {(static_cast<float>(a) + 0.5f) * LAND_TILE_SIZE,
                                    1920 - (static_cast<float>(b) + 0.5f) * LAND_TILE_SIZE});
        }
    }
    ShopWidgets::addSprite(parent, FOUNDATION_PICTURE, {540, 1166});
    ShopWidgets::addSprite(parent, STRAW_PICTURE, {934, 830});
}

void Estate::buildBackdrop() {
    addPlot(this);
    ShopWidgets::addSprite(this, ShopTexts::BANNER_PICTURE, {540, BANNER_Y});
}

void Estate::buildTabs() {
    getGrid().createTextTabs({tivoro::MUI::getString_MUI(tivoro::MUI::ESTATE_COLUMN_TEXT_HOUSE),
                              tivoro::MUI::getString_MUI(tivoro::MUI::ESTATE_COLUMN_TEXT_GARDEN)},
                             BANNER_Y);
}

void Estate::buildPreview() {
    // Both slots must exist before the loop, since each update passes the pair on. A slot without
    // a matching key keeps its default picture.
    mHouseSlot = EstatePicture::createHouseSlot();
    addChild(mHouseSlot);
    mGardenSlot = EstatePicture::createGardenSlot();
    addChild(mGardenSlot);
    for (const FigureKey& key : realFigures()) {
        updateEstateForFigureKey(key);
    }
}

std::string Estate::calculatorOwner() const {
    return ShopRecords::ESTATE_OWNER;
}

std::vector<FigureKey> Estate::realFigures() const {
    return PersonManager::getInstance()->mEstateCalculator.getFigures();
}

void Estate::updateEstateForFigureKey(const FigureKey& key) {
    EstatePicture::showInSlot(mHouseSlot, mGardenSlot, key);
}

void Estate::showWorn() {
    for (const FigureKey& key : getCalculator().getFigures()) {
        updateEstateForFigureKey(key);
    }
}

void Estate::reconcile() {
    // No suits here: the owned list always decides.
    const std::vector<FigureKey> tried = getCalculator().getFigures();
    // The saved estate goes on first and the tried items over it. If a tried house is no longer
    // owned, the saved house stays; if it is still owned, it wins.
    calculator().dress(realFigures());
    for (const FigureKey& key : tried) {
        // A transparent key is let through without the ownership test, so a slot the user emptied
        // stays empty.
        if (isOwned(key) || key.getId() == FigureKey::TRANSPARENT_ID) {
            calculator().dress(key);
        }
    }
    showWorn();
}

void Estate::itemClicked(int category, int index) {
    // The category is tested before getItems is asked for its list.
    if (category < 0 || category >= getCategoryCount() || index < 0 ||
        static_cast<size_t>(index) >= getItems(category).size()) {
        return;
    }
    const FigureKey key = getItems(category)[static_cast<size_t>(index)].key;
    // A second click on a chosen item takes it off and shows the transparent key of the same owner
    // and type.
    if (isFigureKeySelected(key)) {
        calculator().undress(key);
        getGrid().mark(key, false);
        updateEstateForFigureKey(FigureKey(key.getOwner(), key.getType(), FigureKey::TRANSPARENT_ID));
        return;
    }
    // dress returns the keys that the new item displaces, and their marks must go so that the grid
    // agrees with the calculator.
    for (const FigureKey& off : calculator().dress(key)) {
        getGrid().mark(off, false);
    }
    getGrid().mark(key, true);
    updateEstateForFigureKey(key);
}

RecycleLayer* Estate::createRecycleLayer() {
    return createFilledRecycleLayer<EstateRecycle>();
}
